// Sheets of labels, in-process on the offscreen platform: 240 labels, ten A4 sheets of L7159's 24.
//   PDF: the call that the file dialog's Enter makes (LabelsDialog::save), timed until it returns,
//   when the PDF is on the disk under its name. The floor writes ten empty A4 pages the same way.
//   Print: from Enter in the print dialog until the print command returns, when Qt's print engine
//   has handed the job to CUPS. The scheduler is one of the benchmark's own. The floor prints ten
//   empty pages to the same queue without a dialog.
// With --texts (bench_labels FOLDER --texts [RUNS]): a shop's list of 10,000 rows, each a code, a
//   name and a price, read by the one reader of lists, laid out on L7160's 21 a sheet with the two
//   text lines and written as one PDF of 477 pages; timed from the file's bytes to the PDF on the
//   disk; the reading, the sheets and, of them, the layout apart too. The floor writes 477 empty
//   pages the same way.
#include "form.h"
#include "input/CodeList.h"
#include "measure.h"
#include "printing.h"
#include "symbol/Sheet.h"
#include "window/LabelsDialog.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

int failed(const QString& why)
{
    std::fprintf(stderr, "bench_labels: %s\n", qPrintable(why));
    return 1;
}

// Empty A4 pages as a PDF, written and synced as a save writes.
bool writeEmptyPages(const QString& path, int pages)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        for (int page = 1; page < pages; ++page) {
            writer.newPage();
        }
    }
    return bench::writeReady(path, pdf);
}

// The shop's list as a spreadsheet exports it: a header, then code;name;price.
QByteArray shopList(int rows)
{
    QByteArray csv = "EAN;Name;Price\r\n";
    for (int k = 0; k < rows; ++k) {
        csv += QStringLiteral("400638%1;\"Ceramic mug no. %2, blue, 250 ml\";%3 EUR\r\n")
                   .arg(k, 6, 10, QLatin1Char('0'))
                   .arg(k)
                   .arg(QLocale::c().toString(1 + k % 50 + 0.95, 'f', 2))
                   .toUtf8();
    }
    return csv;
}

int textSheets(const QString& folder, int runs)
{
    constexpr int rows = 10000;
    const QByteArray bytes = shopList(rows);
    const QString path = folder + QStringLiteral("/shop.pdf");
    const QString floorPath = folder + QStringLiteral("/empty.pdf");
    std::vector<double> totals, reads, sheets, layouts, floors;
    bool readerTakesTables = true;
    int pages = 0;
    for (int run = 0; run < runs; ++run) {
        ::sync();
        const auto t0 = bench::Clock::now();
        const input::CodeList list = input::readList(input::decodeList(bytes),
            { QStringLiteral("EAN"), QString(),
                { QStringLiteral("Name"), QStringLiteral("Price") } });
        const auto t1 = bench::Clock::now();
        labels::Job job;
        job.stock = *labels::findStock(QStringLiteral("L7160"));
        readerTakesTables = int(list.rows.size()) == rows && list.rows[0].texts.size() == 2;
        for (int k = 0; k < rows; ++k) {
            // Until the reader takes tables, the rows as it would give them.
            const QString code = readerTakesTables
                ? list.rows[std::size_t(k)].code
                : QStringLiteral("400638%1").arg(k, 6, 10, QLatin1Char('0'));
            job.codes.push_back(*symbol::make(code.toStdString()));
            job.texts.push_back(readerTakesTables
                    ? list.rows[std::size_t(k)].texts
                    : QStringList { QStringLiteral("Ceramic mug no. %1, blue, 250 ml").arg(k),
                        QStringLiteral("4.95 EUR") });
        }
        const auto l0 = bench::Clock::now();
        const labels::Layout layout = labels::layOut(job);
        if (!layout.error.isEmpty()) {
            return failed(layout.error);
        }
        const auto l1 = bench::Clock::now();
        layouts.push_back(bench::microseconds(l0, l1));
        if (!bench::writeReady(path, labels::pdf(job, layout))) {
            return failed(QStringLiteral("the write of ") + path + QStringLiteral(" failed"));
        }
        const auto t2 = bench::Clock::now();
        pages = layout.pages;
        totals.push_back(bench::microseconds(t0, t2));
        reads.push_back(bench::microseconds(t0, t1));
        sheets.push_back(bench::microseconds(t1, t2));
        ::sync();
        const auto f0 = bench::Clock::now();
        if (!writeEmptyPages(floorPath, pages)) {
            return failed(QStringLiteral("the floor's write failed"));
        }
        floors.push_back(bench::microseconds(f0, bench::Clock::now()));
    }
    std::printf("runs %d\npages %d\nreader takes tables %s\n", runs, pages,
        readerTakesTables ? "yes" : "no");
    bench::report("labels_texts", bench::summarise(totals));
    bench::report("labels_texts_read", bench::summarise(reads));
    bench::report("labels_texts_sheets", bench::summarise(sheets));
    bench::report("labels_texts_layout", bench::summarise(layouts));
    bench::report("labels_texts_floor", bench::summarise(floors));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        return failed("usage: bench_labels FOLDER [SAVES [PRINTS]]");
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (argc > 2 && std::strcmp(argv[2], "--texts") == 0) {
        QGuiApplication app(argc, argv);
        if (!QDir().mkpath(folder)) {
            return failed(QStringLiteral("cannot make ") + folder);
        }
        return textSheets(folder, argc > 3 ? std::max(1, std::atoi(argv[3])) : 5);
    }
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
        if (!writeEmptyPages(floorPath, 10)) {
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
