#include "Graphics.h"

#include <QLabel>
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
    // Black and white read on each other (21 : 1) and on nothing else of the two; the common case
    // needs no measuring.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const bool plainGround = ground == black || ground == white;
    if (plainGround && (preferred == black || preferred == white)) {
        return preferred != ground ? preferred : (ground == black ? white : black);
    }
    if (contrast(ground, preferred) >= 4.5) {
        return preferred;
    }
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
    repainted_ = true;
    // Also once the event loop runs again, for calls that come from no handler of the form.
    QMetaObject::invokeMethod(
        &owner_, [this] { repainted_ = false; }, Qt::QueuedConnection);

    // One rectangle round where the paint handler drew last time and the labels, which a handler
    // changes with what it draws: the painter's fast case. The first time, and wherever the new
    // drawing goes beyond the last, the rest of what can show.
    QRect last = drawn_;
    for (const QLabel* label : owner_.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        last |= label->geometry();
    }
    const QRegion canShow = showable();
    const QRegion first = drawn_.isEmpty() ? canShow : QRegion(last & owner_.rect());
    owner_.repaint(first);
    // The repaint ran the paint handler, so drawn_ now bounds the new drawing.
    const QRegion rest = (canShow & drawn_) - first;
    if (!rest.isEmpty()) {
        owner_.repaint(rest);
    }
    return nullptr;
}

QRegion TCanvas::showable() const
{
    // Controls with a ground of their own hide what is drawn under them; labels are transparent.
    QRegion area(owner_.rect());
    for (const QWidget* child : owner_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !qobject_cast<const QLabel*>(child)) {
            area -= child->geometry();
        }
    }
    return area;
}

void TCanvas::beginPaint(QPainter& painter, const QColor& ground)
{
    painting_ = &painter;
    ground_ = ground;
    covered_.clear();
}

void TCanvas::endPaint()
{
    flushFill();
    painting_ = nullptr;
    drawn_ = QRect();
    for (const QRect& area : covered_) {
        drawn_ |= area;
    }
}

void TCanvas::fill(const QRect& area, const QColor& color)
{
    // The ground's colour where nothing was drawn yet in this paint changes no pixel.
    if (color == ground_ && !fill_.intersects(area)
        && std::none_of(covered_.begin(), covered_.end(),
            [&area](const QRect& drawn) { return drawn.intersects(area); })) {
        return;
    }
    const bool extends = color == fillColor_ && area.top() == fill_.top()
        && area.height() == fill_.height() && area.left() == fill_.right() + 1;
    if (!fill_.isEmpty() && extends) {
        fill_.setRight(area.right());
        return;
    }
    flushFill();
    fill_ = area;
    fillColor_ = color;
}

void TCanvas::flushFill()
{
    if (!fill_.isEmpty() && painting_) {
        painting_->fillRect(fill_, fillColor_);
        covered_.push_back(fill_);
    }
    fill_ = QRect();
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
    const QColor color = toQColor(pen_.Color, owner_.palette());
    if (x == from.x() && y != from.y()) {
        // A vertical line with flat ends is the rectangle it covers, and filling that costs a
        // fraction of stroking a wide pen.
        const QRect covered(
            x - pen_.Width / 2, std::min(y, from.y()), pen_.Width, std::abs(y - from.y()));
        fill(covered, color);
    } else {
        flushFill();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(color, pen_.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->drawLine(from, penPos_);
        const int w = pen_.Width;
        const QRect covered = QRect(from, penPos_).normalized().adjusted(-w, -w, w, w);
        covered_.push_back(covered);
    }
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    QPainter* painter = this->painter();
    if (!painter) {
        return;
    }
    flushFill();
    QFont font;
    setFontName(font, QString::fromStdString(font_.Name));
    font.setPixelSize(pixelsFromPoints(font_.Size));
    font.setBold(font_.Style.Contains(fsBold));
    font.setHintingPreference(QFont::PreferFullHinting);
    const QString s = QString::fromStdString(text);
    painter->setFont(font);
    const QFontMetrics metrics = painter->fontMetrics();
    const QRect ground(x, y, metrics.horizontalAdvance(s), metrics.ascent() + metrics.descent());
    painter->fillRect(ground, toQColor(brush_.Color, owner_.palette()));
    painter->setPen(toQColor(font_.Color, owner_.palette()));
    const QPoint baseline(x, y + metrics.ascent());
    painter->drawText(baseline, s);
    // Ink may reach past the ground by the face's overhang at either side.
    const QRect ink = ground.adjusted(
        std::min(0, metrics.minLeftBearing()), 0, -std::min(0, metrics.minRightBearing()), 0);
    covered_.push_back(ink);
}
