#include "SheetPreview.h"

#include <QPainter>

#include <algorithm>

SheetPreview::SheetPreview(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(260, 340);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The sheets as they come out of the printer, whichever way the language reads.
    setLayoutDirection(Qt::LeftToRight);
    //: The labels dialog's picture of the pages, as a screen reader names it
    setAccessibleName(tr("Preview of the sheets"));
}

void SheetPreview::showPage(const labels::Job& job, const labels::Layout& layout, int page)
{
    job_ = &job;
    layout_ = &layout;
    page_ = page;
    //: The preview's description for a screen reader: the page it shows and the count
    setAccessibleDescription(
        layout.error.isEmpty() ? tr("Page %1 of %2").arg(page + 1).arg(layout.pages) : QString());
    update();
}

void SheetPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!job_ || !layout_) {
        return;
    }
    const labels::Stock& stock = job_->stock;
    const QSizeF page = stock.pageSize();
    if (page.isEmpty()) {
        return;
    }
    // The page as large as it fits, in the middle; a unit is a millimetre.
    const double scale = std::min((width() - 8) / page.width(), (height() - 8) / page.height());
    painter.translate((width() - page.width() * scale) / 2, (height() - page.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    painter.setPen(QPen(Qt::darkGray, 0));
    painter.drawRect(QRectF(QPointF(0, 0), page));

    painter.setPen(QPen(QColor(170, 170, 170), 0));
    for (int label = 1; label <= stock.perSheet(); ++label) {
        const QRectF rect(stock.labelCorner(label), stock.label);
        const bool blank
            = std::binary_search(layout_->outside.begin(), layout_->outside.end(), label);
        painter.setBrush(blank ? QBrush(QColor(200, 200, 200), Qt::BDiagPattern) : QBrush());
        painter.drawRoundedRect(rect, 1.5, 1.5);
    }
    painter.setBrush(QBrush());
    if (!job_->printable.isNull()) {
        painter.setPen(QPen(QColor(120, 120, 120), 0, Qt::DashLine));
        painter.drawRect(job_->printable);
    }
    if (layout_->error.isEmpty()) {
        painter.scale(1.0 / labels::unitsPerMm, 1.0 / labels::unitsPerMm);
        labels::paintPage(painter, *job_, *layout_, page_);
    }
}
