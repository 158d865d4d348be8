// The labels dialog on the offscreen platform, used from the keyboard alone: Ctrl+L opens it before
// the first bar code, codes typed or pasted one per line, bad lines named, copies, the first label,
// stocks chosen with the arrow keys (one too small refused, one below nominal said), custom
// figures, the preview's page count, a PDF saved through the file dialog or printed to a file
// where there is no printer, what a screen reader
// finds, and all of it kept for the run.
#include "formfixture.h"
#include "labelsheet.h"
#include "testcodes.h"
#include "window/Gestures.h"
#include "window/LabelsDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class TestLabelsDialog : public QObject, private FormFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { closeForm(); }

    void opensBeforeTheFirstBarcode();
    void startsWithTheCurrentCode();
    void keyboardOnly_data();
    void keyboardOnly();
    void stocksByKeyboard_data();
    void stocksByKeyboard();
    void customStock();
    void savesPdfByKeyboard_data();
    void savesPdfByKeyboard();
    void offsetMovesEverySymbol();
    void printsToFileWithoutAPrinter();
    void keptForTheRun();
    void accessibleNames();

private:
    // Ctrl+L on the form; the dialog once it is shown and active.
    LabelsDialog* open();
    template <typename T> T* field(const char* name)
    {
        return form->gestures()->labelsDialog()->findChild<T*>(QLatin1String(name));
    }
    QString pages() { return field<QLabel>("pages")->text(); }
    // Types each line into the focused field, Enter after each but the last.
    static void typeLines(const QStringList& lines)
    {
        for (int k = 0; k < lines.size(); ++k) {
            QTest::keyClicks(focused(), lines[k]);
            if (k + 1 < lines.size()) {
                QTest::keyClick(focused(), Qt::Key_Return);
            }
        }
    }
    // Replaces the focused spin box's value by typing.
    static void typeOver(const QString& value)
    {
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), value);
    }

    QTemporaryDir home;
};

void TestLabelsDialog::initTestCase()
{
    QVERIFY(home.isValid());
    // The file dialog opens in the documents folder of a home of the test's own.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Documents"))));
    // No printer: what is printed is measured in the print test, through CUPS.
    qputenv("CUPS_SERVER", home.filePath(QStringLiteral("no-scheduler")).toLocal8Bit());
}

void TestLabelsDialog::init() { openForm(); }

LabelsDialog* TestLabelsDialog::open()
{
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        return nullptr;
    }
    QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_L));
    LabelsDialog* dialog = form->gestures()->labelsDialog();
    // The keys go where the focus is once the dialog is the application's active window.
    if (!dialog || !QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
        return nullptr;
    }
    return dialog;
}

// Usable before the first bar code: the codes are typed into the dialog, which starts there.
void TestLabelsDialog::opensBeforeTheFirstBarcode()
{
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Print labels"));
    QCOMPARE(focused(), field<QPlainTextEdit>("codes"));
    QCOMPARE(field<QPlainTextEdit>("codes")->toPlainText(), QString());
    QCOMPARE(dialog->status(), QString("Type or paste the codes, one per line."));
    QCOMPARE(pages(), QString("no pages yet"));
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        QCOMPARE(button->isEnabled(), button->text() == QLatin1String("Close"));
    }
}

void TestLabelsDialog::startsWithTheCurrentCode()
{
    generate(QStringLiteral("400638133393"));
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    QCOMPARE(field<QPlainTextEdit>("codes")->toPlainText(), QString("4006381333931"));
    QCOMPARE(dialog->status(),
        QString("1 label on 1 sheet, the bar codes at the nominal size, 0.33 mm per module."));
    QCOMPARE(pages(), QString("of 1 page"));
    QVERIFY(dialog->ready());
}

void TestLabelsDialog::keyboardOnly_data()
{
    QTest::addColumn<QStringList>("lines"); // typed, or pasted where the first is "paste"
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("status");

    // Their 13 digits: none of them read as a UPC-A number too.
    QStringList codes;
    for (const TestCode& code : testCodes) {
        codes << QLatin1String(code.full);
    }
    QTest::newRow("12 codes twice on 21 labels a sheet")
        << codes << "2"
        << ""
        << "of 2 pages"
        << "24 labels on 2 sheets, the bar codes at the nominal size, 0.33 mm per module.";
    QTest::newRow("a partly used sheet from label 20")
        << codes.mid(0, 3) << ""
        << "20"
        << "of 2 pages"
        << "3 labels on 2 sheets, the bar codes at the nominal size, 0.33 mm per module.";
    QTest::newRow("blank and comment lines passed over")
        << QStringList { "# shelf 3", "", "400638133393", "8583-8010 1021" } << ""
        << ""
        << "of 1 page"
        << "2 labels on 1 sheet, the bar codes at the nominal size, 0.33 mm per module.";
    QTest::newRow("a spreadsheet's column pasted")
        << QStringList { "paste", "4006381333931\r\n8583801010215\r\n\t0123456789012\r\n" } << "2"
        << ""
        << "of 1 page"
        << "6 labels on 1 sheet, the bar codes at the nominal size, 0.33 mm per module.";
    QTest::newRow("lines that are more than a code, said")
        << QStringList { "EAN: 4006381333931", "036000291452" } << ""
        << ""
        << "of 1 page"
        << "2 labels on 1 sheet, the bar codes at the nominal size, 0.33 mm per module.\n"
           "Line 1: Left out of the code: \u201cEAN:\u201d\n"
           "Line 2: 036000291452 is also a whole UPC-A number, whose EAN-13 is 0036000291452";
    QTest::newRow("bad lines named, nothing to print")
        << QStringList { "400638133393", "4006381333937", "", "12345" } << ""
        << ""
        << "no pages yet"
        << "Nothing is printed or saved until every line is a code:\n"
           "Line 2: 4006381333937: the check digit of these twelve is 1, not 7\n"
           "Line 4: 5 digits: a code has twelve, or thirteen with its check digit";
}

// Codes typed or pasted, Tab to the copies and the first label, each typed: the preview's page
// count and what the dialog says follow; bad lines are named and nothing can be printed.
void TestLabelsDialog::keyboardOnly()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, copies);
    QFETCH(QString, first);
    QFETCH(QString, pages);
    QFETCH(QString, status);

    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    QCOMPARE(focused(), field<QPlainTextEdit>("codes"));
    if (lines.value(0) == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(lines.value(1));
        QTest::keySequence(focused(), QKeySequence::Paste);
    } else {
        typeLines(lines);
    }
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), field<QSpinBox>("copies"));
    if (!copies.isEmpty()) {
        typeOver(copies);
    }
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), field<QSpinBox>("first"));
    if (!first.isEmpty()) {
        typeOver(first);
    }
    QCOMPARE(this->pages(), pages);
    QCOMPARE(dialog->status(), status);
    const bool ready = pages != QLatin1String("no pages yet");
    QCOMPARE(dialog->ready(), ready);

    // Nothing to print or save until every line is a code; then Alt+D opens the file dialog.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        QCOMPARE(button->isEnabled(), ready || button->text() == QLatin1String("Close"));
    }
    if (ready) {
        bool asked = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                asked = true;
                files->reject();
            }
        });
        poll.start();
        QTest::keyClick(focused(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(asked);
    }
}

void TestLabelsDialog::stocksByKeyboard_data()
{
    QTest::addColumn<int>("down"); // presses of Down from the first stock, L7160
    QTest::addColumn<QString>("starts");
    QTest::addColumn<bool>("ready");
    QTest::newRow("L7165") << 3 << "1 label on 1 sheet, the bar codes at the nominal size" << true;
    // 26.9 mm or so of symbol on a label 25.4 mm tall, 23.4 mm inside its 1 mm margins: a
    // magnification below nominal (87 % or so), said.
    QTest::newRow("5160") << 5 << "1 label on 1 sheet, the bar codes at 8" << true;
    // 113 modules of 0.264 mm: 29.83 mm, and the 1 mm margins either side.
    QTest::newRow("5167") << 8
                          << "Nothing can be printed: the labels are 44.45 \u00d7 12.7 mm; a bar "
                             "code needs at least 31.83 \u00d7 "
                          << false;
}

// Shift+Tab to the stock, Down to another: what fits is said, a stock too small refused with the
// size it would need.
void TestLabelsDialog::stocksByKeyboard()
{
    QFETCH(int, down);
    QFETCH(QString, starts);
    QFETCH(bool, ready);
    generate(QStringLiteral("400638133393"));
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focused(), field<QComboBox>("stock"));
    for (int k = 0; k < down; ++k) {
        QTest::keyClick(focused(), Qt::Key_Down);
    }
    QVERIFY2(dialog->status().startsWith(starts), qPrintable(dialog->status()));
    QCOMPARE(dialog->ready(), ready);
    if (down == 5) {
        QVERIFY2(dialog->status().contains(QStringLiteral(" % of the nominal size, 0.")),
            qPrintable(dialog->status()));
        QVERIFY2(dialog->status().contains(
                     QStringLiteral(": at the nominal size a bar code is 37.29 \u00d7 ")),
            qPrintable(dialog->status()));
        QVERIFY2(dialog->status().endsWith(QStringLiteral(
                     " mm, larger than the 64.67 \u00d7 23.4 mm inside a label's 1 mm "
                     "margins.")),
            qPrintable(dialog->status()));
    }
}

// The last item takes figures typed in, starting from the stock chosen before; a sheet that does
// not fit its page is said.
void TestLabelsDialog::customStock()
{
    generate(QStringLiteral("400638133393"));
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(focused(), Qt::Key_End);
    QVERIFY(field<QGroupBox>("custom")->isVisible());
    QCOMPARE(field<QDoubleSpinBox>("across")->value(), 66.0);
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), field<QComboBox>("customPage"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), field<QSpinBox>("columns"));
    typeOver(QStringLiteral("4"));
    // 7.2 + 3 x 66 + 63.5 = 268.7 mm on a page 210 mm wide.
    QCOMPARE(dialog->status(),
        QString("Nothing can be printed: the labels reach 268.7 mm across a page 210 mm wide."));
    QVERIFY(!dialog->ready());
    typeOver(QStringLiteral("2"));
    QCOMPARE(dialog->status(),
        QString("1 label on 1 sheet, the bar codes at the nominal size, 0.33 mm per module."));
    QCOMPARE(dialog->job().stock.perSheet(), 14);
}

void TestLabelsDialog::savesPdfByKeyboard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "sheet"
                                  << "sheet.pdf";
    QTest::newRow("PDF's own, in capitals") << "sheet.PDF"
                                            << "sheet.PDF";
    // Never a PDF under another type's name.
    QTest::newRow("another type's") << "sheet.jpg"
                                    << "sheet.jpg.pdf";
}

// Alt+D, a name typed into the file dialog, Enter: the PDF in the documents folder, its page and
// its first label's symbol measured and read.
void TestLabelsDialog::savesPdfByKeyboard()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    typeLines({ "400638133393", "858380101021" });
    // An empty folder each time: the dialog's completer would offer the last row's file.
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QVERIFY(QDir(documents).removeRecursively() && QDir().mkpath(documents));
    QString folder;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!files || !files->isVisible()) {
            return;
        }
        poll.stop();
        folder = files->directory().absolutePath();
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start();
    QTest::keyClick(focused(), Qt::Key_D, Qt::AltModifier);
    // A button's key clicks it as a user would see it pressed, a moment later.
    QTRY_VERIFY(!folder.isEmpty());
    poll.stop();
    QCOMPARE(folder, documents);
    const QString pdf = documents + QLatin1Char('/') + saved;
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(QFile::exists(documents + QLatin1Char('/') + typed), typed == saved);
    // The path set apart, so that it reads in a right-to-left sentence too.
    QVERIFY2(
        dialog->status().endsWith(QStringLiteral("\nSaved 1 sheet as \u2068%1\u2069.").arg(pdf)),
        qPrintable(dialog->status()));

    const QImage page = labelsheet::renderPage(pdf, 1, 600);
    QVERIFY(!page.isNull());
    QCOMPARE(page.width(), 4959); // A4: 595 points of a PDF at 600 dpi
    // L7160's first two labels, from the published figures.
    const labelsheet::Grid grid { 3, 7.2, 15.15, 66.0, 38.1, 63.5, 38.1 };
    const char* const read[] = { "4006381333931", "8583801010215" };
    for (int label = 1; label <= 2; ++label) {
        const labelsheet::Measured m = labelsheet::measure(page, 600, grid.label(label));
        QCOMPARE(m.fault, QString());
        QCOMPARE(m.read, QString(read[label - 1]));
        const QPointF off = m.centre - grid.label(label).center();
        QVERIFY(std::abs(off.x()) <= 0.1 && std::abs(off.y()) <= 0.1);
    }
    QVERIFY(labelsheet::measure(page, 600, grid.label(3)).blank);
}

// A printer that lands a little off: the offset typed in moves every symbol by as much, across and
// down.
void TestLabelsDialog::offsetMovesEverySymbol()
{
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    typeLines({ "400638133393", "858380101021", "012345678901", "123456789012" });
    for (int k = 0; k < 3; ++k) {
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    QCOMPARE(focused(), field<QDoubleSpinBox>("offsetAcross"));
    typeOver(QStringLiteral("1.5"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), field<QDoubleSpinBox>("offsetDown"));
    typeOver(QStringLiteral("-0.8"));
    QCOMPARE(dialog->job().offset, QPointF(1.5, -0.8));
    const QString pdf = home.filePath(QStringLiteral("offset.pdf"));
    QVERIFY(dialog->save(pdf));

    const QImage page = labelsheet::renderPage(pdf, 1, 600);
    QVERIFY(!page.isNull());
    const labelsheet::Grid grid { 3, 7.2, 15.15, 66.0, 38.1, 63.5, 38.1 };
    for (int label = 1; label <= 4; ++label) {
        const labelsheet::Measured m = labelsheet::measure(page, 600, grid.label(label));
        QCOMPARE(m.fault, QString());
        const QPointF off = m.centre - grid.label(label).center() - QPointF(1.5, -0.8);
        QVERIFY2(std::abs(off.x()) <= 0.1 && std::abs(off.y()) <= 0.1,
            qPrintable(QStringLiteral("label %1 is %2, %3 mm off the offset place")
                           .arg(label)
                           .arg(off.x())
                           .arg(off.y())));
    }
}

// No printer: Alt+P, and the print dialog prints to a file it names in the documents folder, not
// to a bare folder (which Qt offers on any platform but X); Enter writes the sheet there.
void TestLabelsDialog::printsToFileWithoutAPrinter()
{
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    typeLines({ "400638133393" });
    const QString expected = home.filePath(QStringLiteral("Documents/labels.pdf"));
    QFile::remove(expected);
    QString offered;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!print || !print->isVisible()) {
            return;
        }
        poll.stop();
        auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        offered = file ? file->text() : QStringLiteral("no file field");
        // A folder offered would end in a message box, not in a file.
        if (offered == expected) {
            QTest::keyClick(print, Qt::Key_Return);
        } else {
            print->reject();
        }
    });
    poll.start();
    QTest::keyClick(focused(), Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(!offered.isEmpty());
    QCOMPARE(offered, expected);
    QTRY_VERIFY2(dialog->status().endsWith(
                     QStringLiteral("\nSent 1 sheet to \u2068%1\u2069.").arg(expected)),
        qPrintable(dialog->status()));
    const QImage page = labelsheet::renderPage(expected, 1, 600);
    QVERIFY(!page.isNull());
    const labelsheet::Grid grid { 3, 7.2, 15.15, 66.0, 38.1, 63.5, 38.1 };
    const labelsheet::Measured m = labelsheet::measure(page, 600, grid.label(1));
    QCOMPARE(m.fault, QString());
    QCOMPARE(m.read, QString("4006381333931"));
}

// Closed with Escape and opened again: what was typed is still there, for as long as the program
// runs.
void TestLabelsDialog::keptForTheRun()
{
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    typeLines({ "400638133393" });
    QTest::keyClick(focused(), Qt::Key_Tab);
    typeOver(QStringLiteral("5"));
    QTest::keyClick(focused(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    generate(QStringLiteral("858380101021"));
    QCOMPARE(open(), dialog);
    QCOMPARE(field<QPlainTextEdit>("codes")->toPlainText(), QString("400638133393"));
    QCOMPARE(field<QSpinBox>("copies")->value(), 5);
}

// What a screen reader finds: every field named as its label says, the buttons by their text, the
// page count and the status as text.
void TestLabelsDialog::accessibleNames()
{
    generate(QStringLiteral("400638133393"));
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    // A combo box is named by its current item, and labelled by its label, as Orca reads it.
    QAccessibleInterface* stock = QAccessible::queryAccessibleInterface(field<QComboBox>("stock"));
    QVERIFY(stock->text(QAccessible::Name).startsWith(QStringLiteral("L7160: A4, 3 \u00d7 7")));
    const auto labelledBy = stock->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QCOMPARE(labelledBy.value(0).first->text(QAccessible::Name), QString("Stock:"));
    const std::pair<const char*, const char*> named[] = { { "codes", "Codes, one per line" },
        { "copies", "Copies of each code" }, { "first", "First label on the first sheet" },
        { "offsetAcross", "Printer offset across" }, { "offsetDown", "Printer offset down" },
        { "page", "Preview page" }, { "preview", "Preview of the sheets" },
        { "columns", "Columns" }, { "across", "Pitch across" } };
    for (const auto& [object, name] : named) {
        QWidget* widget = dialog->findChild<QWidget*>(QLatin1String(object));
        QVERIFY2(widget, object);
        QCOMPARE(accessibleName(widget), QString(name));
    }
    QStringList buttons;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        buttons << accessibleName(button);
    }
    buttons.sort();
    QCOMPARE(buttons, QStringList({ "Close", "Print\u2026", "Save as PDF\u2026" }));
    QCOMPARE(accessibleName(field<QLabel>("pages")), QString("of 1 page"));
    QCOMPARE(accessibleName(field<QLabel>("status")), dialog->status());
    QAccessibleInterface* preview
        = QAccessible::queryAccessibleInterface(field<QWidget>("preview"));
    QCOMPARE(preview->text(QAccessible::Description), QString("Page 1 of 1"));
}

QTEST_MAIN(TestLabelsDialog)
#include "tst_labelsdialog.moc"
