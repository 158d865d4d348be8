#include "LabelsDialog.h"

#include "Print.h"
#include "input/Input.h"
#include "symbol/Output.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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
public:
    explicit SheetPreview(QWidget* parent)
        : QWidget(parent)
    {
        setMinimumSize(260, 340);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAccessibleName(QStringLiteral("Preview of the sheets"));
    }

    void showPage(const labels::Job& job, const labels::Layout& layout, int page)
    {
        job_ = &job;
        layout_ = &layout;
        page_ = page;
        setAccessibleDescription(layout.error.isEmpty()
                ? QStringLiteral("Page %1 of %2").arg(page + 1).arg(layout.pages)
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
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

// A row of a form: the label names the field for a screen reader, and its mnemonic reaches it.
void addRow(QFormLayout* form, const QString& text, QWidget* field)
{
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    form->addRow(label, field);
}

constexpr int customIndex = -1;

} // namespace

LabelsDialog::LabelsDialog(QWidget* parent, const std::optional<symbol::Code>& current)
    : QDialog(parent)
    , printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(QStringLiteral("Print labels"));
    auto* fields = new QFormLayout;

    stock_ = new QComboBox(this);
    for (const labels::Stock& stock : labels::stocks()) {
        stock_->addItem(
            QStringLiteral("%1: %2, for %3").arg(stock.name, labels::describe(stock), stock.fits));
    }
    stock_->addItem(QStringLiteral("Custom: the figures typed in below"), customIndex);
    stock_->setObjectName(QStringLiteral("stock"));
    addRow(fields, QStringLiteral("&Stock:"), stock_);

    custom_ = new QGroupBox(QStringLiteral("Custom stock"), this);
    custom_->setObjectName(QStringLiteral("custom"));
    buildStockFields();
    fields->addRow(custom_);

    codes_ = new QPlainTextEdit(this);
    // Tab goes on to the next field: the codes are one a line, never a tab apart.
    codes_->setTabChangesFocus(true);
    codes_->setObjectName(QStringLiteral("codes"));
    codes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    codes_->setPlaceholderText(QStringLiteral("One code a line: twelve digits, or thirteen with "
                                              "their check digit"));
    if (current) {
        codes_->setPlainText(QString::fromStdString(current->digits));
    }
    addRow(fields, QStringLiteral("&Codes, one a line:"), codes_);

    copies_ = new QSpinBox(this);
    copies_->setRange(1, 1000);
    copies_->setObjectName(QStringLiteral("copies"));
    addRow(fields, QStringLiteral("C&opies of each code:"), copies_);
    first_ = new QSpinBox(this);
    first_->setRange(1, 1);
    first_->setObjectName(QStringLiteral("first"));
    addRow(fields, QStringLiteral("&First label on the first sheet:"), first_);
    offsetAcross_ = millimetres(this, -20, 20);
    offsetAcross_->setObjectName(QStringLiteral("offsetAcross"));
    addRow(fields, QStringLiteral("Printer offset &across:"), offsetAcross_);
    offsetDown_ = millimetres(this, -20, 20);
    offsetDown_->setObjectName(QStringLiteral("offsetDown"));
    addRow(fields, QStringLiteral("Printer offset do&wn:"), offsetDown_);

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
    page_->setAccessibleName(QStringLiteral("Preview page"));
    auto* pageLabel = new QLabel(QStringLiteral("Pa&ge:"), this);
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
    printButton_ = buttons->addButton(QStringLiteral("&Print\u2026"), QDialogButtonBox::AcceptRole);
    saveButton_
        = buttons->addButton(QStringLiteral("Save as P&DF\u2026"), QDialogButtonBox::ActionRole);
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
    customPage_->addItem(QStringLiteral("A4"), int(labels::Page::A4));
    customPage_->addItem(QStringLiteral("Letter"), int(labels::Page::Letter));
    addRow(form, QStringLiteral("Page size:"), customPage_);
    columns_ = new QSpinBox(custom_);
    columns_->setRange(1, 20);
    addRow(form, QStringLiteral("Columns:"), columns_);
    rows_ = new QSpinBox(custom_);
    rows_->setRange(1, 40);
    addRow(form, QStringLiteral("Rows:"), rows_);
    width_ = millimetres(custom_, 1, 300);
    addRow(form, QStringLiteral("Label width:"), width_);
    height_ = millimetres(custom_, 1, 300);
    addRow(form, QStringLiteral("Label height:"), height_);
    left_ = millimetres(custom_, 0, 300);
    addRow(form, QStringLiteral("Left margin:"), left_);
    top_ = millimetres(custom_, 0, 300);
    addRow(form, QStringLiteral("Top margin:"), top_);
    across_ = millimetres(custom_, 1, 300);
    addRow(form, QStringLiteral("Pitch across:"), across_);
    down_ = millimetres(custom_, 1, 300);
    addRow(form, QStringLiteral("Pitch down:"), down_);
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
        if (reading.code.empty()) {
            bad << QStringLiteral("Line %1: %2")
                       .arg(k + 1)
                       .arg(QString::fromStdU32String(reading.message));
            continue;
        }
        // What was made of a line that was more than the code, or that reads as another code
        // too: said, as the window says it, and the code made.
        if (!reading.message.empty()) {
            notes << QStringLiteral("Line %1: %2")
                         .arg(k + 1)
                         .arg(QString::fromStdU32String(reading.message));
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
        lines << QStringLiteral("Nothing is printed or saved until every line is a code:");
        constexpr int shown = 6;
        lines << bad.mid(0, shown);
        if (bad.size() > shown) {
            lines << QStringLiteral("and %1 more lines.").arg(bad.size() - shown);
        }
    } else if (job_.codes.empty()) {
        lines << QStringLiteral("Type or paste the codes, one a line.");
    } else if (!pdfLayout_.error.isEmpty()) {
        lines << QStringLiteral("Nothing can be printed: %1.").arg(pdfLayout_.error);
    } else {
        const labels::Layout& shown = previewed();
        QString size
            = QStringLiteral("%1 %2 on %3 %4, the bar codes at %5")
                  .arg(shown.placed.size())
                  .arg(
                      shown.placed.size() == 1 ? QStringLiteral("label") : QStringLiteral("labels"))
                  .arg(shown.pages)
                  .arg(shown.pages == 1 ? QStringLiteral("sheet") : QStringLiteral("sheets"))
                  .arg(labels::describe(shown.fit));
        if (shown.fit.module != labels::nominalModule) {
            const QSize nominal = labels::printedSize(labels::nominalModule);
            size += QStringLiteral(": at the nominal size a bar code is %1 \u00d7 %2 mm, larger "
                                   "than a label's %3 \u00d7 %4 mm")
                        .arg(QString::number(nominal.width() / 1000.0, 'f', 2),
                            QString::number(nominal.height() / 1000.0, 'f', 2),
                            labels::mm(job_.stock.label.width()),
                            labels::mm(job_.stock.label.height()));
        }
        lines << size + QLatin1Char('.');
        const QString name = printer_->printerName();
        if (!printLayout_.error.isEmpty()) {
            lines << QStringLiteral("On the printer %1: %2.").arg(name, printLayout_.error);
        } else if (!printLayout_.outside.empty()) {
            lines << QStringLiteral("Printed on %1, label%2 %3 of each sheet %4 left blank: the "
                                    "bar code would fall outside the printer's printable area. "
                                    "A PDF has them all (%5 %6).")
                         .arg(name,
                             printLayout_.outside.size() == 1 ? QString() : QStringLiteral("s"),
                             labels::labelList(printLayout_.outside),
                             printLayout_.outside.size() == 1 ? QStringLiteral("is")
                                                              : QStringLiteral("are"))
                         .arg(pdfLayout_.pages)
                         .arg(pdfLayout_.pages == 1 ? QStringLiteral("sheet")
                                                    : QStringLiteral("sheets"));
        }
    }
    constexpr int shownNotes = 6;
    if (bad.isEmpty() && !notes.isEmpty()) {
        lines << notes.mid(0, shownNotes);
        if (notes.size() > shownNotes) {
            lines << QStringLiteral("and %1 more lines read so.").arg(notes.size() - shownNotes);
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
    pages_->setText(pages == 0 ? QStringLiteral("no pages yet")
            : pages == 1       ? QStringLiteral("of 1 page")
                               : QStringLiteral("of %1 pages").arg(pages));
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
    printer_->setDocName(QStringLiteral("EAN-13 labels"));
    QPrintDialog dialog(printer_.get(), this);
    dialog.setWindowTitle(QStringLiteral("Print label sheets"));
    // The page is the stock's: nothing to choose of it.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    refresh();
    if (!printLayout_.outside.empty()) {
        const auto answer = QMessageBox::question(this, QStringLiteral("Print labels"),
            QStringLiteral("On %1, label%2 %3 of each sheet would have the bar code partly outside "
                           "the printable area: they are left blank, and the codes go on the "
                           "labels after them. Print?")
                .arg(printer_->printerName(),
                    printLayout_.outside.size() == 1 ? QString() : QStringLiteral("s"),
                    labels::labelList(printLayout_.outside)),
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
        printed_ = QStringLiteral("Not printed: %1.").arg(why);
        refresh();
        return false;
    };
    if (!ready_) {
        return notPrinted(QStringLiteral("the codes, the stock or the sizes are not right yet"));
    }
    if (!printer.setPageSize(labels::pageSizeOf(job_.stock))) {
        return notPrinted(QStringLiteral("the printer has no page of the stock's size"));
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
        return notPrinted(QStringLiteral("the printer could not be opened"));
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
    printed_ = QStringLiteral("Sent %1 %2 to %3.")
                   .arg(layout.pages)
                   .arg(layout.pages == 1 ? QStringLiteral("sheet") : QStringLiteral("sheets"))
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
    QFileDialog dialog(this, QStringLiteral("Save labels as"), folder_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF document (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("labels.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    folder_ = QFileInfo(path).absolutePath();
    save(path);
}

bool LabelsDialog::save(const QString& path)
{
    if (!ready_) {
        return false;
    }
    const QString why = symbol::writeWhole(path, labels::pdf(job_, pdfLayout_));
    printed_ = why.isEmpty()
        ? QStringLiteral("Saved %1 %2 as %3.")
              .arg(pdfLayout_.pages)
              .arg(pdfLayout_.pages == 1 ? QStringLiteral("sheet") : QStringLiteral("sheets"))
              .arg(QDir::toNativeSeparators(path))
        : QStringLiteral("Not saved: %1: %2.").arg(QDir::toNativeSeparators(path), why);
    refresh();
    return why.isEmpty();
}
