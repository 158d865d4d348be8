#include "SheetPreview.h"

#include <QGraphicsView>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// The preview draws into a PDF printer of its own: no printer of the system is asked.
std::unique_ptr<QPrinter> pagePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setFullPage(true);
    return printer;
}

// The page's labels, the printable area and the labels left blank, under the bar codes.
void paintSheet(QPainter& painter, const labels::Job& job, const labels::Layout& layout)
{
    const labels::Stock& stock = job.stock;
    painter.save();
    const double scale = painter.device()->logicalDpiX() / 25.4;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(170, 170, 170), 0));
    for (int label = 1; label <= stock.perSheet(); ++label) {
        const QRectF rect(stock.labelCorner(label), stock.label);
        const bool blank = std::binary_search(layout.outside.begin(), layout.outside.end(), label);
        painter.setBrush(blank ? QBrush(QColor(200, 200, 200), Qt::BDiagPattern) : QBrush());
        painter.drawRoundedRect(rect, 1.5, 1.5);
    }
    painter.setBrush(QBrush());
    if (!job.printable.isNull()) {
        painter.setPen(QPen(QColor(120, 120, 120), 0, Qt::DashLine));
        painter.drawRect(job.printable);
    }
    painter.restore();
}

} // namespace

SheetPreview::SheetPreview(QWidget* parent)
    : SheetPreview(pagePrinter(), parent)
{
}

SheetPreview::SheetPreview(std::unique_ptr<QPrinter> printer, QWidget* parent)
    : QPrintPreviewWidget(printer.get(), parent)
    , printer_(std::move(printer))
{
    setMinimumSize(200, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The sheets as they come out of the printer, whichever way the language reads.
    setLayoutDirection(Qt::LeftToRight);
    //: The labels dialog's picture of the pages, as a screen reader names it
    setAccessibleName(tr("Preview of the sheets"));
    setViewMode(SinglePageView);
    // A page at its real size, where a label reads as it will on paper.
    setZoomMode(CustomZoom);
    setZoomFactor(1.0);
    connect(this, &QPrintPreviewWidget::paintRequested, this,
        [this](QPrinter* printer) { paint(*printer); });
    connect(this, &QPrintPreviewWidget::previewChanged, this, &SheetPreview::describe);
}

SheetPreview::~SheetPreview() = default;

void SheetPreview::showPages(const labels::Job& job, const labels::Layout& layout, bool shown)
{
    job_ = &job;
    layout_ = &layout;
    shown_ = shown && layout.error.isEmpty() && layout.pages > 0;
    printer_->setPageLayout(QPageLayout(job.stock.page, QPageLayout::Portrait, QMarginsF()));
    const int page = std::max(1, currentPage());
    shownPage_ = page - 1;
    updatePreview();
    // Qt 6.4 keeps the last pages where paintRequested paints none: the view is hidden instead.
    if (auto* view = findChild<QGraphicsView*>()) {
        view->setVisible(shown_);
    }
    setCurrentPage(std::min(page, pageCount()));
    describe();
}

void SheetPreview::showPage(int page)
{
    if (page != shownPage_) {
        shownPage_ = page;
        updatePreview();
    }
    setCurrentPage(page + 1);
    describe();
}

int SheetPreview::pages() const { return shown_ ? pageCount() : 0; }

void SheetPreview::paint(QPrinter& printer)
{
    if (!shown_ || !job_ || !layout_) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    // Every page's labels, but the bar codes of the page shown alone: a list of 10,000 codes
    // takes 1.6 s to draw whole, on every key typed into it.
    const double scale = printer.logicalDpiX() / (25.4 * labels::unitsPerMm);
    for (int page = 0; page < layout_->pages; ++page) {
        if (page > 0 && !printer.newPage()) {
            return;
        }
        paintSheet(painter, *job_, *layout_);
        if (page == shownPage_) {
            painter.save();
            painter.scale(scale, scale);
            labels::paintPage(painter, *job_, *layout_, page);
            painter.restore();
        }
    }
}

void SheetPreview::describe()
{
    //: The preview's description for a screen reader: the page it shows and the count
    setAccessibleDescription(
        pages() > 0 ? tr("Page %1 of %2").arg(currentPage()).arg(pageCount()) : QString());
}
