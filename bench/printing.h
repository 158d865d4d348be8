// Shared by the save and print benchmarks: the least a save costs, and printing through the print
// dialog, Enter pressed on it, to a CUPS scheduler of the benchmark's own.
#ifndef BENCH_PRINTING_H
#define BENCH_PRINTING_H

#include "measure.h"
#include "tests/cupsserver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <unistd.h>

namespace bench {

// These bytes written, synced and renamed as a save does it.
inline bool writeReady(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && file.write(bytes) == bytes.size() && ::fdatasync(file.handle()) == 0 && file.commit();
}

class Printing {
public:
    const QString queue = QStringLiteral("bench");

    // The scheduler with a default A4 queue that writes PDF to a file; empty when it is ready.
    QString start()
    {
        // The CUPS client reads the user's own printer options: none of the caller's.
        qputenv("HOME", home_.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
        const QString started = cups_.start();
        if (!started.isEmpty()) {
            return started;
        }
        const QString added = cups_.addQueue(
            queue, QStringLiteral("A4"), cups_.outputFolder() + QStringLiteral("/bench.pdf"));
        return added.isEmpty() ? cups_.setDefault(queue) : added;
    }

    // Calls `open`, which opens the print dialog, and presses Enter once the dialog shows: the
    // microseconds from Enter until `open` returns (the job is then in the scheduler's hands), or
    // -1 when no dialog opened. Waits for the queue before it returns.
    double throughDialog(const std::function<void()>& open)
    {
        Clock::time_point entered {};
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                return;
            }
            poll.stop();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            entered = Clock::now();
            QCoreApplication::sendEvent(dialog, &enter);
        });
        poll.start();
        open();
        const auto done = Clock::now();
        ++jobs_;
        if (entered == Clock::time_point {} || !cups_.waitDone(queue, 60000)) {
            return -1;
        }
        return microseconds(entered, done);
    }

    // The floor: this many empty pages printed to the queue without a dialog.
    double emptyPages(int pages)
    {
        QPrinter empty(QPrinter::HighResolution);
        empty.setPrinterName(queue);
        const auto t0 = Clock::now();
        {
            QPainter painter(&empty);
            for (int page = 1; page < pages; ++page) {
                empty.newPage();
            }
        }
        const double took = microseconds(t0, Clock::now());
        ++jobs_;
        return cups_.waitDone(queue, 60000) ? took : -1;
    }

    // Empty when every print reached the queue as one job; else what went wrong.
    QString allArrived()
    {
        const int arrived = cups_.jobs(queue);
        if (arrived == jobs_) {
            return {};
        }
        return QStringLiteral("%1 jobs reached the queue, not %2; %3")
            .arg(arrived)
            .arg(jobs_)
            .arg(cups_.log());
    }

private:
    QTemporaryDir home_;
    CupsServer cups_;
    int jobs_ = 0;
};

} // namespace bench

#endif
