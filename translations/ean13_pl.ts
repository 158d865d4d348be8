<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BarcodeGestures</name>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>Rysunek SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy bar code</source>
        <extracomment>An item of the bar code menu and of the input box&apos;s menu</extracomment>
        <translation>Skopiuj kod kreskowy</translation>
    </message>
    <message>
        <source>Save bar code as…</source>
        <extracomment>An item of the bar code menu: opens the save dialog</extracomment>
        <translation>Zachowaj kod kreskowy jako…</translation>
    </message>
    <message>
        <source>Print bar code…</source>
        <extracomment>An item of the bar code menu: opens the print dialog</extracomment>
        <translation>Wydrukuj kod kreskowy…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <extracomment>An item of the bar code menu: opens the dialog that prints sheets of labels</extracomment>
        <translation>Wydrukuj etykiety…</translation>
    </message>
    <message>
        <source>Copied bar code %1: a picture and its digits</source>
        <extracomment>In the message line after Ctrl+C; %1 is the 13-digit code</extracomment>
        <translation>Skopiowano kod kreskowy %1: obraz i jego cyfry</translation>
    </message>
    <message>
        <source>Nothing to save yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+S before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Nie ma jeszcze czego zachować: kod kreskowy tworzy przycisk „Oblicz cyfrę kontrolną”</translation>
    </message>
    <message>
        <source>Nothing to print yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+P before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Nie ma jeszcze czego wydrukować: kod kreskowy tworzy przycisk „Oblicz cyfrę kontrolną”</translation>
    </message>
    <message>
        <source>Save bar code as</source>
        <extracomment>The save dialog&apos;s title</extracomment>
        <translation>Zachowaj kod kreskowy jako</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before the save replaces a file; %1 is the file&apos;s name</extracomment>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>The title of the message box of a save that failed</extracomment>
        <translation>Nie zachowano</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>Nie zachowano: %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is the file saved</extracomment>
        <translation>Zachowano %1</translation>
    </message>
    <message>
        <source>EAN-13 %1</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; %1 is the 13-digit code</extracomment>
        <translation>EAN-13 %1</translation>
    </message>
    <message>
        <source>Print bar code</source>
        <extracomment>The print dialog&apos;s title</extracomment>
        <translation>Drukowanie kodu kreskowego</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <extracomment>In the message line once printed; %1 is the printer, or the file printed to</extracomment>
        <translation>Wysłano do %1</translation>
    </message>
    <message>
        <source>Not printed</source>
        <extracomment>The title of the message box of a print that failed</extracomment>
        <translation>Nie wydrukowano</translation>
    </message>
    <message>
        <source>Not printed on %1: the bar code needs %2 × %3 mm; the page&apos;s printable area is %4 × %5 mm, and the bar code is never made smaller</source>
        <extracomment>%1 is the printer; %2 x %3 the bar code&apos;s size, %4 x %5 the printable area&apos;s</extracomment>
        <translation>Nie wydrukowano na %1: kod kreskowy wymaga %2 × %3 mm, obszar wydruku strony ma %4 × %5 mm, a kod kreskowy nigdy nie jest zmniejszany</translation>
    </message>
    <message>
        <source>Not printed on %1: the printer could not be opened</source>
        <extracomment>%1 is the printer</extracomment>
        <translation>Nie wydrukowano na %1: nie udało się otworzyć drukarki</translation>
    </message>
    <message>
        <source>Saved %1; %2 added, as “%3” names no type of SVG, PNG or PDF</source>
        <extracomment>%1 is the file saved; %2 its type&apos;s extension (.svg, .png or .pdf), added to %3, the name the user typed</extracomment>
        <translation>Zachowano %1; dodano %2, bo „%3” nie wskazuje typu SVG, PNG ani PDF</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is &quot;Sent to&quot; the printer, %2 the module used: &quot;0.375 mm per module (114 %): 3 dots at 203 dpi&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Add-on…</source>
        <extracomment>An item of the bar code menu: opens a dialog for the 2 or 5 digits right of the bar code</extracomment>
        <translation>Kod dodatkowy…</translation>
    </message>
</context>
<context>
    <name>BarcodeImage</name>
    <message>
        <source>EAN-13 bar code %1</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its 13 digits</extracomment>
        <translation>Kod kreskowy EAN-13 %1</translation>
    </message>
    <message>
        <source>No EAN-13 bar code yet</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader before the first code</extracomment>
        <translation>Nie ma jeszcze kodu kreskowego EAN-13</translation>
    </message>
    <message>
        <source>Ctrl+C copies it on the Generate check button, and in the input box when nothing is selected there (with text selected it copies the text); so does the bar code menu: the Menu key or Shift+F10</source>
        <extracomment>The drawn bar code&apos;s description for a screen reader: how to copy it; &quot;Generate check&quot; is the button&apos;s caption, the Menu key the keyboard&apos;s</extracomment>
        <translation>Ctrl+C kopiuje go, gdy aktywny jest przycisk „Oblicz cyfrę kontrolną”, a w polu tekstowym wtedy, gdy nic w nim nie zaznaczono (przy zaznaczonym tekście kopiuje tekst); to samo robi menu kodu kreskowego: klawisz Menu lub Shift+F10</translation>
    </message>
    <message>
        <source>Generate check makes one from the twelve digits typed</source>
        <extracomment>The drawn bar code&apos;s description before the first code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Przycisk „Oblicz cyfrę kontrolną” tworzy kod z dwunastu wpisanych cyfr</translation>
    </message>
    <message>
        <source>%1 bar code %2</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its kind (UPC-A, UPC-E, EAN-8 or EAN-13), %2 its digits</extracomment>
        <translation>Kod kreskowy %1 %2</translation>
    </message>
    <message>
        <source>, add-on %1</source>
        <extracomment>After the drawn bar code&apos;s name: %1 is the 2 or 5 digits of its add-on</extracomment>
        <translation>, kod dodatkowy %1</translation>
    </message>
</context>
<context>
    <name>BookLine</name>
    <message>
        <source>the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them; or name a RangeMessage.xml with --isbn-ranges)</source>
        <translation>zakresy agencji ISBN nie są zainstalowane (zawiera je pakiet Debiana python3-stdnum; można też wskazać plik RangeMessage.xml opcją --isbn-ranges)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no ISBN ranges</source>
        <translation>%1 nie zawiera zakresów ISBN</translation>
    </message>
    <message>
        <source>%1 is not the ISBN agency&apos;s RangeMessage.xml: %2 (line %3)</source>
        <translation>%1 nie jest plikiem RangeMessage.xml agencji ISBN: %2 (wiersz %3)</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: %1</source>
        <translation>ISBN nie jest podzielony łącznikami: %1</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges give no group or publisher for %1</source>
        <translation>ISBN nie jest podzielony łącznikami: zakresy agencji ISBN nie podają grupy ani wydawcy dla %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twelve digits, or thirteen with their check digit.</source>
        <translation>Dwanaście cyfr albo trzynaście z cyfrą kontrolną.</translation>
    </message>
    <message>
        <source>give codes as arguments or with -i, not both</source>
        <translation>podaj kody jako argumenty albo przez -i, nie na oba sposoby</translation>
    </message>
    <message>
        <source>no code given</source>
        <translation>nie podano kodu</translation>
    </message>
    <message>
        <source>-o and -d do not go together</source>
        <translation>opcji -o i -d nie można użyć razem</translation>
    </message>
    <message>
        <source>--start and --copies go with --labels</source>
        <translation>--start i --copies działają tylko z --labels</translation>
    </message>
    <message>
        <source>-o writes one code given as an argument; use -d for several</source>
        <translation>-o zapisuje jeden kod podany jako argument; dla kilku kodów użyj -d</translation>
    </message>
    <message>
        <source>--labels: no stock is named &apos;%1&apos;; --list-stocks lists them</source>
        <translation>--labels: nie ma rodzaju etykiet o nazwie „%1”; wymienia je --list-stocks</translation>
    </message>
    <message>
        <source>--labels writes one PDF: give -o FILE.pdf</source>
        <translation>--labels zapisuje jeden plik PDF: podaj -o FILE.pdf</translation>
    </message>
    <message>
        <source>--labels writes PDF only</source>
        <translation>--labels zapisuje tylko PDF</translation>
    </message>
    <message>
        <source>a label of %1&apos;s sheet</source>
        <translation>numer etykiety na arkuszu %1</translation>
    </message>
    <message>
        <source>a number of copies</source>
        <translation>liczbę kopii</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Więcej informacji daje polecenie „%1 --help”.
</translation>
    </message>
    <message>
        <source>-t takes svg, png or pdf, not &apos;%1&apos;</source>
        <translation>-t przyjmuje svg, png lub pdf, a nie „%1”</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>argument %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>%1: no codes in it</source>
        <translation>%1: nie zawiera kodów</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>jest katalogiem</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>nie ma takiego katalogu</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version.</source>
        <translation>Wyświetla nazwę i wersję programu.</translation>
    </message>
    <message>
        <source>Writes the one CODE into FILE; &apos;-&apos; is standard output.</source>
        <translation>Zapisuje jeden kod CODE do pliku FILE; „-” to standardowe wyjście.</translation>
    </message>
    <message>
        <source>svg, png or pdf. Default: FILE&apos;s extension, else svg.</source>
        <translation>svg, png lub pdf. Domyślnie: rozszerzenie pliku FILE, a bez niego svg.</translation>
    </message>
    <message>
        <source>Writes each code into DIR/&lt;its 13 digits&gt;.TYPE. Default: the current folder.</source>
        <translation>Zapisuje każdy kod do DIR/&lt;jego 13 cyfr&gt;.TYPE. Domyślnie: bieżący katalog.</translation>
    </message>
    <message>
        <source>Starts on label N of the first sheet, leaving the N-1 before it blank. Default: 1.</source>
        <translation>Zaczyna od etykiety N pierwszego arkusza, zostawiając N-1 etykiet przed nią pustych. Domyślnie: 1.</translation>
    </message>
    <message>
        <source>N labels of each code, side by side. Default: 1.</source>
        <translation>N etykiet każdego kodu, obok siebie. Domyślnie: 1.</translation>
    </message>
    <message>
        <source>Lists the label stocks: name, page, columns x rows, label size and the products each fits.</source>
        <translation>Wymienia rodzaje etykiet: nazwę, stronę, kolumny x wiersze, rozmiar etykiety oraz produkty, do których pasuje każdy z nich.</translation>
    </message>
    <message>
        <source>%1 takes %2, %3 to %4, not &apos;%5&apos;</source>
        <extracomment>%1 is the option (--start, --copies), %2 what it takes, %3 to %4 its least and greatest, %5 the value given</extracomment>
        <translation>%1 przyjmuje %2, od %3 do %4, a nie „%5”</translation>
    </message>
    <message>
        <source>%1: %2 is none of the types; name the file .svg, .png or .pdf, or give -t</source>
        <extracomment>%1 is the file named, %2 its extension with its dot (.jpg)</extracomment>
        <translation>%1: %2 nie jest żadnym z typów; nadaj plikowi rozszerzenie .svg, .png lub .pdf albo podaj -t</translation>
    </message>
    <message>
        <source>--code-column, --quantity-column and --text-column name the columns of a list: give -i FILE</source>
        <translation>--code-column, --quantity-column i --text-column wskazują kolumny listy: podaj -i FILE</translation>
    </message>
    <message>
        <source>--text-column is given at most twice, --code-column and --quantity-column once</source>
        <translation>--text-column podaje się najwyżej dwa razy, --code-column i --quantity-column raz</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>uwaga: %1</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%1 is the column&apos;s name in the file&apos;s header, or its number</extracomment>
        <translation>kolumna %1: %2</translation>
    </message>
    <message>
        <source>%1 labels asked for; one run makes at most %2</source>
        <extracomment>%1 is the labels asked for, copies counted; %2 the most one run makes</extracomment>
        <translation>zażądano %1 etykiet; jedno uruchomienie tworzy najwyżej %2</translation>
    </message>
    <message>
        <source>Reads the codes from FILE: one per line, blank lines and lines starting with # skipped; or a table&apos;s column of codes. &apos;-&apos; is standard input.</source>
        <translation>Czyta kody z pliku FILE: jeden w wierszu, z pominięciem pustych wierszy i wierszy zaczynających się od #, albo kolumnę kodów tabeli. „-” to standardowe wejście.</translation>
    </message>
    <message>
        <source>The table&apos;s column of codes, by its name in the header line or its number from 1. Default: found by its name or its content.</source>
        <translation>Kolumna kodów w tabeli, według nazwy w wierszu nagłówka lub numeru od 1. Domyślnie: znaleziona po nazwie lub zawartości.</translation>
    </message>
    <message>
        <source>With --labels: the column that says how many labels of each row&apos;s code; 0 leaves the row out.</source>
        <translation>Z --labels: kolumna mówiąca, ile etykiet dostaje kod każdego wiersza; 0 pomija wiersz.</translation>
    </message>
    <message>
        <source>With --labels: a column whose text each of the row&apos;s labels carries as a line. Given twice, two lines.</source>
        <translation>Z --labels: kolumna, której tekst każda etykieta wiersza niesie jako linię. Podana dwa razy: dwie linie.</translation>
    </message>
    <message>
        <source>%1: no labels to make: every row&apos;s quantity is 0</source>
        <extracomment>%1 is the list&apos;s file</extracomment>
        <translation>%1: brak etykiet do zrobienia: ilość w każdym wierszu wynosi 0</translation>
    </message>
    <message>
        <source>A FILE may be a table as spreadsheets save it (CSV: comma, semicolon or tab,
with a header line or none). Its codes are found under a header such as EAN
or GTIN, or in the first column of codes. For a shop&apos;s list with the
products&apos; names and how many labels of each:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</source>
        <extracomment>The command line&apos;s help, after the one above: keep every line within 79 columns, and the command line and the option names as they are.</extracomment>
        <translation>FILE może być tabelą zapisaną przez arkusz kalkulacyjny (CSV: przecinek,
średnik lub tabulator, z wierszem nagłówka lub bez). Kody są szukane pod
nagłówkiem takim jak EAN lub GTIN albo w pierwszej kolumnie z kodami. Dla
listy sklepu z nazwami produktów i liczbą etykiet każdego z nich:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</translation>
    </message>
    <message numerus="yes">
        <source>note: the text of %n code(s) is cut short with “…” to fit the labels: %1</source>
        <extracomment>%n counts the codes, %1 names the first few by their 13 digits</extracomment>
        <translation>
            <numerusform>uwaga: tekst %n kodu skrócono znakiem „…”, by zmieścił się na etykietach: %1</numerusform>
            <numerusform>uwaga: tekst %n kodów skrócono znakiem „…”, by zmieścił się na etykietach: %1</numerusform>
            <numerusform>uwaga: tekst %n kodów skrócono znakiem „…”, by zmieścił się na etykietach: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>-s takes ean13, upca, upce or ean8, not &apos;%1&apos;</source>
        <translation>-s przyjmuje ean13, upca, upce lub ean8, a nie „%1”</translation>
    </message>
    <message>
        <source>made EAN-13 %1; for the UPC-A article&apos;s code give --symbology upca</source>
        <translation>utworzono EAN-13 %1; kod artykułu UPC-A daje opcja --symbology upca</translation>
    </message>
    <message>
        <source>ean13, upca, upce or ean8 (ean-13, upc-a, ... too). Default: ean13.</source>
        <translation>ean13, upca, upce lub ean8 (także ean-13, upc-a...). Domyślnie: ean13.</translation>
    </message>
    <message>
        <source>Adds the 2- or 5-digit add-on DIGITS right of every code that has none of its own after a + (9783161484100+51995).</source>
        <translation>Dodaje 2- lub 5-cyfrowy kod dodatkowy DIGITS po prawej każdego kodu, który nie ma własnego po znaku + (9783161484100+51995).</translation>
    </message>
    <message>
        <source>Leaves off the ISBN, ISMN or ISSN line above the codes of books, scores and serials (978, 979, 977).</source>
        <translation>Pomija wiersz ISBN, ISMN lub ISSN nad kodami książek, nut i czasopism (978, 979, 977).</translation>
    </message>
    <message>
        <source>Hyphenates ISBNs by FILE, the ISBN agency&apos;s RangeMessage.xml. Default: the ranges of Debian&apos;s python3-stdnum.</source>
        <translation>Dzieli numery ISBN łącznikami według FILE, pliku RangeMessage.xml agencji ISBN. Domyślnie: zakresy z pakietu Debiana python3-stdnum.</translation>
    </message>
    <message>
        <source>each code makes one file, without text: --quantity-column and --text-column are left out</source>
        <translation>każdy kod daje jeden plik, bez tekstu: --quantity-column i --text-column są pomijane</translation>
    </message>
    <message>
        <source>a printer&apos;s resolution in dpi</source>
        <translation>rozdzielczość drukarki w dpi</translation>
    </message>
    <message>
        <source>--bar-reduction takes millimetres, 0 to %1 (half a module), not &apos;%2&apos;</source>
        <extracomment>%1 the most in mm, %2 the value given</extracomment>
        <translation>--bar-reduction przyjmuje milimetry, od 0 do %1 (pół modułu), a nie „%2”</translation>
    </message>
    <message>
        <source>Makes the files for a printer of N dots per inch: every module the same whole number of its dots, every edge on a dot. Default: the nominal 0.33 mm.</source>
        <translation>Tworzy pliki dla drukarki o N punktach na cal: każdy moduł to ta sama całkowita liczba jej punktów, każda krawędź na punkcie. Domyślnie: nominalne 0,33 mm.</translation>
    </message>
    <message>
        <source>Makes every bar MM narrower and every space as much wider, for a printer that grows bars; in whole dots with --dpi. Default: 0.</source>
        <translation>Zwęża każdą kreskę o MM i o tyle samo poszerza każdą przerwę, dla drukarek pogrubiających kreski; z --dpi w całych punktach. Domyślnie: 0.</translation>
    </message>
    <message>
        <source>--offset goes with --labels</source>
        <translation>opcji --offset można użyć tylko z --labels</translation>
    </message>
    <message>
        <source>--offset takes X,Y in millimetres, each from -%1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 the largest offset in mm, %2 the value given</extracomment>
        <translation>--offset przyjmuje X,Y w milimetrach, każde od -%1 do %1, a nie „%2”</translation>
    </message>
    <message>
        <source>Lays the codes out on sheets of STOCK&apos;s labels, one code per label, into the PDF -o names. A roll: its name, or its size (57x32mm, 2.25x1.25in), one label a page.</source>
        <translation>Rozmieszcza kody na arkuszach etykiet rodzaju STOCK, po jednym na etykietę, w pliku PDF z -o. Rolka: jej nazwa lub rozmiar (57x32mm, 2.25x1.25in), jedna etykieta na stronę.</translation>
    </message>
    <message>
        <source>Moves everything on the labels&apos; pages X mm right and Y mm down, for a printer that lands a little off; negative values move left and up.</source>
        <translation>Przesuwa wszystko na stronach etykiet o X mm w prawo i Y mm w dół, dla drukarki, która drukuje nieco obok; wartości ujemne przesuwają w lewo i w górę.</translation>
    </message>
    <message>
        <source>--test-page goes with --labels</source>
        <translation>opcji --test-page można użyć tylko z --labels</translation>
    </message>
    <message>
        <source>--test-page prints no codes</source>
        <translation>--test-page nie drukuje kodów</translation>
    </message>
    <message>
        <source>With --labels, a page of the stock&apos;s label outlines, a cross at each centre and a ruler, no codes: held against the stock, it shows the offset to give.</source>
        <translation>Z --labels strona z obrysami etykiet, krzyżykiem w środku każdej i linijką, bez kodów: przyłożona do arkusza pokazuje, jakie przesunięcie podać.</translation>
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
        <translation>Tworzy kody kreskowe EAN-13, UPC-A, UPC-E i EAN-8. Bez argumentów otwiera
swoje okno, a z nimi zapisuje pliki i żadnego okna nie otwiera.

  Project1 [-t svg|png|pdf] -o FILE CODE   jeden kod do pliku FILE („-”:
                                           standardowe wyjście)
  Project1 [-t TYPE] [-d DIR] CODE...      każdy kod do DIR/&lt;13 cyfr&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      kody z pliku FILE, jeden w wierszu
                                           („-”: standardowe wejście)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     arkusze etykiet, jeden kod na każdej
  Project1 --list-stocks                   rodzaje etykiet dla --labels

CODE dla EAN-13 to dwanaście cyfr albo trzynaście zakończonych cyfrą
kontrolną; cyfry dowolnego pisma, spacje i łączniki są odczytywane tak jak w
oknie. Jeśli któryś kod jest błędny, program wskazuje każdy błędny i niczego
nie zapisuje.</translation>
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
        <translation>-s upca przyjmuje 11 lub 12 cyfr, -s upce od 6 do 8, -s ean8 7 lub 8.
CODE+DIGITS albo --add-on DIGITS dla każdego kodu dodaje 2- lub 5-cyfrowy kod
dodatkowy: cenę książki, numer czasopisma. Kod 978 lub 979 ma nad symbolem
wiersz ISBN (979-0: ISMN), podzielony łącznikami według zakresów z pakietu
Debiana python3-stdnum albo z --isbn-ranges FILE; kod 977 – swój ISSN.
--no-book-line pomija ten wiersz.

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
        <translation>„%1”</translation>
    </message>
    <message>
        <source>%1: the check digit of these twelve is %2, not %3</source>
        <translation>%1: cyfra kontrolna tych dwunastu cyfr to %2, a nie %3</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n cyfra nie mieści się: pole jest pełne</numerusform>
            <numerusform>%n cyfry nie mieszczą się: pole jest pełne</numerusform>
            <numerusform>%n cyfr nie mieści się: pole jest pełne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n znak nie mieści się: pole jest pełne</numerusform>
            <numerusform>%n znaki nie mieszczą się: pole jest pełne</numerusform>
            <numerusform>%n znaków nie mieści się: pole jest pełne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n cyfra nie mieści się: pole mieści dwanaście</numerusform>
            <numerusform>%n cyfry nie mieszczą się: pole mieści dwanaście</numerusform>
            <numerusform>%n cyfr nie mieści się: pole mieści dwanaście</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n znak nie mieści się: pole mieści dwanaście</numerusform>
            <numerusform>%n znaki nie mieszczą się: pole mieści dwanaście</numerusform>
            <numerusform>%n znaków nie mieści się: pole mieści dwanaście</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n cyfra nie mieści się: w polu zmieści się jeszcze %1</numerusform>
            <numerusform>%n cyfry nie mieszczą się: w polu zmieści się jeszcze %1</numerusform>
            <numerusform>%n cyfr nie mieści się: w polu zmieści się jeszcze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n znak nie mieści się: w polu zmieści się jeszcze %1</numerusform>
            <numerusform>%n znaki nie mieszczą się: w polu zmieści się jeszcze %1</numerusform>
            <numerusform>%n znaków nie mieści się: w polu zmieści się jeszcze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): a code has twelve, or thirteen with its check digit</source>
        <translation>
            <numerusform>%n cyfra: kod ma dwanaście cyfr albo trzynaście z cyfrą kontrolną</numerusform>
            <numerusform>%n cyfry: kod ma dwanaście cyfr albo trzynaście z cyfrą kontrolną</numerusform>
            <numerusform>%n cyfr: kod ma dwanaście cyfr albo trzynaście z cyfrą kontrolną</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a digit</source>
        <translation>%1 nie jest cyfrą</translation>
    </message>
    <message>
        <source>%1 is a number a spreadsheet has rounded: its last digits are lost. Format the column as text, then copy the code again</source>
        <translation>%1 to liczba zaokrąglona przez arkusz kalkulacyjny: jej ostatnie cyfry przepadły. Sformatuj kolumnę jako tekst i skopiuj kod ponownie</translation>
    </message>
    <message>
        <source>%1: the ISBN-10 check digit of these nine is %2, not %3</source>
        <translation>%1: cyfra kontrolna ISBN-10 tych dziewięciu cyfr to %2, a nie %3</translation>
    </message>
    <message>
        <source>ISBN-10 %1 is EAN-13 %2</source>
        <translation>ISBN-10 %1 to EAN-13 %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1 and %2</source>
        <translation>Pominięto w kodzie: %1 i %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1</source>
        <translation>Pominięto w kodzie: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes on one code, one after the other.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>Nie ma czego wkleić</translation>
    </message>
    <message>
        <source>Nothing to paste but spaces or dashes</source>
        <translation>Do wklejenia są tylko spacje lub myślniki</translation>
    </message>
    <message>
        <source>%1 is also a whole UPC-A number, whose EAN-13 is %2</source>
        <translation>%1 to także pełny numer UPC-A, którego EAN-13 to %2</translation>
    </message>
    <message>
        <source>%1. A digit is wrong: check all thirteen against the article</source>
        <translation>%1. Któraś cyfra jest błędna: porównaj wszystkie trzynaście z artykułem</translation>
    </message>
    <message>
        <source>The box takes the first twelve digits; the check digit, %1, is worked out</source>
        <translation>Pole przyjmuje pierwsze dwanaście cyfr; cyfra kontrolna, %1, jest obliczana</translation>
    </message>
    <message>
        <source>The box is full: it holds twelve characters</source>
        <translation>Pole jest pełne: mieści dwanaście znaków</translation>
    </message>
    <message>
        <source>The box is empty: twelve digits are needed</source>
        <translation>Pole jest puste: potrzeba dwunastu cyfr</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): twelve are needed</source>
        <translation>
            <numerusform>%n cyfra: potrzeba dwunastu</numerusform>
            <numerusform>%n cyfry: potrzeba dwunastu</numerusform>
            <numerusform>%n cyfr: potrzeba dwunastu</numerusform>
        </translation>
    </message>
    <message>
        <source>A space is not a digit</source>
        <translation>Spacja nie jest cyfrą</translation>
    </message>
    <message>
        <source>An invisible character, %1, is not a digit</source>
        <translation>Niewidoczny znak, %1, nie jest cyfrą</translation>
    </message>
    <message>
        <source>Nothing made: the check digit typed did not fit the twelve in the box. Correct the digit that is wrong, then press Enter</source>
        <translation>Nic nie utworzono: wpisana cyfra kontrolna nie pasuje do dwunastu cyfr w polu. Popraw błędną cyfrę i naciśnij Enter</translation>
    </message>
    <message>
        <source>Nothing made: the paste was refused, and the box holds what it held before. Edit it, or paste the code again</source>
        <translation>Nic nie utworzono: wklejenie odrzucono, a pole zawiera to, co przedtem. Popraw je lub wklej kod ponownie</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Why Generate check made nothing, then what the window shows.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The bar code shown is still the last one</source>
        <translation>Nadal widoczny jest poprzedni kod kreskowy</translation>
    </message>
    <message>
        <source>There is no bar code yet</source>
        <translation>Nie ma jeszcze kodu kreskowego</translation>
    </message>
    <message>
        <source>%1 is not a digit 0–9</source>
        <translation>%1 nie jest cyfrą 0–9</translation>
    </message>
    <message>
        <source>ISSN %1: the check character of these seven digits is %2, not %3</source>
        <translation>ISSN %1: znak kontrolny tych siedmiu cyfr to %2, a nie %3</translation>
    </message>
    <message>
        <source>ISSN %1 is EAN-13 %2, with the variant digits 00</source>
        <translation>ISSN %1 to EAN-13 %2 z cyframi wariantu 00</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-A takes eleven, or twelve with the check digit</source>
        <translation>
            <numerusform>%n cyfra: UPC-A przyjmuje jedenaście lub dwanaście z cyfrą kontrolną</numerusform>
            <numerusform>%n cyfry: UPC-A przyjmuje jedenaście lub dwanaście z cyfrą kontrolną</numerusform>
            <numerusform>%n cyfr: UPC-A przyjmuje jedenaście lub dwanaście z cyfrą kontrolną</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-E takes its six digits (seven or eight with the 0 before and the check digit after), or the UPC-A number</source>
        <translation>
            <numerusform>%n cyfra: UPC-E przyjmuje swoje sześć cyfr (siedem lub osiem z 0 przed nimi i cyfrą kontrolną po nich) albo numer UPC-A</numerusform>
            <numerusform>%n cyfry: UPC-E przyjmuje swoje sześć cyfr (siedem lub osiem z 0 przed nimi i cyfrą kontrolną po nich) albo numer UPC-A</numerusform>
            <numerusform>%n cyfr: UPC-E przyjmuje swoje sześć cyfr (siedem lub osiem z 0 przed nimi i cyfrą kontrolną po nich) albo numer UPC-A</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): EAN-8 takes seven, or eight with the check digit</source>
        <translation>
            <numerusform>%n cyfra: EAN-8 przyjmuje siedem lub osiem z cyfrą kontrolną</numerusform>
            <numerusform>%n cyfry: EAN-8 przyjmuje siedem lub osiem z cyfrą kontrolną</numerusform>
            <numerusform>%n cyfr: EAN-8 przyjmuje siedem lub osiem z cyfrą kontrolną</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the check digit is %2, not %3</source>
        <translation>%1: cyfra kontrolna to %2, a nie %3</translation>
    </message>
    <message>
        <source>%1: UPC-E carries only numbers that begin with 0</source>
        <translation>%1: UPC-E zawiera tylko numery zaczynające się od 0</translation>
    </message>
    <message>
        <source>%1: UPC-E leaves out zeros only where the number has them in the places the standard names; make it as UPC-A</source>
        <translation>%1: UPC-E pomija zera tylko w miejscach wskazanych przez normę; utwórz kod jako UPC-A</translation>
    </message>
    <message>
        <source>UPC-E %1 stands for %2, which UPC-E writes %3</source>
        <translation>UPC-E %1 oznacza %2, który UPC-E zapisuje jako %3</translation>
    </message>
    <message>
        <source>add-on %1: %2</source>
        <translation>kod dodatkowy %1: %2</translation>
    </message>
    <message>
        <source>EAN-8 takes no add-on</source>
        <translation>EAN-8 nie przyjmuje kodu dodatkowego</translation>
    </message>
    <message>
        <source>add-on %1: an add-on has two digits or five</source>
        <translation>kod dodatkowy %1: kod dodatkowy ma dwie lub pięć cyfr</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>a sheet needs at least one column and one row of labels</source>
        <translation>arkusz wymaga co najmniej jednej kolumny i jednego wiersza etykiet</translation>
    </message>
    <message>
        <source>a label needs a width and a height</source>
        <translation>etykieta musi mieć szerokość i wysokość</translation>
    </message>
    <message>
        <source>the margins cannot be less than nothing</source>
        <translation>marginesy nie mogą być ujemne</translation>
    </message>
    <message>
        <source>the pitch across (%1 mm) is less than a label&apos;s width (%2 mm)</source>
        <translation>rozstaw w poziomie (%1 mm) jest mniejszy niż szerokość etykiety (%2 mm)</translation>
    </message>
    <message>
        <source>the pitch down (%1 mm) is less than a label&apos;s height (%2 mm)</source>
        <translation>rozstaw w pionie (%1 mm) jest mniejszy niż wysokość etykiety (%2 mm)</translation>
    </message>
    <message>
        <source>the labels reach %1 mm across a page %2 mm wide</source>
        <translation>etykiety sięgają %1 mm w poziomie, a strona ma %2 mm szerokości</translation>
    </message>
    <message>
        <source>the labels reach %1 mm down a page %2 mm tall</source>
        <translation>etykiety sięgają %1 mm w pionie, a strona ma %2 mm wysokości</translation>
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
        <translation>brak kodów</translation>
    </message>
    <message>
        <source>copies must be 1 or more</source>
        <translation>liczba kopii musi wynosić co najmniej 1</translation>
    </message>
    <message>
        <source>the first label must be one of the sheet&apos;s 1 to %1</source>
        <translation>pierwsza etykieta musi być jedną z etykiet arkusza, od 1 do %1</translation>
    </message>
    <message>
        <source>no label of the sheet lies within the printable area</source>
        <translation>żadna etykieta arkusza nie leży w obszarze wydruku</translation>
    </message>
    <message>
        <source>the bar width reduction must be 0 to %1 mm (half a module)</source>
        <translation>zmniejszenie szerokości kresek musi wynosić od 0 do %1 mm (pół modułu)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of label numbers: &quot;1, 2 and 3&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>24-up 70 × 37 mm stock</source>
        <translation>arkusz 24 etykiet 70 × 37 mm</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>the nominal size, %1 mm per module</source>
        <translation>rozmiar nominalny, %1 mm na moduł</translation>
    </message>
    <message>
        <source>%1 % of the nominal size, %2 mm per module</source>
        <translation>%1% rozmiaru nominalnego, %2 mm na moduł</translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module)</source>
        <translation>etykiety mają %1 × %2 mm; kod kreskowy wymaga co najmniej %3 × %4 mm, nawet przy %5% rozmiaru nominalnego (%6 mm na moduł)</translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module) and the text at 6 pt</source>
        <translation>
            <numerusform>etykiety mają %1 × %2 mm; kod kreskowy i %n wiersz tekstu wymagają co najmniej %3 × %4 mm, nawet przy %5% rozmiaru nominalnego (%6 mm na moduł) i tekście 6 pt</numerusform>
            <numerusform>etykiety mają %1 × %2 mm; kod kreskowy i %n wiersze tekstu wymagają co najmniej %3 × %4 mm, nawet przy %5% rozmiaru nominalnego (%6 mm na moduł) i tekście 6 pt</numerusform>
            <numerusform>etykiety mają %1 × %2 mm; kod kreskowy i %n wierszy tekstu wymagają co najmniej %3 × %4 mm, nawet przy %5% rozmiaru nominalnego (%6 mm na moduł) i tekście 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>a roll of %1 × %2 mm labels</source>
        <translation>rolka etykiet %1 × %2 mm</translation>
    </message>
    <message>
        <source>the printer&apos;s left margin of %1 mm is in the way</source>
        <translation>przeszkadza lewy margines drukarki o szerokości %1 mm</translation>
    </message>
    <message>
        <source>the printer&apos;s top margin of %1 mm is in the way</source>
        <translation>przeszkadza górny margines drukarki o szerokości %1 mm</translation>
    </message>
    <message>
        <source>the printer&apos;s right margin of %1 mm is in the way</source>
        <translation>przeszkadza prawy margines drukarki o szerokości %1 mm</translation>
    </message>
    <message>
        <source>the printer&apos;s bottom margin of %1 mm is in the way</source>
        <translation>przeszkadza dolny margines drukarki o szerokości %1 mm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says why no label lies within the printer&apos;s printable area, %2 which of its margins are in the way, separated by semicolons</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>bars shortened to %1 mm to fit the label</source>
        <extracomment>After the module on labels a printer&apos;s dots take only with shorter bars</extracomment>
        <translation>kreski skrócone do %1 mm, aby zmieściły się na etykiecie</translation>
    </message>
    <message numerus="yes">
        <source>%n dot(s) a module, %1 mm at %2 dpi</source>
        <extracomment>The least module a printer of whole dots prints: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>%n punkt na moduł, %1 mm przy %2 dpi</numerusform>
            <numerusform>%n punkty na moduł, %1 mm przy %2 dpi</numerusform>
            <numerusform>%n punktów na moduł, %1 mm przy %2 dpi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 and the text at 6 pt</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>etykiety mają %1 × %2 mm; kod kreskowy i %n wiersz tekstu wymagają co najmniej %3 × %4 mm, nawet przy najmniejszym module (%5) i tekście 6 pt</numerusform>
            <numerusform>etykiety mają %1 × %2 mm; kod kreskowy i %n wiersze tekstu wymagają co najmniej %3 × %4 mm, nawet przy najmniejszym module (%5) i tekście 6 pt</numerusform>
            <numerusform>etykiety mają %1 × %2 mm; kod kreskowy i %n wierszy tekstu wymagają co najmniej %3 × %4 mm, nawet przy najmniejszym module (%5) i tekście 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>etykiety mają %1 × %2 mm; kod kreskowy wymaga co najmniej %3 × %4 mm, nawet przy najmniejszym module (%5)</translation>
    </message>
    <message>
        <source>a label is at most %1 mm each way</source>
        <translation>etykieta może mieć najwyżej %1 mm w każdą stronę</translation>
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
        <translation>Drukowanie etykiet</translation>
    </message>
    <message>
        <source>%1: %2, for %3</source>
        <extracomment>A stock of labels: %1 its maker&apos;s name and number, %2 its page, columns, rows and label size, %3 what the maker sells it for</extracomment>
        <translation>%1: %2, do %3</translation>
    </message>
    <message>
        <source>%1: a roll of %2 × %3 mm labels</source>
        <extracomment>A label printer&apos;s roll: %1 its maker&apos;s name and number, %2 x %3 a label&apos;s width across the print head and its length</extracomment>
        <translation>%1: rolka etykiet %2 × %3 mm</translation>
    </message>
    <message>
        <source>Custom: the figures typed in below</source>
        <extracomment>The last stock of the list: the sheet&apos;s figures typed into the fields below it</extracomment>
        <translation>Własny: wymiary wpisane poniżej</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Rodzaj etykiet:</translation>
    </message>
    <message>
        <source>Custom stock</source>
        <extracomment>The box of the custom stock&apos;s fields</extracomment>
        <translation>Własny rodzaj etykiet</translation>
    </message>
    <message>
        <source>C&amp;opies of each code:</source>
        <extracomment>A field&apos;s label: how many labels of each code, side by side; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Liczba kopii każdego kodu:</translation>
    </message>
    <message>
        <source>&amp;First label on the first sheet:</source>
        <extracomment>A field&apos;s label: the first label still free on a partly used sheet; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Pierwsza &amp;etykieta na 1. arkuszu:</translation>
    </message>
    <message>
        <source>Printer offset &amp;across:</source>
        <extracomment>A field&apos;s label: how far to move everything right for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Przesunięcie wydruku w &amp;poziomie:</translation>
    </message>
    <message>
        <source>Printer offset do&amp;wn:</source>
        <extracomment>A field&apos;s label: how far to move everything down for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Przesunięcie wydruku w pio&amp;nie:</translation>
    </message>
    <message>
        <source>Preview page</source>
        <extracomment>The name of the field that chooses the preview&apos;s page, for a screen reader</extracomment>
        <translation>Strona podglądu</translation>
    </message>
    <message>
        <source>Pa&amp;ge:</source>
        <extracomment>The label of the preview&apos;s page field; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Strona:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>The labels dialog&apos;s button to the print dialog; the letter after &amp; is its Alt key</extracomment>
        <translation>Wy&amp;drukuj…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <extracomment>The labels dialog&apos;s button to save the sheets as a PDF; the letter after &amp; is its Alt key</extracomment>
        <translation>Zachowaj jako PD&amp;F…</translation>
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
        <translation>Rozmiar strony:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <extracomment>A custom stock&apos;s field: labels across the sheet</extracomment>
        <translation>Kolumny:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <extracomment>A custom stock&apos;s field: labels down the sheet</extracomment>
        <translation>Rzędy:</translation>
    </message>
    <message>
        <source>Label width:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Szerokość etykiety:</translation>
    </message>
    <message>
        <source>Label height:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Wysokość etykiety:</translation>
    </message>
    <message>
        <source>Left margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s left edge to the first column&apos;s</extracomment>
        <translation>Margines lewy:</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s top edge to the first row&apos;s</extracomment>
        <translation>Margines górny:</translation>
    </message>
    <message>
        <source>Pitch across:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s left edge to the next one&apos;s</extracomment>
        <translation>Rozstaw w poziomie:</translation>
    </message>
    <message>
        <source>Pitch down:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s top edge to the next one&apos;s below</extracomment>
        <translation>Rozstaw w pionie:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A line of the codes field and what was made of it, or why it is no code</extracomment>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Nothing is printed or saved until every line is a code:</source>
        <extracomment>The status&apos;s first line, over the lines of the codes field that are no code</extracomment>
        <translation>Nic nie zostanie wydrukowane ani zachowane, dopóki każdy wiersz nie będzie kodem:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s).</source>
        <extracomment>After the first six lines that are no code: how many more there are</extracomment>
        <translation>
            <numerusform>i jeszcze %n wiersz.</numerusform>
            <numerusform>i jeszcze %n wiersze.</numerusform>
            <numerusform>i jeszcze %n wierszy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be printed: %1.</source>
        <extracomment>%1 says why the labels do not fit: the stock too small, a first label past the sheet</extracomment>
        <translation>Nie można niczego wydrukować: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <comment>on sheets</comment>
        <extracomment>The count of labels in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n etykieta</numerusform>
            <numerusform>%n etykiety</numerusform>
            <numerusform>%n etykiet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>labels on</comment>
        <extracomment>The count of sheets in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n arkuszu</numerusform>
            <numerusform>%n arkuszach</numerusform>
            <numerusform>%n arkuszach</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3.</source>
        <extracomment>The status: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1 na %2; kody kreskowe: %3.</translation>
    </message>
    <message>
        <source>On the printer %1: %2.</source>
        <extracomment>%1 is the printer, %2 why the labels cannot be printed on it</extracomment>
        <translation>Na drukarce %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>a PDF has</comment>
        <extracomment>The count of sheets a PDF has: &quot;A PDF has them all (2 sheets).&quot;</extracomment>
        <translation>
            <numerusform>%n arkusz</numerusform>
            <numerusform>%n arkusze</numerusform>
            <numerusform>%n arkuszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printed on %1, label(s) %2 of each sheet is/are left blank: the bar code would fall outside the printer&apos;s printable area. A PDF has them all (%3).</source>
        <extracomment>%1 is the printer, %2 the labels left blank (&quot;1, 2, 3 and 22&quot;), whose count chooses the form; %3 the sheets a PDF has (&quot;2 sheets&quot;)</extracomment>
        <translation>
            <numerusform>Przy druku na %1 etykieta %2 każdego arkusza zostaje pusta: kod kreskowy wypadłby poza obszar wydruku drukarki. Plik PDF zawiera wszystkie etykiety (%3).</numerusform>
            <numerusform>Przy druku na %1 etykiety %2 każdego arkusza zostają puste: kody kreskowe wypadłyby poza obszar wydruku drukarki. Plik PDF zawiera wszystkie etykiety (%3).</numerusform>
            <numerusform>Przy druku na %1 etykiety %2 każdego arkusza zostają puste: kody kreskowe wypadłyby poza obszar wydruku drukarki. Plik PDF zawiera wszystkie etykiety (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s) read so.</source>
        <extracomment>After the first six lines read as something other than typed: how many more</extracomment>
        <translation>
            <numerusform>i jeszcze %n wiersz odczytany w ten sposób.</numerusform>
            <numerusform>i jeszcze %n wiersze odczytane w ten sposób.</numerusform>
            <numerusform>i jeszcze %n wierszy odczytanych w ten sposób.</numerusform>
        </translation>
    </message>
    <message>
        <source>no pages yet</source>
        <extracomment>After the preview&apos;s page field while there is nothing to show</extracomment>
        <translation>na razie brak stron</translation>
    </message>
    <message numerus="yes">
        <source>of %n page(s)</source>
        <extracomment>After the preview&apos;s page field: &quot;Page: [1] of 2 pages&quot;</extracomment>
        <translation>
            <numerusform>z %n strony</numerusform>
            <numerusform>z %n stron</numerusform>
            <numerusform>z %n stron</numerusform>
        </translation>
    </message>
    <message>
        <source>EAN-13 labels</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Etykiety EAN-13</translation>
    </message>
    <message>
        <source>Print label sheets</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog</extracomment>
        <translation>Drukowanie arkuszy etykiet</translation>
    </message>
    <message numerus="yes">
        <source>On %1, label(s) %2 of each sheet would have the bar code partly outside the printable area: they are left blank, and the codes go on the labels after them. Print?</source>
        <extracomment>Asked before printing: %1 is the printer, %2 the labels (&quot;1, 2, 3 and 22&quot;), whose count chooses the form</extracomment>
        <translation>
            <numerusform>Na drukarce %1 etykieta %2 każdego arkusza miałaby kod kreskowy częściowo poza obszarem wydruku: zostanie pusta, a kody trafią na kolejne etykiety. Wydrukować?</numerusform>
            <numerusform>Na drukarce %1 etykiety %2 każdego arkusza miałyby kod kreskowy częściowo poza obszarem wydruku: zostaną puste, a kody trafią na kolejne etykiety. Wydrukować?</numerusform>
            <numerusform>Na drukarce %1 etykiety %2 każdego arkusza miałyby kod kreskowy częściowo poza obszarem wydruku: zostaną puste, a kody trafią na kolejne etykiety. Wydrukować?</numerusform>
        </translation>
    </message>
    <message>
        <source>Not printed: %1.</source>
        <extracomment>In the status: %1 says why</extracomment>
        <translation>Nie wydrukowano: %1.</translation>
    </message>
    <message>
        <source>the codes, the stock or the sizes are not right yet</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>kody, rodzaj etykiet lub wymiary nie są jeszcze poprawne</translation>
    </message>
    <message>
        <source>the printer has no page of the stock&apos;s size</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>drukarka nie obsługuje rozmiaru strony tego rodzaju etykiet</translation>
    </message>
    <message>
        <source>the printer could not be opened</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>nie udało się otworzyć drukarki</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n sheet(s) to %1.</source>
        <extracomment>In the status once printed: %1 is the printer, or the file printed to</extracomment>
        <translation>
            <numerusform>Wysłano %n arkusz do %1.</numerusform>
            <numerusform>Wysłano %n arkusze do %1.</numerusform>
            <numerusform>Wysłano %n arkuszy do %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save labels as</source>
        <extracomment>The title of the save dialog of the labels dialog</extracomment>
        <translation>Zachowaj etykiety jako</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>The save dialog&apos;s file type; the pattern in brackets stays as it is</extracomment>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>labels.pdf</source>
        <extracomment>The name the save dialog offers for the sheets; the extension stays .pdf</extracomment>
        <translation>etykiety.pdf</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sheet(s) as %1.</source>
        <extracomment>In the status once saved: %1 is the file</extracomment>
        <translation>
            <numerusform>Zachowano %n arkusz jako %1.</numerusform>
            <numerusform>Zachowano %n arkusze jako %1.</numerusform>
            <numerusform>Zachowano %n arkuszy jako %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>Nie zachowano: %1: %2.</translation>
    </message>
    <message>
        <source>One code per line: twelve digits, or thirteen with their check digit</source>
        <extracomment>Shown in the empty codes field</extracomment>
        <translation>Jeden kod w wierszu: dwanaście cyfr albo trzynaście z cyfrą kontrolną</translation>
    </message>
    <message>
        <source>&amp;Codes, one per line:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Kody, jeden w wierszu:</translation>
    </message>
    <message>
        <source>Type or paste the codes, one per line.</source>
        <extracomment>The status while the codes field is empty</extracomment>
        <translation>Wpisz lub wklej kody, jeden w wierszu.</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n code(s) is cut short with “…” to fit the labels.</source>
        <extracomment>The status where some codes&apos; text is too long for the labels even at 6 pt</extracomment>
        <translation>
            <numerusform>Tekst %n kodu skrócono znakiem „…”, by zmieścił się na etykietach.</numerusform>
            <numerusform>Tekst %n kodów skrócono znakiem „…”, by zmieścił się na etykietach.</numerusform>
            <numerusform>Tekst %n kodów skrócono znakiem „…”, by zmieścił się na etykietach.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3: at the nominal size a bar code is %4 × %5 mm, larger than the %6 × %7 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;96.1 % of the nominal size, 0.317 mm per module&quot;), %4 x %5 a bar code&apos;s size at the nominal size, %6 x %7 a label&apos;s less its margins</extracomment>
        <translation>%1 na %2; kody kreskowe: %3, bo w rozmiarze nominalnym kod kreskowy ma %4 × %5 mm, więcej niż %6 × %7 mm wewnątrz marginesów etykiety po 1 mm.</translation>
    </message>
    <message>
        <source>Open &amp;list…</source>
        <extracomment>The labels dialog&apos;s button that reads the codes from a file, a list or a spreadsheet&apos;s table; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Otwórz listę…</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <extracomment>The box of the fields that say which of a table&apos;s columns go where</extracomment>
        <translation>Kolumny tabeli</translation>
    </message>
    <message>
        <source>Code:</source>
        <extracomment>The table&apos;s column that holds the codes</extracomment>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <extracomment>The table&apos;s column that says how many labels of each row</extracomment>
        <translation>Ilość:</translation>
    </message>
    <message>
        <source>Text line 1:</source>
        <extracomment>The table&apos;s column printed as the first line of text on each label</extracomment>
        <translation>Wiersz tekstu 1:</translation>
    </message>
    <message>
        <source>Text line 2:</source>
        <extracomment>The table&apos;s column printed as the second line of text on each label</extracomment>
        <translation>Wiersz tekstu 2:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>A column of a table without a header (or with an empty one), by its number</extracomment>
        <translation>Kolumna %1</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>The preview&apos;s buttons, also named so for a screen reader</extracomment>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Fit width</source>
        <extracomment>The preview&apos;s button that makes the page as wide as the preview</extracomment>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message>
        <source>Whole page</source>
        <extracomment>The preview&apos;s button that shows the whole page</extracomment>
        <translation>Cała strona</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The choice of no column, for the quantity or a line of text</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Open list</source>
        <extracomment>The title of the file dialog that opens a list of codes</extracomment>
        <translation>Otwórz listę</translation>
    </message>
    <message>
        <source>Lists and tables (*.csv *.tsv *.txt)</source>
        <extracomment>The open dialog&apos;s file types; the patterns in brackets stay as they are</extracomment>
        <translation>Listy i tabele (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Not read: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it could not be read (as the system says it)</extracomment>
        <translation>Nie wczytano: %1: %2.</translation>
    </message>
    <message>
        <source>Not read: %1 is larger than 16 MB, too large for a list.</source>
        <extracomment>In the status: %1 is the file, too large to be a list of labels</extracomment>
        <translation>Nie wczytano: %1 ma ponad 16 MB, za dużo jak na listę.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>A line of a table, the column the message is about, and what was made of it or why it is no code</extracomment>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>Nothing is printed or saved: %1</source>
        <extracomment>%1 says why the table cannot be read, as the reader of lists says it</extracomment>
        <translation>Nic nie zostanie wydrukowane ani zachowane: %1</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Zwężenie kresek:</translation>
    </message>
    <message>
        <source>&amp;Test page…</source>
        <extracomment>The labels dialog&apos;s button that prints the stock&apos;s outlines to check the printer&apos;s offset; the letter after &amp; is its Alt key</extracomment>
        <translation>Strona &amp;testowa…</translation>
    </message>
    <message>
        <source>EAN-13 labels test page</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Etykiety EAN-13, strona testowa</translation>
    </message>
    <message>
        <source>test-page.pdf</source>
        <extracomment>The name the print dialog offers for the test page printed to a file; the extension stays .pdf</extracomment>
        <translation>strona-testowa.pdf</translation>
    </message>
    <message>
        <source>Print a test page</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog&apos;s Test page button</extracomment>
        <translation>Drukowanie strony testowej</translation>
    </message>
    <message>
        <source>Sent a test page to %1: where its outlines fall beside the labels, the ruler reads the offset to give.</source>
        <extracomment>In the status once the test page is printed: %1 is the printer, or the file printed to</extracomment>
        <translation>Wysłano stronę testową do %1: tam, gdzie kontury wypadają obok etykiet, linijka pokazuje przesunięcie do wpisania.</translation>
    </message>
    <message>
        <source>Custom roll</source>
        <extracomment>The box of the custom roll&apos;s fields: a label printer&apos;s roll, one label a page</extracomment>
        <translation>Własna rolka</translation>
    </message>
    <message>
        <source>Label length:</source>
        <extracomment>A custom roll&apos;s field: a label&apos;s length along the roll, as it comes out of the printer</extracomment>
        <translation>Długość etykiety:</translation>
    </message>
    <message>
        <source>Custom roll: the label&apos;s size typed in below</source>
        <extracomment>A stock of the list: a label printer&apos;s roll whose label size is typed into the fields below it</extracomment>
        <translation>Własna rolka: rozmiar etykiety wpisany poniżej</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2.</source>
        <extracomment>The status on a roll, each label its own page: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1, po jednej na stronę; kody kreskowe: %2.</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2: at the nominal size a bar code is %3 × %4 mm, larger than the %5 × %6 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status on a roll, each label its own page, where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size, %3 x %4 a bar code&apos;s size at the nominal size, %5 x %6 a label&apos;s less its margins</extracomment>
        <translation>%1, po jednej na stronę; kody kreskowe: %2, bo w rozmiarze nominalnym kod kreskowy ma %3 × %4 mm, więcej niż %5 × %6 mm wewnątrz marginesów etykiety po 1 mm.</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotation marks around a piece of text named in a message.</extracomment>
        <translation>„%1”</translation>
    </message>
    <message numerus="yes">
        <source>No column %1: the list has %n column(s)</source>
        <extracomment>%1 is the column&apos;s number as given; %n the columns the list has</extracomment>
        <translation>
            <numerusform>Brak kolumny %1: lista ma %n kolumnę</numerusform>
            <numerusform>Brak kolumny %1: lista ma %n kolumny</numerusform>
            <numerusform>Brak kolumny %1: lista ma %n kolumn</numerusform>
        </translation>
    </message>
    <message>
        <source>No column is named %1: the list has no header line</source>
        <translation>Żadna kolumna nie nazywa się %1: lista nie ma wiersza nagłówka</translation>
    </message>
    <message>
        <source>No column is named %1</source>
        <translation>Żadna kolumna nie nazywa się %1</translation>
    </message>
    <message>
        <source>At most two text columns can be named</source>
        <translation>Można wskazać najwyżej dwie kolumny tekstu</translation>
    </message>
    <message>
        <source>No quantity: a whole number of labels is needed</source>
        <translation>Brak ilości: potrzebna jest całkowita liczba etykiet</translation>
    </message>
    <message>
        <source>The quantity %1 is not a whole number of labels</source>
        <extracomment>%1 is the quantity field as it stands</extracomment>
        <translation>Ilość %1 nie jest całkowitą liczbą etykiet</translation>
    </message>
    <message>
        <source>The quantity %1 is more than %2 labels of one code</source>
        <extracomment>%1 is the quantity given, %2 the most a row may ask for</extracomment>
        <translation>Ilość %1 to więcej niż %2 etykiet jednego kodu</translation>
    </message>
    <message>
        <source>No code</source>
        <translation>Brak kodu</translation>
    </message>
    <message>
        <source>No column holds codes: name the column of codes</source>
        <translation>Żadna kolumna nie zawiera kodów: wskaż kolumnę kodów</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds a tab must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns)</extracomment>
        <translation>Więcej pól (%1) niż w nagłówku (%2): pole zawierające tabulator musi być w cudzysłowie</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds %3 must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns), %3 the separator in quotation marks</extracomment>
        <translation>Więcej pól (%1) niż w nagłówku (%2): pole zawierające %3 musi być w cudzysłowie</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Bar code</source>
        <extracomment>The print dialog&apos;s tab of the bar code&apos;s own options</extracomment>
        <translation>Kod kreskowy</translation>
    </message>
    <message>
        <source> mm</source>
        <extracomment>After the bar width reduction: the unit, millimetres, with its space</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Zwężenie kresek:</translation>
    </message>
    <message>
        <source>Bar width reduction</source>
        <translation>Zwężenie kresek</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>bars %1 mm narrower</source>
        <translation>kreski węższe o %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>%1 mm per module (%2 %): %Ln dot(s) at %3 dpi</source>
        <extracomment>%1 the module in mm, %2 its share of the nominal 0.33 mm, %Ln dots, %3 the printer&apos;s resolution in dots per inch</extracomment>
        <translation>
            <numerusform>%1 mm na moduł (%2%): %Ln punkt przy %3 dpi</numerusform>
            <numerusform>%1 mm na moduł (%2%): %Ln punkty przy %3 dpi</numerusform>
            <numerusform>%1 mm na moduł (%2%): %Ln punktów przy %3 dpi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bars %Ln dot(s) narrower (%1 mm)</source>
        <extracomment>After the module: the bar width reduction in dots and in mm</extracomment>
        <translation>
            <numerusform>kreski węższe o %Ln punkt (%1 mm)</numerusform>
            <numerusform>kreski węższe o %Ln punkty (%1 mm)</numerusform>
            <numerusform>kreski węższe o %Ln punktów (%1 mm)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPreview</name>
    <message>
        <source>Preview of the sheets</source>
        <extracomment>The labels dialog&apos;s picture of the pages, as a screen reader names it</extracomment>
        <translation>Podgląd arkuszy</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The preview&apos;s description for a screen reader: the page it shows and the count</extracomment>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>First twelve digits of the article number</source>
        <extracomment>The input box&apos;s name, as a screen reader says it</extracomment>
        <translation>Pierwsze dwanaście cyfr numeru artykułu</translation>
    </message>
    <message>
        <source>Generate check</source>
        <extracomment>The button that makes the check digit and the bar code of the twelve digits typed; it must fit 96 x 23 px</extracomment>
        <translation>Oblicz cyfrę kontrolną</translation>
    </message>
    <message>
        <source>The full article number with its check digit</source>
        <extracomment>The label under the input box that shows the 13 digits</extracomment>
        <translation>Pełny numer artykułu z cyfrą kontrolną</translation>
    </message>
    <message>
        <source>The last message</source>
        <extracomment>The message line: why a text makes no bar code, what was copied, saved or printed</extracomment>
        <translation>Ostatni komunikat</translation>
    </message>
    <message>
        <source>&amp;Make it (Alt+M)</source>
        <extracomment>A link-like button after the message that a code also reads as a UPC-A number: it makes that number&apos;s EAN-13. The letter after &amp; and the one in Alt+ must be the same</extracomment>
        <translation>&amp;Utwórz go (Alt+U)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A message, then the UPC-A offer that stays after it in the message line</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Make EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s name for a screen reader: %1 is the 13-digit code it makes</extracomment>
        <translation>Utwórz EAN-13 %1</translation>
    </message>
    <message>
        <source>%1. Alt+M makes it</source>
        <extracomment>Heard after a new code: %1 says that the twelve digits also read as a UPC-A number and names its EAN-13; the key is the UPC-A offer&apos;s (Make it) Alt key</extracomment>
        <translation>%1. Alt+U tworzy ten kod</translation>
    </message>
    <message>
        <source>Also UPC-A: EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s sentence made short to fit the message line; %1 is the 13-digit code the offer makes. The code must stay whole</extracomment>
        <translation>Również UPC-A: EAN-13 %1</translation>
    </message>
    <message>
        <source>Add-on</source>
        <extracomment>The title of the dialog that asks for the add-on</extracomment>
        <translation>Kod dodatkowy</translation>
    </message>
    <message>
        <source>The add-on&apos;s 2 or 5 digits, or none:</source>
        <extracomment>In the add-on dialog: books carry a 5-digit price, magazines a 2-digit issue</extracomment>
        <translation>2 lub 5 cyfr kodu dodatkowego albo żadnej:</translation>
    </message>
    <message>
        <source>UPC-A number, 11 or 12 digits</source>
        <extracomment>The input box&apos;s name, as a screen reader says it, while it takes UPC-A numbers</extracomment>
        <translation>Numer UPC-A, 11 lub 12 cyfr</translation>
    </message>
    <message>
        <source>UPC-E number, 6 to 8 digits</source>
        <extracomment>The input box&apos;s name while it takes UPC-E numbers</extracomment>
        <translation>Numer UPC-E, od 6 do 8 cyfr</translation>
    </message>
    <message>
        <source>EAN-8 number, 7 or 8 digits</source>
        <extracomment>The input box&apos;s name while it takes EAN-8 numbers</extracomment>
        <translation>Numer EAN-8, 7 lub 8 cyfr</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them)</source>
        <translation>ISBN nie jest podzielony łącznikami: zakresy agencji ISBN nie są zainstalowane (zawiera je pakiet Debiana python3-stdnum)</translation>
    </message>
</context>
</TS>
