// Feeds any bytes to both encoding routines and checks every result against a second, hand-written
// reading of the EAN-13 rules: the check digit from the weights, the pattern decoded back with the
// number-set tables.
#include "encoding/ean13_utl.h"
#include "encoding/ean_family.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace {

constexpr std::size_t dataLength = 12;
constexpr std::size_t patternLength = 95;
constexpr std::size_t digitWidth = 7;

// Number set A; set C is A inverted, set B is C reversed.
const char* const setA[10] = { "0001101", "0011001", "0010011", "0111101", "0100011", "0110001",
    "0101111", "0111011", "0110111", "0001011" };

// Sets of digits 2 to 7 for each leading digit.
const char* const parityRows[10] = { "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB", "ABBAAB",
    "ABBBAA", "ABABAB", "ABABBA", "ABBABA" };

struct Tables {
    std::string a[10], b[10], c[10];
    Tables()
    {
        for (int d = 0; d < 10; ++d) {
            a[d] = setA[d];
            for (char m : a[d]) {
                c[d] += m == '1' ? '0' : '1';
            }
            b[d] = std::string(c[d].rbegin(), c[d].rend());
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool isTwelveDigits(const std::string& s)
{
    if (s.size() != dataLength) {
        return false;
    }
    for (unsigned char c : s) {
        if (!isAsciiDigit(c)) {
            return false;
        }
    }
    return true;
}

// Weighted sum of the first twelve characters (missing ones count as '0'), each character weighed
// as its unsigned byte value minus '0'; places counted from the right, odd places weigh 3.
long weightedSum(const std::string& s)
{
    long sum = 0;
    for (std::size_t i = 0; i < dataLength; ++i) {
        const long value
            = i < s.size() ? static_cast<long>(static_cast<unsigned char>(s[i])) - '0' : 0;
        const std::size_t placeFromRight = dataLength - i;
        sum += (placeFromRight % 2 == 1 ? 3 : 1) * value;
    }
    return sum;
}

// Parses "d" or "-d" (d 1..9); returns false for anything else.
bool parseCheck(const std::string& text, int& value)
{
    if (text.size() == 1 && isAsciiDigit(static_cast<unsigned char>(text[0]))) {
        value = text[0] - '0';
        return true;
    }
    if (text.size() == 2 && text[0] == '-' && text[1] >= '1' && text[1] <= '9') {
        value = -(text[1] - '0');
        return true;
    }
    return false;
}

int findDigit(const std::string (&set)[10], const std::string& module)
{
    for (int d = 0; d < 10; ++d) {
        if (set[d] == module) {
            return d;
        }
    }
    return -1;
}

// Reads the 13 digits back from a 95-module pattern; "" when some piece is not in the tables.
std::string decode(const std::string& bars)
{
    const Tables& t = tables();
    std::string left;
    std::string parity;
    for (std::size_t k = 0; k < 6; ++k) {
        const std::string module = bars.substr(3 + k * digitWidth, digitWidth);
        int d = findDigit(t.a, module);
        if (d >= 0) {
            parity += 'A';
        } else {
            d = findDigit(t.b, module);
            if (d < 0) {
                return "";
            }
            parity += 'B';
        }
        left += static_cast<char>('0' + d);
    }
    std::string right;
    for (std::size_t k = 0; k < 6; ++k) {
        const int d = findDigit(t.c, bars.substr(50 + k * digitWidth, digitWidth));
        if (d < 0) {
            return "";
        }
        right += static_cast<char>('0' + d);
    }
    for (int lead = 0; lead < 10; ++lead) {
        if (parity == parityRows[lead]) {
            return static_cast<char>('0' + lead) + left + right;
        }
    }
    return "";
}

void checkCheckDigit(const std::string& input)
{
    const std::string text = ean13_check(input);
    int value = 0;
    FUZZ_CHECK(parseCheck(text, value));
    FUZZ_CHECK(value >= -9 && value <= 9);
    // Whatever the bytes, the value completes the weighted sum to a multiple of ten.
    FUZZ_CHECK((weightedSum(input) + value) % 10 == 0);

    bool digitsOnly = true;
    for (std::size_t i = 0; i < input.size() && i < dataLength; ++i) {
        digitsOnly = digitsOnly && isAsciiDigit(static_cast<unsigned char>(input[i]));
    }
    if (digitsOnly) {
        FUZZ_CHECK(value == (10 - weightedSum(input) % 10) % 10);
    }
}

void checkBars(const std::string& input)
{
    std::string code = input;
    const std::string bars = ean13_bars(code);

    if (!isTwelveDigits(input)) {
        FUZZ_CHECK(bars.empty());
        FUZZ_CHECK(code == input);
        return;
    }

    FUZZ_CHECK(bars.size() == patternLength);
    for (char m : bars) {
        FUZZ_CHECK(m == '0' || m == '1');
    }
    for (std::size_t guard : { 1, 3, 47, 49, 93, 95 }) {
        FUZZ_CHECK(bars[guard - 1] == '1');
    }
    FUZZ_CHECK(bars.compare(0, 3, "101") == 0);
    FUZZ_CHECK(bars.compare(92, 3, "101") == 0);
    FUZZ_CHECK(bars.compare(45, 5, "01010") == 0);

    const int check = (10 - weightedSum(input) % 10) % 10;
    const std::string full = input + static_cast<char>('0' + check);
    FUZZ_CHECK(code == full);
    FUZZ_CHECK(decode(bars) == full);
}

// The other kinds and the add-ons: a refusal leaves nothing; a symbol has its kind's length, its
// guards, and digits whose check digit is right; UPC-E's six digits read back as the same GTIN-12.
void checkFamily(const std::string& input)
{
    const struct {
        ean::Kind kind;
        std::size_t modules;
    } kinds[] = { { ean::Kind::Ean13, 95 }, { ean::Kind::UpcA, 95 }, { ean::Kind::UpcE, 51 },
        { ean::Kind::Ean8, 67 } };
    for (const auto& k : kinds) {
        const ean::Encoded e = ean::encode(k.kind, input);
        if (e.refusal != ean::Refusal::None) {
            FUZZ_CHECK(e.bars.empty() && e.digits.empty() && e.gtin.empty());
            continue;
        }
        FUZZ_CHECK(e.bars.size() == k.modules);
        FUZZ_CHECK(e.bars.find_first_not_of("01") == std::string::npos);
        FUZZ_CHECK(e.bars.compare(0, 3, "101") == 0);
        FUZZ_CHECK(ean::checkDigit(e.gtin.substr(0, e.gtin.size() - 1)) == e.gtin.back());
        if (k.kind == ean::Kind::UpcE) {
            FUZZ_CHECK(ean::expandZeros(e.digits.substr(1, 6)) == e.gtin.substr(0, 11));
        }
    }
    const std::string addOn = ean::addOnBars(input);
    if (ean::checkAddOn(ean::Kind::Ean13, input) == ean::Refusal::None) {
        FUZZ_CHECK(addOn.size() == (input.size() == 2 ? 20u : 47u));
    } else {
        FUZZ_CHECK(addOn.empty());
    }
    const std::string six = ean::suppressZeros(input);
    if (!six.empty()) {
        FUZZ_CHECK(ean::expandZeros(six) == input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    checkCheckDigit(input);
    checkBars(input);
    checkFamily(input);
    return 0;
}
