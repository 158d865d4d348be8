#include "Print.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>

#include <cmath>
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

symbol::Dots dots(const QPrinter& printer, double reduction)
{
    // A file has no dots: the resolution Qt writes it at is no printer's.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        return {};
    }
    return symbol::dots(printer.resolution(), reduction);
}

QSizeF size(const QPrinter& printer)
{
    const symbol::Dots d = dots(printer);
    return d.module > 0 ? QSizeF(symbol::size(d.module)) * 25.4 / d.dpi
                        : symbol::nominalMillimetres();
}

Printed symbol(QPrinter& printer, const symbol::Code& code, double reduction)
{
    // Never scaled down to fit: the symbol comes out at its size or not at all.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const QSizeF needs = size(printer);
    if (area.width() < needs.width() || area.height() < needs.height()) {
        return Printed::AreaTooSmall;
    }
    askNotToScale(printer);
    // The painter's origin is the top left corner of the printable area.
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Printed::NotOpened;
    }
    const symbol::Dots d = dots(printer, reduction);
    if (d.module > 0) {
        // A CUPS raster driver's dots start at the printer's own margins (its PPD's
        // ImageableArea); Qt's origin is the margins chosen, rounded to whole device pixels
        // (Qt 6.4's PDF engine, tst_print's labelPrinterDots): on to the next whole dot.
        QPageLayout layout = printer.pageLayout();
        layout.setUnits(QPageLayout::Point);
        const QPointF corner = QPointF(layout.paintRectPixels(d.dpi).topLeft())
            - QPointF(layout.minimumMargins().left(), layout.minimumMargins().top()) * d.dpi / 72.0;
        painter.translate(
            std::ceil(corner.x() - 1e-6) - corner.x(), std::ceil(corner.y() - 1e-6) - corner.y());
        symbol::draw(painter, d.module, code, d.reduction);
    } else {
        symbol::drawNominal(painter, code, int(std::lround(reduction * 100)));
    }
    painter.end();
    return Printed::Yes;
}

} // namespace print
