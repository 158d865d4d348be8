#include "Export.h"

#include "Drawing.h"
#include "SvgWriter.h"
#include "Unit1.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPluginLoader>
#include <QtMath>

#include <algorithm>

namespace symbol {

namespace {

    // Loaded on the first copy and kept; without it a copy carries PNG and text only.
    const SvgWriter* svgWriter()
    {
        static const SvgWriter* const writer = []() -> const SvgWriter* {
            const QString file = QLatin1String(svgplugin::folder) + QLatin1Char('/')
                + QLatin1String(svgplugin::name);
            // Qt's plugin folders first; then where an install under another prefix put it.
            for (const QString& path : { file,
                     QCoreApplication::applicationDirPath()
                         + QStringLiteral("/" EAN13_PLUGINS_FROM_BIN "/") + file }) {
                QPluginLoader loader(path);
                if (const auto* found = qobject_cast<SvgWriter*>(loader.instance())) {
                    return found;
                }
            }
            qWarning(
                "Project1: copies go without SVG: the plugin %s was not found", qPrintable(file));
            return nullptr;
        }();
        return writer;
    }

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

QMimeData* mimeData(const std::string& bars, const std::string& digits, int pngModule)
{
    QByteArray png;
    {
        // Drawn in colour, the fast way, and stored as grey, the small way. All that is drawn is
        // black, white or a grey between, so one channel holds it.
        QImage colour(size(pngModule), QImage::Format_RGB32);
        QPainter painter(&colour);
        draw(painter, pngModule, bars, digits);
        painter.end();
        QImage image(colour.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < colour.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
            uchar* out = image.scanLine(y);
            for (int x = 0; x < colour.width(); ++x) {
                out[x] = uchar(qGreen(in[x]));
            }
        }
        // Printed at the nominal 0.33 mm a module by programs that read the PNG's resolution.
        const int dotsPerMetre = qRound(pngModule / 0.33e-3);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Qt's PNG writer takes quality 80 as zlib's fastest level: a few kB more, half the time.
        image.save(&buffer, "PNG", 80);
    }
    QByteArray svg;
    if (const SvgWriter* writer = svgWriter()) {
        svg = writer->write(size(svgModule), 2540, // 100 units a millimetre
            QStringLiteral("EAN-13 %1").arg(QString::fromStdString(digits)),
            QStringLiteral("EAN-13 bar code at the nominal module of 0.33 mm"),
            [&](QPainter& painter) { draw(painter, svgModule, bars, digits); });
    }

    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    if (!svg.isEmpty()) {
        data->setData(QStringLiteral("image/svg+xml"), svg);
    }
    data->setText(QString::fromStdString(digits));
    return data;
}

} // namespace symbol

namespace {

// The drawn bar code in the window: from the leading digit to the end guard, from the top of the
// bars to the foot of the digits.
QRect drawnBarcode()
{
    using namespace drawing;
    const int w = moduleWidth;
    const int left = w * digitPieces[0].at + textNudge;
    const int right = w * (symbol::modules + moduleOffset) + w / 2;
    const int bottom = textTop + pixelsFromPoints(digitSize * w);
    return QRect(QPoint(left, barTop), QPoint(right - 1, bottom - 1));
}

bool isCopy(QEvent* event)
{
    return event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
}

} // namespace

BarcodeExport::BarcodeExport(TForm1& form)
    : QObject(&form)
    , form_(form)
    , box_(form.ean12in)
{
    form.installEventFilter(this);
    form.ean12in->installEventFilter(this);
}

QMimeData* BarcodeExport::mimeData() const
{
    if (ean_bars.empty()) {
        return nullptr;
    }
    const int pngModule = qRound(drawing::moduleWidth * form_.devicePixelRatioF());
    return symbol::mimeData(ean_bars, form_.ean13l->Caption(), pngModule);
}

bool BarcodeExport::copy() const
{
    QMimeData* data = mimeData();
    if (!data) {
        return false;
    }
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool BarcodeExport::eventFilter(QObject* watched, QEvent* event)
{
    // Only the pointers are compared here: the form sends events while it is being destroyed.
    if (watched == box_) {
        // With a selection the box copies its text, as always.
        return isCopy(event) && !box_->hasSelectedText() && copy();
    }
    if (watched != &form_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // Keys no control took, such as Ctrl+C on the button.
        return isCopy(event) && copy();
    case QEvent::ContextMenu: {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (form_.childAt(menuEvent->pos())) {
            return false;
        }
        contextMenu(menuEvent->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton && !ean_bars.empty()
            && drawnBarcode().contains(mouse->position().toPoint());
        pressedAt_ = mouse->position().toPoint();
        return pressed_;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressed_ && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - pressedAt_).manhattanLength()
                >= QApplication::startDragDistance()) {
            pressed_ = false;
            drag();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        pressed_ = false;
        return false;
    default:
        return false;
    }
}

void BarcodeExport::contextMenu(QPoint globalAt)
{
    QMenu menu(&form_);
    QAction* copyAction = menu.addAction(QStringLiteral("Copy bar code"), this, [this] { copy(); });
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!ean_bars.empty());
    menu.exec(globalAt);
}

void BarcodeExport::drag()
{
    QMimeData* data = mimeData();
    if (!data) {
        return;
    }
    // A small picture of the symbol rides with the pointer.
    const qreal ratio = form_.devicePixelRatioF();
    const int module = std::max(1, qRound(ratio));
    QPixmap picture(symbol::size(module));
    {
        QPainter painter(&picture);
        symbol::draw(painter, module, ean_bars, form_.ean13l->Caption());
    }
    picture.setDevicePixelRatio(module);

    auto* drag = new QDrag(&form_);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width(), picture.height()) / (2 * module));
    drag->exec(Qt::CopyAction);
}
