#ifndef LABELSDIALOG_H
#define LABELSDIALOG_H

#include "symbol/Sheet.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QPushButton;
namespace Ui {
class LabelsDialog;
}

// Sheets of labels: a stock, the codes one per line, copies of each, the first label of a partly
// used sheet and a printer's offset, a preview of the pages with their count, then the print
// dialog or a PDF. Kept for as long as the program runs, with what was typed into it. The form is
// LabelsDialog.ui; what it says, LabelsStatus.
class LabelsDialog : public QDialog {
    Q_OBJECT
public:
    // The codes start as the bar code the window shows, if any.
    LabelsDialog(QWidget* parent, const std::optional<symbol::Code>& current);
    ~LabelsDialog() override;

    // The job as the fields give it, and where each label goes when printed on the dialog's printer
    // (its printable area leaves some labels blank) and in a PDF (none).
    const labels::Job& job() const { return job_; }
    const labels::Layout& printLayout() const { return printLayout_; }
    const labels::Layout& pdfLayout() const { return pdfLayout_; }
    // Why nothing can be printed or saved (bad lines, a stock too small), or what will be: the
    // status line's text.
    QString status() const;
    // Whether the fields make sheets to print or save.
    bool ready() const { return ready_; }

    // The print dialog, then the sheets printed as it says.
    void print();
    // Prints the sheets on a printer set up already, on the stock's page, asking CUPS not to scale
    // them; false, with the status saying why, when nothing was printed.
    bool printOn(QPrinter& printer);
    // The file dialog, then the PDF written where it says.
    void saveAs();
    // Writes the sheets as a PDF, whole or not at all; false, with the status saying why.
    bool save(const QString& path);

    // The printer the print dialog starts from: the system's default at first.
    QPrinter& printer() { return *printer_; }

private:
    void stockChosen();
    // The job, layouts, status, page count and preview anew from the fields.
    void refresh();
    labels::Stock chosenStock() const;
    // The preview shows the sheets as printed, or as a PDF where the printer takes none.
    const labels::Layout& previewed() const;
    void showPreview();
    // Where files go: the documents folder, then the one saved to last.
    QString folder();

    std::unique_ptr<Ui::LabelsDialog> ui_;
    std::unique_ptr<QPrinter> printer_;
    labels::Job job_;
    labels::Job printJob_; // the job with the printer's printable area
    labels::Layout printLayout_;
    labels::Layout pdfLayout_;
    bool ready_ = false;
    QString printed_; // what the last print or save did
    QString folder_;
    QPushButton* printButton_;
    QPushButton* saveButton_;
};

#endif
