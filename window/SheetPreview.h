#ifndef SHEETPREVIEW_H
#define SHEETPREVIEW_H

#include "symbol/Sheet.h"

#include <QCoreApplication>
#include <QWidget>

// One page of the sheets as they will be printed: the page, its labels, the printable area, the
// labels left blank outside it, and the bar codes.
class SheetPreview : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(SheetPreview)
public:
    explicit SheetPreview(QWidget* parent = nullptr);

    // The job and layout are kept by reference until the next call.
    void showPage(const labels::Job& job, const labels::Layout& layout, int page);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const labels::Job* job_ = nullptr;
    const labels::Layout* layout_ = nullptr;
    int page_ = 0;
};

#endif
