// Shared by the in-process benchmarks of the window: the two codes they alternate, and letting
// Qt finish what a step queued.
#ifndef BENCH_FORM_H
#define BENCH_FORM_H

#include <QCoreApplication>

namespace bench {

inline const char* const codes[2] = { "858380101021", "400638133393" };

inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

} // namespace bench

#endif
