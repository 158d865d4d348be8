<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>note: the text of %n code(s) is cut short with “…” to fit the labels: %1</source>
        <extracomment>%n counts the codes, %1 names the first few by their 13 digits</extracomment>
        <translation>
            <numerusform>note: the text of %n code is cut short with “…” to fit the labels: %1</numerusform>
            <numerusform>note: the text of %n codes is cut short with “…” to fit the labels: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n digit does not fit: the box is full</numerusform>
            <numerusform>%n digits do not fit: the box is full</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n character does not fit: the box is full</numerusform>
            <numerusform>%n characters do not fit: the box is full</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n digit does not fit: the box holds twelve</numerusform>
            <numerusform>%n digits do not fit: the box holds twelve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n character does not fit: the box holds twelve</numerusform>
            <numerusform>%n characters do not fit: the box holds twelve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n digit does not fit: the box has room for %1 more</numerusform>
            <numerusform>%n digits do not fit: the box has room for %1 more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n character does not fit: the box has room for %1 more</numerusform>
            <numerusform>%n characters do not fit: the box has room for %1 more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): a code has twelve, or thirteen with its check digit</source>
        <translation>
            <numerusform>%n digit: a code has twelve, or thirteen with its check digit</numerusform>
            <numerusform>%n digits: a code has twelve, or thirteen with its check digit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): twelve are needed</source>
        <translation>
            <numerusform>%n digit: twelve are needed</numerusform>
            <numerusform>%n digits: twelve are needed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-A takes eleven, or twelve with the check digit</source>
        <translation>
            <numerusform>%n digit: UPC-A takes eleven, or twelve with the check digit</numerusform>
            <numerusform>%n digits: UPC-A takes eleven, or twelve with the check digit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-E takes its six digits (seven or eight with the 0 before and the check digit after), or the UPC-A number</source>
        <translation>
            <numerusform>%n digit: UPC-E takes its six digits (seven or eight with the 0 before and the check digit after), or the UPC-A number</numerusform>
            <numerusform>%n digits: UPC-E takes its six digits (seven or eight with the 0 before and the check digit after), or the UPC-A number</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): EAN-8 takes seven, or eight with the check digit</source>
        <translation>
            <numerusform>%n digit: EAN-8 takes seven, or eight with the check digit</numerusform>
            <numerusform>%n digits: EAN-8 takes seven, or eight with the check digit</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module) and the text at 6 pt</source>
        <translation>
            <numerusform>the labels are %1 × %2 mm; a bar code and %n line of text need at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module) and the text at 6 pt</numerusform>
            <numerusform>the labels are %1 × %2 mm; a bar code and %n lines of text need at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module) and the text at 6 pt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n dot(s) a module, %1 mm at %2 dpi</source>
        <extracomment>The least module a printer of whole dots prints: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>%n dot a module, %1 mm at %2 dpi</numerusform>
            <numerusform>%n dots a module, %1 mm at %2 dpi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 and the text at 6 pt</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>the labels are %1 × %2 mm; a bar code and %n line of text need at least %3 × %4 mm, even at %5 and the text at 6 pt</numerusform>
            <numerusform>the labels are %1 × %2 mm; a bar code and %n lines of text need at least %3 × %4 mm, even at %5 and the text at 6 pt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message numerus="yes">
        <source>and %n more line(s).</source>
        <extracomment>After the first six lines that are no code: how many more there are</extracomment>
        <translation>
            <numerusform>and %n more line.</numerusform>
            <numerusform>and %n more lines.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <comment>on sheets</comment>
        <extracomment>The count of labels in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n label</numerusform>
            <numerusform>%n labels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>labels on</comment>
        <extracomment>The count of sheets in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n sheet</numerusform>
            <numerusform>%n sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>a PDF has</comment>
        <extracomment>The count of sheets a PDF has: &quot;A PDF has them all (2 sheets).&quot;</extracomment>
        <translation>
            <numerusform>%n sheet</numerusform>
            <numerusform>%n sheets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printed on %1, label(s) %2 of each sheet is/are left blank: the bar code would fall outside the printer&apos;s printable area. A PDF has them all (%3).</source>
        <extracomment>%1 is the printer, %2 the labels left blank (&quot;1, 2, 3 and 22&quot;), whose count chooses the form; %3 the sheets a PDF has (&quot;2 sheets&quot;)</extracomment>
        <translation>
            <numerusform>Printed on %1, label %2 of each sheet is left blank: the bar code would fall outside the printer&apos;s printable area. A PDF has them all (%3).</numerusform>
            <numerusform>Printed on %1, labels %2 of each sheet are left blank: the bar code would fall outside the printer&apos;s printable area. A PDF has them all (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s) read so.</source>
        <extracomment>After the first six lines read as something other than typed: how many more</extracomment>
        <translation>
            <numerusform>and %n more line read so.</numerusform>
            <numerusform>and %n more lines read so.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of %n page(s)</source>
        <extracomment>After the preview&apos;s page field: &quot;Page: [1] of 2 pages&quot;</extracomment>
        <translation>
            <numerusform>of %n page</numerusform>
            <numerusform>of %n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>On %1, label(s) %2 of each sheet would have the bar code partly outside the printable area: they are left blank, and the codes go on the labels after them. Print?</source>
        <extracomment>Asked before printing: %1 is the printer, %2 the labels (&quot;1, 2, 3 and 22&quot;), whose count chooses the form</extracomment>
        <translation>
            <numerusform>On %1, label %2 of each sheet would have the bar code partly outside the printable area: they are left blank, and the codes go on the labels after them. Print?</numerusform>
            <numerusform>On %1, labels %2 of each sheet would have the bar code partly outside the printable area: they are left blank, and the codes go on the labels after them. Print?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sent %n sheet(s) to %1.</source>
        <extracomment>In the status once printed: %1 is the printer, or the file printed to</extracomment>
        <translation>
            <numerusform>Sent %n sheet to %1.</numerusform>
            <numerusform>Sent %n sheets to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sheet(s) as %1.</source>
        <extracomment>In the status once saved: %1 is the file</extracomment>
        <translation>
            <numerusform>Saved %n sheet as %1.</numerusform>
            <numerusform>Saved %n sheets as %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text of %n code(s) is cut short with “…” to fit the labels.</source>
        <extracomment>The status where some codes&apos; text is too long for the labels even at 6 pt</extracomment>
        <translation>
            <numerusform>The text of %n code is cut short with “…” to fit the labels.</numerusform>
            <numerusform>The text of %n codes is cut short with “…” to fit the labels.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message numerus="yes">
        <source>No column %1: the list has %n column(s)</source>
        <extracomment>%1 is the column&apos;s number as given; %n the columns the list has</extracomment>
        <translation>
            <numerusform>No column %1: the list has %n column</numerusform>
            <numerusform>No column %1: the list has %n columns</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message numerus="yes">
        <source>%1 mm per module (%2 %): %Ln dot(s) at %3 dpi</source>
        <extracomment>%1 the module in mm, %2 its share of the nominal 0.33 mm, %Ln dots, %3 the printer&apos;s resolution in dots per inch</extracomment>
        <translation>
            <numerusform>%1 mm per module (%2 %): %Ln dot at %3 dpi</numerusform>
            <numerusform>%1 mm per module (%2 %): %Ln dots at %3 dpi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bars %Ln dot(s) narrower (%1 mm)</source>
        <extracomment>After the module: the bar width reduction in dots and in mm</extracomment>
        <translation>
            <numerusform>bars %Ln dot narrower (%1 mm)</numerusform>
            <numerusform>bars %Ln dots narrower (%1 mm)</numerusform>
        </translation>
    </message>
</context>
</TS>
