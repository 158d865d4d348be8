// Reading a shop's table, in-process: 10,000 rows as LibreOffice saves them (a BOM, CRLF,
// semicolons, quoted names with separators and doubled quotes inside), read with the column of
// codes found by its header, a quantity column and two text columns, as --labels -i reads them.
// The floor is the least such reading could cost: the bytes made text and cut at every line end
// and semicolon, with no quotes understood and no code read.
#include "input/CodeList.h"
#include "measure.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The check digit of twelve digits, worked out here so that every row's code is good.
char checkDigit(const QByteArray& twelve)
{
    int sum = 0;
    for (int k = 0; k < 12; ++k) {
        sum += (twelve[k] - '0') * (k % 2 ? 3 : 1);
    }
    return char('0' + (10 - sum % 10) % 10);
}

QByteArray table(int rows)
{
    QByteArray bytes = "\xef\xbb\xbfname;EAN;qty;price\r\n";
    for (int row = 0; row < rows; ++row) {
        const QByteArray twelve = QByteArray::number(400638000000LL + row * 7);
        bytes += "\"Mug no. " + QByteArray::number(row) + "; blue, \"\"large\"\"\";" + twelve
            + checkDigit(twelve) + ';' + QByteArray::number(row % 3 + 1) + ";\""
            + QByteArray::number(row % 50) + ",99 \xe2\x82\xac\"\r\n";
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    const int rows = argc > 2 ? std::atoi(argv[2]) : 10000;
    const QByteArray bytes = table(rows);
    if (argc > 3) {
        // The same table for the command line's run, written where it is asked for.
        QFile file(QString::fromLocal8Bit(argv[3]));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "bench_lists: cannot write %s\n", argv[3]);
            return 1;
        }
    }
    input::ColumnChoice choice;
    choice.quantity = QStringLiteral("qty");
    choice.texts = QStringList { QStringLiteral("name"), QStringLiteral("price") };

    std::vector<double> read;
    std::vector<double> floor;
    qsizetype cells = 0;
    for (int run = 0; run < runs + 1; ++run) {
        auto t0 = bench::Clock::now();
        const input::CodeList list = input::readList(input::decodeList(bytes), choice);
        auto t1 = bench::Clock::now();
        if (list.rows.size() != std::size_t(rows) || !list.rows.back().message.isEmpty()
            || list.rows.back().texts.size() != 2) {
            std::fprintf(stderr, "bench_lists: the table read wrong\n");
            return 1;
        }
        const auto t2 = bench::Clock::now();
        for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
            cells += line.split(u';').size();
        }
        const auto t3 = bench::Clock::now();
        // The first run fills the caches and is not counted.
        if (run > 0) {
            read.push_back(bench::microseconds(t0, t1));
            floor.push_back(bench::microseconds(t2, t3));
        }
    }
    std::fprintf(stderr, "bench_lists: %lld cells in the floor's runs\n", (long long)cells);
    bench::report("lists_read", bench::summarise(read));
    bench::report("lists_floor", bench::summarise(floor));
    return 0;
}
