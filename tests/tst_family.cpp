// UPC-A, UPC-E, EAN-8 and the add-ons against worked examples: every pattern below was put
// together by hand, piece by piece, from the standard's number sets and parity tables.
#include "encoding/ean_family.h"

#include <QTest>

#include <string>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(ean::Kind)
Q_DECLARE_METATYPE(ean::Refusal)

using ean::Kind;
using ean::Refusal;

class TestFamily : public QObject {
    Q_OBJECT

private slots:
    void upcA_data();
    void upcA();
    void upcE_data();
    void upcE();
    void ean8_data();
    void ean8();
    void suppression_data();
    void suppression();
    void addOn_data();
    void addOn();
    void refused_data();
    void refused();
    void addOnRefused_data();
    void addOnRefused();
    void quietZones();
};

namespace {

void compareEncoded(Kind kind, const std::string& text, const std::string& digits,
    const std::string& gtin, const std::string& bars)
{
    const ean::Encoded e = ean::encode(kind, text);
    QCOMPARE(e.refusal, Refusal::None);
    QCOMPARE(e.digits, digits);
    QCOMPARE(e.gtin, gtin);
    QCOMPARE(e.bars, bars);
}

} // namespace

void TestFamily::upcA_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("digits");
    QTest::addColumn<std::string>("bars");

    // 0 3 6 0 0 2 9 1 4 5: weighed 3, 1, ... from the right, 58; check digit 2.
    const std::string bars = "101"
                             "0001101" // 0 A
                             "0111101" // 3 A
                             "0101111" // 6 A
                             "0001101" // 0 A
                             "0001101" // 0 A
                             "0001101" // 0 A
                             "01010"
                             "1101100" // 2 C
                             "1110100" // 9 C
                             "1100110" // 1 C
                             "1011100" // 4 C
                             "1001110" // 5 C
                             "1101100" // 2 C
                             "101";
    QTest::newRow("eleven digits")
        << std::string("03600029145") << std::string("036000291452") << bars;
    QTest::newRow("with its check digit")
        << std::string("036000291452") << std::string("036000291452") << bars;
}

void TestFamily::upcA()
{
    QFETCH(std::string, text);
    QFETCH(std::string, digits);
    QFETCH(std::string, bars);
    compareEncoded(Kind::UpcA, text, digits, digits, bars);
}

void TestFamily::upcE_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("digits");
    QTest::addColumn<std::string>("gtin");
    QTest::addColumn<std::string>("bars");

    // 0 12300 00064: from the right, 4 x 3 + 6 + 3 + 2 x 3 + 1 = 28, check digit 2; sets for 2
    // are B B A A B A.
    const std::string bars2 = "101"
                              "0110011" // 1 B
                              "0011011" // 2 B
                              "0111101" // 3 A
                              "0101111" // 6 A
                              "0011101" // 4 B
                              "0111101" // 3 A
                              "010101";
    for (const char* text : { "123643", "0123643", "01236432", "01230000064", "012300000642" }) {
        QTest::newRow(text) << std::string(text) << std::string("01236432")
                            << std::string("012300000642") << bars2;
    }
    // 425261 is 0 42100 00526: sum 46, check digit 4; sets B A B B A A.
    QTest::newRow("425261") << std::string("425261") << std::string("04252614")
                            << std::string("042100005264")
                            << std::string("101"
                                           "0011101" // 4 B
                                           "0010011" // 2 A
                                           "0111001" // 5 B
                                           "0011011" // 2 B
                                           "0101111" // 6 A
                                           "0011001" // 1 A
                                           "010101");
}

void TestFamily::upcE()
{
    QFETCH(std::string, text);
    QFETCH(std::string, digits);
    QFETCH(std::string, gtin);
    QFETCH(std::string, bars);
    compareEncoded(Kind::UpcE, text, digits, gtin, bars);
}

void TestFamily::ean8_data()
{
    QTest::addColumn<std::string>("text");

    // 9 6 3 8 5 0 7: weighed sum 86, check digit 4.
    QTest::newRow("seven digits") << std::string("9638507");
    QTest::newRow("with its check digit") << std::string("96385074");
}

void TestFamily::ean8()
{
    QFETCH(std::string, text);
    compareEncoded(Kind::Ean8, text, "96385074", "96385074",
        "101"
        "0001011" // 9 A
        "0101111" // 6 A
        "0111101" // 3 A
        "0110111" // 8 A
        "01010"
        "1001110" // 5 C
        "1110010" // 0 C
        "1000100" // 7 C
        "1011100" // 4 C
        "101");
}

// Both ways: the GTIN-12's first eleven digits and their six UPC-E digits, one row per rule.
void TestFamily::suppression_data()
{
    QTest::addColumn<std::string>("eleven");
    QTest::addColumn<std::string>("six");

    QTest::newRow("manufacturer ending 000") << std::string("01200000345") << std::string("123450");
    QTest::newRow("manufacturer ending 100") << std::string("01210000345") << std::string("123451");
    QTest::newRow("manufacturer ending 200") << std::string("04220000526") << std::string("425262");
    QTest::newRow("manufacturer ending 300") << std::string("01230000064") << std::string("123643");
    QTest::newRow("manufacturer ending 900") << std::string("05930000066") << std::string("593663");
    QTest::newRow("manufacturer ending 40") << std::string("01234000005") << std::string("123454");
    QTest::newRow("manufacturer ending 5") << std::string("01234500007") << std::string("123457");
    QTest::newRow("item 9 of 5-ending") << std::string("09999900009") << std::string("999999");
    QTest::newRow("all zeros") << std::string("00000000000") << std::string("000000");
}

void TestFamily::suppression()
{
    QFETCH(std::string, eleven);
    QFETCH(std::string, six);
    ean::Refusal why = Refusal::None;
    QCOMPARE(ean::suppressZeros(eleven, &why), six);
    QCOMPARE(why, Refusal::None);
    QCOMPARE(ean::expandZeros(six), eleven);
}

void TestFamily::addOn_data()
{
    QTest::addColumn<std::string>("digits");
    QTest::addColumn<std::string>("bars");

    // The standard's worked example: V = 3 * (8 + 1 + 4) + 9 * (6 + 0) = 93, units 3: B A A A B.
    QTest::newRow("86104") << std::string("86104")
                           << std::string("1011"
                                          "0001001" // 8 B
                                          "01"
                                          "0101111" // 6 A
                                          "01"
                                          "0011001" // 1 A
                                          "01"
                                          "0001101" // 0 A
                                          "01"
                                          "0011101"); // 4 B
    // US$19.95: 3 * (5 + 9 + 5) + 9 * (1 + 9) = 147, V = 7: A B A B A.
    QTest::newRow("51995") << std::string("51995")
                           << std::string("1011"
                                          "0110001" // 5 A
                                          "01"
                                          "0110011" // 1 B
                                          "01"
                                          "0001011" // 9 A
                                          "01"
                                          "0010111" // 9 B
                                          "01"
                                          "0110001"); // 5 A
    // No price: 3 * 9 = 27, V = 7: A B A B A.
    QTest::newRow("90000") << std::string("90000")
                           << std::string("1011"
                                          "0001011" // 9 A
                                          "01"
                                          "0100111" // 0 B
                                          "01"
                                          "0001101" // 0 A
                                          "01"
                                          "0100111" // 0 B
                                          "01"
                                          "0001101"); // 0 A
    // Two digits: the sets by the value modulo 4.
    QTest::newRow("12, remainder 0: A A") << std::string("12")
                                          << std::string("1011"
                                                         "0011001" // 1 A
                                                         "01"
                                                         "0010011"); // 2 A
    QTest::newRow("05, remainder 1: A B") << std::string("05")
                                          << std::string("1011"
                                                         "0001101" // 0 A
                                                         "01"
                                                         "0111001"); // 5 B
    QTest::newRow("34, remainder 2: B A") << std::string("34")
                                          << std::string("1011"
                                                         "0100001" // 3 B
                                                         "01"
                                                         "0100011"); // 4 A
    QTest::newRow("99, remainder 3: B B") << std::string("99")
                                          << std::string("1011"
                                                         "0010111" // 9 B
                                                         "01"
                                                         "0010111"); // 9 B
}

void TestFamily::addOn()
{
    QFETCH(std::string, digits);
    QFETCH(std::string, bars);
    QCOMPARE(ean::addOnBars(digits), bars);
    QCOMPARE(ean::checkAddOn(Kind::Ean13, digits), Refusal::None);
    QCOMPARE(ean::checkAddOn(Kind::UpcE, digits), Refusal::None);
}

void TestFamily::refused_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<std::string>("text");
    QTest::addColumn<Refusal>("why");

    QTest::newRow("EAN-13 empty") << Kind::Ean13 << std::string() << Refusal::Length;
    QTest::newRow("EAN-13 wrong check")
        << Kind::Ean13 << std::string("9783161484101") << Refusal::CheckDigit;
    QTest::newRow("UPC-A ten digits") << Kind::UpcA << std::string("0360002914") << Refusal::Length;
    QTest::newRow("UPC-A thirteen")
        << Kind::UpcA << std::string("0036000291452") << Refusal::Length;
    QTest::newRow("UPC-A wrong check")
        << Kind::UpcA << std::string("036000291453") << Refusal::CheckDigit;
    QTest::newRow("UPC-A letter") << Kind::UpcA << std::string("03600029145X")
                                  << Refusal::NotDigits;
    QTest::newRow("UPC-A NUL") << Kind::UpcA << std::string("0360002", 7) + '\0' + "9145"
                               << Refusal::NotDigits;
    QTest::newRow("UPC-A byte 0xE9")
        << Kind::UpcA << std::string("0360002914\xE9") << Refusal::NotDigits;
    QTest::newRow("EAN-8 six") << Kind::Ean8 << std::string("963850") << Refusal::Length;
    QTest::newRow("EAN-8 nine") << Kind::Ean8 << std::string("963850741") << Refusal::Length;
    QTest::newRow("EAN-8 wrong check")
        << Kind::Ean8 << std::string("96385070") << Refusal::CheckDigit;
    QTest::newRow("UPC-E five") << Kind::UpcE << std::string("12364") << Refusal::Length;
    QTest::newRow("UPC-E nine") << Kind::UpcE << std::string("012364381") << Refusal::Length;
    QTest::newRow("UPC-E thirteen")
        << Kind::UpcE << std::string("0012300000648") << Refusal::Length;
    QTest::newRow("UPC-E number system 1")
        << Kind::UpcE << std::string("11236438") << Refusal::UpcENumberSystem;
    QTest::newRow("UPC-E GTIN-12 of 1")
        << Kind::UpcE << std::string("11230000064") << Refusal::UpcENumberSystem;
    QTest::newRow("UPC-E wrong check")
        << Kind::UpcE << std::string("01236438") << Refusal::CheckDigit;
    QTest::newRow("UPC-E GTIN-12 wrong check")
        << Kind::UpcE << std::string("012300000648") << Refusal::CheckDigit;
    // Item 4 of a manufacturer number that does not end in 0: only items 5 to 9 fit.
    QTest::newRow("item under 5") << Kind::UpcE << std::string("01234500004")
                                  << Refusal::UpcENotSuppressible;
    // Manufacturer ending 300 takes items up to 99 only.
    QTest::newRow("item 100") << Kind::UpcE << std::string("01230000100")
                              << Refusal::UpcENotSuppressible;
    QTest::newRow("no zeros") << Kind::UpcE << std::string("036000291452")
                              << Refusal::UpcENotSuppressible;
    // 120453 reads as 0 12000 00045, which UPC-E writes 120450.
    QTest::newRow("not as written, 3")
        << Kind::UpcE << std::string("120453") << Refusal::UpcENotCanonical;
    // 123004 reads as 0 12300 00000, written 123003.
    QTest::newRow("not as written, 4")
        << Kind::UpcE << std::string("123004") << Refusal::UpcENotCanonical;
    // 123405 reads as 0 12340 00005, written 123454.
    QTest::newRow("not as written, 5")
        << Kind::UpcE << std::string("0123405") << Refusal::UpcENotCanonical;
}

void TestFamily::refused()
{
    QFETCH(Kind, kind);
    QFETCH(std::string, text);
    QFETCH(Refusal, why);
    const ean::Encoded e = ean::encode(kind, text);
    QCOMPARE(e.refusal, why);
    QVERIFY(e.bars.empty());
    QVERIFY(e.digits.empty());
}

void TestFamily::addOnRefused_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<std::string>("digits");
    QTest::addColumn<Refusal>("why");

    QTest::newRow("empty") << Kind::Ean13 << std::string() << Refusal::AddOnLength;
    QTest::newRow("one") << Kind::Ean13 << std::string("5") << Refusal::AddOnLength;
    QTest::newRow("three") << Kind::UpcA << std::string("519") << Refusal::AddOnLength;
    QTest::newRow("six") << Kind::UpcA << std::string("519950") << Refusal::AddOnLength;
    QTest::newRow("letter") << Kind::Ean13 << std::string("5199X") << Refusal::NotDigits;
    QTest::newRow("sign") << Kind::Ean13 << std::string("-5") << Refusal::NotDigits;
    QTest::newRow("with EAN-8") << Kind::Ean8 << std::string("05") << Refusal::AddOnWithEan8;
}

void TestFamily::addOnRefused()
{
    QFETCH(Kind, kind);
    QFETCH(std::string, digits);
    QFETCH(Refusal, why);
    QCOMPARE(ean::checkAddOn(kind, digits), why);
    if (why != Refusal::AddOnWithEan8) {
        QCOMPARE(ean::addOnBars(digits), std::string());
    }
}

// The standard's light margins, in modules.
void TestFamily::quietZones()
{
    QCOMPARE(ean::leftQuietZone(Kind::Ean13), 11);
    QCOMPARE(ean::rightQuietZone(Kind::Ean13), 7);
    QCOMPARE(ean::leftQuietZone(Kind::UpcA), 9);
    QCOMPARE(ean::rightQuietZone(Kind::UpcA), 9);
    QCOMPARE(ean::leftQuietZone(Kind::UpcE), 9);
    QCOMPARE(ean::rightQuietZone(Kind::UpcE), 7);
    QCOMPARE(ean::leftQuietZone(Kind::Ean8), 7);
    QCOMPARE(ean::rightQuietZone(Kind::Ean8), 7);
    QCOMPARE(ean::addOnGap(Kind::Ean13), 7);
    QCOMPARE(ean::addOnGap(Kind::UpcA), 9);
    QCOMPARE(ean::addOnGap(Kind::UpcE), 9);
    QCOMPARE(ean::addOnRightQuietZone, 5);
}

QTEST_GUILESS_MAIN(TestFamily)
#include "tst_family.moc"
