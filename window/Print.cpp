#include "Print.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>

#include <utility>

namespace print {

namespace {

    // Qt 6.4 has no public way to give a job CUPS options, and CUPS scales a page to fit its
    // paper unless told not to, which would print the symbol below its nominal size (tst_print's
    // printedOnQueue measures it). Qt's CUPS print engine takes the options as this property,
    // names and values in turn: the key is Qt's own private PPK_CupsOptions, through which its
    // print dialog sets them.
    constexpr auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

void askNotToScale(QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        return;
    }
    QPrintEngine* engine = printer.printEngine();
    QStringList options = engine->property(cupsOptionsKey).toStringList();
    const std::pair<QString, QString> wanted[]
        = { { QStringLiteral("print-scaling"), QStringLiteral("none") },
              { QStringLiteral("fit-to-page"), QStringLiteral("false") } };
    for (const auto& [name, value] : wanted) {
        qsizetype at = 0;
        while (at + 1 < options.size() && options[at] != name) {
            at += 2;
        }
        if (at + 1 < options.size()) {
            options[at + 1] = value;
        } else {
            options.resize(at);
            options << name << value;
        }
    }
    engine->setProperty(cupsOptionsKey, options);
}

Printed symbol(QPrinter& printer, const symbol::Code& code)
{
    // Never scaled down to fit: the symbol comes out at its nominal size or not at all.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const QSizeF size = symbol::nominalMillimetres(code);
    if (area.width() < size.width() || area.height() < size.height()) {
        return Printed::AreaTooSmall;
    }
    askNotToScale(printer);
    // The painter's origin is the top left corner of the printable area.
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Printed::NotOpened;
    }
    symbol::drawNominal(painter, code);
    painter.end();
    return Printed::Yes;
}

} // namespace print
