<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>BarcodeGestures</name>
    <message>
        <source>SVG drawing (*.svg)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>رسم SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A file type of the save dialog; the pattern in brackets stays as it is</extracomment>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Copy bar code</source>
        <extracomment>An item of the bar code menu and of the input box&apos;s menu</extracomment>
        <translation>انسخ الرمز الشريطي</translation>
    </message>
    <message>
        <source>Save bar code as…</source>
        <extracomment>An item of the bar code menu: opens the save dialog</extracomment>
        <translation>احفظ الرمز الشريطي باسم…</translation>
    </message>
    <message>
        <source>Print bar code…</source>
        <extracomment>An item of the bar code menu: opens the print dialog</extracomment>
        <translation>اطبع الرمز الشريطي…</translation>
    </message>
    <message>
        <source>Print labels…</source>
        <extracomment>An item of the bar code menu: opens the dialog that prints sheets of labels</extracomment>
        <translation>اطبع ملصقات…</translation>
    </message>
    <message>
        <source>Copied bar code %1: a picture and its digits</source>
        <extracomment>In the message line after Ctrl+C; %1 is the 13-digit code</extracomment>
        <translation>نُسخ الرمز الشريطي %1: صورته وأرقامه</translation>
    </message>
    <message>
        <source>Nothing to save yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+S before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>لا شيء للحفظ بعد: زر «احسب رقم التحقق» يُنشئ الرمز الشريطي</translation>
    </message>
    <message>
        <source>Nothing to print yet: Generate check makes the bar code</source>
        <extracomment>Ctrl+P before the first bar code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>لا شيء للطباعة بعد: زر «احسب رقم التحقق» يُنشئ الرمز الشريطي</translation>
    </message>
    <message>
        <source>Save bar code as</source>
        <extracomment>The save dialog&apos;s title</extracomment>
        <translation>احفظ الرمز الشريطي باسم</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>Asked before the save replaces a file; %1 is the file&apos;s name</extracomment>
        <translation>الملف %1 موجود بالفعل.
أتريد استبداله؟</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>The title of the message box of a save that failed</extracomment>
        <translation>لم يُحفظ</translation>
    </message>
    <message>
        <source>Not saved: %1: %2</source>
        <extracomment>%1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>لم يُحفظ: %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is the file saved</extracomment>
        <translation>حُفظ %1</translation>
    </message>
    <message>
        <source>EAN-13 %1</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; %1 is the 13-digit code</extracomment>
        <translation>EAN-13 %1</translation>
    </message>
    <message>
        <source>Print bar code</source>
        <extracomment>The print dialog&apos;s title</extracomment>
        <translation>اطبع الرمز الشريطي</translation>
    </message>
    <message>
        <source>Sent to %1</source>
        <extracomment>In the message line once printed; %1 is the printer, or the file printed to</extracomment>
        <translation>أُرسل إلى %1</translation>
    </message>
    <message>
        <source>Not printed</source>
        <extracomment>The title of the message box of a print that failed</extracomment>
        <translation>لم يُطبع</translation>
    </message>
    <message>
        <source>Not printed on %1: the bar code needs %2 × %3 mm; the page&apos;s printable area is %4 × %5 mm, and the bar code is never made smaller</source>
        <extracomment>%1 is the printer; %2 x %3 the bar code&apos;s size, %4 x %5 the printable area&apos;s</extracomment>
        <translation>لم يُطبع على %1: يحتاج الرمز الشريطي إلى %2 × %3 mm، ومنطقة الطباعة في الصفحة %4 × %5 mm، ولا يُصغَّر الرمز الشريطي أبدًا</translation>
    </message>
    <message>
        <source>Not printed on %1: the printer could not be opened</source>
        <extracomment>%1 is the printer</extracomment>
        <translation>لم يُطبع على %1: تعذّر فتح الطابعة</translation>
    </message>
    <message>
        <source>Saved %1; %2 added, as “%3” names no type of SVG, PNG or PDF</source>
        <extracomment>%1 is the file saved; %2 its type&apos;s extension (.svg, .png or .pdf), added to %3, the name the user typed</extracomment>
        <translation>حُفظ %1؛ أُضيف الامتداد %2 لأن «%3» لا يدل على أي من الأنواع SVG أو PNG أو PDF</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>%1 is &quot;Sent to&quot; the printer, %2 the module used: &quot;0.375 mm per module (114 %): 3 dots at 203 dpi&quot;</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Add-on…</source>
        <extracomment>An item of the bar code menu: opens a dialog for the 2 or 5 digits right of the bar code</extracomment>
        <translation>رمز إضافي…</translation>
    </message>
</context>
<context>
    <name>BarcodeImage</name>
    <message>
        <source>EAN-13 bar code %1</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its 13 digits</extracomment>
        <translation>الرمز الشريطي EAN-13 %1</translation>
    </message>
    <message>
        <source>No EAN-13 bar code yet</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader before the first code</extracomment>
        <translation>لا يوجد رمز شريطي EAN-13 بعد</translation>
    </message>
    <message>
        <source>Ctrl+C copies it on the Generate check button, and in the input box when nothing is selected there (with text selected it copies the text); so does the bar code menu: the Menu key or Shift+F10</source>
        <extracomment>The drawn bar code&apos;s description for a screen reader: how to copy it; &quot;Generate check&quot; is the button&apos;s caption, the Menu key the keyboard&apos;s</extracomment>
        <translation>ينسخه Ctrl+C على زر «احسب رقم التحقق»، وفي مربع الإدخال حين لا يكون فيه شيء محدد (ومع نص محدد ينسخ النص)؛ وكذلك قائمة الرمز الشريطي: مفتاح القائمة أو Shift+F10</translation>
    </message>
    <message>
        <source>Generate check makes one from the twelve digits typed</source>
        <extracomment>The drawn bar code&apos;s description before the first code; &quot;Generate check&quot; is the button&apos;s caption</extracomment>
        <translation>زر «احسب رقم التحقق» يُنشئه من الأرقام الاثني عشر المكتوبة</translation>
    </message>
    <message>
        <source>%1 bar code %2</source>
        <extracomment>The drawn bar code&apos;s name for a screen reader; %1 is its kind (UPC-A, UPC-E, EAN-8 or EAN-13), %2 its digits</extracomment>
        <translation>الرمز الشريطي %1 %2</translation>
    </message>
    <message>
        <source>, add-on %1</source>
        <extracomment>After the drawn bar code&apos;s name: %1 is the 2 or 5 digits of its add-on</extracomment>
        <translation>، الرمز الإضافي %1</translation>
    </message>
</context>
<context>
    <name>BookLine</name>
    <message>
        <source>the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them; or name a RangeMessage.xml with --isbn-ranges)</source>
        <translation>نطاقات وكالة ISBN غير مثبتة (توجد في حزمة دبيان python3-stdnum؛ أو حدِّد ملف RangeMessage.xml بالخيار --isbn-ranges)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no ISBN ranges</source>
        <translation>لا يحتوي %1 على نطاقات ISBN</translation>
    </message>
    <message>
        <source>%1 is not the ISBN agency&apos;s RangeMessage.xml: %2 (line %3)</source>
        <translation>ليس %1 ملف RangeMessage.xml الخاص بوكالة ISBN: %2 (السطر %3)</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: %1</source>
        <translation>لم يُقسَّم رقم ISBN بالشرطات: %1</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges give no group or publisher for %1</source>
        <translation>لم يُقسَّم رقم ISBN بالشرطات: لا تحدد نطاقات وكالة ISBN مجموعةً أو ناشرًا للرقم %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Twelve digits, or thirteen with their check digit.</source>
        <translation>اثنا عشر رقمًا، أو ثلاثة عشر مع رقم التحقق.</translation>
    </message>
    <message>
        <source>give codes as arguments or with -i, not both</source>
        <translation>أعطِ الرموز وسائط أو عبر -i، لا بالطريقتين معًا</translation>
    </message>
    <message>
        <source>no code given</source>
        <translation>لم يُعطَ أي رمز</translation>
    </message>
    <message>
        <source>-o and -d do not go together</source>
        <translation>لا يجتمع -o و-d</translation>
    </message>
    <message>
        <source>--start and --copies go with --labels</source>
        <translation>يُستعمل --start و--copies مع --labels فقط</translation>
    </message>
    <message>
        <source>-o writes one code given as an argument; use -d for several</source>
        <translation>يكتب -o رمزًا واحدًا يُعطى وسيطًا؛ استعمل -d لعدة رموز</translation>
    </message>
    <message>
        <source>--labels: no stock is named &apos;%1&apos;; --list-stocks lists them</source>
        <translation>--labels: لا يوجد نوع ورق باسم &apos;%1&apos;؛ يسردها --list-stocks</translation>
    </message>
    <message>
        <source>--labels writes one PDF: give -o FILE.pdf</source>
        <translation>يكتب --labels ملف PDF واحدًا: أعطِ -o FILE.pdf</translation>
    </message>
    <message>
        <source>--labels writes PDF only</source>
        <translation>لا يكتب --labels إلا PDF</translation>
    </message>
    <message>
        <source>a label of %1&apos;s sheet</source>
        <translation>رقم ملصق في ورقة %1</translation>
    </message>
    <message>
        <source>a number of copies</source>
        <translation>عدد النسخ</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>جرّب &apos;%1 --help&apos; لمزيد من المعلومات.
</translation>
    </message>
    <message>
        <source>-t takes svg, png or pdf, not &apos;%1&apos;</source>
        <translation>يأخذ -t القيمة svg أو png أو pdf، لا &apos;%1&apos;</translation>
    </message>
    <message>
        <source>argument %1</source>
        <translation>الوسيط %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>المدخل القياسي</translation>
    </message>
    <message>
        <source>%1: no codes in it</source>
        <translation>%1: لا رموز فيه</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>هذا مجلد</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>المجلد غير موجود</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>المسار %1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>المخرج القياسي: %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s name and version.</source>
        <translation>يعرض اسم البرنامج وإصداره.</translation>
    </message>
    <message>
        <source>Writes the one CODE into FILE; &apos;-&apos; is standard output.</source>
        <translation>يكتب الرمز CODE الوحيد في FILE؛ والملف &apos;-&apos; هو المخرج القياسي.</translation>
    </message>
    <message>
        <source>svg, png or pdf. Default: FILE&apos;s extension, else svg.</source>
        <translation>svg أو png أو pdf. الافتراضي: امتداد FILE، وإلا svg.</translation>
    </message>
    <message>
        <source>Writes each code into DIR/&lt;its 13 digits&gt;.TYPE. Default: the current folder.</source>
        <translation>يكتب كل رمز في DIR/&lt;أرقامه الـ13&gt;.TYPE. الافتراضي: المجلد الحالي.</translation>
    </message>
    <message>
        <source>Starts on label N of the first sheet, leaving the N-1 before it blank. Default: 1.</source>
        <translation>يبدأ من الملصق N في الورقة الأولى، تاركًا الملصقات N-1 التي قبله فارغة. الافتراضي: 1.</translation>
    </message>
    <message>
        <source>N labels of each code, side by side. Default: 1.</source>
        <translation>عدد N من الملصقات لكل رمز، متجاورة. الافتراضي: 1.</translation>
    </message>
    <message>
        <source>Lists the label stocks: name, page, columns x rows, label size and the products each fits.</source>
        <translation>يسرد أنواع ورق الملصقات: الاسم والصفحة والأعمدة x الصفوف ومقاس الملصق والمنتجات التي يناسبها كل نوع.</translation>
    </message>
    <message>
        <source>%1 takes %2, %3 to %4, not &apos;%5&apos;</source>
        <extracomment>%1 is the option (--start, --copies), %2 what it takes, %3 to %4 its least and greatest, %5 the value given</extracomment>
        <translation>يأخذ %1 %2، من %3 إلى %4، لا &apos;%5&apos;</translation>
    </message>
    <message>
        <source>%1: %2 is none of the types; name the file .svg, .png or .pdf, or give -t</source>
        <extracomment>%1 is the file named, %2 its extension with its dot (.jpg)</extracomment>
        <translation>%1: الامتداد %2 ليس من الأنواع؛ سمِّ الملف بامتداد .svg أو .png أو .pdf، أو أعطِ -t</translation>
    </message>
    <message>
        <source>--code-column, --quantity-column and --text-column name the columns of a list: give -i FILE</source>
        <translation>يسمّي --code-column و--quantity-column و--text-column أعمدة قائمة: أعطِ -i FILE</translation>
    </message>
    <message>
        <source>--text-column is given at most twice, --code-column and --quantity-column once</source>
        <translation>يُعطى --text-column مرتين على الأكثر، و--code-column و--quantity-column مرة واحدة</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>ملاحظة: %1</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%1 is the column&apos;s name in the file&apos;s header, or its number</extracomment>
        <translation>العمود %1: %2</translation>
    </message>
    <message>
        <source>%1 labels asked for; one run makes at most %2</source>
        <extracomment>%1 is the labels asked for, copies counted; %2 the most one run makes</extracomment>
        <translation>طُلب %1 ملصقًا؛ والتشغيل الواحد يصنع %2 على الأكثر</translation>
    </message>
    <message>
        <source>Reads the codes from FILE: one per line, blank lines and lines starting with # skipped; or a table&apos;s column of codes. &apos;-&apos; is standard input.</source>
        <translation>يقرأ الرموز من FILE: رمزًا في كل سطر، وتُتخطى الأسطر الفارغة والأسطر التي تبدأ بـ #؛ أو عمود الرموز في جدول. والملف &apos;-&apos; هو المدخل القياسي.</translation>
    </message>
    <message>
        <source>The table&apos;s column of codes, by its name in the header line or its number from 1. Default: found by its name or its content.</source>
        <translation>عمود الرموز في الجدول، باسمه في سطر العناوين أو برقمه بدءًا من 1. الافتراضي: يُعثر عليه باسمه أو بمحتواه.</translation>
    </message>
    <message>
        <source>With --labels: the column that says how many labels of each row&apos;s code; 0 leaves the row out.</source>
        <translation>مع --labels: العمود الذي يذكر عدد ملصقات رمز كل صف؛ و0 يُسقط الصف.</translation>
    </message>
    <message>
        <source>With --labels: a column whose text each of the row&apos;s labels carries as a line. Given twice, two lines.</source>
        <translation>مع --labels: عمود تحمل كل ملصقات الصف نصه سطرًا. وإن أُعطي مرتين فسطران.</translation>
    </message>
    <message>
        <source>%1: no labels to make: every row&apos;s quantity is 0</source>
        <extracomment>%1 is the list&apos;s file</extracomment>
        <translation>%1: لا ملصقات لصنعها: كمية كل صف 0</translation>
    </message>
    <message>
        <source>A FILE may be a table as spreadsheets save it (CSV: comma, semicolon or tab,
with a header line or none). Its codes are found under a header such as EAN
or GTIN, or in the first column of codes. For a shop&apos;s list with the
products&apos; names and how many labels of each:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</source>
        <extracomment>The command line&apos;s help, after the one above: keep every line within 79 columns, and the command line and the option names as they are.</extracomment>
        <translation>يجوز أن يكون FILE جدولًا كما تحفظه برامج الجداول (CSV: فاصلة أو فاصلة
منقوطة أو علامة جدولة، بسطر عناوين أو بدونه). تُؤخذ رموزه من تحت عنوان مثل
EAN أو GTIN، أو من أول عمود فيه رموز. لقائمة متجر فيها أسماء المنتجات وعدد
ملصقات كل منها:

  Project1 --labels L7160 -i shop.csv --text-column name
           --quantity-column qty -o sheet.pdf</translation>
    </message>
    <message numerus="yes">
        <source>note: the text of %n code(s) is cut short with “…” to fit the labels: %1</source>
        <extracomment>%n counts the codes, %1 names the first few by their 13 digits</extracomment>
        <translation>
            <numerusform>ملاحظة: اختُصر نص %n رمز بعلامة «…» ليتسع للملصقات: %1</numerusform>
            <numerusform>ملاحظة: اختُصر نص %n رمز بعلامة «…» ليتسع للملصقات: %1</numerusform>
            <numerusform>ملاحظة: اختُصر نص %n رمزين بعلامة «…» ليتسع للملصقات: %1</numerusform>
            <numerusform>ملاحظة: اختُصر نص %n رموز بعلامة «…» ليتسع للملصقات: %1</numerusform>
            <numerusform>ملاحظة: اختُصر نص %n رمزًا بعلامة «…» ليتسع للملصقات: %1</numerusform>
            <numerusform>ملاحظة: اختُصر نص %n رمز بعلامة «…» ليتسع للملصقات: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>-s takes ean13, upca, upce or ean8, not &apos;%1&apos;</source>
        <translation>يأخذ -s القيمة ean13 أو upca أو upce أو ean8، لا &apos;%1&apos;</translation>
    </message>
    <message>
        <source>made EAN-13 %1; for the UPC-A article&apos;s code give --symbology upca</source>
        <translation>أُنشئ EAN-13 %1؛ ولرمز سلعة UPC-A استعمل --symbology upca</translation>
    </message>
    <message>
        <source>ean13, upca, upce or ean8 (ean-13, upc-a, ... too). Default: ean13.</source>
        <translation>ean13 أو upca أو upce أو ean8 (وكذلك ean-13 وupc-a...). الافتراضي: ean13.</translation>
    </message>
    <message>
        <source>Adds the 2- or 5-digit add-on DIGITS right of every code that has none of its own after a + (9783161484100+51995).</source>
        <translation>يضيف الرمز الإضافي DIGITS ذا الرقمين أو الخمسة أرقام يمين كل رمز ليس له رمزه بعد + (9783161484100+51995).</translation>
    </message>
    <message>
        <source>Leaves off the ISBN, ISMN or ISSN line above the codes of books, scores and serials (978, 979, 977).</source>
        <translation>يحذف سطر ISBN أو ISMN أو ISSN فوق رموز الكتب والمدونات الموسيقية والدوريات (978، 979، 977).</translation>
    </message>
    <message>
        <source>Hyphenates ISBNs by FILE, the ISBN agency&apos;s RangeMessage.xml. Default: the ranges of Debian&apos;s python3-stdnum.</source>
        <translation>يقسّم أرقام ISBN بالشرطات حسب FILE، ملف RangeMessage.xml لوكالة ISBN. الافتراضي: نطاقات حزمة دبيان python3-stdnum.</translation>
    </message>
    <message>
        <source>each code makes one file, without text: --quantity-column and --text-column are left out</source>
        <translation>كل رمز يُنتج ملفًا واحدًا بلا نص: يُتجاهل ‎--quantity-column‎ و‎--text-column‎</translation>
    </message>
    <message>
        <source>a printer&apos;s resolution in dpi</source>
        <translation>دقة طابعة بالنقاط في البوصة</translation>
    </message>
    <message>
        <source>--bar-reduction takes millimetres, 0 to %1 (half a module), not &apos;%2&apos;</source>
        <extracomment>%1 the most in mm, %2 the value given</extracomment>
        <translation>يأخذ --bar-reduction مليمترات، من 0 إلى %1 (نصف وحدة)، لا &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Makes the files for a printer of N dots per inch: every module the same whole number of its dots, every edge on a dot. Default: the nominal 0.33 mm.</source>
        <translation>ينشئ الملفات لطابعة بدقة N نقطة في البوصة: كل وحدة بالعدد الصحيح نفسه من نقاطها، وكل حافة على نقطة. الافتراضي: المقاس الاسمي 0.33 mm.</translation>
    </message>
    <message>
        <source>Makes every bar MM narrower and every space as much wider, for a printer that grows bars; in whole dots with --dpi. Default: 0.</source>
        <translation>يُضيّق كل خط بمقدار MM ويوسّع كل فراغ بالقدر نفسه، للطابعة التي تُسمّك الخطوط؛ بنقاط كاملة مع --dpi. الافتراضي: 0.</translation>
    </message>
    <message>
        <source>--offset goes with --labels</source>
        <translation>يُستخدم --offset مع --labels فقط</translation>
    </message>
    <message>
        <source>--offset takes X,Y in millimetres, each from -%1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 the largest offset in mm, %2 the value given</extracomment>
        <translation>يأخذ --offset X,Y بالمليمترات، كلٌّ من -%1 إلى %1، لا &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Lays the codes out on sheets of STOCK&apos;s labels, one code per label, into the PDF -o names. A roll: its name, or its size (57x32mm, 2.25x1.25in), one label a page.</source>
        <translation>يرتب الرموز على أوراق ملصقات من طراز STOCK، رمزًا في كل ملصق، في ملف PDF الذي يحدده -o. البكرة: اسمها أو مقاسها (57x32mm، 2.25x1.25in)، ملصق في كل صفحة.</translation>
    </message>
    <message>
        <source>Moves everything on the labels&apos; pages X mm right and Y mm down, for a printer that lands a little off; negative values move left and up.</source>
        <translation>يزيح كل ما في صفحات الملصقات X mm يمينًا وY mm إلى الأسفل، لطابعة تطبع منحرفة قليلًا؛ القيم السالبة تزيح يسارًا وإلى الأعلى.</translation>
    </message>
    <message>
        <source>--test-page goes with --labels</source>
        <translation>يُستخدم --test-page مع --labels فقط</translation>
    </message>
    <message>
        <source>--test-page prints no codes</source>
        <translation>لا يطبع --test-page أي رموز</translation>
    </message>
    <message>
        <source>With --labels, a page of the stock&apos;s label outlines, a cross at each centre and a ruler, no codes: held against the stock, it shows the offset to give.</source>
        <translation>مع --labels، صفحة بحدود الملصقات وعلامة + في مركز كل ملصق ومسطرة، بلا رموز: إذا وُضعت على الورقة أظهرت الإزاحة المطلوبة.</translation>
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
        <translation>ينشئ رموز EAN-13 وUPC-A وUPC-E وEAN-8 الشريطية. بلا وسائط يفتح نافذته، ومعها
يكتب ملفات ولا يفتح أي نافذة.

  Project1 [-t svg|png|pdf] -o FILE CODE   رمز واحد في FILE
                                           (&apos;-&apos; للمخرج القياسي)
  Project1 [-t TYPE] [-d DIR] CODE...      كل رمز في DIR/&lt;أرقامه الـ13&gt;.TYPE
  Project1 [-t TYPE] [-d DIR] -i FILE      رموز FILE، رمز في كل سطر
                                           (&apos;-&apos; للمدخل القياسي)
  Project1 --labels STOCK [--start N] [--copies N] (-i FILE | CODE...)
           -o FILE.pdf                     أوراق ملصقات، رمز في كل ملصق
  Project1 --list-stocks                   طُرز الملصقات التي يأخذها --labels

رمز EAN-13 المسمى CODE اثنا عشر رقما، أو ثلاثة عشر آخرها رقم التحقق؛ وتقرأ
أرقام أي نظام كتابة والمسافات والشرطات كما في النافذة. إن كان أي رمز خاطئا،
ذكر كل رمز خاطئ ولم يكتب شيء.</translation>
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
        <translation>يأخذ -s upca أحد عشر رقما أو اثني عشر، و-s upce من ستة إلى ثمانية، و-s ean8
سبعة أو ثمانية. ويضيف CODE+DIGITS، أو --add-on DIGITS لكل رمز، رمزا إضافيا من
رقمين أو خمسة: سعر كتاب أو رقم عدد مجلة. ويحمل الرمز الذي يبدأ بـ 978 أو 979
سطر ISBN فوق الرمز الشريطي (979-0: ISMN)، مقسما بالشرطات حسب نطاقات حزمة دبيان
python3-stdnum أو ملف --isbn-ranges FILE؛ ويحمل الرمز الذي يبدأ بـ 977 رقم
ISSN. ويحذف --no-book-line هذا السطر.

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
        <translation>الرمز %1: رقم التحقق لأرقامه الاثني عشر الأولى هو %2 لا %3</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box is full</source>
        <translation>
            <numerusform>لا يتسع المربع لـ%n رقم: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقم: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقمين: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n أرقام: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقمًا: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقم: إنه ممتلئ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box is full</source>
        <translation>
            <numerusform>لا يتسع المربع لـ%n حرف: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرف: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرفين: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n أحرف: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرفًا: إنه ممتلئ</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرف: إنه ممتلئ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>لا يتسع المربع لـ%n رقم: سعته اثنا عشر رقمًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقم: سعته اثنا عشر رقمًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقمين: سعته اثنا عشر رقمًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n أرقام: سعته اثنا عشر رقمًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقمًا: سعته اثنا عشر رقمًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقم: سعته اثنا عشر رقمًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box holds twelve</source>
        <translation>
            <numerusform>لا يتسع المربع لـ%n حرف: سعته اثنا عشر حرفًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرف: سعته اثنا عشر حرفًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرفين: سعته اثنا عشر حرفًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n أحرف: سعته اثنا عشر حرفًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرفًا: سعته اثنا عشر حرفًا</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرف: سعته اثنا عشر حرفًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>لا يتسع المربع لـ%n رقم: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقم: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقمين: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n أرقام: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقمًا: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n رقم: المتبقي فيه %1 فقط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) do not fit: the box has room for %1 more</source>
        <translation>
            <numerusform>لا يتسع المربع لـ%n حرف: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرف: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرفين: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n أحرف: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرفًا: المتبقي فيه %1 فقط</numerusform>
            <numerusform>لا يتسع المربع لـ%n حرف: المتبقي فيه %1 فقط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): a code has twelve, or thirteen with its check digit</source>
        <translation>
            <numerusform>%n رقم: للرمز اثنا عشر رقمًا، أو ثلاثة عشر مع رقم التحقق</numerusform>
            <numerusform>%n رقم: للرمز اثنا عشر رقمًا، أو ثلاثة عشر مع رقم التحقق</numerusform>
            <numerusform>%n رقمان: للرمز اثنا عشر رقمًا، أو ثلاثة عشر مع رقم التحقق</numerusform>
            <numerusform>%n أرقام: للرمز اثنا عشر رقمًا، أو ثلاثة عشر مع رقم التحقق</numerusform>
            <numerusform>%n رقمًا: للرمز اثنا عشر رقمًا، أو ثلاثة عشر مع رقم التحقق</numerusform>
            <numerusform>%n رقم: للرمز اثنا عشر رقمًا، أو ثلاثة عشر مع رقم التحقق</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a digit</source>
        <translation>الحرف %1 ليس رقمًا</translation>
    </message>
    <message>
        <source>%1 is a number a spreadsheet has rounded: its last digits are lost. Format the column as text, then copy the code again</source>
        <translation>العدد %1 قرّبه برنامج جداول: ضاعت أرقامه الأخيرة. نسّق العمود نصًا، ثم انسخ الرمز مجددًا</translation>
    </message>
    <message>
        <source>%1: the ISBN-10 check digit of these nine is %2, not %3</source>
        <translation>الرقم %1: رقم تحقق ISBN-10 لأرقامه التسعة الأولى هو %2 لا %3</translation>
    </message>
    <message>
        <source>ISBN-10 %1 is EAN-13 %2</source>
        <translation>الرقم ISBN-10 %1 هو EAN-13 %2</translation>
    </message>
    <message>
        <source>Left out of the code: %1 and %2</source>
        <translation>أُسقط من الرمز: %1 و%2</translation>
    </message>
    <message>
        <source>Left out of the code: %1</source>
        <translation>أُسقط من الرمز: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes on one code, one after the other.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>لا شيء للصق</translation>
    </message>
    <message>
        <source>Nothing to paste but spaces or dashes</source>
        <translation>لا شيء للصق سوى مسافات أو شرطات</translation>
    </message>
    <message>
        <source>%1 is also a whole UPC-A number, whose EAN-13 is %2</source>
        <translation>الأرقام %1 رقم UPC-A كامل أيضًا، ورمزه EAN-13 هو %2</translation>
    </message>
    <message>
        <source>%1. A digit is wrong: check all thirteen against the article</source>
        <translation>%1. أحد الأرقام خاطئ: قارن الأرقام الثلاثة عشر كلها بما على الصنف</translation>
    </message>
    <message>
        <source>The box takes the first twelve digits; the check digit, %1, is worked out</source>
        <translation>يأخذ المربع الأرقام الاثني عشر الأولى؛ أما رقم التحقق، %1، فيُحسب تلقائيًا</translation>
    </message>
    <message>
        <source>The box is full: it holds twelve characters</source>
        <translation>المربع ممتلئ: سعته اثنا عشر حرفًا</translation>
    </message>
    <message>
        <source>The box is empty: twelve digits are needed</source>
        <translation>المربع فارغ: يلزم اثنا عشر رقمًا</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): twelve are needed</source>
        <translation>
            <numerusform>%n رقم: يلزم اثنا عشر</numerusform>
            <numerusform>%n رقم: يلزم اثنا عشر</numerusform>
            <numerusform>%n رقمان: يلزم اثنا عشر</numerusform>
            <numerusform>%n أرقام: يلزم اثنا عشر</numerusform>
            <numerusform>%n رقمًا: يلزم اثنا عشر</numerusform>
            <numerusform>%n رقم: يلزم اثنا عشر</numerusform>
        </translation>
    </message>
    <message>
        <source>A space is not a digit</source>
        <translation>المسافة ليست رقمًا</translation>
    </message>
    <message>
        <source>An invisible character, %1, is not a digit</source>
        <translation>الحرف غير المرئي %1 ليس رقمًا</translation>
    </message>
    <message>
        <source>Nothing made: the check digit typed did not fit the twelve in the box. Correct the digit that is wrong, then press Enter</source>
        <translation>لم يُنشأ شيء: رقم التحقق المكتوب لا يوافق الاثني عشر التي في المربع. صحّح الرقم الخاطئ، ثم اضغط Enter</translation>
    </message>
    <message>
        <source>Nothing made: the paste was refused, and the box holds what it held before. Edit it, or paste the code again</source>
        <translation>لم يُنشأ شيء: رُفض اللصق، وبقي في المربع ما كان فيه. عدّله، أو الصق الرمز مجددًا</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Why Generate check made nothing, then what the window shows.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The bar code shown is still the last one</source>
        <translation>الرمز الشريطي المعروض ما زال السابق</translation>
    </message>
    <message>
        <source>There is no bar code yet</source>
        <translation>لا يوجد رمز شريطي بعد</translation>
    </message>
    <message>
        <source>%1 is not a digit 0–9</source>
        <translation>الحرف %1 ليس من الأرقام 0–9</translation>
    </message>
    <message>
        <source>ISSN %1: the check character of these seven digits is %2, not %3</source>
        <translation>ISSN %1: حرف التحقق لهذه الأرقام السبعة هو %2 لا %3</translation>
    </message>
    <message>
        <source>ISSN %1 is EAN-13 %2, with the variant digits 00</source>
        <translation>الرقم ISSN %1 هو EAN-13 %2، برقمَي الإصدار 00</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-A takes eleven, or twelve with the check digit</source>
        <translation>
            <numerusform>%n رقم: يأخذ UPC-A أحد عشر رقمًا، أو اثني عشر مع رقم التحقق</numerusform>
            <numerusform>%n رقم: يأخذ UPC-A أحد عشر رقمًا، أو اثني عشر مع رقم التحقق</numerusform>
            <numerusform>%n رقمان: يأخذ UPC-A أحد عشر رقمًا، أو اثني عشر مع رقم التحقق</numerusform>
            <numerusform>%n أرقام: يأخذ UPC-A أحد عشر رقمًا، أو اثني عشر مع رقم التحقق</numerusform>
            <numerusform>%n رقمًا: يأخذ UPC-A أحد عشر رقمًا، أو اثني عشر مع رقم التحقق</numerusform>
            <numerusform>%n رقم: يأخذ UPC-A أحد عشر رقمًا، أو اثني عشر مع رقم التحقق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): UPC-E takes its six digits (seven or eight with the 0 before and the check digit after), or the UPC-A number</source>
        <translation>
            <numerusform>%n رقم: يأخذ UPC-E أرقامه الستة (سبعة أو ثمانية مع 0 قبلها ورقم التحقق بعدها)، أو رقم UPC-A</numerusform>
            <numerusform>%n رقم: يأخذ UPC-E أرقامه الستة (سبعة أو ثمانية مع 0 قبلها ورقم التحقق بعدها)، أو رقم UPC-A</numerusform>
            <numerusform>%n رقمان: يأخذ UPC-E أرقامه الستة (سبعة أو ثمانية مع 0 قبلها ورقم التحقق بعدها)، أو رقم UPC-A</numerusform>
            <numerusform>%n أرقام: يأخذ UPC-E أرقامه الستة (سبعة أو ثمانية مع 0 قبلها ورقم التحقق بعدها)، أو رقم UPC-A</numerusform>
            <numerusform>%n رقمًا: يأخذ UPC-E أرقامه الستة (سبعة أو ثمانية مع 0 قبلها ورقم التحقق بعدها)، أو رقم UPC-A</numerusform>
            <numerusform>%n رقم: يأخذ UPC-E أرقامه الستة (سبعة أو ثمانية مع 0 قبلها ورقم التحقق بعدها)، أو رقم UPC-A</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s): EAN-8 takes seven, or eight with the check digit</source>
        <translation>
            <numerusform>%n رقم: يأخذ EAN-8 سبعة أرقام، أو ثمانية مع رقم التحقق</numerusform>
            <numerusform>%n رقم: يأخذ EAN-8 سبعة أرقام، أو ثمانية مع رقم التحقق</numerusform>
            <numerusform>%n رقمان: يأخذ EAN-8 سبعة أرقام، أو ثمانية مع رقم التحقق</numerusform>
            <numerusform>%n أرقام: يأخذ EAN-8 سبعة أرقام، أو ثمانية مع رقم التحقق</numerusform>
            <numerusform>%n رقمًا: يأخذ EAN-8 سبعة أرقام، أو ثمانية مع رقم التحقق</numerusform>
            <numerusform>%n رقم: يأخذ EAN-8 سبعة أرقام، أو ثمانية مع رقم التحقق</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the check digit is %2, not %3</source>
        <translation>الرمز %1: رقم التحقق هو %2 لا %3</translation>
    </message>
    <message>
        <source>%1: UPC-E carries only numbers that begin with 0</source>
        <translation>الرمز %1: لا يحمل UPC-E إلا الأرقام التي تبدأ بـ 0</translation>
    </message>
    <message>
        <source>%1: UPC-E leaves out zeros only where the number has them in the places the standard names; make it as UPC-A</source>
        <translation>الرمز %1: لا يحذف UPC-E الأصفار إلا في المواضع التي تحددها المواصفة؛ أنشئه بصيغة UPC-A</translation>
    </message>
    <message>
        <source>UPC-E %1 stands for %2, which UPC-E writes %3</source>
        <translation>يمثل UPC-E %1 الرقم %2، الذي يكتبه UPC-E هكذا: %3</translation>
    </message>
    <message>
        <source>add-on %1: %2</source>
        <translation>الرمز الإضافي %1: %2</translation>
    </message>
    <message>
        <source>EAN-8 takes no add-on</source>
        <translation>لا يأخذ EAN-8 رمزًا إضافيًا</translation>
    </message>
    <message>
        <source>add-on %1: an add-on has two digits or five</source>
        <translation>الرمز الإضافي %1: للرمز الإضافي رقمان أو خمسة أرقام</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>a sheet needs at least one column and one row of labels</source>
        <translation>تحتاج الورقة إلى عمود واحد وصف واحد من الملصقات على الأقل</translation>
    </message>
    <message>
        <source>a label needs a width and a height</source>
        <translation>يحتاج الملصق إلى عرض وارتفاع</translation>
    </message>
    <message>
        <source>the margins cannot be less than nothing</source>
        <translation>لا يمكن أن تكون الهوامش سالبة</translation>
    </message>
    <message>
        <source>the pitch across (%1 mm) is less than a label&apos;s width (%2 mm)</source>
        <translation>الخطوة الأفقية (%1 mm) أقل من عرض الملصق (%2 mm)</translation>
    </message>
    <message>
        <source>the pitch down (%1 mm) is less than a label&apos;s height (%2 mm)</source>
        <translation>الخطوة العمودية (%1 mm) أقل من ارتفاع الملصق (%2 mm)</translation>
    </message>
    <message>
        <source>the labels reach %1 mm across a page %2 mm wide</source>
        <translation>تمتد الملصقات %1 mm عرضًا في صفحة عرضها %2 mm</translation>
    </message>
    <message>
        <source>the labels reach %1 mm down a page %2 mm tall</source>
        <translation>تمتد الملصقات %1 mm طولًا في صفحة طولها %2 mm</translation>
    </message>
    <message>
        <source>%1, %2 × %3, %4 × %5 mm</source>
        <extracomment>A label stock: its page, columns x rows, and the label&apos;s width x height.</extracomment>
        <translation>%1، %2 × %3، %4 × %5 mm</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>no codes</source>
        <translation>لا رموز</translation>
    </message>
    <message>
        <source>copies must be 1 or more</source>
        <translation>يجب أن يكون عدد النسخ 1 أو أكثر</translation>
    </message>
    <message>
        <source>the first label must be one of the sheet&apos;s 1 to %1</source>
        <translation>يجب أن يكون الملصق الأول من 1 إلى %1 في الورقة</translation>
    </message>
    <message>
        <source>no label of the sheet lies within the printable area</source>
        <translation>لا يقع أي ملصق من الورقة داخل منطقة الطباعة</translation>
    </message>
    <message>
        <source>the bar width reduction must be 0 to %1 mm (half a module)</source>
        <translation>يجب أن يكون تقليل عرض الأعمدة من 0 إلى %1 مم (نصف وحدة)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of label numbers: &quot;1, 2 and 3&quot;.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>24-up 70 × 37 mm stock</source>
        <translation>ورقة من 24 ملصقًا، 70 × 37 mm</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>the nominal size, %1 mm per module</source>
        <translation>المقاس الاسمي، %1 mm للوحدة</translation>
    </message>
    <message>
        <source>%1 % of the nominal size, %2 mm per module</source>
        <translation>%1 ٪ من المقاس الاسمي، %2 mm للوحدة</translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module)</source>
        <translation>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي يحتاج إلى %3 × %4 mm على الأقل، حتى بنسبة %5 ٪ من مقاسه الاسمي (%6 mm للوحدة)</translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 % of its nominal size (%6 mm per module) and the text at 6 pt</source>
        <translation>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطر من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بنسبة %5 ٪ من مقاسه الاسمي (%6 mm للوحدة) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطر من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بنسبة %5 ٪ من مقاسه الاسمي (%6 mm للوحدة) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطرين من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بنسبة %5 ٪ من مقاسه الاسمي (%6 mm للوحدة) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n أسطر من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بنسبة %5 ٪ من مقاسه الاسمي (%6 mm للوحدة) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطرًا من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بنسبة %5 ٪ من مقاسه الاسمي (%6 mm للوحدة) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطر من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بنسبة %5 ٪ من مقاسه الاسمي (%6 mm للوحدة) وبنص بحجم 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>a roll of %1 × %2 mm labels</source>
        <translation>بكرة ملصقات مقاس %1 × %2 mm</translation>
    </message>
    <message>
        <source>the printer&apos;s left margin of %1 mm is in the way</source>
        <translation>الهامش الأيسر للطابعة البالغ %1 mm يعترض</translation>
    </message>
    <message>
        <source>the printer&apos;s top margin of %1 mm is in the way</source>
        <translation>الهامش العلوي للطابعة البالغ %1 mm يعترض</translation>
    </message>
    <message>
        <source>the printer&apos;s right margin of %1 mm is in the way</source>
        <translation>الهامش الأيمن للطابعة البالغ %1 mm يعترض</translation>
    </message>
    <message>
        <source>the printer&apos;s bottom margin of %1 mm is in the way</source>
        <translation>الهامش السفلي للطابعة البالغ %1 mm يعترض</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says why no label lies within the printer&apos;s printable area, %2 which of its margins are in the way, separated by semicolons</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>bars shortened to %1 mm to fit the label</source>
        <extracomment>After the module on labels a printer&apos;s dots take only with shorter bars</extracomment>
        <translation>قُصِّرت الأشرطة إلى %1 mm لتتسع لها الملصقة</translation>
    </message>
    <message numerus="yes">
        <source>%n dot(s) a module, %1 mm at %2 dpi</source>
        <extracomment>The least module a printer of whole dots prints: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>%n نقطة للوحدة، %1 mm بدقة %2 نقطة في البوصة</numerusform>
            <numerusform>%n نقطة للوحدة، %1 mm بدقة %2 نقطة في البوصة</numerusform>
            <numerusform>%n نقطتان للوحدة، %1 mm بدقة %2 نقطة في البوصة</numerusform>
            <numerusform>%n نقاط للوحدة، %1 mm بدقة %2 نقطة في البوصة</numerusform>
            <numerusform>%n نقطة للوحدة، %1 mm بدقة %2 نقطة في البوصة</numerusform>
            <numerusform>%n نقطة للوحدة، %1 mm بدقة %2 نقطة في البوصة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the labels are %1 × %2 mm; a bar code and %n line(s) of text need at least %3 × %4 mm, even at %5 and the text at 6 pt</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطر من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بأصغر وحدة (%5) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطر من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بأصغر وحدة (%5) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطرين من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بأصغر وحدة (%5) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n أسطر من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بأصغر وحدة (%5) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطرًا من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بأصغر وحدة (%5) وبنص بحجم 6 pt</numerusform>
            <numerusform>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي مع %n سطر من النص يحتاجان إلى %3 × %4 mm على الأقل، حتى بأصغر وحدة (%5) وبنص بحجم 6 pt</numerusform>
        </translation>
    </message>
    <message>
        <source>the labels are %1 × %2 mm; a bar code needs at least %3 × %4 mm, even at %5</source>
        <extracomment>%5 the least module at the printer&apos;s resolution: &quot;3 dots a module, 0.375 mm at 203 dpi&quot;</extracomment>
        <translation>مقاس الملصقات %1 × %2 mm؛ والرمز الشريطي يحتاج إلى %3 × %4 mm على الأقل، حتى بأصغر وحدة (%5)</translation>
    </message>
    <message>
        <source>a label is at most %1 mm each way</source>
        <translation>لا يتجاوز الملصق %1 مم في كل اتجاه</translation>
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
        <translation>اطبع الملصقات</translation>
    </message>
    <message>
        <source>%1: %2, for %3</source>
        <extracomment>A stock of labels: %1 its maker&apos;s name and number, %2 its page, columns, rows and label size, %3 what the maker sells it for</extracomment>
        <translation>%1: %2، يناسب %3</translation>
    </message>
    <message>
        <source>%1: a roll of %2 × %3 mm labels</source>
        <extracomment>A label printer&apos;s roll: %1 its maker&apos;s name and number, %2 x %3 a label&apos;s width across the print head and its length</extracomment>
        <translation>%1: بكرة ملصقات مقاس %2 × %3 mm</translation>
    </message>
    <message>
        <source>Custom: the figures typed in below</source>
        <extracomment>The last stock of the list: the sheet&apos;s figures typed into the fields below it</extracomment>
        <translation>مخصّص: الأبعاد المكتوبة أدناه</translation>
    </message>
    <message>
        <source>&amp;Stock:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>ورق المل&amp;صقات:</translation>
    </message>
    <message>
        <source>Custom stock</source>
        <extracomment>The box of the custom stock&apos;s fields</extracomment>
        <translation>ورق ملصقات مخصّص</translation>
    </message>
    <message>
        <source>C&amp;opies of each code:</source>
        <extracomment>A field&apos;s label: how many labels of each code, side by side; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>عد&amp;د نسخ كل رمز:</translation>
    </message>
    <message>
        <source>&amp;First label on the first sheet:</source>
        <extracomment>A field&apos;s label: the first label still free on a partly used sheet; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>أ&amp;ول ملصق في الورقة الأولى:</translation>
    </message>
    <message>
        <source>Printer offset &amp;across:</source>
        <extracomment>A field&apos;s label: how far to move everything right for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>إزاحة الطابعة بالعر&amp;ض:</translation>
    </message>
    <message>
        <source>Printer offset do&amp;wn:</source>
        <extracomment>A field&apos;s label: how far to move everything down for a printer that lands a little off; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>إزاحة الطابعة بالطو&amp;ل:</translation>
    </message>
    <message>
        <source>Preview page</source>
        <extracomment>The name of the field that chooses the preview&apos;s page, for a screen reader</extracomment>
        <translation>صفحة المعاينة</translation>
    </message>
    <message>
        <source>Pa&amp;ge:</source>
        <extracomment>The label of the preview&apos;s page field; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;رقم الصفحة:</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <extracomment>The labels dialog&apos;s button to the print dialog; the letter after &amp; is its Alt key</extracomment>
        <translation>&amp;اطبع…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <extracomment>The labels dialog&apos;s button to save the sheets as a PDF; the letter after &amp; is its Alt key</extracomment>
        <translation>احفظ بصيغة P&amp;DF…</translation>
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
        <translation>مقاس الصفحة:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <extracomment>A custom stock&apos;s field: labels across the sheet</extracomment>
        <translation>الأعمدة:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <extracomment>A custom stock&apos;s field: labels down the sheet</extracomment>
        <translation>الصفوف:</translation>
    </message>
    <message>
        <source>Label width:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>عرض الملصق:</translation>
    </message>
    <message>
        <source>Label height:</source>
        <extracomment>A custom stock&apos;s field</extracomment>
        <translation>ارتفاع الملصق:</translation>
    </message>
    <message>
        <source>Left margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s left edge to the first column&apos;s</extracomment>
        <translation>الهامش الأيسر:</translation>
    </message>
    <message>
        <source>Top margin:</source>
        <extracomment>A custom stock&apos;s field: from the page&apos;s top edge to the first row&apos;s</extracomment>
        <translation>الهامش العلوي:</translation>
    </message>
    <message>
        <source>Pitch across:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s left edge to the next one&apos;s</extracomment>
        <translation>الخطوة الأفقية:</translation>
    </message>
    <message>
        <source>Pitch down:</source>
        <extracomment>A custom stock&apos;s field: from one label&apos;s top edge to the next one&apos;s below</extracomment>
        <translation>الخطوة العمودية:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>A line of the codes field and what was made of it, or why it is no code</extracomment>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>Nothing is printed or saved until every line is a code:</source>
        <extracomment>The status&apos;s first line, over the lines of the codes field that are no code</extracomment>
        <translation>لن يُطبع شيء ولن يُحفظ حتى يكون كل سطر رمزًا:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s).</source>
        <extracomment>After the first six lines that are no code: how many more there are</extracomment>
        <translation>
            <numerusform>و%n سطر آخر.</numerusform>
            <numerusform>و%n سطر آخر.</numerusform>
            <numerusform>و%n سطران آخران.</numerusform>
            <numerusform>و%n أسطر أخرى.</numerusform>
            <numerusform>و%n سطرًا آخر.</numerusform>
            <numerusform>و%n سطر آخر.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing can be printed: %1.</source>
        <extracomment>%1 says why the labels do not fit: the stock too small, a first label past the sheet</extracomment>
        <translation>لا يمكن طباعة شيء: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n label(s)</source>
        <comment>on sheets</comment>
        <extracomment>The count of labels in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n ملصق</numerusform>
            <numerusform>%n ملصق</numerusform>
            <numerusform>%n ملصقان</numerusform>
            <numerusform>%n ملصقات</numerusform>
            <numerusform>%n ملصقًا</numerusform>
            <numerusform>%n ملصق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>labels on</comment>
        <extracomment>The count of sheets in the status: &quot;24 labels on 2 sheets, the bar codes at ...&quot;</extracomment>
        <translation>
            <numerusform>%n ورقة</numerusform>
            <numerusform>%n ورقة</numerusform>
            <numerusform>%n ورقتين</numerusform>
            <numerusform>%n أوراق</numerusform>
            <numerusform>%n ورقة</numerusform>
            <numerusform>%n ورقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3.</source>
        <extracomment>The status: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1 على %2، وحجم الرموز الشريطية: %3.</translation>
    </message>
    <message>
        <source>On the printer %1: %2.</source>
        <extracomment>%1 is the printer, %2 why the labels cannot be printed on it</extracomment>
        <translation>على الطابعة %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n sheet(s)</source>
        <comment>a PDF has</comment>
        <extracomment>The count of sheets a PDF has: &quot;A PDF has them all (2 sheets).&quot;</extracomment>
        <translation>
            <numerusform>%n ورقة</numerusform>
            <numerusform>%n ورقة</numerusform>
            <numerusform>%n ورقتان</numerusform>
            <numerusform>%n أوراق</numerusform>
            <numerusform>%n ورقة</numerusform>
            <numerusform>%n ورقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printed on %1, label(s) %2 of each sheet is/are left blank: the bar code would fall outside the printer&apos;s printable area. A PDF has them all (%3).</source>
        <extracomment>%1 is the printer, %2 the labels left blank (&quot;1, 2, 3 and 22&quot;), whose count chooses the form; %3 the sheets a PDF has (&quot;2 sheets&quot;)</extracomment>
        <translation>
            <numerusform>طُبع على %1، وتُركت الملصقات %2 من كل ورقة فارغة: كان الرمز الشريطي سيقع خارج منطقة الطباعة في الطابعة. وملف PDF يحويها كلها (%3).</numerusform>
            <numerusform>طُبع على %1، وتُرك الملصق %2 من كل ورقة فارغًا: كان الرمز الشريطي سيقع خارج منطقة الطباعة في الطابعة. وملف PDF يحويها كلها (%3).</numerusform>
            <numerusform>طُبع على %1، وتُرك الملصقان %2 من كل ورقة فارغين: كان الرمز الشريطي سيقع خارج منطقة الطباعة في الطابعة. وملف PDF يحويها كلها (%3).</numerusform>
            <numerusform>طُبع على %1، وتُركت الملصقات %2 من كل ورقة فارغة: كان الرمز الشريطي سيقع خارج منطقة الطباعة في الطابعة. وملف PDF يحويها كلها (%3).</numerusform>
            <numerusform>طُبع على %1، وتُركت الملصقات %2 من كل ورقة فارغة: كان الرمز الشريطي سيقع خارج منطقة الطباعة في الطابعة. وملف PDF يحويها كلها (%3).</numerusform>
            <numerusform>طُبع على %1، وتُركت الملصقات %2 من كل ورقة فارغة: كان الرمز الشريطي سيقع خارج منطقة الطباعة في الطابعة. وملف PDF يحويها كلها (%3).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more line(s) read so.</source>
        <extracomment>After the first six lines read as something other than typed: how many more</extracomment>
        <translation>
            <numerusform>و%n سطر آخر قُرئ كذلك.</numerusform>
            <numerusform>و%n سطر آخر قُرئ كذلك.</numerusform>
            <numerusform>و%n سطران آخران قُرئا كذلك.</numerusform>
            <numerusform>و%n أسطر أخرى قُرئت كذلك.</numerusform>
            <numerusform>و%n سطرًا آخر قُرئ كذلك.</numerusform>
            <numerusform>و%n سطر آخر قُرئ كذلك.</numerusform>
        </translation>
    </message>
    <message>
        <source>no pages yet</source>
        <extracomment>After the preview&apos;s page field while there is nothing to show</extracomment>
        <translation>لا صفحات بعد</translation>
    </message>
    <message numerus="yes">
        <source>of %n page(s)</source>
        <extracomment>After the preview&apos;s page field: &quot;Page: [1] of 2 pages&quot;</extracomment>
        <translation>
            <numerusform>من %n صفحة</numerusform>
            <numerusform>من %n صفحة</numerusform>
            <numerusform>من %n صفحتين</numerusform>
            <numerusform>من %n صفحات</numerusform>
            <numerusform>من %n صفحة</numerusform>
            <numerusform>من %n صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>EAN-13 labels</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>ملصقات EAN-13</translation>
    </message>
    <message>
        <source>Print label sheets</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog</extracomment>
        <translation>اطبع أوراق الملصقات</translation>
    </message>
    <message numerus="yes">
        <source>On %1, label(s) %2 of each sheet would have the bar code partly outside the printable area: they are left blank, and the codes go on the labels after them. Print?</source>
        <extracomment>Asked before printing: %1 is the printer, %2 the labels (&quot;1, 2, 3 and 22&quot;), whose count chooses the form</extracomment>
        <translation>
            <numerusform>على %1، سيقع جزء من الرمز الشريطي للملصقات %2 من كل ورقة خارج منطقة الطباعة: ستُترك فارغة، وتذهب الرموز إلى الملصقات التي بعدها. أتريد الطباعة؟</numerusform>
            <numerusform>على %1، سيقع جزء من الرمز الشريطي للملصق %2 من كل ورقة خارج منطقة الطباعة: سيُترك فارغًا، وتذهب الرموز إلى الملصقات التي بعده. أتريد الطباعة؟</numerusform>
            <numerusform>على %1، سيقع جزء من الرمز الشريطي للملصقين %2 من كل ورقة خارج منطقة الطباعة: سيُتركان فارغين، وتذهب الرموز إلى الملصقات التي بعدهما. أتريد الطباعة؟</numerusform>
            <numerusform>على %1، سيقع جزء من الرمز الشريطي للملصقات %2 من كل ورقة خارج منطقة الطباعة: ستُترك فارغة، وتذهب الرموز إلى الملصقات التي بعدها. أتريد الطباعة؟</numerusform>
            <numerusform>على %1، سيقع جزء من الرمز الشريطي للملصقات %2 من كل ورقة خارج منطقة الطباعة: ستُترك فارغة، وتذهب الرموز إلى الملصقات التي بعدها. أتريد الطباعة؟</numerusform>
            <numerusform>على %1، سيقع جزء من الرمز الشريطي للملصقات %2 من كل ورقة خارج منطقة الطباعة: ستُترك فارغة، وتذهب الرموز إلى الملصقات التي بعدها. أتريد الطباعة؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Not printed: %1.</source>
        <extracomment>In the status: %1 says why</extracomment>
        <translation>لم يُطبع شيء: %1.</translation>
    </message>
    <message>
        <source>the codes, the stock or the sizes are not right yet</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>الرموز أو ورق الملصقات أو المقاسات ليست صحيحة بعد</translation>
    </message>
    <message>
        <source>the printer has no page of the stock&apos;s size</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>ليس لدى الطابعة صفحة بمقاس ورق الملصقات</translation>
    </message>
    <message>
        <source>the printer could not be opened</source>
        <extracomment>Why nothing was printed, after &quot;Not printed: &quot;</extracomment>
        <translation>تعذّر فتح الطابعة</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n sheet(s) to %1.</source>
        <extracomment>In the status once printed: %1 is the printer, or the file printed to</extracomment>
        <translation>
            <numerusform>أُرسلت %n ورقة إلى %1.</numerusform>
            <numerusform>أُرسلت %n ورقة إلى %1.</numerusform>
            <numerusform>أُرسلت %n ورقتان إلى %1.</numerusform>
            <numerusform>أُرسلت %n أوراق إلى %1.</numerusform>
            <numerusform>أُرسلت %n ورقة إلى %1.</numerusform>
            <numerusform>أُرسلت %n ورقة إلى %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save labels as</source>
        <extracomment>The title of the save dialog of the labels dialog</extracomment>
        <translation>احفظ الملصقات باسم</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>The save dialog&apos;s file type; the pattern in brackets stays as it is</extracomment>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>labels.pdf</source>
        <extracomment>The name the save dialog offers for the sheets; the extension stays .pdf</extracomment>
        <translation>ملصقات.pdf</translation>
    </message>
    <message numerus="yes">
        <source>Saved %n sheet(s) as %1.</source>
        <extracomment>In the status once saved: %1 is the file</extracomment>
        <translation>
            <numerusform>حُفظت %n ورقة في %1.</numerusform>
            <numerusform>حُفظت %n ورقة في %1.</numerusform>
            <numerusform>حُفظت %n ورقتان في %1.</numerusform>
            <numerusform>حُفظت %n أوراق في %1.</numerusform>
            <numerusform>حُفظت %n ورقة في %1.</numerusform>
            <numerusform>حُفظت %n ورقة في %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it was not written (as the system says it)</extracomment>
        <translation>لم يُحفظ: %1: %2.</translation>
    </message>
    <message>
        <source>One code per line: twelve digits, or thirteen with their check digit</source>
        <extracomment>Shown in the empty codes field</extracomment>
        <translation>رمز في كل سطر: اثنا عشر رقمًا، أو ثلاثة عشر مع رقم التحقق</translation>
    </message>
    <message>
        <source>&amp;Codes, one per line:</source>
        <extracomment>A field&apos;s label; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>الرمو&amp;ز، رمز في كل سطر:</translation>
    </message>
    <message>
        <source>Type or paste the codes, one per line.</source>
        <extracomment>The status while the codes field is empty</extracomment>
        <translation>اكتب الرموز أو الصقها، رمزًا في كل سطر.</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n code(s) is cut short with “…” to fit the labels.</source>
        <extracomment>The status where some codes&apos; text is too long for the labels even at 6 pt</extracomment>
        <translation>
            <numerusform>اختُصر نص %n رمز بعلامة «…» ليتسع للملصقات.</numerusform>
            <numerusform>اختُصر نص %n رمز بعلامة «…» ليتسع للملصقات.</numerusform>
            <numerusform>اختُصر نص %n رمزين بعلامة «…» ليتسع للملصقات.</numerusform>
            <numerusform>اختُصر نص %n رموز بعلامة «…» ليتسع للملصقات.</numerusform>
            <numerusform>اختُصر نص %n رمزًا بعلامة «…» ليتسع للملصقات.</numerusform>
            <numerusform>اختُصر نص %n رمز بعلامة «…» ليتسع للملصقات.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2, the bar codes at %3: at the nominal size a bar code is %4 × %5 mm, larger than the %6 × %7 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the sheets (&quot;2 sheets&quot;), %3 the bar codes&apos; size (&quot;96.1 % of the nominal size, 0.317 mm per module&quot;), %4 x %5 a bar code&apos;s size at the nominal size, %6 x %7 a label&apos;s less its margins</extracomment>
        <translation>%1 على %2، وحجم الرموز الشريطية: %3؛ فالرمز الشريطي بالمقاس الاسمي %4 × %5 mm، أكبر من %6 × %7 mm داخل هوامش الملصق البالغة 1 mm.</translation>
    </message>
    <message>
        <source>Open &amp;list…</source>
        <extracomment>The labels dialog&apos;s button that reads the codes from a file, a list or a spreadsheet&apos;s table; the letter after &amp; is its Alt key</extracomment>
        <translation>افتح &amp;قائمة…</translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <extracomment>The box of the fields that say which of a table&apos;s columns go where</extracomment>
        <translation>أعمدة الجدول</translation>
    </message>
    <message>
        <source>Code:</source>
        <extracomment>The table&apos;s column that holds the codes</extracomment>
        <translation>الرمز:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <extracomment>The table&apos;s column that says how many labels of each row</extracomment>
        <translation>الكمية:</translation>
    </message>
    <message>
        <source>Text line 1:</source>
        <extracomment>The table&apos;s column printed as the first line of text on each label</extracomment>
        <translation>سطر النص 1:</translation>
    </message>
    <message>
        <source>Text line 2:</source>
        <extracomment>The table&apos;s column printed as the second line of text on each label</extracomment>
        <translation>سطر النص 2:</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>A column of a table without a header (or with an empty one), by its number</extracomment>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <extracomment>The preview&apos;s buttons, also named so for a screen reader</extracomment>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Fit width</source>
        <extracomment>The preview&apos;s button that makes the page as wide as the preview</extracomment>
        <translation>ملاءمة العرض</translation>
    </message>
    <message>
        <source>Whole page</source>
        <extracomment>The preview&apos;s button that shows the whole page</extracomment>
        <translation>الصفحة كاملة</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The choice of no column, for the quantity or a line of text</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Open list</source>
        <extracomment>The title of the file dialog that opens a list of codes</extracomment>
        <translation>فتح قائمة</translation>
    </message>
    <message>
        <source>Lists and tables (*.csv *.tsv *.txt)</source>
        <extracomment>The open dialog&apos;s file types; the patterns in brackets stay as they are</extracomment>
        <translation>القوائم والجداول (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Not read: %1: %2.</source>
        <extracomment>In the status: %1 is the file, %2 why it could not be read (as the system says it)</extracomment>
        <translation>لم يُقرأ: %1: %2.</translation>
    </message>
    <message>
        <source>Not read: %1 is larger than 16 MB, too large for a list.</source>
        <extracomment>In the status: %1 is the file, too large to be a list of labels</extracomment>
        <translation>لم يُقرأ: %1 أكبر من 16 ميغابايت، وهذا كثير على قائمة.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>A line of a table, the column the message is about, and what was made of it or why it is no code</extracomment>
        <translation>السطر %1، العمود %2: %3</translation>
    </message>
    <message>
        <source>Nothing is printed or saved: %1</source>
        <extracomment>%1 says why the table cannot be read, as the reader of lists says it</extracomment>
        <translation>لن يُطبع شيء ولن يُحفظ: %1</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key, which no other field of the dialog has</extracomment>
        <translation>تقليل عرض الأ&amp;شرطة:</translation>
    </message>
    <message>
        <source>&amp;Test page…</source>
        <extracomment>The labels dialog&apos;s button that prints the stock&apos;s outlines to check the printer&apos;s offset; the letter after &amp; is its Alt key</extracomment>
        <translation>صفحة ا&amp;ختبار…</translation>
    </message>
    <message>
        <source>EAN-13 labels test page</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>ملصقات EAN-13، صفحة اختبار</translation>
    </message>
    <message>
        <source>test-page.pdf</source>
        <extracomment>The name the print dialog offers for the test page printed to a file; the extension stays .pdf</extracomment>
        <translation>صفحة-اختبار.pdf</translation>
    </message>
    <message>
        <source>Print a test page</source>
        <extracomment>The print dialog&apos;s title, opened from the labels dialog&apos;s Test page button</extracomment>
        <translation>اطبع صفحة اختبار</translation>
    </message>
    <message>
        <source>Sent a test page to %1: where its outlines fall beside the labels, the ruler reads the offset to give.</source>
        <extracomment>In the status once the test page is printed: %1 is the printer, or the file printed to</extracomment>
        <translation>أُرسلت صفحة اختبار إلى %1: حيث تقع الحدود بجانب الملصقات، تُظهر المسطرة الإزاحة الواجب إدخالها.</translation>
    </message>
    <message>
        <source>Custom roll</source>
        <extracomment>The box of the custom roll&apos;s fields: a label printer&apos;s roll, one label a page</extracomment>
        <translation>بكرة مخصّصة</translation>
    </message>
    <message>
        <source>Label length:</source>
        <extracomment>A custom roll&apos;s field: a label&apos;s length along the roll, as it comes out of the printer</extracomment>
        <translation>طول الملصق:</translation>
    </message>
    <message>
        <source>Custom roll: the label&apos;s size typed in below</source>
        <extracomment>A stock of the list: a label printer&apos;s roll whose label size is typed into the fields below it</extracomment>
        <translation>بكرة مخصّصة: مقاس الملصق المكتوب أدناه</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2.</source>
        <extracomment>The status on a roll, each label its own page: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size (&quot;the nominal size, 0.33 mm per module&quot;)</extracomment>
        <translation>%1، ملصق في كل صفحة، وحجم الرموز الشريطية: %2.</translation>
    </message>
    <message>
        <source>%1, one a page, the bar codes at %2: at the nominal size a bar code is %3 × %4 mm, larger than the %5 × %6 mm inside a label&apos;s 1 mm margins.</source>
        <extracomment>The status on a roll, each label its own page, where the labels take the bar codes only below their nominal size: %1 the labels (&quot;24 labels&quot;), %2 the bar codes&apos; size, %3 x %4 a bar code&apos;s size at the nominal size, %5 x %6 a label&apos;s less its margins</extracomment>
        <translation>%1، ملصق في كل صفحة، وحجم الرموز الشريطية: %2؛ فالرمز الشريطي بالمقاس الاسمي %3 × %4 mm، أكبر من %5 × %6 mm داخل هوامش الملصق البالغة 1 mm.</translation>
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
            <numerusform>لا عمود %1: تضم القائمة %n عمود</numerusform>
            <numerusform>لا عمود %1: تضم القائمة %n عمودًا واحدًا</numerusform>
            <numerusform>لا عمود %1: تضم القائمة %n عمودين</numerusform>
            <numerusform>لا عمود %1: تضم القائمة %n أعمدة</numerusform>
            <numerusform>لا عمود %1: تضم القائمة %n عمودًا</numerusform>
            <numerusform>لا عمود %1: تضم القائمة %n عمود</numerusform>
        </translation>
    </message>
    <message>
        <source>No column is named %1: the list has no header line</source>
        <translation>لا عمود باسم %1: ليس في القائمة سطر عناوين</translation>
    </message>
    <message>
        <source>No column is named %1</source>
        <translation>لا عمود باسم %1</translation>
    </message>
    <message>
        <source>At most two text columns can be named</source>
        <translation>يمكن تسمية عمودين للنص على الأكثر</translation>
    </message>
    <message>
        <source>No quantity: a whole number of labels is needed</source>
        <translation>لا كمية: يلزم عدد صحيح من الملصقات</translation>
    </message>
    <message>
        <source>The quantity %1 is not a whole number of labels</source>
        <extracomment>%1 is the quantity field as it stands</extracomment>
        <translation>الكمية %1 ليست عددًا صحيحًا من الملصقات</translation>
    </message>
    <message>
        <source>The quantity %1 is more than %2 labels of one code</source>
        <extracomment>%1 is the quantity given, %2 the most a row may ask for</extracomment>
        <translation>الكمية %1 أكثر من %2 ملصق للرمز الواحد</translation>
    </message>
    <message>
        <source>No code</source>
        <translation>لا رمز</translation>
    </message>
    <message>
        <source>No column holds codes: name the column of codes</source>
        <translation>لا عمود فيه رموز: سمِّ عمود الرموز</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds a tab must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns)</extracomment>
        <translation>حقول أكثر (%1) مما في سطر العناوين (%2): يجب وضع الحقل الذي فيه علامة جدولة بين علامتي اقتباس</translation>
    </message>
    <message>
        <source>More fields (%1) than the header has (%2): a field that holds %3 must be in quotes</source>
        <extracomment>%1 and %2 are counts of a table&apos;s fields (columns), %3 the separator in quotation marks</extracomment>
        <translation>حقول أكثر (%1) مما في سطر العناوين (%2): يجب وضع الحقل الذي فيه %3 بين علامتي اقتباس</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Bar code</source>
        <extracomment>The print dialog&apos;s tab of the bar code&apos;s own options</extracomment>
        <translation>الرمز الشريطي</translation>
    </message>
    <message>
        <source> mm</source>
        <extracomment>After the bar width reduction: the unit, millimetres, with its space</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>Bar width &amp;reduction:</source>
        <extracomment>A field&apos;s label: how much narrower to print every bar, for a printer that prints bars too wide; the letter after &amp; is its Alt key</extracomment>
        <translation>تقليل عرض الأ&amp;شرطة:</translation>
    </message>
    <message>
        <source>Bar width reduction</source>
        <translation>تقليل عرض الأشرطة</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>bars %1 mm narrower</source>
        <translation>الخطوط أضيق بمقدار %1 mm</translation>
    </message>
    <message numerus="yes">
        <source>%1 mm per module (%2 %): %Ln dot(s) at %3 dpi</source>
        <extracomment>%1 the module in mm, %2 its share of the nominal 0.33 mm, %Ln dots, %3 the printer&apos;s resolution in dots per inch</extracomment>
        <translation>
            <numerusform>%1 mm للوحدة (%2 ٪): %Ln نقطة بدقة %3 نقطة في البوصة</numerusform>
            <numerusform>%1 mm للوحدة (%2 ٪): %Ln نقطة بدقة %3 نقطة في البوصة</numerusform>
            <numerusform>%1 mm للوحدة (%2 ٪): %Ln نقطتان بدقة %3 نقطة في البوصة</numerusform>
            <numerusform>%1 mm للوحدة (%2 ٪): %Ln نقاط بدقة %3 نقطة في البوصة</numerusform>
            <numerusform>%1 mm للوحدة (%2 ٪): %Ln نقطة بدقة %3 نقطة في البوصة</numerusform>
            <numerusform>%1 mm للوحدة (%2 ٪): %Ln نقطة بدقة %3 نقطة في البوصة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>bars %Ln dot(s) narrower (%1 mm)</source>
        <extracomment>After the module: the bar width reduction in dots and in mm</extracomment>
        <translation>
            <numerusform>الخطوط أضيق بمقدار %Ln نقطة (%1 mm)</numerusform>
            <numerusform>الخطوط أضيق بمقدار %Ln نقطة (%1 mm)</numerusform>
            <numerusform>الخطوط أضيق بمقدار %Ln نقطتين (%1 mm)</numerusform>
            <numerusform>الخطوط أضيق بمقدار %Ln نقاط (%1 mm)</numerusform>
            <numerusform>الخطوط أضيق بمقدار %Ln نقطة (%1 mm)</numerusform>
            <numerusform>الخطوط أضيق بمقدار %Ln نقطة (%1 mm)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPreview</name>
    <message>
        <source>Preview of the sheets</source>
        <extracomment>The labels dialog&apos;s picture of the pages, as a screen reader names it</extracomment>
        <translation>معاينة الأوراق</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The preview&apos;s description for a screen reader: the page it shows and the count</extracomment>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>First twelve digits of the article number</source>
        <extracomment>The input box&apos;s name, as a screen reader says it</extracomment>
        <translation>الأرقام الاثنا عشر الأولى من رقم الصنف</translation>
    </message>
    <message>
        <source>Generate check</source>
        <extracomment>The button that makes the check digit and the bar code of the twelve digits typed; it must fit 96 x 23 px</extracomment>
        <translation>احسب رقم التحقق</translation>
    </message>
    <message>
        <source>The full article number with its check digit</source>
        <extracomment>The label under the input box that shows the 13 digits</extracomment>
        <translation>رقم الصنف كاملًا مع رقم التحقق</translation>
    </message>
    <message>
        <source>The last message</source>
        <extracomment>The message line: why a text makes no bar code, what was copied, saved or printed</extracomment>
        <translation>آخر رسالة</translation>
    </message>
    <message>
        <source>&amp;Make it (Alt+M)</source>
        <extracomment>A link-like button after the message that a code also reads as a UPC-A number: it makes that number&apos;s EAN-13. The letter after &amp; and the one in Alt+ must be the same</extracomment>
        <translation>&amp;اصنعه (⁨Alt+ا⁩)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A message, then the UPC-A offer that stays after it in the message line</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Make EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s name for a screen reader: %1 is the 13-digit code it makes</extracomment>
        <translation>اصنع الرمز EAN-13 %1</translation>
    </message>
    <message>
        <source>%1. Alt+M makes it</source>
        <extracomment>Heard after a new code: %1 says that the twelve digits also read as a UPC-A number and names its EAN-13; the key is the UPC-A offer&apos;s (Make it) Alt key</extracomment>
        <translation>%1. اضغط Alt+ا لصنعه</translation>
    </message>
    <message>
        <source>Also UPC-A: EAN-13 %1</source>
        <extracomment>The UPC-A offer&apos;s sentence made short to fit the message line; %1 is the 13-digit code the offer makes. The code must stay whole</extracomment>
        <translation>وهو أيضًا UPC-A، ورمزه EAN-13 هو %1</translation>
    </message>
    <message>
        <source>Add-on</source>
        <extracomment>The title of the dialog that asks for the add-on</extracomment>
        <translation>رمز إضافي</translation>
    </message>
    <message>
        <source>The add-on&apos;s 2 or 5 digits, or none:</source>
        <extracomment>In the add-on dialog: books carry a 5-digit price, magazines a 2-digit issue</extracomment>
        <translation>رقما الرمز الإضافي أو أرقامه الخمسة، أو لا شيء:</translation>
    </message>
    <message>
        <source>UPC-A number, 11 or 12 digits</source>
        <extracomment>The input box&apos;s name, as a screen reader says it, while it takes UPC-A numbers</extracomment>
        <translation>رقم UPC-A من 11 أو 12 رقما</translation>
    </message>
    <message>
        <source>UPC-E number, 6 to 8 digits</source>
        <extracomment>The input box&apos;s name while it takes UPC-E numbers</extracomment>
        <translation>رقم UPC-E من 6 إلى 8 أرقام</translation>
    </message>
    <message>
        <source>EAN-8 number, 7 or 8 digits</source>
        <extracomment>The input box&apos;s name while it takes EAN-8 numbers</extracomment>
        <translation>رقم EAN-8 من 7 أو 8 أرقام</translation>
    </message>
    <message>
        <source>The ISBN is not hyphenated: the ISBN agency&apos;s ranges are not installed (Debian&apos;s python3-stdnum has them)</source>
        <translation>لم يُقسَّم رقم ISBN بالشرطات: نطاقات وكالة ISBN غير مثبتة (توجد في حزمة دبيان python3-stdnum)</translation>
    </message>
</context>
</TS>
