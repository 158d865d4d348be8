#include "ean13_utl.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Number sets A, B and C, indexed by digit value; leftmost module first.
const char setA[10][8] = { "0001101", "0011001", "0010011", "0111101", "0100011", "0110001",
    "0101111", "0111011", "0110111", "0001011" };
const char setB[10][8] = { "0100111", "0110011", "0011011", "0100001", "0011101", "0111001",
    "0000101", "0010001", "0001001", "0010111" };
const char setC[10][8] = { "1110010", "1100110", "1101100", "1000010", "1011100", "1001110",
    "1010000", "1000100", "1001000", "1110100" };

// The set of digits 2 to 7, chosen by the leading digit.
const char leadingSets[10][7] = { "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB", "ABBAAB",
    "ABBBAA", "ABABAB", "ABABBA", "ABBABA" };

const char edgeGuard[] = "101";
const char centreGuard[] = "01010";
const char fill[] = "000000000000";

constexpr std::size_t dataLength = 12;
constexpr std::size_t patternLength = 95;
constexpr std::size_t digitModules = 7;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Weights 3, 1, 3, ... from the twelfth character back; every byte counts as unsigned, so odd
// text gives a value from -9 to 9 rather than a wrapped one.
int checkValue(const char* digits)
{
    int sum = 0;
    for (std::size_t i = 0; i < dataLength; ++i) {
        const int weight = i % 2 == 0 ? 1 : 3;
        sum += weight * (static_cast<unsigned char>(digits[i]) - '0');
    }
    return (1000 - sum) % 10;
}

} // namespace

std::string ean13_check(const std::string& code)
{
    char digits[dataLength];
    const std::size_t given = std::min(code.size(), dataLength);
    std::memcpy(digits, code.data(), given);
    std::memcpy(digits + given, fill, dataLength - given);
    return std::to_string(checkValue(digits));
}

std::string ean13_bars(std::string& code)
{
    if (code.size() != dataLength || !std::all_of(code.begin(), code.end(), isDigit)) {
        return "";
    }
    code += static_cast<char>('0' + checkValue(code.data()));

    std::string bars(patternLength, '0');
    char* out = &bars[0];
    const auto put = [&out](const char* modules, std::size_t count) {
        std::memcpy(out, modules, count);
        out += count;
    };
    const char* const sets = leadingSets[code[0] - '0'];
    put(edgeGuard, 3);
    for (std::size_t i = 1; i <= 6; ++i) {
        const int digit = code[i] - '0';
        put(sets[i - 1] == 'A' ? setA[digit] : setB[digit], digitModules);
    }
    put(centreGuard, 5);
    for (std::size_t i = 7; i <= 12; ++i) {
        put(setC[code[i] - '0'], digitModules);
    }
    put(edgeGuard, 3);
    return bars;
}
