#include "Graphics.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Relative luminance, as the WCAG contrast ratio defines it.
double luminance(const QColor& colour)
{
    const auto linear
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor readableOn(const QColor& ground, const QColor& preferred)
{
    if (contrast(ground, preferred) >= 4.5) {
        return preferred;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(ground, black) >= contrast(ground, white) ? black : white;
}

bool isSystemColor(TColor color) { return (color >> 24) == 0xFF; }

QColor toQColor(TColor color, const QPalette& palette)
{
    if (color == clWindowText) {
        return readableOn(palette.color(QPalette::Window), palette.color(QPalette::WindowText));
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

TCanvas::TCanvas(QWidget& owner)
    : owner_(owner)
{
}

QPainter* TCanvas::painter()
{
    if (painting_ || repainted_) {
        return painting_;
    }
    // Also once the event loop runs again, for calls that come from no handler of the form.
    QMetaObject::invokeMethod(
        &owner_, [this] { repainted_ = false; }, Qt::QueuedConnection);
    // The repaint runs the paint handler, which draws everything there is.
    owner_.repaint();
    repainted_ = true;
    return nullptr;
}

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    QPainter* painter = this->painter();
    if (!painter) {
        return;
    }
    painter->setWorldTransform(Transform);
    const QColor color = toQColor(pen_.Color, owner_.palette());
    if (x == from.x() && y != from.y()) {
        // A vertical line with flat ends is the rectangle it covers, and filling that is cheaper
        // than stroking a wide pen.
        painter->fillRect(
            QRect(x - pen_.Width / 2, std::min(y, from.y()), pen_.Width, std::abs(y - from.y())),
            color);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(color, pen_.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->drawLine(from, penPos_);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    QPainter* painter = this->painter();
    if (!painter) {
        return;
    }
    QFont font;
    setFontName(font, QString::fromStdString(font_.Name));
    font.setPixelSize(pixelsFromPoints(font_.Size));
    font.setBold(font_.Style.Contains(fsBold));
    font.setHintingPreference(QFont::PreferFullHinting);
    const QString s = QString::fromStdString(text);
    painter->setWorldTransform(Transform);
    painter->setFont(font);
    const QFontMetrics metrics = painter->fontMetrics();
    painter->fillRect(
        QRect(x, y, metrics.horizontalAdvance(s), metrics.ascent() + metrics.descent()),
        toQColor(brush_.Color, owner_.palette()));
    painter->setPen(toQColor(font_.Color, owner_.palette()));
    painter->drawText(QPoint(x, y + metrics.ascent()), s);
}

void TCanvas::Draw(int x, int y, const QImage& picture)
{
    QPainter* painter = this->painter();
    if (!painter) {
        return;
    }
    painter->setWorldTransform(Transform);
    painter->drawImage(QPoint(x, y), picture);
}
