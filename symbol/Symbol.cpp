#include "Symbol.h"

#include "encoding/ean13_utl.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <vector>

namespace symbol {

namespace {

    // The digits in the window's bold Courier at the window's size: 36 pt is 48 px at 96 dpi, and
    // a module there is 4 px, so a digit is 12 modules tall.
    constexpr int digitModules = 12;

    QString pieceText(const std::string& digits, const DigitPiece& piece)
    {
        return QString::fromStdString(characters(digits, piece));
    }

    int barBottom(int module) { return qRound(barHeight * module); }

    QFont digitFont(int module)
    {
        // Any monospaced face where Courier is missing; the outlines make it the same everywhere
        // the file goes.
        QFont font;
        font.setFamilies({ QStringLiteral("Courier"), QStringLiteral("monospace") });
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        font.setBold(true);
        font.setPixelSize(digitModules * module);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    void drawDigits(QPainter& painter, int module, const Code& code, Digits digits)
    {
        const QFont font = digitFont(module);
        const double baseline = barBottom(module) + QFontMetricsF(font).ascent();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        if (digits == Digits::Text) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            for (const DigitPiece& piece : digitPieces) {
                painter.drawText(
                    QPointF(piece.left * module, baseline), pieceText(code.digits, piece));
            }
        } else {
            // Outlines, so that the digits look the same where the face is missing.
            QPainterPath text;
            for (const DigitPiece& piece : digitPieces) {
                text.addText(
                    QPointF(piece.left * module, baseline), font, pieceText(code.digits, piece));
            }
            painter.fillPath(text, Qt::black);
        }
        painter.restore();
    }

    // One rectangle for each run of dark modules of the same height.
    std::vector<QRect> bars(int module, const Code& code, int reduction)
    {
        const std::string& bars = code.bars;
        std::vector<QRect> runs;
        const std::size_t count = bars.size();
        for (std::size_t i = 1; i <= count;) {
            if (bars[i - 1] != '1') {
                ++i;
                continue;
            }
            const bool guard = isGuardModule(i);
            std::size_t end = i + 1;
            while (end <= count && bars[end - 1] == '1' && isGuardModule(end) == guard) {
                ++end;
            }
            const int bottom = barBottom(module) + (guard ? guardExtra * module : 0);
            runs.emplace_back(int(quietLeft + i - 1) * module + reduction / 2, 0,
                int(end - i) * module - reduction, bottom);
            i = end;
        }
        return runs;
    }

} // namespace

std::optional<Code> make(const std::string& twelve)
{
    Code code { twelve, {} };
    code.bars = ean13_bars(code.digits);
    if (code.bars.empty()) {
        return std::nullopt;
    }
    return code;
}

QSize size(int module)
{
    // Below the bars, the digits' line as the window draws it: its ascent and descent.
    const QFontMetricsF metrics(digitFont(module));
    const int digitsBottom = barBottom(module) + qCeil(metrics.ascent() + metrics.descent());
    return QSize((quietLeft + modules + quietRight) * module,
        std::max(digitsBottom, barBottom(module) + guardExtra * module));
}

void draw(QPainter& painter, int module, const Code& code, int reduction)
{
    painter.fillRect(QRect(QPoint(0, 0), size(module)), Qt::white);
    drawInk(painter, module, code, Digits::Outlines, reduction);
}

double printedHeight(int module)
{
    // The lowest foot of the ten digits: round ones reach a little below the baseline.
    const QFont font = digitFont(module);
    QPainterPath digits;
    digits.addText(QPointF(0, barBottom(module) + QFontMetricsF(font).ascent()), font,
        QStringLiteral("0123456789"));
    return std::max(
        digits.boundingRect().bottom(), double(barBottom(module) + guardExtra * module));
}

void drawInk(QPainter& painter, int module, const Code& code, Digits digits, int reduction)
{
    drawDigits(painter, module, code, digits);
    for (const QRect& bar : bars(module, code, reduction)) {
        painter.fillRect(bar, Qt::black);
    }
}

QSizeF nominalMillimetres() { return QSizeF(size(nominalModule)) / 100; }

void drawNominal(QPainter& painter, const Code& code, int reduction)
{
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.scale(device->logicalDpiX() / 2540.0, device->logicalDpiY() / 2540.0);
    draw(painter, nominalModule, code, reduction);
    painter.restore();
}

QByteArray png(const Code& code, int module, int reduction, int dpi)
{
    // All that is drawn is black, white or a grey between, so one channel holds it.
    QImage image(size(module), QImage::Format_Grayscale8);
    // The ground and the bars are whole pixels, set straight into the picture: through the
    // painter each bar was a fill shared out among Qt's threads, whose hand-overs cost more than
    // the fills on a busy machine.
    image.fill(255);
    for (const QRect& bar : bars(module, code, reduction)) {
        const QRect inside = bar.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            std::memset(image.scanLine(y) + inside.left(), 0, std::size_t(inside.width()));
        }
    }
    QPainter painter(&image);
    drawDigits(painter, module, code, Digits::Outlines);
    painter.end();
    // Printed at the nominal 0.33 mm a module, or a pixel a dot, by programs that read the PNG's
    // resolution.
    const int dotsPerMetre
        = qRound(dpi > 0 ? dpi / 0.0254 : module * 1e6 / nominalModuleMicrometres);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Qt's PNG writer takes quality 80 as zlib's fastest level: a few kB more, half the time.
    image.save(&buffer, "PNG", 80);
    return png;
}

QByteArray svg(const Code& code, int reduction)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    const QSize units = size(nominalModule);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(units);
    generator.setViewBox(QRect(QPoint(0, 0), units));
    generator.setResolution(2540); // 100 units a millimetre
    generator.setTitle(QStringLiteral("EAN-13 %1").arg(QString::fromStdString(code.digits)));
    generator.setDescription(QStringLiteral("EAN-13 bar code at the nominal module of 0.33 mm"));
    QPainter painter(&generator);
    draw(painter, nominalModule, code, reduction);
    painter.end();
    return svg;
}

QByteArray pdf(const Code& code, int reduction)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const QPageSize page(
        nominalMillimetres(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QStringLiteral("EAN-13 %1").arg(QString::fromStdString(code.digits)));
    writer.setCreator(QStringLiteral("Project1"));
    QPainter painter(&writer);
    drawNominal(painter, code, reduction);
    painter.end();
    return pdf;
}

} // namespace symbol
