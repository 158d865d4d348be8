#ifndef DOTRUNS_H
#define DOTRUNS_H

// Every bar and space of a symbol printed in whole dots, measured along one row of the dots and
// held against the 95-module pattern: at `module` dots a module and bars `reduction` dots
// narrower, the symbol's left edge at dot `left`.
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstring>
#include <vector>

namespace dotruns {

struct Run {
    bool dark;
    int dots;
};

// The runs of dark and light dots along row y, from x = 0.
inline std::vector<Run> runs(const QImage& image, int y)
{
    std::vector<Run> found;
    for (int x = 0; x < image.width(); ++x) {
        const bool dark = qGray(image.pixel(x, y)) < 128;
        if (found.empty() || found.back().dark != dark) {
            found.push_back({ dark, 0 });
        }
        ++found.back().dots;
    }
    return found;
}

// Worked from the pattern alone: the left quiet zone (11 modules, and the half of the reduction
// that stays left of the first bar), then each run of equal modules, a bar k modules wide taking
// k x module - reduction dots and a space k x module + reduction.
inline std::vector<Run> wanted(const char* bars, int module, int reduction, int left)
{
    std::vector<Run> runs { { false, left + 11 * module + reduction / 2 } };
    const std::size_t n = std::strlen(bars);
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i;
        while (j < n && bars[j] == bars[i]) {
            ++j;
        }
        const bool dark = bars[i] == '1';
        const int k = int(j - i);
        runs.push_back({ dark, k * module + (dark ? -reduction : reduction) });
        i = j;
    }
    return runs;
}

// Where the row's runs differ from the pattern's: empty where every bar and space is as wide as
// it should be, and at least the right quiet zone of 7 modules follows the last bar.
inline QString faults(
    const QImage& image, int y, const char* bars, int module, int reduction, int left = 0)
{
    if (image.isNull() || y < 0 || y >= image.height()) {
        return QStringLiteral("no row %1 to measure").arg(y);
    }
    const std::vector<Run> seen = runs(image, y);
    const std::vector<Run> want = wanted(bars, module, reduction, left);
    QStringList wrong;
    for (std::size_t k = 0; k < want.size(); ++k) {
        if (k >= seen.size()) {
            wrong << QStringLiteral("run %1 missing").arg(k);
            break;
        }
        if (seen[k].dark != want[k].dark || seen[k].dots != want[k].dots) {
            wrong << QStringLiteral("run %1: %2 %3 dots, not %4 %5")
                         .arg(k)
                         .arg(seen[k].dark ? "bar" : "space")
                         .arg(seen[k].dots)
                         .arg(want[k].dark ? "bar" : "space")
                         .arg(want[k].dots);
        }
    }
    const int rightQuiet = 7 * module + (reduction - reduction / 2);
    if (seen.size() > want.size()
        && (seen[want.size()].dark || seen[want.size()].dots < rightQuiet)) {
        wrong << QStringLiteral("the right quiet zone is %1 dots, not %2")
                     .arg(seen[want.size()].dots)
                     .arg(rightQuiet);
    }
    if (seen.size() == want.size()) {
        wrong << QStringLiteral("no right quiet zone");
    }
    return wrong.join(QStringLiteral("; "));
}

} // namespace dotruns

#endif
