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

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace symbol {

namespace {

    // The digits in the window's bold Courier at the window's size: 36 pt is 48 px at 96 dpi, and
    // a module there is 4 px, so a digit is 12 modules tall.
    constexpr int digitModules = 12;

    // The digits in three pieces, as the window places them: the leading digit left of the start
    // guard, then six under each half. Left edges in modules from the symbol's left edge.
    struct DigitPiece {
        std::size_t first; // characters first..last (from 1) of the 13 digits
        std::size_t last;
        double left;
    };
    constexpr DigitPiece digitPieces[] = { { 1, 1, 0.75 }, { 2, 7, 13.75 }, { 8, 13, 59.75 } };

    QString characters(const std::string& digits, const DigitPiece& piece)
    {
        return piece.first <= digits.size()
            ? QString::fromStdString(digits.substr(piece.first - 1, piece.last - piece.first + 1))
            : QString();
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
                    QPointF(piece.left * module, baseline), characters(code.digits, piece));
            }
        } else {
            // Outlines, so that the digits look the same where the face is missing.
            QPainterPath text;
            for (const DigitPiece& piece : digitPieces) {
                text.addText(
                    QPointF(piece.left * module, baseline), font, characters(code.digits, piece));
            }
            painter.fillPath(text, Qt::black);
        }
        painter.restore();
    }

    // One rectangle for each run of dark modules of the same height.
    std::vector<QRect> bars(int module, const Code& code)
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
            runs.emplace_back(int(quietLeft + i - 1) * module, 0, int(end - i) * module, bottom);
            i = end;
        }
        return runs;
    }

    // A grey picture as a PNG. libpng itself rather than Qt's writer, which leaves libpng to try
    // five filters on every row: two thirds of a PNG's time went there. Each row is taken as the
    // difference from the one above, which the bars' rows repeat, so the rows are mostly zeros,
    // which zlib's run-length strategy packs fastest and smallest.
    QByteArray encodePng(const QImage& image, int dotsPerMetre)
    {
        QByteArray png;
        png_structp writer
            = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = writer ? png_create_info_struct(writer) : nullptr;
        if (!info || setjmp(png_jmpbuf(writer))) {
            png_destroy_write_struct(&writer, &info);
            return {};
        }
        png_set_write_fn(
            writer, &png,
            [](png_structp writer, png_bytep data, png_size_t size) {
                static_cast<QByteArray*>(png_get_io_ptr(writer))
                    ->append(reinterpret_cast<const char*>(data), qsizetype(size));
            },
            nullptr);
        png_set_IHDR(writer, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
            PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
            PNG_FILTER_TYPE_DEFAULT);
        png_set_pHYs(writer, info, png_uint_32(dotsPerMetre), png_uint_32(dotsPerMetre),
            PNG_RESOLUTION_METER);
        png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_compression_level(writer, 1);
        png_set_compression_strategy(writer, Z_RLE);
        png_write_info(writer, info);
        for (int y = 0; y < image.height(); ++y) {
            png_write_row(writer, image.constScanLine(y));
        }
        png_write_end(writer, info);
        png_destroy_write_struct(&writer, &info);
        return png;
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

void draw(QPainter& painter, int module, const Code& code)
{
    painter.fillRect(QRect(QPoint(0, 0), size(module)), Qt::white);
    drawInk(painter, module, code);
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

void drawInk(QPainter& painter, int module, const Code& code, Digits digits)
{
    drawDigits(painter, module, code, digits);
    for (const QRect& bar : bars(module, code)) {
        painter.fillRect(bar, Qt::black);
    }
}

QSizeF nominalMillimetres() { return QSizeF(size(nominalModule)) / 100; }

void drawNominal(QPainter& painter, const Code& code)
{
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.scale(device->logicalDpiX() / 2540.0, device->logicalDpiY() / 2540.0);
    draw(painter, nominalModule, code);
    painter.restore();
}

QByteArray png(const Code& code, int module)
{
    // All that is drawn is black, white or a grey between, so one channel holds it.
    QImage image(size(module), QImage::Format_Grayscale8);
    // The ground and the bars are whole pixels, set straight into the picture: through the
    // painter each bar was a fill shared out among Qt's threads, whose hand-overs cost more than
    // the fills on a busy machine.
    image.fill(255);
    for (const QRect& bar : bars(module, code)) {
        const QRect inside = bar.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            std::memset(image.scanLine(y) + inside.left(), 0, std::size_t(inside.width()));
        }
    }
    QPainter painter(&image);
    drawDigits(painter, module, code, Digits::Outlines);
    painter.end();
    // Printed at the nominal 0.33 mm a module by programs that read the PNG's resolution.
    const int dotsPerMetre = qRound(module / 0.33e-3);
    return encodePng(image, dotsPerMetre);
}

QByteArray svg(const Code& code)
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
    draw(painter, nominalModule, code);
    painter.end();
    return svg;
}

QByteArray pdf(const Code& code)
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
    drawNominal(painter, code);
    painter.end();
    return pdf;
}

} // namespace symbol
