#include "Symbol.h"

#include "Drawing.h"
#include "vcl/Graphics.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QSvgGenerator>
#include <QtMath>

#include <algorithm>

namespace symbol {

namespace {

    // The digits' size in modules: the window's 36 pt at 4 px a module is 48 px, 12 modules.
    constexpr int digitModules
        = pixelsFromPoints(drawing::digitSize * drawing::moduleWidth) / drawing::moduleWidth;

    int barBottom(int module) { return qRound(barHeight * module); }

    QFont digitFont(int module)
    {
        QFont font;
        setFontName(font, QString::fromLatin1(drawing::digitFace));
        font.setBold(true);
        font.setPixelSize(digitModules * module);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    // Left edge of a piece of digits, in modules from the symbol's left: where the window puts it
    // relative to the left edge of its first module.
    double pieceLeft(const drawing::DigitPiece& piece)
    {
        using namespace drawing;
        const double firstModuleLeft = 1 + moduleOffset - 0.5;
        return quietLeft + piece.at - firstModuleLeft + double(textNudge) / moduleWidth;
    }

    // Qt's CUPS print engine takes a job's CUPS options as this property, names and values in
    // turn. The key is Qt's own (PPK_CupsOptions); the print dialog sets its options through it.
    constexpr auto cupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

    // CUPS fits a job to the queue's page unless told not to: a job on a page other than the
    // queue's default came out at 85 %, centred.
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

} // namespace

QSize size(int module)
{
    // Below the bars, the digits' line as the window draws it: its ascent and descent.
    const QFontMetricsF metrics(digitFont(module));
    const int digitsBottom = barBottom(module) + qCeil(metrics.ascent() + metrics.descent());
    return QSize((quietLeft + modules + quietRight) * module,
        std::max(digitsBottom, barBottom(module) + guardExtra * module));
}

void draw(QPainter& painter, int module, const std::string& bars, const std::string& digits)
{
    painter.fillRect(QRect(QPoint(0, 0), size(module)), Qt::white);

    // Outlines, so that the digits look the same where the face is missing.
    const QFont font = digitFont(module);
    const double baseline = barBottom(module) + QFontMetricsF(font).ascent();
    QPainterPath text;
    for (const drawing::DigitPiece& piece : drawing::digitPieces) {
        text.addText(QPointF(pieceLeft(piece) * module, baseline), font,
            QString::fromStdString(drawing::characters(digits, piece)));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(text, Qt::black);
    painter.restore();

    // One rectangle for each run of dark modules of the same height.
    const std::size_t count = bars.size();
    for (std::size_t i = 1; i <= count;) {
        if (bars[i - 1] != '1') {
            ++i;
            continue;
        }
        const bool guard = drawing::isGuardModule(i);
        std::size_t end = i + 1;
        while (end <= count && bars[end - 1] == '1' && drawing::isGuardModule(end) == guard) {
            ++end;
        }
        const int bottom = barBottom(module) + (guard ? guardExtra * module : 0);
        painter.fillRect(
            QRect(int(quietLeft + i - 1) * module, 0, int(end - i) * module, bottom), Qt::black);
        i = end;
    }
}

QSizeF nominalMillimetres() { return QSizeF(size(nominalModule)) / 100; }

void drawNominal(QPainter& painter, const std::string& bars, const std::string& digits)
{
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.scale(device->logicalDpiX() / 2540.0, device->logicalDpiY() / 2540.0);
    draw(painter, nominalModule, bars, digits);
    painter.restore();
}

QByteArray png(const std::string& bars, const std::string& digits, int module)
{
    // All that is drawn is black, white or a grey between, so one channel holds it.
    QImage image(size(module), QImage::Format_Grayscale8);
    QPainter painter(&image);
    draw(painter, module, bars, digits);
    painter.end();
    // Printed at the nominal 0.33 mm a module by programs that read the PNG's resolution.
    const int dotsPerMetre = qRound(module / 0.33e-3);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Qt's PNG writer takes quality 80 as zlib's fastest level: a few kB more, half the time.
    image.save(&buffer, "PNG", 80);
    return png;
}

QByteArray svg(const std::string& bars, const std::string& digits)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    const QSize units = size(nominalModule);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(units);
    generator.setViewBox(QRect(QPoint(0, 0), units));
    generator.setResolution(2540); // 100 units a millimetre
    generator.setTitle(QStringLiteral("EAN-13 %1").arg(QString::fromStdString(digits)));
    generator.setDescription(QStringLiteral("EAN-13 bar code at the nominal module of 0.33 mm"));
    QPainter painter(&generator);
    draw(painter, nominalModule, bars, digits);
    painter.end();
    return svg;
}

QByteArray pdf(const std::string& bars, const std::string& digits)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const QPageSize page(
        nominalMillimetres(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QStringLiteral("EAN-13 %1").arg(QString::fromStdString(digits)));
    writer.setCreator(QStringLiteral("Project1"));
    QPainter painter(&writer);
    drawNominal(painter, bars, digits);
    painter.end();
    return pdf;
}

Printed print(QPrinter& printer, const std::string& bars, const std::string& digits)
{
    // Never scaled down to fit: the symbol comes out at its nominal size or not at all.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const QSizeF symbol = nominalMillimetres();
    if (area.width() < symbol.width() || area.height() < symbol.height()) {
        return Printed::AreaTooSmall;
    }
    askNotToScale(printer);
    // The painter's origin is the top left corner of the printable area.
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Printed::NotOpened;
    }
    drawNominal(painter, bars, digits);
    painter.end();
    return Printed::Yes;
}

QMimeData* mimeData(const std::string& bars, const std::string& digits, int pngModule)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png(bars, digits, pngModule));
    data->setData(QStringLiteral("image/svg+xml"), svg(bars, digits));
    data->setText(QString::fromStdString(digits));
    return data;
}

} // namespace symbol
