// Check digits and bar patterns against worked examples, none produced by the code under test.
#include "encoding/ean13_utl.h"
#include "testcodes.h"

#include <QTest>

#include <cstdint>
#include <string>

Q_DECLARE_METATYPE(std::string)

class TestEncoding : public QObject {
    Q_OBJECT

private slots:
    void checkDigit_data();
    void checkDigit();
    void pattern_data();
    void pattern();
    void invariants();
    void rejectedCodes_data();
    void rejectedCodes();
};

void TestEncoding::checkDigit_data()
{
    QTest::addColumn<std::string>("code");
    QTest::addColumn<std::string>("check");

    QTest::newRow("window default") << std::string("858380101021") << std::string("5");
    QTest::newRow("all zeros") << std::string("000000000000") << std::string("0");
    QTest::newRow("leading 4") << std::string("400638133393") << std::string("1");
    QTest::newRow("published 1") << std::string("629104150021") << std::string("3");
    QTest::newRow("published 2") << std::string("890400021003") << std::string("7");
    QTest::newRow("published 3") << std::string("730001100001") << std::string("7");
    // Short text is filled with "0" up to twelve: "123450000000".
    QTest::newRow("short") << std::string("12345") << std::string("3");
    QTest::newRow("empty") << std::string() << std::string("0");
    // Only the first twelve count.
    QTest::newRow("over-long") << std::string("8583801010219999") << std::string("5");
    QTest::newRow("thirteen digits") << std::string("8583801010215") << std::string("5");
    // 'A' (65) weighs 17 in place 12: S = 51, 1000 - 51 = 949, remainder 9.
    QTest::newRow("letter") << std::string("00000000000A") << std::string("9");
    // ' ' (32) weighs -16 in place 12: S = -48, 1048 % 10 = 8.
    QTest::newRow("space") << std::string("00000000000 ") << std::string("8");
    // '~' (126) weighs 78 three times in place 12: S = 234, 766 % 10 = 6.
    QTest::newRow("tilde") << std::string("00000000000~") << std::string("6");
    // Large codes make 1000 - S negative: 'z' (122) weighs 74, S = 74*24 = 1776, -776 % 10 = -6.
    QTest::newRow("negative") << std::string(12, 'z') << std::string("-6");
    // Byte 0xE9 weighs 233 - 48 = 185, never a negative char: S = 555, 445 % 10 = 5.
    QTest::newRow("byte 0xE9") << std::string("00000000000\xE9") << std::string("5");
    // Byte 0xFF weighs 207 in every place: S = 207*24 = 4968, -3968 % 10 = -8.
    QTest::newRow("all 0xFF") << std::string(12, '\xFF') << std::string("-8");
    // NUL weighs -48 three times in place 12: S = -144, 1144 % 10 = 4.
    QTest::newRow("NUL") << std::string("00000000000", 11) + '\0' << std::string("4");
}

void TestEncoding::checkDigit()
{
    QFETCH(std::string, code);
    QFETCH(std::string, check);
    QCOMPARE(ean13_check(code), check);
}

void TestEncoding::pattern_data()
{
    QTest::addColumn<std::string>("code");
    QTest::addColumn<std::string>("full");
    QTest::addColumn<std::string>("bars");

    // The default code piece by piece: 101 | 5A 8B 3A 8B 0B 1A | 01010 | 0 1 0 2 1 5 in C | 101.
    QTest::newRow("by pieces") << std::string("858380101021") << std::string("8583801010215")
                               << std::string("101"
                                              "0110001"
                                              "0001001"
                                              "0111101"
                                              "0001001"
                                              "0100111"
                                              "0011001"
                                              "01010"
                                              "1110010"
                                              "1100110"
                                              "1110010"
                                              "1101100"
                                              "1100110"
                                              "1001110"
                                              "101");
    for (const TestCode& c : testCodes) {
        QTest::newRow(c.code) << std::string(c.code) << std::string(c.full) << std::string(c.bars);
    }
}

void TestEncoding::pattern()
{
    QFETCH(std::string, code);
    QFETCH(std::string, full);
    QFETCH(std::string, bars);

    QCOMPARE(ean13_bars(code), bars);
    QCOMPARE(code, full);
}

// Structural rules that hold for every code: swept over a spread of twelve-digit codes.
void TestEncoding::invariants()
{
    std::uint64_t seed = 88172645463325252ull;
    for (int n = 0; n < 20000; ++n) {
        // xorshift: a fixed, repeatable spread of codes.
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        std::string code = std::to_string(seed % 1000000000000ull);
        code.insert(0, 12 - code.size(), '0');
        const std::string input = code;

        const std::string bars = ean13_bars(code);
        QCOMPARE(bars.size(), std::size_t(95));
        // The standard's test of a whole code: digits weighed 1, 3, 1, ... from the left add up to
        // a multiple of ten.
        QCOMPARE(code.size(), std::size_t(13));
        QCOMPARE(code.substr(0, 12), input);
        int sum = 0;
        for (std::size_t i = 0; i < 13; ++i) {
            QVERIFY(code[i] >= '0' && code[i] <= '9');
            sum += (i % 2 ? 3 : 1) * (code[i] - '0');
        }
        QCOMPARE(sum % 10, 0);
        QCOMPARE(bars.find_first_not_of("01"), std::string::npos);
        for (int guard : guardModules) {
            QCOMPARE(bars[guard - 1], '1');
        }
        QCOMPARE(bars.substr(0, 3), std::string("101"));
        QCOMPARE(bars.substr(45, 5), std::string("01010"));
        QCOMPARE(bars.substr(92, 3), std::string("101"));

        // Each digit: 7 modules in two bars and two spaces; left digits start light, right dark.
        for (int digit = 0; digit < 12; ++digit) {
            const std::size_t start = digit < 6 ? 3 + 7 * digit : 50 + 7 * (digit - 6);
            const std::string modules = bars.substr(start, 7);
            int runs = 1;
            for (std::size_t m = 1; m < modules.size(); ++m) {
                runs += modules[m] != modules[m - 1];
            }
            QCOMPARE(runs, 4);
            QCOMPARE(modules.front(), digit < 6 ? '0' : '1');
        }
    }
}

void TestEncoding::rejectedCodes_data()
{
    QTest::addColumn<std::string>("code");

    QTest::newRow("empty") << std::string();
    QTest::newRow("11 digits") << std::string("85838010102");
    QTest::newRow("13 digits") << std::string("8583801010215");
    QTest::newRow("letter") << std::string("85838010102A");
    QTest::newRow("space") << std::string("8583801 1021");
    QTest::newRow("sign") << std::string("-85838010102");
    QTest::newRow("colon after 9") << std::string("85838010102:");
    QTest::newRow("slash before 0") << std::string("/85838010102");
    QTest::newRow("byte 0xE9") << std::string("8583801010\xE9"
                                              "1");
    QTest::newRow("byte 0x80") << std::string("\x80"
                                              "58380101021");
    QTest::newRow("NUL") << std::string("858380", 6) + '\0' + std::string("10102");
    // Full-width digit one, three bytes of UTF-8, in place of two digits: 12 bytes in all.
    QTest::newRow("full-width digit") << std::string("858380101\xEF\xBC\x91");
}

void TestEncoding::rejectedCodes()
{
    QFETCH(std::string, code);
    const std::string before = code;
    QCOMPARE(ean13_bars(code), std::string());
    QCOMPARE(code, before);
}

QTEST_GUILESS_MAIN(TestEncoding)
#include "tst_encoding.moc"
