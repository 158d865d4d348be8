// The window in the language of its environment, on the offscreen platform: Qt's own texts (the
// input box's menu, the file dialog) and the program's (the button, the bar code menu, messages,
// dialog titles) as the program installs them; every translation measured against its place; and
// under a right-to-left language the window as designed, only the message line turned.
//
// Each CTest entry runs it under one LANG. Every language the tests run in has a catalog of the
// program's own: one missing or empty, as a build that lost it would leave, fails.
#include "formfixture.h"
#include "input/Bidi.h"
#include "pixels.h"
#include "testcodes.h"
#include "window/Gestures.h"
#include "window/LabelsDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <map>
#include <memory>
#include <vector>

namespace {

// The window as designed (the form description's geometry, at 96 dpi).
const QRect designedBox(20, 20, 151, 23);
const QRect designedButton(175, 20, 96, 23); // wider where a caption needs it
// What the UPC-A number 036000291452 offers to make: its EAN-13, a 0 before its twelve digits.
const QString offeredCode = QStringLiteral("0036000291452");
const QRect designedLabel(23, 45, 104, 15);
const QRect designedMessageLine(20, 64, 560, 30);

// Whether the environment asks for English (or no language at all, the C locale).
bool english()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::C || language == QLocale::English;
}

// The program's catalog for the environment's language.
bool programTranslated()
{
    QTranslator catalog;
    return catalog.load(
               QLocale(), QStringLiteral("ean13"), QStringLiteral("_"), QStringLiteral(":/i18n"))
        && !catalog.isEmpty();
}

// Where the button is not as designed but for a width its caption needs: it keeps its place and
// height, is never narrower, and stays within the window, clear of the box, the label and the
// message line.
QString buttonMisplaced(const TForm1& form)
{
    const QRect button = form.enacngb->geometry();
    if (button.topLeft() != designedButton.topLeft() || button.height() != designedButton.height()
        || button.width() < designedButton.width() || !form.rect().contains(button)
        || button.intersects(designedBox) || button.intersects(designedLabel)
        || button.intersects(designedMessageLine)) {
        return QStringLiteral("the button is at %1").arg(rectName(button));
    }
    return {};
}

// The menu's items whose text or shortcut its edge cuts: ink in the columns just inside its frame,
// as the menu draws it.
QStringList cutItems(QMenu& menu)
{
    QStringList cut;
    const QImage drawn = menu.grab().toImage();
    for (QAction* action : menu.actions()) {
        const QRect item = menu.actionGeometry(action);
        if (action->isSeparator() || item.isEmpty()) {
            continue;
        }
        // The item spans the menu's frame; its ground shows just inside it, above the text.
        const int ground = qGray(drawn.pixel(item.left() + 2, item.top() + 2));
        const auto inked = [&](int x) {
            for (int y = item.top() + 3; y <= item.bottom() - 3; ++y) {
                if (std::abs(qGray(drawn.pixel(x, y)) - ground) > 40) {
                    return true;
                }
            }
            return false;
        };
        if (inked(item.left() + 1) || inked(item.left() + 2) || inked(item.right() - 1)
            || inked(item.right() - 2)) {
            cut << action->text();
        }
    }
    return cut;
}

// A menu item's text without the shortcut Qt puts after a tab.
QString itemText(const QString& item) { return item.section(QLatin1Char('\t'), 0, 0); }

// The languages with a catalog of the program's, by their file's name: "de", "pt_BR".
QStringList catalogLanguages()
{
    QStringList languages;
    for (const QString& file :
        QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("ean13_*.qm") }, QDir::Files)) {
        languages << file.mid(6).chopped(3);
    }
    return languages;
}

// A language's translations installed for as long as this lives, over those of the environment,
// and its numbers; all as they were after.
class Language {
public:
    explicit Language(const QString& name)
    {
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
    }
    ~Language()
    {
        for (const auto& translator : translators_) {
            QCoreApplication::removeTranslator(translator.get());
        }
        QLocale::setDefault(before_);
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

private:
    const QLocale before_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace

class TestLanguages : public QObject, private FormFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { closeForm(); }

    void texts_data();
    void texts();
    void numbers();
    void fits_data();
    void fits();
    void rightToLeft();
    void pathsInOrder();

private:
    enum class Place {
        BoxMenu, // an item of the input box's own menu
        BarcodeMenu, // an item of the bar code menu
        Button, // the Generate button's caption
        NothingToSave, // the message of Ctrl+S before the first bar code
        Refusal, // the message of Generate with eleven digits
        SaveDialogTitle,
        SaveDialogName, // the file dialog's label of the name field
    };
    QStringList shown(Place place);
    QStringList boxMenu();
    QStringList barcodeMenu();
    // Opens the save dialog and hands it to inspect, which must not close it.
    void inSaveDialog(const std::function<void(QFileDialog&)>& inspect);
    // Where the message line's text or the UPC-A offer beside it do not fit, after what.
    QStringList misfits(const QString& what);

    QTemporaryDir home;
};

void TestLanguages::initTestCase()
{
    QVERIFY(home.isValid());
    // The file dialog opens in the user's pictures folder and keeps its history under
    // XDG_CONFIG_HOME; the print dialog asks a CUPS scheduler that is not there.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("CUPS_SERVER", home.filePath(QStringLiteral("no-cups.sock")).toLocal8Bit());
    // A text cursor that blinks would make two pictures of one window differ.
    QApplication::setCursorFlashTime(0);
    installTranslations();
}

QStringList TestLanguages::boxMenu()
{
    return openedMenu(
        [this] {
            QContextMenuEvent event(
                QContextMenuEvent::Mouse, QPoint(5, 5), form->ean12in->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(form->ean12in, &event);
        },
        [](QMenu* menu) { menu->close(); });
}

QStringList TestLanguages::barcodeMenu()
{
    return openedMenu([this] { form->gestures()->showMenu(form->mapToGlobal(QPoint(300, 150))); },
        [](QMenu* menu) { menu->close(); });
}

void TestLanguages::inSaveDialog(const std::function<void(QFileDialog&)>& inspect)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        poll.stop();
        seen = true;
        inspect(*dialog);
        dialog->reject();
    });
    poll.start();
    form->gestures()->saveAs();
    QVERIFY2(seen, "no save dialog opened");
}

QStringList TestLanguages::shown(Place place)
{
    QStringList texts;
    switch (place) {
    case Place::BoxMenu:
        for (const QString& item : boxMenu()) {
            texts << itemText(item);
        }
        break;
    case Place::BarcodeMenu:
        for (const QString& item : barcodeMenu()) {
            texts << itemText(item);
        }
        break;
    case Place::Button:
        texts << form->enacngb->text();
        break;
    case Place::NothingToSave:
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) {
            return { QStringLiteral("(the form did not become active)") };
        }
        form->ean12in->setFocus();
        QTest::keySequence(form->ean12in, QKeySequence::Save);
        texts << message();
        break;
    case Place::Refusal:
        generate(QStringLiteral("85838010102"));
        texts << message();
        break;
    case Place::SaveDialogTitle:
    case Place::SaveDialogName:
        generate(QStringLiteral("400638133393"));
        inSaveDialog([&texts, place](QFileDialog& dialog) {
            if (place == Place::SaveDialogTitle) {
                texts << dialog.windowTitle();
            } else if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))) {
                texts << label->text();
            }
        });
        break;
    }
    return texts;
}

void TestLanguages::texts_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("context"); // where the catalogs hold its translation
    QTest::addColumn<QString>("source"); // the English
    QTest::addColumn<bool>("program"); // the program's text, not Qt's

    const auto row
        = [](const char* name, Place place, const char* context, const char* source, bool program) {
              QTest::newRow(name) << int(place) << QString::fromUtf8(context)
                                  << QString::fromUtf8(source) << program;
          };
    // Qt's own, from its translations.
    row("box menu: Undo", Place::BoxMenu, "QLineEdit", "&Undo", false);
    row("box menu: Cut", Place::BoxMenu, "QLineEdit", "Cu&t", false);
    row("box menu: Copy", Place::BoxMenu, "QLineEdit", "&Copy", false);
    row("box menu: Paste", Place::BoxMenu, "QLineEdit", "&Paste", false);
    row("save dialog: the name's label", Place::SaveDialogName, "QFileDialog",
        "File &name:", false);
    // The program's.
    row("box menu: Copy bar code", Place::BoxMenu, "BarcodeGestures", "Copy bar code", true);
    row("bar code menu: Copy", Place::BarcodeMenu, "BarcodeGestures", "Copy bar code", true);
    row("bar code menu: Save", Place::BarcodeMenu, "BarcodeGestures", "Save bar code as\u2026",
        true);
    row("bar code menu: Print", Place::BarcodeMenu, "BarcodeGestures", "Print bar code\u2026",
        true);
    row("bar code menu: Print labels", Place::BarcodeMenu, "BarcodeGestures", "Print labels\u2026",
        true);
    row("button", Place::Button, "TForm1", "Generate check", true);
    row("Ctrl+S before the first bar code", Place::NothingToSave, "BarcodeGestures",
        "Nothing to save yet: Generate check makes the bar code", true);
    row("save dialog: title", Place::SaveDialogTitle, "BarcodeGestures", "Save bar code as", true);
    // Made by the input rules of pieces of their own: only the whole English is known here.
    row("refusal: eleven digits", Place::Refusal, "",
        "11 digits: twelve are needed. There is no bar code yet", true);
}

// Under English (and the C locale) every text is exactly the English. Under another language
// each is the catalogs' translation of its English, and that translation is no longer the English.
void TestLanguages::texts()
{
    QFETCH(int, place);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(bool, program);
    if (!english() && program && !programTranslated()) {
        QFAIL("the program's catalog for this language is missing or empty");
    }
    openForm();
    const QStringList texts = shown(Place(place));
    QVERIFY2(!texts.isEmpty(), "nothing shown");
    if (english()) {
        QVERIFY2(texts.contains(source), qPrintable(texts.join(QLatin1String(" | "))));
        return;
    }
    QVERIFY2(!texts.contains(source),
        qPrintable(QStringLiteral("still the English: ") + texts.join(QLatin1String(" | "))));
    if (!context.isEmpty()) {
        const QString translated = QCoreApplication::translate(
            context.toUtf8().constData(), source.toUtf8().constData());
        QVERIFY2(translated != source, "the catalog has no translation of it");
        QVERIFY2(texts.contains(translated),
            qPrintable(QStringLiteral("not \u201C%1\u201D: %2")
                           .arg(translated, texts.join(QLatin1String(" | ")))));
    }
}

// Sizes in a message are written as the locale writes numbers, whatever the language of the words:
// the symbol's 37.29 mm and a page's 60 mm, too narrow and too short for it.
void TestLanguages::numbers()
{
    const std::map<QString, std::pair<QString, QString>> written = {
        { QStringLiteral("C"), { QStringLiteral("37.29"), QStringLiteral("60.00") } },
        { QStringLiteral("de_DE"), { QStringLiteral("37,29"), QStringLiteral("60,00") } },
        { QStringLiteral("fr_FR"), { QStringLiteral("37,29"), QStringLiteral("60,00") } },
        // Arabic-Indic digits and the Arabic decimal separator.
        { QStringLiteral("ar_EG"),
            { QStringLiteral("\u0663\u0667\u066b\u0662\u0669"),
                QStringLiteral("\u0666\u0660\u066b\u0660\u0660") } },
    };
    const auto expected = written.find(QLocale().name());
    QVERIFY2(expected != written.end(), qPrintable(QLocale().name()));
    openForm();
    generate(QStringLiteral("400638133393"));
    QTemporaryDir files;
    QVERIFY(files.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(files.filePath(QStringLiteral("label.pdf")));
    QVERIFY(printer.setPageLayout(QPageLayout(
        QPageSize(QSizeF(60, 20), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter)));
    answerBox([&] { form->gestures()->printOn(printer); });
    const QString said = message();
    QVERIFY2(said.contains(expected->second.first) && said.contains(expected->second.second),
        qPrintable(said));
}

void TestLanguages::fits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : catalogLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Every button caption, menu and message of the window in its place, for every language the
// program has a catalog of, measured with the faces there are: the Generate button's caption
// within its 96 x 23 px, inside the style's margins; each message within the message line, on
// its two rows, and with the UPC-A offer beside it; each menu no wider than the window.
void TestLanguages::fits()
{
    QFETCH(QString, language);
    const Language installed(language);
    openForm();
    QStringList misfit;
    const QRect area = form->rect();

    // The button's caption within what its style leaves of it for a caption.
    QPushButton& button = *form->enacngb;
    misfit << buttonMisplaced(*form);
    misfit.removeAll(QString());
    QStyleOptionButton option;
    option.initFrom(&button);
    option.features = QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
    option.text = button.text();
    const QRect room
        = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QSize caption = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (caption.width() > room.width() || caption.height() > room.height()) {
        misfit << QStringLiteral("the button's \u201C%1\u201D needs %2 x %3 px of %4 x %5")
                      .arg(button.text())
                      .arg(caption.width())
                      .arg(caption.height())
                      .arg(room.width())
                      .arg(room.height());
    }
    // The menus.
    QStringList cut;
    const auto menuWidth = [this, &cut](const std::function<void()>& open) {
        int width = 0;
        openedMenu(open, [&width, &cut](QMenu* menu) {
            width = menu->sizeHint().width();
            cut = cutItems(*menu);
            menu->close();
        });
        return width;
    };
    for (const auto& [name, open] :
        std::initializer_list<std::pair<QString, std::function<void()>>> {
            { QStringLiteral("bar code menu"),
                [this] { form->gestures()->showMenu(form->mapToGlobal(QPoint(300, 150))); } },
            { QStringLiteral("box menu"), [this] {
                 QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                     form->ean12in->mapToGlobal(QPoint(5, 5)));
                 QApplication::sendEvent(form->ean12in, &event);
             } } }) {
        const int width = menuWidth(open);
        if (width == 0 || width > area.width()) {
            misfit << QStringLiteral("the %1 is %2 px wide").arg(name).arg(width);
        }
        if (!cut.isEmpty()) {
            misfit << QStringLiteral("the %1 cuts \u201C%2\u201D at its edge")
                          .arg(name, cut.join(QStringLiteral("\u201D, \u201C")));
        }
    }

    // The messages, each as the window shows it.
    const auto check = [&](const QString& what) { misfit << misfits(what); };
    QTest::keySequence(form->ean12in, QKeySequence::Save);
    check(QStringLiteral("Ctrl+S before the first bar code"));
    QTest::keySequence(form->ean12in, QKeySequence::Print);
    check(QStringLiteral("Ctrl+P before the first bar code"));
    generate(QStringLiteral("85838010102"));
    check(QStringLiteral("eleven digits"));
    generate(QStringLiteral("036000291452"));
    check(QStringLiteral("a UPC-A number"));
    QVERIFY(form->gestures()->copy());
    check(QStringLiteral("a copy while the UPC-A offer stands"));
    form->ean12in->setFocus();
    form->ean12in->end(false);
    QTest::keyClicks(form->ean12in, QStringLiteral("7"));
    check(QStringLiteral("a wrong 13th digit while the UPC-A offer stands"));
    QTemporaryDir deep;
    QVERIFY(deep.isValid());
    answerBox([&] {
        form->gestures()->save(deep.filePath(QStringLiteral("a folder not there with a long name/"
                                                            "0360002914522.svg")),
            BarcodeGestures::Format::Svg);
    });
    check(QStringLiteral("a failed save while the UPC-A offer stands"));
    generate(QStringLiteral("400638133393"));
    QVERIFY(form->gestures()->copy());
    check(QStringLiteral("a copy"));

    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString saved = files.filePath(QStringLiteral("4006381333931.svg"));
    QVERIFY(form->gestures()->save(saved, BarcodeGestures::Format::Svg));
    check(QStringLiteral("a save"));
    QVERIFY(form->gestures()->save(files.filePath(QStringLiteral("label.jpg.svg")),
        BarcodeGestures::Format::Svg, QStringLiteral("label.jpg")));
    check(QStringLiteral("a save with the extension added"));
    answerBox([&] {
        form->gestures()->save(files.filePath(QStringLiteral("missing/4006381333931.svg")),
            BarcodeGestures::Format::Svg);
    });
    check(QStringLiteral("a failed save"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(files.filePath(QStringLiteral("printed.pdf")));
    QVERIFY(form->gestures()->printOn(printer));
    check(QStringLiteral("a print"));
    printer.setPageSize(
        QPageSize(QSizeF(30, 20), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    answerBox([&] { form->gestures()->printOn(printer); });
    check(QStringLiteral("a page too small"));

    QVERIFY2(misfit.isEmpty(), qPrintable(misfit.join(QLatin1Char('\n'))));
}

QStringList TestLanguages::misfits(const QString& what)
{
    QStringList misfit;
    const QLabel& line = *form->msgl;
    const QString text = line.text();
    if (text.isEmpty()) {
        return { what + QStringLiteral(": no message") };
    }
    // Wrapped as the label wraps it, within its own width and its two rows.
    const QRect inside = line.contentsRect();
    const QRect needs = line.fontMetrics().boundingRect(
        QRect(0, 0, inside.width(), 10000), int(line.alignment()) | Qt::TextWordWrap, text);
    if (needs.width() > inside.width() || needs.height() > inside.height()) {
        misfit << QStringLiteral("%1: \u201C%2\u201D needs %3 x %4 px of the line's %5 x %6")
                      .arg(what, text)
                      .arg(needs.width())
                      .arg(needs.height())
                      .arg(inside.width())
                      .arg(inside.height());
    }
    // The line and the offer within the message line as designed, and the offer whole.
    if (!designedMessageLine.contains(line.geometry())) {
        misfit << QStringLiteral("%1: the line is at %2").arg(what, rectName(line.geometry()));
    }
    if (form->upcb->isVisible()) {
        // What the offer makes is said whole, whatever stands before it.
        if (!text.contains(offeredCode)) {
            misfit << QStringLiteral("%1: \u201C%2\u201D does not show the offered %3")
                          .arg(what, text, offeredCode);
        }
        const QRect offer = form->upcb->geometry();
        if (offer.left() < designedMessageLine.left() || offer.right() > designedMessageLine.right()
            || offer.width() < form->upcb->sizeHint().width()
            || offer.intersects(line.geometry())) {
            misfit << QStringLiteral("%1: the offer \u201C%2\u201D is at %3, the line at %4")
                          .arg(
                              what, form->upcb->text(), rectName(offer), rectName(line.geometry()));
        }
    }
    return misfit;
}

// The window keeps its designed geometry and reads left to right in every language: the box, the
// label and the drawing are never mirrored, and the bar code is drawn pixel for pixel as under a
// left-to-right language. Only the message line runs in the language's direction, its text
// against its right end under a right-to-left language; and the labels dialog, but for its preview
// of the sheets.
void TestLanguages::rightToLeft()
{
    const bool rtl = QLocale().textDirection() == Qt::RightToLeft;
    QCOMPARE(QGuiApplication::layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
    openForm();
    for (QWidget* widget :
        { static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->ean12in),
            static_cast<QWidget*>(form->ean13l), static_cast<QWidget*>(form->enacngb) }) {
        QCOMPARE(widget->layoutDirection(), Qt::LeftToRight);
    }
    QCOMPARE(form->ean12in->geometry(), designedBox);
    const QString misplaced = buttonMisplaced(*form);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    QCOMPARE(form->ean13l->geometry(), designedLabel);
    QCOMPARE(form->msgl->geometry(), designedMessageLine);
    QCOMPARE(form->msgl->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);

    // The message line's text where the language starts a line.
    QTest::keySequence(form->ean12in, QKeySequence::Save);
    const QImage line = form->msgl->grab().toImage();
    int left = line.width();
    int right = -1;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            if (qGray(line.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    QVERIFY2(right >= 0, "no text in the message line");
    QVERIFY2(
        rtl ? right >= line.width() - 1 - 8 && left > 8 : left <= 8 && right < line.width() - 9,
        qPrintable(QStringLiteral("the text runs from column %1 to %2 of %3")
                       .arg(left)
                       .arg(right)
                       .arg(line.width())));

    // The drawn bar code, module by module as worked out, and the window without its message line
    // as a left-to-right language's.
    const TestCode& code = *findCode("8583801010215");
    generate(QString::fromLatin1(code.code));
    QCOMPARE(message(), QString());
    const QImage window = form->grab().toImage();
    for (int i = 1; i <= 95; ++i) {
        const QRgb pixel = window.pixel(drawn::moduleLeft(i) + 1, drawn::barTop + 10);
        QVERIFY2((qGray(pixel) < 128) == (code.bars[i - 1] == '1'),
            qPrintable(QStringLiteral("module %1").arg(i)));
    }
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    closeForm();
    openForm();
    generate(QString::fromLatin1(code.code));
    const QImage leftToRight = form->grab().toImage();
    QGuiApplication::setLayoutDirection(direction);
    QVERIFY2(same(leftToRight, window, window.rect()),
        qPrintable(difference(leftToRight, window, window.rect())));

    // The labels dialog reads the language's way; its picture of the sheets never does.
    form->gestures()->printLabels();
    LabelsDialog* labels = form->gestures()->labelsDialog();
    QVERIFY(labels);
    QCOMPARE(labels->layoutDirection(), direction);
    auto* preview = labels->findChild<QWidget*>(QStringLiteral("preview"));
    QVERIFY(preview);
    QCOMPARE(preview->layoutDirection(), Qt::LeftToRight);
    labels->reject();
}

// A path in a message keeps its characters in order in every language: set apart in isolates,
// which take no room of their own, it is laid out as one left-to-right run, each character to the
// right of the one before it; under a right-to-left language it stands to the left of the words
// before it, as the sentence runs.
void TestLanguages::pathsInOrder()
{
    openForm();
    generate(QStringLiteral("400638133393"));
    QTemporaryDir files;
    QVERIFY(files.isValid());
    const QString path = files.filePath(QStringLiteral("4006381333931.svg"));
    QVERIFY(form->gestures()->save(path, BarcodeGestures::Format::Svg));
    const QString text = message();
    const int at = text.indexOf(path);
    QVERIFY2(at > 0, qPrintable(text));
    QCOMPARE(text.at(at - 1), QChar(0x2068));
    QCOMPARE(text.at(at + path.size()), QChar(0x2069));
    QString bare = text;
    bare.remove(QChar(0x2068)).remove(QChar(0x2069));
    const QFontMetricsF metrics(form->msgl->font());
    QCOMPARE(metrics.horizontalAdvance(text), metrics.horizontalAdvance(bare));

    // Laid out as the message line lays it out, on one row.
    QTextLayout layout(text, form->msgl->font());
    QTextOption option;
    option.setTextDirection(form->msgl->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QCOMPARE(line.textLength(), text.size());
    // Where each character is drawn: the middle of its glyphs.
    const auto middle = [&line](int i) {
        QRectF drawn;
        for (const QGlyphRun& run : line.glyphRuns(i, 1)) {
            drawn |= run.boundingRect();
        }
        return drawn.isEmpty() ? qQNaN() : drawn.center().x();
    };
    for (int i = at + 1; i < at + path.size(); ++i) {
        QVERIFY2(middle(i) > middle(i - 1),
            qPrintable(QStringLiteral("\u201C%1\u201D (character %2 of the path) is drawn at %3, "
                                      "\u201C%4\u201D before it at %5")
                           .arg(text.at(i))
                           .arg(i - at)
                           .arg(middle(i))
                           .arg(text.at(i - 1))
                           .arg(middle(i - 1))));
    }
    if (QLocale().textDirection() == Qt::RightToLeft) {
        QVERIFY2(middle(at + path.size() - 1) < middle(0),
            "the path is not left of the words before it");
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
