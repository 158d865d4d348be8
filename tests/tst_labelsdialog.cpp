// The labels dialog on the offscreen platform, used from the keyboard alone: Ctrl+L opens it before
// the first bar code, codes typed or pasted one per line, bad lines named, copies, the first label,
// stocks chosen with the arrow keys (one too small refused, one below nominal said), custom
// figures, the preview's pages, a PDF saved through the file dialog or printed to a file where
// there is no printer, what a screen reader finds, all of it kept for the run and much between
// runs; lists and tables opened from files; and the dialog within a 1024 x 768 screen in every
// language and desktop face.
#include "formfixture.h"
#include "labelsheet.h"
#include "testcodes.h"
#include "window/Gestures.h"
#include "window/LabelsDialog.h"
#include "window/SheetPreview.h"
#include "zbar.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A language's translations, Qt's and the program's, installed for as long as this lives.
class Language {
public:
    explicit Language(const QString& name)
    {
        if (name.isEmpty()) {
            return;
        }
        QLocale::setDefault(QLocale(name));
        for (const auto& [catalog, folder] :
            { std::pair {
                  QStringLiteral("qtbase_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath) },
                std::pair { QStringLiteral("ean13_"), QStringLiteral(":/i18n") } }) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(catalog + name, folder)) {
                QCoreApplication::installTranslator(translator.get());
                translators_.push_back(std::move(translator));
            }
        }
        QGuiApplication::setLayoutDirection(QLocale().textDirection());
    }
    ~Language()
    {
        for (const auto& translator : translators_) {
            QCoreApplication::removeTranslator(translator.get());
        }
        QLocale::setDefault(before_);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    const QLocale before_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// The controls of the dialog whose text does not fit them: cut, or elided.
QStringList cutTexts(QWidget& dialog)
{
    QStringList cut;
    const auto say = [&cut](QWidget* widget, const QString& text, QSize needs) {
        cut << QStringLiteral("%1 \u201C%2\u201D needs %3 x %4 px of %5 x %6")
                   .arg(widget->objectName(), text)
                   .arg(needs.width())
                   .arg(needs.height())
                   .arg(widget->width())
                   .arg(widget->height());
    };
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
            const QSize needs = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
            if (needs.width() > label->contentsRect().width()
                || needs.height() > label->contentsRect().height()) {
                say(label, label->text(), needs);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->sizeHint().width() > button->width()
                || button->sizeHint().height() > button->height()) {
                say(button, button->text(), button->sizeHint());
            }
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            const QRect field = box->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            const QSize needs = box->fontMetrics().size(0, box->currentText());
            if (needs.width() > field.width()) {
                say(box, box->currentText(), needs);
            }
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            if (spin->minimumSizeHint().width() > spin->width()) {
                say(spin, spin->text(), spin->minimumSizeHint());
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            const int needs = group->fontMetrics().horizontalAdvance(group->title());
            if (needs > group->width()) {
                say(group, group->title(), QSize(needs, 0));
            }
        }
    }
    return cut;
}

// A spreadsheet's export: a header, semicolons, quotes, CRLF.
const QByteArray shopTable = "Name;EAN;Qty\r\n\"Blue mug\";400638133393;3\r\n"
                             "\"M\xc3\xbcsli, 500 g\";8583801010215;0\r\nTea;0123456789012;2\r\n";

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
    void rollsOffered_data();
    void rollsOffered();
    void customRoll_data();
    void customRoll();
    void testPage_data();
    void testPage();
    void savesPdfByKeyboard_data();
    void savesPdfByKeyboard();
    void offsetMovesEverySymbol();
    void printsToFileWithoutAPrinter();
    void keptForTheRun();
    void accessibleNames();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void givesTheRoomBack();
    void opensOverTheWindow();
    void previewReadable();
    void previewPageByPage();
    void opensAList_data();
    void opensAList();
    void openListByKeyboard();
    void tableColumns();
    void keptBetweenRuns();
    void familyInLists();
    void takesTheWindowsKind();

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
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("Pictures"))));
    // No printer: what is printed is measured in the print test, through CUPS.
    qputenv("CUPS_SERVER", home.filePath(QStringLiteral("no-scheduler")).toLocal8Bit());
}

void TestLabelsDialog::init()
{
    // Every test starts from a first run: nothing remembered.
    QSettings(QCoreApplication::applicationName(), QCoreApplication::applicationName()).clear();
    openForm();
}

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
        QCOMPARE(button->isEnabled(),
            button->text() == QLatin1String("Close") || button->objectName() == "openList"
                || button->objectName() == "testPage");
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
        QCOMPARE(button->isEnabled(),
            ready || button->text() == QLatin1String("Close") || button->objectName() == "openList"
                || button->objectName() == "testPage");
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

void TestLabelsDialog::rollsOffered_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("page"); // mm, from the makers' figures
    QTest::addColumn<bool>("turned");
    // 36 mm less the 1 mm margins is narrower than the 37.29 mm of a nominal symbol.
    QTest::newRow("DYMO 99012") << "DYMO 99012: a roll of 36 \u00d7 89 mm labels"
                                << "99012" << QSizeF(36, 89) << true;
    QTest::newRow("DYMO 11354") << "DYMO 11354: a roll of 57 \u00d7 32 mm labels"
                                << "11354" << QSizeF(57, 32) << false;
    // 2.25 x 1.25 in.
    QTest::newRow("Zebra") << "Zebra 2.25 \u00d7 1.25 in: a roll of 57.15 \u00d7 31.75 mm labels"
                           << "2.25x1.25in" << QSizeF(57.15, 31.75) << false;
}

// The label printers' rolls follow the sheets: one label a page of the label's size, the symbol
// turned on a label narrower than it; the roll is kept for the next run.
void TestLabelsDialog::rollsOffered()
{
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(QSizeF, page);
    QFETCH(bool, turned);
    {
        LabelsDialog dialog(form.get(), std::nullopt);
        auto* stock = dialog.findChild<QComboBox*>(QStringLiteral("stock"));
        const int index = stock->findText(item);
        QVERIFY2(index > int(labels::stocks().size()) - 1, qPrintable(item));
        QVERIFY(index < stock->count() - 1);
        stock->setCurrentIndex(index);
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("codes"))->setPlainText("400638133393");
        QCOMPARE(dialog.job().stock.name, name);
        QCOMPARE(dialog.job().stock.perSheet(), 1);
        const QSizeF size = dialog.job().stock.pageSize();
        QVERIFY2(
            qAbs(size.width() - page.width()) < 0.01 && qAbs(size.height() - page.height()) < 0.01,
            qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QVERIFY2(dialog.ready(), qPrintable(dialog.status()));
        QCOMPARE(dialog.pdfLayout().fit.turned, turned);
        QVERIFY(!dialog.findChild<QGroupBox*>(QStringLiteral("custom"))->isVisibleTo(&dialog));
    }
    LabelsDialog again(form.get(), std::nullopt);
    QCOMPARE(again.job().stock.name, name);
}

void TestLabelsDialog::customRoll_data()
{
    QTest::addColumn<double>("width"); // mm typed in
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("name"); // as --labels takes it
    QTest::addColumn<bool>("turned");
    QTest::addColumn<QString>("said"); // the status, as the command line says it for --labels
    QTest::newRow("57 x 32 mm") << 57.0 << 32.0 << "57x32mm" << false
                                << "2 labels, one a page, the bar codes at the nominal size, 0.33 "
                                   "mm per module.";
    // 36.5 mm less the 1 mm margins is narrower than the 37.29 mm of a nominal symbol.
    QTest::newRow("36.5 x 89 mm, turned")
        << 36.5 << 89.0 << "36.5x89mm" << true
        << "2 labels, one a page, the bar codes at the nominal size, 0.33 mm per module.";
    // At 80 % (0.264 mm) the symbol is 113 modules wide, 29.83 mm, and 2 mm of margins more.
    QTest::newRow("too small")
        << 20.0 << 15.0 << "20x15mm" << false
        << "Nothing can be printed: the labels are 20 \u00d7 15 mm; a bar code needs at least "
           "31.83 \u00d7 23.52 mm, even at 80 % of its nominal size (0.264 mm per module).";
    // The fields stop at what --labels takes: 1000 mm.
    QTest::newRow("two metres") << 2000.0 << 60.0 << "1000x60mm" << false
                                << "2 labels, one a page, the bar codes at the nominal size, 0.33 "
                                   "mm per module.";
}

// A roll of any size, beside the custom sheet: one label a page, named and laid out as --labels
// does with that size, and kept for the next run.
void TestLabelsDialog::customRoll()
{
    QFETCH(double, width);
    QFETCH(double, length);
    QFETCH(QString, name);
    QFETCH(bool, turned);
    QFETCH(QString, said);
    {
        LabelsDialog dialog(form.get(), std::nullopt);
        auto* stock = dialog.findChild<QComboBox*>(QStringLiteral("stock"));
        const int index = stock->findText(QStringLiteral("Custom roll"), Qt::MatchStartsWith);
        // Before the custom sheet, the list's last.
        QCOMPARE(index, stock->count() - 2);
        stock->setCurrentIndex(index);
        QVERIFY(dialog.findChild<QGroupBox*>(QStringLiteral("customRoll"))->isVisibleTo(&dialog));
        QVERIFY(!dialog.findChild<QGroupBox*>(QStringLiteral("custom"))->isVisibleTo(&dialog));
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("rollWidth"))->setValue(width);
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("rollLength"))->setValue(length);
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("codes"))
            ->setPlainText("400638133393\n858380101021");
        QCOMPARE(dialog.job().stock.name, name);
        QCOMPARE(dialog.job().stock.perSheet(), 1);
        QCOMPARE(dialog.job().stock.pageSize(), dialog.job().stock.label);
        QCOMPARE(dialog.status(), said);
        QCOMPARE(dialog.ready(), !said.startsWith(QLatin1String("Nothing")));
        QCOMPARE(dialog.pdfLayout().fit.turned, turned);
    }
    LabelsDialog again(form.get(), std::nullopt);
    QCOMPARE(again.job().stock.name, name);
    QVERIFY(again.findChild<QGroupBox*>(QStringLiteral("customRoll"))->isVisibleTo(&again));
}

void TestLabelsDialog::testPage_data()
{
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QPointF>("offset"); // mm, right and down
    QTest::addColumn<QSizeF>("label"); // mm, from the makers' figures
    QTest::addColumn<QPointF>("centre"); // mm on the page: half the label, and the offset
    QTest::newRow("DYMO 99012") << "99012" << QPointF() << QSizeF(36, 89) << QPointF(18, 44.5);
    QTest::newRow("DYMO 99012, off")
        << "99012" << QPointF(1.5, -0.8) << QSizeF(36, 89) << QPointF(19.5, 43.7);
    QTest::newRow("DYMO 11354, off")
        << "11354" << QPointF(-1, 2) << QSizeF(57, 32) << QPointF(27.5, 18);
}

// The test page printed to a file: a page of the roll's size, its centre mark where the offset
// puts it, and no codes needed to print it.
void TestLabelsDialog::testPage()
{
    QFETCH(QString, roll);
    QFETCH(QPointF, offset);
    QFETCH(QSizeF, label);
    QFETCH(QPointF, centre);
    LabelsDialog dialog(form.get(), std::nullopt);
    auto* stock = dialog.findChild<QComboBox*>(QStringLiteral("stock"));
    for (int k = 0; k < stock->count(); ++k) {
        if (stock->itemText(k).contains(QStringLiteral(" %1: ").arg(roll))) {
            stock->setCurrentIndex(k);
        }
    }
    QCOMPARE(dialog.job().stock.name, roll);
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("offsetAcross"))->setValue(offset.x());
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("offsetDown"))->setValue(offset.y());
    QVERIFY(!dialog.ready());
    const QString pdf = home.filePath(QStringLiteral("test-page.pdf"));
    QFile::remove(pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY2(dialog.printTestPageOn(printer), qPrintable(dialog.status()));
    QVERIFY2(dialog.status().contains(QStringLiteral("Sent a test page to")),
        qPrintable(dialog.status()));

    constexpr double dpi = 300;
    const QImage page = labelsheet::renderPage(pdf, 1, dpi);
    QVERIFY(!page.isNull());
    const auto px = [](double mm) { return int(std::lround(mm / 25.4 * dpi)); };
    // Qt gives a custom page whole points: within 0.36 mm.
    QVERIFY2(std::abs(page.width() - px(label.width())) <= px(0.36)
            && std::abs(page.height() - px(label.height())) <= px(0.36),
        qPrintable(QStringLiteral("%1 x %2 px").arg(page.width()).arg(page.height())));
    const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The mark's upright arm across a row 2 mm below its centre, its level arm down a column 2 mm
    // right of it: near the centre, clear of the ruler and the outline.
    const auto middle = [](const QList<int>& at) {
        return at.isEmpty() ? -1.0 : (at.first() + at.last() + 1) / 2.0 * 25.4 / dpi;
    };
    QList<int> across;
    for (int x = px(centre.x() - 5); x < px(centre.x() + 5); ++x) {
        if (dark(x, px(centre.y() + 2))) {
            across << x;
        }
    }
    QList<int> down;
    for (int y = px(centre.y() - 5); y < px(centre.y() + 5); ++y) {
        if (dark(px(centre.x() + 2), y)) {
            down << y;
        }
    }
    QVERIFY2(std::abs(middle(across) - centre.x()) <= 0.1,
        qPrintable(QStringLiteral("across at %1 mm").arg(middle(across))));
    QVERIFY2(std::abs(middle(down) - centre.y()) <= 0.1,
        qPrintable(QStringLiteral("down at %1 mm").arg(middle(down))));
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

// Alt+D, a name typed into the file dialog, Enter: the PDF in the bar code's save folder, its page
// and its first label's symbol measured and read.
void TestLabelsDialog::savesPdfByKeyboard()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    typeLines({ "400638133393", "858380101021" });
    // An empty folder each time: the dialog's completer would offer the last row's file.
    // The bar code's save folder, where the window's own save opens.
    const QString documents = home.filePath(QStringLiteral("Pictures"));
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

// No printer: Alt+P, and the print dialog prints to a file it names in the save folder, not
// to a bare folder (which Qt offers on any platform but X); Enter writes the sheet there.
void TestLabelsDialog::printsToFileWithoutAPrinter()
{
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    typeLines({ "400638133393" });
    const QString expected = home.filePath(QStringLiteral("Pictures/labels.pdf"));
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
    QCOMPARE(buttons,
        QStringList(
            { "Close", "Open list\u2026", "Print\u2026", "Save as PDF\u2026", "Test page\u2026" }));
    QCOMPARE(accessibleName(field<QLabel>("pages")), QString("of 1 page"));
    QCOMPARE(accessibleName(field<QLabel>("status")), dialog->status());
    QAccessibleInterface* preview
        = QAccessible::queryAccessibleInterface(field<QWidget>("preview"));
    QCOMPARE(preview->text(QAccessible::Description), QString("Page 1 of 1"));
}

void TestLabelsDialog::fitsTheScreen_data()
{
    QTest::addColumn<QString>("language"); // empty for English
    QTest::addColumn<QString>("face"); // empty for Qt's own
    QTest::addColumn<int>("points");
    for (const char* language : { "", "de", "fr", "es", "pt_BR", "pl", "ar" }) {
        const QString name = *language ? QLatin1String(language) : QStringLiteral("en");
        QTest::newRow(qPrintable(name + QStringLiteral(", Qt's face"))) << language << "" << 0;
        QTest::newRow(qPrintable(name + QStringLiteral(", GNOME's Cantarell 11")))
            << language << "Cantarell" << 11;
        QTest::newRow(qPrintable(name + QStringLiteral(", Plasma's Noto Sans 10")))
            << language << "Noto Sans" << 10;
    }
}

// At its largest (a custom stock's fields, a table's columns, bad rows in the status) the dialog,
// with room for a title bar and borders, fits a 1024 x 768 screen and the screen it is on, and
// every control's text fits the control: with the custom sheet's fields, and with the roll's.
void TestLabelsDialog::fitsTheScreen()
{
    QFETCH(QString, language);
    QFETCH(QString, face);
    QFETCH(int, points);
    closeForm();
    const Language installed(language);
    const QFont before = QApplication::font();
    if (!face.isEmpty()) {
        QFont font(face, points);
        QVERIFY2(QFontInfo(font).family() == face, qPrintable(QFontInfo(font).family()));
        QApplication::setFont(font);
    }
    openForm();
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    // The shop's table, then rows of every field whose code's check digit is wrong
    // (400638133393 takes 1).
    QStringList rows { QString::fromUtf8(shopTable).trimmed() };
    for (int k = 0; k < 40; ++k) {
        rows << QStringLiteral("\"Red mug %1\";4006381333932;%1").arg(k + 1);
    }
    field<QPlainTextEdit>("codes")->setPlainText(rows.join(QStringLiteral("\r\n")));

    const QSize frame(16, 48); // as the dialog keeps room for a window manager's frame
    const QRect available = dialog->screen()->availableGeometry();
    QStringList faults;
    const int last = field<QComboBox>("stock")->count() - 1;
    // The custom sheet is the list's last stock, the custom roll the one before it.
    for (const auto& [stock, fields] :
        { std::pair { last, "custom" }, std::pair { last - 1, "customRoll" } }) {
        field<QComboBox>("stock")->setCurrentIndex(stock);
        QTest::qWait(0);
        const QString where = QLatin1String(fields) + QStringLiteral(": ");
        if (!field<QGroupBox>(fields)->isVisible() || !field<QGroupBox>("table")->isVisible()) {
            faults << where + QStringLiteral("the stock's fields or the table's columns hidden");
        }
        // Its first line, six bad rows and how many more.
        if (dialog->status().count(QLatin1Char('\n')) < 7) {
            faults << where + dialog->status();
        }
        // The codes still show four lines.
        auto* codes = field<QPlainTextEdit>("codes");
        if (codes->viewport()->height() < 4 * codes->fontMetrics().lineSpacing()) {
            faults << where + QStringLiteral("codes %1 px").arg(codes->viewport()->height());
        }
        const QSize size = dialog->size();
        if (size.width() + frame.width() > 1024 || size.height() + frame.height() > 768) {
            faults << where + QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        }
        if (!available.contains(dialog->frameGeometry())) {
            faults << where + QStringLiteral("off the screen");
        }
        for (const QString& cut : cutTexts(*dialog)) {
            faults << where + cut;
        }
    }
    QApplication::setFont(before);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Many bad lines, then few: the dialog stays within the screen, and shrinks back to its size; so
// it does from its largest.
void TestLabelsDialog::givesTheRoomBack()
{
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    typeLines({ "400638133393" });
    const QSize few = dialog->size();
    QStringList bad;
    for (int k = 0; k < 60; ++k) {
        bad << QStringLiteral("a line that is no code at all, number ") + QString::number(k);
    }
    field<QPlainTextEdit>("codes")->setPlainText(bad.join(QLatin1Char('\n')));
    QVERIFY(dialog->status().startsWith(QStringLiteral("Nothing is printed or saved")));
    const QRect available = dialog->screen()->availableGeometry();
    QVERIFY(available.contains(dialog->frameGeometry()));
    QVERIFY(dialog->height() >= few.height());
    QVERIFY(dialog->height() <= 768 - 48);
    field<QPlainTextEdit>("codes")->setPlainText(QStringLiteral("400638133393"));
    QCOMPARE(dialog->size(), few);

    // At its largest, a custom sheet and a table, and back to the first stock and one code.
    auto* stock = field<QComboBox>("stock");
    const int first = stock->currentIndex();
    stock->setCurrentIndex(stock->count() - 1);
    field<QPlainTextEdit>("codes")->setPlainText(QString::fromUtf8(shopTable));
    QVERIFY(field<QGroupBox>("table")->isVisible() && field<QGroupBox>("custom")->isVisible());
    QVERIFY(dialog->height() > few.height());
    stock->setCurrentIndex(first);
    field<QPlainTextEdit>("codes")->setPlainText(QStringLiteral("400638133393"));
    QCOMPARE(dialog->size(), few);
}

// Opened over the window, its middle on the window's, within the screen.
void TestLabelsDialog::opensOverTheWindow()
{
    form->move(300, 200);
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    const QPoint off = dialog->frameGeometry().center() - form->frameGeometry().center();
    QVERIFY2(off.manhattanLength() <= 2,
        qPrintable(QStringLiteral("%1, %2 px off").arg(off.x()).arg(off.y())));
}

// A label in the preview reads as on paper: at the real size and zoomed in, a scanner reads its
// bar code off the screen; zoomed out it is smaller, fitted to the width the page is as wide as
// the preview; with a bad line there is no page, as the status says.
void TestLabelsDialog::previewReadable()
{
    generate(QStringLiteral("400638133393"));
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    auto* preview = field<SheetPreview>("preview");
    QCOMPARE(preview->pages(), 1);
    QCOMPARE(preview->zoomFactor(), 1.0);
    QTest::keySequence(dialog, QKeySequence::ZoomIn);
    QVERIFY(preview->zoomFactor() > 1.0);
    auto* view = preview->findChild<QGraphicsView*>();
    QVERIFY(view);
    // L7160's first label, 7.2 + 31.75 mm across and 15.15 + 19.05 mm down, in the middle.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    QTRY_COMPARE(zbarRead(view->viewport()->grab().toImage()), QString("4006381333931"));
    const double zoomed = preview->zoomFactor();
    QTest::keySequence(dialog, QKeySequence::ZoomOut);
    QTest::keySequence(dialog, QKeySequence::ZoomOut);
    QVERIFY(preview->zoomFactor() < zoomed);
    field<QToolButton>("fitWidth")->click();
    QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
    field<QToolButton>("fitPage")->click();
    QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitInView);

    field<QPlainTextEdit>("codes")->setPlainText(QStringLiteral("400638133393\n12345"));
    QCOMPARE(preview->pages(), 0);
    QCOMPARE(pages(), QString("no pages yet"));
    QVERIFY(dialog->status().startsWith(QStringLiteral("Nothing is printed or saved")));
    QCOMPARE(accessibleName(field<QToolButton>("zoomIn")), QString("Zoom in"));
}

// Two sheets: the page field turns the preview's page, as a screen reader hears, and its bar code
// is drawn.
void TestLabelsDialog::previewPageByPage()
{
    generate(QStringLiteral("400638133393"));
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    field<QSpinBox>("copies")->setValue(22);
    auto* preview = field<SheetPreview>("preview");
    QCOMPARE(preview->pages(), 2);
    QCOMPARE(preview->currentPage(), 1);
    field<QSpinBox>("page")->setValue(2);
    QCOMPARE(preview->currentPage(), 2);
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(preview);
    QCOMPARE(described->text(QAccessible::Description), QString("Page 2 of 2"));

    // Its bar code drawn: the 22nd label, the first of the second sheet, in the middle of the view
    // at twice its size, in a preview large enough for a label.
    dialog->resize(1400, 1000);
    preview->zoomIn(2);
    auto* view = preview->findChild<QGraphicsView*>();
    QVERIFY(view && view->scene());
    QList<QGraphicsItem*> sheets;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (item->boundingRect().width() > 100 && !item->parentItem()) {
            sheets << item;
        }
    }
    std::sort(sheets.begin(), sheets.end(),
        [](QGraphicsItem* a, QGraphicsItem* b) { return a->y() < b->y(); });
    QCOMPARE(sheets.size(), 2);
    const QRectF sheet = sheets[1]->sceneBoundingRect();
    const double perMm = sheet.width() / 210; // A4
    // L7160's first label's middle: 7.2 + 31.75 mm across, 15.15 + 19.05 mm down.
    view->centerOn(sheet.topLeft() + QPointF(38.95, 34.2) * perMm);
    QTRY_COMPARE(zbarRead(view->viewport()->grab().toImage()), QString("4006381333931"));
}

void TestLabelsDialog::opensAList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("labels"); // of the good lines
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("status");
    QTest::newRow("a plain list, BOM and CRLF")
        << QByteArray("\xef\xbb\xbf"
                      "400638133393\r\n# a comment\r\n858380101021\r\n")
        << 2 << true
        << "2 labels on 1 sheet, the bar codes at the nominal size, 0.33 mm per module.";
    QTest::newRow("a bad line named by the file's own line")
        << QByteArray("400638133393\n\n4006381333937\n") << 1 << false
        << "Nothing is printed or saved until every line is a code:\n"
           "Line 3: 4006381333937: the check digit of these twelve is 1, not 7";
    QTest::newRow("no file") << QByteArray() << 0 << false
                             << "Not read: \u2068%1\u2069: No such file or directory.";
}

// A list file read into the codes: its labels, or what is wrong by the file's own lines.
void TestLabelsDialog::opensAList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, labels);
    QFETCH(bool, ready);
    QFETCH(QString, status);
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    const QString path = home.filePath(QStringLiteral("list.txt"));
    QFile::remove(path);
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    QCOMPARE(dialog->openList(path), !bytes.isEmpty());
    QCOMPARE(dialog->status(), status.arg(path));
    QCOMPARE(int(dialog->job().codes.size()), labels);
    QCOMPARE(dialog->ready(), ready);
}

// Ctrl+O opens the desktop's file dialog, in the documents folder at first; a name typed and
// Enter read the file.
void TestLabelsDialog::openListByKeyboard()
{
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    QFile file(home.filePath(QStringLiteral("Documents/shelf.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("400638133393\n858380101021\n") > 0);
    file.close();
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
        QTest::keyClicks(name, QStringLiteral("shelf.txt"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll.start();
    QTest::keySequence(focused(), QKeySequence::Open);
    QTRY_VERIFY(!folder.isEmpty());
    QCOMPARE(folder, home.filePath(QStringLiteral("Documents")));
    QTRY_COMPARE(
        field<QPlainTextEdit>("codes")->toPlainText(), QString("400638133393\n858380101021\n"));
    QCOMPARE(int(dialog->job().codes.size()), 2);
}

// A spreadsheet's table: its columns offered, the code column found by its header; each row as
// many labels as its quantity, with its text; no quantity column chosen; the choice kept for the
// next run.
void TestLabelsDialog::tableColumns()
{
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    const QString path = home.filePath(QStringLiteral("shop.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(shopTable) == shopTable.size());
    file.close();
    QVERIFY(dialog->openList(path));
    QVERIFY(field<QGroupBox>("table")->isVisible());
    auto* code = field<QComboBox>("codeColumn");
    QCOMPARE(code->currentText(), QString("2: EAN"));
    QCOMPARE(code->count(), 3);
    QCOMPARE(field<QComboBox>("quantityColumn")->itemText(0), QString("None"));
    auto* quantity = field<QComboBox>("quantityColumn");
    quantity->setCurrentIndex(quantity->findText(QStringLiteral("3: Qty")));
    emit quantity->activated(quantity->currentIndex());
    // Blue mug 3, Müsli 0, Tea 2.
    QCOMPARE(int(dialog->job().codes.size()), 5);
    QCOMPARE(dialog->job().codes[0].digits, std::string("4006381333931"));
    QCOMPARE(dialog->job().codes[3].digits, std::string("0123456789012"));
    QVERIFY(dialog->job().texts.empty());

    auto* text = field<QComboBox>("text1Column");
    text->setCurrentIndex(text->findText(QStringLiteral("1: Name")));
    emit text->activated(text->currentIndex());
    QCOMPARE(int(dialog->job().texts.size()), 5);
    QCOMPARE(dialog->job().texts[0], QStringList { "Blue mug" });
    quantity->setCurrentIndex(0);
    emit quantity->activated(0);
    QCOMPARE(int(dialog->job().codes.size()), 3);
    QCOMPARE(dialog->job().texts[1], QStringList { "M\u00fcsli, 500 g" });

    // The next run, the same export: its columns as chosen, by their header.
    LabelsDialog next(form.get(), std::nullopt);
    QVERIFY(next.openList(path));
    QCOMPARE(next.findChild<QComboBox*>(QStringLiteral("text1Column"))->currentText(),
        QString("1: Name"));
    QVERIFY(!next.job().texts.empty());
    QCOMPARE(next.job().texts[0], QStringList { "Blue mug" });
}

// The stock, the custom figures, the offset, the first label, the copies and the columns, kept
// from one run to the next; the codes are not.
void TestLabelsDialog::keptBetweenRuns()
{
    {
        LabelsDialog first(form.get(), std::nullopt);
        first.findChild<QComboBox*>(QStringLiteral("stock"))->setCurrentIndex(3);
        first.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(4);
        first.findChild<QSpinBox*>(QStringLiteral("first"))->setValue(6);
        first.findChild<QDoubleSpinBox*>(QStringLiteral("offsetAcross"))->setValue(1.5);
        first.findChild<QDoubleSpinBox*>(QStringLiteral("offsetDown"))->setValue(-0.8);
        first.findChild<QPlainTextEdit*>(QStringLiteral("codes"))->setPlainText("400638133393");
    }
    {
        LabelsDialog second(form.get(), std::nullopt);
        QCOMPARE(second.job().stock.name, QString("L7165"));
        QCOMPARE(second.findChild<QSpinBox*>(QStringLiteral("copies"))->value(), 4);
        QCOMPARE(second.findChild<QSpinBox*>(QStringLiteral("first"))->value(), 6);
        QCOMPARE(second.job().offset, QPointF(1.5, -0.8));
        QCOMPARE(
            second.findChild<QPlainTextEdit*>(QStringLiteral("codes"))->toPlainText(), QString());
        // A custom stock: its figures as typed.
        auto* stock = second.findChild<QComboBox*>(QStringLiteral("stock"));
        stock->setCurrentIndex(stock->count() - 1);
        second.findChild<QSpinBox*>(QStringLiteral("columns"))->setValue(1);
        second.findChild<QDoubleSpinBox*>(QStringLiteral("width"))->setValue(50.5);
    }
    LabelsDialog third(form.get(), std::nullopt);
    QCOMPARE(third.job().stock.name, QString("custom"));
    QCOMPARE(third.job().stock.columns, 1);
    QCOMPARE(third.job().stock.label.width(), 50.5);
    QCOMPARE(third.job().stock.label.height(), 67.7);
    QCOMPARE(third.job().offset, QPointF(1.5, -0.8));
}

// The window's kind: the current UPC-A code with its add-on, and a list read as UPC-A. Then, as
// EAN-13, a list's codes with their add-ons after a "+", books and serials with their line above,
// on one sheet: its magnification takes the widest, the book with its 5-digit price.
void TestLabelsDialog::familyInLists()
{
    LabelsDialog dialog(form.get(), symbol::make(ean::Kind::UpcA, "03600029145", "12"));
    auto* codes = dialog.findChild<QPlainTextEdit*>(QStringLiteral("codes"));
    QCOMPARE(codes->toPlainText(), QStringLiteral("036000291452+12"));
    QCOMPARE(dialog.kind(), ean::Kind::UpcA);
    auto* stock = dialog.findChild<QComboBox*>(QStringLiteral("stock"));
    stock->setCurrentIndex(stock->findText(QStringLiteral("L7160:"), Qt::MatchStartsWith));
    QCOMPARE(dialog.job().stock.name, QStringLiteral("L7160"));
    codes->setPlainText(QStringLiteral("036000291452+12\n03600029145"));
    QVERIFY2(dialog.ready(), qPrintable(dialog.status()));
    QCOMPARE(dialog.job().codes.size(), std::size_t(2));
    for (const symbol::Code& code : dialog.job().codes) {
        QCOMPARE(code.kind, ean::Kind::UpcA);
        QCOMPARE(code.digits, std::string("036000291452"));
    }
    QCOMPARE(dialog.job().codes[0].addOn, std::string("12"));
    QCOMPARE(dialog.job().codes[1].addOn, std::string());
    // A UPC-A list's thirteen digits are no UPC-A code: said, nothing made.
    codes->setPlainText(QStringLiteral("0036000291452"));
    QVERIFY(!dialog.ready());

    dialog.setKind(ean::Kind::Ean13);
    codes->setPlainText(QStringLiteral("9783161484100+51995\n9771234567003+05\n4006381333931"));
    QVERIFY2(dialog.ready(), qPrintable(dialog.status()));
    const std::vector<symbol::Code>& made = dialog.job().codes;
    QCOMPARE(made.size(), std::size_t(3));
    const struct {
        const char* digits;
        const char* addOn;
        const char* line;
    } wanted[] = { { "9783161484100", "51995", "ISBN 978-3-16-148410-0" },
        { "9771234567003", "05", "ISSN 1234-5679" }, { "4006381333931", "", "" } };
    for (std::size_t k = 0; k < made.size(); ++k) {
        QCOMPARE(made[k].digits, std::string(wanted[k].digits));
        QCOMPARE(made[k].addOn, std::string(wanted[k].addOn));
        QCOMPARE(made[k].bookLine, QString::fromUtf8(wanted[k].line));
    }
    // 11 + 95 modules, the add-on's gap of 7, its 47 and its quiet zone of 5: 165 of 0.33 mm.
    QCOMPARE(dialog.pdfLayout().fit.nominal.width(), 165 * 330);
    QCOMPARE(dialog.pdfLayout().fit.module, labels::nominalModule);
    QCOMPARE(int(dialog.pdfLayout().placed.size()), 3);
}

// The kind checked in the window's bar code menu is the kind the dialog reads its codes as, each
// time it opens.
void TestLabelsDialog::takesTheWindowsKind()
{
    form->setKind(ean::Kind::Ean8);
    LabelsDialog* dialog = open();
    QVERIFY(dialog);
    QCOMPARE(dialog->kind(), ean::Kind::Ean8);
    field<QPlainTextEdit>("codes")->setPlainText(QStringLiteral("9638507"));
    QVERIFY2(dialog->ready(), qPrintable(dialog->status()));
    QCOMPARE(dialog->job().codes.front().kind, ean::Kind::Ean8);
    QCOMPARE(dialog->job().codes.front().digits, std::string("96385074"));
    dialog->close();
    form->setKind(ean::Kind::Ean13);
    QVERIFY(open());
    QCOMPARE(dialog->kind(), ean::Kind::Ean13);
    QVERIFY(!dialog->ready());
}

QTEST_MAIN(TestLabelsDialog)
#include "tst_labelsdialog.moc"
