#include "CommandLine.h"

#include "input/Bidi.h"
#include "input/CodeList.h"
#include "input/Input.h"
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

    // A left-to-right piece (a file, a value typed) set apart in a right-to-left language's
    // sentence; in a left-to-right one it needs nothing, and scripts reading the line get no
    // invisible characters.
    QString ltr(const QString& piece)
    {
        return QLocale().textDirection() == Qt::RightToLeft ? input::isolated(piece) : piece;
    }

    // A code as it was read, and where it was given: "argument 3", "codes.txt:17".
    struct Given {
        QString where;
        QString code; // empty where the text is no code
        QString message; // why not, or what was made of the text
    };

    class Command {
        Q_DECLARE_TR_FUNCTIONS(CommandLine)

    public:
        explicit Command(const QStringList& arguments)
            : arguments_(arguments)
        {
            //: The command line's help: keep every line within 79 columns, and the command lines
            //: (Project1 ...) and the option names as they are.
            parser_.setApplicationDescription(tr(
                "Makes EAN-13 bar codes. Without arguments it opens its window; with them it\n"
                "writes files and opens none.\n"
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
                "A CODE is twelve digits, or thirteen ending in their check digit; digits of\n"
                "any script, spaces and hyphens are read as in the window. When any code is\n"
                "wrong, each is named and nothing is written."));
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
                print(stdout, parser_.helpText());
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
            if (parser_.isSet(labels_)) {
                if (parser_.isSet(dpi_) || parser_.isSet(barReduction_)) {
                    return usage(tr("--dpi and --bar-reduction do not go with --labels"));
                }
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
                    const QString name = QString::fromStdString(code.digits) + QLatin1Char('.')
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
        // The codes given, as arguments or in a file, read by the rules of a paste: 0 with every
        // one read, else the status after each bad one is named.
        int readAllCodes(std::vector<symbol::Code>& made) const
        {
            std::vector<Given> given;
            if (parser_.isSet(input_)) {
                if (!readCodes(parser_.value(input_), given)) {
                    return 1;
                }
            } else {
                given = fromArguments();
            }
            bool wrong = false;
            for (const Given& g : given) {
                // Why it is no code; or what was made of the text, where it was more than the
                // code, or another reading of it: said, as the window says it, and the code made.
                if (!g.message.isEmpty()) {
                    error(g.where + QStringLiteral(": ") + g.message);
                }
                if (g.code.isEmpty()) {
                    wrong = true;
                } else {
                    made.push_back(*symbol::make(g.code.toStdString()));
                }
            }
            return wrong ? 1 : 0;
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

        // --labels: the codes as a PDF of label sheets, written whole or not at all.
        int labelSheets() const
        {
            const QString name = parser_.value(labels_);
            const std::optional<labels::Stock> roll
                = labels::findStock(name) ? std::nullopt : labels::findRoll(name);
            const labels::Stock* stock = roll ? &*roll : labels::findStock(name);
            if (!stock) {
                return usage(tr("--labels: no stock is named '%1'; --list-stocks "
                                "lists them")
                                 .arg(ltr(name)));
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
            const int read = readAllCodes(job.codes);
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

        // --test-page with --labels: the stock's outlines, into the PDF -o names.
        int testPage() const
        {
            if (!parser_.isSet(labels_)) {
                return usage(tr("--test-page goes with --labels"));
            }
            if (parser_.isSet(input_) || !parser_.positionalArguments().isEmpty()) {
                return usage(tr("--test-page prints no codes"));
            }
            const QString name = parser_.value(labels_);
            const std::optional<labels::Stock> roll
                = labels::findStock(name) ? std::nullopt : labels::findRoll(name);
            const labels::Stock* stock = roll ? &*roll : labels::findStock(name);
            if (!stock) {
                return usage(tr("--labels: no stock is named '%1'; --list-stocks "
                                "lists them")
                                 .arg(ltr(name)));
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
                for (const QCommandLineOption* option : { &output_, &type_, &directory_, &input_,
                         &labels_, &start_, &copies_, &dpi_, &barReduction_, &offset_ }) {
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
                    const input::Reading reading = input::readCode(arg);
                    given.push_back({ tr("argument %1").arg(i), reading.code, reading.message });
                }
            }
            return given;
        }

        // The codes of a file, one per line, as the labels dialog reads them. False, with the
        // reason said, where it cannot be read or holds none.
        static bool readCodes(const QString& name, std::vector<Given>& given)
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
            for (const input::ListedCode& line : input::readCodeList(QString::fromUtf8(all))) {
                given.push_back({ ltr(QStringLiteral("%1:%2").arg(shown).arg(line.line)), line.code,
                    line.message });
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
            tr("Reads the codes from FILE, one per line; blank lines and lines starting "
               "with # are skipped. '-' is standard input."),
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
