// Every kind of the family, with and without add-ons, as it leaves the program in each file type,
// read by zbar with the decoders of the family on: what a scanner at the till reads.
#include "symbol/Output.h"
#include "symbol/Symbol.h"
#include "zbar.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(ean::Kind)
Q_DECLARE_METATYPE(symbol::Type)
Q_DECLARE_METATYPE(ean::Refusal)

class TestKinds : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void refused_data();
    void refused();
    void geometry_data();
    void geometry();
};

namespace {

// The file drawn as a scanner sees a print at the nominal size, at 300 dpi: the SVG by librsvg,
// the PDF by poppler, the PNG as it is.
QImage rendered(const QByteArray& bytes, symbol::Type type)
{
    if (type == symbol::Type::Png) {
        return QImage::fromData(bytes, "PNG");
    }
    QTemporaryDir dir;
    const QString in = dir.filePath(type == symbol::Type::Svg ? "in.svg" : "in.pdf");
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    file.close();
    QProcess tool;
    if (type == symbol::Type::Svg) {
        tool.start("rsvg-convert",
            { "-d", "300", "-p", "300", "-b", "white", "-o", dir.filePath("out.png"), in });
    } else {
        tool.start("pdftoppm", { "-r", "300", "-png", "-singlefile", in, dir.filePath("out") });
    }
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        return {};
    }
    return QImage(dir.filePath("out.png"));
}

QString sorted(const QString& lines)
{
    QStringList list = lines.split('\n', Qt::SkipEmptyParts);
    list.sort();
    return list.join('\n');
}

} // namespace

void TestKinds::decodes_data()
{
    QTest::addColumn<ean::Kind>("kind");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("addOn");
    QTest::addColumn<QString>("read");
    QTest::addColumn<symbol::Type>("type");

    struct Row {
        const char* name;
        ean::Kind kind;
        const char* digits;
        const char* addOn;
        const char* read;
    };
    // What zbar reads: the GTIN the kind carries, the add-on as a symbol of its own.
    const Row rows[] = {
        { "EAN-13", ean::Kind::Ean13, "400638133393", "", "EAN-13:4006381333931" },
        { "EAN-13 + 5, a book's price", ean::Kind::Ean13, "978316148410", "51995",
            "EAN-13:9783161484100\nEAN-5:51995" },
        { "EAN-13 + 2, a magazine's issue", ean::Kind::Ean13, "977123456700", "05",
            "EAN-13:9771234567003\nEAN-2:05" },
        { "UPC-A", ean::Kind::UpcA, "03600029145", "", "UPC-A:036000291452" },
        { "UPC-A + 2", ean::Kind::UpcA, "03600029145", "12", "EAN-2:12\nUPC-A:036000291452" },
        { "UPC-A + 5", ean::Kind::UpcA, "03600029145", "90000", "EAN-5:90000\nUPC-A:036000291452" },
        { "UPC-E", ean::Kind::UpcE, "123643", "", "UPC-E:01236432" },
        { "UPC-E of 425261", ean::Kind::UpcE, "04210000526", "", "UPC-E:04252614" },
        { "UPC-E + 2", ean::Kind::UpcE, "123643", "34", "EAN-2:34\nUPC-E:01236432" },
        { "UPC-E + 5", ean::Kind::UpcE, "123643", "86104", "EAN-5:86104\nUPC-E:01236432" },
        { "EAN-8", ean::Kind::Ean8, "9638507", "", "EAN-8:96385074" },
    };
    const struct {
        const char* name;
        symbol::Type type;
    } types[] = { { "SVG", symbol::Type::Svg }, { "PNG", symbol::Type::Png },
        { "PDF", symbol::Type::Pdf } };
    for (const Row& row : rows) {
        for (const auto& type : types) {
            QTest::addRow("%s, %s", row.name, type.name)
                << row.kind << row.digits << row.addOn << row.read << type.type;
        }
    }
}

void TestKinds::decodes()
{
    QFETCH(ean::Kind, kind);
    QFETCH(QString, digits);
    QFETCH(QString, addOn);
    QFETCH(QString, read);
    QFETCH(symbol::Type, type);

    std::optional<symbol::Code> code
        = symbol::make(kind, digits.toStdString(), addOn.toStdString());
    QVERIFY(code);
    const QImage image = rendered(symbol::bytes(*code, type, 4), type);
    QVERIFY(!image.isNull());
    QCOMPARE(sorted(zbarSymbols(image, true)), read);
}

void TestKinds::refused_data()
{
    QTest::addColumn<ean::Kind>("kind");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("addOn");
    QTest::addColumn<ean::Refusal>("why");

    QTest::newRow("EAN-8 with an add-on") << ean::Kind::Ean8 << "9638507"
                                          << "05" << ean::Refusal::AddOnWithEan8;
    QTest::newRow("add-on of 3") << ean::Kind::Ean13 << "978316148410"
                                 << "519" << ean::Refusal::AddOnLength;
    QTest::newRow("UPC-E not suppressible") << ean::Kind::UpcE << "03600029145"
                                            << "" << ean::Refusal::UpcENotSuppressible;
}

void TestKinds::refused()
{
    QFETCH(ean::Kind, kind);
    QFETCH(QString, digits);
    QFETCH(QString, addOn);
    QFETCH(ean::Refusal, why);
    ean::Refusal said = ean::Refusal::None;
    QVERIFY(!symbol::make(kind, digits.toStdString(), addOn.toStdString(), &said));
    QCOMPARE(said, why);
}

// The symbol's width in modules, the standard's quiet zones and add-on gap included, and what a
// book line adds above it: it stands over the bars, never over them.
void TestKinds::geometry_data()
{
    QTest::addColumn<ean::Kind>("kind");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("addOn");
    QTest::addColumn<int>("modules");

    // 11 + 95 + 7; 11 + 95 + 7 gap + 47 + 5; 11 + 95 + 7 + 20 + 5.
    QTest::newRow("EAN-13") << ean::Kind::Ean13 << "978316148410"
                            << "" << 113;
    QTest::newRow("EAN-13 + 5") << ean::Kind::Ean13 << "978316148410"
                                << "51995" << 165;
    QTest::newRow("EAN-13 + 2") << ean::Kind::Ean13 << "977123456700"
                                << "05" << 138;
    // 9 + 95 + 9; 9 + 95 + 9 gap + 20 + 5.
    QTest::newRow("UPC-A") << ean::Kind::UpcA << "03600029145"
                           << "" << 113;
    QTest::newRow("UPC-A + 2") << ean::Kind::UpcA << "03600029145"
                               << "12" << 138;
    // 9 + 51 + 7; 9 + 51 + 9 + 47 + 5.
    QTest::newRow("UPC-E") << ean::Kind::UpcE << "123643"
                           << "" << 67;
    QTest::newRow("UPC-E + 5") << ean::Kind::UpcE << "123643"
                               << "86104" << 121;
    // 7 + 67 + 7.
    QTest::newRow("EAN-8") << ean::Kind::Ean8 << "9638507"
                           << "" << 81;
}

void TestKinds::geometry()
{
    QFETCH(ean::Kind, kind);
    QFETCH(QString, digits);
    QFETCH(QString, addOn);
    QFETCH(int, modules);

    std::optional<symbol::Code> code
        = symbol::make(kind, digits.toStdString(), addOn.toStdString());
    QVERIFY(code);
    const int module = 4;
    const QSize size = symbol::size(module, *code);
    QCOMPARE(size.width(), modules * module);

    // Nothing dark in the quiet zones: the first and last columns' modules stay white.
    const QImage image = QImage::fromData(symbol::png(*code, module), "PNG");
    const int left = ean::leftQuietZone(kind) * module;
    for (int x = 0; x < left - module; ++x) {
        for (int y = 0; y < image.height() * 2 / 3; ++y) {
            QVERIFY2(qGray(image.pixel(x, y)) > 128,
                qPrintable(QString("dark at %1, %2").arg(x).arg(y)));
        }
    }

    // A book line puts its text above the bars and pushes the symbol down by its height.
    symbol::Code withLine = *code;
    withLine.bookLine = "ISBN 978-3-16-148410-0";
    const QSize taller = symbol::size(module, withLine);
    QVERIFY(taller.height() > size.height());
    const QImage lined = QImage::fromData(symbol::png(withLine, module), "PNG");
    const int drop = taller.height() - size.height();
    // The first bar's column is white over the line's band's last row and dark right below it.
    const int firstBar = left + module / 2;
    QVERIFY(qGray(lined.pixel(firstBar, drop - 1)) > 128);
    QVERIFY(qGray(lined.pixel(firstBar, drop + 1)) < 128);
    QCOMPARE(sorted(zbarSymbols(lined, true)), sorted(zbarSymbols(image, true)));
}

QTEST_MAIN(TestKinds)
#include "tst_kinds.moc"
