#include "CodeList.h"

#include "Input.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>

#include <csv.h>

#include <algorithm>
#include <map>
#include <optional>

namespace input {

namespace {

    // The messages' translations are found under this context.
    struct Lists {
        Q_DECLARE_TR_FUNCTIONS(Lists)
    };

    // A field's code of the kind: EAN-13 by the rules of a paste, the others whole.
    Reading readOfKind(ean::Kind kind, const QString& field)
    {
        return kind == ean::Kind::Ean13 ? readCode(field) : readKind(kind, field);
    }

    // The code of a field, and its 2- or 5-digit add-on after a "+" where add-ons are read. A
    // spreadsheet's rounded number (9.78316E+12) is no code and an add-on.
    Reading readField(const QString& field, ean::Kind kind, bool addOns, QString& addOn)
    {
        const qsizetype plus = addOns ? field.lastIndexOf(u'+') : -1;
        const QString before = field.left(plus).trimmed();
        if (plus < 0 || before.endsWith(u'e') || before.endsWith(u'E')) {
            return readOfKind(kind, field);
        }
        const Reading reading = readOfKind(kind, before);
        if (reading.code.isEmpty()) {
            return reading;
        }
        const QString digits = typed(field.mid(plus + 1));
        const QString why = whyNoAddOn(kind, digits);
        if (!why.isEmpty()) {
            return { {}, why };
        }
        addOn = digits;
        return reading;
    }

    QString quoted(const QString& text)
    {
        //: Quotation marks around a piece of text named in a message.
        return Lists::tr("\u201C%1\u201D").arg(text);
    }

    // A header's name as it is compared: letters and digits alone, without accents, in one case.
    QString folded(const QString& name)
    {
        QString kept;
        for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
            if (c.isLetterOrNumber()) {
                kept += c.toCaseFolded();
            }
        }
        return kept;
    }

    // The names a spreadsheet gives its bar code column, in the program's languages, as folded.
    bool isCodeName(const QString& name)
    {
        static const QStringList names = [] {
            QStringList all;
            for (const char16_t* name : { u"EAN", u"EAN-13", u"EAN code", u"EAN number", u"EAN/UPC",
                     u"GTIN", u"GTIN-13", u"bar code", u"code", u"ISBN", u"ISBN-13", u"UPC",
                     u"UPC-A", u"Strichcode", u"EAN-Nummer", u"code-barres", u"code-barre",
                     u"code EAN", u"código de barras", u"código", u"código EAN", u"kod kreskowy",
                     u"kod", u"kod EAN", u"الباركود", u"باركود", u"الرمز الشريطي", u"رمز شريطي" }) {
                all << folded(QString::fromUtf16(name));
            }
            return all;
        }();
        return names.contains(folded(name));
    }

    bool isNumber(const QString& text)
    {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
    }

    // A table's rows of fields, each with the file's line it starts on.
    struct Split {
        std::vector<QStringList> rows;
        std::vector<int> lines;
        bool failed = false;
    };

    struct Splitter {
        Split split;
        QStringList fields;
        int line = 1;
        int breaks = 0; // line breaks inside the row's quoted fields
    };

    // Spaces around an unquoted field and the CR of a CRLF are no part of it; a tab is where it
    // separates.
    int isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; }
    int isSpaceNotTab(unsigned char c) { return c == ' ' || c == '\r'; }
    // Only LF ends a row, so that every row end is one of the file's lines.
    int isRowEnd(unsigned char c) { return c == '\n'; }

    void fieldRead(void* data, std::size_t size, void* to)
    {
        auto* splitter = static_cast<Splitter*>(to);
        const char* bytes = static_cast<const char*>(data);
        splitter->breaks += int(std::count(bytes, bytes + size, '\n'));
        splitter->fields << QString::fromUtf8(bytes, qsizetype(size));
    }

    // Called for every LF outside quotes (CSV_REPALL_NL), so blank lines are counted too.
    void rowRead(int end, void* to)
    {
        auto* splitter = static_cast<Splitter*>(to);
        const bool blank = std::all_of(splitter->fields.cbegin(), splitter->fields.cend(),
            [](const QString& field) { return field.trimmed().isEmpty(); });
        if (!blank) {
            splitter->split.rows.push_back(splitter->fields);
            splitter->split.lines.push_back(splitter->line);
        }
        splitter->line += splitter->breaks + (end == -1 ? 0 : 1);
        splitter->fields.clear();
        splitter->breaks = 0;
    }

    Split split(const QByteArray& utf8, char separator)
    {
        Splitter splitter;
        csv_parser parser;
        if (csv_init(&parser, CSV_REPALL_NL) != 0) {
            splitter.split.failed = true;
            return splitter.split;
        }
        csv_set_delim(&parser, static_cast<unsigned char>(separator));
        csv_set_space_func(&parser, separator == '\t' ? isSpaceNotTab : isSpace);
        csv_set_term_func(&parser, isRowEnd);
        const std::size_t size = std::size_t(utf8.size());
        splitter.split.failed
            = csv_parse(&parser, utf8.constData(), size, fieldRead, rowRead, &splitter) != size;
        csv_fini(&parser, fieldRead, rowRead, &splitter);
        csv_free(&parser);
        return splitter.split;
    }

    bool isComment(const QStringList& row) { return row.constFirst().startsWith(u'#'); }

    // How well a separator makes columns: the rows, comments aside, that have the count of fields
    // most rows of two or more fields have.
    int agreeing(const Split& split, int& content)
    {
        std::map<int, int> counts;
        content = 0;
        for (const QStringList& row : split.rows) {
            if (isComment(row)) {
                continue;
            }
            ++content;
            if (row.size() >= 2) {
                ++counts[int(row.size())];
            }
        }
        int most = 0;
        for (const auto& count : counts) {
            most = std::max(most, count.second);
        }
        return most;
    }

    // The first column most of whose fields are codes, else the one with most codes; 0 for none.
    // The first hundred rows are enough to tell.
    int columnOfCodes(const Split& split, std::size_t from, int width, ean::Kind kind)
    {
        const std::size_t to = std::min(split.rows.size(), from + 100);
        int best = 0;
        int bestCodes = 0;
        for (int column = 0; column < width; ++column) {
            int codes = 0;
            for (std::size_t k = from; k < to; ++k) {
                const QStringList& row = split.rows[k];
                QString addOn;
                codes += column < row.size()
                        && !readField(row[column], kind, true, addOn).code.isEmpty()
                    ? 1
                    : 0;
            }
            if (codes * 2 > int(to - from)) {
                return column + 1;
            }
            if (codes > bestCodes) {
                best = column + 1;
                bestCodes = codes;
            }
        }
        return best;
    }

    // A column as the user names it, by its header's name or its number: from 1, or 0 with why
    // not in error.
    int namedColumn(const QString& given, const QStringList& header, int width, QString& error)
    {
        const QString name = given.trimmed();
        if (isNumber(name)) {
            const int number = name.size() > 6 ? 0 : name.toInt();
            if (number >= 1 && number <= width) {
                return number;
            }
            //: %1 is the column's number as given; %n the columns the list has
            error = Lists::tr("No column %1: the list has %n column(s)", nullptr, width).arg(name);
            return 0;
        }
        for (int k = 0; k < header.size(); ++k) {
            if (header[k].trimmed().compare(name, Qt::CaseInsensitive) == 0) {
                return k + 1;
            }
        }
        error = header.isEmpty()
            ? Lists::tr("No column is named %1: the list has no header line").arg(quoted(name))
            : Lists::tr("No column is named %1").arg(quoted(name));
        return 0;
    }

    // The quantity and text columns as the user named them: false, with the list's error, where
    // one is not there.
    bool nameOthers(
        CodeList& list, const ColumnChoice& choice, const QStringList& header, int width)
    {
        if (choice.texts.size() > 2) {
            list.error = Lists::tr("At most two text columns can be named");
            return false;
        }
        if (!choice.quantity.isEmpty()) {
            list.quantityColumn = namedColumn(choice.quantity, header, width, list.error);
            if (list.quantityColumn == 0) {
                return false;
            }
        }
        for (const QString& text : choice.texts) {
            list.textColumns << namedColumn(text, header, width, list.error);
            if (list.textColumns.constLast() == 0) {
                list.textColumns.clear();
                return false;
            }
        }
        return true;
    }

    // How many labels a quantity field asks for; -1 with why not.
    int quantityOf(const QString& field, QString& why)
    {
        const QString value = asciiDigits(field.trimmed());
        if (value.isEmpty()) {
            why = Lists::tr("No quantity: a whole number of labels is needed");
            return -1;
        }
        if (!isNumber(value)) {
            //: %1 is the quantity field as it stands
            why = Lists::tr("The quantity %1 is not a whole number of labels").arg(quoted(field));
            return -1;
        }
        const int quantity = value.size() > 6 ? maxQuantity + 1 : value.toInt();
        if (quantity > maxQuantity) {
            //: %1 is the quantity given, %2 the most a row may ask for
            why = Lists::tr("The quantity %1 is more than %2 labels of one code")
                      .arg(quoted(field))
                      .arg(maxQuantity);
            return -1;
        }
        return quantity;
    }

    // A row of more fields than its header has, but for empty ones at its end: a field with the
    // separator in it, not quoted, splits in two and moves the columns after it.
    QString whyTooLong(const QStringList& row, int headerFields, QChar separator)
    {
        int fields = int(row.size());
        while (fields > headerFields && row[fields - 1].trimmed().isEmpty()) {
            --fields;
        }
        if (headerFields == 0 || fields <= headerFields) {
            return {};
        }
        if (separator == u'\t') {
            //: %1 and %2 are counts of a table's fields (columns)
            return Lists::tr("More fields (%1) than the header has (%2): a field that holds a tab "
                             "must be in quotes")
                .arg(row.size())
                .arg(headerFields);
        }
        //: %1 and %2 are counts of a table's fields (columns), %3 the separator in quotation marks
        return Lists::tr(
            "More fields (%1) than the header has (%2): a field that holds %3 must be in quotes")
            .arg(row.size())
            .arg(headerFields)
            .arg(quoted(separator));
    }

    ListedCode readRow(const QStringList& row, int line, const CodeList& list,
        const ColumnChoice& choice, int headerFields)
    {
        const auto field
            = [&row](int column) { return column <= row.size() ? row[column - 1] : QString(); };
        ListedCode read;
        read.line = line;
        read.column = list.codeColumn;
        if (const QString why = whyTooLong(row, headerFields, list.separator); !why.isEmpty()) {
            // Its fields moved: none is read, but every row has its text columns.
            read.column = 0;
            read.message = why;
            read.texts = QStringList(list.textColumns.size(), QString());
            return read;
        }
        const QString code = field(list.codeColumn);
        if (code.trimmed().isEmpty()) {
            read.message = Lists::tr("No code");
        } else {
            const Reading reading = readField(code, choice.kind, choice.addOns, read.addOn);
            read.code = reading.code;
            read.message = reading.message;
            read.note = !read.code.isEmpty() && !read.message.isEmpty();
        }
        if (list.quantityColumn != 0) {
            QString why;
            read.quantity = quantityOf(field(list.quantityColumn), why);
            if (read.quantity < 0) {
                read.quantity = 0;
                if (read.code.isEmpty()) {
                    read.more.push_back({ list.quantityColumn, why, false });
                } else {
                    // The code was good: the quantity's error goes first, the code's note after.
                    if (read.note) {
                        read.more.push_back({ read.column, read.message, true });
                    }
                    read.code.clear();
                    read.message = why;
                    read.note = false;
                    read.column = list.quantityColumn;
                }
            }
        }
        for (const int column : list.textColumns) {
            // A label's line: line breaks and runs of spaces in the cell become one space.
            read.texts << field(column).simplified();
        }
        return read;
    }

    CodeList readTable(const Split& split, char separator, const ColumnChoice& choice)
    {
        CodeList list;
        list.table = true;
        list.separator = QLatin1Char(separator);
        int width = 0;
        for (const QStringList& row : split.rows) {
            width = std::max(width, int(row.size()));
        }
        const QStringList& first = split.rows.front();
        const auto recognised = std::find_if(first.begin(), first.end(), isCodeName);
        const bool byName = (!choice.code.isEmpty() && !isNumber(choice.code.trimmed()))
            || (!choice.quantity.isEmpty() && !isNumber(choice.quantity.trimmed()))
            || std::any_of(choice.texts.begin(), choice.texts.end(),
                [](const QString& text) { return !isNumber(text.trimmed()); });
        list.header = recognised != first.end() || byName;
        const QStringList header = list.header ? first : QStringList();
        if (!choice.code.isEmpty()) {
            list.codeColumn = namedColumn(choice.code, header, width, list.error);
            if (list.codeColumn == 0) {
                return list;
            }
        } else if (recognised != first.end()) {
            list.codeColumn = int(recognised - first.begin()) + 1;
        } else {
            list.codeColumn
                = columnOfCodes(split, split.rows.size() > 1 ? 1 : 0, width, choice.kind);
            if (list.codeColumn == 0) {
                list.error = Lists::tr("No column holds codes: name the column of codes");
                return list;
            }
        }
        // Names above a column of codes: a header, though none is recognised. A first row with a
        // wrong code has digits there, and is read as a row.
        if (!list.header && list.codeColumn <= first.size()) {
            const QString above = first[list.codeColumn - 1].trimmed();
            list.header = !above.isEmpty()
                && std::none_of(above.begin(), above.end(), [](QChar c) { return c.isDigit(); });
        }
        list.columns = list.header ? first : QStringList();
        while (list.columns.size() < width) {
            list.columns << QString();
        }
        if (!nameOthers(list, choice, list.header ? first : QStringList(), width)) {
            return list;
        }
        for (std::size_t k = list.header ? 1 : 0; k < split.rows.size(); ++k) {
            list.rows.push_back(readRow(
                split.rows[k], split.lines[k], list, choice, list.header ? int(first.size()) : 0));
        }
        return list;
    }

    // A plain list, one code a line; or a single column under a name.
    CodeList readPlain(const QString& text, const ColumnChoice& choice)
    {
        CodeList list;
        list.rows = readCodeList(text, choice.addOns, choice.kind);
        QString name;
        if (!list.rows.empty() && list.rows.front().code.isEmpty()) {
            const QStringList lines = text.split(u'\n');
            name = lines[list.rows.front().line - 1].trimmed();
            if (name.startsWith(QChar(0xfeff))) {
                name.remove(0, 1);
            }
            if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"')) {
                name = name.mid(1, name.size() - 2).trimmed();
            }
        }
        const bool header = !name.isEmpty()
            && (isCodeName(name) || name.compare(choice.code.trimmed(), Qt::CaseInsensitive) == 0);
        if (header) {
            list.table = true;
            list.header = true;
            list.columns = QStringList { name };
            list.codeColumn = 1;
            list.rows.erase(list.rows.begin());
            for (ListedCode& row : list.rows) {
                row.column = 1;
            }
        }
        const QStringList names = header ? list.columns : QStringList();
        if (!choice.code.isEmpty() && namedColumn(choice.code, names, 1, list.error) == 0) {
            list.rows.clear();
            return list;
        }
        if (!nameOthers(list, choice, names, 1)) {
            list.rows.clear();
        }
        return list;
    }

} // namespace

std::vector<ListedCode> readCodeList(const QString& text, bool addOns, ean::Kind kind)
{
    std::vector<ListedCode> listed;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int k = 0; k < lines.size(); ++k) {
        QString line = lines[k];
        if (k == 0 && line.startsWith(QChar(0xfeff))) {
            line.remove(0, 1);
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            continue;
        }
        ListedCode row;
        const Reading reading = readField(line, kind, addOns, row.addOn);
        row.line = k + 1;
        row.code = reading.code;
        row.message = reading.message;
        row.note = !row.code.isEmpty() && !row.message.isEmpty();
        listed.push_back(row);
    }
    return listed;
}

QString decodeList(const QByteArray& bytes)
{
    // Excel's "Unicode text" is UTF-16 under its byte-order mark.
    const std::optional<QStringConverter::Encoding> marked
        = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder unicode(*marked);
        return unicode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    // Qt has Windows-1252 through ICU; without it, Latin-1 is the same but for 0x80-0x9f.
    QStringDecoder windows("windows-1252");
    return windows.isValid() ? QString(windows(bytes)) : QString::fromLatin1(bytes);
}

CodeList readList(const QString& text, const ColumnChoice& choice)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.startsWith("\xef\xbb\xbf")) {
        utf8.remove(0, 3);
    }
    // The separator that splits most rows into the same number of columns; a table where it does
    // so for more than half of them. Comments are left out, so "# mugs, cups" keeps a plain list.
    int bestAgreeing = 0;
    int content = 0;
    char separator = 0;
    Split best;
    for (const char candidate : { ';', ',', '\t' }) {
        Split rows = split(utf8, candidate);
        int rowsWithContent = 0;
        const int agree = agreeing(rows, rowsWithContent);
        if (agree > bestAgreeing) {
            bestAgreeing = agree;
            content = rowsWithContent;
            separator = candidate;
            best = std::move(rows);
        }
    }
    if (separator != 0 && bestAgreeing * 2 > content && !best.failed) {
        return readTable(best, separator, choice);
    }
    // A header line that names the codes' column, or one the user named, makes a table though
    // its rows disagree, none shorter than it: fields with the separator unquoted lengthen rows,
    // and are then said row by row.
    const auto named = [&choice](const QString& field) {
        QStringList names { choice.code, choice.quantity };
        names << choice.texts;
        return std::any_of(names.cbegin(), names.cend(), [&field](const QString& name) {
            return !name.trimmed().isEmpty() && !isNumber(name.trimmed())
                && field.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
        });
    };
    for (const char candidate : { ';', ',', '\t' }) {
        const Split rows = split(utf8, candidate);
        if (rows.failed || rows.rows.empty() || rows.rows.front().size() < 2
            || isComment(rows.rows.front())) {
            continue;
        }
        const QStringList& header = rows.rows.front();
        const bool noneShorter = std::all_of(rows.rows.cbegin(), rows.rows.cend(),
            [&header](const QStringList& row) { return row.size() >= header.size(); });
        if (!noneShorter) {
            continue;
        }
        if (std::any_of(header.begin(), header.end(), isCodeName)
            || std::any_of(header.begin(), header.end(), named)) {
            return readTable(rows, candidate, choice);
        }
    }
    return readPlain(text, choice);
}

} // namespace input
