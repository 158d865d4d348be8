<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BarcodeGestures</name>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy bar code</source>
        <extracomment>An item of the bar code menu and of the input box's menu</extracomment>
        <translation>Copier le code-barres</translation>
    </message>
    <message>
        <source>Save bar code as…</source>
        <extracomment>An item of the bar code menu: opens the save dialog</extracomment>
        <translation>Enregistrer le code-barres sous…</translation>
    </message>
    <message>
        <source>Print bar code…</source>
        <extracomment>An item of the bar code menu: opens the print dialog</extracomment>
        <translation>Imprimer le code-barres…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <extracomment>An item of the bar code menu: opens the dialog that prints sheets of labels</extracomment>
        <translation>Imprimer des étiquettes…</translation>
    </message>
    <message>
        <source>Copied bar code %1: a picture and its digits</source>
        <extracomment>In the message line after Ctrl+C; %1 is the 13-digit code</extracomment>
        <translation>Code-barres %1 copié : une image et ses chiffres</translation>
    </message>
    <message>
        <source>Nothing to save yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+S before the first bar code; "Generate check" is the button's caption</extracomment>
        <translation>Rien à enregistrer pour l'instant : « Calculer la clé » crée le code-barres</translation>
    </message>
    <message>
        <source>Nothing to print yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+P before the first bar code; "Generate check" is the button's caption</extracomment>
        <translation>Rien à imprimer pour l'instant : « Calculer la clé » crée le code-barres</translation>
    </message>
    <message>
        <source>Save bar code as</source>
        <extracomment>The save dialog's title</extracomment>
        <translation>Enregistrer le code-barres sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before the save replaces a file; %1 is the file's name</extracomment>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>The title of the message box of a save that failed</extracomment>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>Impossible d'enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is the file saved</extracomment>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>EAN-13 %1</source>
        <extracomment>The print job's name in the printer's queue; %1 is the 13-digit code</extracomment>
        <translation>EAN-13 %1</translation>
    </message>
    <message>
        <source>Print bar code</source>
        <extracomment>The print dialog's title</extracomment>
        <translation>Imprimer le code-barres</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <extracomment>In the message line once printed; %1 is the printer, or the file printed to</extracomment>
        <translation>Envoyé à %1</translation>
    </message>
    <message>
        <source>Not printed</source>
        <extracomment>The title of the message box of a print that failed</extracomment>
        <translation>Impression impossible</translation>
    </message>
    <message>
        <source>Not printed on %1: the bar code needs %2 × %3 mm; the page's printable area is %4 × %5 mm, and the bar code is never made smaller</source>
        <extracomment>%1 is the printer; %2 x %3 the bar code's size, %4 x %5 the printable area's</extracomment>
        <translation>Impossible d'imprimer sur %1 : le code-barres mesure %2 × %3 mm, la zone imprimable %4 × %5 mm, et il n'est jamais réduit</translation>
    </message>
    <message>
        <source>Not printed on %1: the printer could not be opened</source>
        <extracomment>%1 is the printer</extracomment>
        <translation>Impossible d'imprimer sur %1 : l'imprimante n'a pas pu être ouverte</translation>
    </message>
    <message>
        <source>Saved %1; %2 added, as “%3” names no type of SVG, PNG or PDF</source>
        <extracomment>%1 is the file saved; %2 its type's extension (.svg, .png or .pdf), added to %3, the name the user typed</extracomment>
        <translation>Enregistré sous %1 ; %2 ajouté, car « %3 » ne désigne aucun type SVG, PNG ou PDF</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is "Sent to" the printer, %2 the module used: "0.375 mm per module (114 %): 3 dots at 203 dpi"</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>Add-on…</source>
        <extracomment>An item of the bar code menu: opens a dialog for the 2 or 5 digits right of the bar code</extracomment>
        <translation>Code additionnel…</translation>
    </message>
</context>
<context>
    <name>BarcodeImage</name>
    <message>
        <source>EAN-13 bar code %1</source>
        <extracomment>The drawn bar code's name for a screen reader; %1 is its 13 digits</extracomment>
        <translation>Code-barres EAN-13 %1</translation>
    </message>
    <message>
        <source>No EAN-13 bar code yet</source>
        <extracomment>The drawn bar code's name for a screen reader before the first code</extracomment>
        <translation>Pas encore de code-barres EAN-13</translation>
    </message>
    <message>
        <source>Ctrl+C copies it on the Generate check button, and in the input box when nothing is selected there (with text selected it copies the text); so does the bar code menu: the Menu key or Shift+F10</source>
        <extracomment>The drawn bar code's description for a screen reader: how to copy it; "Generate check" is the button's caption, the Menu key the keyboard's</extracomment>
        <translation>Ctrl+C le copie depuis le bouton Calculer la clé, et depuis la zone de saisie quand rien n'y est sélectionné (si du texte est sélectionné, il copie ce texte) ; le menu du code-barres aussi : touche Menu ou Maj+F10</translation>
    </message>
    <message>
        <source>Generate check makes one from the twelve digits typed</source>
        <extracomment>The drawn bar code's description before the first code; "Generate check" is the button's caption</extracomment>
        <translation>« Calculer la clé » en crée un à partir des douze chiffres saisis</translation>
    </message>
    <message>
        <source>%1 bar code %2</source>
        <extracomment>The drawn bar code's name for a screen reader; %1 is its kind (UPC-A, UPC-E, EAN-8 or EAN-13), %2 its digits</extracomment>
        <translation>Code-barres %1 %2</translation>
    </message>
    <message>
        <source>, add-on %1</source>
        <extracomment>After the drawn bar code's name: %1 is the 2 or 5 digits of its add-on</extracomment>
        <translation>, code additionnel %1</translation>
    </message>
</context>
<context>
    <name>BookLine</name>
    <message>
        <source>the ISBN agency's ranges are not installed (Debian's python3-stdnum has them; or name a RangeMessage.xml with --isbn-ranges)</source>
        <translation>les tranches de l'agence ISBN ne sont pas installées (le paquet Debian python3-stdnum les contient ; ou indiquez un fichier RangeMessage.xml avec --isbn-ranges)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 holds no ISBN ranges</source>
        <translation>%1 ne contient aucune tranche ISBN</translation>
    </message>
    <message>
        <source>%1 is not the ISBN agency's RangeMessage.xml: %2 (line %3)</source>
        <translation>%1 n'est pas le fichier RangeMessage.xml de l'agence ISBN : %2 (ligne %3)</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: %1</source>
        <translation>L'ISBN n'est pas segmenté : %1</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency's ranges give no group or publisher for %1</source>
        <translation>L'ISBN n'est pas segmenté : les tranches de l'agence ISBN ne donnent ni groupe ni éditeur pour %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twelve digits, or thirteen with their check digit.</source>
        <translation>Douze chiffres, ou treize avec leur clé de contrôle.</translation>
    </message>
    <message>
        <source>give codes as arguments or with -i, not both</source>
        <translation>donnez les codes en arguments ou avec -i, pas les deux</translation>
    </message>
    <message>
        <source>no code given</source>
        <translation>aucun code donné</translation>
    </message>
    <message>
        <source>-o and -d do not go together</source>
        <translation>-o et -d sont incompatibles</translation>
    </message>
    <message>
        <source>--start and --copies go with --labels</source>
        <translation>--start et --copies ne s'emploient qu'avec --labels</translation>
    </message>
    <message>
        <source>-o writes one code given as an argument; use -d for several</source>
        <translation>-o écrit un seul code donné en argument ; utilisez -d pour plusieurs</translation>
    </message>
    <message>
        <source>--labels: no stock is named '%1'; --list-stocks lists them</source>
        <translation>--labels : aucun modèle ne s'appelle « %1 » ; --list-stocks les énumère</translation>
    </message>
    <message>
        <source>--labels writes one PDF: give -o FILE.pdf</source>
        <translation>--labels écrit un seul PDF : indiquez -o FILE.pdf</translation>
    </message>
    <message>
        <source>--labels writes PDF only</source>
        <translation>--labels n'écrit que du PDF</translation>
    </message>
    <message>
        <source>a label of %1's sheet</source>
        <translation>un numéro d'étiquette de la planche %1</translation>
    </message>
    <message>
        <source>a number of copies</source>
        <translation>un nombre de copies</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more information.
</source>
        <translation>Essayez « %1 --help » pour plus d'informations.
</translation>
    </message>
    <message>
        <source>-t takes svg, png or pdf, not '%1'</source>
        <translation>-t attend svg, png ou pdf, et non « %1 »</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>argument %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1: no codes in it</source>
        <translation>%1 : aucun code</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>dossier inexistant</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n'est pas un dossier</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>sortie standard : %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the program's name and version.</source>
        <translation>Affiche le nom et la version du programme.</translation>
    </message>
    <message>
        <source>Writes the one CODE into FILE; '-' is standard output.</source>
        <translation>Écrit l'unique CODE dans FILE (« - » : sortie standard).</translation>
    </message>
    <message>
        <source>svg, png or pdf. Default: FILE's extension, else svg.</source>
        <translation>svg, png ou pdf. Par défaut : l'extension de FILE, sinon svg.</translation>
    </message>
    <message>
        <source>Writes each code into DIR/&lt;its 13 digits&gt;.TYPE. Default: the current folder.</source>
        <translation>Écrit chaque code dans DIR/&lt;ses 13 chiffres&gt;.TYPE. Par défaut : le dossier courant.</translation>
    </message>
    <message>
        <source>Starts on label N of the first sheet, leaving the N-1 before it blank. Default: 1.</source>
        <translation>Commence à l'étiquette N de la première planche, en laissant vides les N-1 précédentes. Par défaut : 1.</translation>
    </message>
    <message>
        <source>N labels of each code, side by side. Default: 1.</source>
        <translation>N étiquettes par code, côte à côte. Par défaut : 1.</translation>
    </message>
    <message>
        <source>Lists the label stocks: name, page, columns x rows, label size and the products each fits.</source>
        <translation>Liste les modèles de planches : nom, page, colonnes x lignes, taille des étiquettes et produits auxquels chacun correspond.</translation>
    </message>
    <message>
        <source>%1 takes %2, %3 to %4, not '%5'</source>
        <extracomment>%1 is the option (--start, --copies), %2 what it takes, %3 to %4 its least and greatest, %5 the value given</extracomment>
        <translation>%1 attend %2, de %3 à %4, et non « %5 »</translation>
    </message>
    <message>
        <source>%1: %2 is none of the types; name the file .svg, .png or .pdf, or give -t</source>
        <extracomment>%1 is the file named, %2 its extension with its dot (.jpg)</extracomment>
        <translation>%1 : %2 n'est aucun des types ; nommez le fichier en .svg, .png ou .pdf, ou indiquez -t</translation>
    </message>
    <message>
        <source>--code-column, --quantity-column and --text-column name the columns of a list: give -i FILE</source>
        <translation>--code-column, --quantity-column et --text-column désignent les colonnes d'une liste : donnez -i FILE</translation>
    </message>
    <message>
        <source>--text-column is given at most twice, --code-column and --quantity-column once</source>
        <translation>--text-column se donne au plus deux fois, --code-column et --quantity-column une fois</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque : %1</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%1 is the column's name in the file's header, or its number</extracomment>
        <translation>colonne %1 : %2</translation>
    </message>
    <message>
        <source>%1 labels asked for; one run makes at most %2</source>
        <extracomment>%1 is the labels asked for, copies counted; %2 the most one run makes</extracomment>
        <translation>%1 étiquettes demandées ; un appel en fait au plus %2</translation>
    </message>
    <message>
        <source>Reads the codes from FILE: one per line, blank lines and lines starting with # skipped; or a table's column of codes. '-' is standard input.</source>
        <translation>Lit les codes dans FILE (« - » : entrée standard) : un par ligne, les lignes vides et celles qui commencent par # ignorées, ou la colonne des codes d'un tableau.</translation>
    </message>
    <message>
        <source>The table's column of codes, by its name in the header line or its number from 1. Default: found by its name or its content.</source>
        <translation>La colonne des codes du tableau, par son nom dans la ligne d'en-tête ou son numéro à partir de 1. Par défaut : trouvée par son nom ou son contenu.</translation>
    </message>
    <message>
        <source>With --labels: the column that says how many labels of each row's code; 0 leaves the row out.</source>
        <translation>Avec --labels : la colonne qui dit combien d'étiquettes faire du code de chaque ligne ; 0 omet la ligne.</translation>
    </message>
    <message>
        <source>With --labels: a column whose text each of the row's labels carries as a line. Given twice, two lines.</source>
        <translation>Avec --labels : une colonne dont chaque étiquette de la ligne porte le texte sur une ligne. Donnée deux fois, deux lignes.</translation>
    </message>
    <message>
        <source>%1: no labels to make: every row's quantity is 0</source>
        <extracomment>%1 is the list's file</extracomment>
        <translation>%1 : aucune étiquette à faire : la quantité de chaque ligne est 0</translation>
    </message>
    <message>
        <source>A FILE may be a table as spreadsheets save it (CSV: comma, semicolon or tab,
with a header line or none). Its codes are found under a header such as EAN
or GTIN, or in the first column of codes. For a shop's list with the
products' names and how many labels of each:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</source>
        <extracomment>The command line's help, after the one above: keep every line within 79 columns, and the command line and the option names as they are.</extracomment>
        <translation>FILE peut être un tableau tel que l'enregistre un tableur (CSV : virgule,
point-virgule ou tabulation, avec ou sans ligne d'en-tête). Ses codes sont
pris sous un en-tête tel que EAN ou GTIN, ou dans la première colonne de
codes. Pour la liste d'une boutique, avec le nom des produits et le nombre
d'étiquettes de chacun :

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</translation>
    </message>
    <message numerus="yes">
        <source>note: the text of %n code(s) is cut short with “…” to fit the labels: %1</source>
        <extracomment>%n counts the codes, %1 names the first few by their 13 digits</extracomment>
        <translation>
            <numerusform>remarque : le texte de %n code est raccourci par « … » pour tenir sur les étiquettes : %1</numerusform>
            <numerusform>remarque : le texte de %n codes est raccourci par « … » pour tenir sur les étiquettes : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>-s takes ean13, upca, upce or ean8, not '%1'</source>
        <translation>-s attend ean13, upca, upce ou ean8, et non « %1 »</translation>
    </message>
    <message>
        <source>-i and --labels take EAN-13 codes only</source>
        <translation>-i et --labels n'acceptent que des codes EAN-13</translation>
    </message>
    <message>
        <source>--labels takes no add-ons</source>
        <translation>--labels n'accepte pas de code additionnel</translation>
    </message>
    <message>
        <source>made EAN-13 %1; for the UPC-A article's code give --symbology upca</source>
        <translation>EAN-13 %1 créé ; pour le code de l'article UPC-A, indiquez --symbology upca</translation>
    </message>
    <message>
        <source>ean13, upca, upce or ean8 (ean-13, upc-a, ... too). Default: ean13.</source>
        <translation>ean13, upca, upce ou ean8 (ou ean-13, upc-a...). Par défaut : ean13.</translation>
    </message>
    <message>
        <source>Adds the 2- or 5-digit add-on DIGITS right of every code that has none of its own after a + (9783161484100+51995).</source>
        <translation>Ajoute le code additionnel DIGITS de 2 ou 5 chiffres à droite de chaque code qui n'a pas le sien après un + (9783161484100+51995).</translation>
    </message>
    <message>
        <source>Leaves off the ISBN, ISMN or ISSN line above the codes of books, scores and serials (978, 979, 977).</source>
        <translation>Omet la ligne ISBN, ISMN ou ISSN au-dessus des codes des livres, partitions et périodiques (978, 979, 977).</translation>
    </message>
    <message>
        <source>Hyphenates ISBNs by FILE, the ISBN agency's RangeMessage.xml. Default: the ranges of Debian's python3-stdnum.</source>
        <translation>Segmente les ISBN d'après FILE, le RangeMessage.xml de l'agence ISBN. Par défaut : les tranches du paquet Debian python3-stdnum.</translation>
    </message>
    <message>
        <source>each code makes one file, without text: --quantity-column and --text-column are left out</source>
        <translation>chaque code donne un fichier, sans texte : --quantity-column et --text-column sont ignorées</translation>
    </message>
    <message>
        <source>a printer's resolution in dpi</source>
        <translation>la résolution d'une imprimante en ppp</translation>
    </message>
    <message>
        <source>--bar-reduction takes millimetres, 0 to %1 (half a module), not '%2'</source>
        <extracomment>%1 the most in mm, %2 the value given</extracomment>
        <translation>--bar-reduction attend des millimètres, de 0 à %1 (un demi-module), et non « %2 »</translation>
    </message>
    <message>
        <source>Makes the files for a printer of N dots per inch: every module the same whole number of its dots, every edge on a dot. Default: the nominal 0.33 mm.</source>
        <translation>Produit les fichiers pour une imprimante de N points par pouce : chaque module en points entiers, chaque bord sur un point. Par défaut : 0,33 mm par module.</translation>
    </message>
    <message>
        <source>Makes every bar MM narrower and every space as much wider, for a printer that grows bars; in whole dots with --dpi. Default: 0.</source>
        <translation>Amincit chaque barre de MM et élargit chaque espace d'autant, pour les imprimantes qui épaississent les barres ; en points entiers avec --dpi. Par défaut : 0.</translation>
    </message>
    <message>
        <source>--offset goes with --labels</source>
        <translation>--offset ne s'emploie qu'avec --labels</translation>
    </message>
    <message>
        <source>--offset takes X,Y in millimetres, each from -%1 to %1, not '%2'</source>
        <extracomment>%1 the largest offset in mm, %2 the value given</extracomment>
        <translation>--offset attend X,Y en millimètres, chacun de -%1 à %1, et non « %2 »</translation>
    </message>
    <message>
        <source>Lays the codes out on sheets of STOCK's labels, one code per label, into the PDF -o names. A roll: its name, or its size (57x32mm, 2.25x1.25in), one label a page.</source>
        <translation>Dispose les codes sur des planches d'étiquettes du modèle STOCK, un code par étiquette, dans le PDF nommé par -o. Un rouleau : son nom ou sa taille (57x32mm, 2.25x1.25in), une étiquette par page.</translation>
    </message>
    <message>
        <source>Moves everything on the labels' pages X mm right and Y mm down, for a printer that lands a little off; negative values move left and up.</source>
        <translation>Décale tout sur les pages d'étiquettes de X mm vers la droite et de Y mm vers le bas, pour une imprimante un peu décalée ; des valeurs négatives décalent vers la gauche et le haut.</translation>
    </message>
    <message>
        <source>--test-page goes with --labels</source>
        <translation>--test-page ne s'emploie qu'avec --labels</translation>
    </message>
    <message>
        <source>--test-page prints no codes</source>
        <translation>--test-page n'imprime aucun code</translation>
    </message>
    <message>
        <source>With --labels, a page of the stock's label outlines, a cross at each centre and a ruler, no codes: held against the stock, it shows the offset to give.</source>
        <translation>Avec --labels, une page avec le contour de chaque étiquette, une croix en son centre et une règle, sans codes ; elle montre le décalage à donner.</translation>
    </message>
    <message>
        <source>Makes EAN-13, UPC-A, UPC-E and EAN-8 bar codes. Without arguments it opens
its window; with them it writes files and opens none.

  Project1 [-t svg|png|pdf] -o FILE CODE   one code into FILE ('-': standard
                                           output)
  Project1 [-t TYPE] [-d DIR] CODE...      each code into DIR/&lt;13 digits&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      the codes of FILE, one per line
                                           ('-': standard input)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     sheets of labels, one code per label
  Project1 --list-stocks                   the label stocks --labels takes

An EAN-13 CODE is twelve digits, or thirteen ending in their check digit;
digits of any script, spaces and hyphens are read as in the window. When any
code is wrong, each is named and nothing is written.</source>
        <extracomment>The command line's help: keep every line within 79 columns, and the command lines (Project1 ...) and the option names as they are.</extracomment>
        <translation>Crée des codes-barres EAN-13, UPC-A, UPC-E et EAN-8. Sans argument, le
programme ouvre sa fenêtre ; avec des arguments, il écrit des fichiers et
n'ouvre aucune fenêtre.

  Project1 [-t svg|png|pdf] -o FILE CODE   un code dans FILE (« - » : sortie
                                           standard)
  Project1 [-t TYPE] [-d DIR] CODE...      chaque code dans
                                           DIR/&lt;13 chiffres&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      les codes de FILE, un par ligne
                                           (« - » : entrée standard)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     planches d'étiquettes, un code par
                                           étiquette
  Project1 --list-stocks                   les modèles de planches acceptés
                                           par --labels

Un CODE EAN-13 compte douze chiffres, ou treize finissant par leur clé de
contrôle ; les chiffres de toute écriture, les espaces et les tirets sont lus
comme dans la fenêtre. Si des codes sont erronés, chacun est signalé et rien
n'est écrit.</translation>
    </message>
    <message>
        <source>-s upca takes 11 or 12 digits, -s upce 6 to 8, -s ean8 7 or 8. CODE+DIGITS,
or --add-on DIGITS for every code, adds a 2- or 5-digit add-on: a book's
price, a magazine's issue. A 978 or 979 code carries its ISBN line above the
symbol (979-0: ISMN), hyphenated by the ranges of Debian's python3-stdnum or
of --isbn-ranges FILE; a 977 code its ISSN. --no-book-line leaves it off.

  Project1 -o book.svg 9783161484100+51995
  Project1 -s upca -o can.svg 03600029145</source>
        <extracomment>The command line's help on the other kinds, add-ons and books' lines: keep every line within 79 columns, and the command lines and the option names as they are.</extracomment>
        <translation>-s upca prend 11 ou 12 chiffres, -s upce de 6 à 8, -s ean8 7 ou 8.
CODE+DIGITS, ou --add-on DIGITS pour chaque code, ajoute un code additionnel
de 2 ou 5 chiffres : le prix d'un livre, le numéro d'un magazine. Un code 978
ou 979 porte sa ligne ISBN au-dessus du symbole (979-0 : ISMN), segmentée
d'après les tranches du paquet Debian python3-stdnum ou de --isbn-ranges
FILE ; un code 977, son ISSN. --no-book-line omet cette ligne.

  Project1 -o book.svg 9783161484100+51995
  Project1 -s upca -o can.svg 03600029145</translation>
    </message>
<message>
        <source>Makes EAN-13 bar codes. Without arguments it opens its window; with them it
writes files and opens none.

  Project1 [-t svg|png|pdf] -o FILE CODE   one code into FILE ('-': standard
                                           output)
  Project1 [-t TYPE] [-d DIR] CODE...      each code into DIR/&lt;13 digits&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      the codes of FILE, one per line
                                           ('-': standard input)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     sheets of labels, one code per label
  Project1 --list-stocks                   the label stocks --labels takes

A CODE is twelve digits, or thirteen ending in their check digit; digits of
any script, spaces and hyphens are read as in the window. When any code is
wrong, each is named and nothing is written.</source>
        <extracomment>The command line's help: keep every line within 79 columns, and the command lines (Project1 ...) and the option names as they are.</extracomment>
        <translation>Crée des codes-barres EAN-13. Sans argument, le programme ouvre sa fenêtre ;
avec des arguments, il écrit des fichiers et n'ouvre aucune fenêtre.

  Project1 [-t svg|png|pdf] -o FILE CODE   un code dans FILE (« - » : sortie
                                           standard)
  Project1 [-t TYPE] [-d DIR] CODE...      chaque code dans
                                           DIR/&lt;13 chiffres&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      les codes de FILE, un par ligne
                                           (« - » : entrée standard)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     planches d'étiquettes, un code par
                                           étiquette
  Project1 --list-stocks                   les modèles de planches acceptés
                                           par --labels

Un CODE compte douze chiffres, ou treize finissant par leur clé de contrôle ;
les chiffres de toute écriture, les espaces et les tirets sont lus comme dans
la fenêtre. Si des codes sont erronés, chacun est signalé et rien n'est écrit.</translation>
    </message>
    </context>
<context>
    <name>FormInterface</name>
    <message>
        <source>%1. %2</source>
        <extracomment>Heard after a new code: the code's name, then more about it</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>Input</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotation marks around a character or a piece of text named in a message.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>%1: the check digit of these twelve is %2, not %3</source>
        <translation>%1 : la clé de contrôle de ces douze chiffres est %2, et non %3</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n chiffre ne tient pas : la zone est pleine</numerusform>
            <numerusform>%n chiffres ne tiennent pas : la zone est pleine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n caractère ne tient pas : la zone est pleine</numerusform>
            <numerusform>%n caractères ne tiennent pas : la zone est pleine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n chiffre ne tient pas : la zone n'en prend que douze</numerusform>
            <numerusform>%n chiffres ne tiennent pas : la zone n'en prend que douze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n caractère ne tient pas : la zone n'en prend que douze</numerusform>
            <numerusform>%n caractères ne tiennent pas : la zone n'en prend que douze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n chiffre ne tient pas : la zone n'a de place que pour %1 de plus</numerusform>
            <numerusform>%n chiffres ne tiennent pas : la zone n'a de place que pour %1 de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n caractère ne tient pas : la zone n'a de place que pour %1 de plus</numerusform>
            <numerusform>%n caractères ne tiennent pas : la zone n'a de place que pour %1 de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): a code has twelve, or thirteen with its check digit</source>
        <translation>
            <numerusform>%n chiffre : un code en a douze, ou treize avec sa clé de contrôle</numerusform>
            <numerusform>%n chiffres : un code en a douze, ou treize avec sa clé de contrôle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a digit</source>
        <translation>%1 n'est pas un chiffre</translation>
    </message>
    <message>
        <source>%1 is a number a spreadsheet has rounded: its last digits are lost. Format the column as text, then copy the code again</source>
        <translation>%1 est un nombre arrondi par un tableur : ses derniers chiffres sont perdus. Mettez la colonne au format texte, puis copiez de nouveau le code</translation>
    </message>
    <message>
        <source>%1: the ISBN-10 check digit of these nine is %2, not %3</source>
        <translation>%1 : la clé de contrôle ISBN-10 de ces neuf chiffres est %2, et non %3</translation>
    </message>
    <message>
        <source>ISBN-10 %1 is EAN-13 %2</source>
        <translation>L'ISBN-10 %1 correspond à l'EAN-13 %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1 and %2</source>
        <translation>Non repris dans le code : %1 et %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1</source>
        <translation>Non repris dans le code : %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes on one code, one after the other.</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>Rien à coller</translation>
    </message>
    <message>
        <source>Nothing to paste but spaces or dashes</source>
        <translation>Rien à coller que des espaces ou des tirets</translation>
    </message>
    <message>
        <source>%1 is also a whole UPC-A number, whose EAN-13 is %2</source>
        <translation>%1 est aussi un numéro UPC-A complet, dont l'EAN-13 est %2</translation>
    </message>
    <message>
        <source>%1. A digit is wrong: check all thirteen against the article</source>
        <translation>%1. Un chiffre est faux : vérifiez les treize sur l'article</translation>
    </message>
    <message>
        <source>The box takes the first twelve digits; the check digit, %1, is worked out</source>
        <translation>La zone prend les douze premiers chiffres ; la clé de contrôle, %1, est calculée</translation>
    </message>
    <message>
        <source>The box is full: it holds twelve characters</source>
        <translation>La zone est pleine : elle prend douze caractères</translation>
    </message>
    <message>
        <source>The box is empty: twelve digits are needed</source>
        <translation>La zone est vide : il faut douze chiffres</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): twelve are needed</source>
        <translation>
            <numerusform>%n chiffre : il en faut douze</numerusform>
            <numerusform>%n chiffres : il en faut douze</numerusform>
        </translation>
    </message>
    <message>
        <source>A space is not a digit</source>
        <translation>Un espace n'est pas un chiffre</translation>
    </message>
    <message>
        <source>An invisible character, %1, is not a digit</source>
        <translation>Un caractère invisible, %1, n'est pas un chiffre</translation>
    </message>
    <message>
        <source>Nothing made: the check digit typed did not fit the twelve in the box. Correct the digit that is wrong, then press Enter</source>
        <translation>Rien de créé : la clé de contrôle saisie ne correspond pas aux douze chiffres de la zone. Corrigez le chiffre erroné, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Nothing made: the paste was refused, and the box holds what it held before. Edit it, or paste the code again</source>
        <translation>Rien de créé : le collage a été refusé, et la zone garde son texte d'avant. Modifiez-le, ou collez de nouveau le code</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Why Generate check made nothing, then what the window shows.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The bar code shown is still the last one</source>
        <translation>Le code-barres affiché reste le précédent</translation>
    </message>
    <message>
        <source>There is no bar code yet</source>
        <translation>Il n'y a pas encore de code-barres</translation>
    </message>
    <message>
        <source>%1 is not a digit 0–9</source>
        <translation>%1 n'est pas un chiffre de 0 à 9</translation>
    </message>
    <message>
        <source>ISSN %1: the check character of these seven digits is %2, not %3</source>
        <translation>ISSN %1 : le caractère de contrôle de ces sept chiffres est %2, et non %3</translation>
    </message>
    <message>
        <source>ISSN %1 is EAN-13 %2, with the variant digits 00</source>
        <translation>L'ISSN %1 correspond à l'EAN-13 %2, avec les chiffres de variante 00</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-A takes eleven, or twelve with the check digit</source>
        <translation>
            <numerusform>%n chiffre : l'UPC-A en prend onze, ou douze avec la clé de contrôle</numerusform>
            <numerusform>%n chiffres : l'UPC-A en prend onze, ou douze avec la clé de contrôle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-E takes its six digits (seven or eight with the 0 before and the check digit after), or the UPC-A number</source>
        <translation>
            <numerusform>%n chiffre : l'UPC-E prend ses six chiffres (sept ou huit avec le 0 devant et la clé de contrôle après), ou le numéro UPC-A</numerusform>
            <numerusform>%n chiffres : l'UPC-E prend ses six chiffres (sept ou huit avec le 0 devant et la clé de contrôle après), ou le numéro UPC-A</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): EAN-8 takes seven, or eight with the check digit</source>
        <translation>
            <numerusform>%n chiffre : l'EAN-8 en prend sept, ou huit avec la clé de contrôle</numerusform>
            <numerusform>%n chiffres : l'EAN-8 en prend sept, ou huit avec la clé de contrôle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the check digit is %2, not %3</source>
        <translation>%1 : la clé de contrôle est %2, et non %3</translation>
    </message>
    <message>
        <source>%1: UPC-E carries only numbers that begin with 0</source>
        <translation>%1 : l'UPC-E ne porte que des numéros commençant par 0</translation>
    </message>
    <message>
        <source>%1: UPC-E leaves out zeros only where the number has them in the places the standard names; make it as UPC-A</source>
        <translation>%1 : l'UPC-E n'omet les zéros qu'aux places que fixe la norme ; faites-en un UPC-A</translation>
    </message>
    <message>
        <source>UPC-E %1 stands for %2, which UPC-E writes %3</source>
        <translation>L'UPC-E %1 représente %2, que l'UPC-E écrit %3</translation>
    </message>
    <message>
        <source>add-on %1: %2</source>
        <translation>code additionnel %1 : %2</translation>
    </message>
    <message>
        <source>EAN-8 takes no add-on</source>
        <translation>l'EAN-8 n'accepte pas de code additionnel</translation>
    </message>
    <message>
        <source>add-on %1: an add-on has two digits or five</source>
        <translation>code additionnel %1 : un code additionnel a deux ou cinq chiffres</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>a sheet needs at least one column and one row of labels</source>
        <translation>une planche doit avoir au moins une colonne et une ligne d'étiquettes</translation>
    </message>
    <message>
        <source>a label needs a width and a height</source>
        <translation>une étiquette doit avoir une largeur et une hauteur</translation>
    </message>
    <message>
        <source>the margins cannot be less than nothing</source>
        <translation>les marges ne peuvent pas être négatives</translation>
    </message>
    <message>
        <source>the pitch across (%1 mm) is less than a label's width (%2 mm)</source>
        <translation>le pas horizontal (%1 mm) est inférieur à la largeur d'une étiquette (%2 mm)</translation>
    </message>
    <message>
        <source>the pitch down (%1 mm) is less than a label's height (%2 mm)</source>
        <translation>le pas vertical (%1 mm) est inférieur à la hauteur d'une étiquette (%2 mm)</translation>
    </message>
    <message>
        <source>the labels reach %1 mm across a page %2 mm wide</source>
        <translation>les étiquettes occupent %1 mm en largeur sur une page large de %2 mm</translation>
    </message>
    <message>
        <source>the labels reach %1 mm down a page %2 mm tall</source>
        <translation>les étiquettes occupent %1 mm en hauteur sur une page haute de %2 mm</translation>
    </message>
    <message>
        <source>%1, %2 × %3, %4 × %5 mm</source>
        <extracomment>A label stock: its page, columns x rows, and the label's width x height.</extracomment>
        <translation>%1, %2 × %3, %4 × %5 mm</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>no codes</source>
        <translation>aucun code</translation>
    </message>
    <message>
        <source>copies must be 1 or more</source>
        <translation>le nombre de copies doit être d'au moins 1</translation>
    </message>
    <message>
        <source>the first label must be one of the sheet's 1 to %1</source>
        <translation>la première étiquette doit être l'une des étiquettes 1 à %1 de la planche</translation>
    </message>
    <message>
        <source>no label of the sheet lies within the printable area</source>
        <translation>aucune étiquette de la planche n'est dans la zone imprimable</translation>
    </message>
    <message>
        <source>the bar width reduction must be 0 to %1 mm (half a module)</source>
        <translation>la réduction de largeur des barres doit être de 0 à %1 mm (un demi-module)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of label numbers: "1, 2 and 3".</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>24-up 70 × 37 mm stock</source>
        <translation>planche de 24, 70 × 37 mm</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>the nominal size, %1 mm per module</source>
        <translation>la taille nominale, %1 mm par module</translation>
    </message>
    <message>
        <source>%1 % of the nominal size, %2 mm per module</source>
        <translation>%1 % de la taille nominale, %2 mm par module</translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module)</source>
        <translation>les étiquettes mesurent %1 × %2 mm ; un code-barres demande au moins %3 × %4 mm, même à %5 % de sa taille nominale (%6 mm par module)</translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module) and the text at 6 pt</source>
        <translation>
            <numerusform>les étiquettes mesurent %1 × %2 mm ; un code-barres et %n ligne de texte demandent au moins %3 × %4 mm, même à %5 % de sa taille nominale (%6 mm par module) et le texte en 6 pt</numerusform>
            <numerusform>les étiquettes mesurent %1 × %2 mm ; un code-barres et %n lignes de texte demandent au moins %3 × %4 mm, même à %5 % de sa taille nominale (%6 mm par module) et le texte en 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>a roll of %1 × %2 mm labels</source>
        <translation>un rouleau d'étiquettes de %1 × %2 mm</translation>
    </message>
    <message>
        <source>the printer's left margin of %1 mm is in the way</source>
        <translation>la marge gauche de l'imprimante, de %1 mm, gêne</translation>
    </message>
    <message>
        <source>the printer's top margin of %1 mm is in the way</source>
        <translation>la marge haute de l'imprimante, de %1 mm, gêne</translation>
    </message>
    <message>
        <source>the printer's right margin of %1 mm is in the way</source>
        <translation>la marge droite de l'imprimante, de %1 mm, gêne</translation>
    </message>
    <message>
        <source>the printer's bottom margin of %1 mm is in the way</source>
        <translation>la marge basse de l'imprimante, de %1 mm, gêne</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says why no label lies within the printer's printable area, %2 which of its margins are in the way, separated by semicolons</extracomment>
        <translation>%1 : %2</translation>
    </message>
<message>
        <source>bars shortened to %1 mm to fit the label</source>
        <extracomment>After the module on labels a printer's dots take only with shorter bars</extracomment>
        <translation>barres raccourcies à %1 mm pour tenir sur l'étiquette</translation>
    </message>
    <message numerus="yes">
        <source>%n dot(s) a module, %1 mm at %2 dpi</source>
        <extracomment>The least module a printer of whole dots prints: "3 dots a module, 0.375 mm at 203 dpi"</extracomment>
        <translation>
            <numerusform>%n point par module, %1 mm à %2 ppp</numerusform>
            <numerusform>%n points par module, %1 mm à %2 ppp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 and the text at 6 pt</source>
        <extracomment>%5 the least module at the printer's resolution: "3 dots a module, 0.375 mm at 203 dpi"</extracomment>
        <translation>
            <numerusform>les étiquettes mesurent %1 × %2 mm ; un code-barres et %n ligne de texte demandent au moins %3 × %4 mm, même au plus petit module (%5) et le texte en 6 pt</numerusform>
            <numerusform>les étiquettes mesurent %1 × %2 mm ; un code-barres et %n lignes de texte demandent au moins %3 × %4 mm, même au plus petit module (%5) et le texte en 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5</source>
        <extracomment>%5 the least module at the printer's resolution: "3 dots a module, 0.375 mm at 203 dpi"</extracomment>
        <translation>les étiquettes mesurent %1 × %2 mm ; un code-barres demande au moins %3 × %4 mm, même au plus petit module (%5)</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <source> mm</source>
        <extracomment>After a length in the labels dialog's fields: the unit, millimetres, with its space</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>Print labels</source>
        <extracomment>The labels dialog's title</extracomment>
        <translation>Imprimer des étiquettes</translation>
    </message>
    <message>
        <source>%1: %2, for %3</source>
        <extracomment>A stock of labels: %1 its maker's name and number, %2 its page, columns, rows and label size, %3 what the maker sells it for</extracomment>
        <translation>%1 : %2, pour %3</translation>
    </message>
    <message>
        <source>%1: a roll of %2 × %3 mm labels</source>
        <extracomment>A label printer's roll: %1 its maker's name and number, %2 x %3 a label's width across the print head and its length</extracomment>
        <translation>%1 : rouleau d'étiquettes de %2 × %3 mm</translation>
    </message>
    <message>
        <source>Custom: the figures typed in below</source>
        <extracomment>The last stock of the list: the sheet's figures typed into the fields below it</extracomment>
        <translation>Personnalisé : les dimensions saisies ci-dessous</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <extracomment>A field's label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Modèle :</translation>
    </message>
    <message>
        <source>Custom stock</source>
        <extracomment>The box of the custom stock's fields</extracomment>
        <translation>Modèle personnalisé</translation>
    </message>
    <message>
        <source>C&amp;opies of each code:</source>
        <extracomment>A field's label: how many labels of each code, side by side; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>C&amp;opies de chaque code :</translation>
    </message>
    <message>
        <source>&amp;First label on the first sheet:</source>
        <extracomment>A field's label: the first label still free on a partly used sheet; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Première étiquette à utiliser :</translation>
    </message>
    <message>
        <source>Printer offset &amp;across:</source>
        <extracomment>A field's label: how far to move everything right for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Décalage d'impression &amp;horizontal :</translation>
    </message>
    <message>
        <source>Printer offset do&amp;wn:</source>
        <extracomment>A field's label: how far to move everything down for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Décalage d'impression &amp;vertical :</translation>
    </message>
    <message>
        <source>Preview page</source>
        <extracomment>The name of the field that chooses the preview's page, for a screen reader</extracomment>
        <translation>Page de l'aperçu</translation>
    </message>
    <message>
        <source>Pa&amp;ge:</source>
        <extracomment>The label of the preview's page field; the letter after &amp; is its Alt key</extracomment>
        <translation>Pa&amp;ge :</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>The labels dialog's button to the print dialog; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <extracomment>The labels dialog's button to save the sheets as a PDF; the letter after &amp; is its Alt key</extracomment>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>The ISO paper size</extracomment>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size, 8.5 x 11 inches</extracomment>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Page size:</source>
        <extracomment>A custom stock's field</extracomment>
        <translation>Format de page :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <extracomment>A custom stock's field: labels across the sheet</extracomment>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Rows:</source>
        <extracomment>A custom stock's field: labels down the sheet</extracomment>
        <translation>Rangées :</translation>
    </message>
    <message>
        <source>Label width:</source>
        <extracomment>A custom stock's field</extracomment>
        <translation>Largeur d'étiquette :</translation>
    </message>
    <message>
        <source>Label height:</source>
        <extracomment>A custom stock's field</extracomment>
        <translation>Hauteur d'étiquette :</translation>
    </message>
    <message>
        <source>Left margin:</source>
        <extracomment>A custom stock's field: from the page's left edge to the first column's</extracomment>
        <translation>Marge gauche :</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <extracomment>A custom stock's field: from the page's top edge to the first row's</extracomment>
        <translation>Marge supérieure :</translation>
    </message>
    <message>
        <source>Pitch across:</source>
        <extracomment>A custom stock's field: from one label's left edge to the next one's</extracomment>
        <translation>Pas horizontal :</translation>
    </message>
    <message>
        <source>Pitch down:</source>
        <extracomment>A custom stock's field: from one label's top edge to the next one's below</extracomment>
        <translation>Pas vertical :</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A line of the codes field and what was made of it, or why it is no code</extracomment>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Nothing is printed or saved until every line is a code:</source>
        <extracomment>The status's first line, over the lines of the codes field that are no code</extracomment>
        <translation>Rien n'est imprimé ni enregistré tant que chaque ligne n'est pas un code :</translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s).</source>
        <extracomment>After the first six lines that are no code: how many more there are</extracomment>
        <translation>
            <numerusform>et %n autre ligne.</numerusform>
            <numerusform>et %n autres lignes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be printed: %1.</source>
        <extracomment>%1 says why the labels do not fit: the stock too small, a first label past the sheet</extracomment>
        <translation>Rien ne peut être imprimé : %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <comment>on sheets</comment>
        <extracomment>The count of labels in the status: "24 labels on 2 sheets, the bar codes at ..."</extracomment>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>labels on</comment>
        <extracomment>The count of sheets in the status: "24 labels on 2 sheets, the bar codes at ..."</extracomment>
        <translation>
            <numerusform>%n planche</numerusform>
            <numerusform>%n planches</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3.</source>
        <extracomment>The status: %1 the labels ("24 labels"), %2 the sheets ("2 sheets"), %3 the bar codes' size ("the nominal size, 0.33 mm per module")</extracomment>
        <translation>%1 sur %2, les codes-barres à %3.</translation>
    </message>
    <message>
        <source>On the printer %1: %2.</source>
        <extracomment>%1 is the printer, %2 why the labels cannot be printed on it</extracomment>
        <translation>Sur l'imprimante %1 : %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>a PDF has</comment>
        <extracomment>The count of sheets a PDF has: "A PDF has them all (2 sheets)."</extracomment>
        <translation>
            <numerusform>%n planche</numerusform>
            <numerusform>%n planches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printed on %1, label(s) %2 of each sheet is/are left blank: the bar code would fall outside the printer's printable area. A PDF has them all (%3).</source>
        <extracomment>%1 is the printer, %2 the labels left blank ("1, 2, 3 and 22"), whose count chooses the form; %3 the sheets a PDF has ("2 sheets")</extracomment>
        <translation>
            <numerusform>À l'impression sur %1, l'étiquette %2 de chaque planche reste vide : le code-barres sortirait de la zone imprimable de l'imprimante. Un PDF les contient toutes (%3).</numerusform>
            <numerusform>À l'impression sur %1, les étiquettes %2 de chaque planche restent vides : le code-barres sortirait de la zone imprimable de l'imprimante. Un PDF les contient toutes (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s) read so.</source>
        <extracomment>After the first six lines read as something other than typed: how many more</extracomment>
        <translation>
            <numerusform>et %n autre ligne lue ainsi.</numerusform>
            <numerusform>et %n autres lignes lues ainsi.</numerusform>
        </translation>
    </message>
    <message>
        <source>no pages yet</source>
        <extracomment>After the preview's page field while there is nothing to show</extracomment>
        <translation>aucune page pour l'instant</translation>
    </message>
    <message numerus="yes">
        <source>of %n page(s)</source>
        <extracomment>After the preview's page field: "Page: [1] of 2 pages"</extracomment>
        <translation>
            <numerusform>sur %n page</numerusform>
            <numerusform>sur %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>EAN-13 labels</source>
        <extracomment>The print job's name in the printer's queue</extracomment>
        <translation>Étiquettes EAN-13</translation>
    </message>
    <message>
        <source>Print label sheets</source>
        <extracomment>The print dialog's title, opened from the labels dialog</extracomment>
        <translation>Imprimer les planches d'étiquettes</translation>
    </message>
    <message numerus="yes">
        <source>On %1, label(s) %2 of each sheet would have the bar code partly outside the printable area: they are left blank, and the codes go on the labels after them. Print?</source>
        <extracomment>Asked before printing: %1 is the printer, %2 the labels ("1, 2, 3 and 22"), whose count chooses the form</extracomment>
        <translation>
            <numerusform>Sur %1, l'étiquette %2 de chaque planche aurait son code-barres en partie hors de la zone imprimable : elle reste vide, et les codes vont sur les étiquettes suivantes. Imprimer ?</numerusform>
            <numerusform>Sur %1, les étiquettes %2 de chaque planche auraient leur code-barres en partie hors de la zone imprimable : elles restent vides, et les codes vont sur les étiquettes suivantes. Imprimer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Not printed: %1.</source>
        <extracomment>In the status: %1 says why</extracomment>
        <translation>Impossible d'imprimer : %1.</translation>
    </message>
    <message>
        <source>the codes, the stock or the sizes are not right yet</source>
        <extracomment>Why nothing was printed, after "Not printed: "</extracomment>
        <translation>les codes, le modèle ou les dimensions ne sont pas encore corrects</translation>
    </message>
    <message>
        <source>the printer has no page of the stock's size</source>
        <extracomment>Why nothing was printed, after "Not printed: "</extracomment>
        <translation>l'imprimante n'a pas de page au format du modèle</translation>
    </message>
    <message>
        <source>the printer could not be opened</source>
        <extracomment>Why nothing was printed, after "Not printed: "</extracomment>
        <translation>l'imprimante n'a pas pu être ouverte</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n sheet(s) to %1.</source>
        <extracomment>In the status once printed: %1 is the printer, or the file printed to</extracomment>
        <translation>
            <numerusform>%n planche envoyée à %1.</numerusform>
            <numerusform>%n planches envoyées à %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save labels as</source>
        <extracomment>The title of the save dialog of the labels dialog</extracomment>
        <translation>Enregistrer les étiquettes sous</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>The save dialog's file type; the pattern in brackets stays as it is</extracomment>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>labels.pdf</source>
        <extracomment>The name the save dialog offers for the sheets; the extension stays .pdf</extracomment>
        <translation>étiquettes.pdf</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sheet(s) as %1.</source>
        <extracomment>In the status once saved: %1 is the file</extracomment>
        <translation>
            <numerusform>%n planche enregistrée sous %1.</numerusform>
            <numerusform>%n planches enregistrées sous %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>Impossible d'enregistrer %1 : %2.</translation>
    </message>
    <message>
        <source>One code per line: twelve digits, or thirteen with their check digit</source>
        <extracomment>Shown in the empty codes field</extracomment>
        <translation>Un code par ligne : douze chiffres, ou treize avec leur clé de contrôle</translation>
    </message>
    <message>
        <source>&amp;Codes, one per line:</source>
        <extracomment>A field's label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Codes, un par ligne :</translation>
    </message>
    <message>
        <source>Type or paste the codes, one per line.</source>
        <extracomment>The status while the codes field is empty</extracomment>
        <translation>Saisissez ou collez les codes, un par ligne.</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n code(s) is cut short with “…” to fit the labels.</source>
        <extracomment>The status where some codes' text is too long for the labels even at 6 pt</extracomment>
        <translation>
            <numerusform>Le texte de %n code est raccourci par « … » pour tenir sur les étiquettes.</numerusform>
            <numerusform>Le texte de %n codes est raccourci par « … » pour tenir sur les étiquettes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3: at the nominal size a bar code is %4 × %5 mm, larger than the %6 × %7 mm inside a label's 1 mm margins.</source>
        <extracomment>The status where the labels take the bar codes only below their nominal size: %1 the labels ("24 labels"), %2 the sheets ("2 sheets"), %3 the bar codes' size ("96.1 % of the nominal size, 0.317 mm per module"), %4 x %5 a bar code's size at the nominal size, %6 x %7 a label's less its margins</extracomment>
        <translation>%1 sur %2, les codes-barres à %3 : à la taille nominale, un code-barres mesure %4 × %5 mm, plus que les %6 × %7 mm à l'intérieur des marges de 1 mm d'une étiquette.</translation>
    </message>
    <message>
        <source>Open &amp;list…</source>
        <extracomment>The labels dialog's button that reads the codes from a file, a list or a spreadsheet's table; the letter after &amp; is its Alt key</extracomment>
        <translation>Ouvrir une &amp;liste…</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <extracomment>The box of the fields that say which of a table's columns go where</extracomment>
        <translation>Colonnes du tableau</translation>
    </message>
    <message>
        <source>Code:</source>
        <extracomment>The table's column that holds the codes</extracomment>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <extracomment>The table's column that says how many labels of each row</extracomment>
        <translation>Quantité :</translation>
    </message>
    <message>
        <source>Text line 1:</source>
        <extracomment>The table's column printed as the first line of text on each label</extracomment>
        <translation>Ligne de texte 1 :</translation>
    </message>
    <message>
        <source>Text line 2:</source>
        <extracomment>The table's column printed as the second line of text on each label</extracomment>
        <translation>Ligne de texte 2 :</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>A column of a table without a header (or with an empty one), by its number</extracomment>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>The preview's buttons, also named so for a screen reader</extracomment>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit width</source>
        <extracomment>The preview's button that makes the page as wide as the preview</extracomment>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Whole page</source>
        <extracomment>The preview's button that shows the whole page</extracomment>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The choice of no column, for the quantity or a line of text</extracomment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Open list</source>
        <extracomment>The title of the file dialog that opens a list of codes</extracomment>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <source>Lists and tables (*.csv *.tsv *.txt)</source>
        <extracomment>The open dialog's file types; the patterns in brackets stay as they are</extracomment>
        <translation>Listes et tableaux (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Not read: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it could not be read (as the system says it)</extracomment>
        <translation>Impossible de lire %1 : %2.</translation>
    </message>
    <message>
        <source>Not read: %1 is larger than 16 MB, too large for a list.</source>
        <extracomment>In the status: %1 is the file, too large to be a list of labels</extracomment>
        <translation>Impossible de lire %1 : plus de 16 Mo, trop pour une liste.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>A line of a table, the column the message is about, and what was made of it or why it is no code</extracomment>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>Nothing is printed or saved: %1</source>
        <extracomment>%1 says why the table cannot be read, as the reader of lists says it</extracomment>
        <translation>Rien n'est imprimé ni enregistré : %1</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field's label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Réduction de la largeur des &amp;barres :</translation>
    </message>
    <message>
        <source>&amp;Test page…</source>
        <extracomment>The labels dialog's button that prints the stock's outlines to check the printer's offset; the letter after &amp; is its Alt key</extracomment>
        <translation>Page de &amp;test…</translation>
    </message>
    <message>
        <source>EAN-13 labels test page</source>
        <extracomment>The print job's name in the printer's queue</extracomment>
        <translation>Étiquettes EAN-13, page de test</translation>
    </message>
    <message>
        <source>test-page.pdf</source>
        <extracomment>The name the print dialog offers for the test page printed to a file; the extension stays .pdf</extracomment>
        <translation>page-de-test.pdf</translation>
    </message>
    <message>
        <source>Print a test page</source>
        <extracomment>The print dialog's title, opened from the labels dialog's Test page button</extracomment>
        <translation>Imprimer une page de test</translation>
    </message>
    <message>
        <source>Sent a test page to %1: where its outlines fall beside the labels, the ruler reads the offset to give.</source>
        <extracomment>In the status once the test page is printed: %1 is the printer, or the file printed to</extracomment>
        <translation>Page de test envoyée à %1 : là où ses contours tombent à côté des étiquettes, la règle donne le décalage à saisir.</translation>
    </message>
    <message>
        <source>Custom roll</source>
        <extracomment>The box of the custom roll's fields: a label printer's roll, one label a page</extracomment>
        <translation>Rouleau personnalisé</translation>
    </message>
    <message>
        <source>Label length:</source>
        <extracomment>A custom roll's field: a label's length along the roll, as it comes out of the printer</extracomment>
        <translation>Longueur d'étiquette :</translation>
    </message>
    <message>
        <source>Custom roll: the label's size typed in below</source>
        <extracomment>A stock of the list: a label printer's roll whose label size is typed into the fields below it</extracomment>
        <translation>Rouleau personnalisé : la taille d'étiquette saisie ci-dessous</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotation marks around a piece of text named in a message.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message numerus="yes">
        <source>No column %1: the list has %n column(s)</source>
        <extracomment>%1 is the column's number as given; %n the columns the list has</extracomment>
        <translation>
            <numerusform>Pas de colonne %1 : la liste a %n colonne</numerusform>
            <numerusform>Pas de colonne %1 : la liste a %n colonnes</numerusform>
        </translation>
    </message>
    <message>
        <source>No column is named %1: the list has no header line</source>
        <translation>Aucune colonne ne s'appelle %1 : la liste n'a pas de ligne d'en-tête</translation>
    </message>
    <message>
        <source>No column is named %1</source>
        <translation>Aucune colonne ne s'appelle %1</translation>
    </message>
    <message>
        <source>At most two text columns can be named</source>
        <translation>On peut désigner au plus deux colonnes de texte</translation>
    </message>
    <message>
        <source>No quantity: a whole number of labels is needed</source>
        <translation>Pas de quantité : il faut un nombre entier d'étiquettes</translation>
    </message>
    <message>
        <source>The quantity %1 is not a whole number of labels</source>
        <extracomment>%1 is the quantity field as it stands</extracomment>
        <translation>La quantité %1 n'est pas un nombre entier d'étiquettes</translation>
    </message>
    <message>
        <source>The quantity %1 is more than %2 labels of one code</source>
        <extracomment>%1 is the quantity given, %2 the most a row may ask for</extracomment>
        <translation>La quantité %1 dépasse %2 étiquettes d'un même code</translation>
    </message>
    <message>
        <source>No code</source>
        <translation>Pas de code</translation>
    </message>
    <message>
        <source>No column holds codes: name the column of codes</source>
        <translation>Aucune colonne ne contient de codes : désignez la colonne des codes</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds a tab must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table's fields (columns)</extracomment>
        <translation>Plus de champs (%1) que l'en-tête (%2) : un champ contenant une tabulation doit être entre guillemets</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds %3 must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table's fields (columns), %3 the separator in quotation marks</extracomment>
        <translation>Plus de champs (%1) que l'en-tête (%2) : un champ contenant %3 doit être entre guillemets</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Bar code</source>
        <extracomment>The print dialog's tab of the bar code's own options</extracomment>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source> mm</source>
        <extracomment>After the bar width reduction: the unit, millimetres, with its space</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field's label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Réduction de la largeur des barres :</translation>
    </message>
    <message>
        <source>Bar width reduction</source>
        <translation>Réduction de la largeur des barres</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>bars %1 mm narrower</source>
        <translation>barres plus étroites de %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>%1 mm per module (%2 %): %Ln dot(s) at %3 dpi</source>
        <extracomment>%1 the module in mm, %2 its share of the nominal 0.33 mm, %Ln dots, %3 the printer's resolution in dots per inch</extracomment>
        <translation>
            <numerusform>%1 mm par module (%2 %) : %Ln point à %3 ppp</numerusform>
            <numerusform>%1 mm par module (%2 %) : %Ln points à %3 ppp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bars %Ln dot(s) narrower (%1 mm)</source>
        <extracomment>After the module: the bar width reduction in dots and in mm</extracomment>
        <translation>
            <numerusform>barres plus étroites de %Ln point (%1 mm)</numerusform>
            <numerusform>barres plus étroites de %Ln points (%1 mm)</numerusform>
        </translation>
    </message>
<message numerus="yes">
        <source>%1 mm per module (%2 %): %n dot(s) at %3 dpi</source>
        <extracomment>%1 the module in mm, %2 its share of the nominal 0.33 mm, %n dots, %3 the printer's resolution in dots per inch</extracomment>
        <translation>
            <numerusform>%1 mm par module (%2 %) : %n point à %3 ppp</numerusform>
            <numerusform>%1 mm par module (%2 %) : %n points à %3 ppp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bars %n dot(s) narrower (%1 mm)</source>
        <extracomment>After the module: the bar width reduction in dots and in mm</extracomment>
        <translation>
            <numerusform>barres plus étroites de %n point (%1 mm)</numerusform>
            <numerusform>barres plus étroites de %n points (%1 mm)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPreview</name>
    <message>
        <source>Preview of the sheets</source>
        <extracomment>The labels dialog's picture of the pages, as a screen reader names it</extracomment>
        <translation>Aperçu des planches</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The preview's description for a screen reader: the page it shows and the count</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>First twelve digits of the article number</source>
        <extracomment>The input box's name, as a screen reader says it</extracomment>
        <translation>Douze premiers chiffres du numéro d'article</translation>
    </message>
    <message>
        <source>Generate check</source>
        <extracomment>The button that makes the check digit and the bar code of the twelve digits typed; it must fit 96 x 23 px</extracomment>
        <translation>Calculer la clé</translation>
    </message>
    <message>
        <source>The full article number with its check digit</source>
        <extracomment>The label under the input box that shows the 13 digits</extracomment>
        <translation>Numéro d'article complet avec sa clé de contrôle</translation>
    </message>
    <message>
        <source>The last message</source>
        <extracomment>The message line: why a text makes no bar code, what was copied, saved or printed</extracomment>
        <translation>Dernier message</translation>
    </message>
    <message>
        <source>&amp;Make it (Alt+M)</source>
        <extracomment>A link-like button after the message that a code also reads as a UPC-A number: it makes that number's EAN-13. The letter after &amp; and the one in Alt+ must be the same</extracomment>
        <translation>&amp;Créer (Alt+C)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A message, then the UPC-A offer that stays after it in the message line</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Make EAN-13 %1</source>
        <extracomment>The UPC-A offer's name for a screen reader: %1 is the 13-digit code it makes</extracomment>
        <translation>Créer l'EAN-13 %1</translation>
    </message>
    <message>
        <source>%1. Alt+M makes it</source>
        <extracomment>Heard after a new code: %1 says that the twelve digits also read as a UPC-A number and names its EAN-13; the key is the UPC-A offer's (Make it) Alt key</extracomment>
        <translation>%1. Alt+C le crée</translation>
    </message>
    <message>
        <source>Also UPC-A: EAN-13 %1</source>
        <extracomment>The UPC-A offer's sentence made short to fit the message line; %1 is the 13-digit code the offer makes. The code must stay whole</extracomment>
        <translation>Également UPC-A : EAN-13 %1</translation>
    </message>
    <message>
        <source>Add-on</source>
        <extracomment>The title of the dialog that asks for the add-on</extracomment>
        <translation>Code additionnel</translation>
    </message>
    <message>
        <source>The add-on's 2 or 5 digits, or none:</source>
        <extracomment>In the add-on dialog: books carry a 5-digit price, magazines a 2-digit issue</extracomment>
        <translation>Les 2 ou 5 chiffres du code additionnel, ou aucun :</translation>
    </message>
    <message>
        <source>UPC-A number, 11 or 12 digits</source>
        <extracomment>The input box's name, as a screen reader says it, while it takes UPC-A numbers</extracomment>
        <translation>Numéro UPC-A, 11 ou 12 chiffres</translation>
    </message>
    <message>
        <source>UPC-E number, 6 to 8 digits</source>
        <extracomment>The input box's name while it takes UPC-E numbers</extracomment>
        <translation>Numéro UPC-E, 6 à 8 chiffres</translation>
    </message>
    <message>
        <source>EAN-8 number, 7 or 8 digits</source>
        <extracomment>The input box's name while it takes EAN-8 numbers</extracomment>
        <translation>Numéro EAN-8, 7 ou 8 chiffres</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency's ranges are not installed (Debian's python3-stdnum has them)</source>
        <translation>L'ISBN n'est pas segmenté : les tranches de l'agence ISBN ne sont pas installées (le paquet Debian python3-stdnum les contient)</translation>
    </message>
</context>
</TS>
