#include "LabelsDialog.h"

#include "Print.h"
#include "Saving.h"
#include "input/Input.h"
#include "symbol/Output.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

// One page of the sheets as they will be printed: the page, its labels, the printable area, the
// labels left blank outside it, and the bar codes.
class SheetPreview : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(SheetPreview)
public:
    explicit SheetPreview(QWidget* parent)
        : QWidget(parent)
    {
        setMinimumSize(260, 340);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The sheets as they come out of the printer, whichever way the language reads.
        setLayoutDirection(Qt::LeftToRight);
        //: The labels dialog's picture of the pages, as a screen reader names it
        setAccessibleName(tr("Preview of the sheets"));
    }

    void showPage(const labels::Job& job, const labels::Layout& layout, int page)
    {
        job_ = &job;
        layout_ = &layout;
        page_ = page;
        //: The preview's description for a screen reader: the page it shows and the count
        setAccessibleDescription(layout.error.isEmpty()
                ? tr("Page %1 of %2").arg(page + 1).arg(layout.pages)
                : QString());
        QWidget::update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!job_ || !layout_) {
            return;
        }
        const labels::Stock& stock = job_->stock;
        const QSizeF page = stock.pageSize;
        if (page.isEmpty()) {
            return;
        }
        // The page as large as it fits, in the middle; a unit is a millimetre.
        const double scale = std::min((width() - 8) / page.width(), (height() - 8) / page.height());
        painter.translate(
            (width() - page.width() * scale) / 2, (height() - page.height() * scale) / 2);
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

private:
    const labels::Job* job_ = nullptr;
    const labels::Layout* layout_ = nullptr;
    int page_ = 0;
};

namespace {

// A field for millimetres, to the hundredth.
QDoubleSpinBox* millimetres(QWidget* parent, double min, double max)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(min, max);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    //: After a length in the labels dialog's fields: the unit, millimetres, with its space
    box->setSuffix(LabelsDialog::tr(" mm"));
    return box;
}

// A row of a form: the label names the field for a screen reader, and its mnemonic reaches it.
void addRow(QFormLayout* form, const QString& text, QWidget* field)
{
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(
        QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
    form->addRow(label, field);
}

constexpr int customIndex = -1;

} // namespace

LabelsDialog::LabelsDialog(QWidget* parent, const std::optional<symbol::Code>& current)
    : QDialog(parent)
    , printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    //: The labels dialog's title
    setWindowTitle(tr("Print labels"));
    auto* fields = new QFormLayout;

    stock_ = new QComboBox(this);
    for (const labels::Stock& stock : labels::stocks()) {
        //: A stock of labels: %1 its maker's name and number, %2 its page, columns, rows and
        //: label size, %3 what the maker sells it for
        stock_->addItem(tr("%1: %2, for %3").arg(stock.name, labels::describe(stock), stock.fits));
    }
    //: The last stock of the list: the sheet's figures typed into the fields below it
    stock_->addItem(tr("Custom: the figures typed in below"), customIndex);
    stock_->setObjectName(QStringLiteral("stock"));
    //: A field's label; the letter after & is its Alt key, which no other field of the dialog has
    addRow(fields, tr("&Stock:"), stock_);

    //: The box of the custom stock's fields
    custom_ = new QGroupBox(tr("Custom stock"), this);
    custom_->setObjectName(QStringLiteral("custom"));
    buildStockFields();
    fields->addRow(custom_);

    codes_ = new QPlainTextEdit(this);
    // Tab goes on to the next field: the codes are one per line, never a tab apart.
    codes_->setTabChangesFocus(true);
    codes_->setObjectName(QStringLiteral("codes"));
    codes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    //: Shown in the empty codes field
    codes_->setPlaceholderText(
        tr("One code per line: twelve digits, or thirteen with their check digit"));
    if (current) {
        codes_->setPlainText(QString::fromStdString(current->digits));
    }
    //: A field's label; the letter after & is its Alt key, which no other field of the dialog has
    addRow(fields, tr("&Codes, one per line:"), codes_);

    copies_ = new QSpinBox(this);
    copies_->setRange(1, 1000);
    copies_->setObjectName(QStringLiteral("copies"));
    //: A field's label: how many labels of each code, side by side; the letter after & is its
    //: Alt key, which no other field of the dialog has
    addRow(fields, tr("C&opies of each code:"), copies_);
    first_ = new QSpinBox(this);
    first_->setRange(1, 1);
    first_->setObjectName(QStringLiteral("first"));
    //: A field's label: the first label still free on a partly used sheet; the letter after & is
    //: its Alt key, which no other field of the dialog has
    addRow(fields, tr("&First label on the first sheet:"), first_);
    offsetAcross_ = millimetres(this, -20, 20);
    offsetAcross_->setObjectName(QStringLiteral("offsetAcross"));
    //: A field's label: how far to move everything right for a printer that lands a little off;
    //: the letter after & is its Alt key, which no other field of the dialog has
    addRow(fields, tr("Printer offset &across:"), offsetAcross_);
    offsetDown_ = millimetres(this, -20, 20);
    offsetDown_->setObjectName(QStringLiteral("offsetDown"));
    //: A field's label: how far to move everything down for a printer that lands a little off;
    //: the letter after & is its Alt key, which no other field of the dialog has
    addRow(fields, tr("Printer offset do&wn:"), offsetDown_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setMinimumWidth(360);

    preview_ = new SheetPreview(this);
    preview_->setObjectName(QStringLiteral("preview"));
    page_ = new QSpinBox(this);
    page_->setRange(1, 1);
    page_->setObjectName(QStringLiteral("page"));
    //: The name of the field that chooses the preview's page, for a screen reader
    page_->setAccessibleName(tr("Preview page"));
    //: The label of the preview's page field; the letter after & is its Alt key
    auto* pageLabel = new QLabel(tr("Pa&ge:"), this);
    pageLabel->setBuddy(page_);
    pages_ = new QLabel(this);
    pages_->setObjectName(QStringLiteral("pages"));
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(pageLabel);
    pageRow->addWidget(page_);
    pageRow->addWidget(pages_, 1);
    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(preview_, 1);
    previewColumn->addLayout(pageRow);

    auto* buttons = new QDialogButtonBox(this);
    //: The labels dialog's button to the print dialog; the letter after & is its Alt key
    printButton_ = buttons->addButton(tr("&Print\u2026"), QDialogButtonBox::AcceptRole);
    //: The labels dialog's button to save the sheets as a PDF; the letter after & is its Alt key
    saveButton_ = buttons->addButton(tr("Save as P&DF\u2026"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    printButton_->setDefault(true);
    // The buttons act without closing the dialog: another sheet may follow.
    connect(printButton_, &QPushButton::clicked, this, &LabelsDialog::print);
    connect(saveButton_, &QPushButton::clicked, this, &LabelsDialog::saveAs);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addLayout(fields);
    leftColumn->addWidget(status_);
    leftColumn->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(leftColumn, 3);
    columns->addLayout(previewColumn, 2);
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns, 1);
    all->addWidget(buttons);

    const auto changed = [this] {
        printed_.clear();
        refresh();
    };
    connect(stock_, &QComboBox::currentIndexChanged, this, [this, changed] {
        stockChosen();
        changed();
    });
    connect(codes_, &QPlainTextEdit::textChanged, this, changed);
    for (QSpinBox* box : { copies_, first_, columns_, rows_ }) {
        connect(box, &QSpinBox::valueChanged, this, changed);
    }
    for (QDoubleSpinBox* box :
        { offsetAcross_, offsetDown_, width_, height_, left_, top_, across_, down_ }) {
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
    }
    connect(customPage_, &QComboBox::currentIndexChanged, this, changed);
    connect(page_, &QSpinBox::valueChanged, this, &LabelsDialog::showPreview);

    stockChosen();
    refresh();
    codes_->setFocus();
}

LabelsDialog::~LabelsDialog() = default;

void LabelsDialog::buildStockFields()
{
    // Reached by Tab from the stock: keys of their own would clash with the dialog's.
    auto* form = new QFormLayout(custom_);
    customPage_ = new QComboBox(custom_);
    //: The ISO paper size
    customPage_->addItem(tr("A4"), int(labels::Page::A4));
    //: The US paper size, 8.5 x 11 inches
    customPage_->addItem(tr("Letter"), int(labels::Page::Letter));
    //: A custom stock's field
    addRow(form, tr("Page size:"), customPage_);
    columns_ = new QSpinBox(custom_);
    columns_->setRange(1, 20);
    //: A custom stock's field: labels across the sheet
    addRow(form, tr("Columns:"), columns_);
    rows_ = new QSpinBox(custom_);
    rows_->setRange(1, 40);
    //: A custom stock's field: labels down the sheet
    addRow(form, tr("Rows:"), rows_);
    width_ = millimetres(custom_, 1, 300);
    //: A custom stock's field
    addRow(form, tr("Label width:"), width_);
    height_ = millimetres(custom_, 1, 300);
    //: A custom stock's field
    addRow(form, tr("Label height:"), height_);
    left_ = millimetres(custom_, 0, 300);
    //: A custom stock's field: from the page's left edge to the first column's
    addRow(form, tr("Left margin:"), left_);
    top_ = millimetres(custom_, 0, 300);
    //: A custom stock's field: from the page's top edge to the first row's
    addRow(form, tr("Top margin:"), top_);
    across_ = millimetres(custom_, 1, 300);
    //: A custom stock's field: from one label's left edge to the next one's
    addRow(form, tr("Pitch across:"), across_);
    down_ = millimetres(custom_, 1, 300);
    //: A custom stock's field: from one label's top edge to the next one's below
    addRow(form, tr("Pitch down:"), down_);
    const std::pair<QWidget*, const char*> named[] = { { customPage_, "customPage" },
        { columns_, "columns" }, { rows_, "rows" }, { width_, "width" }, { height_, "height" },
        { left_, "left" }, { top_, "top" }, { across_, "across" }, { down_, "down" } };
    for (const auto& [field, name] : named) {
        field->setObjectName(QLatin1String(name));
    }
}

void LabelsDialog::stockChosen()
{
    const int index = stock_->currentIndex();
    const bool custom = stock_->itemData(index).toInt() == customIndex;
    custom_->setVisible(custom);
    if (custom || index < 0 || std::size_t(index) >= labels::stocks().size()) {
        return;
    }
    // The custom fields start from the stock chosen last, to be changed where the sheet differs.
    const labels::Stock& s = labels::stocks()[std::size_t(index)];
    const QSignalBlocker blocks[]
        = { QSignalBlocker(customPage_), QSignalBlocker(columns_), QSignalBlocker(rows_),
              QSignalBlocker(width_), QSignalBlocker(height_), QSignalBlocker(left_),
              QSignalBlocker(top_), QSignalBlocker(across_), QSignalBlocker(down_) };
    customPage_->setCurrentIndex(s.page == labels::Page::Letter ? 1 : 0);
    columns_->setValue(s.columns);
    rows_->setValue(s.rows);
    width_->setValue(s.label.width());
    height_->setValue(s.label.height());
    left_->setValue(s.margin.x());
    top_->setValue(s.margin.y());
    across_->setValue(s.pitch.width());
    down_->setValue(s.pitch.height());
}

labels::Stock LabelsDialog::chosenStock() const
{
    const int index = stock_->currentIndex();
    if (stock_->itemData(index).toInt() != customIndex && index >= 0
        && std::size_t(index) < labels::stocks().size()) {
        return labels::stocks()[std::size_t(index)];
    }
    labels::Stock stock;
    stock.name = QStringLiteral("custom");
    stock.page = labels::Page(customPage_->currentData().toInt());
    stock.pageSize = labels::pageSize(stock.page);
    stock.columns = columns_->value();
    stock.rows = rows_->value();
    stock.label = QSizeF(width_->value(), height_->value());
    stock.margin = QPointF(left_->value(), top_->value());
    stock.pitch = QSizeF(across_->value(), down_->value());
    return stock;
}

QStringList LabelsDialog::readCodes(std::vector<symbol::Code>& codes, QStringList& notes) const
{
    // Blank lines and lines starting with # are passed over, as in a file for the command line.
    QStringList bad;
    const QStringList lines = codes_->toPlainText().split(QLatin1Char('\n'));
    for (int k = 0; k < lines.size(); ++k) {
        const QString line = lines[k].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const input::Reading reading = input::readCode(lines[k].toStdU32String());
        //: A line of the codes field and what was made of it, or why it is no code
        const QString said
            = tr("Line %1: %2").arg(k + 1).arg(QString::fromStdU32String(reading.message));
        if (reading.code.empty()) {
            bad << said;
            continue;
        }
        // What was made of a line that was more than the code, or that reads as another code
        // too: said, as the window says it, and the code made.
        if (!reading.message.empty()) {
            notes << said;
        }
        codes.push_back(*symbol::make(QString::fromStdU32String(reading.code).toStdString()));
    }
    return bad;
}

void LabelsDialog::refresh()
{
    job_.stock = chosenStock();
    {
        // A first label past a smaller sheet comes back within it, without a second refresh.
        const QSignalBlocker block(first_);
        first_->setMaximum(std::max(1, job_.stock.perSheet()));
    }
    job_.codes.clear();
    QStringList notes;
    const QStringList bad = readCodes(job_.codes, notes);
    job_.copies = copies_->value();
    job_.first = first_->value();
    job_.offset = QPointF(offsetAcross_->value(), offsetDown_->value());
    job_.printable = QRectF();
    pdfLayout_ = labels::layOut(job_);

    // Printed, the labels whose bar code falls outside the printer's printable area stay blank.
    printJob_ = job_;
    const bool printer = printer_->isValid() && !printer_->printerName().isEmpty();
    if (printer && printer_->setPageSize(labels::pageSizeOf(job_.stock))) {
        printJob_.printable = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
    }
    printLayout_ = labels::layOut(printJob_);
    ready_ = bad.isEmpty() && !job_.codes.empty() && pdfLayout_.error.isEmpty();

    QStringList lines;
    if (!bad.isEmpty()) {
        //: The status's first line, over the lines of the codes field that are no code
        lines << tr("Nothing is printed or saved until every line is a code:");
        constexpr int shown = 6;
        lines << bad.mid(0, shown);
        if (bad.size() > shown) {
            //: After the first six lines that are no code: how many more there are
            lines << tr("and %n more line(s).", nullptr, int(bad.size() - shown));
        }
    } else if (job_.codes.empty()) {
        //: The status while the codes field is empty
        lines << tr("Type or paste the codes, one per line.");
    } else if (!pdfLayout_.error.isEmpty()) {
        //: %1 says why the labels do not fit: the stock too small, a first label past the sheet
        lines << tr("Nothing can be printed: %1.").arg(pdfLayout_.error);
    } else {
        const labels::Layout& shown = previewed();
        const int placed = int(shown.placed.size());
        //: The count of labels in the status: "24 labels on 2 sheets, the bar codes at ..."
        const QString labelCount = tr("%n label(s)", "on sheets", placed);
        //: The count of sheets in the status: "24 labels on 2 sheets, the bar codes at ..."
        const QString sheetCount = tr("%n sheet(s)", "labels on", shown.pages);
        const QString fit = labels::describe(shown.fit);
        QString size;
        if (shown.fit.module == labels::nominalModule) {
            //: The status: %1 the labels ("24 labels"), %2 the sheets ("2 sheets"), %3 the bar
            //: codes' size ("the nominal size, 0.33 mm per module")
            size = tr("%1 on %2, the bar codes at %3.").arg(labelCount, sheetCount, fit);
        } else {
            const QSize nominal = labels::printedSize(labels::nominalModule);
            const QLocale locale;
            //: The status where the labels take the bar codes only below their nominal size:
            //: %1 the labels ("24 labels"), %2 the sheets ("2 sheets"), %3 the bar codes' size
            //: ("96.1 % of the nominal size, 0.317 mm per module"), %4 x %5 a bar code's size at
            //: the nominal size, %6 x %7 a label's
            size = tr("%1 on %2, the bar codes at %3: at the nominal size a bar code is %4 \u00d7 "
                      "%5 mm, larger than a label's %6 \u00d7 %7 mm.")
                       .arg(labelCount, sheetCount, fit,
                           locale.toString(nominal.width() / 1000.0, 'f', 2),
                           locale.toString(nominal.height() / 1000.0, 'f', 2),
                           labels::mm(job_.stock.label.width()),
                           labels::mm(job_.stock.label.height()));
        }
        lines << size;
        const QString name = printer_->printerName();
        if (!printLayout_.error.isEmpty()) {
            //: %1 is the printer, %2 why the labels cannot be printed on it
            lines << tr("On the printer %1: %2.").arg(name, printLayout_.error);
        } else if (!printLayout_.outside.empty()) {
            //: The count of sheets a PDF has: "A PDF has them all (2 sheets)."
            const QString pdfSheets = tr("%n sheet(s)", "a PDF has", pdfLayout_.pages);
            //: %1 is the printer, %2 the labels left blank ("1, 2, 3 and 22"), whose count
            //: chooses the form; %3 the sheets a PDF has ("2 sheets")
            lines << tr("Printed on %1, label(s) %2 of each sheet is/are left blank: the bar code "
                        "would fall outside the printer's printable area. A PDF has them all (%3).",
                nullptr, int(printLayout_.outside.size()))
                         .arg(name, labels::labelList(printLayout_.outside), pdfSheets);
        }
    }
    constexpr int shownNotes = 6;
    if (bad.isEmpty() && !notes.isEmpty()) {
        lines << notes.mid(0, shownNotes);
        if (notes.size() > shownNotes) {
            //: After the first six lines read as something other than typed: how many more
            lines << tr("and %n more line(s) read so.", nullptr, int(notes.size() - shownNotes));
        }
    }
    if (!printed_.isEmpty()) {
        lines << printed_;
    }
    showStatus(lines.join(QLatin1Char('\n')));

    const int pages = ready_ ? previewed().pages : 0;
    {
        const QSignalBlocker block(page_);
        page_->setRange(1, std::max(1, pages));
    }
    if (pages == 0) {
        //: After the preview's page field while there is nothing to show
        pages_->setText(tr("no pages yet"));
    } else {
        //: After the preview's page field: "Page: [1] of 2 pages"
        pages_->setText(tr("of %n page(s)", nullptr, pages));
    }
    page_->setEnabled(pages > 1);
    showPreview();
    printButton_->setEnabled(ready_ && printLayout_.error.isEmpty());
    saveButton_->setEnabled(ready_);
}

void LabelsDialog::showStatus(const QString& text) { status_->setText(text); }

const labels::Layout& LabelsDialog::previewed() const
{
    return printLayout_.error.isEmpty() ? printLayout_ : pdfLayout_;
}

void LabelsDialog::showPreview()
{
    const bool printed = printLayout_.error.isEmpty();
    preview_->showPage(printed ? printJob_ : job_, previewed(), page_->value() - 1);
}

QString LabelsDialog::status() const { return status_->text(); }

void LabelsDialog::print()
{
    if (!ready_) {
        return;
    }
    printer_->setPageSize(labels::pageSizeOf(job_.stock));
    //: The print job's name in the printer's queue
    printer_->setDocName(tr("EAN-13 labels"));
    QPrintDialog dialog(printer_.get(), this);
    //: The print dialog's title, opened from the labels dialog
    dialog.setWindowTitle(tr("Print label sheets"));
    // The page is the stock's: nothing to choose of it.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) {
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
    if (!printer.setPageSize(labels::pageSizeOf(job_.stock))) {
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
    // The painter starts at the printable area's corner; the layout at the page's.
    const double scale = painter.device()->logicalDpiX() / (25.4 * labels::unitsPerMm);
    for (int page = 0; page < layout.pages; ++page) {
        if (page > 0) {
            printer.newPage();
        }
        painter.save();
        painter.scale(scale, scale);
        painter.translate(-job.printable.topLeft() * labels::unitsPerMm);
        labels::paintPage(painter, job, layout, page);
        painter.restore();
    }
    painter.end();
    //: In the status once printed: %1 is the printer, or the file printed to
    printed_ = tr("Sent %n sheet(s) to %1.", nullptr, layout.pages)
                   .arg(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                      : printer.printerName());
    refresh();
    return true;
}

void LabelsDialog::saveAs()
{
    if (!ready_) {
        return;
    }
    if (folder_.isEmpty()) {
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folder_ = QDir(documents).exists() ? documents : QDir::homePath();
    }
    //: The title of the save dialog of the labels dialog
    QFileDialog dialog(this, tr("Save labels as"), folder_);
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
    const QString file = QDir::toNativeSeparators(path);
    printed_ = why.isEmpty()
        //: In the status once saved: %1 is the file
        ? tr("Saved %n sheet(s) as %1.", nullptr, pdfLayout_.pages).arg(file)
        //: In the status: %1 is the file, %2 why it was not written (as the system says it)
        : tr("Not saved: %1: %2.").arg(file, why);
    refresh();
    return why.isEmpty();
}
