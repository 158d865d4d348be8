#include "BookLine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace book {

namespace {

    struct BookLine {
        Q_DECLARE_TR_FUNCTIONS(BookLine)
    };

    constexpr int ruleDigits = 7;

    bool allDigits(const QString& s)
    {
        return std::all_of(s.begin(), s.end(),
            [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    }

    // The ISMN agency's publisher element lengths after 979-0, which never change.
    int ismnPublisherLength(const QString& afterPrefix)
    {
        const QString seven = afterPrefix.left(ruleDigits);
        if (seven < QLatin1String("1000000")) {
            return 3;
        }
        if (seven < QLatin1String("4000000")) {
            return 4;
        }
        if (seven < QLatin1String("7000000")) {
            return 5;
        }
        if (seven < QLatin1String("9000000")) {
            return 6;
        }
        return 7;
    }

    // An ISSN's check character: its seven digits weighed 8 down to 2, modulo 11; 10 is X.
    QChar issnCheck(const QString& seven)
    {
        int sum = 0;
        for (int i = 0; i < 7; ++i) {
            sum += (8 - i) * seven[i].digitValue();
        }
        const int check = (11 - sum % 11) % 11;
        return check == 10 ? QLatin1Char('X') : QChar(QLatin1Char('0').unicode() + check);
    }

} // namespace

QString stdnumRangesPath()
{
    const QString named = qEnvironmentVariable("PROJECT1_ISBN_DAT");
    return named.isEmpty() ? QStringLiteral("/usr/lib/python3/dist-packages/stdnum/isbn.dat")
                           : named;
}

Ranges Ranges::installed()
{
    if (!QFileInfo::exists(stdnumRangesPath())) {
        Ranges none;
        none.absent = true;
        none.problem = BookLine::tr("the ISBN agency's ranges are not installed (Debian's "
                                    "python3-stdnum has them; or name a RangeMessage.xml with "
                                    "--isbn-ranges)");
        return none;
    }
    return fromStdnum(stdnumRangesPath());
}

// python3-stdnum's format: a line per element, indented one space a level; a value followed by
// properties opens an element ("978", " 3 agency=…"), bare ranges ("0-5,600-649") are the lengths
// of the next element within the one above.
Ranges Ranges::fromStdnum(const QString& path)
{
    Ranges ranges;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ranges.problem = BookLine::tr("%1 cannot be read: %2").arg(path, file.errorString());
        return ranges;
    }
    QStringList open; // the elements of the levels above the line
    while (!file.atEnd()) {
        const QString raw = QString::fromUtf8(file.readLine());
        if (raw.startsWith(QLatin1Char('#')) || raw.trimmed().isEmpty()) {
            continue;
        }
        int level = 0;
        while (level < raw.size() && raw[level] == QLatin1Char(' ')) {
            ++level;
        }
        const QString content = raw.trimmed();
        const qsizetype space = content.indexOf(QLatin1Char(' '));
        const QString values = content.left(space);
        if (level > open.size()) {
            continue; // a level below one never opened: not this format
        }
        const bool isElement = space > 0 || level == 0;
        if (isElement) {
            open = open.mid(0, level);
            open.append(values);
            continue;
        }
        const QString parent = open.mid(0, level).join(QLatin1Char('-'));
        for (const QString& range : values.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList ends = range.split(QLatin1Char('-'));
            if (ends.size() != 2 || ends[0].size() != ends[1].size() || ends[0].isEmpty()
                || ends[0].size() > ruleDigits || !allDigits(ends[0]) || !allDigits(ends[1])) {
                continue;
            }
            const int length = int(ends[0].size());
            ranges.rules[parent].append({ ends[0].leftJustified(ruleDigits, QLatin1Char('0')),
                ends[1].leftJustified(ruleDigits, QLatin1Char('9')), length });
        }
    }
    if (ranges.rules.isEmpty()) {
        ranges.problem = BookLine::tr("%1 holds no ISBN ranges").arg(path);
    }
    return ranges;
}

Ranges Ranges::fromRangeMessage(const QString& path)
{
    Ranges ranges;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ranges.problem = BookLine::tr("%1 cannot be read: %2").arg(path, file.errorString());
        return ranges;
    }
    // <EAN.UCC> and <Group> each hold a <Prefix> ("978", "978-3") and <Rule>s of a <Range>
    // ("0000000-1999999") and a <Length>.
    QXmlStreamReader xml(&file);
    QString prefix;
    QString range;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("Prefix")) {
            prefix = xml.readElementText().trimmed();
        } else if (name == QLatin1String("Range")) {
            range = xml.readElementText().trimmed();
        } else if (name == QLatin1String("Length")) {
            bool ok = false;
            const int length = xml.readElementText().trimmed().toInt(&ok);
            const QStringList ends = range.split(QLatin1Char('-'));
            if (ok && length >= 0 && length <= ruleDigits && ends.size() == 2
                && ends[0].size() == ruleDigits && ends[1].size() == ruleDigits
                && allDigits(ends[0]) && allDigits(ends[1]) && !prefix.isEmpty()) {
                ranges.rules[prefix].append({ ends[0], ends[1], length });
            }
        }
    }
    if (xml.hasError()) {
        ranges.rules.clear();
        ranges.problem = BookLine::tr("%1 is not the ISBN agency's RangeMessage.xml: %2 (line %3)")
                             .arg(path, xml.errorString())
                             .arg(xml.lineNumber());
    } else if (ranges.rules.isEmpty()) {
        ranges.problem = BookLine::tr("%1 holds no ISBN ranges").arg(path);
    }
    return ranges;
}

int Ranges::elementLength(const QVector<Rule>& rules, const QString& digits)
{
    const QString seven = digits.left(ruleDigits).leftJustified(ruleDigits, QLatin1Char('0'));
    for (const Rule& rule : rules) {
        if (rule.low <= seven && seven <= rule.high) {
            return rule.length;
        }
    }
    return 0;
}

QStringList Ranges::split(const QString& isbn13) const
{
    if (isbn13.size() != 13 || !allDigits(isbn13)) {
        return {};
    }
    const QString prefix = isbn13.left(3);
    const QString body = isbn13.mid(3, 9);
    const int groupLength = elementLength(rules.value(prefix), body);
    if (groupLength == 0 || groupLength >= body.size()) {
        return {};
    }
    const QString group = body.left(groupLength);
    const QString rest = body.mid(groupLength);
    const int registrantLength
        = elementLength(rules.value(prefix + QLatin1Char('-') + group), rest);
    if (registrantLength == 0 || registrantLength >= rest.size()) {
        return {};
    }
    return { prefix, group, rest.left(registrantLength), rest.mid(registrantLength),
        isbn13.right(1) };
}

Line line(const QString& ean13, const Ranges& ranges)
{
    if (ean13.size() != 13 || !allDigits(ean13)) {
        return {};
    }
    if (ean13.startsWith(QLatin1String("977"))) {
        const QString seven = ean13.mid(3, 7);
        return { QStringLiteral("ISSN %1-%2%3").arg(seven.left(4), seven.mid(4), issnCheck(seven)),
            {} };
    }
    if (ean13.startsWith(QLatin1String("9790"))) {
        const int publisher = ismnPublisherLength(ean13.mid(4));
        return { QStringLiteral("ISMN 979-0-%1-%2-%3")
                     .arg(ean13.mid(4, publisher), ean13.mid(4 + publisher, 8 - publisher),
                         ean13.right(1)),
            {} };
    }
    if (!ean13.startsWith(QLatin1String("978")) && !ean13.startsWith(QLatin1String("979"))) {
        return {};
    }
    const QString plain = QStringLiteral("ISBN ") + ean13;
    if (ranges.isEmpty()) {
        return { plain, BookLine::tr("The ISBN is not hyphenated: %1").arg(ranges.why()) };
    }
    const QStringList parts = ranges.split(ean13);
    if (parts.isEmpty()) {
        return { plain,
            BookLine::tr("The ISBN is not hyphenated: the ISBN agency's ranges give no group "
                         "or publisher for %1")
                .arg(ean13) };
    }
    return { QStringLiteral("ISBN ") + parts.join(QLatin1Char('-')), {} };
}

} // namespace book
