#ifndef BOOKLINE_H
#define BOOKLINE_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The line a book's, a score's or a serial's code carries above its symbol: "ISBN
// 978-3-16-148410-0", "ISMN 979-0-…", "ISSN 0317-8471". ISBNs are hyphenated by the ISBN agency's
// ranges: Debian's python3-stdnum's copy of them, read where the package installs it, or the
// agency's own RangeMessage.xml.
namespace book {

class Ranges {
public:
    // python3-stdnum's isbn.dat where Debian installs it; empty, with why(), where it is missing.
    static Ranges installed();
    static Ranges fromStdnum(const QString& path);
    // The agency's RangeMessage.xml.
    static Ranges fromRangeMessage(const QString& path);

    bool isEmpty() const { return rules.isEmpty(); }
    // Why there are no ranges: the file missing or not what it should be.
    QString why() const { return problem; }
    // No ranges file where installed() looks: why() then names the package and --isbn-ranges.
    bool notInstalled() const { return absent; }
    // The ISBN-13's elements, prefix, group, registrant, publication and check digit; empty where
    // the ranges do not say (a group or a registrant range not yet given out).
    QStringList split(const QString& isbn13) const;

private:
    struct Rule {
        QString low; // seven digits
        QString high;
        int length; // digits of the element; 0 where the range is not in use
    };
    // "978" gives the groups' lengths, "978-3" the registrants' within the group.
    QHash<QString, QVector<Rule>> rules;
    QString problem;
    bool absent = false;

    static int elementLength(const QVector<Rule>& rules, const QString& digits);
};

// Where Debian's python3-stdnum installs the ranges, or the isbn.dat PROJECT1_ISBN_DAT names (a
// python3-stdnum installed elsewhere).
QString stdnumRangesPath();

struct Line {
    QString text; // empty for codes of other prefixes
    QString message; // why the line is not hyphenated, where it is not
};
// The line of thirteen digits (with their check digit).
Line line(const QString& ean13, const Ranges& ranges);

} // namespace book

#endif
