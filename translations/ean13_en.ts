<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Makes EAN-13 bar codes. Without arguments it opens its window; with them it
writes files and opens none.

  Project1 [-t svg|png|pdf] -o FILE CODE   one code into FILE ('-': standard
                                           output)
  Project1 [-t TYPE] [-d DIR] CODE...      each code into DIR/&lt;13 digits&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      the codes of FILE, one a line
                                           ('-': standard input)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     sheets of labels, one code a label
  Project1 --list-stocks                   the label stocks --labels takes

A CODE is twelve digits, or thirteen ending in their check digit; digits of
any script, spaces and hyphens are read as in the window. When any code is
wrong, each is named and nothing is written.</source>
        <extracomment>The command line's help: keep every line within 79 columns, and the command lines (Project1 ...) and the option names as they are.</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Twelve digits, or thirteen with their check digit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>give codes as arguments or with -i, not both</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no code given</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>-o and -d do not go together</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--start and --copies go with --labels</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>-o writes one code given as an argument; use -d for several</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--%1 takes %2, %3 to %4, not '%5'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--labels: no stock is named '%1'; --list-stocks lists them</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--labels writes one PDF: give -o FILE.pdf</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--labels writes PDF only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a label of %1's sheet</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a number of copies</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try '%1 --help' for more information.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>-t takes svg, png or pdf, not '%1'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: .%2 is none of the types; name the file .svg, .png or .pdf, or give -t</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>argument %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: no codes in it</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>is a folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no such folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>standard output: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shows the program's name and version.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Writes the one CODE into FILE; '-' is standard output.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>svg, png or pdf. Default: FILE's extension, else svg.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Writes each code into DIR/&lt;its 13 digits&gt;.TYPE. Default: the current folder.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reads the codes from FILE, one a line; blank lines and lines starting with # are skipped. '-' is standard input.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lays the codes out on sheets of STOCK's labels, one code a label, into the PDF -o names.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Starts on label N of the first sheet, leaving the N-1 before it blank. Default: 1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>N labels of each code, side by side. Default: 1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lists the label stocks: name, page, columns x rows, label size and the products each fits.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotation marks around a character or a piece of text named in a message.</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: the check digit of these twelve is %2, not %3</source>
        <translation type="unfinished" />
    </message>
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
    <message>
        <source>%1 is not a digit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is a number a spreadsheet has rounded: its last digits are lost. Format the column as text, then copy the code again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: the ISBN-10 check digit of these nine is %2, not %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ISBN-10 %1 is EAN-13 %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left out of the code: %1 and %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left out of the code: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing to paste but spaces or dashes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is also a whole UPC-A number, whose EAN-13 is %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1. A digit is wrong: check all thirteen against the article</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The box takes the first twelve digits; the check digit, %1, is worked out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The box is full: it holds twelve characters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The box is empty: twelve digits are needed</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n digit(s): twelve are needed</source>
        <translation>
            <numerusform>%n digit: twelve are needed</numerusform>
            <numerusform>%n digits: twelve are needed</numerusform>
        </translation>
    </message>
    <message>
        <source>A space is not a digit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An invisible character, %1, is not a digit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is not a digit 0Ĺ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing made: the check digit typed did not fit the twelve in the box. Correct the digit that is wrong, then press Enter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing made: the paste was refused, and the box holds what it held before. Edit it, or paste the code again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Why Generate check made nothing, then what the window shows.</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The bar code shown is still the last one</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There is no bar code yet</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>custom</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a sheet needs at least one column and one row of labels</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a label needs a width and a height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the margins cannot be less than nothing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the pitch across (%1 mm) is less than a label's width (%2 mm)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the pitch down (%1 mm) is less than a label's height (%2 mm)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the labels reach %1 mm across a page %2 mm wide</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the labels reach %1 mm down a page %2 mm tall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, %2 × %3, %4 × %5 mm</source>
        <extracomment>A label stock: its page, columns x rows, and the label's width x height.</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the nominal size, %1 mm a module</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 % of the nominal size, %2 mm a module</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm a module)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no codes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>copies must be 1 or more</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the first label must be one of the sheet's 1 to %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no label of the sheet lies within the printable area</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of label numbers: "1, 2 and 3".</extracomment>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished" />
    </message>
</context>
</TS>