// The command line as a script or a shop system runs it: the real Project1 with arguments and
// standard input, without a display; its status, what it says and the files it writes. The files
// are read back as a scanner and a printer would take them, and are the window's own bytes.
#include "formfixture.h"
#include "pdfsymbol.h"
#include "testcodes.h"
#include "window/Gestures.h"
#include "zbar.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// The program in folder, as a script would start it: no display, no Qt settings, no runtime folder.
Run project1(const QString& folder, const QStringList& arguments, const QByteArray& in = {},
    const std::function<void()>& inChild = {}, const QString& language = QStringLiteral("C.UTF-8"),
    const QProcessEnvironment& more = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE",
             "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES" }) {
        env.remove(QLatin1String(name));
    }
    env.insert(QStringLiteral("LANG"), language);
    env.insert(more);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    if (inChild) {
        process.setChildProcessModifier(inChild);
    }
    process.start(qEnvironmentVariable("PROJECT1"), arguments);
    if (!process.waitForStarted()) {
        return {};
    }
    process.write(in);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return { process.exitCode(), process.readAllStandardOutput(),
        QString::fromUtf8(process.readAllStandardError()) };
}

// Every file under folder, relative to it, sorted; the codes file the rows read is left out.
QStringList filesIn(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(folder).relativeFilePath(it.next());
        if (file != QLatin1String("codes.txt")) {
            files << file;
        }
    }
    files.sort();
    return files;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF without its creation time, the one thing that differs between two writings of it.
QByteArray timeless(QByteArray pdf)
{
    const qsizetype at = pdf.indexOf("/CreationDate (");
    return at < 0 ? pdf : pdf.remove(at, pdf.indexOf(')', at) - at + 1);
}

QString hint() { return QStringLiteral("Try 'Project1 --help' for more information.\n"); }

const QString wrongCheck
    = QStringLiteral("4006381333937: the check digit of these twelve is 1, not 7");

} // namespace

class TestCli : public QObject, public FormFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(folder_->isValid()); }
    void cleanup() { folder_.reset(new QTemporaryDir); }

    void commandLine_data();
    void commandLine();
    void readBack_data();
    void readBack();
    void sameAsTheWindow_data();
    void sameAsTheWindow();
    void helpFitsATerminal_data();
    void helpFitsATerminal();
    void helpExamplesOfTheFamilyWork();
    void dotsInOneDigitSystem_data();
    void dotsInOneDigitSystem();
    void withoutRangesSaysWhy();
    void speaksTheLanguage_data();
    void speaksTheLanguage();
    void namesSetApart_data();
    void namesSetApart();
    void labelsTooSmall();
    void quantitiesOnTheSheet();
    void folderNotWritable();
    void writeFails();
    void batchTakenBack_data();
    void batchTakenBack();

private:
    QString dir() const { return folder_->path(); }
    std::unique_ptr<QTemporaryDir> folder_ = std::make_unique<QTemporaryDir>();
};

// Arguments and standard input in; status, standard output and error, and the files written out.
// Each row's codes.txt holds its standard input too.
void TestCli::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("outStarts");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("files");

    const QByteArray none;
    const QStringList nothing;
    const QByteArray svgStart = "<?xml";

    QTest::newRow("help") << QStringList { "--help" } << none << 0
                          << QByteArray("Usage: Project1 [options] [CODE...]\n") << "" << nothing;
    QTest::newRow("-h") << QStringList { "-h" } << none << 0
                        << QByteArray("Usage: Project1 [options] [CODE...]\n") << "" << nothing;
    QTest::newRow("version") << QStringList { "--version" } << none << 0
                             << QByteArray("Project1 " + qgetenv("EAN13_VERSION") + "\n") << ""
                             << nothing;

    // One code into a file, its type from the extension or from -t.
    QTest::newRow("-o FILE CODE") << QStringList { "-o", "label.svg", "400638133393" } << none << 0
                                  << QByteArray() << "" << QStringList { "label.svg" };
    QTest::newRow("--output, 13 digits, png")
        << QStringList { "--output=label.png", "4006381333931" } << none << 0 << QByteArray() << ""
        << QStringList { "label.png" };
    QTest::newRow("-t over no extension")
        << QStringList { "-t", "pdf", "-o", "label", "858380101021" } << none << 0 << QByteArray()
        << "" << QStringList { "label" };
    QTest::newRow("standard output, svg")
        << QStringList { "-o", "-", "400638133393" } << none << 0 << svgStart << "" << nothing;
    QTest::newRow("standard output, png") << QStringList { "-t", "png", "-o", "-", "400638133393" }
                                          << none << 0 << QByteArray("\x89PNG") << "" << nothing;

    // Each code into a folder, by its 13 digits, read by the rules of a paste.
    QTest::newRow("CODE..., the current folder")
        << QStringList { "400638133393", "8583801010215" } << none << 0 << QByteArray() << ""
        << QStringList { "4006381333931.svg", "8583801010215.svg" };
    QTest::newRow("-d DIR -t png")
        << QStringList { "-t", "PNG", "-d", "out", "000000000000" } << none << 0 << QByteArray()
        << "" << QStringList { "out/0000000000000.png" };
    QTest::newRow("any script, spaces, hyphens, dashes")
        << QStringList { "٤٠٠٦٣٨١٣٣٣٩٣", "8583-8010 1021", "0\u2013123456\u2013789012" } << none
        << 0 << QByteArray() << ""
        << QStringList { "0123456789012.svg", "4006381333931.svg", "8583801010215.svg" };
    // What was made of a code that was more than digits, or could be read as another, is said.
    QTest::newRow("notes")
        << QStringList { "EAN: 4006381333931.", "0-306-40615-2", "036000291452" } << none << 0
        << QByteArray()
        << "Project1: argument 1: note: Left out of the code: \u201CEAN:\u201D and \u201C.\u201D\n"
           "Project1: argument 2: note: ISBN-10 0306406152 is EAN-13 9780306406157\n"
           "Project1: argument 3: note: 036000291452 is also a whole UPC-A number, whose EAN-13 is "
           "0036000291452\n"
           "Project1: argument 3: note: made EAN-13 0360002914522; for the UPC-A article's code "
           "give --symbology upca\n"
        << QStringList { "0360002914522.svg", "4006381333931.svg", "9780306406157.svg" };

    // Thirteen digits say which code they are: no note, though their twelve read as UPC-A too.
    QTest::newRow("thirteen digits, no UPC-A note")
        << QStringList { "0360002914522" } << none << 0 << QByteArray() << ""
        << QStringList { "0360002914522.svg" };

    // The family: kinds, add-ons after a + or for the whole run, the book trade's labels.
    QTest::newRow("a book with its price")
        << QStringList { "9783161484100+51995" } << none << 0 << QByteArray() << ""
        << QStringList { "9783161484100+51995.svg" };
    QTest::newRow("a magazine's issue, --add-on for the run")
        << QStringList { "--add-on", "05", "9771234567003", "9770317847001+12" } << none << 0
        << QByteArray() << "" << QStringList { "9770317847001+12.svg", "9771234567003+05.svg" };
    QTest::newRow("the book trade's labels")
        << QStringList { "ISBN-13: 978-3-16-148410-0", "ISSN 0317-8471" } << none << 0
        << QByteArray()
        << "Project1: argument 1: note: Left out of the code: \u201CISBN-13:\u201D\n"
           "Project1: argument 2: note: ISSN 0317-8471 is EAN-13 9770317847001, with the variant "
           "digits 00\n"
        << QStringList { "9770317847001.svg", "9783161484100.svg" };
    QTest::newRow("UPC-A, -s upca") << QStringList { "-s", "upca", "03600029145" } << none << 0
                                    << QByteArray() << "" << QStringList { "036000291452.svg" };
    QTest::newRow("UPC-E by its GTIN-12, --symbology=UPC-E")
        << QStringList { "--symbology=UPC-E", "-t", "png", "0 12300 00064 2" } << none << 0
        << QByteArray() << "" << QStringList { "01236432.png" };
    QTest::newRow("EAN-8, --symbology ean-8")
        << QStringList { "--symbology", "ean-8", "9638507" } << none << 0 << QByteArray() << ""
        << QStringList { "96385074.svg" };
    QTest::newRow("UPC-E refused, with why")
        << QStringList { "-s", "upce", "036000291452", "120453" } << none << 1 << QByteArray()
        << "Project1: argument 3: 036000291452: UPC-E leaves out zeros only where the number has "
           "them in the places the standard names; make it as UPC-A\n"
           "Project1: argument 4: UPC-E 120453 stands for 012000000454, which UPC-E writes "
           "120450\n"
        << nothing;
    QTest::newRow("a wrong add-on")
        << QStringList { "9783161484100+519", "9783161484100+5x" } << none << 1 << QByteArray()
        << "Project1: argument 1: add-on 519: an add-on has two digits or five\n"
           "Project1: argument 2: add-on 5x: \u201Cx\u201D is not a digit\n"
        << nothing;
    QTest::newRow("EAN-8 takes no add-on")
        << QStringList { "-s", "ean8", "--add-on", "05", "9638507" } << none << 2 << QByteArray()
        << "Project1: --add-on: EAN-8 takes no add-on\n" + hint() << nothing;
    QTest::newRow("unknown symbology")
        << QStringList { "-s", "code128", "400638133393" } << none << 2 << QByteArray()
        << "Project1: -s takes ean13, upca, upce or ean8, not 'code128'\n" + hint() << nothing;
    QTest::newRow("after --") << QStringList { "--", "400638133393" } << none << 0 << QByteArray()
                              << "" << QStringList { "4006381333931.svg" };

    // The codes of a file or of standard input: blank lines and comments skipped.
    const QByteArray list = "# shelf 3\n400638133393\n\n  858380101021\r\n4006381333931\n";
    QTest::newRow("-i FILE") << QStringList { "-i", "codes.txt", "-d", "out" } << list << 0
                             << QByteArray() << ""
                             << QStringList { "out/4006381333931.svg", "out/8583801010215.svg" };
    QTest::newRow("-i -") << QStringList { "--input", "-", "-t", "pdf" } << list << 0
                          << QByteArray() << ""
                          << QStringList { "4006381333931.pdf", "8583801010215.pdf" };

    // A line's own add-on after a "+"; --add-on for the lines without one.
    const QByteArray books = "9783161484100+51995\n977123456700+05\n4006381333931\n";
    QTest::newRow("-i, add-ons of the list's own")
        << QStringList { "-i", "-", "-d", "out", "--no-book-line" } << books << 0 << QByteArray()
        << ""
        << QStringList { "out/4006381333931.svg", "out/9771234567003+05.svg",
               "out/9783161484100+51995.svg" };
    QTest::newRow("-i, --add-on for the others")
        << QStringList { "-i", "-", "-d", "out", "--no-book-line", "--add-on", "90000" } << books
        << 0 << QByteArray() << ""
        << QStringList { "out/4006381333931+90000.svg", "out/9771234567003+05.svg",
               "out/9783161484100+51995.svg" };

    // A bad code: each named where it stands, and nothing written, not even the good ones.
    QTest::newRow("bad arguments")
        << QStringList { "-d", ".", "400638133393", "4006381333937", "40063", "4006381333A" }
        << none << 1 << QByteArray()
        << "Project1: argument 4: " + wrongCheck
            + "\nProject1: argument 5: 5 digits: a code has twelve, or thirteen with its check "
              "digit\nProject1: argument 6: \u201CA\u201D is not a digit\n"
        << nothing;
    QTest::newRow("bad line, counted with blank and comment lines")
        << QStringList { "-i", "codes.txt" }
        << QByteArray("400638133393\n\n# next\n4006381333937\n") << 1 << QByteArray()
        << "Project1: codes.txt:4: " + wrongCheck + "\n"
        << nothing;
    QTest::newRow("bad line on standard input")
        << QStringList { "-i", "-" } << QByteArray("858380101021\n12\n") << 1 << QByteArray()
        << "Project1: standard input:2: 2 digits: a code has twelve, or thirteen with its check "
           "digit\n"
        << nothing;
    QTest::newRow("no codes in the file")
        << QStringList { "-i", "codes.txt" } << QByteArray("# none yet\n\n") << 1 << QByteArray()
        << "Project1: codes.txt: no codes in it\n"
        << nothing;
    QTest::newRow("no such file") << QStringList { "-i", "missing.txt" } << none << 1
                                  << QByteArray()
                                  << "Project1: missing.txt: No such file or directory\n"
                                  << nothing;
    // -d makes its folder and the folders above it, as mkdir -p does, but not through a file.
    QTest::newRow("-d DIR, DIR and its parents missing")
        << QStringList { "-d", "new/deeper", "400638133393" } << none << 0 << QByteArray() << ""
        << QStringList { "new/deeper/4006381333931.svg" };
    QTest::newRow("-d through a file")
        << QStringList { "-d", "codes.txt/labels", "400638133393" } << none << 1 << QByteArray()
        << "Project1: codes.txt: Not a directory\n"
        << nothing;
    QTest::newRow("-o into a missing folder")
        << QStringList { "-o", "missing/label.svg", "400638133393" } << none << 1 << QByteArray()
        << "Project1: missing/label.svg: no such folder\n"
        << nothing;

    // Sheets of labels: one PDF, whole or not at all.
    QTest::newRow("--list-stocks")
        << QStringList { "--list-stocks" } << none << 0
        << QByteArray("L7160  A4     3 \u00d7 7   63.5 \u00d7 38.1 mm     L7160, J8160\n"
                      "L7159  A4     3 \u00d7 8   63.5 \u00d7 33.9 mm     L7159, J8159\n")
        << "" << nothing;
    QTest::newRow("--labels, codes as arguments")
        << QStringList { "--labels", "L7160", "-o", "sheet.pdf", "400638133393", "858380101021" }
        << none << 0 << QByteArray() << "" << QStringList { "sheet.pdf" };
    QTest::newRow("--labels from a file, --start, --copies") << QStringList { "-i", "codes.txt",
        "--labels", "5160", "--start", "3", "--copies", "2", "--output",
        "out/sheet.pdf" } << list << 0 << QByteArray() << "" << QStringList { "out/sheet.pdf" };
    QTest::newRow("--labels, a bad argument named, nothing written")
        << QStringList { "--labels", "L7160", "-o", "sheet.pdf", "400638133393", "12345" } << none
        << 1 << QByteArray()
        << "Project1: argument 6: 5 digits: a code has twelve, or thirteen with its check digit\n"
        << nothing;
    QTest::newRow("--labels, a bad line named, nothing written")
        << QStringList { "--labels", "L7163", "-i", "codes.txt", "-o", "sheet.pdf" }
        << QByteArray("400638133393\n\n4006381333937\n") << 1 << QByteArray()
        << "Project1: codes.txt:3: " + wrongCheck + "\n"
        << nothing;
    QTest::newRow("--labels, a stock of no such name")
        << QStringList { "--labels", "L9999", "-o", "sheet.pdf", "400638133393" } << none << 2
        << QByteArray()
        << "Project1: --labels: no stock is named 'L9999'; --list-stocks lists them\n" + hint()
        << nothing;
    QTest::newRow("--start past the sheet")
        << QStringList { "--labels", "L7160", "--start", "22", "-o", "sheet.pdf", "400638133393" }
        << none << 2 << QByteArray()
        << "Project1: --start takes a label of L7160's sheet, 1 to 21, not '22'\n" + hint()
        << nothing;
    QTest::newRow("--copies 0")
        << QStringList { "--labels", "L7160", "--copies", "0", "-o", "sheet.pdf", "400638133393" }
        << none << 2 << QByteArray()
        << "Project1: --copies takes a number of copies, 1 to 1000, not '0'\n" + hint() << nothing;
    QTest::newRow("--labels without -o")
        << QStringList { "--labels", "L7160", "400638133393" } << none << 2 << QByteArray()
        << "Project1: --labels writes one PDF: give -o FILE.pdf\n" + hint() << nothing;
    QTest::newRow("--labels, books and magazines with add-ons from a file")
        << QStringList { "--labels", "L7160", "-i", "codes.txt", "-o", "sheet.pdf" }
        << QByteArray("9783161484100+51995\n977123456700+05\n") << 0 << QByteArray() << ""
        << QStringList { "sheet.pdf" };
    QTest::newRow("--labels, UPC-E with add-ons, a bad one named, nothing written")
        << QStringList { "--labels", "L7160", "-s", "upce", "-o", "sheet.pdf", "01236432+05",
               "01236432+5x" }
        << none << 1 << QByteArray()
        << "Project1: argument 8: add-on 5x: \u201Cx\u201D is not a digit\n"
        << nothing;
    QTest::newRow("--labels, --add-on for every code, one EAN-8 refused")
        << QStringList { "--labels", "L7160", "-s", "ean8", "--add-on", "05", "-o", "sheet.pdf",
               "96385074" }
        << none << 2 << QByteArray() << "Project1: --add-on: EAN-8 takes no add-on\n" + hint()
        << nothing;
    QTest::newRow("--labels, -i with -s upca: the list read as UPC-A, a bad line named")
        << QStringList { "--labels", "L7160", "-s", "upca", "-i", "codes.txt", "-o", "sheet.pdf" }
        << QByteArray("036000291452+12\n0360002914\n") << 1 << QByteArray()
        << "Project1: codes.txt:2: 10 digits: UPC-A takes eleven, or twelve with the check "
           "digit\n"
        << nothing;
    QTest::newRow("--labels, -i with -s upce and add-ons")
        << QStringList { "--labels", "L7160", "-s", "upce", "-i", "codes.txt", "-o", "sheet.pdf" }
        << QByteArray("01236432+05\n123643\n") << 0 << QByteArray() << ""
        << QStringList { "sheet.pdf" };
    QTest::newRow("--labels into a PNG")
        << QStringList { "--labels", "L7160", "-o", "sheet.png", "400638133393" } << none << 2
        << QByteArray() << "Project1: --labels writes PDF only\n" + hint() << nothing;
    QTest::newRow("--copies without --labels")
        << QStringList { "--copies", "2", "400638133393" } << none << 2 << QByteArray()
        << "Project1: --start and --copies go with --labels\n" + hint() << nothing;

    // A table as spreadsheets save it: its column of codes found by its header or its content,
    // or named; every error by the file's line and the column's name or number, notes marked.
    const QByteArray shop = "\xef\xbb\xbfname;EAN;qty\r\n\"Mug; blue\";4006381333931;3\r\n"
                            "Tea;858380101021;0\r\n";
    QTest::newRow("-d with a table")
        << QStringList { "-i", "codes.txt", "-d", "out" } << shop << 0 << QByteArray() << ""
        << QStringList { "out/4006381333931.svg", "out/8583801010215.svg" };
    QTest::newRow("-d, --code-column by number")
        << QStringList { "-i", "-", "--code-column", "3", "-d", "out" }
        << QByteArray("x,400638133393,858380101021\ny,012345678901,036000291452\n") << 0
        << QByteArray()
        << "Project1: standard input:2: column 3: note: 036000291452 is also a whole UPC-A "
           "number, whose EAN-13 is 0036000291452\n"
           "Project1: standard input:2: note: made EAN-13 0360002914522; for the UPC-A article's "
           "code give --symbology upca\n"
        << QStringList { "out/0360002914522.svg", "out/8583801010215.svg" };
    QTest::newRow("--labels from a table, quantities and texts") << QStringList { "--labels",
        "L7160", "-i", "codes.txt", "--text-column", "name", "--quantity-column", "QTY", "-o",
        "sheet.pdf" } << shop << 0 << QByteArray() << "" << QStringList { "sheet.pdf" };
    // A name too long for the label even at the smallest size is cut, and said; the sheet is made.
    const QByteArray longName = "EAN,name\n4006381333931,\""
        + QByteArray("Porcelain mug with a blue glaze and a handle, ").repeated(4) + "\"\n";
    QTest::newRow("--labels, a text cut short")
        << QStringList { "--labels", "L7160", "-i", "-", "--text-column", "name", "-o",
               "sheet.pdf" }
        << longName << 0 << QByteArray()
        << "Project1: note: the text of 1 code is cut short with \u201C\u2026\u201D to fit the "
           "labels: 4006381333931\n"
        << QStringList { "sheet.pdf" };
    QTest::newRow("a table's errors, every one, nothing written")
        << QStringList { "--labels", "L7160", "-i", "codes.txt", "--quantity-column", "qty", "-o",
               "sheet.pdf" }
        << QByteArray("name;EAN;qty\nMug;4006381333937;2\nCup;858380101021;two\n"
                      "Pot;036000291452;1\n")
        << 1 << QByteArray()
        << "Project1: codes.txt:2: column EAN: " + wrongCheck
            + "\nProject1: codes.txt:3: column qty: The quantity \u201Ctwo\u201D is not a whole "
              "number of labels\nProject1: codes.txt:4: column EAN: note: 036000291452 is also a "
              "whole UPC-A number, whose EAN-13 is 0036000291452\n"
        << nothing;
    QTest::newRow("a table without a header: the column's number")
        << QStringList { "-i", "codes.txt", "-d", "out" }
        << QByteArray("Mug;40063813339\nCup;858380101021\n") << 1 << QByteArray()
        << "Project1: codes.txt:1: column 2: 11 digits: a code has twelve, or thirteen with its "
           "check digit\n"
        << nothing;
    QTest::newRow("every quantity 0")
        << QStringList { "--labels", "L7160", "-i", "-", "--quantity-column", "3", "-o",
               "sheet.pdf" }
        << QByteArray("Mug;400638133393;0\nTea;858380101021;0\n") << 1 << QByteArray()
        << "Project1: standard input: no labels to make: every row's quantity is 0\n"
        << nothing;
    QTest::newRow("a column named that is not there")
        << QStringList { "-i", "codes.txt", "--code-column", "GTIN", "-d", "out" } << shop << 1
        << QByteArray() << "Project1: codes.txt: No column is named \u201CGTIN\u201D\n"
        << nothing;
    // A sheet's command with -d: each code once, the row of quantity 0 too, and said.
    QTest::newRow("-d, quantity and text columns left out")
        << QStringList { "-i", "codes.txt", "--text-column", "name", "--quantity-column", "qty",
               "-d", "out" }
        << shop << 0 << QByteArray()
        << "Project1: note: each code makes one file, without text: --quantity-column and "
           "--text-column are left out\n"
        << QStringList { "out/4006381333931.svg", "out/8583801010215.svg" };
    QTest::newRow("--code-column without -i")
        << QStringList { "--code-column", "2", "-d", "out", "400638133393" } << none << 2
        << QByteArray()
        << "Project1: --code-column, --quantity-column and --text-column name the columns of a "
           "list: give -i FILE\n"
            + hint()
        << nothing;
    QTest::newRow("--text-column three times")
        << QStringList { "--labels", "L7160", "-i", "codes.txt", "--text-column", "1",
               "--text-column", "2", "--text-column", "3", "-o", "sheet.pdf" }
        << shop << 2 << QByteArray()
        << "Project1: --text-column is given at most twice, --code-column and "
           "--quantity-column once\n"
            + hint()
        << nothing;

    // Usage errors: a hint to --help, status 2.
    QTest::newRow("unknown option")
        << QStringList { "--frobnicate" } << none << 2 << QByteArray()
        << "Project1: Unknown option 'frobnicate'.\n" + hint() << nothing;
    QTest::newRow("missing value")
        << QStringList { "400638133393", "-o" } << none << 2 << QByteArray()
        << "Project1: Missing value after '-o'.\n" + hint() << nothing;
    QTest::newRow("-o with several codes")
        << QStringList { "-o", "a.svg", "400638133393", "858380101021" } << none << 2
        << QByteArray()
        << "Project1: -o writes one code given as an argument; use -d for several\n" + hint()
        << nothing;
    QTest::newRow("-o with -i") << QStringList { "-o", "a.svg", "-i", "codes.txt" } << list << 2
                                << QByteArray()
                                << "Project1: -o writes one code given as an argument; use -d "
                                   "for several\n"
            + hint() << nothing;
    QTest::newRow("codes and -i") << QStringList { "-i", "codes.txt", "400638133393" } << list << 2
                                  << QByteArray()
                                  << "Project1: give codes as arguments or with -i, not both\n"
            + hint() << nothing;
    QTest::newRow("no code") << QStringList { "-t", "png" } << none << 2 << QByteArray()
                             << "Project1: no code given\n" + hint() << nothing;
    QTest::newRow("unknown type") << QStringList { "-t", "jpg", "400638133393" } << none << 2
                                  << QByteArray()
                                  << "Project1: -t takes svg, png or pdf, not 'jpg'\n" + hint()
                                  << nothing;
    QTest::newRow("unknown extension")
        << QStringList { "-o", "label.jpg", "400638133393" } << none << 2 << QByteArray()
        << "Project1: label.jpg: .jpg is none of the types; name the file .svg, .png or .pdf, or "
           "give -t\n"
            + hint()
        << nothing;
    QTest::newRow("-o and -d") << QStringList { "-o", "a.svg", "-d", "out", "400638133393" } << none
                               << 2 << QByteArray()
                               << "Project1: -o and -d do not go together\n" + hint() << nothing;
}

void TestCli::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, in);
    QFETCH(int, status);
    QFETCH(QByteArray, outStarts);
    QFETCH(QString, err);
    QFETCH(QStringList, files);

    QVERIFY(QDir(dir()).mkpath(QStringLiteral("out")));
    QFile codes(folder_->filePath(QStringLiteral("codes.txt")));
    QVERIFY(codes.open(QIODevice::WriteOnly));
    codes.write(in);
    codes.close();

    const Run run = project1(dir(), arguments, in);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, status);
    if (outStarts.isEmpty()) {
        QCOMPARE(run.out, QByteArray());
    } else {
        QVERIFY2(run.out.startsWith(outStarts), run.out.left(200).constData());
    }
    QCOMPARE(filesIn(dir()), files);
}

void TestCli::readBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("svg") << "label.svg";
    QTest::newRow("png") << "label.png";
    QTest::newRow("pdf") << "label.pdf";
}

// What each type holds, read back as a scanner and a printer take it.
void TestCli::readBack()
{
    QFETCH(QString, file);
    const TestCode* code = findCode("8583801010215");
    QVERIFY(code);
    QCOMPARE(project1(dir(), { "-o", file, code->code }).status, 0);
    const QString path = folder_->filePath(file);
    const QString bars = QLatin1String(code->bars);

    if (file.endsWith(QLatin1String(".svg"))) {
        // 113 modules of 0.33 mm, quiet zones included; drawn at 3 px a module it reads.
        const QByteArray svg = readAll(path);
        QVERIFY(svg.contains("width=\"37.29mm\""));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QImage image((renderer.viewBoxF().size() * 3 / 33).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QCOMPARE(zbarRead(image), QString(code->full));
    } else if (file.endsWith(QLatin1String(".png"))) {
        // 4 px a module: each module's four columns dark or light as the pattern says.
        const QImage png(path);
        QCOMPARE(png.width(), 113 * 4);
        for (int i = 1; i <= 95; ++i) {
            for (int x = (10 + i) * 4; x < (11 + i) * 4; ++x) {
                const bool dark = qGray(png.pixel(x, 100)) < 128;
                QVERIFY2(dark == (bars[i - 1] == QLatin1Char('1')),
                    qPrintable(QString("module %1, column %2").arg(i).arg(x)));
            }
        }
        QCOMPARE(zbarRead(png), QString(code->full));
    } else {
        // Bars at the nominal size from the page's corner, in vectors, read by a scanner.
        const pdfsymbol::Facts facts = pdfsymbol::facts(path);
        QCOMPARE(facts.pages, 1);
        QCOMPARE(facts.images, 0);
        const QRectF page(0, 0, 37.4, pdfsymbol::guardFoot + 1);
        QCOMPARE(pdfsymbol::faults(pdfsymbol::render(path, 2400, page), 2400, QPointF(0, 0), bars),
            QString());
        QCOMPARE(zbarRead(pdfsymbol::render(path, 400, page)), QString(code->full));
    }
}

void TestCli::sameAsTheWindow_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("svg") << "svg";
    QTest::newRow("png") << "png";
    QTest::newRow("pdf") << "pdf";
}

// The same bytes as the window's copy and save of the same code, at a scale of 1.
void TestCli::sameAsTheWindow()
{
    QFETCH(QString, type);
    QCOMPARE(project1(dir(), { "-t", type, "400638133393" }).status, 0);
    const QByteArray written = readAll(folder_->filePath("4006381333931." + type));
    QVERIFY(!written.isEmpty());

    openForm();
    QCOMPARE(form->devicePixelRatioF(), 1.0);
    generate(QStringLiteral("400638133393"));
    if (type == QLatin1String("pdf")) {
        const QString saved = folder_->filePath(QStringLiteral("window.pdf"));
        QVERIFY(form->gestures()->save(saved, BarcodeGestures::Format::Pdf));
        QCOMPARE(timeless(written), timeless(readAll(saved)));
    } else {
        QVERIFY(form->gestures()->copy());
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(written, data->data(type == QLatin1String("svg") ? "image/svg+xml" : "image/png"));
    }
    closeForm();
}

void TestCli::helpFitsATerminal_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : { "C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8",
             "pt_BR.UTF-8", "pl_PL.UTF-8", "ar_EG.UTF-8" }) {
        QTest::newRow(language) << language;
    }
}

// Every line of the help within an 80-column terminal, in every language.
void TestCli::helpFitsATerminal()
{
    QFETCH(QString, language);
    const Run run = project1(dir(), { "--help" }, {}, {}, language);
    QCOMPARE(run.status, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QVERIFY(lines.size() > 10);
    for (const QByteArray& line : lines) {
        QVERIFY2(QString::fromUtf8(line).size() < 80, line.constData());
    }
}

// The help's examples of the family, run as a user copies them from it, make what they say: a
// book's code with its price add-on, and a UPC-A number's code, read by a scanner that knows the
// family.
void TestCli::helpExamplesOfTheFamilyWork()
{
    const Run help = project1(dir(), { "--help" });
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains("Makes EAN-13, UPC-A, UPC-E and EAN-8 bar codes."));
    const struct {
        const char* line;
        const char* file;
        const char* read;
    } examples[] = {
        { "  Project1 -o book.svg 9783161484100+51995", "book.svg",
            "EAN-13:9783161484100\nEAN-5:51995" },
        { "  Project1 -s upca -o can.svg 03600029145", "can.svg", "UPC-A:036000291452" },
    };
    for (const auto& example : examples) {
        QVERIFY2(help.out.contains(QByteArray(example.line) + '\n'), example.line);
        const QStringList arguments
            = QString::fromLatin1(example.line).split(' ', Qt::SkipEmptyParts).mid(1);
        const Run run = project1(dir(), arguments);
        QCOMPARE(run.status, 0);
        QSvgRenderer renderer(readAll(folder_->filePath(example.file)));
        QVERIFY2(renderer.isValid(), example.file);
        QImage image((renderer.viewBoxF().size() * 3 / 33).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QStringList read = zbarSymbols(image, true).split('\n', Qt::SkipEmptyParts);
        read.sort();
        QCOMPARE(read.join('\n'), QString(example.read));
    }
}

// Where python3-stdnum's ranges are not where they are looked for, a book's line stands whole and
// the note says why, naming the package and --isbn-ranges.
void TestCli::withoutRangesSaysWhy()
{
    QProcessEnvironment missing;
    missing.insert("PROJECT1_ISBN_DAT", dir() + "/no/isbn.dat");
    const Run run = project1(
        dir(), { "-o", "book.svg", "9783161484100" }, {}, {}, QStringLiteral("C.UTF-8"), missing);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err,
        "Project1: The ISBN is not hyphenated: the ISBN agency's ranges are not installed "
        "(Debian's python3-stdnum has them; or name a RangeMessage.xml with --isbn-ranges)\n");
    QVERIFY(QFileInfo::exists(folder_->filePath("book.svg")));
}

void TestCli::dotsInOneDigitSystem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("said");
    // 8 dots of 25.4 / 600 mm are 0.339 mm, 103 % of 0.33; 2 dots are 0.085 mm. In Arabic the
    // catalog's forms for 3 to 10 and for 2, every number in Egypt's Arabic-Indic digits.
    QTest::newRow("English") << "C.UTF-8"
                             << "0.339 mm per module (103 %): 8 dots at 600 dpi; bars 2 dots "
                                "narrower (0.085 mm)";
    QTest::newRow("Arabic")
        << "ar_EG.UTF-8"
        << "\u0660\u066b\u0663\u0663\u0669 mm \u0644\u0644\u0648\u062d\u062f\u0629 "
           "(\u0661\u0660\u0663 \u066a): \u0668 \u0646\u0642\u0627\u0637 "
           "\u0628\u062f\u0642\u0629 \u0666\u0660\u0660 \u0646\u0642\u0637\u0629 "
           "\u0641\u064a \u0627\u0644\u0628\u0648\u0635\u0629; "
           "\u0627\u0644\u062e\u0637\u0648\u0637 \u0623\u0636\u064a\u0642 "
           "\u0628\u0645\u0642\u062f\u0627\u0631 \u0662 "
           "\u0646\u0642\u0637\u062a\u064a\u0646 (\u0660\u066b\u0660\u0668\u0665 mm)";
}

// What --dpi made is said with every number in the language's digits: the dots too, which were
// Western beside the Arabic-Indic millimetres and dpi.
void TestCli::dotsInOneDigitSystem()
{
    QFETCH(QString, language);
    QFETCH(QString, said);
    const Run run = project1(dir(),
        { "--dpi", "600", "--bar-reduction", "0.085", "-o", "dots.svg", "4006381333931" }, {}, {},
        language);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, "Project1: " + said + "\n");
}

void TestCli::namesSetApart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<bool>("apart");
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "de" << false;
    QTest::newRow("Arabic") << "ar_EG.UTF-8"
                            << "ar" << true;
}

// A file's name and a value typed, in a right-to-left language's message, set apart in Unicode's
// first-strong isolates (U+2068 ... U+2069), so that a terminal that lays out right to left keeps
// their characters in order; in a left-to-right language's, as typed.
void TestCli::namesSetApart()
{
    QFETCH(QString, language);
    QFETCH(QString, catalog);
    QFETCH(bool, apart);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/ean13_") + catalog));
    const QString sentence = translator.translate(
        "CommandLine", "%1: %2 is none of the types; name the file .svg, .png or .pdf, or give -t");
    QVERIFY(!sentence.isEmpty());
    const auto shown = [apart](const char* piece) {
        return apart ? QStringLiteral("\u2068%1\u2069").arg(QLatin1String(piece))
                     : QString::fromLatin1(piece);
    };
    const Run run = project1(dir(), { "-o", "label.jpg", "4006381333931" }, {}, {}, language);
    QCOMPARE(run.status, 2);
    const QString said
        = QStringLiteral("Project1: ") + sentence.arg(shown("label.jpg"), shown(".jpg"));
    QVERIFY2(run.err.startsWith(said + QLatin1Char('\n')), qPrintable(run.err));
}

void TestCli::speaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("catalog");
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "de";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "fr";
    QTest::newRow("Arabic") << "ar_EG.UTF-8"
                            << "ar";
}

// The command line's help and messages in the locale's language: the catalog's translation of
// each English text, none left English.
void TestCli::speaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, catalog);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/ean13_") + catalog));
    // Each text as the catalog has it: there, and these two in other words than the English.
    const auto translated = [&translator](const char* context, const char* english) {
        return translator.translate(context, english);
    };
    const char* const wrongCheck = "%1: the check digit of these twelve is %2, not %3";
    const char* const showsHelp = "Shows this help.";
    const QString wrong = translated("Input", wrongCheck);
    const QString where = translated("CommandLine", "argument %1");
    const QString shows = translated("CommandLine", showsHelp);
    QVERIFY(!wrong.isEmpty() && !where.isEmpty() && !shows.isEmpty());
    QVERIFY(wrong != QLatin1String(wrongCheck) && shows != QLatin1String(showsHelp));

    const Run bad = project1(dir(), { "-d", ".", "4006381333937" }, {}, {}, language);
    QCOMPARE(bad.status, 1);
    QCOMPARE(bad.err,
        QStringLiteral("Project1: %1: %2\n")
            .arg(where.arg(3),
                wrong.arg(
                    QStringLiteral("4006381333937"), QStringLiteral("1"), QStringLiteral("7"))));
    const Run help = project1(dir(), { "--help" }, {}, {}, language);
    QCOMPARE(help.status, 0);
    QVERIFY2(QString::fromUtf8(help.out).contains(shows), help.out.constData());
}

// A table's quantities are the labels of each code on the sheet: 3 mugs, no tea (0), 2 müsli,
// each code read off the PDF's text as many times.
void TestCli::quantitiesOnTheSheet()
{
    QFile table(folder_->filePath(QStringLiteral("shop.csv")));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write("name;EAN;qty\r\n\"Mug; blue\";4006381333931;3\r\nTea;858380101021;0\r\n"
                "M\xfcsli;012345678901;2\r\n");
    table.close();
    const Run run = project1(dir(),
        { "--labels", "L7160", "-i", "shop.csv", "--quantity-column", "qty", "--text-column",
            "name", "-o", "sheet.pdf" });
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QProcess text;
    text.start(
        QStringLiteral("pdftotext"), { folder_->filePath(QStringLiteral("sheet.pdf")), "-" });
    QVERIFY(text.waitForFinished(30000));
    const QByteArray read = text.readAllStandardOutput();
    QCOMPARE(read.count("4 006381 333931"), 3);
    QCOMPARE(read.count("8 583801 010215"), 0);
    QCOMPARE(read.count("0 123456 789012"), 2);
}

// A stock whose labels are too small even at 80 % is refused with the size it would need: 113
// modules of 0.264 mm are 29.83 mm, and 1 mm of margin either side makes 31.83 mm; the height is
// the face's digits', at least the guards' 74.24 modules (19.60 mm), and 2 mm of margins.
void TestCli::labelsTooSmall()
{
    const Run run = project1(dir(), { "--labels", "5167", "-o", "sheet.pdf", "400638133393" });
    const QString said = QStringLiteral(
        "Project1: 5167: the labels are 44.45 \u00d7 12.7 mm; a bar code needs at least 31.83 "
        "\u00d7 ");
    QVERIFY2(run.err.startsWith(said), qPrintable(run.err));
    QVERIFY2(run.err.endsWith(
                 QStringLiteral(" mm, even at 80 % of its nominal size (0.264 mm per module)\n")),
        qPrintable(run.err));
    const double height = run.err.mid(said.size()).section(QLatin1Char(' '), 0, 0).toDouble();
    QVERIFY2(height > 21.60 && height < 27, qPrintable(run.err));
    QCOMPARE(run.status, 1);
    QCOMPARE(filesIn(dir()), QStringList());
}

// A folder the user may not write to: said, status 1, nothing written. Root writes anywhere, so
// the program runs as nobody, who may pass through the folders above.
void TestCli::folderNotWritable()
{
    const QString locked = folder_->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(dir(), open));
    QVERIFY(QFile::setPermissions(locked, open & ~QFile::WriteOwner));
    const bool asRoot = geteuid() == 0;
    const Run run
        = project1(dir(), { "-d", "locked", "400638133393", "858380101021" }, {}, [asRoot] {
              if (asRoot && (setgid(65534) != 0 || setuid(65534) != 0)) {
                  _exit(99);
              }
          });
    QCOMPARE(run.err, QStringLiteral("Project1: locked/4006381333931.svg: Permission denied\n"));
    QCOMPARE(run.status, 1);
    QCOMPARE(filesIn(dir()), QStringList());
}

// A write that stops part way (a full disk, here a limit on file size): the file is named with the
// reason, status 1, and no part of it is left; a file already there stays as it was.
void TestCli::writeFails()
{
    const QString kept = folder_->filePath(QStringLiteral("4006381333931.png"));
    QFile old(kept);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("what was there");
    old.close();
    const Run run = project1(dir(), { "-t", "png", "400638133393" }, {}, [] {
        // Files may grow to 1,000 bytes: the PNG is larger.
        const rlimit small { 1000, 1000 };
        std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
            _exit(99);
        }
    });
    QCOMPARE(
        run.err, QStringLiteral("Project1: 4006381333931.png: %1\n").arg(qt_error_string(EFBIG)));
    QCOMPARE(run.status, 1);
    QCOMPARE(filesIn(dir()), QStringList { "4006381333931.png" });
    QCOMPARE(readAll(kept), QByteArray("what was there"));
}

enum class Fault { ReadOnly, FileSize, Rename };
Q_DECLARE_METATYPE(Fault)

void TestCli::batchTakenBack_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("err");

    // Four codes; the first two have files already, the second read-only in the first row.
    QTest::newRow("a read-only file among the targets")
        << Fault::ReadOnly << "out"
        << "Project1: out/9780306406157.svg: Permission denied\n";
    QTest::newRow("a write stops at the third file (a full disk)")
        << Fault::FileSize << "out"
        << "Project1: out/4006381333931.svg: " + qt_error_string(EFBIG) + "\n";
    QTest::newRow("the third rename fails, after two files were replaced")
        << Fault::Rename << "out"
        << "Project1: out/4006381333931.svg: " + qt_error_string(EIO) + "\n";
    QTest::newRow("a write stops, in folders the run made")
        << Fault::FileSize << "made/deeper"
        << "Project1: made/deeper/4006381333931.svg: " + qt_error_string(EFBIG) + "\n";
}

// A batch that fails part way is taken back whole: status 1, the file and the reason said, no new
// file or folder left, and the files that were there as they were, bytes and permissions.
void TestCli::batchTakenBack()
{
    QFETCH(Fault, fault);
    QFETCH(QString, folder);
    QFETCH(QString, err);

    const QStringList codes { "858380101021", "978030640615", "400638133393", "000000000000" };
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
    QVERIFY(QDir(dir()).mkpath(QStringLiteral("out")));
    QVERIFY(QFile::setPermissions(dir(), everyone));
    QVERIFY(QFile::setPermissions(folder_->filePath(QStringLiteral("out")), everyone));
    struct Old {
        QString name;
        QByteArray bytes;
        mode_t mode;
    };
    const QList<Old> old {
        { "out/8583801010215.svg", "the first code's old file", 0646 },
        { "out/9780306406157.svg", "the second code's",
            mode_t(fault == Fault::ReadOnly ? 0444 : 0604) },
    };
    const auto mode = [this](const QString& name) {
        struct stat status { };
        return ::stat(QFile::encodeName(folder_->filePath(name)).constData(), &status) == 0
            ? status.st_mode & 07777
            : mode_t(0);
    };
    for (const Old& file : old) {
        QFile f(folder_->filePath(file.name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file.bytes);
        f.close();
        QCOMPARE(::chmod(QFile::encodeName(f.fileName()).constData(), file.mode), 0);
    }

    // Each file no larger than the batch's third, which is the largest: without the second's
    // book line, which would make it larger.
    qint64 limit = 0;
    if (fault == Fault::FileSize) {
        QTemporaryDir sizes;
        QCOMPARE(
            project1(sizes.path(), QStringList { "--no-book-line", "-d", "." } + codes).status, 0);
        const QList<qint64> size {
            QFileInfo(sizes.filePath("8583801010215.svg")).size(),
            QFileInfo(sizes.filePath("9780306406157.svg")).size(),
            QFileInfo(sizes.filePath("4006381333931.svg")).size(),
            QFileInfo(sizes.filePath("0000000000000.svg")).size(),
        };
        limit = size[2] - 1;
        QVERIFY2(size[0] <= limit && size[1] <= limit && size[3] <= limit,
            qPrintable(
                QString("sizes %1 %2 %3 %4").arg(size[0]).arg(size[1]).arg(size[2]).arg(size[3])));
    }
    // Root may write anywhere, so a read-only file stops only another user.
    const bool asNobody = fault == Fault::ReadOnly && geteuid() == 0;
    QProcessEnvironment more;
    if (fault == Fault::Rename) {
        more.insert(QStringLiteral("LD_PRELOAD"), qEnvironmentVariable("FAILRENAME"));
        more.insert(QStringLiteral("FAIL_RENAME"), QStringLiteral("3"));
        // Under AddressSanitizer its runtime must come first, unless told otherwise.
        more.insert(QStringLiteral("ASAN_OPTIONS"),
            qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    }
    const Run run = project1(
        dir(), QStringList { "--no-book-line", "-d", folder } + codes, {},
        [asNobody, limit] {
            if (asNobody && (setgid(65534) != 0 || setuid(65534) != 0)) {
                _exit(99);
            }
            const rlimit small { rlim_t(limit), rlim_t(limit) };
            if (limit > 0
                && (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR
                    || setrlimit(RLIMIT_FSIZE, &small) != 0)) {
                _exit(99);
            }
        },
        QStringLiteral("C.UTF-8"), more);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, 1);
    QCOMPARE(filesIn(dir()), QStringList({ old[0].name, old[1].name }));
    for (const Old& file : old) {
        QCOMPARE(readAll(folder_->filePath(file.name)), file.bytes);
        QCOMPARE(mode(file.name), file.mode);
    }
    QVERIFY(!QFileInfo::exists(folder_->filePath(QStringLiteral("made"))));
}

QTEST_MAIN(TestCli)
#include "tst_cli.moc"
