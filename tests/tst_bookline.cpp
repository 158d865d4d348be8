// The "ISBN …", "ISMN …" and "ISSN …" lines over a book's, a score's and a serial's symbol, against
// a RangeMessage.xml written by hand from the ISBN agency's ranges and against the ranges Debian's
// python3-stdnum installs. Every expected line was hyphenated by hand from those ranges.
#include "symbol/BookLine.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestBookLine : public QObject {
    Q_OBJECT

private slots:
    void rangeMessage_data();
    void rangeMessage();
    void installed_data();
    void installed();
    void noRanges();
    void badRangesFile_data();
    void badRangesFile();
};

namespace {

QString fixture() { return QFINDTESTDATA("data/RangeMessage.xml"); }

} // namespace

void TestBookLine::rangeMessage_data()
{
    QTest::addColumn<QString>("ean13");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hyphenated");

    QTest::newRow("German, 2-digit publisher") << "9783161484100"
                                               << "ISBN 978-3-16-148410-0" << true;
    QTest::newRow("German, 7-digit publisher") << "9783953000006"
                                               << "ISBN 978-3-9530000-0-6" << true;
    QTest::newRow("English, 3-digit publisher") << "9780306406157"
                                                << "ISBN 978-0-306-40615-7" << true;
    QTest::newRow("979-10, France") << "9791034000005"
                                    << "ISBN 979-10-340-0000-5" << true;
    // 979-5 is not given out: the line stands whole, and the message says why.
    QTest::newRow("group not given out") << "9795000000006"
                                         << "ISBN 9795000000006" << false;
    // 978-8 is in the ranges, its publishers are not in this file.
    QTest::newRow("group without publishers") << "9788000000008"
                                              << "ISBN 9788000000008" << false;
    // Scores and serials do not need the ranges.
    QTest::newRow("ISMN, 4-digit publisher") << "9790260000438"
                                             << "ISMN 979-0-2600-0043-8" << true;
    QTest::newRow("ISMN, 3-digit publisher") << "9790001000017"
                                             << "ISMN 979-0-001-00001-7" << true;
    QTest::newRow("ISMN, 7-digit publisher") << "9790900000101"
                                             << "ISMN 979-0-9000001-0-1" << true;
    // ISSN 0317-847: weighed 8 down to 2, 120; 11 - 120 % 11 = 1.
    QTest::newRow("ISSN") << "9770317847001"
                          << "ISSN 0317-8471" << true;
    // ISSN 1234-567: 112, 11 - 2 = 9; the variant digits 03 are not part of it.
    QTest::newRow("ISSN, variant 03") << "9771234567003"
                                      << "ISSN 1234-5679" << true;
    // 2049-363: 16 + 0 + 24 + 45 + 12 + 18 + 6 = 121, a multiple of 11: check 0.
    QTest::newRow("ISSN, check 0") << "9772049363002"
                                   << "ISSN 2049-3630" << true;
    // 0000-006: 6*2 = 12, 11 - 1 = 10: X.
    QTest::newRow("ISSN, check X") << "9770000006005"
                                   << "ISSN 0000-006X" << true;
    QTest::newRow("not a book") << "4006381333931"
                                << "" << true;
    QTest::newRow("twelve digits") << "978316148410"
                                   << "" << true;
    QTest::newRow("letter") << "978316148410X"
                            << "" << true;
}

void TestBookLine::rangeMessage()
{
    QFETCH(QString, ean13);
    QFETCH(QString, line);
    QFETCH(bool, hyphenated);

    const book::Ranges ranges = book::Ranges::fromRangeMessage(fixture());
    QVERIFY2(!ranges.isEmpty(), qPrintable(ranges.why()));
    const book::Line made = book::line(ean13, ranges);
    QCOMPARE(made.text, line);
    QCOMPARE(made.message.isEmpty(), hyphenated);
    if (!hyphenated) {
        QVERIFY2(made.message.contains(ean13), qPrintable(made.message));
    }
}

// The examples against the ranges python3-stdnum installs.
void TestBookLine::installed_data()
{
    QTest::addColumn<QString>("ean13");
    QTest::addColumn<QString>("line");

    QTest::newRow("978-3") << "9783161484100"
                           << "ISBN 978-3-16-148410-0";
    QTest::newRow("978-0") << "9780306406157"
                           << "ISBN 978-0-306-40615-7";
    QTest::newRow("979-10") << "9791034000005"
                            << "ISBN 979-10-340-0000-5";
    QTest::newRow("979-0") << "9790260000438"
                           << "ISMN 979-0-2600-0043-8";
    QTest::newRow("977") << "9771234567003"
                         << "ISSN 1234-5679";
}

void TestBookLine::installed()
{
    QFETCH(QString, ean13);
    QFETCH(QString, line);
    if (!QFileInfo::exists(book::stdnumRangesPath())) {
        QSKIP("python3-stdnum is not installed (scripts/setup installs it)");
    }
    const book::Ranges ranges = book::Ranges::installed();
    QVERIFY2(!ranges.isEmpty(), qPrintable(ranges.why()));
    const book::Line made = book::line(ean13, ranges);
    QCOMPARE(made.text, line);
    QCOMPARE(made.message, QString());
}

// Without ranges an ISBN stands whole and the message says why; the other lines need none.
void TestBookLine::noRanges()
{
    const book::Ranges none = book::Ranges::fromRangeMessage(QStringLiteral("/nonexistent/r.xml"));
    QVERIFY(none.isEmpty());
    const book::Line isbn = book::line(QStringLiteral("9783161484100"), none);
    QCOMPARE(isbn.text, QStringLiteral("ISBN 9783161484100"));
    QVERIFY2(isbn.message.contains(QStringLiteral("/nonexistent/r.xml")), qPrintable(isbn.message));
    QCOMPARE(
        book::line(QStringLiteral("9771234567003"), none).text, QStringLiteral("ISSN 1234-5679"));
    QCOMPARE(book::line(QStringLiteral("9771234567003"), none).message, QString());
}

void TestBookLine::badRangesFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");

    QTest::newRow("empty") << QByteArray() << "RangeMessage.xml";
    QTest::newRow("not XML") << QByteArray("978\n 0-5\n") << "RangeMessage.xml";
    QTest::newRow("cut short") << QByteArray("<ISBNRangeMessage><EAN.UCC><Prefix>978</Prefix>")
                               << "RangeMessage.xml";
    QTest::newRow("other XML") << QByteArray("<html><body>ranges</body></html>")
                               << "no ISBN ranges";
    // A range whose ends are not seven digits is passed over, never read past its end.
    QTest::newRow("short ranges") << QByteArray(
        "<ISBNRangeMessage><EAN.UCC><Prefix>978</Prefix><Rules><Rule>"
        "<Range>0-5</Range><Length>1</Length></Rule></Rules></EAN.UCC>"
        "</ISBNRangeMessage>") << "no ISBN ranges";
}

void TestBookLine::badRangesFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ranges.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const book::Ranges ranges = book::Ranges::fromRangeMessage(path);
    QVERIFY(ranges.isEmpty());
    QVERIFY2(ranges.why().contains(said), qPrintable(ranges.why()));
    const book::Line made = book::line(QStringLiteral("9783161484100"), ranges);
    QCOMPARE(made.text, QStringLiteral("ISBN 9783161484100"));
    QVERIFY(!made.message.isEmpty());
}

QTEST_GUILESS_MAIN(TestBookLine)
#include "tst_bookline.moc"
