// The bar code as it leaves the window, on the offscreen platform at whatever device pixel ratio
// QT_SCALE_FACTOR gives: Ctrl+C, the bar code menu, the keys, the save dialog and a drag, and the
// standard's symbol in PNG, SVG and text; saved files that are what a copy carries, and saves that
// fail leaving the file there as it was.
#include "formfixture.h"
#include "pixels.h"
#include "testcodes.h"
#include "window/Gestures.h"
#include "window/Unit1.h"
#include "zbar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The PNG at each device pixel ratio, worked out by hand: 4 px a module times the ratio, 113
// modules wide (11 + 95 + 7), bars 69.24 modules tall rounded to whole pixels, guards 5 modules
// longer.
struct PngGeometry {
    qreal ratio;
    int module;
    int width;
    int barBottom; // first light row under a bar
    int guardBottom; // first light row under a guard
};
const PngGeometry pngGeometries[] = {
    { 1, 4, 452, 277, 297 },
    { 1.1, 4, 452, 277, 297 }, // 4.4 px a module: 4
    { 1.2, 5, 565, 346, 371 }, // 4.8: 5
    { 1.25, 5, 565, 346, 371 },
    { 1.5, 6, 678, 415, 445 },
    { 1.75, 7, 791, 485, 520 }, // 69.24 x 7 = 484.68
    { 2, 8, 904, 554, 594 },
};

const QPoint onBars(300, 150);
const QPoint outsideControls(500, 40);

QStringList imageFormats(const QMimeData* data)
{
    QStringList formats;
    for (const QString& format : data->formats()) {
        if (format.startsWith(QLatin1String("image/"))) {
            formats << format;
        }
    }
    return formats;
}

// Every pixel of the rectangle is exactly black (or white), or the first that is not is named.
QString uniform(const QImage& image, const QRect& rect, bool black)
{
    return expectArea(image, rect, black ? qRgb(0, 0, 0) : qRgb(255, 255, 255),
        black ? QStringLiteral("black") : QStringLiteral("white"));
}

// Each module's columns at `row` are all black or all white, as the pattern says.
QString modulesAt(const QImage& image, int module, int row, const QString& bars)
{
    for (int i = 1; i <= 95; ++i) {
        const QRect columns((10 + i) * module, row, module, 1);
        const QString fault = uniform(image, columns, bars[i - 1] == QLatin1Char('1'));
        if (!fault.isEmpty()) {
            return QStringLiteral("module %1: %2").arg(i).arg(fault);
        }
    }
    return {};
}

// The root element's attribute, and whether any <text> element is there.
struct SvgFacts {
    QString width;
    QString height;
    QString viewBox;
    bool hasText = false;
    bool wellFormed = false;
};
SvgFacts svgFacts(const QByteArray& svg)
{
    SvgFacts facts;
    QXmlStreamReader xml(svg);
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (root) {
            facts.width = xml.attributes().value(QLatin1String("width")).toString();
            facts.height = xml.attributes().value(QLatin1String("height")).toString();
            facts.viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
            root = false;
        }
        facts.hasText = facts.hasText || xml.name() == QLatin1String("text");
    }
    facts.wellFormed = !xml.hasError() && !root;
    return facts;
}

// The SVG drawn at `module` pixels a module, on red so that what it leaves undrawn shows.
QImage rendered(const QByteArray& svg, int module)
{
    QSvgRenderer renderer(svg);
    const QSizeF size(113 * module, renderer.viewBoxF().height() * module / 33);
    QImage image(size.toSize() + QSize(0, 1), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

// How a save goes wrong.
enum class SaveFault { MissingFolder, ParentIsFile, NoPermission, WriteFails };
Q_DECLARE_METATYPE(SaveFault)

class TestExport : public QObject, private FormFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copies_data();
    void copies();
    void pngGeometry_data();
    void pngGeometry();
    void svg_data();
    void svg();
    void contextMenu_data();
    void contextMenu();
    void keys_data();
    void keys();
    void saveIsWhatACopyCarries_data();
    void saveIsWhatACopyCarries();
    void addedExtensionAsksBeforeReplacing_data();
    void addedExtensionAsksBeforeReplacing();
    void saveFolderRememberedForTheRun();
    void failedSaveLeavesTheFile_data();
    void failedSaveLeavesTheFile();
    void dragCarriesTheData_data();
    void dragCarriesTheData();
    void familyLeavesAsDrawn_data();
    void familyLeavesAsDrawn();

private:
    void pressCopy(QWidget* target);
    // Presses a key on target and hands the modal dialog it opens to act, which must close it;
    // the dialog's class, or an empty string when none opened.
    QString dialogFrom(
        QWidget* target, QKeySequence::StandardKey key, const std::function<void(QDialog*)>& act);
    QString pictures() const { return home.filePath(QStringLiteral("Pictures")); }

    QTemporaryDir home;
    // Opens the context menu at pos and hands it to inspect; empty when no menu opened.
    QStringList openMenu(QPoint pos, const std::function<void(QMenu*)>& inspect);
    // What the drag that pressing at pos and moving starts carries, and its picture; no formats
    // when no drag started.
    struct Dragged {
        std::map<QString, QByteArray> formats;
        QPixmap picture;
    };
    Dragged dragFrom(QPoint pos);
    const QMimeData* clipboard() { return QGuiApplication::clipboard()->mimeData(); }
};

void TestExport::initTestCase()
{
    QVERIFY(home.isValid());
    // The user's pictures folder is under HOME; the file dialog keeps its history under
    // XDG_CONFIG_HOME; the print dialog asks a CUPS scheduler that is not there.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("CUPS_SERVER", home.filePath(QStringLiteral("no-cups.sock")).toLocal8Bit());
}

void TestExport::init()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("left on the clipboard"));
    QDir(pictures()).removeRecursively();
    QVERIFY(QDir().mkpath(pictures()));
    openForm();
}

void TestExport::cleanup() { closeForm(); }

void TestExport::pressCopy(QWidget* target)
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    target->setFocus();
    QTest::keySequence(target, QKeySequence::Copy);
}

// Where the user presses Ctrl+C.
enum class CopyAt { BoxWithoutSelection, BoxWithSelection, Button };
Q_DECLARE_METATYPE(CopyAt)

void TestExport::copies_data()
{
    QTest::addColumn<QString>("code"); // generated first; null: none
    QTest::addColumn<CopyAt>("at");
    QTest::addColumn<QString>("text"); // on the clipboard after
    QTest::addColumn<bool>("images");

    const QString left = QStringLiteral("left on the clipboard");
    QTest::newRow("in the box") << "400638133393" << CopyAt::BoxWithoutSelection << "4006381333931"
                                << true;
    QTest::newRow("on the button") << "012345678901" << CopyAt::Button << "0123456789012" << true;
    // With a selection the box copies that text, as always.
    QTest::newRow("selection in the box")
        << "400638133393" << CopyAt::BoxWithSelection << "06381" << false;
    QTest::newRow("in the box before the first bar code")
        << QString() << CopyAt::BoxWithoutSelection << left << false;
    QTest::newRow("on the button before the first bar code")
        << QString() << CopyAt::Button << left << false;
}

// Ctrl+C copies the bar code in three formats, the PNG and the SVG showing the same code, unless
// the box has a selection or there is no bar code yet.
void TestExport::copies()
{
    QFETCH(QString, code);
    QFETCH(CopyAt, at);
    QFETCH(QString, text);
    QFETCH(bool, images);

    if (!code.isNull()) {
        generate(code);
    }
    if (at == CopyAt::BoxWithSelection) {
        form->ean12in->setSelection(2, 5);
    } else {
        form->ean12in->deselect();
    }
    pressCopy(at == CopyAt::Button ? static_cast<QWidget*>(form->enacngb) : form->ean12in);
    const QMimeData* data = clipboard();
    QVERIFY(data);
    QCOMPARE(data->text(), text);
    if (!images) {
        QCOMPARE(imageFormats(data), QStringList());
        QCOMPARE(message(), QString());
        return;
    }
    QCOMPARE(
        message(), QString("Copied bar code \u2068%1\u2069: a picture and its digits").arg(text));
    QCOMPARE(imageFormats(data), QStringList({ "image/png", "image/svg+xml" }));
    QCOMPARE(zbarRead(QImage::fromData(data->data("image/png"), "PNG")), text);
    const QImage svg = rendered(data->data("image/svg+xml"), 3);
    QCOMPARE(zbarRead(svg), text);
}

void TestExport::pngGeometry_data() { codeRows(); }

// Whole pixels a module at the window's ratio; bars, guards and quiet zones where the standard puts
// them; the digits beneath; and zbar reads it.
void TestExport::pngGeometry()
{
    QFETCH(QString, code);
    QFETCH(QString, full);
    QFETCH(QString, bars);

    const qreal ratio = form->devicePixelRatioF();
    const PngGeometry* g = nullptr;
    for (const PngGeometry& candidate : pngGeometries) {
        // Qt keeps the scale factor in single precision: 1.1 comes back as 1.0999999.
        g = std::abs(candidate.ratio - ratio) < 1e-4 ? &candidate : g;
    }
    QVERIFY2(g, qPrintable(QString("no worked geometry for ratio %1").arg(ratio)));

    generate(code);
    pressCopy(form->ean12in);
    const QImage png = QImage::fromData(clipboard()->data("image/png"), "PNG")
                           .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!png.isNull());
    QCOMPARE(png.width(), g->width);
    QVERIFY(png.height() >= g->guardBottom);

    for (int row : { 0, g->barBottom / 2, g->barBottom - 1 }) {
        const QString fault = modulesAt(png, g->module, row, bars);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("row %1, %2").arg(row).arg(fault)));
    }
    for (int i = 1; i <= 95; ++i) {
        if (bars[i - 1] != QLatin1Char('1')) {
            continue;
        }
        const int left = (10 + i) * g->module;
        const int bottom = isGuardModule(i) ? g->guardBottom : g->barBottom;
        const QString fault = uniform(png, QRect(left, bottom - 1, g->module, 1), true)
            + uniform(png, QRect(left, bottom, g->module, 1), false);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("end of bar %1: %2").arg(i).arg(fault)));
    }
    // Quiet zones: 11 modules left of the first bar, beside the bars; 7 right of the last, all
    // the way down.
    QCOMPARE(uniform(png, QRect(0, 0, 11 * g->module, g->barBottom), false), QString());
    QCOMPARE(
        uniform(png, QRect(106 * g->module, 0, 7 * g->module, png.height()), false), QString());

    // The digits stand below the bars, the leading one in the left quiet zone.
    const QRect leading(0, g->guardBottom, 11 * g->module, png.height() - g->guardBottom);
    QVERIFY(!uniform(png, leading, false).isEmpty());
    QCOMPARE(zbarRead(png), full);
}

void TestExport::svg_data()
{
    // Pixels a module, and the rows just above and below where bars and guards end: 2285 and 2450
    // units of 0.01 mm at 33 units a module, times the pixels a module.
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("lastBarRow");
    QTest::addColumn<int>("firstRowBelowBars");
    QTest::addColumn<int>("lastGuardRow");
    QTest::addColumn<int>("firstRowBelowGuards");
    QTest::newRow("2 px a module") << 2 << 137 << 139 << 147 << 149; // 138.5, 148.5
    QTest::newRow("3 px a module") << 3 << 206 << 208 << 221 << 223; // 207.7, 222.7
    QTest::newRow("5 px a module") << 5 << 345 << 347 << 370 << 372; // 346.2, 371.2
    QTest::newRow("10 px a module") << 10 << 691 << 693 << 741 << 743; // 692.4, 742.4
}

// Sized in millimetres at the nominal module, digits as outlines, bars on whole modules; rendered
// at several sizes it reads everywhere.
void TestExport::svg()
{
    QFETCH(int, module);
    QFETCH(int, lastBarRow);
    QFETCH(int, firstRowBelowBars);
    QFETCH(int, lastGuardRow);
    QFETCH(int, firstRowBelowGuards);

    const TestCode* code = findCode("8583801010215");
    QVERIFY(code);
    generate(code->code);
    pressCopy(form->ean12in);
    const QByteArray svg = clipboard()->data("image/svg+xml");

    const SvgFacts facts = svgFacts(svg);
    QVERIFY(facts.wellFormed);
    QVERIFY(!facts.hasText);
    QCOMPARE(facts.width, QString("37.29mm"));
    QVERIFY2(facts.height.endsWith("mm"), qPrintable(facts.height));

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    const QRectF box = renderer.viewBoxF();
    QCOMPARE(box.width(), 3729.0);
    // The document's height in millimetres is its viewBox height in units of 0.01 mm.
    QCOMPARE(facts.height, QString("%1mm").arg(box.height() / 100));

    const QImage image = rendered(svg, module);

    const QString bars = QLatin1String(code->bars);
    for (int row : { 0, lastBarRow }) {
        const QString fault = modulesAt(image, module, row, bars);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("row %1, %2").arg(row).arg(fault)));
    }
    for (int i = 1; i <= 95; ++i) {
        const QRect columns((10 + i) * module, 0, module, 1);
        if (isGuardModule(i)) {
            QCOMPARE(uniform(image, columns.translated(0, lastGuardRow), true), QString());
            QCOMPARE(uniform(image, columns.translated(0, firstRowBelowGuards), false), QString());
        } else if (bars[i - 1] == QLatin1Char('1')) {
            QCOMPARE(uniform(image, columns.translated(0, firstRowBelowBars), false), QString());
        }
    }
    QCOMPARE(zbarRead(image), QString("8583801010215"));
}

void TestExport::contextMenu_data()
{
    QTest::addColumn<bool>("generated");
    QTest::newRow("before the first bar code") << false;
    QTest::newRow("after a generation") << true;
}

void TestExport::contextMenu()
{
    QFETCH(bool, generated);
    if (generated) {
        generate("890123456789");
    }
    QStringList keys;
    QList<bool> enabled;
    bool sameActions = false;
    const QStringList items = openMenu(outsideControls, [&](QMenu* menu) {
        for (const QAction* action : menu->actions()) {
            keys << action->shortcut().toString(QKeySequence::PortableText);
            enabled << action->isEnabled();
        }
        // The menu is the one list of actions that also carries the keys.
        sameActions = menu->actions() == form->gestures()->actions();
        if (generated) {
            menu->actions().value(0)->trigger();
        }
        menu->close();
    });
    QCOMPARE(items,
        QStringList({ "Copy bar code", "Save bar code as\u2026", "Print bar code\u2026",
            "Print labels\u2026", "-", "EAN-13", "UPC-A", "UPC-E", "EAN-8", "Add-on\u2026" }));
    QCOMPARE(keys, QStringList({ "Ctrl+C", "Ctrl+S", "Ctrl+P", "Ctrl+L", "", "", "", "", "", "" }));
    // The labels' codes are typed in their dialog: they need no bar code in the window; nor do
    // the kinds and the add-on, which say what the next one is.
    QCOMPARE(enabled,
        QList<bool>({ generated, generated, generated, true, true, true, true, true, true, true }));
    QVERIFY(sameActions);
    QCOMPARE(clipboard()->text(),
        generated ? QString("8901234567890") : QString("left on the clipboard"));
    QCOMPARE(!imageFormats(clipboard()).isEmpty(), generated);

    // On a control it is that control's menu, or none.
    const QPoint onLabel = form->ean13l->geometry().center();
    QCOMPARE(openMenu(onLabel, [](QMenu* menu) { menu->close(); }), QStringList());
}

void TestExport::keys_data()
{
    QTest::addColumn<bool>("generated");
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("message");
    const int save = QKeySequence::Save;
    const int print = QKeySequence::Print;
    const QString noSave = "Nothing to save yet: Generate check makes the bar code";
    const QString noPrint = "Nothing to print yet: Generate check makes the bar code";
    QTest::newRow("Ctrl+S before the first bar code") << false << false << save << "" << noSave;
    QTest::newRow("Ctrl+P before the first bar code") << false << false << print << "" << noPrint;
    QTest::newRow("Ctrl+S on the button before the first bar code")
        << false << true << save << "" << noSave;
    QTest::newRow("Ctrl+P on the button before the first bar code")
        << false << true << print << "" << noPrint;
    QTest::newRow("Ctrl+S in the input box") << true << false << save << "QFileDialog"
                                             << "";
    QTest::newRow("Ctrl+P in the input box") << true << false << print << "QPrintDialog"
                                             << "";
    QTest::newRow("Ctrl+S on the button") << true << true << save << "QFileDialog"
                                          << "";
    QTest::newRow("Ctrl+P on the button") << true << true << print << "QPrintDialog"
                                          << "";
}

// Ctrl+S and Ctrl+P open their dialogs wherever the focus is, once there is a bar code; before
// it, they say there is nothing yet, and the menu's items stay greyed.
void TestExport::keys()
{
    QFETCH(bool, generated);
    QFETCH(bool, onButton);
    QFETCH(int, key);
    QFETCH(QString, dialog);
    QFETCH(QString, message);
    if (generated) {
        generate("890123456789");
    }
    QWidget* target = onButton ? static_cast<QWidget*>(form->enacngb) : form->ean12in;
    const QString opened = dialogFrom(
        target, QKeySequence::StandardKey(key), [](QDialog* shown) { shown->reject(); });
    QCOMPARE(opened, dialog);
    QCOMPARE(this->message(), message);
    // Copy, save and print; the labels, which take codes of their own, are always there.
    for (const QAction* action : form->gestures()->actions().mid(0, 3)) {
        QCOMPARE(action->isEnabled(), generated);
    }
}

QString TestExport::dialogFrom(
    QWidget* target, QKeySequence::StandardKey key, const std::function<void(QDialog*)>& act)
{
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        return QStringLiteral("(the form did not become active)");
    }
    target->setFocus();
    QString opened;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        poll.stop();
        opened = QLatin1String(dialog->metaObject()->className());
        act(dialog);
        // A dialog that stayed open fails the test instead of waiting for a hand.
        QTimer::singleShot(10000, dialog, [dialog, &opened] {
            opened += QStringLiteral(" (left open)");
            dialog->reject();
        });
    });
    poll.start();
    // A dialog runs its own loop until it closes; without one the key returns at once.
    QTest::keySequence(target, key);
    return opened;
}

void TestExport::saveIsWhatACopyCarries_data()
{
    // Down presses on the dialog's type list from SVG (then PNG, then PDF), the name typed over
    // the one offered (none: kept), the file that comes out and its format.
    QTest::addColumn<int>("typeDown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("note"); // after "Saved <path>", each name set apart in isolates
    QTest::newRow("as offered") << 0 << ""
                                << "4006381333931.svg"
                                << "svg"
                                << "";
    QTest::newRow("PNG chosen") << 1 << ""
                                << "4006381333931.png"
                                << "png"
                                << "";
    QTest::newRow("PDF chosen") << 2 << ""
                                << "4006381333931.pdf"
                                << "pdf"
                                << "";
    QTest::newRow("PNG chosen, name typed bare") << 1 << "label"
                                                 << "label.png"
                                                 << "png"
                                                 << "";
    QTest::newRow("SVG chosen, name typed .png") << 0 << "label.png"
                                                 << "label.png"
                                                 << "png"
                                                 << "";
    QTest::newRow("PDF chosen, name typed .SVG") << 2 << "label.SVG"
                                                 << "label.SVG"
                                                 << "svg"
                                                 << "";
    // Never one type under another's extension: the chosen type's is added.
    QTest::newRow("SVG chosen, name typed .jpg")
        << 0 << "label.jpg"
        << "label.jpg.svg"
        << "svg"
        << "; \u2068.svg\u2069 added, as \u201C\u2068label.jpg\u2069\u201D names no type of SVG, "
           "PNG "
           "or PDF";
    QTest::newRow("PNG chosen, a dot in the name")
        << 1 << "shelf 2.5"
        << "shelf 2.5.png"
        << "png"
        << "; \u2068.png\u2069 added, as \u201C\u2068shelf 2.5\u2069\u201D names no type of SVG, "
           "PNG "
           "or PDF";
}

// Ctrl+S: the dialog offers the 13 digits as SVG in the user's pictures folder; the format is the
// typed extension's where it is .svg, .png or .pdf, else the chosen type's, whose extension is
// added; PNG and SVG are byte for byte what a copy carries. The message line says where it went.
void TestExport::saveIsWhatACopyCarries()
{
    QFETCH(int, typeDown);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(QString, note);
    generate("400638133393");

    QString folder;
    QString offered;
    QString type;
    const QString opened = dialogFrom(form->ean12in, QKeySequence::Save, [&](QDialog* shown) {
        auto* dialog = static_cast<QFileDialog*>(shown);
        folder = dialog->directory().absolutePath();
        offered = dialog->selectedFiles().value(0);
        type = dialog->selectedNameFilter();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!types || !name) {
            dialog->reject();
            return;
        }
        for (int i = 0; i < typeDown; ++i) {
            QTest::keyClick(types, Qt::Key_Down);
        }
        if (!typed.isEmpty()) {
            name->setText(typed);
        }
        QTest::keyClick(name, Qt::Key_Return);
    });
    QCOMPARE(opened, QString("QFileDialog"));
    QCOMPARE(folder, pictures());
    QCOMPARE(offered, pictures() + QStringLiteral("/4006381333931.svg"));
    QCOMPARE(type, QString("SVG drawing (*.svg)"));

    // That file and nothing else: no half-written one beside it.
    QCOMPARE(QDir(pictures()).entryList(QDir::Files), QStringList { file });
    QFile saved(QDir(pictures()).filePath(file));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QCOMPARE(message(), "Saved \u2068" + saved.fileName() + "\u2069" + note);

    form->ean12in->deselect();
    pressCopy(form->ean12in);
    if (format == QLatin1String("svg")) {
        QVERIFY(bytes == clipboard()->data("image/svg+xml"));
    } else if (format == QLatin1String("png")) {
        QVERIFY(bytes == clipboard()->data("image/png"));
    } else {
        // Measured in tst_print.
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    }
}

void TestExport::addedExtensionAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("No, as Enter answers") << int(QMessageBox::NoButton) << false;
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
}

// The dialog asks about replacing the name typed; the name with the added extension is asked
// about before it is written over.
void TestExport::addedExtensionAsksBeforeReplacing()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    generate("400638133393");
    const QString path = pictures() + QStringLiteral("/label.jpg.svg");
    const QByteArray old("what was there before");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    const QStringList asked = answerBox(
        [&] {
            dialogFrom(form->ean12in, QKeySequence::Save, [](QDialog* shown) {
                auto* name = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (!name) {
                    shown->reject();
                    return;
                }
                name->setText(QStringLiteral("label.jpg"));
                QTest::keyClick(name, Qt::Key_Return);
            });
        },
        QMessageBox::StandardButton(answer));
    QCOMPARE(asked,
        QStringList({ "Save bar code as",
            "\u2068label.jpg.svg\u2069 already exists.\nDo you want to replace it?" }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll() != old, replaced);
    QCOMPARE(message().startsWith("Saved \u2068" + path + "\u2069"), replaced);
}

// The dialog opens where the last save went for as long as the program runs; a new run starts
// in the pictures folder again.
void TestExport::saveFolderRememberedForTheRun()
{
    generate("400638133393");
    const QString other = home.filePath(QStringLiteral("labels"));
    QVERIFY(QDir().mkpath(other));
    const auto saveTo = [this](const QString& typed) {
        QString folder;
        dialogFrom(form->ean12in, QKeySequence::Save, [&](QDialog* shown) {
            auto* dialog = static_cast<QFileDialog*>(shown);
            folder = dialog->directory().absolutePath();
            if (typed.isEmpty()) {
                dialog->reject();
                return;
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        return folder;
    };
    QCOMPARE(saveTo(other + QStringLiteral("/first.svg")), pictures());
    QVERIFY(QFile::exists(other + QStringLiteral("/first.svg")));
    QCOMPARE(saveTo(QStringLiteral("second.png")), other);
    QVERIFY(QFile::exists(other + QStringLiteral("/second.png")));
    QCOMPARE(saveTo(QString()), other);

    closeForm();
    openForm();
    generate("400638133393");
    QCOMPARE(saveTo(QString()), pictures());
}

void TestExport::failedSaveLeavesTheFile_data()
{
    // The reason is the system's own words for the failure.
    QTest::addColumn<SaveFault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << SaveFault::MissingFolder << "No such file or directory";
    QTest::newRow("a file where the folder should be")
        << SaveFault::ParentIsFile << "Not a directory";
    QTest::newRow("no permission") << SaveFault::NoPermission << "Permission denied";
    QTest::newRow("the writing stops part way") << SaveFault::WriteFails << "File too large";
}

// Whatever stops a save, a file already there stays as it was, nothing is left beside it, and the
// message says why; it never says saved.
void TestExport::failedSaveLeavesTheFile()
{
    QFETCH(SaveFault, fault);
    QFETCH(QString, reason);
    generate("400638133393");

    const QString folder = home.filePath(QStringLiteral("fail"));
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QByteArray old("what was there before");
    const auto writeOld = [&old](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(old) == old.size();
    };
    QString path;
    QString kept; // the file that must be left as it was
    QString within = folder; // the folder that must hold nothing new
    switch (fault) {
    case SaveFault::MissingFolder:
        path = folder + QStringLiteral("/missing/label.png");
        break;
    case SaveFault::ParentIsFile:
        kept = folder + QStringLiteral("/labels");
        path = kept + QStringLiteral("/label.png");
        break;
    case SaveFault::NoPermission:
        within = folder + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(within));
        kept = within + QStringLiteral("/label.png");
        path = kept;
        break;
    case SaveFault::WriteFails:
        kept = folder + QStringLiteral("/label.png");
        path = kept;
        break;
    }
    if (!kept.isEmpty()) {
        QVERIFY(writeOld(kept));
    }
    const QStringList before = QDir(within).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    bool saved = true;
    QStringList box; // the message box's title and text
    if (fault == SaveFault::NoPermission) {
        // A folder its owner may read but not write. Root writes anywhere, so root saves as
        // nobody: the folders above it must let nobody through.
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        for (const QString& open : { home.path(), folder }) {
            QVERIFY(QFile::setPermissions(open, readOnly | QFile::WriteOwner));
        }
        QVERIFY(QFile::setPermissions(within, readOnly));
        const bool asRoot = geteuid() == 0;
        QVERIFY(!asRoot || seteuid(65534) == 0);
        box = answerBox(
            [&] { saved = form->gestures()->save(path, BarcodeGestures::Format::Png); });
        QVERIFY(!asRoot || seteuid(0) == 0);
        QVERIFY(QFile::setPermissions(within, readOnly | QFile::WriteOwner));
    } else if (fault == SaveFault::WriteFails) {
        // Files may grow to 1,000 bytes: the PNG is larger, what was there smaller. Smaller than
        // a file's write buffer, too: the last buffered write must not fall short unseen.
        rlimit limit {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit small { 1000, limit.rlim_max };
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        box = answerBox(
            [&] { saved = form->gestures()->save(path, BarcodeGestures::Format::Png); });
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, signal);
    } else {
        box = answerBox(
            [&] { saved = form->gestures()->save(path, BarcodeGestures::Format::Png); });
    }

    QVERIFY(!saved);
    const QString said
        = QStringLiteral("Not saved: \u2068%1\u2069: \u2068%2\u2069").arg(path, reason);
    QCOMPARE(message(), said);
    QCOMPARE(box, QStringList({ "Not saved", said }));
    if (!kept.isEmpty()) {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
    QCOMPARE(QDir(within).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

QStringList TestExport::openMenu(QPoint pos, const std::function<void(QMenu*)>& inspect)
{
    return openedMenu(
        [this, pos] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, form->mapToGlobal(pos));
            QApplication::sendEvent(form.get(), &event);
        },
        inspect);
}

void TestExport::dragCarriesTheData_data()
{
    QTest::addColumn<QString>("code"); // generated first; null: none
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QString>("text"); // the drag's; null: no drag

    QTest::newRow("from the bars") << "123456789012" << onBars << "1234567890128";
    // Below the bars at every ratio: the drawing is 9 % smaller at 1.1.
    QTest::newRow("from the digits") << "123456789012" << QPoint(300, 225) << "1234567890128";
    QTest::newRow("from outside the bar code") << "123456789012" << outsideControls << QString();
    QTest::newRow("before the first bar code") << QString() << onBars << QString();
}

// Pressing on the bar code and moving starts a drag with the same three formats, and a picture
// of whole device pixels a module at the screen's ratio. The offscreen platform ends every drag at
// once, so the drag is read, not dropped.
void TestExport::dragCarriesTheData()
{
    QFETCH(QString, code);
    QFETCH(QPoint, from);
    QFETCH(QString, text);
    if (!code.isNull()) {
        generate(code);
    }
    const Dragged drag = dragFrom(from);
    if (text.isNull()) {
        QVERIFY2(drag.formats.empty(), "a drag started");
        return;
    }
    QVERIFY2(!drag.formats.empty(), "no drag started");
    QCOMPARE(drag.formats.count("image/png"), size_t(1));
    QCOMPARE(drag.formats.count("image/svg+xml"), size_t(1));
    QCOMPARE(QString::fromUtf8(drag.formats.at("text/plain")), text);

    const qreal ratio = form->devicePixelRatioF();
    QCOMPARE(drag.picture.devicePixelRatio(), ratio);
    // At ratio 1.5 a module is 2 device pixels: 113 modules of the symbol, quiet zones included.
    const int module = std::max(1, qRound(ratio));
    QCOMPARE(drag.picture.width(), 113 * module);
    QCOMPARE(zbarRead(drag.picture.toImage()), text);
}

TestExport::Dragged TestExport::dragFrom(QPoint pos)
{
    const QPoint to = pos + QPoint(QApplication::startDragDistance() + 5, 0);
    QTest::mousePress(form.get(), Qt::LeftButton, {}, pos);
    Dragged dragged;
    // The drag has ended when the move returns and is deleted later: its data is read at once.
    if (const QDrag* drag = [this, to] {
            QTest::mouseMove(form.get(), to);
            return form->findChild<QDrag*>();
        }()) {
        for (const QString& format : drag->mimeData()->formats()) {
            dragged.formats[format] = drag->mimeData()->data(format);
        }
        dragged.picture = drag->pixmap();
    }
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, to);
    // No ended drag is left for the next one to find.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dragged;
}

void TestExport::familyLeavesAsDrawn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("addOn");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("read");
    // Worked by hand from the standard's tables, as in tst_kinds; zbar's names, sorted.
    QTest::newRow("UPC-A of eleven") << "UPC-A"
                                     << "03600029145"
                                     << ""
                                     << "036000291452"
                                     << "UPC-A:036000291452";
    QTest::newRow("UPC-A + 2") << "UPC-A"
                               << "036000291452"
                               << "12"
                               << "036000291452"
                               << "EAN-2:12\nUPC-A:036000291452";
    QTest::newRow("UPC-E of six") << "UPC-E"
                                  << "123643"
                                  << ""
                                  << "01236432"
                                  << "UPC-E:01236432";
    QTest::newRow("UPC-E + 5") << "UPC-E"
                               << "01236432"
                               << "86104"
                               << "01236432"
                               << "EAN-5:86104\nUPC-E:01236432";
    QTest::newRow("EAN-8") << "EAN-8"
                           << "9638507"
                           << ""
                           << "96385074"
                           << "EAN-8:96385074";
    QTest::newRow("a book with its price") << "EAN-13"
                                           << "978316148410"
                                           << "51995"
                                           << "9783161484100"
                                           << "EAN-13:9783161484100\nEAN-5:51995";
    QTest::newRow("a magazine's issue") << "EAN-13"
                                        << "977123456700"
                                        << "05"
                                        << "9771234567003"
                                        << "EAN-13:9771234567003\nEAN-2:05";
}

// Copy, drag and save carry the kind and the add-on, and the window draws what they carry: a
// scanner reads the same from the window as from the picture that leaves it.
void TestExport::familyLeavesAsDrawn()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, addOn);
    QFETCH(QString, digits);
    QFETCH(QString, read);
    QVERIFY(menuAction(kind));
    chooseKind(kind);
    if (!addOn.isEmpty()) {
        chooseAddOn(addOn);
    }
    generate(typed);
    QCOMPARE(form->ean13l->text(), digits);
    const auto sorted = [](const QString& lines) {
        QStringList list = lines.split('\n', Qt::SkipEmptyParts);
        list.sort();
        return list.join('\n');
    };
    std::unique_ptr<QMimeData> data(form->gestures()->mimeData());
    QVERIFY(data);
    QCOMPARE(data->text(), digits);
    QCOMPARE(sorted(zbarSymbols(QImage::fromData(data->data("image/png"), "PNG"), true)), read);
    QCOMPARE(sorted(zbarSymbols(rendered(data->data("image/svg+xml"), 3), true)), read);
    QCOMPARE(sorted(zbarSymbols(form->grab().toImage(), true)), read);
    // Saved as PNG, the same bytes as the copy.
    const QString path = home.filePath(QStringLiteral("family.png"));
    QVERIFY(form->gestures()->save(path, BarcodeGestures::Format::Png));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), data->data("image/png"));
    // The save dialog offers the name the command line gives the file: the digits, then "+" and
    // the add-on.
    QString offered;
    dialogFrom(form->ean12in, QKeySequence::Save, [&](QDialog* shown) {
        offered = static_cast<QFileDialog*>(shown)->selectedFiles().value(0);
        shown->reject();
    });
    QCOMPARE(QFileInfo(offered).fileName(),
        digits + (addOn.isEmpty() ? QString() : QStringLiteral("+") + addOn) + ".svg");
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
