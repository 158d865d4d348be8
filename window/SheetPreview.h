#ifndef SHEETPREVIEW_H
#define SHEETPREVIEW_H

#include "symbol/Sheet.h"

#include <QCoreApplication>
#include <QPrintPreviewWidget>

#include <memory>

class QPrinter;

// The sheets as they will be printed, a page at a time, as a print preview shows them: the page,
// its labels, the printable area, the labels left blank outside it, and the bar codes, at the
// page's real size at first (zoomIn, zoomOut, fitToWidth, fitInView).
class SheetPreview : public QPrintPreviewWidget {
    Q_DECLARE_TR_FUNCTIONS(SheetPreview)
public:
    explicit SheetPreview(QWidget* parent = nullptr);
    ~SheetPreview() override;

    // The pages of the layout, or none where shown is false. The job and layout are kept by
    // reference until the next call.
    void showPages(const labels::Job& job, const labels::Layout& layout, bool shown);
    // The page shown, from 0: a page at a time.
    void showPage(int page);
    // The pages shown: none where the job makes none.
    int pages() const;
    // A part of a page: the dialog is sized by its fields, never by a page at its real size.
    QSize sizeHint() const override { return { 320, 360 }; }

private:
    explicit SheetPreview(std::unique_ptr<QPrinter> printer, QWidget* parent);
    void paint(QPrinter& printer);
    void describe();

    std::unique_ptr<QPrinter> printer_;
    const labels::Job* job_ = nullptr;
    const labels::Layout* layout_ = nullptr;
    bool shown_ = false;
    int shownPage_ = 0; // from 0: the one page whose bar codes are drawn
};

#endif
