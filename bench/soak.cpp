// Soak run: many generations, two codes in turn, each on the screen when the click returns, on
// the offscreen platform. Prints resident memory and heap in use along the way and the time per
// generation at the start and at the end, so that any growth shows.
#include "form.h"
#include "measure.h"
#include "window/Unit1.h"

#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// "memory <when> <generations done> <VmRSS kB> <heap in use kB> <median µs of the last block>"
void memoryLine(const char* when, int done, const std::vector<double>& block)
{
    const struct mallinfo2 heap = mallinfo2();
    std::printf("memory %s %d %ld %zu %.3f\n", when, done, bench::statusKb("VmRSS"),
        heap.uordblks / 1024, bench::summarise(block).median);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int generations = 10000;
    if (argc > 1) {
        generations = std::max(1000, std::atoi(argv[1]));
    }
    const int window = 500;
    const int checkpoint = generations / 10;

    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    bench::settle();

    std::vector<double> first, last, block;
    memoryLine("before", 0, block);
    first.reserve(window);
    last.reserve(window);
    for (int i = 0; i < generations; ++i) {
        form.ean12in->setText(bench::codes[i & 1]);
        const auto t0 = bench::Clock::now();
        form.enacngbClick(nullptr);
        const auto t1 = bench::Clock::now();
        bench::settle();
        block.push_back(bench::microseconds(t0, t1));
        if (i < window) {
            first.push_back(bench::microseconds(t0, t1));
        } else if (i >= generations - window) {
            last.push_back(bench::microseconds(t0, t1));
        }
        if ((i + 1) % checkpoint == 0) {
            memoryLine(i + 1 == generations ? "after" : "during", i + 1, block);
            block.clear();
        }
    }
    if (ean_bars.size() != 95 || form.ean13l->Caption().size() != 13) {
        std::fprintf(stderr, "soak: the last generation left no bar code\n");
        return 1;
    }
    std::printf("generations %d\n", generations);
    bench::report("soak_first500", bench::summarise(first));
    bench::report("soak_last500", bench::summarise(last));
    std::printf("mean soak_first500 %.3f\nmean soak_last500 %.3f\n", bench::summarise(first).mean,
        bench::summarise(last).mean);
    return 0;
}
