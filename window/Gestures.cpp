#include "Gestures.h"

#include "Drawing.h"
#include "LabelsDialog.h"
#include "Menus.h"
#include "Print.h"
#include "Saving.h"
#include "input/Bidi.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace {

using Format = BarcodeGestures::Format;

// What the file dialog offers, the default first; the dialog shows them translated.
struct FileType {
    Format format;
    const char* filter;
};
const FileType fileTypes[] = {
    //: A file type of the save dialog; the pattern in brackets stays as it is
    { Format::Svg, QT_TRANSLATE_NOOP("BarcodeGestures", "SVG drawing (*.svg)") },
    //: A file type of the save dialog; the pattern in brackets stays as it is
    { Format::Png, QT_TRANSLATE_NOOP("BarcodeGestures", "PNG image (*.png)") },
    //: A file type of the save dialog; the pattern in brackets stays as it is
    { Format::Pdf, QT_TRANSLATE_NOOP("BarcodeGestures", "PDF document (*.pdf)") },
};

QString filterText(const FileType& type) { return BarcodeGestures::tr(type.filter); }

Format formatOfFilter(const QString& filter)
{
    for (const FileType& type : fileTypes) {
        if (filter == filterText(type)) {
            return type.format;
        }
    }
    return fileTypes[0].format;
}

bool isKey(QEvent* event, QKeySequence::StandardKey key)
{
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(key);
}

// Qt turns the Menu key into a context menu event for the focused control, which the button
// passes on to the window; Shift+F10 it leaves a key, which both pass on.
bool isShiftF10(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
}

bool isMenuKey(const QEvent* event)
{
    return event->type() == QEvent::ContextMenu
        && static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
}

QAction* newAction(QObject* parent, const QString& text, const QKeySequence& key)
{
    auto* action = new QAction(text, parent);
    action->setShortcut(key);
    return action;
}

// Where a printed page went: the printer, or the file the print dialog printed to.
QString printedTo(const QPrinter& printer)
{
    return printer.outputFileName().isEmpty() ? printer.printerName()
                                              : QDir::toNativeSeparators(printer.outputFileName());
}

} // namespace

BarcodeGestures::BarcodeGestures(QWidget& window, QLineEdit& box, Current current)
    : QObject(&window)
    , window_(window)
    , box_(box)
    , current_(std::move(current))
    //: An item of the bar code menu and of the input box's menu
    , copyAction_(newAction(this, tr("Copy bar code"), QKeySequence::Copy))
    //: An item of the bar code menu: opens the save dialog
    , saveAction_(newAction(this, tr("Save bar code as\u2026"), QKeySequence::Save))
    //: An item of the bar code menu: opens the print dialog
    , printAction_(newAction(this, tr("Print bar code\u2026"), QKeySequence::Print))
    // Ctrl+L: L for labels, and no standard key of Qt's on any desktop, nor one the input box
    // takes.
    //: An item of the bar code menu: opens the dialog that prints sheets of labels
    , labelsAction_(newAction(this, tr("Print labels\u2026"), QKeySequence(Qt::CTRL | Qt::Key_L)))
    //: An item of the bar code menu: opens a dialog for the 2 or 5 digits right of the bar code
    , addOnAction_(new QAction(tr("Add-on\u2026"), this))
    , actions_ { copyAction_, saveAction_, printAction_, labelsAction_ }
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    actions_ << separator;
    auto* kinds = new QActionGroup(this);
    for (const ean::Kind kind :
        { ean::Kind::Ean13, ean::Kind::UpcA, ean::Kind::UpcE, ean::Kind::Ean8 }) {
        QAction* action = kinds->addAction(symbol::kindName(kind));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, kind] { emit kindChosen(kind); });
        kindActions_ << action;
    }
    kindActions_.constFirst()->setChecked(true);
    actions_ << kindActions_ << addOnAction_;
    connect(addOnAction_, &QAction::triggered, this, &BarcodeGestures::addOnAsked);
    connect(copyAction_, &QAction::triggered, this, [this] { copy(); });
    connect(saveAction_, &QAction::triggered, this, &BarcodeGestures::saveAs);
    connect(printAction_, &QAction::triggered, this, &BarcodeGestures::print);
    connect(labelsAction_, &QAction::triggered, this, &BarcodeGestures::printLabels);
    // Their keys work anywhere in the window, but for Ctrl+C in the input box: see boxEvent.
    window.addActions(actions_);
    barcodeChanged();

    window.installEventFilter(this);
    box.installEventFilter(this);
}

BarcodeGestures::~BarcodeGestures() = default;

void BarcodeGestures::showKind(ean::Kind kind) { kindActions_.value(int(kind))->setChecked(true); }

void BarcodeGestures::barcodeChanged()
{
    // The labels need no bar code in the window: their codes are typed in the dialog.
    const bool made = current_().has_value();
    for (QAction* action : { copyAction_, saveAction_, printAction_ }) {
        action->setEnabled(made);
    }
}

int BarcodeGestures::pngModule() const
{
    return qRound(drawing::moduleWidth * window_.devicePixelRatioF());
}

QMimeData* BarcodeGestures::mimeData() const
{
    const std::optional<symbol::Code> code = current_();
    if (!code) {
        return nullptr;
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), symbol::png(*code, pngModule()));
    data->setData(QStringLiteral("image/svg+xml"), symbol::svg(*code));
    data->setText(QString::fromStdString(code->digits));
    return data;
}

bool BarcodeGestures::copy()
{
    QMimeData* data = mimeData();
    if (!data) {
        return false;
    }
    QGuiApplication::clipboard()->setMimeData(data);
    //: In the message line after Ctrl+C; %1 is the 13-digit code
    emit told(
        tr("Copied bar code %1: a picture and its digits").arg(input::isolated(data->text())));
    return true;
}

bool BarcodeGestures::eventFilter(QObject* watched, QEvent* event)
{
    // Only the pointers are compared here: the window sends events while it is being destroyed.
    if (watched == &box_) {
        return boxEvent(event);
    }
    return watched == &window_ && windowEvent(event);
}

bool BarcodeGestures::boxEvent(QEvent* event)
{
    // The box takes Ctrl+C before any shortcut. With a selection it copies its text, as always;
    // without one, the bar code.
    if (isKey(event, QKeySequence::Copy)) {
        return !box_.hasSelectedText() && copy();
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        showBoxMenu(menuEvent->globalPos(), isMenuKey(event));
        return true;
    }
    if (isShiftF10(event)) {
        // Where Qt puts a menu that a key opens: at the text cursor.
        const QPoint cursor = box_.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        showBoxMenu(box_.mapToGlobal(cursor), true);
        return true;
    }
    return false;
}

bool BarcodeGestures::windowEvent(QEvent* event)
{
    if (isMenuKey(event) || isShiftF10(event)) {
        // Over the bar code it is about.
        showMenu(window_.mapToGlobal(
                     drawing::drawnBarcode(window_.devicePixelRatioF(), current_()).topLeft()),
            true);
        return true;
    }
    const bool made = current_().has_value();
    switch (event->type()) {
    case QEvent::KeyPress:
        // Before the first bar code the actions are off, and their keys come here: they answer.
        if (!made && isKey(event, QKeySequence::Save)) {
            //: Ctrl+S before the first bar code; "Generate check" is the button's caption
            emit told(tr("Nothing to save yet: Generate check makes the bar code"));
            return true;
        }
        if (!made && isKey(event, QKeySequence::Print)) {
            //: Ctrl+P before the first bar code; "Generate check" is the button's caption
            emit told(tr("Nothing to print yet: Generate check makes the bar code"));
            return true;
        }
        return false;
    case QEvent::ContextMenu: {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (window_.childAt(menuEvent->pos())) {
            return false;
        }
        showMenu(menuEvent->globalPos());
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton && made
            && drawing::drawnBarcode(window_.devicePixelRatioF(), current_())
                   .contains(mouse->position().toPoint());
        pressedAt_ = mouse->position().toPoint();
        return pressed_;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressed_ && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - pressedAt_).manhattanLength()
                >= QApplication::startDragDistance()) {
            pressed_ = false;
            drag();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        pressed_ = false;
        return false;
    default:
        return false;
    }
}

void BarcodeGestures::showMenu(QPoint globalAt, bool fromKeyboard)
{
    QMenu menu(&window_);
    // Its items are sentences, read the language's way rather than the form's. (Qt 6.4 draws a
    // left-to-right menu under a right-to-left language with its shortcuts cut at its edge.)
    menu.setLayoutDirection(QGuiApplication::layoutDirection());
    menu.addActions(actions_);
    forgetItemsWithMenu(menu);
    if (fromKeyboard) {
        startOnFirstItem(menu);
    }
    menu.exec(globalAt);
}

void BarcodeGestures::showBoxMenu(QPoint globalAt, bool fromKeyboard)
{
    QMenu* menu = box_.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The language's way, as the bar code menu.
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    menu->addSeparator();
    menu->addAction(copyAction_);
    forgetItemsWithMenu(*menu);
    if (fromKeyboard) {
        startOnFirstItem(*menu);
    }
    menu->popup(globalAt);
}

void BarcodeGestures::saveAs()
{
    const std::optional<symbol::Code> code = current_();
    if (!code) {
        return;
    }
    //: The save dialog's title
    QFileDialog dialog(&window_, tr("Save bar code as"), folder_.path());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileType& type : fileTypes) {
        filters << filterText(type);
    }
    dialog.setNameFilters(filters);
    // A name typed without an extension gets the chosen filter's, before the dialog asks
    // whether to replace a file of that name.
    dialog.setDefaultSuffix(QLatin1String(symbol::suffix(fileTypes[0].format)));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(QLatin1String(symbol::suffix(formatOfFilter(filter))));
    });
    dialog.selectFile(symbol::fileStem(*code) + QStringLiteral(".")
        + QLatin1String(symbol::suffix(fileTypes[0].format)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    QString path = dialog.selectedFiles().constFirst();
    folder_.savedTo(path);
    // The type is the typed extension's where it names one of ours; any other name gets the
    // chosen type's extension, and the file's name then says its type.
    if (const std::optional<Format> typed = symbol::typeOfSuffix(QFileInfo(path).suffix())) {
        save(path, *typed);
        return;
    }
    const Format chosen = formatOfFilter(dialog.selectedNameFilter());
    const QString typed = QFileInfo(path).fileName();
    path = saving::withSuffix(
        &window_, dialog.windowTitle(), path, QLatin1String(symbol::suffix(chosen)));
    if (path.isEmpty()) {
        return;
    }
    save(path, chosen, typed);
}

bool BarcodeGestures::save(const QString& path, Format format, const QString& typedName)
{
    const std::optional<symbol::Code> code = current_();
    if (!code) {
        return false;
    }
    const QString why = symbol::writeWhole(path, symbol::bytes(*code, format, pngModule()));
    // Paths, codes and the system's words keep their own order in a right-to-left sentence.
    const QString file = input::isolated(QDir::toNativeSeparators(path));
    if (!why.isEmpty()) {
        //: The title of the message box of a save that failed
        failed(tr("Not saved"),
            //: %1 is the file, %2 why it was not written (as the system says it)
            tr("Not saved: %1: %2").arg(file, input::isolated(why)));
        return false;
    }
    if (typedName.isEmpty()) {
        //: %1 is the file saved
        emit told(tr("Saved %1").arg(file));
    } else {
        //: %1 is the file saved; %2 its type's extension (.svg, .png or .pdf), added to %3, the
        //: name the user typed
        emit told(tr("Saved %1; %2 added, as \u201C%3\u201D names no type of SVG, PNG or PDF")
                      .arg(file,
                          input::isolated(QLatin1Char('.') + QLatin1String(symbol::suffix(format))),
                          input::isolated(typedName)));
    }
    return true;
}

void BarcodeGestures::failed(const QString& title, const QString& message)
{
    emit told(message);
    // Also where it cannot be missed, and a screen reader reads it out at once.
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, &window_);
    box.exec();
}

QPrinter& BarcodeGestures::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

void BarcodeGestures::print()
{
    const std::optional<symbol::Code> code = current_();
    if (!code) {
        return;
    }
    const QString digits = QString::fromStdString(code->digits);
    //: The print job's name in the printer's queue; %1 is the 13-digit code
    printer().setDocName(code->kind == ean::Kind::Ean13
            ? tr("EAN-13 %1").arg(digits)
            : QStringLiteral("%1 %2").arg(symbol::kindName(code->kind), digits));
    QPrintDialog dialog(&printer(), &window_);
    //: The print dialog's title
    dialog.setWindowTitle(tr("Print bar code"));
    // One page: nothing to choose from it.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setOptionTabs({ print::optionsTab(dialog) });
    // Qt's dialog names the file of Print to File only on X (Qt 6.4): elsewhere, Wayland among
    // them, it offers the home folder, and the print fails with "is a directory" (tst_print's
    // printToFileHasAName, the wayland test). Until the user names one, the file is the code's, in
    // the folder a save opens in: set in the dialog's own field, which it fills as it shows, for
    // the printer takes no file name without printing to it.
    if (printer().outputFileName().isEmpty()) {
        const QString named
            = QDir(folder_.path()).filePath(symbol::fileStem(*code) + QStringLiteral(".pdf"));
        QTimer::singleShot(0, &dialog, [&dialog, named] {
            if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
                file->setText(QDir::toNativeSeparators(named));
            }
        });
    }
    if (dialog.exec() == QDialog::Accepted) {
        printOn(printer());
    }
}

bool BarcodeGestures::printOn(QPrinter& printer)
{
    const std::optional<symbol::Code> code = current_();
    if (!code) {
        return false;
    }
    const QString to = input::isolated(printedTo(printer));
    const double reduction = print::keptReduction(printer);
    symbol::Dots dots;
    switch (print::symbol(printer, *code, reduction, &dots)) {
    case print::Printed::Yes: {
        //: In the message line once printed; %1 is the printer, or the file printed to
        const QString sent = tr("Sent to %1").arg(to);
        //: %1 is "Sent to" the printer, %2 the module used: "0.375 mm per module (114 %): 3 dots
        //: at 203 dpi"
        emit told(dots.module > 0 ? tr("%1; %2").arg(sent, symbol::describe(dots))
                : reduction > 0   ? tr("%1; %2").arg(sent, symbol::describeReduction(reduction))
                                  : sent);
        return true;
    }
    case print::Printed::AreaTooSmall: {
        const QSizeF needs = print::size(printer, *code);
        const QSizeF area = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
        const QLocale locale;
        const auto mm
            = [&locale](qreal value) { return input::isolated(locale.toString(value, 'f', 2)); };
        //: The title of the message box of a print that failed
        failed(tr("Not printed"),
            //: %1 is the printer; %2 x %3 the bar code's size, %4 x %5 the printable area's
            tr("Not printed on %1: the bar code needs %2 \u00d7 %3 mm; the page's printable "
               "area is %4 \u00d7 %5 mm, and the bar code is never made smaller")
                .arg(to, mm(needs.width()), mm(needs.height()), mm(area.width()),
                    mm(area.height())));
        return false;
    }
    case print::Printed::NotOpened:
        failed(tr("Not printed"),
            //: %1 is the printer
            tr("Not printed on %1: the printer could not be opened").arg(to));
        return false;
    }
    return false;
}

void BarcodeGestures::printLabels()
{
    if (!labels_) {
        labels_ = new LabelsDialog(&window_, current_(), &folder_);
    }
    // The dialog reads its codes as the kind the menu has checked.
    for (int k = 0; k < kindActions_.size(); ++k) {
        if (kindActions_[k]->isChecked()) {
            labels_->setKind(ean::Kind(k));
        }
    }
    labels_->open();
    labels_->raise();
    labels_->activateWindow();
}

void BarcodeGestures::drag()
{
    const std::optional<symbol::Code> code = current_();
    QMimeData* data = mimeData();
    if (!code || !data) {
        return;
    }
    // A small picture of the symbol rides with the pointer: about a logical pixel a module, whole
    // device pixels a module, so that it is sharp at any scale.
    const qreal ratio = window_.devicePixelRatioF();
    const int module = std::max(1, qRound(ratio));
    QPixmap picture(symbol::size(module));
    {
        QPainter painter(&picture);
        symbol::draw(painter, module, *code);
    }
    picture.setDevicePixelRatio(ratio);

    auto* drag = new QDrag(&window_);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->setHotSpot((QPointF(picture.width(), picture.height()) / (2 * ratio)).toPoint());
    drag->exec(Qt::CopyAction);
}
