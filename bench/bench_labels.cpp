// Sheets of labels, in-process on the offscreen platform: 240 labels, ten A4 sheets of L7159's 24.
//   PDF: the call that the file dialog's Enter makes (LabelsDialog::save), timed until it returns,
//   when the PDF is on the disk under its name. The floor writes ten empty A4 pages the same way.
//   Print: from Enter in the print dialog until the print command returns, when Qt's print engine
//   has handed the job to CUPS. The scheduler is one of the benchmark's own. The floor prints ten
//   empty pages to the same queue without a dialog.
#include "form.h"
#include "measure.h"
#include "printing.h"
#include "window/LabelsDialog.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

int failed(const QString& why)
{
    std::fprintf(stderr, "bench_labels: %s\n", qPrintable(why));
    return 1;
}

// Ten empty A4 pages as a PDF, written and synced as a save writes.
bool writeEmptyPages(const QString& path)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        for (int page = 1; page < 10; ++page) {
            writer.newPage();
        }
    }
    return bench::writeReady(path, pdf);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        return failed("usage: bench_labels FOLDER [SAVES [PRINTS]]");
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int saves = argc > 2 ? std::max(2, std::atoi(argv[2])) : 20;
    const int prints = argc > 3 ? std::max(2, std::atoi(argv[3])) : 10;
    QApplication app(argc, argv);
    bench::Printing printing;
    const QString started = printing.start();
    if (!started.isEmpty()) {
        return failed(started);
    }
    if (!QDir().mkpath(folder)) {
        return failed(QStringLiteral("cannot make ") + folder);
    }

    // 240 labels: the two codes 120 times each, on L7159's 24 a sheet.
    LabelsDialog dialog(nullptr, std::nullopt);
    dialog.findChild<QComboBox*>(QStringLiteral("stock"))->setCurrentIndex(1);
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("codes"))
        ->setPlainText(QStringLiteral("%1\n%2").arg(bench::codes[0], bench::codes[1]));
    dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(120);
    if (!dialog.ready() || dialog.pdfLayout().pages != 10
        || dialog.pdfLayout().placed.size() != 240) {
        return failed(QStringLiteral("not 240 labels on 10 pages: ") + dialog.status());
    }

    std::vector<double> pdfTimes, pdfFloorTimes;
    const QString path = folder + QStringLiteral("/labels.pdf");
    const QString floorPath = folder + QStringLiteral("/empty.pdf");
    for (int i = 0; i < saves; ++i) {
        ::sync();
        const auto t0 = bench::Clock::now();
        const bool saved = dialog.save(path);
        pdfTimes.push_back(bench::microseconds(t0, bench::Clock::now()));
        if (!saved || QFileInfo(path).size() < 10000) {
            return failed(QStringLiteral("the save of ") + path + QStringLiteral(" failed"));
        }
        ::sync();
        const auto f0 = bench::Clock::now();
        if (!writeEmptyPages(floorPath)) {
            return failed(QStringLiteral("the floor's write failed"));
        }
        pdfFloorTimes.push_back(bench::microseconds(f0, bench::Clock::now()));
    }

    // Prints: each through the dialog, Enter pressed on it; the floor interleaved.
    std::vector<double> printTimes, printFloorTimes;
    for (int i = 0; i < prints; ++i) {
        const double took = printing.throughDialog([&dialog] { dialog.print(); });
        const double floor = printing.emptyPages(10);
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
    bench::report("labels_pdf", bench::summarise(pdfTimes));
    bench::report("labels_pdf_floor", bench::summarise(pdfFloorTimes));
    bench::report("labels_print", bench::summarise(printTimes));
    bench::report("labels_print_floor", bench::summarise(printFloorTimes));
    return 0;
}
