#include "LabelsStatus.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace labels {

namespace {

    // The texts are the dialog's, translated under its name.
    struct LabelsDialog {
        Q_DECLARE_TR_FUNCTIONS(LabelsDialog)
    };

    // So many lines are shown of a list; then how many more.
    constexpr int shownLines = 6;

    // "24 labels on 2 sheets, the bar codes at ...": the size said, and why where below nominal.
    // A roll's labels are each a page of their own: no sheets to count.
    QString placed(const Layout& shown, QSizeF label, bool roll)
    {
        //: The count of labels in the status: "24 labels on 2 sheets, the bar codes at ..."
        const QString labelCount
            = LabelsDialog::tr("%n label(s)", "on sheets", int(shown.placed.size()));
        //: The count of sheets in the status: "24 labels on 2 sheets, the bar codes at ..."
        const QString sheetCount = LabelsDialog::tr("%n sheet(s)", "labels on", shown.pages);
        const QString fit = describe(shown.fit);
        // On a printer's dots the description says the dots and any shortened bars: no nominal
        // size to compare with.
        if ((shown.fit.module == nominalModule || shown.fit.dots > 0) && roll) {
            //: The status on a roll, each label its own page: %1 the labels ("24 labels"), %2 the
            //: bar codes' size ("the nominal size, 0.33 mm per module")
            return LabelsDialog::tr("%1, one a page, the bar codes at %2.").arg(labelCount, fit);
        }
        if (shown.fit.module == nominalModule || shown.fit.dots > 0) {
            //: The status: %1 the labels ("24 labels"), %2 the sheets ("2 sheets"), %3 the bar
            //: codes' size ("the nominal size, 0.33 mm per module")
            return LabelsDialog::tr("%1 on %2, the bar codes at %3.")
                .arg(labelCount, sheetCount, fit);
        }
        // The job's largest symbol; a plain EAN-13 where the fit does not say.
        const QSize nominal
            = shown.fit.nominal.isEmpty() ? printedSize(nominalModule) : shown.fit.nominal;
        const QLocale locale;
        // The ink keeps 1 mm from every edge: what the bar code has is the label less that.
        const QSizeF inside = label - QSizeF(2.0 * inkMargin, 2.0 * inkMargin) / unitsPerMm;
        if (roll) {
            //: The status on a roll, each label its own page, where the labels take the bar
            //: codes only below their nominal size: %1 the labels ("24 labels"), %2 the bar
            //: codes' size, %3 x %4 a bar code's size at the nominal size, %5 x %6 a label's
            //: less its margins
            return LabelsDialog::tr("%1, one a page, the bar codes at %2: at the nominal size a "
                                    "bar code is %3 × %4 mm, larger than the %5 × %6 mm "
                                    "inside a label's 1 mm margins.")
                .arg(labelCount, fit, locale.toString(nominal.width() / 1000.0, 'f', 2),
                    locale.toString(nominal.height() / 1000.0, 'f', 2), mm(inside.width()),
                    mm(inside.height()));
        }
        //: The status where the labels take the bar codes only below their nominal size:
        //: %1 the labels ("24 labels"), %2 the sheets ("2 sheets"), %3 the bar codes' size
        //: ("96.1 % of the nominal size, 0.317 mm per module"), %4 x %5 a bar code's size at
        //: the nominal size, %6 x %7 a label's less its margins
        return LabelsDialog::tr("%1 on %2, the bar codes at %3: at the nominal size a bar code is "
                                "%4 \u00d7 %5 mm, larger than the %6 \u00d7 %7 mm inside a "
                                "label's 1 mm margins.")
            .arg(labelCount, sheetCount, fit, locale.toString(nominal.width() / 1000.0, 'f', 2),
                locale.toString(nominal.height() / 1000.0, 'f', 2), mm(inside.width()),
                mm(inside.height()));
    }

} // namespace

QString status(const StatusFacts& facts)
{
    QStringList bad;
    QStringList notes;
    bool codes = false;
    for (const input::ListedCode& line : facts.read) {
        if (!line.message.isEmpty()) {
            //: A line of the codes field and what was made of it, or why it is no code
            const QString said = line.column == 0
                ? LabelsDialog::tr("Line %1: %2").arg(line.line).arg(line.message)
                //: A line of a table, the column the message is about, and what was made of
                //: it or why it is no code
                : LabelsDialog::tr("Line %1, column %2: %3")
                      .arg(line.line)
                      .arg(line.column)
                      .arg(line.message);
            (line.code.isEmpty() ? bad : notes) << said;
        }
        // A row can be wrong in more than one column: each is said.
        for (const input::Remark& more : line.more) {
            (more.note ? notes : bad) << LabelsDialog::tr("Line %1, column %2: %3")
                                             .arg(line.line)
                                             .arg(more.column)
                                             .arg(more.message);
        }
        codes = codes || !line.code.isEmpty();
    }

    QStringList lines;
    if (!facts.listRead.isEmpty()) {
        lines << facts.listRead;
    } else if (!facts.listError.isEmpty()) {
        //: %1 says why the table cannot be read, as the reader of lists says it
        lines << LabelsDialog::tr("Nothing is printed or saved: %1").arg(facts.listError);
    } else if (!bad.isEmpty()) {
        //: The status's first line, over the lines of the codes field that are no code
        lines << LabelsDialog::tr("Nothing is printed or saved until every line is a code:");
        lines << bad.mid(0, shownLines);
        if (bad.size() > shownLines) {
            //: After the first six lines that are no code: how many more there are
            lines << LabelsDialog::tr(
                "and %n more line(s).", nullptr, int(bad.size() - shownLines));
        }
    } else if (!codes) {
        //: The status while the codes field is empty
        lines << LabelsDialog::tr("Type or paste the codes, one per line.");
    } else if (!facts.pdf.error.isEmpty()) {
        //: %1 says why the labels do not fit: the stock too small, a first label past the sheet
        lines << LabelsDialog::tr("Nothing can be printed: %1.").arg(facts.pdf.error);
    } else {
        // Said as the preview shows them: as printed, or as a PDF where the printer takes none.
        lines << placed(facts.printed.error.isEmpty() ? facts.printed : facts.pdf, facts.label,
            facts.perSheet == 1);
        if (!facts.pdf.cut.empty()) {
            //: The status where some codes' text is too long for the labels even at 6 pt
            lines << LabelsDialog::tr("The text of %n code(s) is cut short with \u201c\u2026\u201d "
                                      "to fit the labels.",
                nullptr, int(facts.pdf.cut.size()));
        }
        if (!facts.printed.error.isEmpty()) {
            //: %1 is the printer, %2 why the labels cannot be printed on it
            lines << LabelsDialog::tr("On the printer %1: %2.")
                         .arg(facts.printer, facts.printed.error);
        } else if (!facts.printed.outside.empty()) {
            //: The count of sheets a PDF has: "A PDF has them all (2 sheets)."
            const QString pdfSheets = LabelsDialog::tr("%n sheet(s)", "a PDF has", facts.pdf.pages);
            //: %1 is the printer, %2 the labels left blank ("1, 2, 3 and 22"), whose count
            //: chooses the form; %3 the sheets a PDF has ("2 sheets")
            lines << LabelsDialog::tr("Printed on %1, label(s) %2 of each sheet is/are left blank: "
                                      "the bar code would fall outside the printer's printable "
                                      "area. A PDF has them all (%3).",
                nullptr, int(facts.printed.outside.size()))
                         .arg(facts.printer, labelList(facts.printed.outside), pdfSheets);
        }
    }
    // Lines that were more than a code, or read as another code too: said as the window says it.
    if (bad.isEmpty() && facts.listRead.isEmpty() && facts.listError.isEmpty()) {
        lines << notes.mid(0, shownLines);
        if (notes.size() > shownLines) {
            //: After the first six lines read as something other than typed: how many more
            lines << LabelsDialog::tr(
                "and %n more line(s) read so.", nullptr, int(notes.size() - shownLines));
        }
    }
    if (!facts.done.isEmpty()) {
        lines << facts.done;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace labels
