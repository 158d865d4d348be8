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

    // EAN-8's bars are 18.23 mm at the nominal module, the others' 22.85 mm; an add-on's 21.90 mm,
    // standing on the same foot as the main symbol's guards.
    constexpr double ean8BarHeight = 55.24;
    constexpr double addOnBarHeight = 66.36;
    // The digits outside the guards, the add-on's and the book line: smaller than those beneath.
    constexpr int smallDigitModules = 8;

    int barBottom(int module, ean::Kind kind)
    {
        return kind == ean::Kind::Ean8 ? qRound(ean8BarHeight * module) : barBottom(module);
    }

    int mainModules(const Code& code) { return int(code.bars.size()); }

    // The dark modules (from 1) that reach down as far as the guards: the guards, and UPC-A's
    // first and last symbol characters, whose digits stand outside.
    bool isLong(ean::Kind kind, std::size_t i, std::size_t count)
    {
        switch (kind) {
        case ean::Kind::Ean13:
            return isGuardModule(i);
        case ean::Kind::UpcA:
            return i <= 10 || (i >= 46 && i <= 50) || i >= 86;
        case ean::Kind::UpcE:
            return i <= 3 || i >= 46;
        case ean::Kind::Ean8:
            return i <= 3 || (i >= 32 && i <= 36) || i + 3 > count;
        }
        return false;
    }

    QFont digitFont(int module, int pixelModules = digitModules)
    {
        // Any monospaced face where Courier is missing; the outlines make it the same everywhere
        // the file goes.
        QFont font;
        font.setFamilies({ QStringLiteral("Courier"), QStringLiteral("monospace") });
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        font.setBold(true);
        font.setPixelSize(pixelModules * module);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    // Room above the symbol for its book line.
    int bookLineHeight(int module, const Code& code)
    {
        if (code.bookLine.isEmpty()) {
            return 0;
        }
        const QFontMetricsF metrics(digitFont(module, smallDigitModules));
        return qCeil(metrics.ascent() + metrics.descent()) + module;
    }

    int addOnLeft(const Code& code)
    {
        return ean::leftQuietZone(code.kind) + mainModules(code) + ean::addOnGap(code.kind);
    }

    // A run of text: where its baseline starts, in units, and in which face.
    struct TextRun {
        QPointF at;
        QString text;
        QFont font;
    };

    // The text of the drawing: the digits beneath (the EAN-13's where the window puts them, the
    // others centred under their bars, the digits outside the guards smaller beside them), the
    // add-on's digits over it and the book line over all.
    std::vector<TextRun> textRuns(int module, const Code& code, int shorter)
    {
        const int top = bookLineHeight(module, code);
        const QFont font = digitFont(module);
        const QFont small = digitFont(module, smallDigitModules);
        const QFontMetricsF metrics(font);
        const QFontMetricsF smallMetrics(small);
        const double baseline = top + barBottom(module, code.kind) - shorter + metrics.ascent();
        const int left = ean::leftQuietZone(code.kind);
        const QString digits = QString::fromStdString(code.digits);
        std::vector<TextRun> runs;
        // Centred over modules first..last (from 1) of the main symbol.
        const auto centred = [&](const QString& text, int first, int last) {
            const double middle = (left + (first - 1 + last) / 2.0) * module;
            runs.push_back(
                { QPointF(middle - metrics.horizontalAdvance(text) / 2, baseline), text, font });
        };
        switch (code.kind) {
        case ean::Kind::Ean13:
            for (const DigitPiece& piece : digitPieces) {
                runs.push_back({ QPointF(piece.left * module, baseline),
                    pieceText(code.digits, piece), font });
            }
            break;
        case ean::Kind::UpcA:
            runs.push_back(
                { QPointF((left - 1) * module - smallMetrics.horizontalAdvance(digits.left(1)),
                      baseline),
                    digits.left(1), small });
            centred(digits.mid(1, 5), 11, 45);
            centred(digits.mid(6, 5), 51, 85);
            runs.push_back({ QPointF((left + mainModules(code) + 1) * module, baseline),
                digits.mid(11, 1), small });
            break;
        case ean::Kind::UpcE:
            runs.push_back(
                { QPointF((left - 1) * module - smallMetrics.horizontalAdvance(digits.left(1)),
                      baseline),
                    digits.left(1), small });
            centred(digits.mid(1, 6), 4, 45);
            runs.push_back({ QPointF((left + mainModules(code) + 1) * module, baseline),
                digits.mid(7, 1), small });
            break;
        case ean::Kind::Ean8:
            centred(digits.left(4), 4, 31);
            centred(digits.mid(4, 4), 37, 64);
            break;
        }
        if (!code.addOn.empty()) {
            const QString addOn = QString::fromStdString(code.addOn);
            const double middle = (addOnLeft(code) + code.addOnBars.size() / 2.0) * module;
            const double barsTop = top + barBottom(module, code.kind) + guardExtra * module
                - qRound(addOnBarHeight * module);
            runs.push_back({ QPointF(middle - smallMetrics.horizontalAdvance(addOn) / 2,
                                 barsTop - smallMetrics.descent()),
                addOn, small });
        }
        if (!code.bookLine.isEmpty()) {
            const double middle = (left + mainModules(code) / 2.0) * module;
            const double width = smallMetrics.horizontalAdvance(code.bookLine);
            runs.push_back({ QPointF(std::max(0.0, middle - width / 2), smallMetrics.ascent()),
                code.bookLine, small });
        }
        return runs;
    }

    void drawDigits(QPainter& painter, int module, const Code& code, Digits digits, int shorter = 0)
    {
        const std::vector<TextRun> runs = textRuns(module, code, shorter);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        if (digits == Digits::Text) {
            painter.setPen(Qt::black);
            for (const TextRun& run : runs) {
                painter.setFont(run.font);
                painter.drawText(run.at, run.text);
            }
        } else {
            // Outlines, so that the digits look the same where the face is missing.
            QPainterPath text;
            for (const TextRun& run : runs) {
                text.addText(run.at, run.font, run.text);
            }
            painter.fillPath(text, Qt::black);
        }
        painter.restore();
    }

    // One rectangle for each run of dark modules of the same height.
    std::vector<QRect> bars(int module, const Code& code, int reduction, int shorter = 0)
    {
        const std::string& bars = code.bars;
        std::vector<QRect> runs;
        const std::size_t count = bars.size();
        const int top = bookLineHeight(module, code);
        const int left = ean::leftQuietZone(code.kind);
        const int bottom = barBottom(module, code.kind) - shorter;
        for (std::size_t i = 1; i <= count;) {
            if (bars[i - 1] != '1') {
                ++i;
                continue;
            }
            const bool guard = isLong(code.kind, i, count);
            std::size_t end = i + 1;
            while (end <= count && bars[end - 1] == '1' && isLong(code.kind, end, count) == guard) {
                ++end;
            }
            runs.emplace_back(int(left + i - 1) * module + reduction / 2, top,
                int(end - i) * module - reduction, bottom + (guard ? guardExtra * module : 0));
            i = end;
        }
        // The add-on's bars stand on the guards' foot.
        const int foot = top + bottom + guardExtra * module;
        const int height = qRound(addOnBarHeight * module) - shorter;
        const std::string& addOn = code.addOnBars;
        for (std::size_t i = 0; i < addOn.size();) {
            if (addOn[i] != '1') {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            while (end < addOn.size() && addOn[end] == '1') {
                ++end;
            }
            runs.emplace_back(int(addOnLeft(code) + i) * module + reduction / 2, foot - height,
                int(end - i) * module - reduction, height);
            i = end;
        }
        return runs;
    }

    // "EAN-13 9783161484100", "UPC-A 036000291452 + 05"
    QString title(const Code& code)
    {
        QString title
            = QStringLiteral("%1 %2").arg(kindName(code.kind), QString::fromStdString(code.digits));
        if (!code.addOn.empty()) {
            title += QStringLiteral(" + ") + QString::fromStdString(code.addOn);
        }
        return title;
    }

} // namespace

std::optional<Code> make(const std::string& twelve)
{
    Code code;
    code.digits = twelve;
    code.bars = ean13_bars(code.digits);
    if (code.bars.empty()) {
        return std::nullopt;
    }
    return code;
}

std::optional<Code> make(
    ean::Kind kind, const std::string& digits, const std::string& addOn, ean::Refusal* why)
{
    const ean::Encoded encoded = ean::encode(kind, digits);
    ean::Refusal refusal = encoded.refusal;
    if (refusal == ean::Refusal::None && !addOn.empty()) {
        refusal = ean::checkAddOn(kind, addOn);
    }
    if (why) {
        *why = refusal;
    }
    if (refusal != ean::Refusal::None) {
        return std::nullopt;
    }
    Code code { encoded.digits, encoded.bars, kind, addOn, ean::addOnBars(addOn), {} };
    return code;
}

QString fileStem(const Code& code)
{
    return QString::fromStdString(code.digits)
        + (code.addOn.empty() ? QString() : QLatin1Char('+') + QString::fromStdString(code.addOn));
}

QString kindName(ean::Kind kind)
{
    switch (kind) {
    case ean::Kind::Ean13:
        break;
    case ean::Kind::UpcA:
        return QStringLiteral("UPC-A");
    case ean::Kind::UpcE:
        return QStringLiteral("UPC-E");
    case ean::Kind::Ean8:
        return QStringLiteral("EAN-8");
    }
    return QStringLiteral("EAN-13");
}

std::optional<ean::Kind> kindNamed(const QString& name)
{
    const QString key = QString(name).remove(QLatin1Char('-'));
    for (const ean::Kind kind :
        { ean::Kind::Ean13, ean::Kind::UpcA, ean::Kind::UpcE, ean::Kind::Ean8 }) {
        if (key.compare(kindName(kind).remove(QLatin1Char('-')), Qt::CaseInsensitive) == 0) {
            return kind;
        }
    }
    return std::nullopt;
}

QSize size(int module) { return size(module, Code {}); }

QSize size(int module, const Code& code)
{
    // Below the bars, the digits' line as the window draws it: its ascent and descent.
    const QFontMetricsF metrics(digitFont(module));
    const int bottom = barBottom(module, code.kind);
    const int digitsBottom = bottom + qCeil(metrics.ascent() + metrics.descent());
    const int count = code.bars.empty() ? modules : mainModules(code);
    const int right = code.addOn.empty()
        ? ean::rightQuietZone(code.kind)
        : ean::addOnGap(code.kind) + int(code.addOnBars.size()) + ean::addOnRightQuietZone;
    int width = (ean::leftQuietZone(code.kind) + count + right) * module;
    if (!code.bookLine.isEmpty()) {
        const QFontMetricsF small(digitFont(module, smallDigitModules));
        width = std::max(width, qCeil(small.horizontalAdvance(code.bookLine)));
    }
    return QSize(
        width, bookLineHeight(module, code) + std::max(digitsBottom, bottom + guardExtra * module));
}

void draw(QPainter& painter, int module, const Code& code, int reduction)
{
    painter.fillRect(QRect(QPoint(0, 0), size(module, code)), Qt::white);
    drawInk(painter, module, code, Digits::Outlines, reduction);
}

double printedHeight(int module) { return printedHeight(module, Code {}, 0); }

double printedHeight(int module, const Code& code, int shorter)
{
    // The lowest foot of the ten digits: round ones reach a little below the baseline.
    const QFont font = digitFont(module);
    const int bottom = bookLineHeight(module, code) + barBottom(module, code.kind) - shorter;
    QPainterPath digits;
    digits.addText(
        QPointF(0, bottom + QFontMetricsF(font).ascent()), font, QStringLiteral("0123456789"));
    return std::max(digits.boundingRect().bottom(), double(bottom + guardExtra * module));
}

void drawInk(
    QPainter& painter, int module, const Code& code, Digits digits, int reduction, int shorter)
{
    drawDigits(painter, module, code, digits, shorter);
    for (const QRect& bar : bars(module, code, reduction, shorter)) {
        painter.fillRect(bar, Qt::black);
    }
}

QSizeF nominalMillimetres() { return QSizeF(size(nominalModule)) / 100; }

QSizeF nominalMillimetres(const Code& code) { return QSizeF(size(nominalModule, code)) / 100; }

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
    QImage image(size(module, code), QImage::Format_Grayscale8);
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
    const QSize units = size(nominalModule, code);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(units);
    generator.setViewBox(QRect(QPoint(0, 0), units));
    generator.setResolution(2540); // 100 units a millimetre
    generator.setTitle(title(code));
    generator.setDescription(
        QStringLiteral("%1 bar code at the nominal module of 0.33 mm").arg(kindName(code.kind)));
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
        nominalMillimetres(code), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(title(code));
    writer.setCreator(QStringLiteral("Project1"));
    QPainter painter(&writer);
    drawNominal(painter, code, reduction);
    painter.end();
    return pdf;
}

} // namespace symbol
