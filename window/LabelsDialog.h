#ifndef LABELSDIALOG_H
#define LABELSDIALOG_H

#include "input/CodeList.h"
#include "symbol/Sheet.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QComboBox;
class QPrinter;
class QPushButton;
class QSettings;
namespace saving {
class Folder;
}
namespace Ui {
class LabelsDialog;
}

// Sheets of labels: a stock, the codes one per line or a spreadsheet's table (its code, quantity
// and text columns chosen), copies of each, the first label of a partly used sheet and a printer's
// offset and bar width reduction (kept for each printer), a preview of the pages, then the print
// dialog or a PDF. Kept for as long as the program runs, with what was typed into it; the stock,
// sizes, offset, first label, copies, columns and the lists' folder are kept between runs too. The
// form is LabelsDialog.ui; what it says, LabelsStatus.
class LabelsDialog : public QDialog {
    Q_OBJECT
public:
    // The codes start as the bar code the window shows, if any. Its save opens where the bar
    // code's does, in folder, where given.
    LabelsDialog(QWidget* parent, const std::optional<symbol::Code>& current,
        saving::Folder* folder = nullptr);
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
    // The print dialog, then the stock's test page (outlines, centre marks, a ruler) printed on
    // the printer or into a PDF file, as it says.
    void testPage();
    // Prints the test page on a printer set up already, as printOn prints the sheets.
    bool printTestPageOn(QPrinter& printer);

    // The job as last sent to a printer: its resolution and reduction in whole dots where known.
    const labels::Job& printedJob() const { return printedJob_; }

    // The file dialog, then the PDF written where it says.
    void saveAs();
    // Writes the sheets as a PDF, whole or not at all; false, with the status saying why.
    bool save(const QString& path);

    // The file dialog, then the list or table read from the file chosen.
    void openList();
    // Reads a list or table file into the codes; false, with the status saying why, where the
    // file cannot be read.
    bool openList(const QString& path);

    // The kind the codes are read as: the window's, chosen in its bar code menu; at first the
    // current bar code's, else EAN-13.
    void setKind(ean::Kind kind);
    ean::Kind kind() const { return kind_; }

    // The printer the print dialog starts from: the system's default at first.
    QPrinter& printer() { return *printer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void stockChosen();
    // The table's columns offered anew where they changed, the ones read chosen.
    void offerColumns(const input::CodeList& list);
    void columnChosen();
    // Within the screen: as large as the content asks, where the user has not sized it.
    void fitScreen();
    // The fields as the last run left them, and as they are now for the next run.
    void restore();
    void remember();
    // The offset and bar width reduction kept for the dialog's printer, into the fields; the
    // fields as kept for it.
    void restorePrinter();
    void rememberPrinter();
    // The print dialog on the dialog's printer, titled so; false where it was cancelled.
    bool choosePrinter(const QString& title);
    // The job, layouts, status, page count and preview anew from the fields.
    void refresh();
    labels::Stock chosenStock() const;
    // The preview shows the sheets as printed, or as a PDF where the printer takes none.
    const labels::Layout& previewed() const;
    void showPreview();

    std::unique_ptr<Ui::LabelsDialog> ui_;
    std::unique_ptr<QPrinter> printer_;
    labels::Job job_;
    ean::Kind kind_ = ean::Kind::Ean13;
    labels::Job printJob_; // the job with the printer's printable area
    labels::Layout printLayout_;
    labels::Layout pdfLayout_;
    bool ready_ = false;
    labels::Job printedJob_;
    QString printerShown_; // whose offset and reduction the fields show
    QString printed_; // what the last print or save did
    QString listRead_; // what the last list opened did, where it failed
    std::unique_ptr<saving::Folder> ownFolder_;
    saving::Folder* folder_;
    std::unique_ptr<QSettings> settings_;
    input::ColumnChoice choice_; // as the user chose or the last run left it
    QStringList offered_; // the columns the combo boxes offer
    QSize hinted_; // the size the content asked for last

    QPushButton* printButton_;
    QPushButton* saveButton_;
    QPushButton* testPageButton_;
};

#endif
