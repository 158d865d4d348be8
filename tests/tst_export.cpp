// The bar code as it leaves the window, on the offscreen platform at whatever device pixel ratio
// QT_SCALE_FACTOR gives: Ctrl+C, the context menu and a drag, and the standard's symbol in PNG,
// SVG and text.
#include "formfixture.h"
#include "testcodes.h"
#include "window/Unit1.h"
#include "zbar.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>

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

class TestExport : public QObject, private FormFixture {
    Q_OBJECT

private slots:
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
    void dragCarriesTheData_data();
    void dragCarriesTheData();

private:
    void pressCopy(QWidget* target);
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
        return;
    }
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

void TestExport::dragCarriesTheData_data()
{
    QTest::addColumn<QString>("code"); // generated first; null: none
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QString>("text"); // the drag's; null: no drag

    QTest::newRow("from the bars") << "123456789012" << onBars << "1234567890128";
    QTest::newRow("from the digits") << "123456789012" << QPoint(300, 240) << "1234567890128";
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

QTEST_MAIN(TestExport)
#include "tst_export.moc"
