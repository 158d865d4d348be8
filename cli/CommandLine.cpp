#include "CommandLine.h"

#include "input/Bidi.h"
#include "input/CodeList.h"
#include "input/Input.h"
#include "symbol/BookLine.h"
#include "symbol/Output.h"
#include "symbol/Sheet.h"
#include "symbol/TestPage.h"
#include "translations/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QtConcurrent>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace cli {

namespace {

    const char programName[] = "Project1";

    // A PNG at 4 px a module, as the window's copy is at a scale of 1.
    constexpr int pngModule = 4;
    // Enough for a roll of any code; more is a typing slip.
    constexpr int maxCopies = 1000;
    // Labels in one run, copies and quantities counted: some 4,800 sheets, and a bound on memory.
    constexpr qint64 maxLabels = 100000;
    // A screen's to a phototypesetter's.
    constexpr int minDpi = 72;
    constexpr int maxDpi = 4800;
    // As far as the labels dialog moves a page.
    constexpr int maxOffset = 20;

    // Qt's own options, as QGuiApplication, QApplication and the X platform take them: those with a
    // value, then those without.
    constexpr std::string_view qtValueOptions[] = { "platform", "platformpluginpath",
        "platformtheme", "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title",
        "qwindowicon", "icon", "session", "display", "name", "style", "stylesheet" };
    constexpr std::string_view qtFlags[]
        = { "reverse", "widgetcount", "testability", "nograb", "dograb", "sync" };

    template <std::size_t n> bool isOneOf(std::string_view name, const std::string_view (&names)[n])
    {
        return std::find(std::begin(names), std::end(names), name) != std::end(names);
    }

    void print(std::FILE* stream, const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    }

    // Qt 6.4's help wraps the options' descriptions at 80 columns, so that a line may fill an
    // 80-column terminal to its edge (tst_cli's helpFitsATerminal, once --quantity-column widened
    // the options' column): a longer line's last word goes to the start of the description's next
    // line, or to a line of its own.
    QString within79(const QString& help)
    {
        constexpr int most = 79;
        QStringList lines = help.split(u'\n');
        for (int k = 0; k < lines.size(); ++k) {
            const QString line = lines[k];
            const qsizetype cut = line.lastIndexOf(u' ', most);
            if (line.size() <= most || cut <= 0) {
                continue;
            }
            // The description's column: after the indent, or after the option's names.
            qsizetype column = 0;
            while (column < line.size() && line[column] == u' ') {
                ++column;
            }
            if (column < 3) {
                column = line.indexOf(QLatin1String("  "), column);
                while (column >= 0 && column < line.size() && line[column] == u' ') {
                    ++column;
                }
            }
            if (column <= 0 || cut <= column) {
                continue;
            }
            const QString indent(column, u' ');
            lines[k] = line.left(cut);
            const bool next = k + 1 < lines.size() && lines[k + 1].startsWith(indent)
                && lines[k + 1].size() > column && lines[k + 1][column] != u' ';
            if (next) {
                lines[k + 1].insert(column, line.mid(cut + 1) + u' ');
            } else {
                lines.insert(k + 1, indent + line.mid(cut + 1));
            }
        }
        return lines.join(u'\n');
    }

    // A left-to-right piece (a file, a value typed) set apart in a right-to-left language's
    // sentence; in a left-to-right one it needs nothing, and scripts reading the line get no
    // invisible characters.
    QString ltr(const QString& piece)
    {
        return QLocale().textDirection() == Qt::RightToLeft ? input::isolated(piece) : piece;
    }

    // A code as it was read, and where it was given: "argument 3", "codes.txt:17", and the
    // table's column the message is about.
    struct Given {
        QString where;
        QString code; // empty where the text is no code
        QString message; // why not, or what was made of the text
        bool note = false; // the message is a note: the code is good
        QString column; // the column's name, or number where the table has no header
        int quantity = 1;
        QStringList texts;
        QString addOn; // its own, after a "+"
    };

    // "9783161484100+51995": the code's text and its add-on's.
    std::pair<QString, QString> splitAddOn(const QString& text)
    {
        const qsizetype plus = text.lastIndexOf(QLatin1Char('+'));
        return plus < 0 ? std::pair<QString, QString>(text, {})
                        : std::pair<QString, QString>(text.left(plus), text.mid(plus + 1));
    }

    class Command {
        Q_DECLARE_TR_FUNCTIONS(CommandLine)

    public:
        explicit Command(const QStringList& arguments)
            : arguments_(arguments)
        {
            //: The command line's help: keep every line within 79 columns, and the command lines
            //: (Project1 ...) and the option names as they are.
            const QString about = tr(
                "Makes EAN-13, UPC-A, UPC-E and EAN-8 bar codes. Without arguments it opens\n"
                "its window; with them it writes files and opens none.\n"
                "\n"
                "  Project1 [-t svg|png|pdf] -o FILE CODE   one code into FILE ('-': standard\n"
                "                                           output)\n"
                "  Project1 [-t TYPE] [-d DIR] CODE...      each code into DIR/<13 digits>.TYPE\n"
                "  Project1 [-t TYPE] [-d DIR] -i FILE      the codes of FILE, one per line\n"
                "                                           ('-': standard input)\n"
                "  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)\n"
                "           -o FILE.pdf                     sheets of labels, one code per label\n"
                "  Project1 --list-stocks                   the label stocks --labels takes\n"
                "\n"
                "An EAN-13 CODE is twelve digits, or thirteen ending in their check digit;\n"
                "digits of any script, spaces and hyphens are read as in the window. When any\n"
                "code is wrong, each is named and nothing is written.");
            //: The command line's help on the other kinds, add-ons and books' lines: keep every
            //: line within 79 columns, and the command lines and the option names as they are.
            const QString family = tr(
                "-s upca takes 11 or 12 digits, -s upce 6 to 8, -s ean8 7 or 8. CODE+DIGITS,\n"
                "or --add-on DIGITS for every code, adds a 2- or 5-digit add-on: a book's\n"
                "price, a magazine's issue. A 978 or 979 code carries its ISBN line above the\n"
                "symbol (979-0: ISMN), hyphenated by the ranges of Debian's python3-stdnum or\n"
                "of --isbn-ranges FILE; a 977 code its ISSN. --no-book-line leaves it off.\n"
                "\n"
                "  Project1 -o book.svg 9783161484100+51995\n"
                "  Project1 -s upca -o can.svg 03600029145");
            //: The command line's help, after the one above: keep every line within 79 columns,
            //: and the command line and the option names as they are.
            const QString tables = tr(
                "A FILE may be a table as spreadsheets save it (CSV: comma, semicolon or tab,\n"
                "with a header line or none). Its codes are found under a header such as EAN\n"
                "or GTIN, or in the first column of codes. For a shop's list with the\n"
                "products' names and how many labels of each:\n"
                "\n"
                "  Project1 --labels L7160 -i shop.csv --text-column name\n"
                "           --quantity-column qty -o sheet.pdf");
            parser_.setApplicationDescription(
                about + QStringLiteral("\n\n") + family + QStringLiteral("\n\n") + tables);
            parser_.addOption(help_);
            parser_.addOption(version_);
            parser_.addOption(output_);
            parser_.addOption(type_);
            parser_.addOption(directory_);
            parser_.addOption(input_);
            parser_.addOption(labels_);
            parser_.addOption(start_);
            parser_.addOption(copies_);
            parser_.addOption(listStocks_);
            parser_.addOption(codeColumn_);
            parser_.addOption(quantityColumn_);
            parser_.addOption(textColumn_);
            parser_.addOption(symbology_);
            parser_.addOption(addOnOption_);
            parser_.addOption(noBookLine_);
            parser_.addOption(isbnRanges_);
            parser_.addOption(dpi_);
            parser_.addOption(barReduction_);
            parser_.addOption(offset_);
            parser_.addOption(testPage_);
            parser_.addPositionalArgument(QStringLiteral("CODE"),
                tr("Twelve digits, or thirteen with their check digit."),
                QStringLiteral("[CODE...]"));
        }

        int run()
        {
            if (!parser_.parse(arguments_)) {
                return usage(parser_.errorText());
            }
            if (parser_.isSet(help_)) {
                print(stdout, within79(parser_.helpText()));
                return 0;
            }
            if (parser_.isSet(version_)) {
                print(stdout,
                    QStringLiteral("%1 %2\n").arg(
                        QLatin1String(programName), QCoreApplication::applicationVersion()));
                return 0;
            }

            if (parser_.isSet(listStocks_)) {
                listStocks();
                return 0;
            }

            if (parser_.isSet(testPage_)) {
                return testPage();
            }
            const QStringList codes = parser_.positionalArguments();
            const bool fromFile = parser_.isSet(input_);
            const bool toFile = parser_.isSet(output_);
            if (fromFile && !codes.isEmpty()) {
                return usage(tr("give codes as arguments or with -i, not both"));
            }
            if (!fromFile && codes.isEmpty()) {
                return usage(tr("no code given"));
            }
            if (toFile && parser_.isSet(directory_)) {
                return usage(tr("-o and -d do not go together"));
            }
            const bool columns = parser_.isSet(codeColumn_) || parser_.isSet(quantityColumn_)
                || parser_.isSet(textColumn_);
            if (columns && !fromFile) {
                return usage(tr("--code-column, --quantity-column and --text-column name "
                                "the columns of a list: give -i FILE"));
            }
            if ((parser_.isSet(quantityColumn_) || parser_.isSet(textColumn_))
                && !parser_.isSet(labels_)) {
                // The same command as for a sheet, with -d, still makes the files.
                error(tr("note: %1")
                          .arg(tr("each code makes one file, without text: --quantity-column "
                                  "and --text-column are left out")));
            }
            if (parser_.values(textColumn_).size() > 2 || parser_.values(codeColumn_).size() > 1
                || parser_.values(quantityColumn_).size() > 1) {
                return usage(tr("--text-column is given at most twice, --code-column and "
                                "--quantity-column once"));
            }
            const int family = chooseFamily();
            if (family != 0) {
                return family;
            }
            if (parser_.isSet(labels_)) {
                return labelSheets();
            }
            if (parser_.isSet(start_) || parser_.isSet(copies_)) {
                return usage(tr("--start and --copies go with --labels"));
            }
            if (parser_.isSet(offset_)) {
                return usage(tr("--offset goes with --labels"));
            }
            if (toFile && (fromFile || codes.size() != 1)) {
                return usage(tr("-o writes one code given as an argument; use -d "
                                "for several"));
            }
            const std::optional<symbol::Type> type = chosenType();
            if (!type) {
                return 2;
            }
            const std::optional<symbol::Target> target = chosenTarget();
            if (!target) {
                return 2;
            }

            std::vector<symbol::Code> made;
            const int read = readAllCodes(made);
            if (read != 0) {
                return read;
            }

            if (toFile && parser_.value(output_) == QLatin1String("-")) {
                sayWhatWasUsed(*target);
                return toStandardOutput(symbol::bytes(made.front(), *type, pngModule, *target));
            }
            QStringList paths;
            if (toFile) {
                paths << parser_.value(output_);
            } else {
                for (const symbol::Code& code : made) {
                    const QString name = symbol::fileStem(code) + QLatin1Char('.')
                        + QLatin1String(symbol::suffix(*type));
                    paths << (parser_.isSet(directory_)
                            ? QDir(parser_.value(directory_)).filePath(name)
                            : name);
                }
            }
            // Taken back, folders and all, unless every file is written.
            symbol::Batch batch;
            if (parser_.isSet(directory_)) {
                const QString why = batch.makeFolder(parser_.value(directory_));
                if (!why.isEmpty()) {
                    error(why);
                    return 1;
                }
            }
            // Every path is checked before the first file is written, so that the common faults
            // are named before any work.
            for (const QString& path : std::as_const(paths)) {
                const QString why = cannotWrite(path);
                if (!why.isEmpty()) {
                    error(path + QStringLiteral(": ") + why);
                    return 1;
                }
            }
            if (toFile) {
                const QString why = symbol::writeWhole(
                    paths.constFirst(), symbol::bytes(made.front(), *type, pngModule, *target));
                if (!why.isEmpty()) {
                    error(paths.constFirst() + QStringLiteral(": ") + why);
                    return 1;
                }
                sayWhatWasUsed(*target);
                return 0;
            }
            // Made on every core a few dozen at a time, and written in order.
            constexpr std::size_t step = 64;
            for (std::size_t first = 0; first < made.size(); first += step) {
                const std::vector<symbol::Code> some(made.begin() + qsizetype(first),
                    made.begin() + qsizetype(std::min(first + step, made.size())));
                const QList<QByteArray> files = QtConcurrent::blockingMapped<QList<QByteArray>>(
                    some, [type, target](const symbol::Code& code) {
                        return symbol::bytes(code, *type, pngModule, *target);
                    });
                for (qsizetype k = 0; k < files.size(); ++k) {
                    const QString why = batch.add(paths[qsizetype(first) + k], files[k]);
                    if (!why.isEmpty()) {
                        error(why);
                        return 1;
                    }
                }
            }
            const QString why = batch.commit();
            if (!why.isEmpty()) {
                error(why);
                return 1;
            }
            sayWhatWasUsed(*target);
            return 0;
        }

        // --dpi and --bar-reduction; nothing after a usage error.
        std::optional<symbol::Target> chosenTarget() const
        {
            symbol::Target target;
            if (parser_.isSet(dpi_)) {
                const std::optional<int> dpi
                    = number(dpi_, minDpi, maxDpi, tr("a printer's resolution in dpi"));
                if (!dpi) {
                    return std::nullopt;
                }
                target.dpi = *dpi;
            }
            if (parser_.isSet(barReduction_)) {
                // Half a module at most, in whole dots where the resolution is known.
                const symbol::Dots dots = symbol::dots(target.dpi);
                const double most = target.dpi > 0
                    ? std::floor(dots.module * symbol::largestReduction) * 25.4 / target.dpi
                    : symbol::nominalModuleMicrometres / 1000.0 * symbol::largestReduction;
                bool ok = false;
                const QString value = parser_.value(barReduction_);
                const double mm = value.toDouble(&ok);
                const double taken
                    = target.dpi > 0 ? std::lround(mm / 25.4 * target.dpi) * 25.4 / target.dpi : mm;
                if (!ok || !(mm >= 0) || taken > most + 1e-9) {
                    //: %1 the most in mm, %2 the value given
                    usage(tr("--bar-reduction takes millimetres, 0 to %1 (half a module), "
                             "not '%2'")
                              .arg(QLocale::c().toString(most, 'f', 3), ltr(value)));
                    return std::nullopt;
                }
                target.reduction = mm;
            }
            return target;
        }

        // The module and reduction used, where the files were made for a printer's dots or with
        // a reduction: on standard error, as standard output may be the file.
        static void sayWhatWasUsed(const symbol::Target& target)
        {
            if (target.dpi > 0) {
                error(symbol::describe(symbol::dots(target.dpi, target.reduction)));
            } else if (target.reduction > 0) {
                error(symbol::describeReduction(target.reduction));
            }
        }

    private:
        // -s, --add-on and the book lines' ranges: 0, else the status after the fault is said.
        int chooseFamily()
        {
            if (parser_.isSet(symbology_)) {
                const std::optional<ean::Kind> kind = symbol::kindNamed(parser_.value(symbology_));
                if (!kind) {
                    return usage(tr("-s takes ean13, upca, upce or ean8, not '%1'")
                                     .arg(ltr(parser_.value(symbology_))));
                }
                kind_ = *kind;
            }
            if (parser_.isSet(addOnOption_)) {
                const QString why = input::whyNoAddOn(kind_, parser_.value(addOnOption_));
                if (!why.isEmpty()) {
                    return usage(QStringLiteral("--add-on: ") + why);
                }
                runAddOn_ = input::typed(parser_.value(addOnOption_));
            }
            bookLines_ = !parser_.isSet(noBookLine_);
            if (parser_.isSet(isbnRanges_)) {
                ranges_ = book::Ranges::fromRangeMessage(parser_.value(isbnRanges_));
                if (ranges_.isEmpty()) {
                    error(QStringLiteral("--isbn-ranges: ") + ranges_.why());
                    return 1;
                }
                rangesRead_ = true;
            }
            return 0;
        }

        // The code of what was read, with its add-on and its book line; the note on the line
        // where it is not hyphenated, said once.
        std::optional<symbol::Code> makeCode(const Given& g, QString& note) const
        {
            const QString addOn = g.addOn.isEmpty() ? runAddOn_ : g.addOn;
            std::optional<symbol::Code> code
                = symbol::make(kind_, g.code.toStdString(), addOn.toStdString());
            if (code && bookLines_ && kind_ == ean::Kind::Ean13) {
                // Read for the first book: reading them took every run a few milliseconds.
                if (!rangesRead_ && code->digits.compare(0, 2, "97") == 0) {
                    ranges_ = book::Ranges::installed();
                    rangesRead_ = true;
                }
                const book::Line line = book::line(QString::fromStdString(code->digits), ranges_);
                code->bookLine = line.text;
                if (note.isEmpty()) {
                    note = line.message;
                }
            }
            return code;
        }

        // The codes given, as arguments or in a file, read by the rules of a paste: 0 with every
        // one read, else the status after each bad one is named.
        // A row's quantity makes that many of its code, and of its texts where texts is given.
        // Labels (copies given) are bounded in number; files are not.
        int readAllCodes(std::vector<symbol::Code>& made, std::vector<QStringList>* texts = nullptr,
            int copies = 0) const
        {
            std::vector<Given> given;
            if (parser_.isSet(input_)) {
                if (!readCodes(parser_.value(input_), columnChoice(), given)) {
                    return 1;
                }
            } else {
                given = fromArguments();
            }
            bool wrong = false;
            qint64 labels = 0;
            for (const Given& g : given) {
                // Why it is no code; or what was made of the text, where it was more than the
                // code, or another reading of it: said, as the window says it, and the code made.
                if (!g.message.isEmpty()) {
                    QString said = g.note ? tr("note: %1").arg(g.message) : g.message;
                    if (!g.column.isEmpty()) {
                        //: %1 is the column's name in the file's header, or its number
                        said = tr("column %1: %2").arg(ltr(g.column), said);
                    }
                    error(g.where + QStringLiteral(": ") + said);
                }
                wrong = wrong || g.code.isEmpty();
                labels += g.quantity;
            }
            if (wrong) {
                return 1;
            }
            if (labels == 0) {
                const QString name = parser_.value(input_);
                //: %1 is the list's file
                error(tr("%1: no labels to make: every row's quantity is 0")
                          .arg(ltr(name == QLatin1String("-") ? tr("standard input") : name)));
                return 1;
            }
            if (labels * copies > maxLabels) {
                //: %1 is the labels asked for, copies counted; %2 the most one run makes
                error(tr("%1 labels asked for; one run makes at most %2")
                          .arg(labels * copies)
                          .arg(maxLabels));
                return 1;
            }
            made.reserve(std::size_t(labels));
            QString note;
            for (const Given& g : given) {
                if (g.quantity == 0) {
                    continue;
                }
                const std::optional<symbol::Code> code = makeCode(g, note);
                if (!code) {
                    error(g.where + QStringLiteral(": ")
                        + input::whyNoAddOn(kind_, g.addOn.isEmpty() ? runAddOn_ : g.addOn));
                    return 1;
                }
                made.insert(made.end(), std::size_t(g.quantity), *code);
                if (texts) {
                    texts->insert(texts->end(), std::size_t(g.quantity), g.texts);
                }
                // Twelve digits that are also a UPC-A number made the code of the twelve, as
                // their note said; thirteen say which code they are.
                const QString upc = input::alsoUpcA(g.code);
                if (kind_ == ean::Kind::Ean13 && !upc.isEmpty() && g.message.contains(upc)) {
                    error(g.where + QStringLiteral(": ")
                        + tr("note: %1")
                              .arg(tr("made EAN-13 %1; for the UPC-A article's code give "
                                      "--symbology upca")
                                       .arg(QString::fromStdString(code->digits))));
                }
            }
            if (!note.isEmpty()) {
                error(note);
            }
            return 0;
        }

        input::ColumnChoice columnChoice() const
        {
            input::ColumnChoice choice;
            choice.code = parser_.value(codeColumn_);
            if (parser_.isSet(labels_)) {
                choice.quantity = parser_.value(quantityColumn_);
                choice.texts = parser_.values(textColumn_);
            }
            choice.addOns = true;
            choice.kind = kind_;
            return choice;
        }

        // One stock a line: its name as --labels takes it, its page, columns x rows, label size
        // and the product numbers it fits.
        static void listStocks()
        {
            for (const labels::Stock& stock : labels::stocks()) {
                print(stdout,
                    QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(stock.name.leftJustified(6),
                            labels::pageName(stock.page).leftJustified(6),
                            QStringLiteral("%1 \u00d7 %2")
                                .arg(stock.columns)
                                .arg(stock.rows)
                                .leftJustified(7),
                            QStringLiteral("%1 \u00d7 %2 mm")
                                .arg(labels::mm(stock.label.width()),
                                    labels::mm(stock.label.height()))
                                .leftJustified(18),
                            stock.fits));
            }
        }

        // A whole number from min to max given to an option; nothing, after a usage error, for
        // any other text.
        std::optional<int> number(
            const QCommandLineOption& option, int min, int max, const QString& what) const
        {
            bool ok = false;
            const QString value = parser_.value(option);
            const int n = value.toInt(&ok);
            if (!ok || n < min || n > max) {
                //: %1 is the option (--start, --copies), %2 what it takes, %3 to %4 its
                //: least and greatest, %5 the value given
                usage(tr("%1 takes %2, %3 to %4, not '%5'")
                          .arg(ltr(QStringLiteral("--") + option.names().constFirst()), what)
                          .arg(min)
                          .arg(max)
                          .arg(ltr(value)));
                return std::nullopt;
            }
            return n;
        }

        // --labels' stock: a sheet of the table, else a roll by product or by size.
        std::optional<labels::Stock> namedStock() const
        {
            const QString name = parser_.value(labels_);
            if (const labels::Stock* sheet = labels::findStock(name)) {
                return *sheet;
            }
            return labels::findRoll(name);
        }

        // --labels: the codes as a PDF of label sheets, written whole or not at all.
        int labelSheets() const
        {
            const std::optional<labels::Stock> stock = namedStock();
            if (!stock) {
                return usage(tr("--labels: no stock is named '%1'; --list-stocks "
                                "lists them")
                                 .arg(ltr(parser_.value(labels_))));
            }
            if (const QString why = labels::whyNotAStock(*stock); !why.isEmpty()) {
                return usage(QStringLiteral("--labels %1: %2").arg(ltr(stock->name), why));
            }
            if (!parser_.isSet(output_)) {
                return usage(tr("--labels writes one PDF: give -o FILE.pdf"));
            }
            const QString output = parser_.value(output_);
            const QString suffix = QFileInfo(output).suffix();
            if ((parser_.isSet(type_)
                    && parser_.value(type_).compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
                || (!parser_.isSet(type_) && output != QLatin1String("-") && !suffix.isEmpty()
                    && suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)) {
                return usage(tr("--labels writes PDF only"));
            }
            labels::Job job;
            job.stock = *stock;
            const std::optional<symbol::Target> target = chosenTarget();
            if (!target) {
                return 2;
            }
            job.dpi = target->dpi;
            job.reduction = target->reduction;
            if (parser_.isSet(start_)) {
                const std::optional<int> start = number(start_, 1, stock->perSheet(),
                    tr("a label of %1's sheet").arg(ltr(stock->name)));
                if (!start) {
                    return 2;
                }
                job.first = *start;
            }
            if (parser_.isSet(copies_)) {
                const std::optional<int> copies
                    = number(copies_, 1, maxCopies, tr("a number of copies"));
                if (!copies) {
                    return 2;
                }
                job.copies = *copies;
            }
            if (parser_.isSet(offset_)) {
                const std::optional<QPointF> offset = chosenOffset();
                if (!offset) {
                    return 2;
                }
                job.offset = *offset;
            }
            const int read = readAllCodes(
                job.codes, parser_.isSet(textColumn_) ? &job.texts : nullptr, job.copies);
            if (read != 0) {
                return read;
            }
            const labels::Layout layout = labels::layOut(job);
            if (!layout.error.isEmpty()) {
                error(QStringLiteral("%1: %2").arg(stock->name, layout.error));
                return 1;
            }
            const QByteArray pdf = labels::pdf(job, layout);
            if (output == QLatin1String("-")) {
                const int written = toStandardOutput(pdf);
                sayWhatWasUsed(job, layout);
                noteCut(job, layout);
                return written;
            }
            QString why = cannotWrite(output);
            if (why.isEmpty()) {
                why = symbol::writeWhole(output, pdf);
            }
            if (!why.isEmpty()) {
                error(output + QStringLiteral(": ") + why);
                return 1;
            }
            sayWhatWasUsed(job, layout);
            noteCut(job, layout);
            return 0;
        }

        // As for single files, with the sheet's own module, which may be smaller to fit.
        static void sayWhatWasUsed(const labels::Job& job, const labels::Layout& layout)
        {
            if (layout.fit.dots > 0) {
                const QString bars = labels::shortened(layout.fit);
                error(symbol::describe(
                          symbol::Dots { layout.fit.dpi, layout.fit.dots, layout.reduction })
                    + (bars.isEmpty() ? QString() : QStringLiteral("; ") + bars));
            } else if (job.reduction > 0) {
                error(symbol::describeReduction(job.reduction));
            }
        }

        // The codes whose text was cut to fit, the first few by their digits: the sheet is
        // written, so a note, not an error.
        static void noteCut(const labels::Job& job, const labels::Layout& layout)
        {
            if (layout.cut.empty()) {
                return;
            }
            constexpr std::size_t named = 3;
            QStringList codes;
            for (std::size_t k = 0; k < std::min(named, layout.cut.size()); ++k) {
                codes << QString::fromStdString(job.codes[layout.cut[k]].digits);
            }
            if (layout.cut.size() > named) {
                codes << QStringLiteral("\u2026");
            }
            //: %n counts the codes, %1 names the first few by their 13 digits
            error(tr("note: the text of %n code(s) is cut short with \u201c\u2026\u201d to fit "
                     "the labels: %1",
                nullptr, int(layout.cut.size()))
                      .arg(codes.join(QStringLiteral(", "))));
        }

        // --test-page with --labels: the stock's outlines, into the PDF -o names.
        int testPage() const
        {
            if (!parser_.isSet(labels_)) {
                return usage(tr("--test-page goes with --labels"));
            }
            if (parser_.isSet(input_) || !parser_.positionalArguments().isEmpty()) {
                return usage(tr("--test-page prints no codes"));
            }
            const std::optional<labels::Stock> stock = namedStock();
            if (!stock) {
                return usage(tr("--labels: no stock is named '%1'; --list-stocks "
                                "lists them")
                                 .arg(ltr(parser_.value(labels_))));
            }
            if (const QString why = labels::whyNotAStock(*stock); !why.isEmpty()) {
                return usage(QStringLiteral("--labels %1: %2").arg(ltr(stock->name), why));
            }
            if (!parser_.isSet(output_)) {
                return usage(tr("--labels writes one PDF: give -o FILE.pdf"));
            }
            labels::Job job;
            job.stock = *stock;
            if (parser_.isSet(offset_)) {
                const std::optional<QPointF> offset = chosenOffset();
                if (!offset) {
                    return 2;
                }
                job.offset = *offset;
            }
            const QByteArray pdf = labels::testPagePdf(job);
            const QString output = parser_.value(output_);
            if (output == QLatin1String("-")) {
                return toStandardOutput(pdf);
            }
            QString why = cannotWrite(output);
            if (why.isEmpty()) {
                why = symbol::writeWhole(output, pdf);
            }
            if (!why.isEmpty()) {
                error(output + QStringLiteral(": ") + why);
                return 1;
            }
            return 0;
        }

        // --offset X,Y in mm, as the labels dialog takes it; nothing after a usage error.
        std::optional<QPointF> chosenOffset() const
        {
            const QString value = parser_.value(offset_);
            const QStringList parts = value.split(QLatin1Char(','));
            bool x = false;
            bool y = false;
            const QPointF offset = parts.size() == 2
                ? QPointF(parts[0].toDouble(&x), parts[1].toDouble(&y))
                : QPointF();
            if (!x || !y || !(std::abs(offset.x()) <= maxOffset)
                || !(std::abs(offset.y()) <= maxOffset)) {
                //: %1 the largest offset in mm, %2 the value given
                usage(tr("--offset takes X,Y in millimetres, each from -%1 to %1, not '%2'")
                          .arg(maxOffset)
                          .arg(ltr(value)));
                return std::nullopt;
            }
            return offset;
        }

        static void error(const QString& message)
        {
            print(stderr, QLatin1String(programName) + QStringLiteral(": ") + message + '\n');
        }

        static int usage(const QString& message)
        {
            error(message);
            print(stderr,
                tr("Try '%1 --help' for more information.\n").arg(QLatin1String(programName)));
            return 2;
        }

        // -t's type, else the output file's extension, else SVG; nothing after a usage error.
        std::optional<symbol::Type> chosenType() const
        {
            if (parser_.isSet(type_)) {
                const QString value = parser_.value(type_);
                const std::optional<symbol::Type> type = symbol::typeOfSuffix(value);
                if (!type) {
                    usage(tr("-t takes svg, png or pdf, not '%1'").arg(ltr(value)));
                }
                return type;
            }
            const QString output = parser_.value(output_);
            const QString suffix = QFileInfo(output).suffix();
            if (!parser_.isSet(output_) || output == QLatin1String("-") || suffix.isEmpty()) {
                return symbol::Type::Svg;
            }
            const std::optional<symbol::Type> type = symbol::typeOfSuffix(suffix);
            if (!type) {
                //: %1 is the file named, %2 its extension with its dot (.jpg)
                usage(tr("%1: %2 is none of the types; name the file .svg, .png or "
                         ".pdf, or give -t")
                          .arg(ltr(output), ltr(QLatin1Char('.') + suffix)));
            }
            return type;
        }

        // The codes given as arguments, each named by its place among all the arguments.
        std::vector<Given> fromArguments() const
        {
            // Options that take a value take the next argument unless it is joined to them.
            const auto takesValue = [this](const QString& arg) {
                const bool isLong = arg.startsWith(QLatin1String("--"));
                const QString name = arg.mid(isLong ? 2 : 1);
                if (name.contains(QLatin1Char('=')) || (!isLong && name.size() != 1)) {
                    return false;
                }
                for (const QCommandLineOption* option :
                    { &output_, &type_, &directory_, &input_, &labels_, &start_, &copies_,
                        &codeColumn_, &quantityColumn_, &textColumn_, &symbology_, &addOnOption_,
                        &isbnRanges_, &dpi_, &barReduction_, &offset_ }) {
                    if (option->names().contains(name)) {
                        return true;
                    }
                }
                return false;
            };
            std::vector<Given> given;
            bool onlyCodes = false;
            for (int i = 1; i < arguments_.size(); ++i) {
                const QString& arg = arguments_[i];
                if (!onlyCodes && arg == QLatin1String("--")) {
                    onlyCodes = true;
                } else if (!onlyCodes && arg.size() > 1 && arg.startsWith(QLatin1Char('-'))) {
                    i += takesValue(arg) ? 1 : 0;
                } else {
                    const auto [text, addOn] = splitAddOn(arg);
                    const input::Reading reading = kind_ == ean::Kind::Ean13
                        ? input::readCode(text)
                        : input::readKind(kind_, text);
                    const QString where = tr("argument %1").arg(i);
                    const QString why = arg.contains(QLatin1Char('+')) && reading.message.isEmpty()
                        ? input::whyNoAddOn(kind_, addOn)
                        : QString();
                    if (!why.isEmpty()) {
                        given.push_back({ where, {}, why, false, {}, 1, {}, {} });
                    } else {
                        given.push_back({ where, reading.code, reading.message,
                            !reading.code.isEmpty() && !reading.message.isEmpty(), {}, 1, {},
                            input::typed(addOn) });
                    }
                }
            }
            return given;
        }

        // The codes of a file, a plain list or a table, as the labels dialog reads them. False,
        // with the reason said, where it cannot be read or holds none.
        static bool readCodes(
            const QString& name, const input::ColumnChoice& choice, std::vector<Given>& given)
        {
            const bool standardInput = name == QLatin1String("-");
            const QString shown = standardInput ? tr("standard input") : name;
            QFile file;
            const bool opened = standardInput
                ? file.open(stdin, QIODevice::ReadOnly)
                : (file.setFileName(name), file.open(QIODevice::ReadOnly));
            if (!opened) {
                error(shown + QStringLiteral(": ") + file.errorString());
                return false;
            }
            const QByteArray all = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                error(shown + QStringLiteral(": ") + file.errorString());
                return false;
            }
            const input::CodeList list = input::readList(input::decodeList(all), choice);
            if (!list.error.isEmpty()) {
                error(ltr(shown) + QStringLiteral(": ") + list.error);
                return false;
            }
            const auto column = [&list](int number) {
                if (!list.table || number < 1) {
                    return QString();
                }
                const QString name = list.columns.value(number - 1).trimmed();
                return name.isEmpty() ? QString::number(number) : name;
            };
            for (const input::ListedCode& line : list.rows) {
                const QString where = ltr(QStringLiteral("%1:%2").arg(shown).arg(line.line));
                // A row of quantity 0 is left out, though it must be right.
                given.push_back({ where, line.code, line.message, line.note, column(line.column),
                    line.code.isEmpty() ? 0 : line.quantity, line.texts, line.addOn });
                for (const input::Remark& more : line.more) {
                    given.push_back(
                        { where, {}, more.message, more.note, column(more.column), 0, {}, {} });
                }
            }
            if (given.empty()) {
                error(tr("%1: no codes in it").arg(ltr(shown)));
                return false;
            }
            return true;
        }

        // Why a file cannot be written at path, or nothing.
        static QString cannotWrite(const QString& path)
        {
            const QFileInfo file(path);
            if (file.isDir()) {
                return tr("is a folder");
            }
            const QFileInfo folder(file.absolutePath());
            if (!folder.exists()) {
                return tr("no such folder");
            }
            if (!folder.isDir()) {
                return tr("%1 is not a folder").arg(ltr(file.path()));
            }
            // The file is written beside itself first, so the folder must take a new file.
            if (::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK | X_OK)
                != 0) {
                return qt_error_string(EACCES);
            }
            // A file its owner made read-only is not replaced.
            if (file.exists()
                && ::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0) {
                return qt_error_string(errno);
            }
            return {};
        }

        static int toStandardOutput(const QByteArray& bytes)
        {
            const std::size_t written
                = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
            if (written != std::size_t(bytes.size()) || std::fflush(stdout) != 0) {
                error(tr("standard output: %1").arg(qt_error_string(errno)));
                return 1;
            }
            return 0;
        }

        const QStringList arguments_;
        QCommandLineParser parser_;
        const QCommandLineOption help_ { { QStringLiteral("h"), QStringLiteral("help") },
            tr("Shows this help.") };
        const QCommandLineOption version_ { QStringLiteral("version"),
            tr("Shows the program's name and version.") };
        const QCommandLineOption output_ { { QStringLiteral("o"), QStringLiteral("output") },
            tr("Writes the one CODE into FILE; '-' is standard output."), QStringLiteral("FILE") };
        const QCommandLineOption type_ { { QStringLiteral("t"), QStringLiteral("type") },
            tr("svg, png or pdf. Default: FILE's extension, else svg."), QStringLiteral("TYPE") };
        const QCommandLineOption directory_ { { QStringLiteral("d"), QStringLiteral("directory") },
            tr("Writes each code into DIR/<its 13 digits>.TYPE. Default: the current "
               "folder."),
            QStringLiteral("DIR") };
        const QCommandLineOption input_ { { QStringLiteral("i"), QStringLiteral("input") },
            tr("Reads the codes from FILE: one per line, blank lines and lines starting "
               "with # skipped; or a table's column of codes. '-' is standard input."),
            QStringLiteral("FILE") };
        const QCommandLineOption labels_ { QStringLiteral("labels"),
            tr("Lays the codes out on sheets of STOCK's labels, one code per label, "
               "into the PDF -o names. A roll: its name, or its size (57x32mm, "
               "2.25x1.25in), one label a page."),
            QStringLiteral("STOCK") };
        const QCommandLineOption start_ { QStringLiteral("start"),
            tr("Starts on label N of the first sheet, leaving the N-1 before it "
               "blank. Default: 1."),
            QStringLiteral("N") };
        const QCommandLineOption copies_ { QStringLiteral("copies"),
            tr("N labels of each code, side by side. Default: 1."), QStringLiteral("N") };
        const QCommandLineOption codeColumn_ { QStringLiteral("code-column"),
            tr("The table's column of codes, by its name in the header line or its "
               "number from 1. Default: found by its name or its content."),
            QStringLiteral("NAME|N") };
        const QCommandLineOption quantityColumn_ { QStringLiteral("quantity-column"),
            tr("With --labels: the column that says how many labels of each row's code; "
               "0 leaves the row out."),
            QStringLiteral("NAME|N") };
        const QCommandLineOption textColumn_ { QStringLiteral("text-column"),
            tr("With --labels: a column whose text each of the row's labels carries as a "
               "line. Given twice, two lines."),
            QStringLiteral("NAME|N") };
        const QCommandLineOption symbology_ { { QStringLiteral("s"), QStringLiteral("symbology") },
            tr("ean13, upca, upce or ean8 (ean-13, upc-a, ... too). Default: ean13."),
            QStringLiteral("SYM") };
        const QCommandLineOption addOnOption_ { QStringLiteral("add-on"),
            tr("Adds the 2- or 5-digit add-on DIGITS right of every code that has none "
               "of its own after a + (9783161484100+51995)."),
            QStringLiteral("DIGITS") };
        const QCommandLineOption noBookLine_ { QStringLiteral("no-book-line"),
            tr("Leaves off the ISBN, ISMN or ISSN line above the codes of books, "
               "scores and serials (978, 979, 977).") };
        const QCommandLineOption isbnRanges_ { QStringLiteral("isbn-ranges"),
            tr("Hyphenates ISBNs by FILE, the ISBN agency's RangeMessage.xml. "
               "Default: the ranges of Debian's python3-stdnum."),
            QStringLiteral("FILE") };
        const QCommandLineOption listStocks_ { QStringLiteral("list-stocks"),
            tr("Lists the label stocks: name, page, columns x rows, label size and "
               "the products each fits.") };
        const QCommandLineOption dpi_ { QStringLiteral("dpi"),
            tr("Makes the files for a printer of N dots per inch: every module the same "
               "whole number of its dots, every edge on a dot. Default: the nominal "
               "0.33 mm."),
            QStringLiteral("N") };
        const QCommandLineOption offset_ { QStringLiteral("offset"),
            tr("Moves everything on the labels' pages X mm right and Y mm down, for a "
               "printer that lands a little off; negative values move left and up."),
            QStringLiteral("X,Y") };
        const QCommandLineOption testPage_ { QStringLiteral("test-page"),
            tr("With --labels, a page of the stock's label outlines, a cross at each "
               "centre and a ruler, no codes: held against the stock, it shows the "
               "offset to give.") };
        const QCommandLineOption barReduction_ { QStringLiteral("bar-reduction"),
            tr("Makes every bar MM narrower and every space as much wider, for a "
               "printer that grows bars; in whole dots with --dpi. Default: 0."),
            QStringLiteral("MM") };
        // What -s, --add-on and the book lines' options make of every code.
        ean::Kind kind_ = ean::Kind::Ean13;
        QString runAddOn_; // --add-on's, for every code without its own
        bool bookLines_ = true;
        mutable book::Ranges ranges_;
        mutable bool rangesRead_ = false;
    };

} // namespace

bool wanted(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.size() < 2 || arg[0] != '-') {
            return true;
        }
        arg.remove_prefix(arg.compare(0, 2, "--") == 0 ? 2 : 1);
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        if (isOneOf(name, qtValueOptions)) {
            i += equals == std::string_view::npos ? 1 : 0;
        } else if (!(equals == std::string_view::npos && isOneOf(name, qtFlags))
            && name != "qmljsdebugger") {
            return true;
        }
    }
    return false;
}

int run(int argc, char** argv)
{
    // No display is needed, so none is tried: Qt draws offscreen, without X's GL either. Qt's own
    // options are not taken here, so Qt sees none of the arguments.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    static char name[] = "Project1";
    int qtArgc = 1;
    char* qtArgv[] = { name, nullptr };
    // Qt looks for a Wayland socket even when told to draw offscreen, and without XDG_RUNTIME_DIR
    // (cron, a build machine) it warns of the folder it would have looked in: nothing to do with
    // the files, so not said.
    static QtMessageHandler qtHandler = nullptr;
    qtHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) {
                qtHandler(type, context, message);
            }
        });
    QGuiApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(qtHandler);
    QCoreApplication::setApplicationName(QLatin1String(programName));
    QCoreApplication::setApplicationVersion(QStringLiteral(EAN13_VERSION));
    translations::install();

    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return Command(arguments).run();
}

} // namespace cli
