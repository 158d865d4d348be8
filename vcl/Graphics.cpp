#include "Graphics.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

QColor toQColor(TColor color, const QPalette& palette)
{
    if (color == clWindowText) {
        return palette.color(QPalette::WindowText);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void setFontName(QFont& font, const QString& name)
{
    const bool mono = name.compare(u"Courier", Qt::CaseInsensitive) == 0
        || name.compare(u"Fixedsys", Qt::CaseInsensitive) == 0;
    font.setFamilies({ name, mono ? QStringLiteral("monospace") : QStringLiteral("sans-serif") });
    font.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(mono);
}

// The painter of the running paint event, or one of its own that asks for an update when done.
class TCanvas::Painter {
public:
    explicit Painter(TCanvas& canvas)
        : canvas_(canvas)
    {
        if (!canvas.painting_) {
            own_.emplace(&canvas.surface());
        }
    }
    ~Painter()
    {
        if (own_) {
            own_->end();
            canvas_.owner_.update();
        }
    }
    QPainter* operator->() { return own_ ? &*own_ : canvas_.painting_; }

private:
    TCanvas& canvas_;
    std::optional<QPainter> own_;
};

TCanvas::TCanvas(QWidget& owner)
    : owner_(owner)
{
}

QImage& TCanvas::surface()
{
    const qreal ratio = owner_.devicePixelRatioF();
    const QSize size(
        int(std::ceil(owner_.width() * ratio)), int(std::ceil(owner_.height() * ratio)));
    if (surface_.size() != size || surface_.devicePixelRatioF() != ratio) {
        surface_ = QImage(size, QImage::Format_RGB32);
        surface_.setDevicePixelRatio(ratio);
    }
    return surface_;
}

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    const QColor color = toQColor(pen_.Color, owner_.palette());
    Painter painter(*this);
    if (x == penPos_.x() && y != penPos_.y()) {
        // A vertical line with flat ends is the rectangle it covers, and filling that costs a
        // fraction of stroking a wide pen.
        const int top = std::min(y, penPos_.y());
        painter->fillRect(
            QRect(x - pen_.Width / 2, top, pen_.Width, std::abs(y - penPos_.y())), color);
    } else {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(color, pen_.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->drawLine(penPos_, QPoint(x, y));
    }
    penPos_ = QPoint(x, y);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    QFont font;
    setFontName(font, QString::fromStdString(font_.Name));
    font.setPixelSize(pixelsFromPoints(font_.Size));
    font.setBold(font_.Style.Contains(fsBold));
    font.setHintingPreference(QFont::PreferFullHinting);

    const QString s = QString::fromStdString(text);
    Painter painter(*this);
    painter->setFont(font);
    const QFontMetrics metrics = painter->fontMetrics();
    painter->fillRect(
        QRect(x, y, metrics.horizontalAdvance(s), metrics.ascent() + metrics.descent()),
        toQColor(brush_.Color, owner_.palette()));
    painter->setPen(toQColor(font_.Color, owner_.palette()));
    painter->drawText(QPoint(x, y + metrics.ascent()), s);
}
