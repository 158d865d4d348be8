// Printing and the saved PDF, on the offscreen platform, through a CUPS scheduler of the test's own
// whose queues write their PDF to files: the symbol at its nominal size, in vectors, at the top
// left corner of the printable area, on A4 and Letter queues whatever the job's page; a printable
// area too small refused; the print dialog accepted and cancelled.
#include "cupsserver.h"
#include "dotruns.h"
#include "formfixture.h"
#include "labelsheet.h"
#include "pdfsymbol.h"
#include "testcodes.h"
#include "window/Gestures.h"
#include "window/LabelsDialog.h"
#include "window/Print.h"
#include "window/Unit1.h"
#include "zbar.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>

using labelsheet::Grid;
Q_DECLARE_METATYPE(Grid)

namespace {

// Where the symbol is measured: from a millimetre above and left of its corner, past its bars.
QRectF around(QPointF corner) { return QRectF(corner - QPointF(1, 1), QSizeF(40, 27)); }

// The document's height in millimetres that an SVG states: "26.03mm".
double svgHeightMm(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            QString height = xml.attributes().value(QLatin1String("height")).toString();
            return height.endsWith(QLatin1String("mm")) ? height.chopped(2).toDouble() : -1;
        }
    }
    return -1;
}

} // namespace

class TestPrint : public QObject, private FormFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void savedPdf_data();
    void savedPdf();
    void printedOnQueue_data();
    void printedOnQueue();
    void printableAreaTooSmall_data();
    void printableAreaTooSmall();
    void printDialog_data();
    void printDialog();
    void printToFileHasAName();
    void labelsOnQueue_data();
    void labelsOnQueue();
    void labelsThroughThePrintDialog();
    void labelsKeptForEachPrinter_data();
    void labelsKeptForEachPrinter();
    void labelPrinterDots_data();
    void labelPrinterDots();
    void rollOnLabelPrinter_data();
    void rollOnLabelPrinter();
    void marginInTheWay_data();
    void marginInTheWay();

private:
    // Waits for the queue's job and checks the PDF it wrote: the page, vectors only, the symbol's
    // bars at `corner` (mm from the page's top left corner), and zbar reads it.
    void checkPrinted(const QString& queue, QSizeF pagePoints, QPointF corner, const TestCode& code,
        double moduleMm = pdfsymbol::module);
    QString output(const QString& queue) const
    {
        return server.outputFolder() + QLatin1Char('/') + queue + QStringLiteral(".pdf");
    }

    QTemporaryDir home;
    CupsServer server;
};

void TestPrint::initTestCase()
{
    QVERIFY(home.isValid());
    // CUPS reads the user's lpoptions, and the dialogs their history, from here.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    // No skipping: the test command installs cups.
    const QString started = server.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    for (const auto& [queue, page] :
        { std::pair { "a4", "A4" }, std::pair { "letter", "Letter" } }) {
        const QString added = server.addQueue(
            QLatin1String(queue), QLatin1String(page), output(QLatin1String(queue)));
        QVERIFY2(added.isEmpty(), qPrintable(added));
    }
    const QString chosen = server.setDefault(QStringLiteral("a4"));
    QVERIFY2(chosen.isEmpty(), qPrintable(chosen));
    for (int dpi : { 203, 300 }) {
        const QString queue = QStringLiteral("dymo%1").arg(dpi);
        const QString added = server.addDymoQueue(queue, dpi, output(queue));
        QVERIFY2(added.isEmpty(), qPrintable(added));
    }
}

void TestPrint::init()
{
    // Every test starts from a first run: no stock or copies kept by the labels dialog.
    QSettings(QCoreApplication::applicationName(), QCoreApplication::applicationName()).clear();
    openForm();
}

void TestPrint::cleanup() { closeForm(); }

void TestPrint::cleanupTestCase() { server.stop(); }

void TestPrint::savedPdf_data()
{
    QTest::addColumn<QString>("full");
    QTest::newRow("4006381333931") << "4006381333931";
    QTest::newRow("8583801010215") << "8583801010215";
}

// One page the symbol's size rounded to whole points, the symbol in vectors in its top left corner.
void TestPrint::savedPdf()
{
    QFETCH(QString, full);
    const TestCode* code = findCode(qPrintable(full));
    QVERIFY(code);
    generate(QLatin1String(code->code));
    const QString pdf = home.filePath(full + QStringLiteral(".pdf"));
    QVERIFY(form->gestures()->save(pdf, BarcodeGestures::Format::Pdf));
    QCOMPARE(message(), "Saved \u2068" + pdf + "\u2069");

    const pdfsymbol::Facts facts = pdfsymbol::facts(pdf);
    QCOMPARE(facts.pages, 1);
    // 37.29 mm is 105.7 pt; the height is the copy's SVG's, as the digits' face makes it.
    QCOMPARE(facts.page.width(), 106.0);
    const QString svg = home.filePath(full + QStringLiteral(".svg"));
    QVERIFY(form->gestures()->save(svg, BarcodeGestures::Format::Svg));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const double height = svgHeightMm(svgFile.readAll());
    QVERIFY2(height > pdfsymbol::guardFoot, qPrintable(QString::number(height)));
    QCOMPARE(facts.page.height(), double(qRound(pdfsymbol::points(height))));
    // Digits as outlines, bars as rectangles: nothing but vectors.
    QCOMPARE(facts.fonts, 0);
    QCOMPARE(facts.images, 0);

    const QRectF page(0, 0, 37.4, height);
    const QImage fine = pdfsymbol::render(pdf, 2400, page);
    QCOMPARE(pdfsymbol::faults(fine, 2400, QPointF(0, 0), QLatin1String(code->bars)), QString());
    QCOMPARE(zbarRead(pdfsymbol::render(pdf, 400, page)), full);
}

void TestPrint::printedOnQueue_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSizeF>("pagePoints");
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("used");
    const QSizeF a4(595, 842);
    const QSizeF letter(612, 792);
    // The queue's resolution, not Qt's: the Generic PDF driver's default 600 dpi, where 0.33 mm
    // is 7.8 dots.
    const QString used = QStringLiteral("0.339 mm per module (103 %): 8 dots at 600 dpi");
    QTest::newRow("A4 queue, A4 page, Qt's 1200 dpi")
        << "a4" << int(QPageSize::A4) << 1200 << a4 << 8 << used;
    QTest::newRow("A4 queue, Letter page, Qt's 600 dpi")
        << "a4" << int(QPageSize::Letter) << 600 << letter << 8 << used;
    QTest::newRow("Letter queue, Letter page, Qt's 300 dpi")
        << "letter" << int(QPageSize::Letter) << 300 << letter << 8 << used;
    QTest::newRow("Letter queue, A4 page, Qt's 2400 dpi")
        << "letter" << int(QPageSize::A4) << 2400 << a4 << 8 << used;
}

// Printed without the dialog on a printer set up as the dialog leaves it: the page the job asked
// for, whatever the queue's own, and the symbol unscaled at the printable area's corner, in whole
// dots of the printer's resolution.
void TestPrint::printedOnQueue()
{
    QFETCH(QString, queue);
    QFETCH(int, page);
    QFETCH(int, dpi);
    QFETCH(QSizeF, pagePoints);
    QFETCH(int, module);
    QFETCH(QString, used);
    const TestCode& code = testCodes[5];
    generate(QLatin1String(code.code));

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    QCOMPARE(printer.printerName(), queue);
    QVERIFY(printer.setPageSize(QPageSize(QPageSize::PageSizeId(page))));
    printer.setResolution(dpi);
    const int before = server.jobs(queue);
    QFile::remove(output(queue));
    QVERIFY(form->gestures()->printOn(printer));
    QCOMPARE(message(), "Sent to \u2068" + queue + "\u2069; " + used);
    QCOMPARE(server.jobs(queue), before + 1);
    checkPrinted(queue, pagePoints, CupsServer::printableCorner, code, module * 25.4 / 600);
}

void TestPrint::checkPrinted(
    const QString& queue, QSizeF pagePoints, QPointF corner, const TestCode& code, double moduleMm)
{
    QVERIFY2(server.waitDone(queue), qPrintable(server.log()));
    const QString pdf = output(queue);
    QVERIFY2(QFile::exists(pdf), qPrintable(server.log()));
    // The job asked CUPS not to scale it, and its filters were told so.
    const QStringList options = server.lastJobOptions();
    QVERIFY2(options.contains(QLatin1String("print-scaling=none")), qPrintable(options.join(' ')));
    QVERIFY2(options.contains(QLatin1String("nofit-to-page")), qPrintable(options.join(' ')));
    const pdfsymbol::Facts facts = pdfsymbol::facts(pdf);
    QCOMPARE(facts.pages, 1);
    QCOMPARE(facts.page, pagePoints);
    QCOMPARE(facts.fonts, 0);
    QCOMPARE(facts.images, 0);
    const QRectF region = around(corner);
    const QImage fine = pdfsymbol::render(pdf, 2400, region);
    QCOMPARE(pdfsymbol::faults(
                 fine, 2400, corner - region.topLeft(), QLatin1String(code.bars), moduleMm),
        QString());
    QCOMPARE(zbarRead(pdfsymbol::render(pdf, 400, region)), QString(QLatin1String(code.full)));
}

void TestPrint::printableAreaTooSmall_data()
{
    // Page and margins in millimetres; the symbol needs 37.29 mm by its guards' 24.50 mm and the
    // digits beneath. Qt makes a custom page whole points, 37.0 mm becoming 37.04 mm.
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<double>("margin");
    QTest::addColumn<bool>("printed");
    QTest::newRow("narrower than the symbol") << QSizeF(37, 60) << 0.0 << false;
    QTest::newRow("shorter than the guards") << QSizeF(60, 24) << 0.0 << false;
    QTest::newRow("the margins leave too little") << QSizeF(60, 60) << 12.0 << false;
    QTest::newRow("room enough") << QSizeF(40, 40) << 0.0 << true;
}

// Never scaled down: a printable area smaller than the symbol prints nothing and says so.
void TestPrint::printableAreaTooSmall()
{
    QFETCH(QSizeF, page);
    QFETCH(double, margin);
    QFETCH(bool, printed);
    generate(QLatin1String(testCodes[1].code));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = home.filePath(QStringLiteral("label.pdf"));
    QFile::remove(file);
    printer.setOutputFileName(file);
    QVERIFY(printer.setPageLayout(
        QPageLayout(QPageSize(page, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
            QPageLayout::Millimeter)));

    bool done = false;
    const QStringList box = answerBox([&] { done = form->gestures()->printOn(printer); });
    QCOMPARE(done, printed);
    QCOMPARE(QFile::exists(file), printed);
    if (printed) {
        QCOMPARE(message(), "Sent to \u2068" + file + "\u2069");
        QCOMPARE(box, QStringList());
        return;
    }
    // The message line and a message box name the printer (here the file printed to) and why.
    QVERIFY2(message().startsWith("Not printed on \u2068" + file
                 + QStringLiteral("\u2069: the bar code needs \u206837.29\u2069 \u00d7 ")),
        qPrintable(message()));
    QCOMPARE(box, QStringList({ "Not printed", message() }));
}

void TestPrint::printDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter prints") << int(Qt::Key_Return);
    QTest::newRow("Escape cancels") << int(Qt::Key_Escape);
}

// Ctrl+P opens the print dialog on the scheduler's default queue; Enter prints there, Escape
// prints nothing.
void TestPrint::printDialog()
{
    QFETCH(int, key);
    const TestCode& code = testCodes[9];
    generate(QLatin1String(code.code));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const int before = server.jobs(QStringLiteral("a4"));
    QFile::remove(output(QStringLiteral("a4")));

    QString queue;
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        poll.stop();
        seen = true;
        queue = dialog->printer()->printerName();
        QTest::keyClick(dialog, Qt::Key(key));
    });
    poll.start();
    QTest::keySequence(form.get(), QKeySequence::Print);
    poll.stop();

    QVERIFY(seen);
    QCOMPARE(queue, QString("a4"));
    const bool accepted = key == Qt::Key_Return;
    QCOMPARE(server.jobs(QStringLiteral("a4")), before + (accepted ? 1 : 0));
    if (accepted) {
        // The queue's resolution, 600 dpi: 8 dots.
        checkPrinted(QStringLiteral("a4"), QSizeF(595, 842), CupsServer::printableCorner, code,
            8 * 25.4 / 600);
    }
    QCOMPARE(message(),
        accepted ? QString("Sent to \u2068a4\u2069; 0.339 mm per module (103 %): 8 dots at 600 dpi")
                 : QString());
}

// Print to File prints to a file named by the code, in the folder a save opens in, on every
// platform: Qt's dialog names one only on X, and offers a folder elsewhere.
void TestPrint::printToFileHasAName()
{
    const TestCode& code = testCodes[9];
    generate(QLatin1String(code.code));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // No pictures folder in this home: a save opens in the home itself.
    const QString file = home.filePath(QLatin1String(code.full) + QStringLiteral(".pdf"));
    QFile::remove(file);

    QString named;
    bool seen = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        auto* printers
            = dialog ? dialog->findChild<QComboBox*>(QStringLiteral("printers")) : nullptr;
        if (!printers || !dialog->isVisible()) {
            return;
        }
        poll.stop();
        seen = true;
        // The last of the printers is Print to File.
        printers->setCurrentIndex(printers->count() - 1);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
            named = name->text();
        }
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    poll.start();
    QTest::keySequence(form.get(), QKeySequence::Print);
    poll.stop();

    QVERIFY(seen);
    QCOMPARE(named, file);
    QCOMPARE(message(), "Sent to \u2068" + file + "\u2069");
    QFile printed(file);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.read(5) == "%PDF-");
}

void TestPrint::labelsOnQueue_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("stock"); // in the dialog's list
    QTest::addColumn<int>("codes"); // the first of testCodes
    QTest::addColumn<int>("copies");
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<int>("perSheet");
    QTest::addColumn<QSizeF>("pagePoints");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("blank"); // labels of every sheet left blank
    QTest::addColumn<QString>("said"); // what the dialog says of them, for its default printer

    constexpr double in = 25.4;
    const QSizeF a4(595, 842);
    const QSizeF letter(612, 792);
    QTest::newRow("L7160 on the A4 queue, two sheets")
        << "a4" << 0 << 12 << 2 << Grid { 3, 7.2, 15.15, 66.0, 38.1, 63.5, 38.1 } << 21 << a4 << 2
        << QList<int>() << "";
    QTest::newRow("5160 on the Letter queue, below nominal")
        << "letter" << 5 << 12 << 1
        << Grid { 3, 3 * in / 16, in / 2, 2.75 * in, in, 2.625 * in, in } << 30 << letter << 1
        << QList<int>() << "";
    // The queues print from 12.70 mm below the top to 12.70 mm above the bottom. A symbol of some
    // 26.9 mm in the middle of a 37 mm label starts 5.6 mm below the first row's top, 0.5 mm
    // from the page's: outside. So does the last row's, reaching 291.4 mm down.
    QTest::newRow("70 x 37 mm on the A4 queue, the first and last rows outside")
        << "a4" << 4 << 5 << 1 << Grid { 3, 0, 0.5, 70, 37, 70, 37 } << 24 << a4 << 1
        << QList<int> { 1, 2, 3, 22, 23, 24 }
        << "Printed on a4, labels 1, 2, 3, 22, 23 and 24 of each sheet are left blank: the bar "
           "code would fall outside the printer's printable area. A PDF has them all (1 sheet).";
}

// Sheets printed on a printer set up as the print dialog leaves it, through the scheduler's
// queues: unscaled, on the stock's page, every label's symbol at its centre and read, and labels
// whose symbol would fall outside the printable area left blank, the codes going on after them.
void TestPrint::labelsOnQueue()
{
    QFETCH(QString, queue);
    QFETCH(int, stock);
    QFETCH(int, codes);
    QFETCH(int, copies);
    QFETCH(Grid, grid);
    QFETCH(int, perSheet);
    QFETCH(QSizeF, pagePoints);
    QFETCH(int, pages);
    QFETCH(QList<int>, blank);
    QFETCH(QString, said);

    LabelsDialog dialog(form.get(), std::nullopt);
    dialog.findChild<QComboBox*>(QStringLiteral("stock"))->setCurrentIndex(stock);
    QStringList lines;
    for (int k = 0; k < codes; ++k) {
        lines << QLatin1String(testCodes[k].full);
    }
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("codes"))->setPlainText(lines.join('\n'));
    dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(copies);
    QVERIFY2(dialog.ready(), qPrintable(dialog.status()));
    QCOMPARE(dialog.status().section(QLatin1Char('\n'), 1), said);

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    QCOMPARE(printer.printerName(), queue);
    const int before = server.jobs(queue);
    QFile::remove(output(queue));
    QVERIFY2(dialog.printOn(printer), qPrintable(dialog.status()));
    QCOMPARE(server.jobs(queue), before + 1);
    QVERIFY2(server.waitDone(queue), qPrintable(server.log()));
    const QString pdf = output(queue);
    const QStringList options = server.lastJobOptions();
    QVERIFY2(options.contains(QLatin1String("print-scaling=none")), qPrintable(options.join(' ')));
    const pdfsymbol::Facts facts = pdfsymbol::facts(pdf);
    QCOMPARE(facts.pages, pages);
    QCOMPARE(facts.page, pagePoints);
    QCOMPARE(facts.images, 0);

    constexpr double dpi = 600;
    int next = 0; // the next label's code, counted in copies
    for (int page = 1; page <= pages; ++page) {
        const QImage image = labelsheet::renderPage(pdf, page, dpi);
        QVERIFY(!image.isNull());
        for (int label = 1; label <= perSheet; ++label) {
            const labelsheet::Measured m = labelsheet::measure(image, dpi, grid.label(label));
            const QString where = QStringLiteral("page %1, label %2").arg(page).arg(label);
            if (blank.contains(label) || next >= codes * copies) {
                QVERIFY2(m.blank, qPrintable(where + QStringLiteral(" is not blank")));
                continue;
            }
            QVERIFY2(m.fault.isEmpty(), qPrintable(where + QStringLiteral(": ") + m.fault));
            QCOMPARE(m.read, QString(QLatin1String(testCodes[next / copies].full)));
            const QPointF off = m.centre - grid.label(label).center();
            QVERIFY2(std::abs(off.x()) <= 0.1 && std::abs(off.y()) <= 0.1,
                qPrintable(QStringLiteral("%1 is %2, %3 mm off")
                               .arg(where)
                               .arg(off.x(), 0, 'f', 3)
                               .arg(off.y(), 0, 'f', 3)));
            ++next;
        }
    }
    QCOMPARE(next, codes * copies);
}

// Print… and Enter in the print dialog, on the scheduler's default queue: the sheet is printed.
void TestPrint::labelsThroughThePrintDialog()
{
    LabelsDialog dialog(form.get(), std::nullopt);
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("codes"))
        ->setPlainText(QStringLiteral("400638133393\n858380101021"));
    QVERIFY(dialog.ready());
    const int before = server.jobs(QStringLiteral("a4"));
    QFile::remove(output(QStringLiteral("a4")));
    QString queue;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!print || !print->isVisible()) {
            return;
        }
        poll.stop();
        queue = print->printer()->printerName();
        QTest::keyClick(print, Qt::Key_Return);
    });
    poll.start();
    dialog.print();
    poll.stop();
    QCOMPARE(queue, QString("a4"));
    QCOMPARE(server.jobs(QStringLiteral("a4")), before + 1);
    QVERIFY2(server.waitDone(QStringLiteral("a4")), qPrintable(server.log()));
    QCOMPARE(pdfsymbol::facts(output(QStringLiteral("a4"))).pages, 1);
    QVERIFY2(dialog.status().endsWith(QStringLiteral("\nSent 1 sheet to a4.")),
        qPrintable(dialog.status()));
}

void TestPrint::labelsKeptForEachPrinter_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<double>("reduction"); // mm typed in
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("micrometres"); // the reduction in whole dots
    // 0.1 mm is 0.80 dots at 203 dpi and 1.18 at 300: one dot each, 125.1 and 84.7 µm.
    QTest::newRow("203 dpi") << "dymo203" << 0.1 << 203 << 125;
    QTest::newRow("300 dpi") << "dymo300" << 0.1 << 300 << 85;
    // 0.2 dots rounds to none.
    QTest::newRow("300 dpi, too little") << "dymo300" << 0.02 << 300 << 0;
}

// The offset and reduction typed for a label printer are its own: the sheet printer keeps its
// own, and the label printer's come back in the next run. The job sent takes the reduction in
// whole dots of the queue's resolution.
void TestPrint::labelsKeptForEachPrinter()
{
    QFETCH(QString, queue);
    QFETCH(double, reduction);
    QFETCH(int, dpi);
    QFETCH(int, micrometres);
    const auto box = [](LabelsDialog& dialog, const char* name) {
        return dialog.findChild<QDoubleSpinBox*>(QLatin1String(name));
    };
    {
        LabelsDialog dialog(form.get(), std::nullopt);
        QCOMPARE(dialog.printer().printerName(), QString("a4"));
        box(dialog, "offsetAcross")->setValue(1.5);
        box(dialog, "reduction")->setValue(0.05);
        dialog.printer().setPrinterName(queue);
        auto* stock = dialog.findChild<QComboBox*>(QStringLiteral("stock"));
        stock->setCurrentIndex(stock->findText(QStringLiteral("Zebra 4"), Qt::MatchStartsWith));
        // A printer not seen before starts from the last one's.
        QCOMPARE(box(dialog, "offsetAcross")->value(), 1.5);
        box(dialog, "offsetAcross")->setValue(-0.5);
        box(dialog, "offsetDown")->setValue(0.7);
        box(dialog, "reduction")->setValue(reduction);
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("codes"))
            ->setPlainText(QLatin1String(testCodes[0].full));
        QVERIFY2(dialog.ready(), qPrintable(dialog.status()));
        QFile::remove(output(queue));
        QVERIFY2(dialog.printOn(dialog.printer()), qPrintable(dialog.status()));
        QVERIFY2(server.waitDone(queue), qPrintable(server.log()));
        QCOMPARE(dialog.printedJob().dpi, dpi);
        QCOMPARE(qRound(dialog.printedJob().reduction * 1000), micrometres);
        QCOMPARE(dialog.printedJob().offset, QPointF(-0.5, 0.7));
        // Back on the sheet printer, its own.
        dialog.printer().setPrinterName(QStringLiteral("a4"));
        stock->setCurrentIndex(0);
        QCOMPARE(box(dialog, "offsetAcross")->value(), 1.5);
        QCOMPARE(box(dialog, "offsetDown")->value(), 0.0);
        QCOMPARE(box(dialog, "reduction")->value(), 0.05);
        dialog.printer().setPrinterName(queue);
        stock->setCurrentIndex(1);
    }
    LabelsDialog again(form.get(), std::nullopt);
    again.printer().setPrinterName(queue);
    again.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(2);
    QCOMPARE(again.job().offset, QPointF(-0.5, 0.7));
    QCOMPARE(box(again, "reduction")->value(), reduction);
}

namespace {

// The dots of the first label of the DYMO driver's data (CUPS's rastertolabel): ESC D sets the
// bytes of a line, SYN and that many bytes is a line of dots (the first bit the leftmost), ESC f
// 1 n feeds n blank lines, ESC E ends the label; any other ESC and one byte is a setting.
QImage dymoDots(const QByteArray& data)
{
    int bytes = 0;
    std::vector<QByteArray> lines;
    for (qsizetype i = 0; i < data.size();) {
        const char c = data[i];
        if (c == 0x16 && bytes > 0 && i + bytes < data.size()) {
            lines.push_back(data.mid(i + 1, bytes));
            i += 1 + bytes;
        } else if (c == 0x1b && i + 1 < data.size()) {
            const char command = data[i + 1];
            if (command == 'E' && !lines.empty()) {
                break;
            }
            if (command == 'D' && i + 2 < data.size()) {
                bytes = quint8(data[i + 2]);
                i += 3;
            } else if (command == 'f' && i + 3 < data.size()) {
                lines.insert(lines.end(), quint8(data[i + 3]), QByteArray(bytes, 0));
                i += 4;
            } else {
                i += 2;
            }
        } else {
            ++i;
        }
    }
    QImage image(bytes * 8, int(lines.size()), QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (quint8(lines[std::size_t(y)][x / 8]) & (0x80 >> (x % 8))) {
                image.scanLine(y)[x] = 0;
            }
        }
    }
    return image;
}

} // namespace

void TestPrint::labelPrinterDots_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("module");
    QTest::addColumn<double>("reduction"); // mm, kept for the queue by the print dialog's tab
    QTest::addColumn<int>("reduced"); // dots
    QTest::addColumn<QString>("used");
    // 0.33 mm is 2.64 dots at 203 dpi and 3.90 at 300.
    QTest::newRow("203 dpi") << 203 << 3 << 0.0 << 0
                             << "0.375 mm per module (114 %): 3 dots at 203 dpi";
    QTest::newRow("300 dpi") << 300 << 4 << 0.0 << 0
                             << "0.339 mm per module (103 %): 4 dots at 300 dpi";
    // 0.1 mm is 0.80 dots at 203 dpi, 1.18 at 300; 0.2 mm is 2.36 at 300.
    QTest::newRow("203 dpi, reduced") << 203 << 3 << 0.1 << 1
                                      << "0.375 mm per module (114 %): 3 dots at 203 dpi; bars 1 "
                                         "dot narrower (0.125 mm)";
    QTest::newRow("300 dpi, reduced") << 300 << 4 << 0.2 << 2
                                      << "0.339 mm per module (103 %): 4 dots at 300 dpi; bars 2 "
                                         "dots narrower (0.169 mm)";
}

// What the label printer would print: every bar and space of whole dots, read from the driver's
// data, and decoded. The printer was set up for another queue first (its margins a part of a dot
// off the label printer's grid at 203 dpi), as a user who switches printers has it. The bar width
// reduction kept for the queue takes whole dots off every bar and gives them to every space.
void TestPrint::labelPrinterDots()
{
    QFETCH(int, dpi);
    QFETCH(int, module);
    QFETCH(double, reduction);
    QFETCH(int, reduced);
    QFETCH(QString, used);
    const TestCode& code = testCodes[5];
    generate(QLatin1String(code.code));
    const QString queue = QStringLiteral("dymo%1").arg(dpi);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    QCOMPARE(printer.printerName(), queue);
    print::keepReduction(printer, reduction);
    // Qt's own resolution is none of the queue's.
    QCOMPARE(printer.resolution(), 1200);
    // The queue's label, 2.25 x 4 in, as the print dialog would choose it.
    QVERIFY(printer.setPageSize(
        QPageSize(QSizeF(162, 288), QPageSize::Point, QString(), QPageSize::ExactMatch)));
    QCOMPARE(printer.pageLayout().fullRectPoints().size(), QSize(162, 288));
    QFile::remove(output(queue));
    QVERIFY(form->gestures()->printOn(printer));
    QCOMPARE(message(), "Sent to \u2068" + queue + "\u2069; " + used);
    QVERIFY2(server.waitDone(queue), qPrintable(server.log()));
    QFile file(output(queue));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(server.log()));
    const QByteArray data = file.readAll();
    const QImage dots = dymoDots(data);
    QVERIFY2(!dots.isNull(), qPrintable(server.log()));
    // The first dark dot is the start guard's; the symbol's left edge 11 modules before it.
    int top = 0;
    int left = -1;
    for (; top < dots.height() && left < 0; ++top) {
        for (int x = 0; x < dots.width() && left < 0; ++x) {
            // A reduction of an odd number of dots takes the one more from the bar's right edge.
            left = qGray(dots.pixel(x, top)) < 128 ? x - 11 * module - reduced / 2 : -1;
        }
    }
    QVERIFY2(left >= 0, "no bars");
    QCOMPARE(zbarRead(dots), QString(QLatin1String(code.full)));
    for (int row : { top, top + 35 * module, top + 68 * module - 2 }) {
        const QString faults = dotruns::faults(dots, row, code.bars, module, reduced, left);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(faults)));
    }
}

void TestPrint::rollOnLabelPrinter_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("item"); // the roll in the dialog's list, from its start
    QTest::addColumn<QSizeF>("custom"); // mm typed into the custom roll's fields, if it is that
    QTest::addColumn<QString>("page"); // the driver's own page for it, from its PPD
    QTest::addColumn<QSizeF>("pagePoints"); // its size
    QTest::addColumn<int>("module"); // dots
    QTest::addColumn<bool>("turned");
    // DYMO's 36 x 89 mm is the sample driver's "Large Address", 101 x 252 pt (35.6 x 88.9 mm):
    // narrower than the symbol, which turns.
    QTest::newRow("99012, 203 dpi")
        << 203 << "DYMO 99012" << QSizeF() << "w101h252" << QSizeF(101, 252) << 3 << true;
    QTest::newRow("99012, 300 dpi")
        << 300 << "DYMO 99012" << QSizeF() << "w101h252" << QSizeF(101, 252) << 4 << true;
    // 54 x 70 mm is its "3.5\" Disk", 153 x 198 pt (53.98 x 69.85 mm).
    QTest::newRow("custom roll 54 x 70 mm, 203 dpi")
        << 203 << "Custom roll" << QSizeF(54, 70) << "w153h198" << QSizeF(153, 198) << 3 << false;
}

// A roll printed on the label printer's queue: the driver's own page for that label, the symbol
// centred across it within what the driver prints, every bar and space in whole dots as the
// pattern has them, and read. The printer was another queue's first, as the dialog starts.
void TestPrint::rollOnLabelPrinter()
{
    QFETCH(int, dpi);
    QFETCH(QString, item);
    QFETCH(QSizeF, custom);
    QFETCH(QString, page);
    QFETCH(QSizeF, pagePoints);
    QFETCH(int, module);
    QFETCH(bool, turned);
    const QString queue = QStringLiteral("dymo%1").arg(dpi);
    LabelsDialog dialog(form.get(), std::nullopt);
    QCOMPARE(dialog.printer().printerName(), QString("a4"));
    dialog.printer().setPrinterName(queue);
    auto* stock = dialog.findChild<QComboBox*>(QStringLiteral("stock"));
    stock->setCurrentIndex(stock->findText(item, Qt::MatchStartsWith));
    if (!custom.isEmpty()) {
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("rollWidth"))->setValue(custom.width());
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("rollLength"))->setValue(custom.height());
    }
    const TestCode& code = testCodes[5];
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("codes"))
        ->setPlainText(QLatin1String(code.full));
    QVERIFY2(dialog.ready(), qPrintable(dialog.status()));
    QFile::remove(output(queue));
    QVERIFY2(dialog.printOn(dialog.printer()), qPrintable(dialog.status()));
    QCOMPARE(dialog.printedJob().dpi, dpi);
    QVERIFY2(server.waitDone(queue), qPrintable(server.log()));
    QVERIFY2(server.lastJobOptions().contains(QStringLiteral("PageSize=") + page),
        qPrintable(server.lastJobOptions().join(' ')));
    QCOMPARE(dialog.printer().pageLayout().fullRectPoints().size(), pagePoints.toSize());
    QFile file(output(queue));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(server.log()));
    QImage printed = dymoDots(file.readAll());
    QVERIFY2(!printed.isNull(), qPrintable(server.log()));
    // The driver sends no blank lines after the last dark one: the label goes on, blank, to its
    // length.
    const int length = qRound(pagePoints.height() * dpi / 72.0);
    QVERIFY(printed.height() <= length);
    QImage label(printed.width(), length, QImage::Format_Grayscale8);
    label.fill(255);
    for (int y = 0; y < printed.height(); ++y) {
        std::copy_n(printed.constScanLine(y), printed.width(), label.scanLine(y));
    }
    printed = label;
    QCOMPARE(zbarRead(printed), QString(QLatin1String(code.full)));

    // Across the label: the driver prints from its ImageableArea's left edge, 2 pt in; the ink
    // (bars' top to digits' foot where turned) centred on the label within half a millimetre.
    int first = printed.width();
    int last = -1;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x) {
            if (qGray(printed.pixel(x, y)) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    QVERIFY(last >= 0);
    QVERIFY2(last < printed.width() - 1, "the ink reaches the edge of what the driver prints");
    if (turned) {
        const double centre = (first + last + 1) / 2.0 + 2 * dpi / 72.0;
        const double label = pagePoints.width() * dpi / 72.0 / 2;
        QVERIFY2(std::abs(centre - label) <= 0.5 * dpi / 25.4,
            qPrintable(QStringLiteral("centred at dot %1, not %2").arg(centre).arg(label)));
    }

    // Turned clockwise, a quarter turn back brings the bars upright, the start guard left.
    const QImage dots = turned ? printed.transformed(QTransform().rotate(-90)) : printed;
    int top = 0;
    int left = -1;
    for (; top < dots.height() && left < 0; ++top) {
        for (int x = 0; x < dots.width() && left < 0; ++x) {
            left = qGray(dots.pixel(x, top)) < 128 ? x - 11 * module : -1;
        }
    }
    // The left quiet zone within what the driver prints.
    QVERIFY2(left >= 0, qPrintable(QStringLiteral("the symbol starts at dot %1").arg(left)));
    for (int row : { top, top + 35 * module, top + 68 * module - 2 }) {
        const QString faults = dotruns::faults(dots, row, code.bars, module, 0, left);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("row %1: %2").arg(row).arg(faults)));
    }
}

void TestPrint::marginInTheWay_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("item"); // in the dialog's list, from its start
    QTest::addColumn<double>("offsetDown"); // mm
    QTest::addColumn<QString>("said");
    // One row of 70 x 37 mm labels 0.5 mm from the top: a symbol of some 26.9 mm in the middle
    // starts 5.6 mm below the page's top, inside the A4 queue's 36 pt (12.7 mm).
    QTest::newRow("a sheet's one row, on the A4 queue")
        << "a4"
        << "Custom:" << 0.0
        << "no label of the sheet lies within the printable area: the printer's top margin of "
           "12.7 mm is in the way";
    // 99012's turned symbol, 42.4 mm along at 3 dots a module, starts 23.25 mm down the
    // driver's 88.9 mm page: 20 mm up is 3.25 mm, inside its 14.9 pt (5.26 mm).
    QTest::newRow("99012 moved 20 mm up, on the DYMO queue")
        << "dymo203"
        << "DYMO 99012" << -20.0
        << "no label of the sheet lies within the printable area: the printer's top margin of "
           "5.26 mm is in the way";
}

// Where no label can lie within the printable area, nothing is printed and the message names the
// printer's margin that is in the way.
void TestPrint::marginInTheWay()
{
    QFETCH(QString, queue);
    QFETCH(QString, item);
    QFETCH(double, offsetDown);
    QFETCH(QString, said);
    LabelsDialog dialog(form.get(), std::nullopt);
    dialog.printer().setPrinterName(queue);
    auto* stock = dialog.findChild<QComboBox*>(QStringLiteral("stock"));
    stock->setCurrentIndex(stock->findText(item, Qt::MatchStartsWith));
    if (item == QLatin1String("Custom:")) {
        const std::pair<const char*, double> fields[] = { { "width", 70 }, { "height", 37 },
            { "left", 0 }, { "top", 0.5 }, { "across", 70 }, { "down", 37 } };
        for (const auto& [name, value] : fields) {
            dialog.findChild<QDoubleSpinBox*>(QLatin1String(name))->setValue(value);
        }
        dialog.findChild<QSpinBox*>(QStringLiteral("columns"))->setValue(3);
        dialog.findChild<QSpinBox*>(QStringLiteral("rows"))->setValue(1);
    }
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("offsetDown"))->setValue(offsetDown);
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("codes"))
        ->setPlainText(QLatin1String(testCodes[5].full));
    QVERIFY2(dialog.ready(), qPrintable(dialog.status()));
    QCOMPARE(dialog.printLayout().error, said);
    const int before = server.jobs(queue);
    QVERIFY(!dialog.printOn(dialog.printer()));
    QCOMPARE(server.jobs(queue), before);
    QVERIFY2(dialog.status().endsWith(QStringLiteral("\nNot printed: ") + said + '.'),
        qPrintable(dialog.status()));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
