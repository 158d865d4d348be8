#include "LabelsDialog.h"

#include "LabelsStatus.h"
#include "Print.h"
#include "Saving.h"
#include "input/Bidi.h"
#include "input/CodeList.h"
#include "symbol/Output.h"
#include "ui_LabelsDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr int customIndex = -1;

// Qt 6.4's print dialog offers to print to the printer's file, else, on any platform but X, to a
// bare folder, where Print then fails: "is a directory" (Wayland; offscreen in tst_labelsdialog's
// printsToFile). Naming the file switches a printer to PDF: the printer chosen is chosen again.
void offerFile(QPrinter& printer, const QString& path)
{
    if (!printer.outputFileName().isEmpty()) {
        return;
    }
    const QString chosen = printer.printerName();
    printer.setOutputFileName(path);
    if (!chosen.isEmpty()) {
        printer.setPrinterName(chosen);
    }
}

} // namespace

LabelsDialog::LabelsDialog(QWidget* parent, const std::optional<symbol::Code>& current)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::LabelsDialog>())
    , printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    ui_->setupUi(this);
    for (const labels::Stock& stock : labels::stocks()) {
        //: A stock of labels: %1 its maker's name and number, %2 its page, columns, rows and
        //: label size, %3 what the maker sells it for
        ui_->stock->addItem(
            tr("%1: %2, for %3").arg(stock.name, labels::describe(stock), stock.fits));
    }
    //: The last stock of the list: the sheet's figures typed into the fields below it
    ui_->stock->addItem(tr("Custom: the figures typed in below"), customIndex);
    // A field is named for a screen reader as its label says, without the colon.
    for (const QLabel* label : findChildren<QLabel*>()) {
        if (QWidget* field = label->buddy(); field && field->accessibleName().isEmpty()) {
            field->setAccessibleName(
                QString(label->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
        }
    }
    if (current) {
        ui_->codes->setPlainText(QString::fromStdString(current->digits));
    }

    //: The labels dialog's button to the print dialog; the letter after & is its Alt key
    printButton_ = ui_->buttons->addButton(tr("&Print\u2026"), QDialogButtonBox::AcceptRole);
    //: The labels dialog's button to save the sheets as a PDF; the letter after & is its Alt key
    saveButton_ = ui_->buttons->addButton(tr("Save as P&DF\u2026"), QDialogButtonBox::ActionRole);
    printButton_->setDefault(true);
    // The buttons act without closing the dialog: another sheet may follow.
    connect(printButton_, &QPushButton::clicked, this, &LabelsDialog::print);
    connect(saveButton_, &QPushButton::clicked, this, &LabelsDialog::saveAs);

    const auto changed = [this] {
        printed_.clear();
        refresh();
    };
    connect(ui_->stock, &QComboBox::currentIndexChanged, this, [this, changed] {
        stockChosen();
        changed();
    });
    connect(ui_->codes, &QPlainTextEdit::textChanged, this, changed);
    for (QSpinBox* box : { ui_->copies, ui_->first, ui_->columns, ui_->rows }) {
        connect(box, &QSpinBox::valueChanged, this, changed);
    }
    for (QDoubleSpinBox* box : { ui_->offsetAcross, ui_->offsetDown, ui_->width, ui_->height,
             ui_->left, ui_->top, ui_->across, ui_->down }) {
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
    }
    connect(ui_->customPage, &QComboBox::currentIndexChanged, this, changed);
    connect(ui_->page, &QSpinBox::valueChanged, this, &LabelsDialog::showPreview);

    stockChosen();
    refresh();
    ui_->codes->setFocus();
}

LabelsDialog::~LabelsDialog() = default;

void LabelsDialog::stockChosen()
{
    const int index = ui_->stock->currentIndex();
    const bool custom = ui_->stock->itemData(index).toInt() == customIndex;
    ui_->custom->setVisible(custom);
    if (custom || index < 0 || std::size_t(index) >= labels::stocks().size()) {
        return;
    }
    // The custom fields start from the stock chosen last, to be changed where the sheet differs.
    const labels::Stock& s = labels::stocks()[std::size_t(index)];
    const QSignalBlocker blocks[] = { QSignalBlocker(ui_->customPage), QSignalBlocker(ui_->columns),
        QSignalBlocker(ui_->rows), QSignalBlocker(ui_->width), QSignalBlocker(ui_->height),
        QSignalBlocker(ui_->left), QSignalBlocker(ui_->top), QSignalBlocker(ui_->across),
        QSignalBlocker(ui_->down) };
    ui_->customPage->setCurrentIndex(s.page.id() == QPageSize::Letter ? 1 : 0);
    ui_->columns->setValue(s.columns);
    ui_->rows->setValue(s.rows);
    ui_->width->setValue(s.label.width());
    ui_->height->setValue(s.label.height());
    ui_->left->setValue(s.margin.x());
    ui_->top->setValue(s.margin.y());
    ui_->across->setValue(s.pitch.width());
    ui_->down->setValue(s.pitch.height());
}

labels::Stock LabelsDialog::chosenStock() const
{
    const int index = ui_->stock->currentIndex();
    if (ui_->stock->itemData(index).toInt() != customIndex && index >= 0
        && std::size_t(index) < labels::stocks().size()) {
        return labels::stocks()[std::size_t(index)];
    }
    labels::Stock stock;
    stock.name = QStringLiteral("custom");
    // The page sizes in the order of the form's list.
    stock.page
        = QPageSize(ui_->customPage->currentIndex() == 1 ? QPageSize::Letter : QPageSize::A4);
    stock.columns = ui_->columns->value();
    stock.rows = ui_->rows->value();
    stock.label = QSizeF(ui_->width->value(), ui_->height->value());
    stock.margin = QPointF(ui_->left->value(), ui_->top->value());
    stock.pitch = QSizeF(ui_->across->value(), ui_->down->value());
    return stock;
}

void LabelsDialog::refresh()
{
    job_.stock = chosenStock();
    {
        // A first label past a smaller sheet comes back within it, without a second refresh.
        const QSignalBlocker block(ui_->first);
        ui_->first->setMaximum(std::max(1, job_.stock.perSheet()));
    }
    labels::StatusFacts facts;
    facts.read = input::readCodeList(ui_->codes->toPlainText());
    job_.codes.clear();
    bool bad = false;
    for (const input::ListedCode& line : facts.read) {
        bad = bad || line.code.isEmpty();
        if (!line.code.isEmpty()) {
            job_.codes.push_back(*symbol::make(line.code.toStdString()));
        }
    }
    job_.copies = ui_->copies->value();
    job_.first = ui_->first->value();
    job_.offset = QPointF(ui_->offsetAcross->value(), ui_->offsetDown->value());
    job_.printable = QRectF();
    pdfLayout_ = labels::layOut(job_);

    // Printed, the labels whose bar code falls outside the printer's printable area stay blank.
    printJob_ = job_;
    const bool printer = printer_->isValid() && !printer_->printerName().isEmpty();
    if (printer && printer_->setPageSize(job_.stock.page)) {
        printJob_.printable = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
    }
    printLayout_ = labels::layOut(printJob_);
    ready_ = !bad && !job_.codes.empty() && pdfLayout_.error.isEmpty();

    facts.label = job_.stock.label;
    facts.pdf = pdfLayout_;
    facts.printed = printLayout_;
    facts.printer = printer_->printerName();
    facts.done = printed_;
    ui_->status->setText(labels::status(facts));

    const int pages = ready_ ? previewed().pages : 0;
    {
        const QSignalBlocker block(ui_->page);
        ui_->page->setRange(1, std::max(1, pages));
    }
    if (pages == 0) {
        //: After the preview's page field while there is nothing to show
        ui_->pages->setText(tr("no pages yet"));
    } else {
        //: After the preview's page field: "Page: [1] of 2 pages"
        ui_->pages->setText(tr("of %n page(s)", nullptr, pages));
    }
    ui_->page->setEnabled(pages > 1);
    showPreview();
    printButton_->setEnabled(ready_ && printLayout_.error.isEmpty());
    saveButton_->setEnabled(ready_);
}

const labels::Layout& LabelsDialog::previewed() const
{
    return printLayout_.error.isEmpty() ? printLayout_ : pdfLayout_;
}

void LabelsDialog::showPreview()
{
    const bool printed = printLayout_.error.isEmpty();
    ui_->preview->showPage(printed ? printJob_ : job_, previewed(), ui_->page->value() - 1);
}

QString LabelsDialog::status() const { return ui_->status->text(); }

QString LabelsDialog::folder()
{
    if (folder_.isEmpty()) {
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folder_ = QDir(documents).exists() ? documents : QDir::homePath();
    }
    return folder_;
}

void LabelsDialog::print()
{
    if (!ready_) {
        return;
    }
    printer_->setPageSize(job_.stock.page);
    //: The print job's name in the printer's queue
    printer_->setDocName(tr("EAN-13 labels"));
    offerFile(*printer_, QDir(folder()).filePath(tr("labels.pdf")));
    QPrintDialog dialog(printer_.get(), this);
    //: The print dialog's title, opened from the labels dialog
    dialog.setWindowTitle(tr("Print label sheets"));
    // The page is the stock's: nothing to choose of it.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A printer with a file name prints into the file: only printing to a file keeps one.
    if (printer_->outputFormat() == QPrinter::NativeFormat) {
        printer_->setOutputFileName(QString());
    }
    if (!accepted) {
        return;
    }
    refresh();
    if (!printLayout_.outside.empty()) {
        const auto answer = QMessageBox::question(this, tr("Print labels"),
            //: Asked before printing: %1 is the printer, %2 the labels ("1, 2, 3 and 22"),
            //: whose count chooses the form
            tr("On %1, label(s) %2 of each sheet would have the bar code partly outside the "
               "printable area: they are left blank, and the codes go on the labels after them. "
               "Print?",
                nullptr, int(printLayout_.outside.size()))
                .arg(printer_->printerName(), labels::labelList(printLayout_.outside)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes) {
            return;
        }
    }
    printOn(*printer_);
}

bool LabelsDialog::printOn(QPrinter& printer)
{
    const auto notPrinted = [this](const QString& why) {
        //: In the status: %1 says why
        printed_ = tr("Not printed: %1.").arg(why);
        refresh();
        return false;
    };
    if (!ready_) {
        //: Why nothing was printed, after "Not printed: "
        return notPrinted(tr("the codes, the stock or the sizes are not right yet"));
    }
    if (!printer.setPageSize(job_.stock.page)) {
        //: Why nothing was printed, after "Not printed: "
        return notPrinted(tr("the printer has no page of the stock's size"));
    }
    labels::Job job = job_;
    job.printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const labels::Layout layout = labels::layOut(job);
    if (!layout.error.isEmpty()) {
        return notPrinted(layout.error);
    }
    print::askNotToScale(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        //: Why nothing was printed, after "Not printed: "
        return notPrinted(tr("the printer could not be opened"));
    }
    labels::paintPages(painter, job, layout, [&printer] { return printer.newPage(); });
    painter.end();
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    //: In the status once printed: %1 is the printer, or the file printed to
    printed_ = tr("Sent %n sheet(s) to %1.", nullptr, layout.pages)
                   .arg(toFile ? input::isolated(QDir::toNativeSeparators(printer.outputFileName()))
                               : printer.printerName());
    refresh();
    return true;
}

void LabelsDialog::saveAs()
{
    if (!ready_) {
        return;
    }
    //: The title of the save dialog of the labels dialog
    QFileDialog dialog(this, tr("Save labels as"), folder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    //: The save dialog's file type; the pattern in brackets stays as it is
    dialog.setNameFilter(tr("PDF document (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    //: The name the save dialog offers for the sheets; the extension stays .pdf
    dialog.selectFile(tr("labels.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    QString path = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(path).absolutePath();
    // Never PDF under another type's name: "sheet.jpg" is saved as "sheet.jpg.pdf".
    if (QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) {
        path = saving::withSuffix(this, dialog.windowTitle(), path, QStringLiteral("pdf"));
        if (path.isEmpty()) {
            return;
        }
    }
    save(path);
}

bool LabelsDialog::save(const QString& path)
{
    if (!ready_) {
        return false;
    }
    const QString why = symbol::writeWhole(path, labels::pdf(job_, pdfLayout_));
    // The path reads left to right inside a sentence of either direction.
    const QString file = input::isolated(QDir::toNativeSeparators(path));
    printed_ = why.isEmpty()
        //: In the status once saved: %1 is the file
        ? tr("Saved %n sheet(s) as %1.", nullptr, pdfLayout_.pages).arg(file)
        //: In the status: %1 is the file, %2 why it was not written (as the system says it)
        : tr("Not saved: %1: %2.").arg(file, why);
    refresh();
    return why.isEmpty();
}
