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
        <extracomment>An item of the bar code menu and of the input box&apos;s menu</extracomment>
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
        <translation>Code-barres %1 copié&#xa0;: une image et ses chiffres</translation>
    </message>
    <message>
        <source>Nothing to save yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+S before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Rien à enregistrer pour l&apos;instant&#xa0;: «&#xa0;Calculer la clé&#xa0;» crée le code-barres</translation>
    </message>
    <message>
        <source>Nothing to print yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+P before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>Rien à imprimer pour l&apos;instant&#xa0;: «&#xa0;Calculer la clé&#xa0;» crée le code-barres</translation>
    </message>
    <message>
        <source>Save bar code as</source>
        <extracomment>The save dialog&apos;s title</extracomment>
        <translation>Enregistrer le code-barres sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before the save replaces a file; %1 is the file&apos;s name</extracomment>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>The title of the message box of a save that failed</extracomment>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is the file saved</extracomment>
        <translation>Enregistré sous %1</translation>
    </message>
    <message>
        <source>EAN-13 %1</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; %1 is the 13-digit code</extracomment>
        <translation>EAN-13 %1</translation>
    </message>
    <message>
        <source>Print bar code</source>
        <extracomment>The print dialog&apos;s title</extracomment>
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
        <source>Not printed on %1: the bar code needs %2 × %3 mm; the page&apos;s printable area is %4 × %5 mm, and the bar code is never made smaller</source>
        <extracomment>%1 is the printer; %2 x %3 the bar code&apos;s size, %4 x %5 the printable area&apos;s</extracomment>
        <translation>Impossible d&apos;imprimer sur %1&#xa0;: le code-barres mesure %2 × %3&#xa0;mm, la zone imprimable %4 × %5&#xa0;mm, et il n&apos;est jamais réduit</translation>
    </message>
    <message>
        <source>Not printed on %1: the printer could not be opened</source>
        <extracomment>%1 is the printer</extracomment>
        <translation>Impossible d&apos;imprimer sur %1&#xa0;: l&apos;imprimante n&apos;a pas pu être ouverte</translation>
    </message>
    <message>
        <source>Saved %1; %2 added, as “%3” names no type of SVG, PNG or PDF</source>
        <extracomment>%1 is the file saved; %2 its type&apos;s extension (.svg, .png or .pdf), added to %3, the name the user typed</extracomment>
        <translation>Enregistré sous %1&#xa0;; %2 ajouté, car «&#xa0;%3&#xa0;» ne désigne aucun type SVG, PNG ou PDF</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is &quot;Sent to&quot; the printer, %2 the module used: &quot;0.375 mm per module (114 %): 3 dots at 203 dpi&quot;</extracomment>
        <translation>%1&#xa0;; %2</translation>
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
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its 13 digits</extracomment>
        <translation>Code-barres EAN-13 %1</translation>
    </message>
    <message>
        <source>No EAN-13 bar code yet</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader before the first code</extracomment>
        <translation>Pas encore de code-barres EAN-13</translation>
    </message>
    <message>
        <source>Ctrl+C copies it on the Generate check button, and in the input box when nothing is selected there (with text selected it copies the text); so does the bar code menu: the Menu key or Shift+F10</source>
        <extracomment>The drawn bar code&apos;s description for a screen reader: how to copy it; &quot;Generate check&quot; is the button&apos;s caption, the Menu key the keyboard&apos;s</extracomment>
        <translation>Ctrl+C le copie depuis le bouton Calculer la clé, et depuis la zone de saisie quand rien n&apos;y est sélectionné (si du texte est sélectionné, il copie ce texte)&#xa0;; le menu du code-barres aussi&#xa0;: touche Menu ou Maj+F10</translation>
    </message>
    <message>
        <source>Generate check makes one from the twelve digits typed</source>
        <extracomment>The drawn bar code&apos;s description before the first code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>«&#xa0;Calculer la clé&#xa0;» en crée un à partir des douze chiffres saisis</translation>
    </message>
    <message>
        <source>%1 bar code %2</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its kind (UPC-A, UPC-E, EAN-8 or EAN-13), %2 its digits</extracomment>
        <translation>Code-barres %1 %2</translation>
    </message>
    <message>
        <source>, add-on %1</source>
        <extracomment>After the drawn bar code&apos;s name: %1 is the 2 or 5 digits of its add-on</extracomment>
        <translation>, code additionnel %1</translation>
    </message>
</context>
<context>
    <name>BookLine</name>
    <message>
        <source>the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them; or name a RangeMessage.xml with --isbn-ranges)</source>
        <translation>les tranches de l&apos;agence ISBN ne sont pas installées (le paquet Debian python3-stdnum les contient&#xa0;; ou indiquez un fichier RangeMessage.xml avec --isbn-ranges)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds no ISBN ranges</source>
        <translation>%1 ne contient aucune tranche ISBN</translation>
    </message>
    <message>
        <source>%1 is not the ISBN agency&apos;s RangeMessage.xml: %2 (line %3)</source>
        <translation>%1 n&apos;est pas le fichier RangeMessage.xml de l&apos;agence ISBN&#xa0;: %2 (ligne %3)</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: %1</source>
        <translation>L&apos;ISBN n&apos;est pas segmenté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges give no group or publisher for %1</source>
        <translation>L&apos;ISBN n&apos;est pas segmenté&#xa0;: les tranches de l&apos;agence ISBN ne donnent ni groupe ni éditeur pour %1</translation>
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
        <translation>--start et --copies ne s&apos;emploient qu&apos;avec --labels</translation>
    </message>
    <message>
        <source>-o writes one code given as an argument; use -d for several</source>
        <translation>-o écrit un seul code donné en argument&#xa0;; utilisez -d pour plusieurs</translation>
    </message>
    <message>
        <source>--labels: no stock is named &apos;%1&apos;; --list-stocks lists them</source>
        <translation>--labels&#xa0;: aucun modèle ne s&apos;appelle «&#xa0;%1&#xa0;»&#xa0;; --list-stocks les énumère</translation>
    </message>
    <message>
        <source>--labels writes one PDF: give -o FILE.pdf</source>
        <translation>--labels écrit un seul PDF&#xa0;: indiquez -o FILE.pdf</translation>
    </message>
    <message>
        <source>--labels writes PDF only</source>
        <translation>--labels n&apos;écrit que du PDF</translation>
    </message>
    <message>
        <source>a label of %1&apos;s sheet</source>
        <translation>un numéro d&apos;étiquette de la planche %1</translation>
    </message>
    <message>
        <source>a number of copies</source>
        <translation>un nombre de copies</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>-t takes svg, png or pdf, not &apos;%1&apos;</source>
        <translation>-t attend svg, png ou pdf, et non «&#xa0;%1&#xa0;»</translation>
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
        <translation>%1&#xa0;: aucun code</translation>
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
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version.</source>
        <translation>Affiche le nom et la version du programme.</translation>
    </message>
    <message>
        <source>Writes the one CODE into FILE; &apos;-&apos; is standard output.</source>
        <translation>Écrit l&apos;unique CODE dans FILE («&#xa0;-&#xa0;»&#xa0;: sortie standard).</translation>
    </message>
    <message>
        <source>svg, png or pdf. Default: FILE&apos;s extension, else svg.</source>
        <translation>svg, png ou pdf. Par défaut&#xa0;: l&apos;extension de FILE, sinon svg.</translation>
    </message>
    <message>
        <source>Writes each code into DIR/&lt;its 13 digits&gt;.TYPE. Default: the current folder.</source>
        <translation>Écrit chaque code dans DIR/&lt;ses 13 chiffres&gt;.TYPE. Par défaut&#xa0;: le dossier courant.</translation>
    </message>
    <message>
        <source>Starts on label N of the first sheet, leaving the N-1 before it blank. Default: 1.</source>
        <translation>Commence à l&apos;étiquette N de la première planche, en laissant vides les N-1 précédentes. Par défaut&#xa0;: 1.</translation>
    </message>
    <message>
        <source>N labels of each code, side by side. Default: 1.</source>
        <translation>N étiquettes par code, côte à côte. Par défaut&#xa0;: 1.</translation>
    </message>
    <message>
        <source>Lists the label stocks: name, page, columns x rows, label size and the products each fits.</source>
        <translation>Liste les modèles de planches&#xa0;: nom, page, colonnes x lignes, taille des étiquettes et produits auxquels chacun correspond.</translation>
    </message>
    <message>
        <source>%1 takes %2, %3 to %4, not &apos;%5&apos;</source>
        <extracomment>%1 is the option (--start, --copies), %2 what it takes, %3 to %4 its least and greatest, %5 the value given</extracomment>
        <translation>%1 attend %2, de %3 à %4, et non «&#xa0;%5&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 is none of the types; name the file .svg, .png or .pdf, or give -t</source>
        <extracomment>%1 is the file named, %2 its extension with its dot (.jpg)</extracomment>
        <translation>%1&#xa0;: %2 n&apos;est aucun des types&#xa0;; nommez le fichier en .svg, .png ou .pdf, ou indiquez -t</translation>
    </message>
    <message>
        <source>--code-column, --quantity-column and --text-column name the columns of a list: give -i FILE</source>
        <translation>--code-column, --quantity-column et --text-column désignent les colonnes d&apos;une liste&#xa0;: donnez -i FILE</translation>
    </message>
    <message>
        <source>--text-column is given at most twice, --code-column and --quantity-column once</source>
        <translation>--text-column se donne au plus deux fois, --code-column et --quantity-column une fois</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%1 is the column&apos;s name in the file&apos;s header, or its number</extracomment>
        <translation>colonne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 labels asked for; one run makes at most %2</source>
        <extracomment>%1 is the labels asked for, copies counted; %2 the most one run makes</extracomment>
        <translation>%1 étiquettes demandées&#xa0;; un appel en fait au plus %2</translation>
    </message>
    <message>
        <source>Reads the codes from FILE: one per line, blank lines and lines starting with # skipped; or a table&apos;s column of codes. &apos;-&apos; is standard input.</source>
        <translation>Lit les codes dans FILE («&#xa0;-&#xa0;»&#xa0;: entrée standard)&#xa0;: un par ligne, les lignes vides et celles qui commencent par # ignorées, ou la colonne des codes d&apos;un tableau.</translation>
    </message>
    <message>
        <source>The table&apos;s column of codes, by its name in the header line or its number from 1. Default: found by its name or its content.</source>
        <translation>La colonne des codes du tableau, par son nom dans la ligne d&apos;en-tête ou son numéro à partir de 1. Par défaut&#xa0;: trouvée par son nom ou son contenu.</translation>
    </message>
    <message>
        <source>With --labels: the column that says how many labels of each row&apos;s code; 0 leaves the row out.</source>
        <translation>Avec --labels&#xa0;: la colonne qui dit combien d&apos;étiquettes faire du code de chaque ligne&#xa0;; 0 omet la ligne.</translation>
    </message>
    <message>
        <source>With --labels: a column whose text each of the row&apos;s labels carries as a line. Given twice, two lines.</source>
        <translation>Avec --labels&#xa0;: une colonne dont chaque étiquette de la ligne porte le texte sur une ligne. Donnée deux fois, deux lignes.</translation>
    </message>
    <message>
        <source>%1: no labels to make: every row&apos;s quantity is 0</source>
        <extracomment>%1 is the list&apos;s file</extracomment>
        <translation>%1&#xa0;: aucune étiquette à faire&#xa0;: la quantité de chaque ligne est 0</translation>
    </message>
    <message>
        <source>A FILE may be a table as spreadsheets save it (CSV: comma, semicolon or tab,
with a header line or none). Its codes are found under a header such as EAN
or GTIN, or in the first column of codes. For a shop&apos;s list with the
products&apos; names and how many labels of each:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</source>
        <extracomment>The command line&apos;s help, after the one above: keep every line within 79 columns, and the command line and the option names as they are.</extracomment>
        <translation>FILE peut être un tableau tel que l&apos;enregistre un tableur (CSV&#xa0;: virgule,
point-virgule ou tabulation, avec ou sans ligne d&apos;en-tête). Ses codes sont
pris sous un en-tête tel que EAN ou GTIN, ou dans la première colonne de
codes. Pour la liste d&apos;une boutique, avec le nom des produits et le nombre
d&apos;étiquettes de chacun&#xa0;:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</translation>
    </message>
    <message numerus="yes">
        <source>note: the text of %n code(s) is cut short with “…” to fit the labels: %1</source>
        <extracomment>%n counts the codes, %1 names the first few by their 13 digits</extracomment>
        <translation>
            <numerusform>remarque&#xa0;: le texte de %n code est raccourci par «&#xa0;…&#xa0;» pour tenir sur les étiquettes&#xa0;: %1</numerusform>
            <numerusform>remarque&#xa0;: le texte de %n codes est raccourci par «&#xa0;…&#xa0;» pour tenir sur les étiquettes&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>-s takes ean13, upca, upce or ean8, not &apos;%1&apos;</source>
        <translation>-s attend ean13, upca, upce ou ean8, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>made EAN-13 %1; for the UPC-A article&apos;s code give --symbology upca</source>
        <translation>EAN-13 %1 créé&#xa0;; pour le code de l&apos;article UPC-A, indiquez --symbology upca</translation>
    </message>
    <message>
        <source>ean13, upca, upce or ean8 (ean-13, upc-a, ... too). Default: ean13.</source>
        <translation>ean13, upca, upce ou ean8 (ou ean-13, upc-a...). Par défaut&#xa0;: ean13.</translation>
    </message>
    <message>
        <source>Adds the 2- or 5-digit add-on DIGITS right of every code that has none of its own after a + (9783161484100+51995).</source>
        <translation>Ajoute le code additionnel DIGITS de 2 ou 5 chiffres à droite de chaque code qui n&apos;a pas le sien après un + (9783161484100+51995).</translation>
    </message>
    <message>
        <source>Leaves off the ISBN, ISMN or ISSN line above the codes of books, scores and serials (978, 979, 977).</source>
        <translation>Omet la ligne ISBN, ISMN ou ISSN au-dessus des codes des livres, partitions et périodiques (978, 979, 977).</translation>
    </message>
    <message>
        <source>Hyphenates ISBNs by FILE, the ISBN agency&apos;s RangeMessage.xml. Default: the ranges of Debian&apos;s python3-stdnum.</source>
        <translation>Segmente les ISBN d&apos;après FILE, le RangeMessage.xml de l&apos;agence ISBN. Par défaut&#xa0;: les tranches du paquet Debian python3-stdnum.</translation>
    </message>
    <message>
        <source>each code makes one file, without text: --quantity-column and --text-column are left out</source>
        <translation>chaque code donne un fichier, sans texte : --quantity-column et --text-column sont ignorées</translation>
    </message>
    <message>
        <source>a printer&apos;s resolution in dpi</source>
        <translation>la résolution d&apos;une imprimante en ppp</translation>
    </message>
    <message>
        <source>--bar-reduction takes millimetres, 0 to %1 (half a module), not &apos;%2&apos;</source>
        <extracomment>%1 the most in mm, %2 the value given</extracomment>
        <translation>--bar-reduction attend des millimètres, de 0 à %1 (un demi-module), et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Makes the files for a printer of N dots per inch: every module the same whole number of its dots, every edge on a dot. Default: the nominal 0.33 mm.</source>
        <translation>Produit les fichiers pour une imprimante de N points par pouce&#xa0;: chaque module en points entiers, chaque bord sur un point. Par défaut&#xa0;: 0,33 mm par module.</translation>
    </message>
    <message>
        <source>Makes every bar MM narrower and every space as much wider, for a printer that grows bars; in whole dots with --dpi. Default: 0.</source>
        <translation>Amincit chaque barre de MM et élargit chaque espace d&apos;autant, pour les imprimantes qui épaississent les barres&#xa0;; en points entiers avec --dpi. Par défaut&#xa0;: 0.</translation>
    </message>
    <message>
        <source>--offset goes with --labels</source>
        <translation>--offset ne s&apos;emploie qu&apos;avec --labels</translation>
    </message>
    <message>
        <source>--offset takes X,Y in millimetres, each from -%1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 the largest offset in mm, %2 the value given</extracomment>
        <translation>--offset attend X,Y en millimètres, chacun de -%1 à %1, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Lays the codes out on sheets of STOCK&apos;s labels, one code per label, into the PDF -o names. A roll: its name, or its size (57x32mm, 2.25x1.25in), one label a page.</source>
        <translation>Dispose les codes sur des planches d&apos;étiquettes du modèle STOCK, un code par étiquette, dans le PDF nommé par -o. Un rouleau&#xa0;: son nom ou sa taille (57x32mm, 2.25x1.25in), une étiquette par page.</translation>
    </message>
    <message>
        <source>Moves everything on the labels&apos; pages X mm right and Y mm down, for a printer that lands a little off; negative values move left and up.</source>
        <translation>Décale tout sur les pages d&apos;étiquettes de X&#xa0;mm vers la droite et de Y&#xa0;mm vers le bas, pour une imprimante un peu décalée&#xa0;; des valeurs négatives décalent vers la gauche et le haut.</translation>
    </message>
    <message>
        <source>--test-page goes with --labels</source>
        <translation>--test-page ne s&apos;emploie qu&apos;avec --labels</translation>
    </message>
    <message>
        <source>--test-page prints no codes</source>
        <translation>--test-page n&apos;imprime aucun code</translation>
    </message>
    <message>
        <source>With --labels, a page of the stock&apos;s label outlines, a cross at each centre and a ruler, no codes: held against the stock, it shows the offset to give.</source>
        <translation>Avec --labels, une page avec le contour de chaque étiquette, une croix en son centre et une règle, sans codes&#xa0;; elle montre le décalage à donner.</translation>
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
        <translation>Crée des codes-barres EAN-13, UPC-A, UPC-E et EAN-8. Sans argument, le
programme ouvre sa fenêtre&#xa0;; avec des arguments, il écrit des fichiers et
n&apos;ouvre aucune fenêtre.

  Project1 [-t svg|png|pdf] -o FILE CODE   un code dans FILE («&#xa0;-&#xa0;»&#xa0;: sortie
                                           standard)
  Project1 [-t TYPE] [-d DIR] CODE...      chaque code dans
                                           DIR/&lt;13 chiffres&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      les codes de FILE, un par ligne
                                           («&#xa0;-&#xa0;»&#xa0;: entrée standard)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     planches d&apos;étiquettes, un code par
                                           étiquette
  Project1 --list-stocks                   les modèles de planches acceptés
                                           par --labels

Un CODE EAN-13 compte douze chiffres, ou treize finissant par leur clé de
contrôle&#xa0;; les chiffres de toute écriture, les espaces et les tirets sont lus
comme dans la fenêtre. Si des codes sont erronés, chacun est signalé et rien
n&apos;est écrit.</translation>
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
        <translation>-s upca prend 11 ou 12 chiffres, -s upce de 6 à 8, -s ean8 7 ou 8.
CODE+DIGITS, ou --add-on DIGITS pour chaque code, ajoute un code additionnel
de 2 ou 5 chiffres&#xa0;: le prix d&apos;un livre, le numéro d&apos;un magazine. Un code 978
ou 979 porte sa ligne ISBN au-dessus du symbole (979-0&#xa0;: ISMN), segmentée
d&apos;après les tranches du paquet Debian python3-stdnum ou de --isbn-ranges
FILE&#xa0;; un code 977, son ISSN. --no-book-line omet cette ligne.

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
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: the check digit of these twelve is %2, not %3</source>
        <translation>%1&#xa0;: la clé de contrôle de ces douze chiffres est %2, et non %3</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n chiffre ne tient pas&#xa0;: la zone est pleine</numerusform>
            <numerusform>%n chiffres ne tiennent pas&#xa0;: la zone est pleine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box is full</source>
        <translation>
            <numerusform>%n caractère ne tient pas&#xa0;: la zone est pleine</numerusform>
            <numerusform>%n caractères ne tiennent pas&#xa0;: la zone est pleine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n chiffre ne tient pas&#xa0;: la zone n&apos;en prend que douze</numerusform>
            <numerusform>%n chiffres ne tiennent pas&#xa0;: la zone n&apos;en prend que douze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>%n caractère ne tient pas&#xa0;: la zone n&apos;en prend que douze</numerusform>
            <numerusform>%n caractères ne tiennent pas&#xa0;: la zone n&apos;en prend que douze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n chiffre ne tient pas&#xa0;: la zone n&apos;a de place que pour %1 de plus</numerusform>
            <numerusform>%n chiffres ne tiennent pas&#xa0;: la zone n&apos;a de place que pour %1 de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>%n caractère ne tient pas&#xa0;: la zone n&apos;a de place que pour %1 de plus</numerusform>
            <numerusform>%n caractères ne tiennent pas&#xa0;: la zone n&apos;a de place que pour %1 de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): a code has twelve, or thirteen with its check digit</source>
        <translation>
            <numerusform>%n chiffre&#xa0;: un code en a douze, ou treize avec sa clé de contrôle</numerusform>
            <numerusform>%n chiffres&#xa0;: un code en a douze, ou treize avec sa clé de contrôle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a digit</source>
        <translation>%1 n&apos;est pas un chiffre</translation>
    </message>
    <message>
        <source>%1 is a number a spreadsheet has rounded: its last digits are lost. Format the column as text, then copy the code again</source>
        <translation>%1 est un nombre arrondi par un tableur&#xa0;: ses derniers chiffres sont perdus. Mettez la colonne au format texte, puis copiez de nouveau le code</translation>
    </message>
    <message>
        <source>%1: the ISBN-10 check digit of these nine is %2, not %3</source>
        <translation>%1&#xa0;: la clé de contrôle ISBN-10 de ces neuf chiffres est %2, et non %3</translation>
    </message>
    <message>
        <source>ISBN-10 %1 is EAN-13 %2</source>
        <translation>L&apos;ISBN-10 %1 correspond à l&apos;EAN-13 %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1 and %2</source>
        <translation>Non repris dans le code&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1</source>
        <translation>Non repris dans le code&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes on one code, one after the other.</extracomment>
        <translation>%1&#xa0;; %2</translation>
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
        <translation>%1 est aussi un numéro UPC-A complet, dont l&apos;EAN-13 est %2</translation>
    </message>
    <message>
        <source>%1. A digit is wrong: check all thirteen against the article</source>
        <translation>%1. Un chiffre est faux&#xa0;: vérifiez les treize sur l&apos;article</translation>
    </message>
    <message>
        <source>The box takes the first twelve digits; the check digit, %1, is worked out</source>
        <translation>La zone prend les douze premiers chiffres&#xa0;; la clé de contrôle, %1, est calculée</translation>
    </message>
    <message>
        <source>The box is full: it holds twelve characters</source>
        <translation>La zone est pleine&#xa0;: elle prend douze caractères</translation>
    </message>
    <message>
        <source>The box is empty: twelve digits are needed</source>
        <translation>La zone est vide&#xa0;: il faut douze chiffres</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): twelve are needed</source>
        <translation>
            <numerusform>%n chiffre&#xa0;: il en faut douze</numerusform>
            <numerusform>%n chiffres&#xa0;: il en faut douze</numerusform>
        </translation>
    </message>
    <message>
        <source>A space is not a digit</source>
        <translation>Un espace n&apos;est pas un chiffre</translation>
    </message>
    <message>
        <source>An invisible character, %1, is not a digit</source>
        <translation>Un caractère invisible, %1, n&apos;est pas un chiffre</translation>
    </message>
    <message>
        <source>Nothing made: the check digit typed did not fit the twelve in the box. Correct the digit that is wrong, then press Enter</source>
        <translation>Rien de créé&#xa0;: la clé de contrôle saisie ne correspond pas aux douze chiffres de la zone. Corrigez le chiffre erroné, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Nothing made: the paste was refused, and the box holds what it held before. Edit it, or paste the code again</source>
        <translation>Rien de créé&#xa0;: le collage a été refusé, et la zone garde son texte d&apos;avant. Modifiez-le, ou collez de nouveau le code</translation>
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
        <translation>Il n&apos;y a pas encore de code-barres</translation>
    </message>
    <message>
        <source>%1 is not a digit 0–9</source>
        <translation>%1 n&apos;est pas un chiffre de 0 à 9</translation>
    </message>
    <message>
        <source>ISSN %1: the check character of these seven digits is %2, not %3</source>
        <translation>ISSN %1&#xa0;: le caractère de contrôle de ces sept chiffres est %2, et non %3</translation>
    </message>
    <message>
        <source>ISSN %1 is EAN-13 %2, with the variant digits 00</source>
        <translation>L&apos;ISSN %1 correspond à l&apos;EAN-13 %2, avec les chiffres de variante 00</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-A takes eleven, or twelve with the check digit</source>
        <translation>
            <numerusform>%n chiffre&#xa0;: l&apos;UPC-A en prend onze, ou douze avec la clé de contrôle</numerusform>
            <numerusform>%n chiffres&#xa0;: l&apos;UPC-A en prend onze, ou douze avec la clé de contrôle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-E takes its six digits (seven or eight with the 0 before and the check digit after), or the UPC-A number</source>
        <translation>
            <numerusform>%n chiffre&#xa0;: l&apos;UPC-E prend ses six chiffres (sept ou huit avec le 0 devant et la clé de contrôle après), ou le numéro UPC-A</numerusform>
            <numerusform>%n chiffres&#xa0;: l&apos;UPC-E prend ses six chiffres (sept ou huit avec le 0 devant et la clé de contrôle après), ou le numéro UPC-A</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): EAN-8 takes seven, or eight with the check digit</source>
        <translation>
            <numerusform>%n chiffre&#xa0;: l&apos;EAN-8 en prend sept, ou huit avec la clé de contrôle</numerusform>
            <numerusform>%n chiffres&#xa0;: l&apos;EAN-8 en prend sept, ou huit avec la clé de contrôle</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the check digit is %2, not %3</source>
        <translation>%1&#xa0;: la clé de contrôle est %2, et non %3</translation>
    </message>
    <message>
        <source>%1: UPC-E carries only numbers that begin with 0</source>
        <translation>%1&#xa0;: l&apos;UPC-E ne porte que des numéros commençant par 0</translation>
    </message>
    <message>
        <source>%1: UPC-E leaves out zeros only where the number has them in the places the standard names; make it as UPC-A</source>
        <translation>%1&#xa0;: l&apos;UPC-E n&apos;omet les zéros qu&apos;aux places que fixe la norme&#xa0;; faites-en un UPC-A</translation>
    </message>
    <message>
        <source>UPC-E %1 stands for %2, which UPC-E writes %3</source>
        <translation>L&apos;UPC-E %1 représente %2, que l&apos;UPC-E écrit %3</translation>
    </message>
    <message>
        <source>add-on %1: %2</source>
        <translation>code additionnel %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>EAN-8 takes no add-on</source>
        <translation>l&apos;EAN-8 n&apos;accepte pas de code additionnel</translation>
    </message>
    <message>
        <source>add-on %1: an add-on has two digits or five</source>
        <translation>code additionnel %1&#xa0;: un code additionnel a deux ou cinq chiffres</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>a sheet needs at least one column and one row of labels</source>
        <translation>une planche doit avoir au moins une colonne et une ligne d&apos;étiquettes</translation>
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
        <source>the pitch across (%1 mm) is less than a label&apos;s width (%2 mm)</source>
        <translation>le pas horizontal (%1&#xa0;mm) est inférieur à la largeur d&apos;une étiquette (%2&#xa0;mm)</translation>
    </message>
    <message>
        <source>the pitch down (%1 mm) is less than a label&apos;s height (%2 mm)</source>
        <translation>le pas vertical (%1&#xa0;mm) est inférieur à la hauteur d&apos;une étiquette (%2&#xa0;mm)</translation>
    </message>
    <message>
        <source>the labels reach %1 mm across a page %2 mm wide</source>
        <translation>les étiquettes occupent %1&#xa0;mm en largeur sur une page large de %2&#xa0;mm</translation>
    </message>
    <message>
        <source>the labels reach %1 mm down a page %2 mm tall</source>
        <translation>les étiquettes occupent %1&#xa0;mm en hauteur sur une page haute de %2&#xa0;mm</translation>
    </message>
    <message>
        <source>%1, %2 × %3, %4 × %5 mm</source>
        <extracomment>A label stock: its page, columns x rows, and the label&apos;s width x height.</extracomment>
        <translation>%1, %2 × %3, %4 × %5&#xa0;mm</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2&#xa0;mm</translation>
    </message>
    <message>
        <source>no codes</source>
        <translation>aucun code</translation>
    </message>
    <message>
        <source>copies must be 1 or more</source>
        <translation>le nombre de copies doit être d&apos;au moins 1</translation>
    </message>
    <message>
        <source>the first label must be one of the sheet&apos;s 1 to %1</source>
        <translation>la première étiquette doit être l&apos;une des étiquettes 1 à %1 de la planche</translation>
    </message>
    <message>
        <source>no label of the sheet lies within the printable area</source>
        <translation>aucune étiquette de la planche n&apos;est dans la zone imprimable</translation>
    </message>
    <message>
        <source>the bar width reduction must be 0 to %1 mm (half a module)</source>
        <translation>la réduction de largeur des barres doit être de 0 à %1 mm (un demi-module)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of label numbers: &quot;1, 2 and 3&quot;.</extracomment>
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
        <translation>la taille nominale, %1&#xa0;mm par module</translation>
    </message>
    <message>
        <source>%1 % of the nominal size, %2 mm per module</source>
        <translation>%1&#xa0;% de la taille nominale, %2&#xa0;mm par module</translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module)</source>
        <translation>les étiquettes mesurent %1 × %2&#xa0;mm&#xa0;; un code-barres demande au moins %3 × %4&#xa0;mm, même à %5&#xa0;% de sa taille nominale (%6&#xa0;mm par module)</translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module) and the text at 6 pt</source>
        <translation>
            <numerusform>les étiquettes mesurent %1 × %2&#xa0;mm&#xa0;; un code-barres et %n ligne de texte demandent au moins %3 × %4&#xa0;mm, même à %5&#xa0;% de sa taille nominale (%6&#xa0;mm par module) et le texte en 6&#xa0;pt</numerusform>
            <numerusform>les étiquettes mesurent %1 × %2&#xa0;mm&#xa0;; un code-barres et %n lignes de texte demandent au moins %3 × %4&#xa0;mm, même à %5&#xa0;% de sa taille nominale (%6&#xa0;mm par module) et le texte en 6&#xa0;pt</numerusform>
        </translation>
    </message>
    <message>
        <source>a roll of %1 × %2 mm labels</source>
        <translation>un rouleau d&apos;étiquettes de %1&#xa0;×&#xa0;%2&#xa0;mm</translation>
    </message>
    <message>
        <source>the printer&apos;s left margin of %1 mm is in the way</source>
        <translation>la marge gauche de l&apos;imprimante, de %1&#xa0;mm, gêne</translation>
    </message>
    <message>
        <source>the printer&apos;s top margin of %1 mm is in the way</source>
        <translation>la marge haute de l&apos;imprimante, de %1&#xa0;mm, gêne</translation>
    </message>
    <message>
        <source>the printer&apos;s right margin of %1 mm is in the way</source>
        <translation>la marge droite de l&apos;imprimante, de %1&#xa0;mm, gêne</translation>
    </message>
    <message>
        <source>the printer&apos;s bottom margin of %1 mm is in the way</source>
        <translation>la marge basse de l&apos;imprimante, de %1&#xa0;mm, gêne</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says why no label lies within the printer&apos;s printable area, %2 which of its margins are in the way, separated by semicolons</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>bars shortened to %1 mm to fit the label</source>
        <extracomment>After the module on labels a printer&apos;s dots take only with shorter bars</extracomment>
        <translation>barres raccourcies à %1&#xa0;mm pour tenir sur l&apos;étiquette</translation>
    </message>
    <message numerus="yes">
        <source>%n dot(s) a module, %1 mm at %2 dpi</source>
        <extracomment>The least module a printer of whole dots prints: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>%n point par module, %1&#xa0;mm à %2&#xa0;ppp</numerusform>
            <numerusform>%n points par module, %1&#xa0;mm à %2&#xa0;ppp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 and the text at 6 pt</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>les étiquettes mesurent %1 × %2&#xa0;mm&#xa0;; un code-barres et %n ligne de texte demandent au moins %3 × %4&#xa0;mm, même au plus petit module (%5) et le texte en 6&#xa0;pt</numerusform>
            <numerusform>les étiquettes mesurent %1 × %2&#xa0;mm&#xa0;; un code-barres et %n lignes de texte demandent au moins %3 × %4&#xa0;mm, même au plus petit module (%5) et le texte en 6&#xa0;pt</numerusform>
        </translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>les étiquettes mesurent %1 × %2&#xa0;mm&#xa0;; un code-barres demande au moins %3 × %4&#xa0;mm, même au plus petit module (%5)</translation>
    </message>
    <message>
        <source>a label is at most %1 mm each way</source>
        <translation>une étiquette mesure au plus %1 mm dans chaque sens</translation>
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
        <translation>Imprimer des étiquettes</translation>
    </message>
    <message>
        <source>%1: %2, for %3</source>
        <extracomment>A stock of labels: %1 its maker&apos;s name and number, %2 its page, columns, rows and label size, %3 what the maker sells it for</extracomment>
        <translation>%1&#xa0;: %2, pour %3</translation>
    </message>
    <message>
        <source>%1: a roll of %2 × %3 mm labels</source>
        <extracomment>A label printer&apos;s roll: %1 its maker&apos;s name and number, %2 x %3 a label&apos;s width across the print head and its length</extracomment>
        <translation>%1&#xa0;: rouleau d&apos;étiquettes de %2&#xa0;×&#xa0;%3&#xa0;mm</translation>
    </message>
    <message>
        <source>Custom: the figures typed in below</source>
        <extracomment>The last stock of the list: the sheet&apos;s figures typed into the fields below it</extracomment>
        <translation>Personnalisé&#xa0;: les dimensions saisies ci-dessous</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Custom stock</source>
        <extracomment>The box of the custom stock&apos;s fields</extracomment>
        <translation>Modèle personnalisé</translation>
    </message>
    <message>
        <source>C&amp;opies of each code:</source>
        <extracomment>A field&apos;s label: how many labels of each code, side by side; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>C&amp;opies de chaque code&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;First label on the first sheet:</source>
        <extracomment>A field&apos;s label: the first label still free on a partly used sheet; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Première étiquette à utiliser&#xa0;:</translation>
    </message>
    <message>
        <source>Printer offset &amp;across:</source>
        <extracomment>A field&apos;s label: how far to move everything right for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Décalage d&apos;impression &amp;horizontal&#xa0;:</translation>
    </message>
    <message>
        <source>Printer offset do&amp;wn:</source>
        <extracomment>A field&apos;s label: how far to move everything down for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Décalage d&apos;impression &amp;vertical&#xa0;:</translation>
    </message>
    <message>
        <source>Preview page</source>
        <extracomment>The name of the field that chooses the preview&apos;s page, for a screen reader</extracomment>
        <translation>Page de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Pa&amp;ge:</source>
        <extracomment>The label of the preview&apos;s page field; the letter after &amp; is its Alt key</extracomment>
        <translation>Pa&amp;ge&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>The labels dialog&apos;s button to the print dialog; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <extracomment>The labels dialog&apos;s button to save the sheets as a PDF; the letter after &amp; is its Alt key</extracomment>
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
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Format de page&#xa0;:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <extracomment>A custom stock&apos;s field: labels across the sheet</extracomment>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <extracomment>A custom stock&apos;s field: labels down the sheet</extracomment>
        <translation>Rangées&#xa0;:</translation>
    </message>
    <message>
        <source>Label width:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Largeur d&apos;étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Label height:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>Hauteur d&apos;étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Left margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s left edge to the first column&apos;s</extracomment>
        <translation>Marge gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s top edge to the first row&apos;s</extracomment>
        <translation>Marge supérieure&#xa0;:</translation>
    </message>
    <message>
        <source>Pitch across:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s left edge to the next one&apos;s</extracomment>
        <translation>Pas horizontal&#xa0;:</translation>
    </message>
    <message>
        <source>Pitch down:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s top edge to the next one&apos;s below</extracomment>
        <translation>Pas vertical&#xa0;:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A line of the codes field and what was made of it, or why it is no code</extracomment>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing is printed or saved until every line is a code:</source>
        <extracomment>The status&apos;s first line, over the lines of the codes field that are no code</extracomment>
        <translation>Rien n&apos;est imprimé ni enregistré tant que chaque ligne n&apos;est pas un code&#xa0;:</translation>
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
        <translation>Rien ne peut être imprimé&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <comment>on sheets</comment>
        <extracomment>The count of labels in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>labels on</comment>
        <extracomment>The count of sheets in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n planche</numerusform>
            <numerusform>%n planches</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3.</source>
        <extracomment>The status: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1 sur %2, les codes-barres à %3.</translation>
    </message>
    <message>
        <source>On the printer %1: %2.</source>
        <extracomment>%1 is the printer, %2 why the labels cannot be printed on it</extracomment>
        <translation>Sur l&apos;imprimante %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>a PDF has</comment>
        <extracomment>The count of sheets a PDF has: &quot;A PDF has them all (2 sheets).&quot;</extracomment>
        <translation>
            <numerusform>%n planche</numerusform>
            <numerusform>%n planches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printed on %1, label(s) %2 of each sheet is/are left blank: the bar code would fall outside the printer&apos;s printable area. A PDF has them all (%3).</source>
        <extracomment>%1 is the printer, %2 the labels left blank (&quot;1, 2, 3 and 22&quot;), whose count chooses the form; %3 the sheets a PDF has (&quot;2 sheets&quot;)</extracomment>
        <translation>
            <numerusform>À l&apos;impression sur %1, l&apos;étiquette %2 de chaque planche reste vide&#xa0;: le code-barres sortirait de la zone imprimable de l&apos;imprimante. Un PDF les contient toutes (%3).</numerusform>
            <numerusform>À l&apos;impression sur %1, les étiquettes %2 de chaque planche restent vides&#xa0;: le code-barres sortirait de la zone imprimable de l&apos;imprimante. Un PDF les contient toutes (%3).</numerusform>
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
        <extracomment>After the preview&apos;s page field while there is nothing to show</extracomment>
        <translation>aucune page pour l&apos;instant</translation>
    </message>
    <message numerus="yes">
        <source>of %n page(s)</source>
        <extracomment>After the preview&apos;s page field: &quot;Page: [1] of 2 pages&quot;</extracomment>
        <translation>
            <numerusform>sur %n page</numerusform>
            <numerusform>sur %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>EAN-13 labels</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Étiquettes EAN-13</translation>
    </message>
    <message>
        <source>Print label sheets</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog</extracomment>
        <translation>Imprimer les planches d&apos;étiquettes</translation>
    </message>
    <message numerus="yes">
        <source>On %1, label(s) %2 of each sheet would have the bar code partly outside the printable area: they are left blank, and the codes go on the labels after them. Print?</source>
        <extracomment>Asked before printing: %1 is the printer, %2 the labels (&quot;1, 2, 3 and 22&quot;), whose count chooses the form</extracomment>
        <translation>
            <numerusform>Sur %1, l&apos;étiquette %2 de chaque planche aurait son code-barres en partie hors de la zone imprimable&#xa0;: elle reste vide, et les codes vont sur les étiquettes suivantes. Imprimer&#xa0;?</numerusform>
            <numerusform>Sur %1, les étiquettes %2 de chaque planche auraient leur code-barres en partie hors de la zone imprimable&#xa0;: elles restent vides, et les codes vont sur les étiquettes suivantes. Imprimer&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Not printed: %1.</source>
        <extracomment>In the status: %1 says why</extracomment>
        <translation>Impossible d&apos;imprimer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the codes, the stock or the sizes are not right yet</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>les codes, le modèle ou les dimensions ne sont pas encore corrects</translation>
    </message>
    <message>
        <source>the printer has no page of the stock&apos;s size</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>l&apos;imprimante n&apos;a pas de page au format du modèle</translation>
    </message>
    <message>
        <source>the printer could not be opened</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>l&apos;imprimante n&apos;a pas pu être ouverte</translation>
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
        <extracomment>The save dialog&apos;s file type; the pattern in brackets stays as it is</extracomment>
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
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>One code per line: twelve digits, or thirteen with their check digit</source>
        <extracomment>Shown in the empty codes field</extracomment>
        <translation>Un code par ligne&#xa0;: douze chiffres, ou treize avec leur clé de contrôle</translation>
    </message>
    <message>
        <source>&amp;Codes, one per line:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>&amp;Codes, un par ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Type or paste the codes, one per line.</source>
        <extracomment>The status while the codes field is empty</extracomment>
        <translation>Saisissez ou collez les codes, un par ligne.</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n code(s) is cut short with “…” to fit the labels.</source>
        <extracomment>The status where some codes&apos; text is too long for the labels even at 6 pt</extracomment>
        <translation>
            <numerusform>Le texte de %n code est raccourci par «&#xa0;…&#xa0;» pour tenir sur les étiquettes.</numerusform>
            <numerusform>Le texte de %n codes est raccourci par «&#xa0;…&#xa0;» pour tenir sur les étiquettes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3: at the nominal size a bar code is %4 × %5 mm, larger than the %6 × %7 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;96.1 % of the nominal size, 0.317 mm per module&quot;), %4 x %5 a bar code&apos;s size at the nominal size, %6 x %7 a label&apos;s less its margins</extracomment>
        <translation>%1 sur %2, les codes-barres à %3&#xa0;: à la taille nominale, un code-barres mesure %4 × %5&#xa0;mm, plus que les %6 × %7&#xa0;mm à l&apos;intérieur des marges de 1&#xa0;mm d&apos;une étiquette.</translation>
    </message>
    <message>
        <source>Open &amp;list…</source>
        <extracomment>The labels dialog&apos;s button that reads the codes from a file, a list or a spreadsheet&apos;s table; the letter after &amp; is its Alt key</extracomment>
        <translation>Ouvrir une &amp;liste…</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <extracomment>The box of the fields that say which of a table&apos;s columns go where</extracomment>
        <translation>Colonnes du tableau</translation>
    </message>
    <message>
        <source>Code:</source>
        <extracomment>The table&apos;s column that holds the codes</extracomment>
        <translation>Code&#xa0;:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <extracomment>The table&apos;s column that says how many labels of each row</extracomment>
        <translation>Quantité&#xa0;:</translation>
    </message>
    <message>
        <source>Text line 1:</source>
        <extracomment>The table&apos;s column printed as the first line of text on each label</extracomment>
        <translation>Ligne de texte 1&#xa0;:</translation>
    </message>
    <message>
        <source>Text line 2:</source>
        <extracomment>The table&apos;s column printed as the second line of text on each label</extracomment>
        <translation>Ligne de texte 2&#xa0;:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>A column of a table without a header (or with an empty one), by its number</extracomment>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>The preview&apos;s buttons, also named so for a screen reader</extracomment>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit width</source>
        <extracomment>The preview&apos;s button that makes the page as wide as the preview</extracomment>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Whole page</source>
        <extracomment>The preview&apos;s button that shows the whole page</extracomment>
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
        <extracomment>The open dialog&apos;s file types; the patterns in brackets stay as they are</extracomment>
        <translation>Listes et tableaux (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Not read: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it could not be read (as the system says it)</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Not read: %1 is larger than 16 MB, too large for a list.</source>
        <extracomment>In the status: %1 is the file, too large to be a list of labels</extracomment>
        <translation>Impossible de lire %1&#xa0;: plus de 16 Mo, trop pour une liste.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>A line of a table, the column the message is about, and what was made of it or why it is no code</extracomment>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Nothing is printed or saved: %1</source>
        <extracomment>%1 says why the table cannot be read, as the reader of lists says it</extracomment>
        <translation>Rien n&apos;est imprimé ni enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>Réduction de la largeur des &amp;barres&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Test page…</source>
        <extracomment>The labels dialog&apos;s button that prints the stock&apos;s outlines to check the printer&apos;s offset; the letter after &amp; is its Alt key</extracomment>
        <translation>Page de &amp;test…</translation>
    </message>
    <message>
        <source>EAN-13 labels test page</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Étiquettes EAN-13, page de test</translation>
    </message>
    <message>
        <source>test-page.pdf</source>
        <extracomment>The name the print dialog offers for the test page printed to a file; the extension stays .pdf</extracomment>
        <translation>page-de-test.pdf</translation>
    </message>
    <message>
        <source>Print a test page</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog&apos;s Test page button</extracomment>
        <translation>Imprimer une page de test</translation>
    </message>
    <message>
        <source>Sent a test page to %1: where its outlines fall beside the labels, the ruler reads the offset to give.</source>
        <extracomment>In the status once the test page is printed: %1 is the printer, or the file printed to</extracomment>
        <translation>Page de test envoyée à %1&#xa0;: là où ses contours tombent à côté des étiquettes, la règle donne le décalage à saisir.</translation>
    </message>
    <message>
        <source>Custom roll</source>
        <extracomment>The box of the custom roll&apos;s fields: a label printer&apos;s roll, one label a page</extracomment>
        <translation>Rouleau personnalisé</translation>
    </message>
    <message>
        <source>Label length:</source>
        <extracomment>A custom roll&apos;s field: a label&apos;s length along the roll, as it comes out of the printer</extracomment>
        <translation>Longueur d&apos;étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Custom roll: the label&apos;s size typed in below</source>
        <extracomment>A stock of the list: a label printer&apos;s roll whose label size is typed into the fields below it</extracomment>
        <translation>Rouleau personnalisé&#xa0;: la taille d&apos;étiquette saisie ci-dessous</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2.</source>
        <extracomment>The status on a roll, each label its own page: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1, une par page, les codes-barres à %2.</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2: at the nominal size a bar code is %3 × %4 mm, larger than the %5 × %6 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status on a roll, each label its own page, where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size, %3 x %4 a bar code&apos;s size at the nominal size, %5 x %6 a label&apos;s less its margins</extracomment>
        <translation>%1, une par page, les codes-barres à %2&#xa0;: à la taille nominale, un code-barres mesure %3 × %4&#xa0;mm, plus que les %5 × %6&#xa0;mm à l&apos;intérieur des marges de 1&#xa0;mm d&apos;une étiquette.</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>“%1”</source>
        <extracomment>Quotation marks around a piece of text named in a message.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>No column %1: the list has %n column(s)</source>
        <extracomment>%1 is the column&apos;s number as given; %n the columns the list has</extracomment>
        <translation>
            <numerusform>Pas de colonne %1&#xa0;: la liste a %n colonne</numerusform>
            <numerusform>Pas de colonne %1&#xa0;: la liste a %n colonnes</numerusform>
        </translation>
    </message>
    <message>
        <source>No column is named %1: the list has no header line</source>
        <translation>Aucune colonne ne s&apos;appelle %1&#xa0;: la liste n&apos;a pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>No column is named %1</source>
        <translation>Aucune colonne ne s&apos;appelle %1</translation>
    </message>
    <message>
        <source>At most two text columns can be named</source>
        <translation>On peut désigner au plus deux colonnes de texte</translation>
    </message>
    <message>
        <source>No quantity: a whole number of labels is needed</source>
        <translation>Pas de quantité&#xa0;: il faut un nombre entier d&apos;étiquettes</translation>
    </message>
    <message>
        <source>The quantity %1 is not a whole number of labels</source>
        <extracomment>%1 is the quantity field as it stands</extracomment>
        <translation>La quantité %1 n&apos;est pas un nombre entier d&apos;étiquettes</translation>
    </message>
    <message>
        <source>The quantity %1 is more than %2 labels of one code</source>
        <extracomment>%1 is the quantity given, %2 the most a row may ask for</extracomment>
        <translation>La quantité %1 dépasse %2 étiquettes d&apos;un même code</translation>
    </message>
    <message>
        <source>No code</source>
        <translation>Pas de code</translation>
    </message>
    <message>
        <source>No column holds codes: name the column of codes</source>
        <translation>Aucune colonne ne contient de codes&#xa0;: désignez la colonne des codes</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds a tab must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns)</extracomment>
        <translation>Plus de champs (%1) que l&apos;en-tête (%2)&#xa0;: un champ contenant une tabulation doit être entre guillemets</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds %3 must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns), %3 the separator in quotation marks</extracomment>
        <translation>Plus de champs (%1) que l&apos;en-tête (%2)&#xa0;: un champ contenant %3 doit être entre guillemets</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Bar code</source>
        <extracomment>The print dialog&apos;s tab of the bar code&apos;s own options</extracomment>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source> mm</source>
        <extracomment>After the bar width reduction: the unit, millimetres, with its space</extracomment>
        <translation>&#xa0;mm</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;Réduction de la largeur des barres&#xa0;:</translation>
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
        <translation>barres plus étroites de %1&#xa0;mm</translation>
    </message>
    <message numerus="yes">
        <source>%1 mm per module (%2 %): %Ln dot(s) at %3 dpi</source>
        <extracomment>%1 the module in mm, %2 its share of the nominal 0.33 mm, %Ln dots, %3 the printer&apos;s resolution in dots per inch</extracomment>
        <translation>
            <numerusform>%1&#xa0;mm par module (%2&#xa0;%)&#xa0;: %Ln point à %3&#xa0;ppp</numerusform>
            <numerusform>%1&#xa0;mm par module (%2&#xa0;%)&#xa0;: %Ln points à %3&#xa0;ppp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bars %Ln dot(s) narrower (%1 mm)</source>
        <extracomment>After the module: the bar width reduction in dots and in mm</extracomment>
        <translation>
            <numerusform>barres plus étroites de %Ln point (%1&#xa0;mm)</numerusform>
            <numerusform>barres plus étroites de %Ln points (%1&#xa0;mm)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPreview</name>
    <message>
        <source>Preview of the sheets</source>
        <extracomment>The labels dialog&apos;s picture of the pages, as a screen reader names it</extracomment>
        <translation>Aperçu des planches</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The preview&apos;s description for a screen reader: the page it shows and the count</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>First twelve digits of the article number</source>
        <extracomment>The input box&apos;s name, as a screen reader says it</extracomment>
        <translation>Douze premiers chiffres du numéro d&apos;article</translation>
    </message>
    <message>
        <source>Generate check</source>
        <extracomment>The button that makes the check digit and the bar code of the twelve digits typed; it must fit 96 x 23 px</extracomment>
        <translation>Calculer la clé</translation>
    </message>
    <message>
        <source>The full article number with its check digit</source>
        <extracomment>The label under the input box that shows the 13 digits</extracomment>
        <translation>Numéro d&apos;article complet avec sa clé de contrôle</translation>
    </message>
    <message>
        <source>The last message</source>
        <extracomment>The message line: why a text makes no bar code, what was copied, saved or printed</extracomment>
        <translation>Dernier message</translation>
    </message>
    <message>
        <source>&amp;Make it (Alt+M)</source>
        <extracomment>A link-like button after the message that a code also reads as a UPC-A number: it makes that number&apos;s EAN-13. The letter after &amp; and the one in Alt+ must be the same</extracomment>
        <translation>&amp;Créer (Alt+C)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A message, then the UPC-A offer that stays after it in the message line</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Make EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s name for a screen reader: %1 is the 13-digit code it makes</extracomment>
        <translation>Créer l&apos;EAN-13 %1</translation>
    </message>
    <message>
        <source>%1. Alt+M makes it</source>
        <extracomment>Heard after a new code: %1 says that the twelve digits also read as a UPC-A number and names its EAN-13; the key is the UPC-A offer&apos;s (Make it) Alt key</extracomment>
        <translation>%1. Alt+C le crée</translation>
    </message>
    <message>
        <source>Also UPC-A: EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s sentence made short to fit the message line; %1 is the 13-digit code the offer makes. The code must stay whole</extracomment>
        <translation>Également UPC-A&#xa0;: EAN-13 %1</translation>
    </message>
    <message>
        <source>Add-on</source>
        <extracomment>The title of the dialog that asks for the add-on</extracomment>
        <translation>Code additionnel</translation>
    </message>
    <message>
        <source>The add-on&apos;s 2 or 5 digits, or none:</source>
        <extracomment>In the add-on dialog: books carry a 5-digit price, magazines a 2-digit issue</extracomment>
        <translation>Les 2 ou 5 chiffres du code additionnel, ou aucun :</translation>
    </message>
    <message>
        <source>UPC-A number, 11 or 12 digits</source>
        <extracomment>The input box&apos;s name, as a screen reader says it, while it takes UPC-A numbers</extracomment>
        <translation>Numéro UPC-A, 11 ou 12 chiffres</translation>
    </message>
    <message>
        <source>UPC-E number, 6 to 8 digits</source>
        <extracomment>The input box&apos;s name while it takes UPC-E numbers</extracomment>
        <translation>Numéro UPC-E, 6 à 8 chiffres</translation>
    </message>
    <message>
        <source>EAN-8 number, 7 or 8 digits</source>
        <extracomment>The input box&apos;s name while it takes EAN-8 numbers</extracomment>
        <translation>Numéro EAN-8, 7 ou 8 chiffres</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them)</source>
        <translation>L&apos;ISBN n&apos;est pas segmenté&#xa0;: les tranches de l&apos;agence ISBN ne sont pas installées (le paquet Debian python3-stdnum les contient)</translation>
    </message>
</context>
</TS>
