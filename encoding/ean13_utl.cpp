#include "ean13_utl.h"

#include <cstddef>

namespace {

// Number sets A, B and C, indexed by digit value; leftmost module first.
const char* const setA[10] = { "0001101", "0011001", "0010011", "0111101", "0100011", "0110001",
    "0101111", "0111011", "0110111", "0001011" };
const char* const setB[10] = { "0100111", "0110011", "0011011", "0100001", "0011101", "0111001",
    "0000101", "0010001", "0001001", "0010111" };
const char* const setC[10] = { "1110010", "1100110", "1101100", "1000010", "1011100", "1001110",
    "1010000", "1000100", "1001000", "1110100" };

// The set of digits 2 to 7, chosen by the leading digit.
const char* const leadingSets[10] = { "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB", "ABBAAB",
    "ABBBAA", "ABABAB", "ABABBA", "ABBABA" };

const char edgeGuard[] = "101";
const char centreGuard[] = "01010";
const std::string fill = "000000000000";

constexpr std::size_t dataLength = 12;
constexpr std::size_t patternLength = 95;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string ean13_check(const std::string& code)
{
    std::string digits = code.substr(0, dataLength);
    digits += fill.substr(0, dataLength - digits.size());

    int sum = 0;
    int weight = 3;
    for (std::size_t i = dataLength; i-- > 0;) {
        sum += weight * (static_cast<unsigned char>(digits[i]) - '0');
        weight = 4 - weight;
    }
    return std::to_string((1000 - sum) % 10);
}

std::string ean13_bars(std::string& code)
{
    if (code.size() != dataLength) {
        return "";
    }
    for (char c : code) {
        if (!isDigit(c)) {
            return "";
        }
    }

    code += ean13_check(code);
    const char* const sets = leadingSets[code[0] - '0'];

    std::string bars;
    bars.reserve(patternLength);
    bars += edgeGuard;
    for (std::size_t i = 1; i <= 6; ++i) {
        const int digit = code[i] - '0';
        bars += sets[i - 1] == 'A' ? setA[digit] : setB[digit];
    }
    bars += centreGuard;
    for (std::size_t i = 7; i <= 12; ++i) {
        bars += setC[code[i] - '0'];
    }
    bars += edgeGuard;
    return bars;
}
