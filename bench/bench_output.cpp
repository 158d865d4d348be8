// Save and print, in-process on the offscreen platform.
//   Save: one save of each format, from the call that the file dialog's Enter makes until the
//   file is on the disk under its name (drawn, encoded, written, synced and renamed), each after
//   the disk has settled. The floor writes the same PNG bytes, ready, the same way.
//   Print: from Enter in the print dialog until the print command returns, when Qt's print engine
//   has handed the job to CUPS (cupsPrintFile returns once the scheduler holds the document). The
//   scheduler is one of the benchmark's own, its queue writing PDF to a file. The floor prints an
//   empty page to the same queue without a dialog.
#include "form.h"
#include "measure.h"
#include "printing.h"
#include "window/Gestures.h"
#include "window/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

int failed(const QString& why)
{
    std::fprintf(stderr, "bench_output: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The saves go where the build is: a disk like the user's, not a memory file system.
    if (argc < 2) {
        return failed("usage: bench_output FOLDER [SAVES [PRINTS]]");
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int saves = argc > 2 ? std::max(2, std::atoi(argv[2])) : 100;
    const int prints = argc > 3 ? std::max(2, std::atoi(argv[3])) : 30;
    QApplication app(argc, argv);
    bench::Printing printing;
    const QString started = printing.start();
    if (!started.isEmpty()) {
        return failed(started);
    }

    TForm1 form;
    form.show();
    form.ean12in->setText(QLatin1String(bench::codes[0]));
    form.enacngbClick(nullptr);
    bench::settle();
    BarcodeGestures& gestures = *form.gestures();

    if (!QDir().mkpath(folder)) {
        return failed(QStringLiteral("cannot make ") + folder);
    }
    using Format = BarcodeGestures::Format;
    const std::pair<Format, const char*> formats[]
        = { { Format::Svg, "svg" }, { Format::Png, "png" }, { Format::Pdf, "pdf" } };
    std::vector<double> times[3];
    std::vector<double> floorTimes;
    QByteArray ready;
    for (int i = 0; i < saves; ++i) {
        for (int f = 0; f < 3; ++f) {
            const QString path
                = folder + QStringLiteral("/bench.") + QLatin1String(formats[f].second);
            // One save on a settled disk, as a user's is: not paying for the writes before it.
            ::sync();
            const auto t0 = bench::Clock::now();
            const bool saved = gestures.save(path, formats[f].first);
            times[f].push_back(bench::microseconds(t0, bench::Clock::now()));
            if (!saved || QFileInfo(path).size() < 1000) {
                return failed(QStringLiteral("the save of ") + path + QStringLiteral(" failed"));
            }
        }
        if (ready.isEmpty()) {
            QFile png(folder + QStringLiteral("/bench.png"));
            png.open(QIODevice::ReadOnly);
            ready = png.readAll();
        }
        ::sync();
        const auto f0 = bench::Clock::now();
        if (!bench::writeReady(folder + QStringLiteral("/floor.png"), ready)) {
            return failed(QStringLiteral("the floor's write failed"));
        }
        floorTimes.push_back(bench::microseconds(f0, bench::Clock::now()));
    }

    // Prints: each through the dialog, Enter pressed on it; the floor interleaved.
    QAction* print = gestures.actions().value(2);
    std::vector<double> printTimes, printFloorTimes;
    for (int i = 0; i < prints; ++i) {
        const double took = printing.throughDialog([print] { print->trigger(); });
        const double floor = printing.emptyPages(1);
        if (took < 0 || floor < 0) {
            return failed(
                QStringLiteral("a print did not reach the queue: ") + printing.allArrived());
        }
        printTimes.push_back(took);
        printFloorTimes.push_back(floor);
    }
    const QString arrived = printing.allArrived();
    if (!arrived.isEmpty()) {
        return failed(arrived);
    }

    std::printf("saves %d\nprints %d\n", saves, prints);
    bench::report("save_svg", bench::summarise(times[0]));
    bench::report("save_png", bench::summarise(times[1]));
    bench::report("save_pdf", bench::summarise(times[2]));
    bench::report("save_floor", bench::summarise(floorTimes));
    bench::report("print", bench::summarise(printTimes));
    bench::report("print_floor", bench::summarise(printFloorTimes));
    return 0;
}
