#include "LabelsDialog.h"

#include "LabelsStatus.h"
#include "Print.h"
#include "Saving.h"
#include "input/Bidi.h"
#include "input/CodeList.h"
#include "symbol/BookLine.h"
#include "symbol/Output.h"
#include "symbol/TestPage.h"
#include "ui_LabelsDialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// The job in the printer's dots where a whole number of them makes a module that fits the labels,
// if need be with shorter bars; else at the largest module that fits, as before there were dots
// (5160's inch-high labels on a 600 dpi printer, where 7 dots are too many and 6 too few).
labels::Layout layOutForPrinter(labels::Job& job)
{
    labels::Layout layout = labels::layOut(job);
    if (job.dpi > 0 && layout.fit.module == 0) {
        job.dpi = 0;
        layout = labels::layOut(job);
    }
    return layout;
}

// How far, less than a dot right and down, the sheet's dots are off a CUPS raster driver's, in
// device pixels of a printer set to that resolution. The sheet's stand on the page's dots, rows
// counted from the bottom as a PDF's, taken from the paint area's corner in millimetres (Qt 6.4
// gives them to 0.01 mm); the device's origin is that corner rounded to whole dots, and the
// driver's dots start at its ImageableArea's corner, where setStockPage put the margins.
QPointF ontoDriverDots(const QPrinter& printer, int dpi)
{
    QPageLayout page = printer.pageLayout();
    page.setUnits(QPageLayout::Point);
    const auto part = [](double dots) { return dots - std::floor(dots + 1e-6); };
    const QPointF margins = QPointF(page.margins().left(), page.margins().top()) * dpi / 72.0;
    const QPointF origin = page.paintRectPixels(dpi).topLeft();
    const QPointF corner
        = printer.pageLayout().paintRect(QPageLayout::Millimeter).topLeft() * dpi / 25.4;
    const double gridDown = part(page.fullRectPoints().height() * dpi / 72.0);
    const QPointF off = margins - origin + corner;
    return QPointF(part(off.x()), part(off.y() - gridDown));
}

// A list's code of the kind with its add-on, and the line of a book's or a serial's code above it,
// as the window draws them.
std::optional<symbol::Code> listedCode(ean::Kind kind, const input::ListedCode& line)
{
    std::optional<symbol::Code> code = line.code.isEmpty()
        ? std::nullopt
        : symbol::make(kind, line.code.toStdString(), line.addOn.toStdString());
    if (code && kind == ean::Kind::Ean13) {
        static const book::Ranges ranges = book::Ranges::installed();
        code->bookLine = book::line(QString::fromStdString(code->digits), ranges).text;
    }
    return code;
}

constexpr int customIndex = -1;
constexpr int customRollIndex = -2;
// A roll's item data: rollBase and its place in labels::rolls().
constexpr int rollBase = 1000;

// A list file larger than this is no list of labels: refused before it is read.
constexpr qint64 largestList = 16 * 1024 * 1024;

// A zoom button: the desktop theme's icon, else the one Qt's own print preview dialog draws
// (Qt 6.4 keeps it in Qt Print Support's resources), else its text.
void zoomButton(QToolButton* button, const QString& text, const char* icon, const QKeySequence& key)
{
    auto* action = new QAction(text, button);
    action->setIcon(QIcon::fromTheme(QLatin1String(icon),
        QIcon(QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-24.png")
                  .arg(QLatin1String(icon)))));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    button->setDefaultAction(action);
    button->setToolButtonStyle(
        action->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    button->setAccessibleName(text);
}

// A column as the combo boxes offer it: "2: EAN", or "Column 2" where the table has no header.
QString columnName(const input::CodeList& list, int column)
{
    const QString name = list.columns.value(column - 1).trimmed();
    //: A column of a table without a header (or with an empty one), by its number
    return name.isEmpty() ? LabelsDialog::tr("Column %1").arg(column)
                          : QStringLiteral("%1: %2").arg(column).arg(name);
}

// A remembered column where the table has it: by its header's name, else by its number.
QString present(const input::CodeList& list, const QString& named)
{
    bool number = false;
    const int n = named.toInt(&number);
    if (number) {
        return n >= 1 && n <= list.columns.size() ? named : QString();
    }
    return list.columns.contains(named, Qt::CaseInsensitive) ? named : QString();
}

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

LabelsDialog::LabelsDialog(
    QWidget* parent, const std::optional<symbol::Code>& current, saving::Folder* folder)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::LabelsDialog>())
    , printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
    , ownFolder_(folder ? nullptr : std::make_unique<saving::Folder>())
    , folder_(folder ? folder : ownFolder_.get())
{
    ui_->setupUi(this);
    ui_->table->hide();
    // The status scrolls past ten lines or so rather than pushing the buttons off the screen, and
    // wraps at the width the preview leaves it.
    ui_->statusArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui_->statusArea->setMinimumHeight(3 * fontMetrics().lineSpacing());
    ui_->statusArea->setMaximumHeight(10 * fontMetrics().lineSpacing());
    // The codes take the height the other fields leave, down to four lines, so that with a custom
    // stock's fields and a table's columns the dialog still fits a 1024 x 768 screen.
    ui_->codes->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    ui_->codes->setMinimumHeight(4 * ui_->codes->fontMetrics().lineSpacing()
        + 2 * (ui_->codes->frameWidth() + int(ui_->codes->document()->documentMargin())));
    for (const labels::Stock& stock : labels::stocks()) {
        //: A stock of labels: %1 its maker's name and number, %2 its page, columns, rows and
        //: label size, %3 what the maker sells it for
        ui_->stock->addItem(
            tr("%1: %2, for %3").arg(stock.name, labels::describe(stock), stock.fits));
    }
    // Label printers' rolls after the sheets: one label a page.
    for (std::size_t k = 0; k < labels::rolls().size(); ++k) {
        const labels::Stock& roll = labels::rolls()[k];
        //: A label printer's roll: %1 its maker's name and number, %2 x %3 a label's width across
        //: the print head and its length
        ui_->stock->addItem(
            tr("%1: a roll of %2 \u00d7 %3 mm labels")
                .arg(roll.fits, labels::mm(roll.label.width()), labels::mm(roll.label.height())),
            rollBase + int(k));
    }
    //: A stock of the list: a label printer's roll whose label size is typed into the fields
    //: below it
    ui_->stock->addItem(tr("Custom roll: the label's size typed in below"), customRollIndex);
    //: The last stock of the list: the sheet's figures typed into the fields below it
    ui_->stock->addItem(tr("Custom: the figures typed in below"), customIndex);
    // A field is named for a screen reader as its label says, without the colon.
    for (const QLabel* label : findChildren<QLabel*>()) {
        if (QWidget* field = label->buddy(); field && field->accessibleName().isEmpty()) {
            field->setAccessibleName(
                QString(label->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed());
        }
    }
    settings_ = saving::settings();
    restore();

    //: The preview's buttons, also named so for a screen reader
    zoomButton(ui_->zoomOut, tr("Zoom out"), "zoom-out", QKeySequence::ZoomOut);
    zoomButton(ui_->zoomIn, tr("Zoom in"), "zoom-in", QKeySequence::ZoomIn);
    //: The preview's button that makes the page as wide as the preview
    zoomButton(ui_->fitWidth, tr("Fit width"), "fit-width", {});
    //: The preview's button that shows the whole page
    zoomButton(ui_->fitPage, tr("Whole page"), "fit-page", {});
    connect(ui_->zoomOut->defaultAction(), &QAction::triggered, ui_->preview,
        [this] { ui_->preview->zoomOut(); });
    connect(ui_->zoomIn->defaultAction(), &QAction::triggered, ui_->preview,
        [this] { ui_->preview->zoomIn(); });
    connect(ui_->fitWidth->defaultAction(), &QAction::triggered, ui_->preview,
        &QPrintPreviewWidget::fitToWidth);
    connect(ui_->fitPage->defaultAction(), &QAction::triggered, ui_->preview,
        &QPrintPreviewWidget::fitInView);

    auto* open = new QAction(this);
    open->setShortcut(QKeySequence::Open);
    addAction(open);
    connect(open, &QAction::triggered, this, qOverload<>(&LabelsDialog::openList));
    connect(ui_->openList, &QPushButton::clicked, this, qOverload<>(&LabelsDialog::openList));

    if (current) {
        kind_ = current->kind;
        ui_->codes->setPlainText(symbol::fileStem(*current));
    }

    //: The labels dialog's button to the print dialog; the letter after & is its Alt key
    printButton_ = ui_->buttons->addButton(tr("&Print\u2026"), QDialogButtonBox::AcceptRole);
    //: The labels dialog's button to save the sheets as a PDF; the letter after & is its Alt key
    saveButton_ = ui_->buttons->addButton(tr("Save as P&DF\u2026"), QDialogButtonBox::ActionRole);
    //: The labels dialog's button that prints the stock's outlines to check the printer's offset;
    //: the letter after & is its Alt key
    testPageButton_ = ui_->buttons->addButton(tr("&Test page\u2026"), QDialogButtonBox::ActionRole);
    testPageButton_->setObjectName(QStringLiteral("testPage"));
    printButton_->setDefault(true);
    // The buttons act without closing the dialog: another sheet may follow.
    connect(printButton_, &QPushButton::clicked, this, &LabelsDialog::print);
    connect(saveButton_, &QPushButton::clicked, this, &LabelsDialog::saveAs);
    connect(testPageButton_, &QPushButton::clicked, this, &LabelsDialog::testPage);

    const auto changed = [this] {
        printed_.clear();
        listRead_.clear();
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
    for (QDoubleSpinBox* box :
        { ui_->offsetAcross, ui_->offsetDown, ui_->reduction, ui_->width, ui_->height, ui_->left,
            ui_->top, ui_->across, ui_->down, ui_->rollWidth, ui_->rollLength }) {
        connect(box, &QDoubleSpinBox::valueChanged, this, changed);
    }
    connect(ui_->customPage, &QComboBox::currentIndexChanged, this, changed);
    for (QComboBox* box :
        { ui_->codeColumn, ui_->quantityColumn, ui_->text1Column, ui_->text2Column }) {
        connect(box, &QComboBox::activated, this, &LabelsDialog::columnChosen);
    }
    connect(ui_->page, &QSpinBox::valueChanged, this, &LabelsDialog::showPreview);
    connect(ui_->preview, &QPrintPreviewWidget::previewChanged, this, [this] {
        const QSignalBlocker block(ui_->page);
        ui_->page->setValue(ui_->preview->currentPage());
    });

    stockChosen();
    refresh();
    ui_->codes->setFocus();
}

void LabelsDialog::restore()
{
    QSettings& s = *settings_;
    s.beginGroup(QStringLiteral("labels"));
    const QString stock = s.value(QStringLiteral("stock")).toString();
    for (int k = 0; k < ui_->stock->count(); ++k) {
        const int data = ui_->stock->itemData(k).toInt();
        const bool custom = data == customIndex;
        const bool customRoll = data == customRollIndex;
        const bool roll = data >= rollBase;
        if (custom           ? stock == QLatin1String("custom")
                : customRoll ? stock == QLatin1String("customRoll")
                : roll       ? labels::rolls()[std::size_t(data - rollBase)].name == stock
                             : std::size_t(k) < labels::stocks().size()
                    && labels::stocks()[std::size_t(k)].name == stock) {
            ui_->stock->setCurrentIndex(k);
        }
    }
    const auto number = [&s](const char* key, auto* box) {
        const QVariant kept = s.value(QLatin1String(key));
        if (kept.isValid()) {
            box->setValue(kept.toDouble());
        }
    };
    ui_->customPage->setCurrentIndex(
        std::clamp(s.value(QStringLiteral("customPage")).toInt(), 0, ui_->customPage->count() - 1));
    number("columns", ui_->columns);
    number("rows", ui_->rows);
    number("width", ui_->width);
    number("height", ui_->height);
    number("left", ui_->left);
    number("top", ui_->top);
    number("across", ui_->across);
    number("down", ui_->down);
    number("rollWidth", ui_->rollWidth);
    number("rollLength", ui_->rollLength);
    number("copies", ui_->copies);
    // The first label past the stock's sheet comes back within it once the stock is set.
    ui_->first->setMaximum(std::max(1, chosenStock().perSheet()));
    number("first", ui_->first);
    choice_.code = s.value(QStringLiteral("codeColumn")).toString();
    choice_.quantity = s.value(QStringLiteral("quantityColumn")).toString();
    choice_.texts = s.value(QStringLiteral("textColumns")).toStringList().mid(0, 2);
    s.endGroup();
    restorePrinter();
}

namespace {
// Where a printer's offset and reduction are kept: under its name, which may hold any character;
// without a printer, where the offset was kept before it was kept for each printer.
QString printerKey(const QPrinter& printer, const char* name)
{
    const QString printerName
        = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    return printerName.isEmpty()
        ? QStringLiteral("labels/%1").arg(QLatin1String(name))
        : QStringLiteral("labels/printers/%1/%2")
              .arg(QString::fromLatin1(QUrl::toPercentEncoding(printerName)), QLatin1String(name));
}
} // namespace

void LabelsDialog::restorePrinter()
{
    QSettings& s = *settings_;
    printerShown_ = printerKey(*printer_, "");
    const QSignalBlocker blocks[] = { QSignalBlocker(ui_->offsetAcross),
        QSignalBlocker(ui_->offsetDown), QSignalBlocker(ui_->reduction) };
    const std::pair<const char*, QDoubleSpinBox*> fields[]
        = { { "offsetAcross", ui_->offsetAcross }, { "offsetDown", ui_->offsetDown },
              { "reduction", ui_->reduction } };
    // A printer not seen before starts from what the dialog kept before it kept them per printer.
    for (const auto& [name, box] : fields) {
        const QVariant kept = s.value(printerKey(*printer_, name),
            s.value(QStringLiteral("labels/%1").arg(QLatin1String(name))));
        if (kept.isValid()) {
            box->setValue(kept.toDouble());
        }
    }
}

void LabelsDialog::rememberPrinter()
{
    QSettings& s = *settings_;
    s.setValue(printerKey(*printer_, "offsetAcross"), ui_->offsetAcross->value());
    s.setValue(printerKey(*printer_, "offsetDown"), ui_->offsetDown->value());
    s.setValue(printerKey(*printer_, "reduction"), ui_->reduction->value());
}

void LabelsDialog::remember()
{
    QSettings& s = *settings_;
    s.beginGroup(QStringLiteral("labels"));
    const int data = ui_->stock->itemData(ui_->stock->currentIndex()).toInt();
    s.setValue(QStringLiteral("stock"),
        data == customIndex           ? QStringLiteral("custom")
            : data == customRollIndex ? QStringLiteral("customRoll")
                                      : job_.stock.name);
    s.setValue(QStringLiteral("customPage"), ui_->customPage->currentIndex());
    s.setValue(QStringLiteral("columns"), ui_->columns->value());
    s.setValue(QStringLiteral("rows"), ui_->rows->value());
    s.setValue(QStringLiteral("width"), ui_->width->value());
    s.setValue(QStringLiteral("height"), ui_->height->value());
    s.setValue(QStringLiteral("left"), ui_->left->value());
    s.setValue(QStringLiteral("top"), ui_->top->value());
    s.setValue(QStringLiteral("across"), ui_->across->value());
    s.setValue(QStringLiteral("down"), ui_->down->value());
    s.setValue(QStringLiteral("rollWidth"), ui_->rollWidth->value());
    s.setValue(QStringLiteral("rollLength"), ui_->rollLength->value());
    s.setValue(QStringLiteral("copies"), ui_->copies->value());
    s.setValue(QStringLiteral("first"), ui_->first->value());
    s.setValue(QStringLiteral("codeColumn"), choice_.code);
    s.setValue(QStringLiteral("quantityColumn"), choice_.quantity);
    s.setValue(QStringLiteral("textColumns"), choice_.texts);
    s.endGroup();
    rememberPrinter();
}

LabelsDialog::~LabelsDialog() = default;

void LabelsDialog::stockChosen()
{
    const int index = ui_->stock->currentIndex();
    const int data = ui_->stock->itemData(index).toInt();
    const bool custom = data == customIndex;
    ui_->custom->setVisible(custom);
    ui_->customRoll->setVisible(data == customRollIndex);
    // The custom roll's fields start from the roll chosen last.
    if (data >= rollBase && std::size_t(data - rollBase) < labels::rolls().size()) {
        const QSizeF label = labels::rolls()[std::size_t(data - rollBase)].label;
        const QSignalBlocker blocks[]
            = { QSignalBlocker(ui_->rollWidth), QSignalBlocker(ui_->rollLength) };
        ui_->rollWidth->setValue(label.width());
        ui_->rollLength->setValue(label.height());
        return;
    }
    if (custom || data == customRollIndex || index < 0
        || std::size_t(index) >= labels::stocks().size()) {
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
    if (const int data = ui_->stock->itemData(index).toInt();
        data >= rollBase && std::size_t(data - rollBase) < labels::rolls().size()) {
        return labels::rolls()[std::size_t(data - rollBase)];
    }
    if (ui_->stock->itemData(index).toInt() == customRollIndex) {
        // Named by its size as --labels takes it, so that it is the same roll and said the same.
        const QString size = QStringLiteral("%1x%2mm").arg(
            QString::number(ui_->rollWidth->value()), QString::number(ui_->rollLength->value()));
        // The fields' range is the one findRoll takes: none is refused.
        return labels::findRoll(size).value_or(labels::Stock());
    }
    if (ui_->stock->itemData(index).toInt() >= 0 && index >= 0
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

void LabelsDialog::setKind(ean::Kind kind)
{
    if (kind != kind_) {
        kind_ = kind;
        refresh();
    }
}

void LabelsDialog::refresh()
{
    // Another printer prints with its own offset and reduction.
    if (printerKey(*printer_, "") != printerShown_) {
        restorePrinter();
    }
    job_.stock = chosenStock();
    {
        // A first label past a smaller sheet comes back within it, without a second refresh.
        const QSignalBlocker block(ui_->first);
        ui_->first->setMaximum(std::max(1, job_.stock.perSheet()));
    }
    labels::StatusFacts facts;
    // A table's columns as chosen, where it has them; else found as the reader finds them.
    const QString text = ui_->codes->toPlainText();
    input::ColumnChoice read;
    read.addOns = true;
    read.kind = kind_;
    input::CodeList list = input::readList(text, read);
    if (list.table) {
        input::ColumnChoice choice = read;
        choice.code = present(list, choice_.code);
        choice.quantity = present(list, choice_.quantity);
        for (const QString& named : choice_.texts) {
            if (!present(list, named).isEmpty()) {
                choice.texts << named;
            }
        }
        if (!choice.code.isEmpty() || !choice.quantity.isEmpty() || !choice.texts.isEmpty()) {
            list = input::readList(text, choice);
        }
    }
    offerColumns(list);
    facts.read = list.rows;
    facts.listError = list.error;
    facts.listRead = listRead_;
    job_.codes.clear();
    job_.texts.clear();
    bool bad = !list.error.isEmpty() || !listRead_.isEmpty();
    for (const input::ListedCode& line : list.rows) {
        bad = bad || line.code.isEmpty();
        const std::optional<symbol::Code> code = listedCode(kind_, line);
        for (int k = 0; code && k < line.quantity; ++k) {
            job_.codes.push_back(*code);
            if (!list.textColumns.isEmpty()) {
                job_.texts.push_back(line.texts);
            }
        }
    }
    job_.copies = ui_->copies->value();
    job_.first = ui_->first->value();
    job_.offset = QPointF(ui_->offsetAcross->value(), ui_->offsetDown->value());
    job_.printable = QRectF();
    job_.reduction = ui_->reduction->value();
    pdfLayout_ = labels::layOut(job_);

    // Printed, the labels whose bar code falls outside the printer's printable area stay blank.
    printJob_ = job_;
    const bool printer = printer_->isValid() && !printer_->printerName().isEmpty();
    if (const std::optional<labels::Stock> printed
        = printer ? print::setStockPage(*printer_, job_.stock) : std::nullopt) {
        printJob_.stock = *printed;
        printJob_.printable = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
        printJob_.dpi = print::dots(*printer_).dpi;
    }
    printLayout_ = layOutForPrinter(printJob_);
    ready_ = !bad && !job_.codes.empty() && pdfLayout_.error.isEmpty();

    facts.label = job_.stock.label;
    facts.perSheet = job_.stock.perSheet();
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
    const bool printed = printLayout_.error.isEmpty();
    ui_->preview->showPages(printed ? printJob_ : job_, previewed(), ready_);
    showPreview();
    printButton_->setEnabled(ready_ && printLayout_.error.isEmpty());
    saveButton_->setEnabled(ready_);
    testPageButton_->setEnabled(labels::whyNotAStock(job_.stock).isEmpty());
    remember();
    fitScreen();
}

void LabelsDialog::offerColumns(const input::CodeList& list)
{
    ui_->table->setVisible(list.table);
    if (!list.table) {
        return;
    }
    QStringList names;
    for (int column = 1; column <= list.columns.size(); ++column) {
        names << columnName(list, column);
    }
    QComboBox* const boxes[]
        = { ui_->codeColumn, ui_->quantityColumn, ui_->text1Column, ui_->text2Column };
    if (names != offered_) {
        offered_ = names;
        for (QComboBox* box : boxes) {
            const QSignalBlocker block(box);
            box->clear();
            if (box != ui_->codeColumn) {
                //: The choice of no column, for the quantity or a line of text
                box->addItem(tr("None"), 0);
            }
            for (int column = 1; column <= names.size(); ++column) {
                box->addItem(names[column - 1], column);
            }
        }
    }
    const int chosen[] = { list.codeColumn, list.quantityColumn, list.textColumns.value(0),
        list.textColumns.value(1) };
    for (int k = 0; k < 4; ++k) {
        const QSignalBlocker block(boxes[k]);
        boxes[k]->setCurrentIndex(std::max(0, boxes[k]->findData(chosen[k])));
    }
}

void LabelsDialog::columnChosen()
{
    // Named by the header where the table has one, so that the next export of it finds them too.
    const auto named = [this](QComboBox* box) {
        const int column = box->currentData().toInt();
        if (column <= 0) {
            return QString();
        }
        const QString text = box->currentText();
        const int colon = text.indexOf(QStringLiteral(": "));
        return colon > 0 && text.left(colon) == QString::number(column) ? text.mid(colon + 2)
                                                                        : QString::number(column);
    };
    choice_.code = named(ui_->codeColumn);
    choice_.quantity = named(ui_->quantityColumn);
    choice_.texts.clear();
    for (QComboBox* box : { ui_->text1Column, ui_->text2Column }) {
        if (const QString text = named(box); !text.isEmpty()) {
            choice_.texts << text;
        }
    }
    printed_.clear();
    refresh();
}

void LabelsDialog::fitScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || !layout()) {
        return;
    }
    // Until a window manager has framed the dialog its frame is unknown: room is kept for a title
    // bar and borders as desktops draw them.
    QSize frame = frameGeometry().size() - size();
    if (!isVisible() || frame.isEmpty()) {
        frame = frame.expandedTo(QSize(16, 48));
    }
    const QSize room = screen->availableGeometry().size() - frame;
    setMaximumSize(room);
    layout()->activate();
    // A size the user gave stays until the content asks for another.
    const QSize hint = sizeHint();
    if (hint != hinted_) {
        hinted_ = hint;
        resize(hint.boundedTo(room).expandedTo(minimumSizeHint()));
    }
}

void LabelsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitScreen();
    // Over the window, within the screen.
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    if (const QWidget* over = parentWidget()) {
        frame.moveCenter(over->window()->frameGeometry().center());
    } else {
        frame.moveCenter(available.center());
    }
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    move(frame.topLeft());
}

const labels::Layout& LabelsDialog::previewed() const
{
    return printLayout_.error.isEmpty() ? printLayout_ : pdfLayout_;
}

void LabelsDialog::showPreview() { ui_->preview->showPage(ui_->page->value() - 1); }

QString LabelsDialog::status() const { return ui_->status->text(); }

void LabelsDialog::openList()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString kept = settings_->value(QStringLiteral("labels/listFolder")).toString();
    const QString start = !kept.isEmpty() && QDir(kept).exists() ? kept
        : QDir(documents).exists()                               ? documents
                                                                 : QDir::homePath();
    //: The title of the file dialog that opens a list of codes
    QFileDialog dialog(this, tr("Open list"), start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    //: The open dialog's file types; the patterns in brackets stay as they are
    dialog.setNameFilters({ tr("Lists and tables (*.csv *.tsv *.txt)"), tr("All files (*)") });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    openList(dialog.selectedFiles().constFirst());
}

bool LabelsDialog::openList(const QString& path)
{
    settings_->setValue(QStringLiteral("labels/listFolder"), QFileInfo(path).absolutePath());
    QFile file(path);
    const QString name = input::isolated(QDir::toNativeSeparators(path));
    if (!file.open(QIODevice::ReadOnly)) {
        //: In the status: %1 is the file, %2 why it could not be read (as the system says it)
        listRead_ = tr("Not read: %1: %2.").arg(name, file.errorString());
    } else if (file.size() > largestList) {
        //: In the status: %1 is the file, too large to be a list of labels
        listRead_ = tr("Not read: %1 is larger than 16 MB, too large for a list.").arg(name);
    } else {
        const QByteArray bytes = file.readAll();
        listRead_.clear();
        printed_.clear();
        // The reader's column choices were for the last table, unless this one has them too.
        const QSignalBlocker block(ui_->codes);
        ui_->codes->setPlainText(input::decodeList(bytes));
    }
    refresh();
    return listRead_.isEmpty();
}

bool LabelsDialog::choosePrinter(const QString& title)
{
    print::setStockPage(*printer_, job_.stock);
    QPrintDialog dialog(printer_.get(), this);
    dialog.setWindowTitle(title);
    // The page is the stock's: nothing to choose of it.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A printer with a file name prints into the file: only printing to a file keeps one.
    if (printer_->outputFormat() == QPrinter::NativeFormat) {
        printer_->setOutputFileName(QString());
    }
    refresh();
    return accepted;
}

void LabelsDialog::print()
{
    if (!ready_) {
        return;
    }
    //: The print job's name in the printer's queue
    printer_->setDocName(tr("EAN-13 labels"));
    offerFile(*printer_, QDir(folder_->path()).filePath(tr("labels.pdf")));
    //: The print dialog's title, opened from the labels dialog
    if (!choosePrinter(tr("Print label sheets"))) {
        return;
    }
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
    const std::optional<labels::Stock> printed = print::setStockPage(printer, job_.stock);
    if (!printed) {
        //: Why nothing was printed, after "Not printed: "
        return notPrinted(tr("the printer has no page of the stock's size"));
    }
    labels::Job job = job_;
    job.stock = *printed;
    job.printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    // On a printer, the reduction in whole dots of its resolution.
    const symbol::Dots dots = print::dots(printer, ui_->reduction->value());
    if (dots.dpi > 0) {
        job.dpi = dots.dpi;
        job.reduction = dots.reduction * 25.4 / dots.dpi;
    }
    const labels::Layout layout = layOutForPrinter(job);
    if (!layout.error.isEmpty()) {
        return notPrinted(layout.error);
    }
    printedJob_ = job;
    print::askNotToScale(printer);
    if (layout.fit.dots > 0) {
        // Drawn in the printer's own dots, as the window's print is.
        printer.setResolution(layout.fit.dpi);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        //: Why nothing was printed, after "Not printed: "
        return notPrinted(tr("the printer could not be opened"));
    }
    if (layout.fit.dots > 0) {
        painter.translate(ontoDriverDots(printer, layout.fit.dpi));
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

void LabelsDialog::testPage()
{
    //: The print job's name in the printer's queue
    printer_->setDocName(tr("EAN-13 labels test page"));
    //: The name the print dialog offers for the test page printed to a file; the extension stays
    //: .pdf
    offerFile(*printer_, QDir(folder_->path()).filePath(tr("test-page.pdf")));
    //: The print dialog's title, opened from the labels dialog's Test page button
    if (choosePrinter(tr("Print a test page"))) {
        printTestPageOn(*printer_);
    }
}

bool LabelsDialog::printTestPageOn(QPrinter& printer)
{
    const auto notPrinted = [this](const QString& why) {
        printed_ = tr("Not printed: %1.").arg(why);
        refresh();
        return false;
    };
    if (!labels::whyNotAStock(job_.stock).isEmpty()) {
        return notPrinted(tr("the codes, the stock or the sizes are not right yet"));
    }
    labels::Job job = job_;
    if (const std::optional<labels::Stock> printed = print::setStockPage(printer, job_.stock)) {
        job.stock = *printed;
    } else {
        return notPrinted(tr("the printer has no page of the stock's size"));
    }
    print::askNotToScale(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return notPrinted(tr("the printer could not be opened"));
    }
    // As paintPages: micrometres from the page's corner, the device's origin at its paint area.
    const QPointF origin = printer.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    const double scale = printer.logicalDpiX() / (25.4 * labels::unitsPerMm);
    painter.scale(scale, scale);
    painter.translate(-origin * labels::unitsPerMm);
    labels::paintTestPage(painter, job);
    painter.end();
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    //: In the status once the test page is printed: %1 is the printer, or the file printed to
    printed_ = tr("Sent a test page to %1: where its outlines fall beside the labels, the ruler "
                  "reads the offset to give.")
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
    QFileDialog dialog(this, tr("Save labels as"), folder_->path());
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
    folder_->savedTo(path);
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
