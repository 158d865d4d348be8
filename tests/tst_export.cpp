// The bar code as it leaves the window, on the offscreen platform at whatever device pixel ratio
// QT_SCALE_FACTOR gives: Ctrl+C, the context menu and a drag, and the standard's symbol in PNG,
// SVG and text.
#include "formfixture.h"
#include "testcodes.h"
#include "window/Unit1.h"
#include "zbar.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDrag>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>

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
    { 1.25, 5, 565, 346, 371 },
    { 1.5, 6, 678, 415, 445 },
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
    const QRgb want = black ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixel(x, y) != want) {
                return QStringLiteral("pixel (%1,%2) is not %3")
                    .arg(x)
                    .arg(y)
                    .arg(black ? "black" : "white");
            }
        }
    }
    return {};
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

} // namespace

class TestExport : public QObject, private FormFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyGivesThreeFormats();
    void pngGeometry_data();
    void pngGeometry();
    void svg_data();
    void svg();
    void copyWithSelectionCopiesText();
    void nothingBeforeFirstBarcode();
    void ctrlCOnButton();
    void contextMenu_data();
    void contextMenu();
    void dragCarriesTheData();
    void withoutSvgPluginCopiesPngAndText();

private:
    void pressCopy(QWidget* target);
    // Opens the context menu at pos and hands it to inspect; empty when no menu opened.
    QStringList openMenu(QPoint pos, const std::function<void(QMenu*)>& inspect);
    // The data of the drag that pressing at pos and moving starts, or nullptr.
    const QMimeData* dragFrom(QPoint pos);
    const QMimeData* clipboard() { return QGuiApplication::clipboard()->mimeData(); }
};

void TestExport::init()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("left on the clipboard"));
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

void TestExport::copyGivesThreeFormats()
{
    generate("400638133393");
    form->ean12in->deselect();
    pressCopy(form->ean12in);
    const QMimeData* data = clipboard();
    QVERIFY(data);
    QVERIFY2(data->hasFormat("image/png"), qPrintable(data->formats().join(' ')));
    QVERIFY(data->hasFormat("image/svg+xml"));
    QCOMPARE(data->text(), QString("4006381333931"));
    // The PNG and the SVG show the same code.
    QCOMPARE(zbarRead(QImage::fromData(data->data("image/png"), "PNG")), QString("4006381333931"));
    QSvgRenderer svg(data->data("image/svg+xml"));
    QVERIFY(svg.isValid());
}

void TestExport::pngGeometry_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("bars");
    for (const TestCode& c : testCodes) {
        QTest::newRow(c.code) << c.code << c.full << c.bars;
    }
}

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
        g = qFuzzyCompare(candidate.ratio, ratio) ? &candidate : g;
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

    const QSizeF size(113 * module, box.height() * module / 33);
    QImage image(size.toSize() + QSize(0, 1), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();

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

void TestExport::copyWithSelectionCopiesText()
{
    generate("400638133393");
    form->ean12in->setSelection(2, 5);
    pressCopy(form->ean12in);
    QCOMPARE(clipboard()->text(), QString("06381"));
    QCOMPARE(imageFormats(clipboard()), QStringList());
}

void TestExport::nothingBeforeFirstBarcode()
{
    form->ean12in->deselect();
    pressCopy(form->ean12in);
    QCOMPARE(clipboard()->text(), QString("left on the clipboard"));
    QCOMPARE(imageFormats(clipboard()), QStringList());
    pressCopy(form->enacngb);
    QCOMPARE(clipboard()->text(), QString("left on the clipboard"));
    QVERIFY(!dragFrom(onBars));
}

// With the button focused no control takes Ctrl+C: the window copies the bar code.
void TestExport::ctrlCOnButton()
{
    generate("012345678901");
    pressCopy(form->enacngb);
    QCOMPARE(clipboard()->text(), QString("0123456789012"));
    QVERIFY(clipboard()->hasFormat("image/png"));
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
    bool enabled = false;
    const QStringList items = openMenu(outsideControls, [&enabled](QMenu* menu) {
        enabled = menu->actions().value(0) && menu->actions().value(0)->isEnabled();
        if (enabled) {
            menu->actions().value(0)->trigger();
        }
        menu->close();
    });
    QCOMPARE(items, QStringList { "Copy bar code" });
    QCOMPARE(enabled, generated);
    QCOMPARE(clipboard()->text(),
        generated ? QString("8901234567890") : QString("left on the clipboard"));
    QCOMPARE(!imageFormats(clipboard()).isEmpty(), generated);

    // On a control it is that control's menu, or none.
    const QPoint onLabel = form->ean13l->geometry().center();
    QCOMPARE(openMenu(onLabel, [](QMenu* menu) { menu->close(); }), QStringList());
}

QStringList TestExport::openMenu(QPoint pos, const std::function<void(QMenu*)>& inspect)
{
    QStringList items;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        seen = true;
        for (const QAction* action : menu->actions()) {
            items << action->text();
        }
        inspect(menu);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, form->mapToGlobal(pos));
    QApplication::sendEvent(form.get(), &event);
    // Without a menu the timer has not fired yet: let it, and find nothing.
    QCoreApplication::processEvents();
    return seen ? items : QStringList();
}

// Pressing on the bar code and moving starts a drag with the same three formats. The offscreen
// platform ends every drag at once, so the drag is read, not dropped.
void TestExport::dragCarriesTheData()
{
    generate("123456789012");
    const QMimeData* data = dragFrom(onBars);
    QVERIFY2(data, "no drag started");
    QVERIFY(data->hasFormat("image/png"));
    QVERIFY(data->hasFormat("image/svg+xml"));
    QCOMPARE(data->text(), QString("1234567890128"));

    // Not from outside the bar code.
    QVERIFY(!dragFrom(outsideControls));
}

const QMimeData* TestExport::dragFrom(QPoint pos)
{
    // Drags that ended are deleted later; none may be left from before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QPoint to = pos + QPoint(QApplication::startDragDistance() + 5, 0);
    QTest::mousePress(form.get(), Qt::LeftButton, {}, pos);
    QTest::mouseMove(form.get(), to);
    const QDrag* drag = form->findChild<QDrag*>();
    QTest::mouseRelease(form.get(), Qt::LeftButton, {}, to);
    return drag ? drag->mimeData() : nullptr;
}

// Run on its own, where the plugin cannot be found (see CMakeLists.txt): the copy still carries
// the other two formats, and nothing breaks.
void TestExport::withoutSvgPluginCopiesPngAndText()
{
    if (qEnvironmentVariableIsEmpty("EXPECT_NO_SVG_PLUGIN")) {
        QSKIP("runs as its own test, without the plugin's folder");
    }
    const QString installed
        = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/ean13-barcode");
    if (QDir(installed).exists()) {
        QSKIP(qPrintable(QStringLiteral("an installed plugin is found in ") + installed));
    }
    generate("400638133393");
    form->ean12in->deselect();
    QTest::ignoreMessage(QtWarningMsg,
        "Project1: copies go without SVG: the plugin ean13-barcode/ean13svg was not found");
    pressCopy(form->ean12in);
    const QMimeData* data = clipboard();
    QVERIFY(data);
    QCOMPARE(data->formats(), QStringList({ "image/png", "text/plain" }));
    QCOMPARE(zbarRead(QImage::fromData(data->data("image/png"), "PNG")), QString("4006381333931"));
    QCOMPARE(data->text(), QString("4006381333931"));
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
