#ifndef LABELSDIALOG_H
#define LABELSDIALOG_H

#include "symbol/Sheet.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class SheetPreview;

// Sheets of labels: a stock, the codes one a line, copies of each, the first label of a partly
// used sheet and a printer's offset, a preview of the pages with their count, then the print
// dialog or a PDF. Kept for as long as the program runs, with what was typed into it.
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
    void buildStockFields();
    void stockChosen();
    // The job, layouts, status, page count and preview anew from the fields.
    void refresh();
    labels::Stock chosenStock() const;
    // Each line read by the rules of a paste; bad lines named with their number and why, and what
    // was made of a line that was more than a code in notes.
    QStringList readCodes(std::vector<symbol::Code>& codes, QStringList& notes) const;
    void showStatus(const QString& text);
    // The preview shows the sheets as printed, or as a PDF where the printer takes none.
    const labels::Layout& previewed() const;
    void showPreview();

    std::unique_ptr<QPrinter> printer_;
    labels::Job job_;
    labels::Job printJob_; // the job with the printer's printable area
    labels::Layout printLayout_;
    labels::Layout pdfLayout_;
    bool ready_ = false;
    QString printed_; // what the last print or save did
    QString folder_; // where the file dialog opens: the documents folder, then the last one

    QComboBox* stock_;
    QGroupBox* custom_;
    QComboBox* customPage_;
    QSpinBox* columns_;
    QSpinBox* rows_;
    QDoubleSpinBox* width_;
    QDoubleSpinBox* height_;
    QDoubleSpinBox* left_;
    QDoubleSpinBox* top_;
    QDoubleSpinBox* across_;
    QDoubleSpinBox* down_;
    QPlainTextEdit* codes_;
    QSpinBox* copies_;
    QSpinBox* first_;
    QDoubleSpinBox* offsetAcross_;
    QDoubleSpinBox* offsetDown_;
    SheetPreview* preview_;
    QSpinBox* page_;
    QLabel* pages_;
    QLabel* status_;
    QPushButton* printButton_;
    QPushButton* saveButton_;
};

#endif
