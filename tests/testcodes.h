#ifndef TESTCODES_H
#define TESTCODES_H

// What the tests expect, written from the standard and the window's design, never taken from the
// program's own constants.

#include <cstring>

// Codes with their check digit and 95-module pattern, one for every leading digit. Each pattern
// was worked out by hand from the standard's number sets and confirmed by decoding it with zbar.
struct TestCode {
    const char* code; // the twelve typed digits
    const char* full; // with the check digit
    const char* bars;
};

inline constexpr TestCode testCodes[] = {
    { "000000000000", "0000000000000",
        "10100011010001101000110100011010001101000110101010111001011100101110010111001011100101110"
        "010101" },
    { "012345678901", "0123456789012",
        "10100110010010011011110101000110110001010111101010100010010010001110100111001011001101101"
        "100101" },
    { "123456789012", "1234567890128",
        "10100100110111101001110101100010000101001000101010100100011101001110010110011011011001001"
        "000101" },
    { "234567890123", "2345678901234",
        "10101111010100011011100100001010111011000100101010111010011100101100110110110010000101011"
        "100101" },
    { "345678901234", "3456789012340",
        "10101000110110001000010100100010001001000101101010111001011001101101100100001010111001110"
        "010101" },
    { "400638133393", "4006381333931",
        "10100011010100111010111101111010001001011001101010100001010000101000010111010010000101100"
        "110101" },
    { "567890123456", "5678901234562",
        "10101011110010001000100100010110001101011001101010110110010000101011100100111010100001101"
        "100101" },
    { "678901234567", "6789012345678",
        "10101110110001001001011101001110011001001001101010100001010111001001110101000010001001001"
        "000101" },
    { "730001100001", "7300011000017",
        "10101111010100111000110101001110011001011001101010111001011100101110010111001011001101000"
        "100101" },
    { "890123456789", "8901234567890",
        "10100010110100111001100100110110100001010001101010100111010100001000100100100011101001110"
        "010101" },
    { "901234567890", "9012345678906",
        "10100011010110011001101101111010011101011000101010101000010001001001000111010011100101010"
        "000101" },
    { "858380101021", "8583801010215",
        "10101100010001001011110100010010100111001100101010111001011001101110010110110011001101001"
        "110101" },
};

// The worked code whose 13 digits are full, or nullptr.
inline const TestCode* findCode(const char* full)
{
    for (const TestCode& c : testCodes) {
        if (std::strcmp(c.full, full) == 0) {
            return &c;
        }
    }
    return nullptr;
}

// The dark modules of the start, centre and end guards (positions from 1).
inline constexpr int guardModules[] = { 1, 3, 47, 49, 93, 95 };

inline bool isGuardModule(int i)
{
    for (int g : guardModules) {
        if (g == i) {
            return true;
        }
    }
    return false;
}

// The window's drawing, in pixels as designed at 96 dpi: module i is the 4 px wide line at
// x = 4 (i + 50), covering x - 2 .. x + 1, from row 100 down to row 199, the guards to row 219; the
// digits' three pieces start at x = 161, 213 and 397, at row 200.
namespace drawn {
inline constexpr int moduleWidth = 4;
inline constexpr int barTop = 100;
inline constexpr int barEnd = 200; // first row below a bar
inline constexpr int guardEnd = 220; // first row below a guard
inline constexpr int textTop = 200;
inline constexpr int textLeft[] = { 161, 213, 397 };

constexpr int moduleLeft(int i) { return 4 * (i + 50) - 2; }

// The same drawing in device pixels at each device pixel ratio the widget tests run at, worked
// out by hand. A module is the whole number of device pixels nearest 4 x ratio (4.4 -> 4,
// 4.8 -> 5); the start guard's left edge (x = 202) stays on the device pixel nearest to it
// (222.2 -> 222, 252.5 -> 253); everything else scales with the module about that edge and the
// bars' top (row 100): rows below it lie 100 x ratio + (row - 100) x module / 4 device pixels
// down, so the bars end 25 modules and the guards 30 modules below the top, the digits start
// where the bars end and are 12 modules (48 px at 4 px a module) tall.
struct AtRatio {
    double ratio;
    int module; // device pixels a module
    int left; // device column where module 1 starts
    int top; // device row of the bars' top
};
inline constexpr AtRatio atRatios[] = {
    { 1, 4, 202, 100 },
    { 1.1, 4, 222, 110 },
    { 1.2, 5, 242, 120 },
    { 1.25, 5, 253, 125 },
    { 1.5, 6, 303, 150 },
    { 1.75, 7, 354, 175 },
    { 2, 8, 404, 200 },
};
} // namespace drawn

#endif
