// Cost of one check digit and one bar pattern, next to the least any 95-module pattern can cost:
// making a 95-character string from a constant.
#include "encoding/ean13_utl.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

// Varied inputs, so that no call can be folded into a constant.
const char* const codes[8] = { "858380101021", "400638133393", "590123412345", "012345678901",
    "978014300723", "123456789012", "999999999999", "000000000000" };

// 95 modules from any of eight offsets.
const char source[] = "1101001111000011010111000101000101010101000101011110111100010110100110001001"
                      "00010110000010101101001010";

constexpr std::size_t patternLength = 95;

void BM_floor_string95(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        std::string bars(source + (n++ & 7), patternLength);
        benchmark::DoNotOptimize(bars.data());
        benchmark::ClobberMemory();
    }
}

void BM_ean13_check(benchmark::State& state)
{
    std::string inputs[8];
    for (std::size_t i = 0; i < 8; ++i) {
        inputs[i] = codes[i];
    }
    std::size_t n = 0;
    for (auto _ : state) {
        std::string check = ean13_check(inputs[n++ & 7]);
        benchmark::DoNotOptimize(check.data());
        benchmark::ClobberMemory();
    }
}

void BM_ean13_bars(benchmark::State& state)
{
    // The call appends the check digit; cutting it off again keeps the inputs without a copy.
    std::string inputs[8];
    for (std::size_t i = 0; i < 8; ++i) {
        inputs[i] = codes[i];
    }
    std::size_t n = 0;
    for (auto _ : state) {
        std::string& code = inputs[n++ & 7];
        std::string bars = ean13_bars(code);
        benchmark::DoNotOptimize(bars.data());
        benchmark::ClobberMemory();
        code.resize(12);
    }
    if (inputs[0] != codes[0]) {
        state.SkipWithError("inputs changed");
    }
}

} // namespace

BENCHMARK(BM_floor_string95);
BENCHMARK(BM_ean13_check);
BENCHMARK(BM_ean13_bars);

BENCHMARK_MAIN();
