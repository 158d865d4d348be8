<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BarcodeGestures</name>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Copy bar code</source>
        <extracomment>An item of the bar code menu and of the input box&apos;s menu</extracomment>
        <translation>Strichcode kopieren</translation>
    </message>
    <message>
        <source>Save bar code as…</source>
        <extracomment>An item of the bar code menu: opens the save dialog</extracomment>
        <translation>Strichcode speichern unter…</translation>
    </message>
    <message>
        <source>Print bar code…</source>
        <extracomment>An item of the bar code menu: opens the print dialog</extracomment>
        <translation>Strichcode drucken…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <extracomment>An item of the bar code menu: opens the dialog that prints sheets of labels</extracomment>
        <translation>Etiketten drucken…</translation>
    </message>
    <message>
        <source>Copied bar code %1: a picture and its digits</source>
        <extracomment>In the message line after Ctrl+C; %1 is the 13-digit code</extracomment>
        <translation>Strichcode %1 kopiert: als Bild und als Ziffern</translation>
    </message>
    <message>
        <source>Nothing to save yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+S before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Noch nichts zu speichern: „Prüfziffer berechnen“ erzeugt den Strichcode</translation>
    </message>
    <message>
        <source>Nothing to print yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+P before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Noch nichts zu drucken: „Prüfziffer berechnen“ erzeugt den Strichcode</translation>
    </message>
    <message>
        <source>Save bar code as</source>
        <extracomment>The save dialog&apos;s title</extracomment>
        <translation>Strichcode speichern unter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before the save replaces a file; %1 is the file&apos;s name</extracomment>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>The title of the message box of a save that failed</extracomment>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>Nicht gespeichert: %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is the file saved</extracomment>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>EAN-13 %1</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; %1 is the 13-digit code</extracomment>
        <translation>EAN-13 %1</translation>
    </message>
    <message>
        <source>Print bar code</source>
        <extracomment>The print dialog&apos;s title</extracomment>
        <translation>Strichcode drucken</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <extracomment>In the message line once printed; %1 is the printer, or the file printed to</extracomment>
        <translation>An %1 gesendet</translation>
    </message>
    <message>
        <source>Not printed</source>
        <extracomment>The title of the message box of a print that failed</extracomment>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>Not printed on %1: the bar code needs %2 × %3 mm; the page&apos;s printable area is %4 × %5 mm, and the bar code is never made smaller</source>
        <extracomment>%1 is the printer; %2 x %3 the bar code&apos;s size, %4 x %5 the printable area&apos;s</extracomment>
        <translation>Nicht auf %1 gedruckt: Der Strichcode braucht %2 × %3 mm, bedruckbar sind nur %4 × %5 mm, und er wird nie verkleinert</translation>
    </message>
    <message>
        <source>Not printed on %1: the printer could not be opened</source>
        <extracomment>%1 is the printer</extracomment>
        <translation>Nicht auf %1 gedruckt: Der Drucker ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>Saved %1; %2 added, as “%3” names no type of SVG, PNG or PDF</source>
        <extracomment>%1 is the file saved; %2 its type&apos;s extension (.svg, .png or .pdf), added to %3, the name the user typed</extracomment>
        <translation>Gespeichert als %1; %2 angehängt, da „%3“ keinen der Typen SVG, PNG oder PDF angibt</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is &quot;Sent to&quot; the printer, %2 the module used: &quot;0.375 mm per module (114 %): 3 dots at 203 dpi&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Add-on…</source>
        <extracomment>An item of the bar code menu: opens a dialog for the 2 or 5 digits right of the bar code</extracomment>
        <translation>Zusatzcode…</translation>
    </message>
</context>
<context>
    <name>BarcodeImage</name>
    <message>
        <source>EAN-13 bar code %1</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its 13 digits</extracomment>
        <translation>EAN-13-Strichcode %1</translation>
    </message>
    <message>
        <source>No EAN-13 bar code yet</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader before the first code</extracomment>
        <translation>Noch kein EAN-13-Strichcode</translation>
    </message>
    <message>
        <source>Ctrl+C copies it on the Generate check button, and in the input box when nothing is selected there (with text selected it copies the text); so does the bar code menu: the Menu key or Shift+F10</source>
        <extracomment>The drawn bar code&apos;s description for a screen reader: how to copy it; &quot;Generate check&quot; is the button&apos;s caption, the Menu key the keyboard&apos;s</extracomment>
        <translation>Strg+C kopiert ihn auf der Schaltfläche „Prüfziffer berechnen“ und im Eingabefeld, wenn dort nichts ausgewählt ist (bei ausgewähltem Text wird der Text kopiert); ebenso das Strichcode-Menü: die Menütaste oder Umschalt+F10</translation>
    </message>
    <message>
        <source>Generate check makes one from the twelve digits typed</source>
        <extracomment>The drawn bar code&apos;s description before the first code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>„Prüfziffer berechnen“ erzeugt ihn aus den eingegebenen zwölf Ziffern</translation>
    </message>
    <message>
        <source>%1 bar code %2</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its kind (UPC-A, UPC-E, EAN-8 or EAN-13), %2 its digits</extracomment>
        <translation>%1-Strichcode %2</translation>
    </message>
    <message>
        <source>, add-on %1</source>
        <extracomment>After the drawn bar code&apos;s name: %1 is the 2 or 5 digits of its add-on</extracomment>
        <translation>, Zusatzcode %1</translation>
    </message>
</context>
<context>
    <name>BookLine</name>
    <message>
        <source>the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them; or name a RangeMessage.xml with --isbn-ranges)</source>
        <translation>die Nummernbereiche der ISBN-Agentur sind nicht installiert (Debians Paket python3-stdnum enthält sie; oder nennen Sie mit --isbn-ranges eine RangeMessage.xml)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 holds no ISBN ranges</source>
        <translation>%1 enthält keine ISBN-Nummernbereiche</translation>
    </message>
    <message>
        <source>%1 is not the ISBN agency&apos;s RangeMessage.xml: %2 (line %3)</source>
        <translation>%1 ist keine RangeMessage.xml der ISBN-Agentur: %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: %1</source>
        <translation>Die ISBN ist nicht gegliedert: %1</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges give no group or publisher for %1</source>
        <translation>Die ISBN ist nicht gegliedert: Die Nummernbereiche der ISBN-Agentur nennen für %1 keine Gruppe und keinen Verlag</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twelve digits, or thirteen with their check digit.</source>
        <translation>Zwölf Ziffern oder dreizehn mit ihrer Prüfziffer.</translation>
    </message>
    <message>
        <source>give codes as arguments or with -i, not both</source>
        <translation>Codes als Argumente oder mit -i angeben, nicht beides</translation>
    </message>
    <message>
        <source>no code given</source>
        <translation>kein Code angegeben</translation>
    </message>
    <message>
        <source>-o and -d do not go together</source>
        <translation>-o und -d schließen einander aus</translation>
    </message>
    <message>
        <source>--start and --copies go with --labels</source>
        <translation>--start und --copies gelten nur mit --labels</translation>
    </message>
    <message>
        <source>-o writes one code given as an argument; use -d for several</source>
        <translation>-o schreibt einen als Argument angegebenen Code; für mehrere -d verwenden</translation>
    </message>
    <message>
        <source>--labels: no stock is named &apos;%1&apos;; --list-stocks lists them</source>
        <translation>--labels: kein Etikettenformat heißt &apos;%1&apos;; --list-stocks listet sie auf</translation>
    </message>
    <message>
        <source>--labels writes one PDF: give -o FILE.pdf</source>
        <translation>--labels schreibt eine PDF-Datei: -o FILE.pdf angeben</translation>
    </message>
    <message>
        <source>--labels writes PDF only</source>
        <translation>--labels schreibt nur PDF</translation>
    </message>
    <message>
        <source>a label of %1&apos;s sheet</source>
        <translation>ein Etikett eines %1-Blatts</translation>
    </message>
    <message>
        <source>a number of copies</source>
        <translation>eine Anzahl Kopien</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Weitere Informationen mit &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>-t takes svg, png or pdf, not &apos;%1&apos;</source>
        <translation>-t erwartet svg, png oder pdf, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>Argument %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: no codes in it</source>
        <translation>%1: enthält keine Codes</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>Ordner existiert nicht</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version.</source>
        <translation>Zeigt Name und Version des Programms an.</translation>
    </message>
    <message>
        <source>Writes the one CODE into FILE; &apos;-&apos; is standard output.</source>
        <translation>Schreibt den einen CODE in FILE; &apos;-&apos; ist die Standardausgabe.</translation>
    </message>
    <message>
        <source>svg, png or pdf. Default: FILE&apos;s extension, else svg.</source>
        <translation>svg, png oder pdf. Standard: die Endung von FILE, sonst svg.</translation>
    </message>
    <message>
        <source>Writes each code into DIR/&lt;its 13 digits&gt;.TYPE. Default: the current folder.</source>
        <translation>Schreibt jeden Code in DIR/&lt;seine 13 Ziffern&gt;.TYPE. Standard: der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>Starts on label N of the first sheet, leaving the N-1 before it blank. Default: 1.</source>
        <translation>Beginnt auf dem ersten Blatt bei Etikett N und lässt die N-1 davor leer. Standard: 1.</translation>
    </message>
    <message>
        <source>N labels of each code, side by side. Default: 1.</source>
        <translation>N Etiketten je Code, nebeneinander. Standard: 1.</translation>
    </message>
    <message>
        <source>Lists the label stocks: name, page, columns x rows, label size and the products each fits.</source>
        <translation>Listet die Etikettenformate auf: Name, Seite, Spalten x Zeilen, Etikettengröße und die jeweils passenden Produkte.</translation>
    </message>
    <message>
        <source>%1 takes %2, %3 to %4, not &apos;%5&apos;</source>
        <extracomment>%1 is the option (--start, --copies), %2 what it takes, %3 to %4 its least and greatest, %5 the value given</extracomment>
        <translation>%1 erwartet %2, %3 bis %4, nicht &apos;%5&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is none of the types; name the file .svg, .png or .pdf, or give -t</source>
        <extracomment>%1 is the file named, %2 its extension with its dot (.jpg)</extracomment>
        <translation>%1: %2 ist kein bekannter Typ; den Dateinamen auf .svg, .png oder .pdf enden lassen oder -t angeben</translation>
    </message>
    <message>
        <source>--code-column, --quantity-column and --text-column name the columns of a list: give -i FILE</source>
        <translation>--code-column, --quantity-column und --text-column benennen Spalten einer Liste: -i FILE angeben</translation>
    </message>
    <message>
        <source>--text-column is given at most twice, --code-column and --quantity-column once</source>
        <translation>--text-column wird höchstens zweimal angegeben, --code-column und --quantity-column einmal</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%1 is the column&apos;s name in the file&apos;s header, or its number</extracomment>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>%1 labels asked for; one run makes at most %2</source>
        <extracomment>%1 is the labels asked for, copies counted; %2 the most one run makes</extracomment>
        <translation>%1 Etiketten verlangt; ein Aufruf macht höchstens %2</translation>
    </message>
    <message>
        <source>Reads the codes from FILE: one per line, blank lines and lines starting with # skipped; or a table&apos;s column of codes. &apos;-&apos; is standard input.</source>
        <translation>Liest die Codes aus FILE: einen pro Zeile, leere Zeilen und Zeilen, die mit # beginnen, übersprungen; oder die Code-Spalte einer Tabelle. &apos;-&apos; ist die Standardeingabe.</translation>
    </message>
    <message>
        <source>The table&apos;s column of codes, by its name in the header line or its number from 1. Default: found by its name or its content.</source>
        <translation>Die Spalte der Codes in der Tabelle, nach ihrem Namen in der Kopfzeile oder ihrer Nummer ab 1. Standard: nach Name oder Inhalt gefunden.</translation>
    </message>
    <message>
        <source>With --labels: the column that says how many labels of each row&apos;s code; 0 leaves the row out.</source>
        <translation>Mit --labels: die Spalte, die sagt, wie viele Etiketten der Code jeder Tabellenzeile erhält; 0 lässt die Tabellenzeile aus.</translation>
    </message>
    <message>
        <source>With --labels: a column whose text each of the row&apos;s labels carries as a line. Given twice, two lines.</source>
        <translation>Mit --labels: eine Spalte, deren Text jedes Etikett der Tabellenzeile als Textzeile trägt. Zweimal angegeben: zwei Textzeilen.</translation>
    </message>
    <message>
        <source>%1: no labels to make: every row&apos;s quantity is 0</source>
        <extracomment>%1 is the list&apos;s file</extracomment>
        <translation>%1: keine Etiketten zu machen: Die Menge jeder Zeile ist 0</translation>
    </message>
    <message>
        <source>A FILE may be a table as spreadsheets save it (CSV: comma, semicolon or tab,
with a header line or none). Its codes are found under a header such as EAN
or GTIN, or in the first column of codes. For a shop&apos;s list with the
products&apos; names and how many labels of each:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</source>
        <extracomment>The command line&apos;s help, after the one above: keep every line within 79 columns, and the command line and the option names as they are.</extracomment>
        <translation>FILE kann auch eine Tabelle sein, wie Tabellenkalkulationen sie als CSV
speichern (Komma, Semikolon oder Tab, mit oder ohne Kopfzeile). Ihre Codes
stehen unter einer Überschrift wie EAN oder GTIN oder in der ersten Spalte mit
Codes. Für die Liste eines Ladens mit den Namen der Produkte und der Zahl der
Etiketten je Produkt:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</translation>
    </message>
    <message numerus="yes">
        <source>note: the text of %n code(s) is cut short with “…” to fit the labels: %1</source>
        <extracomment>%n counts the codes, %1 names the first few by their 13 digits</extracomment>
        <translation>
            <numerusform>Hinweis: Der Text von %n Code wird mit „…“ gekürzt, damit er auf die Etiketten passt: %1</numerusform>
            <numerusform>Hinweis: Der Text von %n Codes wird mit „…“ gekürzt, damit er auf die Etiketten passt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>-s takes ean13, upca, upce or ean8, not &apos;%1&apos;</source>
        <translation>-s erwartet ean13, upca, upce oder ean8, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>made EAN-13 %1; for the UPC-A article&apos;s code give --symbology upca</source>
        <translation>EAN-13 %1 erstellt; für den Code des UPC-A-Artikels --symbology upca angeben</translation>
    </message>
    <message>
        <source>ean13, upca, upce or ean8 (ean-13, upc-a, ... too). Default: ean13.</source>
        <translation>ean13, upca, upce oder ean8 (auch ean-13, upc-a, ...). Vorgabe: ean13.</translation>
    </message>
    <message>
        <source>Adds the 2- or 5-digit add-on DIGITS right of every code that has none of its own after a + (9783161484100+51995).</source>
        <translation>Setzt den 2- oder 5-stelligen Zusatzcode DIGITS rechts neben jeden Code, der keinen eigenen nach einem + hat (9783161484100+51995).</translation>
    </message>
    <message>
        <source>Leaves off the ISBN, ISMN or ISSN line above the codes of books, scores and serials (978, 979, 977).</source>
        <translation>Lässt die ISBN-, ISMN- oder ISSN-Zeile über den Codes von Büchern, Noten und Zeitschriften weg (978, 979, 977).</translation>
    </message>
    <message>
        <source>Hyphenates ISBNs by FILE, the ISBN agency&apos;s RangeMessage.xml. Default: the ranges of Debian&apos;s python3-stdnum.</source>
        <translation>Gliedert ISBNs nach FILE, der RangeMessage.xml der ISBN-Agentur. Vorgabe: die Nummernbereiche aus Debians python3-stdnum.</translation>
    </message>
    <message>
        <source>each code makes one file, without text: --quantity-column and --text-column are left out</source>
        <translation>jeder Code ergibt eine Datei, ohne Text: --quantity-column und --text-column bleiben unbeachtet</translation>
    </message>
    <message>
        <source>a printer&apos;s resolution in dpi</source>
        <translation>die Auflösung eines Druckers in dpi</translation>
    </message>
    <message>
        <source>--bar-reduction takes millimetres, 0 to %1 (half a module), not &apos;%2&apos;</source>
        <extracomment>%1 the most in mm, %2 the value given</extracomment>
        <translation>--bar-reduction erwartet Millimeter, 0 bis %1 (ein halbes Modul), nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Makes the files for a printer of N dots per inch: every module the same whole number of its dots, every edge on a dot. Default: the nominal 0.33 mm.</source>
        <translation>Erzeugt die Dateien für einen Drucker mit N Punkten je Zoll: jedes Modul eine ganze Zahl von Punkten breit, jede Kante auf einem Punkt. Vorgabe: 0,33 mm je Modul.</translation>
    </message>
    <message>
        <source>Makes every bar MM narrower and every space as much wider, for a printer that grows bars; in whole dots with --dpi. Default: 0.</source>
        <translation>Macht jeden Strich um MM schmaler und jede Lücke um ebenso viel breiter, für einen Drucker, der Striche verbreitert; mit --dpi in ganzen Punkten. Vorgabe: 0.</translation>
    </message>
    <message>
        <source>--offset goes with --labels</source>
        <translation>--offset geht nur mit --labels</translation>
    </message>
    <message>
        <source>--offset takes X,Y in millimetres, each from -%1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 the largest offset in mm, %2 the value given</extracomment>
        <translation>--offset erwartet X,Y in Millimetern, jeweils von -%1 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Lays the codes out on sheets of STOCK&apos;s labels, one code per label, into the PDF -o names. A roll: its name, or its size (57x32mm, 2.25x1.25in), one label a page.</source>
        <translation>Verteilt die Codes auf Etikettenblätter im Format STOCK, einen Code je Etikett, in die mit -o genannte PDF-Datei. Eine Rolle: ihr Name oder ihre Größe (57x32mm, 2.25x1.25in), ein Etikett je Seite.</translation>
    </message>
    <message>
        <source>Moves everything on the labels&apos; pages X mm right and Y mm down, for a printer that lands a little off; negative values move left and up.</source>
        <translation>Verschiebt alles auf den Etikettenseiten um X mm nach rechts und Y mm nach unten, für einen Drucker, der etwas daneben druckt; negative Werte verschieben nach links und oben.</translation>
    </message>
    <message>
        <source>--test-page goes with --labels</source>
        <translation>--test-page geht nur mit --labels</translation>
    </message>
    <message>
        <source>--test-page prints no codes</source>
        <translation>--test-page druckt keine Codes</translation>
    </message>
    <message>
        <source>With --labels, a page of the stock&apos;s label outlines, a cross at each centre and a ruler, no codes: held against the stock, it shows the offset to give.</source>
        <translation>Mit --labels eine Seite mit allen Etikettenumrissen, Kreuzen in ihrer Mitte und einem Lineal, ohne Codes; sie zeigt den nötigen Versatz.</translation>
    </message>
    <message>
        <source>Makes EAN-13, UPC-A, UPC-E and EAN-8 bar codes. Without arguments it opens
its window; with them it writes files and opens none.

  Project1 [-t svg|png|pdf] -o FILE CODE   one code into FILE (&apos;-&apos;: standard
                                           output)
  Project1 [-t TYPE] [-d DIR] CODE...      each code into DIR/&lt;13 digits&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      the codes of FILE, one per line
                                           (&apos;-&apos;: standard input)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     sheets of labels, one code per label
  Project1 --list-stocks                   the label stocks --labels takes

An EAN-13 CODE is twelve digits, or thirteen ending in their check digit;
digits of any script, spaces and hyphens are read as in the window. When any
code is wrong, each is named and nothing is written.</source>
        <extracomment>The command line&apos;s help: keep every line within 79 columns, and the command lines (Project1 ...) and the option names as they are.</extracomment>
        <translation>Erzeugt Strichcodes der Arten EAN-13, UPC-A, UPC-E und EAN-8. Ohne Argumente
öffnet das Programm sein Fenster; mit Argumenten schreibt es Dateien und
öffnet keines.

  Project1 [-t svg|png|pdf] -o FILE CODE   einen Code in FILE (&apos;-&apos;:
                                           Standardausgabe)
  Project1 [-t TYPE] [-d DIR] CODE...      jeden Code in DIR/&lt;13 Ziffern&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      die Codes aus FILE, einen pro Zeile
                                           (&apos;-&apos;: Standardeingabe)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     Etiketten auf Blättern, je ein Code
  Project1 --list-stocks                   die Etikettenformate für --labels

Ein EAN-13-CODE besteht aus zwölf Ziffern oder dreizehn mit der Prüfziffer am
Ende; Ziffern jeder Schrift, Leerzeichen und Bindestriche werden wie im
Fenster gelesen. Ist ein Code falsch, werden alle falschen genannt, und nichts
wird geschrieben.</translation>
    </message>
    <message>
        <source>-s upca takes 11 or 12 digits, -s upce 6 to 8, -s ean8 7 or 8. CODE+DIGITS,
or --add-on DIGITS for every code, adds a 2- or 5-digit add-on: a book&apos;s
price, a magazine&apos;s issue. A 978 or 979 code carries its ISBN line above the
symbol (979-0: ISMN), hyphenated by the ranges of Debian&apos;s python3-stdnum or
of --isbn-ranges FILE; a 977 code its ISSN. --no-book-line leaves it off.

  Project1 -o book.svg 9783161484100+51995
  Project1 -s upca -o can.svg 03600029145</source>
        <extracomment>The command line&apos;s help on the other kinds, add-ons and books&apos; lines: keep every line within 79 columns, and the command lines and the option names as they are.</extracomment>
        <translation>-s upca nimmt 11 oder 12 Ziffern, -s upce 6 bis 8, -s ean8 7 oder 8.
CODE+DIGITS oder --add-on DIGITS für jeden Code setzt einen Zusatzcode aus 2
oder 5 Ziffern daneben: den Preis eines Buchs, die Ausgabe einer Zeitschrift.
Ein Code mit 978 oder 979 trägt über dem Symbol seine ISBN-Zeile (979-0:
ISMN), gegliedert nach den Nummernbereichen aus Debians python3-stdnum oder
aus --isbn-ranges FILE; ein Code mit 977 seine ISSN. --no-book-line lässt die
Zeile weg.

  Project1 -o book.svg 9783161484100+51995
  Project1 -s upca -o can.svg 03600029145</translation>
    </message>
</context>
<context>
    <name>FormInterface</name>
    <message>
        <source>%1. %2</source>
        <extracomment>Heard after a new code: the code&apos;s name, then more about it</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotation marks around a character or a piece of text named in a message.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1: the check digit of these twelve is %2, not %3</source>
        <translation>%1: Die Prüfziffer der ersten zwölf ist %2, nicht %3</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n Ziffer passt nicht: Das Feld ist voll</numerusform>
            <numerusform>%n Ziffern passen nicht: Das Feld ist voll</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n Zeichen passt nicht: Das Feld ist voll</numerusform>
            <numerusform>%n Zeichen passen nicht: Das Feld ist voll</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n Ziffer passt nicht: Das Feld fasst zwölf</numerusform>
            <numerusform>%n Ziffern passen nicht: Das Feld fasst zwölf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n Zeichen passt nicht: Das Feld fasst zwölf</numerusform>
            <numerusform>%n Zeichen passen nicht: Das Feld fasst zwölf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n Ziffer passt nicht: Das Feld hat nur noch Platz für %1</numerusform>
            <numerusform>%n Ziffern passen nicht: Das Feld hat nur noch Platz für %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n Zeichen passt nicht: Das Feld hat nur noch Platz für %1</numerusform>
            <numerusform>%n Zeichen passen nicht: Das Feld hat nur noch Platz für %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): a code has twelve, or thirteen with its check digit</source>
        <translation>
            <numerusform>%n Ziffer: Ein Code hat zwölf oder dreizehn mit seiner Prüfziffer</numerusform>
            <numerusform>%n Ziffern: Ein Code hat zwölf oder dreizehn mit seiner Prüfziffer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a digit</source>
        <translation>%1 ist keine Ziffer</translation>
    </message>
    <message>
        <source>%1 is a number a spreadsheet has rounded: its last digits are lost. Format the column as text, then copy the code again</source>
        <translation>%1 ist eine von einer Tabellenkalkulation gerundete Zahl: Die letzten Ziffern fehlen. Formatieren Sie die Spalte als Text und kopieren Sie den Code erneut</translation>
    </message>
    <message>
        <source>%1: the ISBN-10 check digit of these nine is %2, not %3</source>
        <translation>%1: Die ISBN-10-Prüfziffer der ersten neun ist %2, nicht %3</translation>
    </message>
    <message>
        <source>ISBN-10 %1 is EAN-13 %2</source>
        <translation>ISBN-10 %1 ist EAN-13 %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1 and %2</source>
        <translation>Nicht in den Code übernommen: %1 und %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1</source>
        <translation>Nicht in den Code übernommen: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes on one code, one after the other.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>Nichts einzufügen</translation>
    </message>
    <message>
        <source>Nothing to paste but spaces or dashes</source>
        <translation>Nichts einzufügen außer Leerzeichen und Strichen</translation>
    </message>
    <message>
        <source>%1 is also a whole UPC-A number, whose EAN-13 is %2</source>
        <translation>%1 ist auch eine gültige UPC-A-Nummer; deren EAN-13 ist %2</translation>
    </message>
    <message>
        <source>%1. A digit is wrong: check all thirteen against the article</source>
        <translation>%1. Eine Ziffer ist falsch: Prüfen Sie alle dreizehn am Artikel</translation>
    </message>
    <message>
        <source>The box takes the first twelve digits; the check digit, %1, is worked out</source>
        <translation>Das Feld nimmt die ersten zwölf Ziffern auf; die Prüfziffer, %1, wird berechnet</translation>
    </message>
    <message>
        <source>The box is full: it holds twelve characters</source>
        <translation>Das Feld ist voll: Es fasst zwölf Zeichen</translation>
    </message>
    <message>
        <source>The box is empty: twelve digits are needed</source>
        <translation>Das Feld ist leer: Zwölf Ziffern sind nötig</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): twelve are needed</source>
        <translation>
            <numerusform>%n Ziffer: Zwölf sind nötig</numerusform>
            <numerusform>%n Ziffern: Zwölf sind nötig</numerusform>
        </translation>
    </message>
    <message>
        <source>A space is not a digit</source>
        <translation>Ein Leerzeichen ist keine Ziffer</translation>
    </message>
    <message>
        <source>An invisible character, %1, is not a digit</source>
        <translation>Ein unsichtbares Zeichen, %1, ist keine Ziffer</translation>
    </message>
    <message>
        <source>Nothing made: the check digit typed did not fit the twelve in the box. Correct the digit that is wrong, then press Enter</source>
        <translation>Nichts erzeugt: Die eingegebene Prüfziffer passt nicht zu den zwölf im Feld. Korrigieren Sie die falsche Ziffer und drücken Sie Enter</translation>
    </message>
    <message>
        <source>Nothing made: the paste was refused, and the box holds what it held before. Edit it, or paste the code again</source>
        <translation>Nichts erzeugt: Das Einfügen wurde abgelehnt, das Feld enthält, was es vorher enthielt. Bearbeiten Sie es oder fügen Sie den Code erneut ein</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Why Generate check made nothing, then what the window shows.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The bar code shown is still the last one</source>
        <translation>Der angezeigte Strichcode ist noch der vorige</translation>
    </message>
    <message>
        <source>There is no bar code yet</source>
        <translation>Es gibt noch keinen Strichcode</translation>
    </message>
    <message>
        <source>%1 is not a digit 0–9</source>
        <translation>%1 ist keine Ziffer 0–9</translation>
    </message>
    <message>
        <source>ISSN %1: the check character of these seven digits is %2, not %3</source>
        <translation>ISSN %1: Das Prüfzeichen dieser sieben Ziffern ist %2, nicht %3</translation>
    </message>
    <message>
        <source>ISSN %1 is EAN-13 %2, with the variant digits 00</source>
        <translation>ISSN %1 ist EAN-13 %2, mit den Variantenziffern 00</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-A takes eleven, or twelve with the check digit</source>
        <translation>
            <numerusform>%n Ziffer: UPC-A nimmt elf, oder zwölf mit der Prüfziffer</numerusform>
            <numerusform>%n Ziffern: UPC-A nimmt elf, oder zwölf mit der Prüfziffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-E takes its six digits (seven or eight with the 0 before and the check digit after), or the UPC-A number</source>
        <translation>
            <numerusform>%n Ziffer: UPC-E nimmt seine sechs Ziffern (sieben oder acht mit der 0 davor und der Prüfziffer danach) oder die UPC-A-Nummer</numerusform>
            <numerusform>%n Ziffern: UPC-E nimmt seine sechs Ziffern (sieben oder acht mit der 0 davor und der Prüfziffer danach) oder die UPC-A-Nummer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): EAN-8 takes seven, or eight with the check digit</source>
        <translation>
            <numerusform>%n Ziffer: EAN-8 nimmt sieben, oder acht mit der Prüfziffer</numerusform>
            <numerusform>%n Ziffern: EAN-8 nimmt sieben, oder acht mit der Prüfziffer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the check digit is %2, not %3</source>
        <translation>%1: Die Prüfziffer ist %2, nicht %3</translation>
    </message>
    <message>
        <source>%1: UPC-E carries only numbers that begin with 0</source>
        <translation>%1: UPC-E trägt nur Nummern, die mit 0 beginnen</translation>
    </message>
    <message>
        <source>%1: UPC-E leaves out zeros only where the number has them in the places the standard names; make it as UPC-A</source>
        <translation>%1: UPC-E lässt Nullen nur an den Stellen weg, die die Norm nennt; erstellen Sie den Code als UPC-A</translation>
    </message>
    <message>
        <source>UPC-E %1 stands for %2, which UPC-E writes %3</source>
        <translation>UPC-E %1 steht für %2, das UPC-E als %3 schreibt</translation>
    </message>
    <message>
        <source>add-on %1: %2</source>
        <translation>Zusatzcode %1: %2</translation>
    </message>
    <message>
        <source>EAN-8 takes no add-on</source>
        <translation>EAN-8 nimmt keinen Zusatzcode</translation>
    </message>
    <message>
        <source>add-on %1: an add-on has two digits or five</source>
        <translation>Zusatzcode %1: Ein Zusatzcode hat zwei oder fünf Ziffern</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>a sheet needs at least one column and one row of labels</source>
        <translation>ein Blatt braucht mindestens eine Spalte und eine Zeile Etiketten</translation>
    </message>
    <message>
        <source>a label needs a width and a height</source>
        <translation>ein Etikett braucht eine Breite und eine Höhe</translation>
    </message>
    <message>
        <source>the margins cannot be less than nothing</source>
        <translation>die Ränder dürfen nicht negativ sein</translation>
    </message>
    <message>
        <source>the pitch across (%1 mm) is less than a label&apos;s width (%2 mm)</source>
        <translation>das Rastermaß waagerecht (%1 mm) ist kleiner als die Breite eines Etiketts (%2 mm)</translation>
    </message>
    <message>
        <source>the pitch down (%1 mm) is less than a label&apos;s height (%2 mm)</source>
        <translation>das Rastermaß senkrecht (%1 mm) ist kleiner als die Höhe eines Etiketts (%2 mm)</translation>
    </message>
    <message>
        <source>the labels reach %1 mm across a page %2 mm wide</source>
        <translation>die Etiketten reichen bis %1 mm, die Seite ist nur %2 mm breit</translation>
    </message>
    <message>
        <source>the labels reach %1 mm down a page %2 mm tall</source>
        <translation>die Etiketten reichen bis %1 mm, die Seite ist nur %2 mm hoch</translation>
    </message>
    <message>
        <source>%1, %2 × %3, %4 × %5 mm</source>
        <extracomment>A label stock: its page, columns x rows, and the label&apos;s width x height.</extracomment>
        <translation>%1, %2 × %3, %4 × %5 mm</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>no codes</source>
        <translation>keine Codes</translation>
    </message>
    <message>
        <source>copies must be 1 or more</source>
        <translation>die Anzahl der Kopien muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>the first label must be one of the sheet&apos;s 1 to %1</source>
        <translation>das erste Etikett muss eines der Etiketten 1 bis %1 des Blatts sein</translation>
    </message>
    <message>
        <source>no label of the sheet lies within the printable area</source>
        <translation>kein Etikett des Blatts liegt im druckbaren Bereich</translation>
    </message>
    <message>
        <source>the bar width reduction must be 0 to %1 mm (half a module)</source>
        <translation>die Balkenbreitenreduzierung muss 0 bis %1 mm betragen (ein halbes Modul)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of label numbers: &quot;1, 2 and 3&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>24-up 70 × 37 mm stock</source>
        <translation>70 × 37 mm, 24 je Blatt</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>the nominal size, %1 mm per module</source>
        <translation>in Nenngröße, %1 mm je Modul</translation>
    </message>
    <message>
        <source>%1 % of the nominal size, %2 mm per module</source>
        <translation>mit %1 % der Nenngröße, %2 mm je Modul</translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module)</source>
        <translation>die Etiketten messen %1 × %2 mm; ein Strichcode braucht mindestens %3 × %4 mm, selbst bei %5 % seiner Nenngröße (%6 mm je Modul)</translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module) and the text at 6 pt</source>
        <translation>
            <numerusform>die Etiketten messen %1 × %2 mm; ein Strichcode und %n Textzeile brauchen mindestens %3 × %4 mm, selbst bei %5 % seiner Nenngröße (%6 mm je Modul) und dem Text in 6 pt</numerusform>
            <numerusform>die Etiketten messen %1 × %2 mm; ein Strichcode und %n Textzeilen brauchen mindestens %3 × %4 mm, selbst bei %5 % seiner Nenngröße (%6 mm je Modul) und dem Text in 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>a roll of %1 × %2 mm labels</source>
        <translation>eine Rolle mit Etiketten zu %1 × %2 mm</translation>
    </message>
    <message>
        <source>the printer&apos;s left margin of %1 mm is in the way</source>
        <translation>der linke Rand des Druckers von %1 mm ist im Weg</translation>
    </message>
    <message>
        <source>the printer&apos;s top margin of %1 mm is in the way</source>
        <translation>der obere Rand des Druckers von %1 mm ist im Weg</translation>
    </message>
    <message>
        <source>the printer&apos;s right margin of %1 mm is in the way</source>
        <translation>der rechte Rand des Druckers von %1 mm ist im Weg</translation>
    </message>
    <message>
        <source>the printer&apos;s bottom margin of %1 mm is in the way</source>
        <translation>der untere Rand des Druckers von %1 mm ist im Weg</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says why no label lies within the printer&apos;s printable area, %2 which of its margins are in the way, separated by semicolons</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>bars shortened to %1 mm to fit the label</source>
        <extracomment>After the module on labels a printer&apos;s dots take only with shorter bars</extracomment>
        <translation>Striche auf %1 mm gekürzt, damit sie auf das Etikett passen</translation>
    </message>
    <message numerus="yes">
        <source>%n dot(s) a module, %1 mm at %2 dpi</source>
        <extracomment>The least module a printer of whole dots prints: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>%n Punkt je Modul, %1 mm bei %2 dpi</numerusform>
            <numerusform>%n Punkte je Modul, %1 mm bei %2 dpi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 and the text at 6 pt</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>die Etiketten messen %1 × %2 mm; ein Strichcode und %n Textzeile brauchen mindestens %3 × %4 mm, selbst beim kleinsten Modul (%5) und dem Text in 6 pt</numerusform>
            <numerusform>die Etiketten messen %1 × %2 mm; ein Strichcode und %n Textzeilen brauchen mindestens %3 × %4 mm, selbst beim kleinsten Modul (%5) und dem Text in 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>die Etiketten messen %1 × %2 mm; ein Strichcode braucht mindestens %3 × %4 mm, selbst beim kleinsten Modul (%5)</translation>
    </message>
    <message>
        <source>a label is at most %1 mm each way</source>
        <translation>ein Etikett misst höchstens %1 mm in jede Richtung</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source> mm</source>
        <extracomment>After a length in the labels dialog&apos;s fields: the unit, millimetres, with its space</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>Print labels</source>
        <extracomment>The labels dialog&apos;s title</extracomment>
        <translation>Etiketten drucken</translation>
    </message>
    <message>
        <source>%1: %2, for %3</source>
        <extracomment>A stock of labels: %1 its maker&apos;s name and number, %2 its page, columns, rows and label size, %3 what the maker sells it for</extracomment>
        <translation>%1: %2, für %3</translation>
    </message>
    <message>
        <source>%1: a roll of %2 × %3 mm labels</source>
        <extracomment>A label printer&apos;s roll: %1 its maker&apos;s name and number, %2 x %3 a label&apos;s width across the print head and its length</extracomment>
        <translation>%1: Rolle mit Etiketten zu %2 × %3 mm</translation>
    </message>
    <message>
        <source>Custom: the figures typed in below</source>
        <extracomment>The last stock of the list: the sheet&apos;s figures typed into the fields below it</extracomment>
        <translation>Benutzerdefiniert: die unten eingegebenen Maße</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Etiketten&amp;format:</translation>
    </message>
    <message>
        <source>Custom stock</source>
        <extracomment>The box of the custom stock&apos;s fields</extracomment>
        <translation>Benutzerdefiniertes Etikettenformat</translation>
    </message>
    <message>
        <source>C&amp;opies of each code:</source>
        <extracomment>A field&apos;s label: how many labels of each code, side by side; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Kopien je Code:</translation>
    </message>
    <message>
        <source>&amp;First label on the first sheet:</source>
        <extracomment>A field&apos;s label: the first label still free on a partly used sheet; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Erstes Etikett auf dem ersten Blatt:</translation>
    </message>
    <message>
        <source>Printer offset &amp;across:</source>
        <extracomment>A field&apos;s label: how far to move everything right for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Druckerversatz nach &amp;rechts:</translation>
    </message>
    <message>
        <source>Printer offset do&amp;wn:</source>
        <extracomment>A field&apos;s label: how far to move everything down for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Druckerversatz nach &amp;unten:</translation>
    </message>
    <message>
        <source>Preview page</source>
        <extracomment>The name of the field that chooses the preview&apos;s page, for a screen reader</extracomment>
        <translation>Vorschauseite</translation>
    </message>
    <message>
        <source>Pa&amp;ge:</source>
        <extracomment>The label of the preview&apos;s page field; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Seite:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>The labels dialog&apos;s button to the print dialog; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <extracomment>The labels dialog&apos;s button to save the sheets as a PDF; the letter after &amp; is its Alt key</extracomment>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>The ISO paper size</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size, 8.5 x 11 inches</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Page size:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Seitengröße:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <extracomment>A custom stock&apos;s field: labels across the sheet</extracomment>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <extracomment>A custom stock&apos;s field: labels down the sheet</extracomment>
        <translation>Reihen:</translation>
    </message>
    <message>
        <source>Label width:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Etikettenbreite:</translation>
    </message>
    <message>
        <source>Label height:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Etikettenhöhe:</translation>
    </message>
    <message>
        <source>Left margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s left edge to the first column&apos;s</extracomment>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s top edge to the first row&apos;s</extracomment>
        <translation>Oberer Rand:</translation>
    </message>
    <message>
        <source>Pitch across:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s left edge to the next one&apos;s</extracomment>
        <translation>Rastermaß waagerecht:</translation>
    </message>
    <message>
        <source>Pitch down:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s top edge to the next one&apos;s below</extracomment>
        <translation>Rastermaß senkrecht:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A line of the codes field and what was made of it, or why it is no code</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Nothing is printed or saved until every line is a code:</source>
        <extracomment>The status&apos;s first line, over the lines of the codes field that are no code</extracomment>
        <translation>Nichts wird gedruckt oder gespeichert, bis jede Zeile ein Code ist:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s).</source>
        <extracomment>After the first six lines that are no code: how many more there are</extracomment>
        <translation>
            <numerusform>und %n weitere Zeile.</numerusform>
            <numerusform>und %n weitere Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be printed: %1.</source>
        <extracomment>%1 says why the labels do not fit: the stock too small, a first label past the sheet</extracomment>
        <translation>Es kann nichts gedruckt werden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <comment>on sheets</comment>
        <extracomment>The count of labels in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n Etikett</numerusform>
            <numerusform>%n Etiketten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>labels on</comment>
        <extracomment>The count of sheets in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n Blatt</numerusform>
            <numerusform>%n Blättern</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3.</source>
        <extracomment>The status: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1 auf %2, die Strichcodes %3.</translation>
    </message>
    <message>
        <source>On the printer %1: %2.</source>
        <extracomment>%1 is the printer, %2 why the labels cannot be printed on it</extracomment>
        <translation>Auf dem Drucker %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>a PDF has</comment>
        <extracomment>The count of sheets a PDF has: &quot;A PDF has them all (2 sheets).&quot;</extracomment>
        <translation>
            <numerusform>%n Blatt</numerusform>
            <numerusform>%n Blätter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printed on %1, label(s) %2 of each sheet is/are left blank: the bar code would fall outside the printer&apos;s printable area. A PDF has them all (%3).</source>
        <extracomment>%1 is the printer, %2 the labels left blank (&quot;1, 2, 3 and 22&quot;), whose count chooses the form; %3 the sheets a PDF has (&quot;2 sheets&quot;)</extracomment>
        <translation>
            <numerusform>Beim Druck auf %1 bleibt Etikett %2 jedes Blatts leer: Der Strichcode läge außerhalb des druckbaren Bereichs des Druckers. Ein PDF enthält alle (%3).</numerusform>
            <numerusform>Beim Druck auf %1 bleiben die Etiketten %2 jedes Blatts leer: Die Strichcodes lägen außerhalb des druckbaren Bereichs des Druckers. Ein PDF enthält alle (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s) read so.</source>
        <extracomment>After the first six lines read as something other than typed: how many more</extracomment>
        <translation>
            <numerusform>und %n weitere so gelesene Zeile.</numerusform>
            <numerusform>und %n weitere so gelesene Zeilen.</numerusform>
        </translation>
    </message>
    <message>
        <source>no pages yet</source>
        <extracomment>After the preview&apos;s page field while there is nothing to show</extracomment>
        <translation>noch keine Seiten</translation>
    </message>
    <message numerus="yes">
        <source>of %n page(s)</source>
        <extracomment>After the preview&apos;s page field: &quot;Page: [1] of 2 pages&quot;</extracomment>
        <translation>
            <numerusform>von %n Seite</numerusform>
            <numerusform>von %n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>EAN-13 labels</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>EAN-13-Etiketten</translation>
    </message>
    <message>
        <source>Print label sheets</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog</extracomment>
        <translation>Etikettenblätter drucken</translation>
    </message>
    <message numerus="yes">
        <source>On %1, label(s) %2 of each sheet would have the bar code partly outside the printable area: they are left blank, and the codes go on the labels after them. Print?</source>
        <extracomment>Asked before printing: %1 is the printer, %2 the labels (&quot;1, 2, 3 and 22&quot;), whose count chooses the form</extracomment>
        <translation>
            <numerusform>Auf %1 läge der Strichcode von Etikett %2 jedes Blatts teilweise außerhalb des druckbaren Bereichs: Es bleibt leer, und die Codes kommen auf die Etiketten danach. Drucken?</numerusform>
            <numerusform>Auf %1 lägen die Strichcodes der Etiketten %2 jedes Blatts teilweise außerhalb des druckbaren Bereichs: Sie bleiben leer, und die Codes kommen auf die Etiketten danach. Drucken?</numerusform>
        </translation>
    </message>
    <message>
        <source>Not printed: %1.</source>
        <extracomment>In the status: %1 says why</extracomment>
        <translation>Nicht gedruckt: %1.</translation>
    </message>
    <message>
        <source>the codes, the stock or the sizes are not right yet</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>Codes, Etikettenformat oder Maße stimmen noch nicht</translation>
    </message>
    <message>
        <source>the printer has no page of the stock&apos;s size</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>der Drucker bietet die Seitengröße des Etikettenformats nicht an</translation>
    </message>
    <message>
        <source>the printer could not be opened</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>der Drucker ließ sich nicht öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n sheet(s) to %1.</source>
        <extracomment>In the status once printed: %1 is the printer, or the file printed to</extracomment>
        <translation>
            <numerusform>%n Blatt an %1 gesendet.</numerusform>
            <numerusform>%n Blätter an %1 gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save labels as</source>
        <extracomment>The title of the save dialog of the labels dialog</extracomment>
        <translation>Etiketten speichern unter</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>The save dialog&apos;s file type; the pattern in brackets stays as it is</extracomment>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>labels.pdf</source>
        <extracomment>The name the save dialog offers for the sheets; the extension stays .pdf</extracomment>
        <translation>etiketten.pdf</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sheet(s) as %1.</source>
        <extracomment>In the status once saved: %1 is the file</extracomment>
        <translation>
            <numerusform>%n Blatt als %1 gespeichert.</numerusform>
            <numerusform>%n Blätter als %1 gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>Nicht gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>One code per line: twelve digits, or thirteen with their check digit</source>
        <extracomment>Shown in the empty codes field</extracomment>
        <translation>Ein Code pro Zeile: zwölf Ziffern oder dreizehn mit Prüfziffer</translation>
    </message>
    <message>
        <source>&amp;Codes, one per line:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Codes, einer pro Zeile:</translation>
    </message>
    <message>
        <source>Type or paste the codes, one per line.</source>
        <extracomment>The status while the codes field is empty</extracomment>
        <translation>Die Codes eingeben oder einfügen, einen pro Zeile.</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n code(s) is cut short with “…” to fit the labels.</source>
        <extracomment>The status where some codes&apos; text is too long for the labels even at 6 pt</extracomment>
        <translation>
            <numerusform>Der Text von %n Code wird mit „…“ gekürzt, damit er auf die Etiketten passt.</numerusform>
            <numerusform>Der Text von %n Codes wird mit „…“ gekürzt, damit er auf die Etiketten passt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3: at the nominal size a bar code is %4 × %5 mm, larger than the %6 × %7 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;96.1 % of the nominal size, 0.317 mm per module&quot;), %4 x %5 a bar code&apos;s size at the nominal size, %6 x %7 a label&apos;s less its margins</extracomment>
        <translation>%1 auf %2, die Strichcodes %3: In Nenngröße misst ein Strichcode %4 × %5 mm, mehr als die %6 × %7 mm innerhalb der 1-mm-Ränder eines Etiketts.</translation>
    </message>
    <message>
        <source>Open &amp;list…</source>
        <extracomment>The labels dialog&apos;s button that reads the codes from a file, a list or a spreadsheet&apos;s table; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Liste öffnen…</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <extracomment>The box of the fields that say which of a table&apos;s columns go where</extracomment>
        <translation>Spalten der Tabelle</translation>
    </message>
    <message>
        <source>Code:</source>
        <extracomment>The table&apos;s column that holds the codes</extracomment>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <extracomment>The table&apos;s column that says how many labels of each row</extracomment>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Text line 1:</source>
        <extracomment>The table&apos;s column printed as the first line of text on each label</extracomment>
        <translation>Textzeile 1:</translation>
    </message>
    <message>
        <source>Text line 2:</source>
        <extracomment>The table&apos;s column printed as the second line of text on each label</extracomment>
        <translation>Textzeile 2:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>A column of a table without a header (or with an empty one), by its number</extracomment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>The preview&apos;s buttons, also named so for a screen reader</extracomment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit width</source>
        <extracomment>The preview&apos;s button that makes the page as wide as the preview</extracomment>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Whole page</source>
        <extracomment>The preview&apos;s button that shows the whole page</extracomment>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The choice of no column, for the quantity or a line of text</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Open list</source>
        <extracomment>The title of the file dialog that opens a list of codes</extracomment>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>Lists and tables (*.csv *.tsv *.txt)</source>
        <extracomment>The open dialog&apos;s file types; the patterns in brackets stay as they are</extracomment>
        <translation>Listen und Tabellen (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Not read: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it could not be read (as the system says it)</extracomment>
        <translation>Nicht gelesen: %1: %2.</translation>
    </message>
    <message>
        <source>Not read: %1 is larger than 16 MB, too large for a list.</source>
        <extracomment>In the status: %1 is the file, too large to be a list of labels</extracomment>
        <translation>Nicht gelesen: %1 ist größer als 16 MB, zu groß für eine Liste.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>A line of a table, the column the message is about, and what was made of it or why it is no code</extracomment>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Nothing is printed or saved: %1</source>
        <extracomment>%1 says why the table cannot be read, as the reader of lists says it</extracomment>
        <translation>Nichts wird gedruckt oder gespeichert: %1</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Balkenbreitenreduktion:</translation>
    </message>
    <message>
        <source>&amp;Test page…</source>
        <extracomment>The labels dialog&apos;s button that prints the stock&apos;s outlines to check the printer&apos;s offset; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Testseite…</translation>
    </message>
    <message>
        <source>EAN-13 labels test page</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>EAN-13-Etiketten, Testseite</translation>
    </message>
    <message>
        <source>test-page.pdf</source>
        <extracomment>The name the print dialog offers for the test page printed to a file; the extension stays .pdf</extracomment>
        <translation>testseite.pdf</translation>
    </message>
    <message>
        <source>Print a test page</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog&apos;s Test page button</extracomment>
        <translation>Testseite drucken</translation>
    </message>
    <message>
        <source>Sent a test page to %1: where its outlines fall beside the labels, the ruler reads the offset to give.</source>
        <extracomment>In the status once the test page is printed: %1 is the printer, or the file printed to</extracomment>
        <translation>Testseite an %1 gesendet: Wo ihre Umrisse neben den Etiketten liegen, zeigt das Lineal den einzugebenden Versatz.</translation>
    </message>
    <message>
        <source>Custom roll</source>
        <extracomment>The box of the custom roll&apos;s fields: a label printer&apos;s roll, one label a page</extracomment>
        <translation>Benutzerdefinierte Rolle</translation>
    </message>
    <message>
        <source>Label length:</source>
        <extracomment>A custom roll&apos;s field: a label&apos;s length along the roll, as it comes out of the printer</extracomment>
        <translation>Etikettenlänge:</translation>
    </message>
    <message>
        <source>Custom roll: the label&apos;s size typed in below</source>
        <extracomment>A stock of the list: a label printer&apos;s roll whose label size is typed into the fields below it</extracomment>
        <translation>Benutzerdefinierte Rolle: die unten eingegebene Etikettengröße</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2.</source>
        <extracomment>The status on a roll, each label its own page: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1, eines pro Seite, die Strichcodes %2.</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2: at the nominal size a bar code is %3 × %4 mm, larger than the %5 × %6 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status on a roll, each label its own page, where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size, %3 x %4 a bar code&apos;s size at the nominal size, %5 x %6 a label&apos;s less its margins</extracomment>
        <translation>%1, eines pro Seite, die Strichcodes %2: In Nenngröße misst ein Strichcode %3 × %4 mm, mehr als die %5 × %6 mm innerhalb der 1-mm-Ränder eines Etiketts.</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotation marks around a piece of text named in a message.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message numerus="yes">
        <source>No column %1: the list has %n column(s)</source>
        <extracomment>%1 is the column&apos;s number as given; %n the columns the list has</extracomment>
        <translation>
            <numerusform>Keine Spalte %1: Die Liste hat %n Spalte</numerusform>
            <numerusform>Keine Spalte %1: Die Liste hat %n Spalten</numerusform>
        </translation>
    </message>
    <message>
        <source>No column is named %1: the list has no header line</source>
        <translation>Keine Spalte heißt %1: Die Liste hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>No column is named %1</source>
        <translation>Keine Spalte heißt %1</translation>
    </message>
    <message>
        <source>At most two text columns can be named</source>
        <translation>Höchstens zwei Textspalten können angegeben werden</translation>
    </message>
    <message>
        <source>No quantity: a whole number of labels is needed</source>
        <translation>Keine Menge: Eine ganze Zahl von Etiketten ist nötig</translation>
    </message>
    <message>
        <source>The quantity %1 is not a whole number of labels</source>
        <extracomment>%1 is the quantity field as it stands</extracomment>
        <translation>Die Menge %1 ist keine ganze Zahl von Etiketten</translation>
    </message>
    <message>
        <source>The quantity %1 is more than %2 labels of one code</source>
        <extracomment>%1 is the quantity given, %2 the most a row may ask for</extracomment>
        <translation>Die Menge %1 ist mehr als %2 Etiketten eines Codes</translation>
    </message>
    <message>
        <source>No code</source>
        <translation>Kein Code</translation>
    </message>
    <message>
        <source>No column holds codes: name the column of codes</source>
        <translation>Keine Spalte enthält Codes: Die Spalte der Codes angeben</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds a tab must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns)</extracomment>
        <translation>Mehr Felder (%1) als die Kopfzeile (%2): ein Feld mit einem Tabulator muss in Anführungszeichen stehen</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds %3 must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns), %3 the separator in quotation marks</extracomment>
        <translation>Mehr Felder (%1) als die Kopfzeile (%2): ein Feld mit %3 muss in Anführungszeichen stehen</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Bar code</source>
        <extracomment>The print dialog&apos;s tab of the bar code&apos;s own options</extracomment>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source> mm</source>
        <extracomment>After the bar width reduction: the unit, millimetres, with its space</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key</extracomment>
        <translation>Balkenbreiten&amp;reduktion:</translation>
    </message>
    <message>
        <source>Bar width reduction</source>
        <translation>Balkenbreitenreduktion</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>bars %1 mm narrower</source>
        <translation>Striche %1 mm schmaler</translation>
    </message>
    <message numerus="yes">
        <source>%1 mm per module (%2 %): %Ln dot(s) at %3 dpi</source>
        <extracomment>%1 the module in mm, %2 its share of the nominal 0.33 mm, %Ln dots, %3 the printer&apos;s resolution in dots per inch</extracomment>
        <translation>
            <numerusform>%1 mm je Modul (%2 %): %Ln Punkt bei %3 dpi</numerusform>
            <numerusform>%1 mm je Modul (%2 %): %Ln Punkte bei %3 dpi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bars %Ln dot(s) narrower (%1 mm)</source>
        <extracomment>After the module: the bar width reduction in dots and in mm</extracomment>
        <translation>
            <numerusform>Striche %Ln Punkt schmaler (%1 mm)</numerusform>
            <numerusform>Striche %Ln Punkte schmaler (%1 mm)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPreview</name>
    <message>
        <source>Preview of the sheets</source>
        <extracomment>The labels dialog&apos;s picture of the pages, as a screen reader names it</extracomment>
        <translation>Vorschau der Blätter</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The preview&apos;s description for a screen reader: the page it shows and the count</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>First twelve digits of the article number</source>
        <extracomment>The input box&apos;s name, as a screen reader says it</extracomment>
        <translation>Erste zwölf Ziffern der Artikelnummer</translation>
    </message>
    <message>
        <source>Generate check</source>
        <extracomment>The button that makes the check digit and the bar code of the twelve digits typed; it must fit 96 x 23 px</extracomment>
        <translation>Prüfziffer berechnen</translation>
    </message>
    <message>
        <source>The full article number with its check digit</source>
        <extracomment>The label under the input box that shows the 13 digits</extracomment>
        <translation>Die vollständige Artikelnummer mit Prüfziffer</translation>
    </message>
    <message>
        <source>The last message</source>
        <extracomment>The message line: why a text makes no bar code, what was copied, saved or printed</extracomment>
        <translation>Die letzte Meldung</translation>
    </message>
    <message>
        <source>&amp;Make it (Alt+M)</source>
        <extracomment>A link-like button after the message that a code also reads as a UPC-A number: it makes that number&apos;s EAN-13. The letter after &amp; and the one in Alt+ must be the same</extracomment>
        <translation>&amp;Erzeugen (Alt+E)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A message, then the UPC-A offer that stays after it in the message line</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Make EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s name for a screen reader: %1 is the 13-digit code it makes</extracomment>
        <translation>EAN-13 %1 erzeugen</translation>
    </message>
    <message>
        <source>%1. Alt+M makes it</source>
        <extracomment>Heard after a new code: %1 says that the twelve digits also read as a UPC-A number and names its EAN-13; the key is the UPC-A offer&apos;s (Make it) Alt key</extracomment>
        <translation>%1. Alt+E erzeugt diesen Code</translation>
    </message>
    <message>
        <source>Also UPC-A: EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s sentence made short to fit the message line; %1 is the 13-digit code the offer makes. The code must stay whole</extracomment>
        <translation>Auch UPC-A: EAN-13 %1</translation>
    </message>
    <message>
        <source>Add-on</source>
        <extracomment>The title of the dialog that asks for the add-on</extracomment>
        <translation>Zusatzcode</translation>
    </message>
    <message>
        <source>The add-on&apos;s 2 or 5 digits, or none:</source>
        <extracomment>In the add-on dialog: books carry a 5-digit price, magazines a 2-digit issue</extracomment>
        <translation>Die 2 oder 5 Ziffern des Zusatzcodes, oder keine:</translation>
    </message>
    <message>
        <source>UPC-A number, 11 or 12 digits</source>
        <extracomment>The input box&apos;s name, as a screen reader says it, while it takes UPC-A numbers</extracomment>
        <translation>UPC-A-Nummer, 11 oder 12 Ziffern</translation>
    </message>
    <message>
        <source>UPC-E number, 6 to 8 digits</source>
        <extracomment>The input box&apos;s name while it takes UPC-E numbers</extracomment>
        <translation>UPC-E-Nummer, 6 bis 8 Ziffern</translation>
    </message>
    <message>
        <source>EAN-8 number, 7 or 8 digits</source>
        <extracomment>The input box&apos;s name while it takes EAN-8 numbers</extracomment>
        <translation>EAN-8-Nummer, 7 oder 8 Ziffern</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them)</source>
        <translation>Die ISBN ist nicht gegliedert: die Nummernbereiche der ISBN-Agentur sind nicht installiert (Debians Paket python3-stdnum enthält sie)</translation>
    </message>
</context>
</TS>
