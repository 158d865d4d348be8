<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BarcodeGestures</name>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy bar code</source>
        <extracomment>An item of the bar code menu and of the input box&apos;s menu</extracomment>
        <translation>Copiar código de barras</translation>
    </message>
    <message>
        <source>Save bar code as…</source>
        <extracomment>An item of the bar code menu: opens the save dialog</extracomment>
        <translation>Guardar código de barras como…</translation>
    </message>
    <message>
        <source>Print bar code…</source>
        <extracomment>An item of the bar code menu: opens the print dialog</extracomment>
        <translation>Imprimir código de barras…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <extracomment>An item of the bar code menu: opens the dialog that prints sheets of labels</extracomment>
        <translation>Imprimir etiquetas…</translation>
    </message>
    <message>
        <source>Copied bar code %1: a picture and its digits</source>
        <extracomment>In the message line after Ctrl+C; %1 is the 13-digit code</extracomment>
        <translation>Código de barras %1 copiado: imagen y dígitos</translation>
    </message>
    <message>
        <source>Nothing to save yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+S before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Aún no hay nada que guardar: pulse Calcular dígito de control para crear el código de barras</translation>
    </message>
    <message>
        <source>Nothing to print yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+P before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Aún no hay nada que imprimir: pulse Calcular dígito de control para crear el código de barras</translation>
    </message>
    <message>
        <source>Save bar code as</source>
        <extracomment>The save dialog&apos;s title</extracomment>
        <translation>Guardar código de barras como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before the save replaces a file; %1 is the file&apos;s name</extracomment>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>The title of the message box of a save that failed</extracomment>
        <translation>No se ha guardado</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>No se ha guardado: %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is the file saved</extracomment>
        <translation>Se ha guardado %1</translation>
    </message>
    <message>
        <source>EAN-13 %1</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; %1 is the 13-digit code</extracomment>
        <translation>EAN-13 %1</translation>
    </message>
    <message>
        <source>Print bar code</source>
        <extracomment>The print dialog&apos;s title</extracomment>
        <translation>Imprimir código de barras</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <extracomment>In the message line once printed; %1 is the printer, or the file printed to</extracomment>
        <translation>Enviado a %1</translation>
    </message>
    <message>
        <source>Not printed</source>
        <extracomment>The title of the message box of a print that failed</extracomment>
        <translation>No se ha impreso</translation>
    </message>
    <message>
        <source>Not printed on %1: the bar code needs %2 × %3 mm; the page&apos;s printable area is %4 × %5 mm, and the bar code is never made smaller</source>
        <extracomment>%1 is the printer; %2 x %3 the bar code&apos;s size, %4 x %5 the printable area&apos;s</extracomment>
        <translation>No se ha impreso en %1: el código de barras necesita %2 × %3 mm y nunca se reduce; el área imprimible de la página es de %4 × %5 mm</translation>
    </message>
    <message>
        <source>Not printed on %1: the printer could not be opened</source>
        <extracomment>%1 is the printer</extracomment>
        <translation>No se ha impreso en %1: no se pudo abrir la impresora</translation>
    </message>
    <message>
        <source>Saved %1; %2 added, as “%3” names no type of SVG, PNG or PDF</source>
        <extracomment>%1 is the file saved; %2 its type&apos;s extension (.svg, .png or .pdf), added to %3, the name the user typed</extracomment>
        <translation>Se ha guardado %1; se ha añadido %2, pues «%3» no indica ninguno de los tipos SVG, PNG o PDF</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is &quot;Sent to&quot; the printer, %2 the module used: &quot;0.375 mm per module (114 %): 3 dots at 203 dpi&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Add-on…</source>
        <extracomment>An item of the bar code menu: opens a dialog for the 2 or 5 digits right of the bar code</extracomment>
        <translation>Código adicional…</translation>
    </message>
</context>
<context>
    <name>BarcodeImage</name>
    <message>
        <source>EAN-13 bar code %1</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its 13 digits</extracomment>
        <translation>Código de barras EAN-13 %1</translation>
    </message>
    <message>
        <source>No EAN-13 bar code yet</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader before the first code</extracomment>
        <translation>Aún no hay código de barras EAN-13</translation>
    </message>
    <message>
        <source>Ctrl+C copies it on the Generate check button, and in the input box when nothing is selected there (with text selected it copies the text); so does the bar code menu: the Menu key or Shift+F10</source>
        <extracomment>The drawn bar code&apos;s description for a screen reader: how to copy it; &quot;Generate check&quot; is the button&apos;s caption, the Menu key the keyboard&apos;s</extracomment>
        <translation>Control+C lo copia desde el botón Calcular dígito de control, y desde el cuadro de entrada cuando no hay nada seleccionado en él (con texto seleccionado, copia el texto); también lo copia el menú del código de barras: la tecla Menú o Mayúsculas+F10</translation>
    </message>
    <message>
        <source>Generate check makes one from the twelve digits typed</source>
        <extracomment>The drawn bar code&apos;s description before the first code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Calcular dígito de control crea uno a partir de los doce dígitos escritos</translation>
    </message>
    <message>
        <source>%1 bar code %2</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its kind (UPC-A, UPC-E, EAN-8 or EAN-13), %2 its digits</extracomment>
        <translation>Código de barras %1 %2</translation>
    </message>
    <message>
        <source>, add-on %1</source>
        <extracomment>After the drawn bar code&apos;s name: %1 is the 2 or 5 digits of its add-on</extracomment>
        <translation>, código adicional %1</translation>
    </message>
</context>
<context>
    <name>BookLine</name>
    <message>
        <source>the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them; or name a RangeMessage.xml with --isbn-ranges)</source>
        <translation>los rangos de la agencia ISBN no están instalados (el paquete python3-stdnum de Debian los incluye; o indique un RangeMessage.xml con --isbn-ranges)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no ISBN ranges</source>
        <translation>%1 no contiene rangos ISBN</translation>
    </message>
    <message>
        <source>%1 is not the ISBN agency&apos;s RangeMessage.xml: %2 (line %3)</source>
        <translation>%1 no es el RangeMessage.xml de la agencia ISBN: %2 (línea %3)</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: %1</source>
        <translation>El ISBN no lleva guiones: %1</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges give no group or publisher for %1</source>
        <translation>El ISBN no lleva guiones: los rangos de la agencia ISBN no dan grupo ni editorial para %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twelve digits, or thirteen with their check digit.</source>
        <translation>Doce dígitos, o trece con su dígito de control.</translation>
    </message>
    <message>
        <source>give codes as arguments or with -i, not both</source>
        <translation>indique los códigos como argumentos o con -i, no de ambas formas</translation>
    </message>
    <message>
        <source>no code given</source>
        <translation>no se ha indicado ningún código</translation>
    </message>
    <message>
        <source>-o and -d do not go together</source>
        <translation>-o y -d no pueden usarse juntos</translation>
    </message>
    <message>
        <source>--start and --copies go with --labels</source>
        <translation>--start y --copies solo se usan con --labels</translation>
    </message>
    <message>
        <source>-o writes one code given as an argument; use -d for several</source>
        <translation>-o escribe un solo código dado como argumento; use -d para varios</translation>
    </message>
    <message>
        <source>--labels: no stock is named &apos;%1&apos;; --list-stocks lists them</source>
        <translation>--labels: ningún modelo de hoja se llama «%1»; --list-stocks los enumera</translation>
    </message>
    <message>
        <source>--labels writes one PDF: give -o FILE.pdf</source>
        <translation>--labels escribe un único PDF: indique -o FILE.pdf</translation>
    </message>
    <message>
        <source>--labels writes PDF only</source>
        <translation>--labels solo escribe PDF</translation>
    </message>
    <message>
        <source>a label of %1&apos;s sheet</source>
        <translation>una etiqueta de la hoja %1</translation>
    </message>
    <message>
        <source>a number of copies</source>
        <translation>un número de copias</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>-t takes svg, png or pdf, not &apos;%1&apos;</source>
        <translation>-t acepta svg, png o pdf, no «%1»</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>argumento %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>%1: no codes in it</source>
        <translation>%1: no contiene ningún código</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>no existe la carpeta</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>salida estándar: %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version.</source>
        <translation>Muestra el nombre y la versión del programa.</translation>
    </message>
    <message>
        <source>Writes the one CODE into FILE; &apos;-&apos; is standard output.</source>
        <translation>Escribe el único CODE en FILE; «-» es la salida estándar.</translation>
    </message>
    <message>
        <source>svg, png or pdf. Default: FILE&apos;s extension, else svg.</source>
        <translation>svg, png o pdf. Predeterminado: la extensión de FILE; si no, svg.</translation>
    </message>
    <message>
        <source>Writes each code into DIR/&lt;its 13 digits&gt;.TYPE. Default: the current folder.</source>
        <translation>Escribe cada código en DIR/&lt;sus 13 dígitos&gt;.TYPE. Predeterminado: la carpeta actual.</translation>
    </message>
    <message>
        <source>Starts on label N of the first sheet, leaving the N-1 before it blank. Default: 1.</source>
        <translation>Empieza en la etiqueta N de la primera hoja y deja en blanco las N-1 anteriores. Predeterminado: 1.</translation>
    </message>
    <message>
        <source>N labels of each code, side by side. Default: 1.</source>
        <translation>N etiquetas de cada código, una junto a otra. Predeterminado: 1.</translation>
    </message>
    <message>
        <source>Lists the label stocks: name, page, columns x rows, label size and the products each fits.</source>
        <translation>Enumera los modelos de hoja: su nombre, página, columnas x filas, tamaño de etiqueta y los productos compatibles con cada uno.</translation>
    </message>
    <message>
        <source>%1 takes %2, %3 to %4, not &apos;%5&apos;</source>
        <extracomment>%1 is the option (--start, --copies), %2 what it takes, %3 to %4 its least and greatest, %5 the value given</extracomment>
        <translation>%1 acepta %2, de %3 a %4, no «%5»</translation>
    </message>
    <message>
        <source>%1: %2 is none of the types; name the file .svg, .png or .pdf, or give -t</source>
        <extracomment>%1 is the file named, %2 its extension with its dot (.jpg)</extracomment>
        <translation>%1: %2 no es ninguno de los tipos; dé al archivo la extensión .svg, .png o .pdf, o indique -t</translation>
    </message>
    <message>
        <source>--code-column, --quantity-column and --text-column name the columns of a list: give -i FILE</source>
        <translation>--code-column, --quantity-column y --text-column nombran las columnas de una lista: indique -i FILE</translation>
    </message>
    <message>
        <source>--text-column is given at most twice, --code-column and --quantity-column once</source>
        <translation>--text-column se da como mucho dos veces; --code-column y --quantity-column, una</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%1 is the column&apos;s name in the file&apos;s header, or its number</extracomment>
        <translation>columna %1: %2</translation>
    </message>
    <message>
        <source>%1 labels asked for; one run makes at most %2</source>
        <extracomment>%1 is the labels asked for, copies counted; %2 the most one run makes</extracomment>
        <translation>se piden %1 etiquetas; una ejecución hace como mucho %2</translation>
    </message>
    <message>
        <source>Reads the codes from FILE: one per line, blank lines and lines starting with # skipped; or a table&apos;s column of codes. &apos;-&apos; is standard input.</source>
        <translation>Lee los códigos de FILE: uno por línea, omitiendo las líneas en blanco y las que empiezan por #, o la columna de códigos de una tabla. «-» es la entrada estándar.</translation>
    </message>
    <message>
        <source>The table&apos;s column of codes, by its name in the header line or its number from 1. Default: found by its name or its content.</source>
        <translation>La columna de códigos de la tabla, por su nombre en la línea de encabezado o su número desde 1. Por omisión: hallada por su nombre o su contenido.</translation>
    </message>
    <message>
        <source>With --labels: the column that says how many labels of each row&apos;s code; 0 leaves the row out.</source>
        <translation>Con --labels: la columna que dice cuántas etiquetas lleva el código de cada fila; 0 omite la fila.</translation>
    </message>
    <message>
        <source>With --labels: a column whose text each of the row&apos;s labels carries as a line. Given twice, two lines.</source>
        <translation>Con --labels: una columna cuyo texto lleva cada etiqueta de la fila como una línea. Dada dos veces, dos líneas.</translation>
    </message>
    <message>
        <source>%1: no labels to make: every row&apos;s quantity is 0</source>
        <extracomment>%1 is the list&apos;s file</extracomment>
        <translation>%1: no hay etiquetas que hacer: la cantidad de cada fila es 0</translation>
    </message>
    <message>
        <source>A FILE may be a table as spreadsheets save it (CSV: comma, semicolon or tab,
with a header line or none). Its codes are found under a header such as EAN
or GTIN, or in the first column of codes. For a shop&apos;s list with the
products&apos; names and how many labels of each:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</source>
        <extracomment>The command line&apos;s help, after the one above: keep every line within 79 columns, and the command line and the option names as they are.</extracomment>
        <translation>FILE puede ser una tabla tal como la guarda una hoja de cálculo (CSV: coma,
punto y coma o tabulador, con línea de encabezado o sin ella). Sus códigos se
buscan bajo un encabezado como EAN o GTIN, o en la primera columna de
códigos. Para la lista de una tienda, con el nombre de los productos y
cuántas etiquetas de cada uno:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</translation>
    </message>
    <message numerus="yes">
        <source>note: the text of %n code(s) is cut short with “…” to fit the labels: %1</source>
        <extracomment>%n counts the codes, %1 names the first few by their 13 digits</extracomment>
        <translation>
            <numerusform>nota: el texto de %n código se acorta con «…» para que quepa en las etiquetas: %1</numerusform>
            <numerusform>nota: el texto de %n códigos se acorta con «…» para que quepa en las etiquetas: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>-s takes ean13, upca, upce or ean8, not &apos;%1&apos;</source>
        <translation>-s acepta ean13, upca, upce o ean8, no «%1»</translation>
    </message>
    <message>
        <source>made EAN-13 %1; for the UPC-A article&apos;s code give --symbology upca</source>
        <translation>se creó el EAN-13 %1; para el código del artículo UPC-A, indique --symbology upca</translation>
    </message>
    <message>
        <source>ean13, upca, upce or ean8 (ean-13, upc-a, ... too). Default: ean13.</source>
        <translation>ean13, upca, upce o ean8 (también ean-13, upc-a...). Predeterminado: ean13.</translation>
    </message>
    <message>
        <source>Adds the 2- or 5-digit add-on DIGITS right of every code that has none of its own after a + (9783161484100+51995).</source>
        <translation>Añade el código adicional DIGITS de 2 o 5 dígitos a la derecha de cada código que no lleve el suyo tras un + (9783161484100+51995).</translation>
    </message>
    <message>
        <source>Leaves off the ISBN, ISMN or ISSN line above the codes of books, scores and serials (978, 979, 977).</source>
        <translation>Omite la línea ISBN, ISMN o ISSN sobre los códigos de libros, partituras y publicaciones periódicas (978, 979, 977).</translation>
    </message>
    <message>
        <source>Hyphenates ISBNs by FILE, the ISBN agency&apos;s RangeMessage.xml. Default: the ranges of Debian&apos;s python3-stdnum.</source>
        <translation>Separa los ISBN con guiones según FILE, el RangeMessage.xml de la agencia ISBN. Predeterminado: los rangos de python3-stdnum de Debian.</translation>
    </message>
    <message>
        <source>each code makes one file, without text: --quantity-column and --text-column are left out</source>
        <translation>cada código da un archivo, sin texto: --quantity-column y --text-column no se tienen en cuenta</translation>
    </message>
    <message>
        <source>a printer&apos;s resolution in dpi</source>
        <translation>la resolución de una impresora en ppp</translation>
    </message>
    <message>
        <source>--bar-reduction takes millimetres, 0 to %1 (half a module), not &apos;%2&apos;</source>
        <extracomment>%1 the most in mm, %2 the value given</extracomment>
        <translation>--bar-reduction acepta milímetros, de 0 a %1 (medio módulo), no «%2»</translation>
    </message>
    <message>
        <source>Makes the files for a printer of N dots per inch: every module the same whole number of its dots, every edge on a dot. Default: the nominal 0.33 mm.</source>
        <translation>Genera los archivos para una impresora de N puntos por pulgada: cada módulo, el mismo número entero de sus puntos; cada borde, sobre un punto. Por omisión: los 0,33 mm nominales.</translation>
    </message>
    <message>
        <source>Makes every bar MM narrower and every space as much wider, for a printer that grows bars; in whole dots with --dpi. Default: 0.</source>
        <translation>Estrecha cada barra MM y ensancha cada espacio otro tanto, para una impresora que engorda las barras; en puntos enteros con --dpi. Por omisión: 0.</translation>
    </message>
    <message>
        <source>--offset goes with --labels</source>
        <translation>--offset solo se usa con --labels</translation>
    </message>
    <message>
        <source>--offset takes X,Y in millimetres, each from -%1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 the largest offset in mm, %2 the value given</extracomment>
        <translation>--offset acepta X,Y en milímetros, cada uno de -%1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>Lays the codes out on sheets of STOCK&apos;s labels, one code per label, into the PDF -o names. A roll: its name, or its size (57x32mm, 2.25x1.25in), one label a page.</source>
        <translation>Dispone los códigos en hojas de etiquetas del modelo STOCK, uno por etiqueta, en el PDF que indica -o. Un rollo: su nombre o su tamaño (57x32mm, 2.25x1.25in), una etiqueta por página.</translation>
    </message>
    <message>
        <source>Moves everything on the labels&apos; pages X mm right and Y mm down, for a printer that lands a little off; negative values move left and up.</source>
        <translation>Desplaza todo en las páginas de etiquetas X mm a la derecha e Y mm hacia abajo, para una impresora algo desviada; los valores negativos desplazan a la izquierda y hacia arriba.</translation>
    </message>
    <message>
        <source>--test-page goes with --labels</source>
        <translation>--test-page solo se usa con --labels</translation>
    </message>
    <message>
        <source>--test-page prints no codes</source>
        <translation>--test-page no imprime códigos</translation>
    </message>
    <message>
        <source>With --labels, a page of the stock&apos;s label outlines, a cross at each centre and a ruler, no codes: held against the stock, it shows the offset to give.</source>
        <translation>Con --labels, una página con el contorno de las etiquetas, una cruz en el centro de cada una y una regla, sin códigos: puesta sobre la hoja, muestra el desplazamiento que dar.</translation>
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
        <translation>Crea códigos de barras EAN-13, UPC-A, UPC-E y EAN-8. Sin argumentos abre su
ventana; con ellos escribe archivos y no abre ninguna.

  Project1 [-t svg|png|pdf] -o FILE CODE   un código en FILE («-»: salida
                                           estándar)
  Project1 [-t TYPE] [-d DIR] CODE...      cada código en DIR/&lt;13 dígitos&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      los códigos de FILE, uno por línea
                                           («-»: entrada estándar)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     hojas de etiquetas, un código por
                                           etiqueta
  Project1 --list-stocks                   los modelos de hoja para --labels

Un CODE EAN-13 consta de doce dígitos, o de trece que terminan en su dígito de
control; los dígitos de cualquier escritura, los espacios y los guiones se
leen como en la ventana. Si hay códigos incorrectos, se indica cada uno de
ellos y no se escribe nada.</translation>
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
        <translation>-s upca acepta 11 o 12 dígitos, -s upce de 6 a 8, -s ean8 7 u 8. CODE+DIGITS,
o --add-on DIGITS para cada código, añade un código adicional de 2 o 5
dígitos: el precio de un libro, el número de una revista. Un código 978 o 979
lleva su línea ISBN sobre el símbolo (979-0: ISMN), con guiones según los
rangos de python3-stdnum de Debian o de --isbn-ranges FILE; un código 977, su
ISSN. --no-book-line omite esa línea.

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
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1: the check digit of these twelve is %2, not %3</source>
        <translation>%1: el dígito de control de estos doce es %2, no %3</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n dígito no cabe: el cuadro está lleno</numerusform>
            <numerusform>%n dígitos no caben: el cuadro está lleno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n carácter no cabe: el cuadro está lleno</numerusform>
            <numerusform>%n caracteres no caben: el cuadro está lleno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n dígito no cabe: el cuadro admite doce</numerusform>
            <numerusform>%n dígitos no caben: el cuadro admite doce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n carácter no cabe: el cuadro admite doce</numerusform>
            <numerusform>%n caracteres no caben: el cuadro admite doce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n dígito no cabe: en el cuadro solo caben %1 más</numerusform>
            <numerusform>%n dígitos no caben: en el cuadro solo caben %1 más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n carácter no cabe: en el cuadro solo caben %1 más</numerusform>
            <numerusform>%n caracteres no caben: en el cuadro solo caben %1 más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): a code has twelve, or thirteen with its check digit</source>
        <translation>
            <numerusform>%n dígito: un código tiene doce, o trece con su dígito de control</numerusform>
            <numerusform>%n dígitos: un código tiene doce, o trece con su dígito de control</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a digit</source>
        <translation>%1 no es un dígito</translation>
    </message>
    <message>
        <source>%1 is a number a spreadsheet has rounded: its last digits are lost. Format the column as text, then copy the code again</source>
        <translation>%1 es un número que una hoja de cálculo ha redondeado: sus últimos dígitos se han perdido. Dé formato de texto a la columna y vuelva a copiar el código</translation>
    </message>
    <message>
        <source>%1: the ISBN-10 check digit of these nine is %2, not %3</source>
        <translation>%1: el dígito de control ISBN-10 de estos nueve es %2, no %3</translation>
    </message>
    <message>
        <source>ISBN-10 %1 is EAN-13 %2</source>
        <translation>El ISBN-10 %1 es el EAN-13 %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1 and %2</source>
        <translation>Quedan fuera del código: %1 y %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1</source>
        <translation>Queda fuera del código: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes on one code, one after the other.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>No hay nada que pegar</translation>
    </message>
    <message>
        <source>Nothing to paste but spaces or dashes</source>
        <translation>No hay nada que pegar salvo espacios o guiones</translation>
    </message>
    <message>
        <source>%1 is also a whole UPC-A number, whose EAN-13 is %2</source>
        <translation>%1 también es un número UPC-A válido; su EAN-13 es %2</translation>
    </message>
    <message>
        <source>%1. A digit is wrong: check all thirteen against the article</source>
        <translation>%1. Hay un dígito erróneo: compruebe los trece con el artículo</translation>
    </message>
    <message>
        <source>The box takes the first twelve digits; the check digit, %1, is worked out</source>
        <translation>El cuadro admite los doce primeros dígitos; el dígito de control, %1, se calcula</translation>
    </message>
    <message>
        <source>The box is full: it holds twelve characters</source>
        <translation>El cuadro está lleno: admite doce caracteres</translation>
    </message>
    <message>
        <source>The box is empty: twelve digits are needed</source>
        <translation>El cuadro está vacío: se necesitan doce dígitos</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): twelve are needed</source>
        <translation>
            <numerusform>%n dígito: se necesitan doce</numerusform>
            <numerusform>%n dígitos: se necesitan doce</numerusform>
        </translation>
    </message>
    <message>
        <source>A space is not a digit</source>
        <translation>Un espacio no es un dígito</translation>
    </message>
    <message>
        <source>An invisible character, %1, is not a digit</source>
        <translation>Un carácter invisible, %1, no es un dígito</translation>
    </message>
    <message>
        <source>Nothing made: the check digit typed did not fit the twelve in the box. Correct the digit that is wrong, then press Enter</source>
        <translation>No se ha creado nada: el dígito de control escrito no corresponde a los doce del cuadro. Corrija el dígito erróneo y pulse Intro</translation>
    </message>
    <message>
        <source>Nothing made: the paste was refused, and the box holds what it held before. Edit it, or paste the code again</source>
        <translation>No se ha creado nada: se ha rechazado lo pegado y el cuadro conserva lo que tenía. Edítelo o vuelva a pegar el código</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Why Generate check made nothing, then what the window shows.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The bar code shown is still the last one</source>
        <translation>El código de barras mostrado sigue siendo el anterior</translation>
    </message>
    <message>
        <source>There is no bar code yet</source>
        <translation>Aún no hay código de barras</translation>
    </message>
    <message>
        <source>%1 is not a digit 0–9</source>
        <translation>%1 no es un dígito 0–9</translation>
    </message>
    <message>
        <source>ISSN %1: the check character of these seven digits is %2, not %3</source>
        <translation>ISSN %1: el carácter de control de estos siete dígitos es %2, no %3</translation>
    </message>
    <message>
        <source>ISSN %1 is EAN-13 %2, with the variant digits 00</source>
        <translation>El ISSN %1 es el EAN-13 %2, con los dígitos de variante 00</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-A takes eleven, or twelve with the check digit</source>
        <translation>
            <numerusform>%n dígito: UPC-A admite once, o doce con el dígito de control</numerusform>
            <numerusform>%n dígitos: UPC-A admite once, o doce con el dígito de control</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-E takes its six digits (seven or eight with the 0 before and the check digit after), or the UPC-A number</source>
        <translation>
            <numerusform>%n dígito: UPC-E admite sus seis dígitos (siete u ocho con el 0 delante y el dígito de control detrás), o el número UPC-A</numerusform>
            <numerusform>%n dígitos: UPC-E admite sus seis dígitos (siete u ocho con el 0 delante y el dígito de control detrás), o el número UPC-A</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): EAN-8 takes seven, or eight with the check digit</source>
        <translation>
            <numerusform>%n dígito: EAN-8 admite siete, u ocho con el dígito de control</numerusform>
            <numerusform>%n dígitos: EAN-8 admite siete, u ocho con el dígito de control</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the check digit is %2, not %3</source>
        <translation>%1: el dígito de control es %2, no %3</translation>
    </message>
    <message>
        <source>%1: UPC-E carries only numbers that begin with 0</source>
        <translation>%1: UPC-E solo lleva números que empiezan por 0</translation>
    </message>
    <message>
        <source>%1: UPC-E leaves out zeros only where the number has them in the places the standard names; make it as UPC-A</source>
        <translation>%1: UPC-E solo omite ceros en las posiciones que fija la norma; créelo como UPC-A</translation>
    </message>
    <message>
        <source>UPC-E %1 stands for %2, which UPC-E writes %3</source>
        <translation>UPC-E %1 representa %2, que UPC-E escribe %3</translation>
    </message>
    <message>
        <source>add-on %1: %2</source>
        <translation>código adicional %1: %2</translation>
    </message>
    <message>
        <source>EAN-8 takes no add-on</source>
        <translation>EAN-8 no admite código adicional</translation>
    </message>
    <message>
        <source>add-on %1: an add-on has two digits or five</source>
        <translation>código adicional %1: un código adicional tiene dos o cinco dígitos</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>a sheet needs at least one column and one row of labels</source>
        <translation>una hoja necesita al menos una columna y una fila de etiquetas</translation>
    </message>
    <message>
        <source>a label needs a width and a height</source>
        <translation>una etiqueta necesita un ancho y un alto</translation>
    </message>
    <message>
        <source>the margins cannot be less than nothing</source>
        <translation>los márgenes no pueden ser negativos</translation>
    </message>
    <message>
        <source>the pitch across (%1 mm) is less than a label&apos;s width (%2 mm)</source>
        <translation>el paso horizontal (%1 mm) es menor que el ancho de una etiqueta (%2 mm)</translation>
    </message>
    <message>
        <source>the pitch down (%1 mm) is less than a label&apos;s height (%2 mm)</source>
        <translation>el paso vertical (%1 mm) es menor que el alto de una etiqueta (%2 mm)</translation>
    </message>
    <message>
        <source>the labels reach %1 mm across a page %2 mm wide</source>
        <translation>las etiquetas llegan hasta %1 mm a lo ancho de una página de %2 mm de ancho</translation>
    </message>
    <message>
        <source>the labels reach %1 mm down a page %2 mm tall</source>
        <translation>las etiquetas llegan hasta %1 mm a lo alto de una página de %2 mm de alto</translation>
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
        <translation>no hay códigos</translation>
    </message>
    <message>
        <source>copies must be 1 or more</source>
        <translation>el número de copias debe ser 1 o más</translation>
    </message>
    <message>
        <source>the first label must be one of the sheet&apos;s 1 to %1</source>
        <translation>la primera etiqueta debe estar entre la 1 y la %1 de la hoja</translation>
    </message>
    <message>
        <source>no label of the sheet lies within the printable area</source>
        <translation>ninguna etiqueta de la hoja queda dentro del área imprimible</translation>
    </message>
    <message>
        <source>the bar width reduction must be 0 to %1 mm (half a module)</source>
        <translation>la reducción del ancho de las barras debe ser de 0 a %1 mm (medio módulo)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of label numbers: &quot;1, 2 and 3&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>24-up 70 × 37 mm stock</source>
        <translation>hoja de 24, 70 × 37 mm</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>the nominal size, %1 mm per module</source>
        <translation>tamaño nominal, %1 mm por módulo</translation>
    </message>
    <message>
        <source>%1 % of the nominal size, %2 mm per module</source>
        <translation>%1 % del tamaño nominal, %2 mm por módulo</translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module)</source>
        <translation>las etiquetas miden %1 × %2 mm; un código de barras necesita al menos %3 × %4 mm, incluso al %5 % de su tamaño nominal (%6 mm por módulo)</translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module) and the text at 6 pt</source>
        <translation>
            <numerusform>las etiquetas miden %1 × %2 mm; un código de barras y %n línea de texto necesitan al menos %3 × %4 mm, incluso al %5 % de su tamaño nominal (%6 mm por módulo) y el texto a 6 pt</numerusform>
            <numerusform>las etiquetas miden %1 × %2 mm; un código de barras y %n líneas de texto necesitan al menos %3 × %4 mm, incluso al %5 % de su tamaño nominal (%6 mm por módulo) y el texto a 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>a roll of %1 × %2 mm labels</source>
        <translation>un rollo de etiquetas de %1 × %2 mm</translation>
    </message>
    <message>
        <source>the printer&apos;s left margin of %1 mm is in the way</source>
        <translation>el margen izquierdo de la impresora, de %1 mm, lo impide</translation>
    </message>
    <message>
        <source>the printer&apos;s top margin of %1 mm is in the way</source>
        <translation>el margen superior de la impresora, de %1 mm, lo impide</translation>
    </message>
    <message>
        <source>the printer&apos;s right margin of %1 mm is in the way</source>
        <translation>el margen derecho de la impresora, de %1 mm, lo impide</translation>
    </message>
    <message>
        <source>the printer&apos;s bottom margin of %1 mm is in the way</source>
        <translation>el margen inferior de la impresora, de %1 mm, lo impide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says why no label lies within the printer&apos;s printable area, %2 which of its margins are in the way, separated by semicolons</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>bars shortened to %1 mm to fit the label</source>
        <extracomment>After the module on labels a printer&apos;s dots take only with shorter bars</extracomment>
        <translation>barras acortadas a %1 mm para que quepan en la etiqueta</translation>
    </message>
    <message numerus="yes">
        <source>%n dot(s) a module, %1 mm at %2 dpi</source>
        <extracomment>The least module a printer of whole dots prints: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>%n punto por módulo, %1 mm a %2 ppp</numerusform>
            <numerusform>%n puntos por módulo, %1 mm a %2 ppp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 and the text at 6 pt</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>las etiquetas miden %1 × %2 mm; un código de barras y %n línea de texto necesitan al menos %3 × %4 mm, incluso con el módulo más pequeño (%5) y el texto a 6 pt</numerusform>
            <numerusform>las etiquetas miden %1 × %2 mm; un código de barras y %n líneas de texto necesitan al menos %3 × %4 mm, incluso con el módulo más pequeño (%5) y el texto a 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>las etiquetas miden %1 × %2 mm; un código de barras necesita al menos %3 × %4 mm, incluso con el módulo más pequeño (%5)</translation>
    </message>
    <message>
        <source>a label is at most %1 mm each way</source>
        <translation>una etiqueta mide como máximo %1 mm en cada sentido</translation>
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
        <translation>Imprimir etiquetas</translation>
    </message>
    <message>
        <source>%1: %2, for %3</source>
        <extracomment>A stock of labels: %1 its maker&apos;s name and number, %2 its page, columns, rows and label size, %3 what the maker sells it for</extracomment>
        <translation>%1: %2, para %3</translation>
    </message>
    <message>
        <source>%1: a roll of %2 × %3 mm labels</source>
        <extracomment>A label printer&apos;s roll: %1 its maker&apos;s name and number, %2 x %3 a label&apos;s width across the print head and its length</extracomment>
        <translation>%1: rollo de etiquetas de %2 × %3 mm</translation>
    </message>
    <message>
        <source>Custom: the figures typed in below</source>
        <extracomment>The last stock of the list: the sheet&apos;s figures typed into the fields below it</extracomment>
        <translation>Personalizado: las medidas indicadas abajo</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Modelo de hoja:</translation>
    </message>
    <message>
        <source>Custom stock</source>
        <extracomment>The box of the custom stock&apos;s fields</extracomment>
        <translation>Modelo personalizado</translation>
    </message>
    <message>
        <source>C&amp;opies of each code:</source>
        <extracomment>A field&apos;s label: how many labels of each code, side by side; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>C&amp;opias de cada código:</translation>
    </message>
    <message>
        <source>&amp;First label on the first sheet:</source>
        <extracomment>A field&apos;s label: the first label still free on a partly used sheet; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Primera &amp;etiqueta de la primera hoja:</translation>
    </message>
    <message>
        <source>Printer offset &amp;across:</source>
        <extracomment>A field&apos;s label: how far to move everything right for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Desplazar la impresión a la de&amp;recha:</translation>
    </message>
    <message>
        <source>Printer offset do&amp;wn:</source>
        <extracomment>A field&apos;s label: how far to move everything down for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Desplazar la impresión hacia &amp;abajo:</translation>
    </message>
    <message>
        <source>Preview page</source>
        <extracomment>The name of the field that chooses the preview&apos;s page, for a screen reader</extracomment>
        <translation>Página de la vista previa</translation>
    </message>
    <message>
        <source>Pa&amp;ge:</source>
        <extracomment>The label of the preview&apos;s page field; the letter after &amp; is its Alt key</extracomment>
        <translation>Pá&amp;gina:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>The labels dialog&apos;s button to the print dialog; the letter after &amp; is its Alt key</extracomment>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <extracomment>The labels dialog&apos;s button to save the sheets as a PDF; the letter after &amp; is its Alt key</extracomment>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>The ISO paper size</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size, 8.5 x 11 inches</extracomment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Page size:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <extracomment>A custom stock&apos;s field: labels across the sheet</extracomment>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <extracomment>A custom stock&apos;s field: labels down the sheet</extracomment>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Label width:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Ancho de etiqueta:</translation>
    </message>
    <message>
        <source>Label height:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Alto de etiqueta:</translation>
    </message>
    <message>
        <source>Left margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s left edge to the first column&apos;s</extracomment>
        <translation>Margen izquierdo:</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s top edge to the first row&apos;s</extracomment>
        <translation>Margen superior:</translation>
    </message>
    <message>
        <source>Pitch across:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s left edge to the next one&apos;s</extracomment>
        <translation>Paso horizontal:</translation>
    </message>
    <message>
        <source>Pitch down:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s top edge to the next one&apos;s below</extracomment>
        <translation>Paso vertical:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A line of the codes field and what was made of it, or why it is no code</extracomment>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Nothing is printed or saved until every line is a code:</source>
        <extracomment>The status&apos;s first line, over the lines of the codes field that are no code</extracomment>
        <translation>No se imprime ni se guarda nada hasta que cada línea sea un código:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s).</source>
        <extracomment>After the first six lines that are no code: how many more there are</extracomment>
        <translation>
            <numerusform>y %n línea más.</numerusform>
            <numerusform>y %n líneas más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be printed: %1.</source>
        <extracomment>%1 says why the labels do not fit: the stock too small, a first label past the sheet</extracomment>
        <translation>No se puede imprimir nada: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <comment>on sheets</comment>
        <extracomment>The count of labels in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>labels on</comment>
        <extracomment>The count of sheets in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n hoja</numerusform>
            <numerusform>%n hojas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3.</source>
        <extracomment>The status: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1 en %2, los códigos de barras a %3.</translation>
    </message>
    <message>
        <source>On the printer %1: %2.</source>
        <extracomment>%1 is the printer, %2 why the labels cannot be printed on it</extracomment>
        <translation>En la impresora %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>a PDF has</comment>
        <extracomment>The count of sheets a PDF has: &quot;A PDF has them all (2 sheets).&quot;</extracomment>
        <translation>
            <numerusform>%n hoja</numerusform>
            <numerusform>%n hojas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printed on %1, label(s) %2 of each sheet is/are left blank: the bar code would fall outside the printer&apos;s printable area. A PDF has them all (%3).</source>
        <extracomment>%1 is the printer, %2 the labels left blank (&quot;1, 2, 3 and 22&quot;), whose count chooses the form; %3 the sheets a PDF has (&quot;2 sheets&quot;)</extracomment>
        <translation>
            <numerusform>Al imprimir en %1, la etiqueta %2 de cada hoja queda en blanco: el código de barras caería fuera del área imprimible de la impresora. Un PDF las incluye todas (%3).</numerusform>
            <numerusform>Al imprimir en %1, las etiquetas %2 de cada hoja quedan en blanco: los códigos de barras caerían fuera del área imprimible de la impresora. Un PDF las incluye todas (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s) read so.</source>
        <extracomment>After the first six lines read as something other than typed: how many more</extracomment>
        <translation>
            <numerusform>y %n línea más leída así.</numerusform>
            <numerusform>y %n líneas más leídas así.</numerusform>
        </translation>
    </message>
    <message>
        <source>no pages yet</source>
        <extracomment>After the preview&apos;s page field while there is nothing to show</extracomment>
        <translation>aún no hay páginas</translation>
    </message>
    <message numerus="yes">
        <source>of %n page(s)</source>
        <extracomment>After the preview&apos;s page field: &quot;Page: [1] of 2 pages&quot;</extracomment>
        <translation>
            <numerusform>de %n página</numerusform>
            <numerusform>de %n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>EAN-13 labels</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Etiquetas EAN-13</translation>
    </message>
    <message>
        <source>Print label sheets</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog</extracomment>
        <translation>Imprimir hojas de etiquetas</translation>
    </message>
    <message numerus="yes">
        <source>On %1, label(s) %2 of each sheet would have the bar code partly outside the printable area: they are left blank, and the codes go on the labels after them. Print?</source>
        <extracomment>Asked before printing: %1 is the printer, %2 the labels (&quot;1, 2, 3 and 22&quot;), whose count chooses the form</extracomment>
        <translation>
            <numerusform>En %1, la etiqueta %2 de cada hoja tendría el código de barras en parte fuera del área imprimible: se deja en blanco y los códigos pasan a las etiquetas siguientes. ¿Imprimir?</numerusform>
            <numerusform>En %1, las etiquetas %2 de cada hoja tendrían el código de barras en parte fuera del área imprimible: se dejan en blanco y los códigos pasan a las etiquetas siguientes. ¿Imprimir?</numerusform>
        </translation>
    </message>
    <message>
        <source>Not printed: %1.</source>
        <extracomment>In the status: %1 says why</extracomment>
        <translation>No se ha impreso: %1.</translation>
    </message>
    <message>
        <source>the codes, the stock or the sizes are not right yet</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>los códigos, el modelo de hoja o las medidas aún no son correctos</translation>
    </message>
    <message>
        <source>the printer has no page of the stock&apos;s size</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>la impresora no tiene páginas del tamaño del modelo de hoja</translation>
    </message>
    <message>
        <source>the printer could not be opened</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>no se pudo abrir la impresora</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n sheet(s) to %1.</source>
        <extracomment>In the status once printed: %1 is the printer, or the file printed to</extracomment>
        <translation>
            <numerusform>Se ha enviado %n hoja a %1.</numerusform>
            <numerusform>Se han enviado %n hojas a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save labels as</source>
        <extracomment>The title of the save dialog of the labels dialog</extracomment>
        <translation>Guardar etiquetas como</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>The save dialog&apos;s file type; the pattern in brackets stays as it is</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>labels.pdf</source>
        <extracomment>The name the save dialog offers for the sheets; the extension stays .pdf</extracomment>
        <translation>etiquetas.pdf</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sheet(s) as %1.</source>
        <extracomment>In the status once saved: %1 is the file</extracomment>
        <translation>
            <numerusform>Se ha guardado %n hoja como %1.</numerusform>
            <numerusform>Se han guardado %n hojas como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>No se ha guardado: %1: %2.</translation>
    </message>
    <message>
        <source>One code per line: twelve digits, or thirteen with their check digit</source>
        <extracomment>Shown in the empty codes field</extracomment>
        <translation>Un código por línea: doce dígitos, o trece con su dígito de control</translation>
    </message>
    <message>
        <source>&amp;Codes, one per line:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Códigos, &amp;uno por línea:</translation>
    </message>
    <message>
        <source>Type or paste the codes, one per line.</source>
        <extracomment>The status while the codes field is empty</extracomment>
        <translation>Escriba o pegue los códigos, uno por línea.</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n code(s) is cut short with “…” to fit the labels.</source>
        <extracomment>The status where some codes&apos; text is too long for the labels even at 6 pt</extracomment>
        <translation>
            <numerusform>El texto de %n código se acorta con «…» para que quepa en las etiquetas.</numerusform>
            <numerusform>El texto de %n códigos se acorta con «…» para que quepa en las etiquetas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3: at the nominal size a bar code is %4 × %5 mm, larger than the %6 × %7 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;96.1 % of the nominal size, 0.317 mm per module&quot;), %4 x %5 a bar code&apos;s size at the nominal size, %6 x %7 a label&apos;s less its margins</extracomment>
        <translation>%1 en %2, los códigos de barras a %3: a tamaño nominal, un código de barras mide %4 × %5 mm, más que los %6 × %7 mm dentro de los márgenes de 1 mm de una etiqueta.</translation>
    </message>
    <message>
        <source>Open &amp;list…</source>
        <extracomment>The labels dialog&apos;s button that reads the codes from a file, a list or a spreadsheet&apos;s table; the letter after &amp; is its Alt key</extracomment>
        <translation>Abrir &amp;lista…</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <extracomment>The box of the fields that say which of a table&apos;s columns go where</extracomment>
        <translation>Columnas de la tabla</translation>
    </message>
    <message>
        <source>Code:</source>
        <extracomment>The table&apos;s column that holds the codes</extracomment>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <extracomment>The table&apos;s column that says how many labels of each row</extracomment>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Text line 1:</source>
        <extracomment>The table&apos;s column printed as the first line of text on each label</extracomment>
        <translation>Línea de texto 1:</translation>
    </message>
    <message>
        <source>Text line 2:</source>
        <extracomment>The table&apos;s column printed as the second line of text on each label</extracomment>
        <translation>Línea de texto 2:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>A column of a table without a header (or with an empty one), by its number</extracomment>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>The preview&apos;s buttons, also named so for a screen reader</extracomment>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit width</source>
        <extracomment>The preview&apos;s button that makes the page as wide as the preview</extracomment>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Whole page</source>
        <extracomment>The preview&apos;s button that shows the whole page</extracomment>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The choice of no column, for the quantity or a line of text</extracomment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Open list</source>
        <extracomment>The title of the file dialog that opens a list of codes</extracomment>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>Lists and tables (*.csv *.tsv *.txt)</source>
        <extracomment>The open dialog&apos;s file types; the patterns in brackets stay as they are</extracomment>
        <translation>Listas y tablas (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Not read: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it could not be read (as the system says it)</extracomment>
        <translation>No se ha leído: %1: %2.</translation>
    </message>
    <message>
        <source>Not read: %1 is larger than 16 MB, too large for a list.</source>
        <extracomment>In the status: %1 is the file, too large to be a list of labels</extracomment>
        <translation>No se ha leído: %1 ocupa más de 16 MB, demasiado para una lista.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>A line of a table, the column the message is about, and what was made of it or why it is no code</extracomment>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Nothing is printed or saved: %1</source>
        <extracomment>%1 says why the table cannot be read, as the reader of lists says it</extracomment>
        <translation>No se imprime ni se guarda nada: %1</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Reducción del a&amp;ncho de barra:</translation>
    </message>
    <message>
        <source>&amp;Test page…</source>
        <extracomment>The labels dialog&apos;s button that prints the stock&apos;s outlines to check the printer&apos;s offset; the letter after &amp; is its Alt key</extracomment>
        <translation>Página de prue&amp;ba…</translation>
    </message>
    <message>
        <source>EAN-13 labels test page</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Etiquetas EAN-13, página de prueba</translation>
    </message>
    <message>
        <source>test-page.pdf</source>
        <extracomment>The name the print dialog offers for the test page printed to a file; the extension stays .pdf</extracomment>
        <translation>pagina-de-prueba.pdf</translation>
    </message>
    <message>
        <source>Print a test page</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog&apos;s Test page button</extracomment>
        <translation>Imprimir una página de prueba</translation>
    </message>
    <message>
        <source>Sent a test page to %1: where its outlines fall beside the labels, the ruler reads the offset to give.</source>
        <extracomment>In the status once the test page is printed: %1 is the printer, or the file printed to</extracomment>
        <translation>Página de prueba enviada a %1: donde sus contornos caen junto a las etiquetas, la regla da el desplazamiento que hay que indicar.</translation>
    </message>
    <message>
        <source>Custom roll</source>
        <extracomment>The box of the custom roll&apos;s fields: a label printer&apos;s roll, one label a page</extracomment>
        <translation>Rollo personalizado</translation>
    </message>
    <message>
        <source>Label length:</source>
        <extracomment>A custom roll&apos;s field: a label&apos;s length along the roll, as it comes out of the printer</extracomment>
        <translation>Largo de etiqueta:</translation>
    </message>
    <message>
        <source>Custom roll: the label&apos;s size typed in below</source>
        <extracomment>A stock of the list: a label printer&apos;s roll whose label size is typed into the fields below it</extracomment>
        <translation>Rollo personalizado: el tamaño de etiqueta indicado abajo</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2.</source>
        <extracomment>The status on a roll, each label its own page: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1, una por página, los códigos de barras a %2.</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2: at the nominal size a bar code is %3 × %4 mm, larger than the %5 × %6 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status on a roll, each label its own page, where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size, %3 x %4 a bar code&apos;s size at the nominal size, %5 x %6 a label&apos;s less its margins</extracomment>
        <translation>%1, una por página, los códigos de barras a %2: a tamaño nominal, un código de barras mide %3 × %4 mm, más que los %5 × %6 mm dentro de los márgenes de 1 mm de una etiqueta.</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotation marks around a piece of text named in a message.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message numerus="yes">
        <source>No column %1: the list has %n column(s)</source>
        <extracomment>%1 is the column&apos;s number as given; %n the columns the list has</extracomment>
        <translation>
            <numerusform>No hay columna %1: la lista tiene %n columna</numerusform>
            <numerusform>No hay columna %1: la lista tiene %n columnas</numerusform>
        </translation>
    </message>
    <message>
        <source>No column is named %1: the list has no header line</source>
        <translation>Ninguna columna se llama %1: la lista no tiene línea de encabezado</translation>
    </message>
    <message>
        <source>No column is named %1</source>
        <translation>Ninguna columna se llama %1</translation>
    </message>
    <message>
        <source>At most two text columns can be named</source>
        <translation>Se pueden nombrar como mucho dos columnas de texto</translation>
    </message>
    <message>
        <source>No quantity: a whole number of labels is needed</source>
        <translation>Sin cantidad: hace falta un número entero de etiquetas</translation>
    </message>
    <message>
        <source>The quantity %1 is not a whole number of labels</source>
        <extracomment>%1 is the quantity field as it stands</extracomment>
        <translation>La cantidad %1 no es un número entero de etiquetas</translation>
    </message>
    <message>
        <source>The quantity %1 is more than %2 labels of one code</source>
        <extracomment>%1 is the quantity given, %2 the most a row may ask for</extracomment>
        <translation>La cantidad %1 supera las %2 etiquetas de un código</translation>
    </message>
    <message>
        <source>No code</source>
        <translation>Sin código</translation>
    </message>
    <message>
        <source>No column holds codes: name the column of codes</source>
        <translation>Ninguna columna contiene códigos: nombre la columna de códigos</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds a tab must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns)</extracomment>
        <translation>Más campos (%1) que el encabezado (%2): un campo con un tabulador debe ir entre comillas</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds %3 must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns), %3 the separator in quotation marks</extracomment>
        <translation>Más campos (%1) que el encabezado (%2): un campo con %3 debe ir entre comillas</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Bar code</source>
        <extracomment>The print dialog&apos;s tab of the bar code&apos;s own options</extracomment>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source> mm</source>
        <extracomment>After the bar width reduction: the unit, millimetres, with its space</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Reducción del ancho de barra:</translation>
    </message>
    <message>
        <source>Bar width reduction</source>
        <translation>Reducción del ancho de barra</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>bars %1 mm narrower</source>
        <translation>barras %1 mm más estrechas</translation>
    </message>
    <message numerus="yes">
        <source>%1 mm per module (%2 %): %Ln dot(s) at %3 dpi</source>
        <extracomment>%1 the module in mm, %2 its share of the nominal 0.33 mm, %Ln dots, %3 the printer&apos;s resolution in dots per inch</extracomment>
        <translation>
            <numerusform>%1 mm por módulo (%2 %): %Ln punto a %3 ppp</numerusform>
            <numerusform>%1 mm por módulo (%2 %): %Ln puntos a %3 ppp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bars %Ln dot(s) narrower (%1 mm)</source>
        <extracomment>After the module: the bar width reduction in dots and in mm</extracomment>
        <translation>
            <numerusform>barras %Ln punto más estrechas (%1 mm)</numerusform>
            <numerusform>barras %Ln puntos más estrechas (%1 mm)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPreview</name>
    <message>
        <source>Preview of the sheets</source>
        <extracomment>The labels dialog&apos;s picture of the pages, as a screen reader names it</extracomment>
        <translation>Vista previa de las hojas</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The preview&apos;s description for a screen reader: the page it shows and the count</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>First twelve digits of the article number</source>
        <extracomment>The input box&apos;s name, as a screen reader says it</extracomment>
        <translation>Doce primeros dígitos del número de artículo</translation>
    </message>
    <message>
        <source>Generate check</source>
        <extracomment>The button that makes the check digit and the bar code of the twelve digits typed; it must fit 96 x 23 px</extracomment>
        <translation>Calcular dígito de control</translation>
    </message>
    <message>
        <source>The full article number with its check digit</source>
        <extracomment>The label under the input box that shows the 13 digits</extracomment>
        <translation>El número de artículo completo con su dígito de control</translation>
    </message>
    <message>
        <source>The last message</source>
        <extracomment>The message line: why a text makes no bar code, what was copied, saved or printed</extracomment>
        <translation>El último mensaje</translation>
    </message>
    <message>
        <source>&amp;Make it (Alt+M)</source>
        <extracomment>A link-like button after the message that a code also reads as a UPC-A number: it makes that number&apos;s EAN-13. The letter after &amp; and the one in Alt+ must be the same</extracomment>
        <translation>&amp;Crearlo (Alt+C)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A message, then the UPC-A offer that stays after it in the message line</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Make EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s name for a screen reader: %1 is the 13-digit code it makes</extracomment>
        <translation>Crear EAN-13 %1</translation>
    </message>
    <message>
        <source>%1. Alt+M makes it</source>
        <extracomment>Heard after a new code: %1 says that the twelve digits also read as a UPC-A number and names its EAN-13; the key is the UPC-A offer&apos;s (Make it) Alt key</extracomment>
        <translation>%1. Alt+C lo crea</translation>
    </message>
    <message>
        <source>Also UPC-A: EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s sentence made short to fit the message line; %1 is the 13-digit code the offer makes. The code must stay whole</extracomment>
        <translation>También UPC-A: EAN-13 %1</translation>
    </message>
    <message>
        <source>Add-on</source>
        <extracomment>The title of the dialog that asks for the add-on</extracomment>
        <translation>Código adicional</translation>
    </message>
    <message>
        <source>The add-on&apos;s 2 or 5 digits, or none:</source>
        <extracomment>In the add-on dialog: books carry a 5-digit price, magazines a 2-digit issue</extracomment>
        <translation>Los 2 o 5 dígitos del código adicional, o ninguno:</translation>
    </message>
    <message>
        <source>UPC-A number, 11 or 12 digits</source>
        <extracomment>The input box&apos;s name, as a screen reader says it, while it takes UPC-A numbers</extracomment>
        <translation>Número UPC-A, 11 o 12 dígitos</translation>
    </message>
    <message>
        <source>UPC-E number, 6 to 8 digits</source>
        <extracomment>The input box&apos;s name while it takes UPC-E numbers</extracomment>
        <translation>Número UPC-E, de 6 a 8 dígitos</translation>
    </message>
    <message>
        <source>EAN-8 number, 7 or 8 digits</source>
        <extracomment>The input box&apos;s name while it takes EAN-8 numbers</extracomment>
        <translation>Número EAN-8, 7 u 8 dígitos</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them)</source>
        <translation>El ISBN no lleva guiones: los rangos de la agencia ISBN no están instalados (el paquete python3-stdnum de Debian los incluye)</translation>
    </message>
</context>
</TS>
