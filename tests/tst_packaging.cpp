// Checks the installed tree the Debian package is made from: the program, the desktop entry, the
// icon and the AppStream metainfo, each where a desktop looks for it, and the documents Debian
// wants: copyright, changelog and manual page.
#include "window/SvgWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPainter>
#include <QPluginLoader>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Empty when the data is a well-formed SVG document with a square, non-empty viewBox.
QString svgProblem(const QByteArray& data)
{
    QXmlStreamReader xml(data);
    bool rootSeen = false;
    QString problem;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && !rootSeen) {
            rootSeen = true;
            if (xml.name() != QLatin1String("svg"))
                problem = "root element is not svg";
            else if (xml.namespaceUri() != QLatin1String("http://www.w3.org/2000/svg"))
                problem = "root element is not in the SVG namespace";
            else {
                const QStringList box
                    = xml.attributes().value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
                bool okW = false, okH = false;
                const double w = box.size() == 4 ? box[2].toDouble(&okW) : 0;
                const double h = box.size() == 4 ? box[3].toDouble(&okH) : 0;
                if (!okW || !okH || w <= 0 || w != h)
                    problem = "viewBox is missing or not square";
            }
        }
    }
    if (xml.hasError())
        return "not well-formed XML: " + xml.errorString();
    if (!rootSeen)
        return "no root element";
    return problem;
}

// Keys of the [Desktop Entry] group; localised keys are left out.
QMap<QString, QString> desktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QString group;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            group = line;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (group != "[Desktop Entry]" || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (!key.contains('['))
            keys.insert(key, line.mid(eq + 1).trimmed());
    }
    return keys;
}

// Paragraphs of a Debian control-style file (DEP-5 copyright): field name to value, continuation
// lines joined by newlines without their leading space, and " ." standing for an empty line.
QList<QMap<QString, QString>> controlParagraphs(const QString& text)
{
    QList<QMap<QString, QString>> paragraphs;
    QMap<QString, QString> paragraph;
    QString field;
    for (const QString& line : text.split('\n')) {
        if (line.trimmed().isEmpty()) {
            if (!paragraph.isEmpty())
                paragraphs.append(paragraph);
            paragraph.clear();
            field.clear();
        } else if (line.startsWith(' ') && !field.isEmpty()) {
            const QString more = line.mid(1);
            paragraph[field] += '\n' + (more == "." ? QString() : more);
        } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
            field = line.left(colon);
            paragraph.insert(field, line.mid(colon + 1).trimmed());
        } else {
            return {}; // not a field, not a continuation: a syntax error
        }
    }
    if (!paragraph.isEmpty())
        paragraphs.append(paragraph);
    return paragraphs;
}

// The first text of each element and the first value of each attribute of an XML document, keyed
// by their path below the root: "provides/binary", "content_rating@type", "@type" on the root.
QMap<QString, QString> xmlValues(const QByteArray& data)
{
    QMap<QString, QString> values;
    QXmlStreamReader xml(data);
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path.append(xml.name().toString());
            const QString key = path.mid(1).join('/');
            for (const auto& attribute : xml.attributes()) {
                const QString name = key + '@' + attribute.name().toString();
                if (!values.contains(name))
                    values.insert(name, attribute.value().toString());
            }
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            const QString key = path.mid(1).join('/');
            if (!values.contains(key))
                values.insert(key, xml.text().toString().trimmed());
        } else if (xml.isEndElement()) {
            path.removeLast();
        }
    }
    if (xml.hasError())
        return {};
    return values;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// gzip's own decompression, so a file that only looks like gzip fails.
QByteArray gunzip(const QString& path)
{
    QProcess gzip;
    gzip.start("gzip", { "-dc", path });
    if (!gzip.waitForFinished() || gzip.exitStatus() != QProcess::NormalExit || gzip.exitCode())
        return {};
    return gzip.readAllStandardOutput();
}

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT

    QString stage = qEnvironmentVariable("EAN13_STAGE");
    QString appId = qEnvironmentVariable("EAN13_APP_ID");
    QString version = qEnvironmentVariable("EAN13_VERSION");
    QString source = qEnvironmentVariable("EAN13_SOURCE");
    const QString docDir = "share/doc/ean13-barcode/";

    QString desktopPath() const { return stage + "/share/applications/" + appId + ".desktop"; }
    QString iconPath() const
    {
        return stage + "/share/icons/hicolor/scalable/apps/" + appId + ".svg";
    }
    QString metainfoPath() const { return stage + "/share/metainfo/" + appId + ".metainfo.xml"; }

private slots:
    void initTestCase()
    {
        QVERIFY2(!stage.isEmpty() && !appId.isEmpty() && !version.isEmpty() && !source.isEmpty(),
            "EAN13_STAGE, EAN13_APP_ID, EAN13_VERSION and EAN13_SOURCE must be set");
        QVERIFY2(QFileInfo(stage).isDir(), qPrintable("no installed tree at " + stage));
    }

    void installedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << "bin/Project1" << true;
        QTest::newRow("desktop entry") << "share/applications/" + appId + ".desktop" << false;
        QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/" + appId + ".svg" << false;
        QTest::newRow("metainfo") << "share/metainfo/" + appId + ".metainfo.xml" << false;
        QTest::newRow("copyright") << docDir + "copyright" << false;
        QTest::newRow("changelog") << docDir + "changelog.gz" << false;
        QTest::newRow("manual page") << "share/man/man1/Project1.1.gz" << false;
    }

    void installedFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo info(stage + '/' + path);
        QVERIFY2(info.isFile(), qPrintable(path + " is not installed"));
        QVERIFY(info.size() > 0);
        QCOMPARE(info.isExecutable(), executable);
    }

    // The installed program looks for the SVG plugin of copies from its own folder, wherever the
    // tree is installed; it must be there and write SVG.
    void svgPluginFoundFromProgram()
    {
        const QString path = stage + "/bin/" + qEnvironmentVariable("EAN13_PLUGINS_FROM_BIN") + '/'
            + svgplugin::folder + '/' + svgplugin::name;
        QPluginLoader loader(path);
        const auto* writer = qobject_cast<SvgWriter*>(loader.instance());
        QVERIFY2(writer, qPrintable(loader.errorString()));
        const QByteArray svg = writer->write(QSize(20, 10), 2540, "title", "description",
            [](QPainter& painter) { painter.fillRect(0, 0, 5, 10, Qt::black); });
        QVERIFY2(svg.contains("<svg") && svg.contains("width=\"0.2mm\""), svg.constData());
    }

    // What menus and software centres read: the desktop entry's keys and the metainfo's values.
    void entryValues_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString desktop = "desktop entry", metainfo = "metainfo";
        QTest::newRow("Type") << desktop << "Type"
                              << "Application";
        QTest::newRow("Name") << desktop << "Name"
                              << "EAN-13 Bar Code";
        QTest::newRow("Comment")
            << desktop << "Comment"
            << "Make an EAN-13 bar code and its check digit from twelve digits";
        QTest::newRow("Exec") << desktop << "Exec"
                              << "Project1";
        QTest::newRow("Icon") << desktop << "Icon" << appId;
        QTest::newRow("Terminal") << desktop << "Terminal"
                                  << "false";
        QTest::newRow("Categories") << desktop << "Categories"
                                    << "Office;";
        // Lets a dock match the running window (WM_CLASS "Project1") to the entry.
        QTest::newRow("StartupWMClass") << desktop << "StartupWMClass"
                                        << "Project1";
        QTest::newRow("metainfo type") << metainfo << "@type"
                                       << "desktop-application";
        QTest::newRow("metainfo id") << metainfo << "id" << appId;
        // Software centres start the program through this entry, so it must be the installed one.
        QTest::newRow("metainfo launchable") << metainfo << "launchable" << appId + ".desktop";
        QTest::newRow("metainfo launchable type") << metainfo << "launchable@type"
                                                  << "desktop-id";
        QTest::newRow("metainfo binary") << metainfo << "provides/binary"
                                         << "Project1";
        QTest::newRow("metainfo name as in the menu") << metainfo << "name"
                                                      << "EAN-13 Bar Code";
        QTest::newRow("metainfo licence") << metainfo << "project_license"
                                          << "MIT";
        QTest::newRow("metainfo metadata licence") << metainfo << "metadata_license"
                                                   << "MIT";
        QTest::newRow("metainfo content rating") << metainfo << "content_rating@type"
                                                 << "oars-1.1";
        QTest::newRow("metainfo screenshot") << metainfo << "screenshots/screenshot@type"
                                             << "default";
        QTest::newRow("metainfo caption") << metainfo << "screenshots/screenshot/caption"
                                          << "The window after Generate check";
    }

    void entryValues()
    {
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const auto values = file == "metainfo" ? xmlValues(readFile(metainfoPath()))
                                               : desktopEntry(desktopPath());
        QVERIFY2(!values.isEmpty(), qPrintable(file + " is missing or not well-formed"));
        QVERIFY2(values.contains(key), qPrintable(key + " is missing"));
        QCOMPARE(values.value(key), value);
    }

    // Exec is looked up in PATH, so the program must sit in the installed bin directory.
    void execNamesInstalledProgram()
    {
        const QString exec = desktopEntry(desktopPath()).value("Exec");
        QVERIFY(!exec.isEmpty());
        QVERIFY(!exec.contains('/'));
        QVERIFY(QFileInfo(stage + "/bin/" + exec).isExecutable());
    }

    // gzip -9n, as Debian wants, of the file in the source tree.
    void compressedAsDebianWants_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("original");
        QTest::newRow("changelog") << docDir + "changelog.gz"
                                   << "packaging/changelog";
        QTest::newRow("manual page") << "share/man/man1/Project1.1.gz"
                                     << "packaging/Project1.1";
    }

    void compressedAsDebianWants()
    {
        QFETCH(QString, installed);
        QFETCH(QString, original);
        const QByteArray gz = readFile(stage + '/' + installed);
        QVERIFY(gz.size() > 10);
        // RFC 1952: magic and deflate; no flags, as -n stores no name; no time; 2 for -9.
        QCOMPARE(gz.left(4), QByteArray("\x1f\x8b\x08\x00", 4));
        QCOMPARE(gz.mid(4, 4), QByteArray(4, '\0'));
        QCOMPARE(int(gz.at(8)), 2);
        const QByteArray text = readFile(source + '/' + original);
        QVERIFY(!text.isEmpty());
        QCOMPARE(gunzip(stage + '/' + installed), text);
    }

    // The latest changelog entry and AppStream release are the version being packaged.
    void releaseIsPackageVersion()
    {
        const QString changelog = QString::fromUtf8(gunzip(stage + '/' + docDir + "changelog.gz"));
        const QString head = changelog.section('\n', 0, 0);
        QVERIFY2(head.startsWith("ean13-barcode (" + version + ") "), qPrintable(head));
        QCOMPARE(xmlValues(readFile(metainfoPath())).value("releases/release@version"), version);
    }

    void copyrightIsMachineReadable()
    {
        const auto paragraphs
            = controlParagraphs(QString::fromUtf8(readFile(stage + '/' + docDir + "copyright")));
        QCOMPARE(paragraphs.size(), 3);
        QCOMPARE(paragraphs[0].value("Format"),
            "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
        QCOMPARE(paragraphs[0].value("Upstream-Name"), "ean13-barcode");
        QCOMPARE(paragraphs[1].value("Files"), "*");
        QCOMPARE(paragraphs[1].value("Copyright"), "2026 The ean13-barcode authors");
        QCOMPARE(paragraphs[1].value("License"), "Expat");
        // Expat is Debian's name for the MIT licence; its text is the one in LICENSE.
        const QString licence = QString::fromUtf8(readFile(source + "/LICENSE"));
        const qsizetype permission = licence.indexOf("Permission is hereby granted");
        QVERIFY(permission > 0);
        QCOMPARE(paragraphs[2].value("License"), "Expat\n" + licence.mid(permission).trimmed());
    }

    // The copyright check itself must read the format right.
    void controlParagraphsParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("lastValue");
        QTest::newRow("continuation and empty line")
            << "Format: x\n\nLicense: Expat\n one\n .\n two\n"
            << 2 << "Expat\none\n\ntwo";
        QTest::newRow("blank lines between") << "A: 1\n\n\n\nB: 2\n" << 2 << "2";
        QTest::newRow("line that is no field") << "A: 1\nno colon here\n" << 0 << QString();
        QTest::newRow("continuation first") << " text\nA: 1\n" << 0 << QString();
    }

    void controlParagraphsParse()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, lastValue);
        const auto paragraphs = controlParagraphs(text);
        QCOMPARE(paragraphs.size(), count);
        if (count > 0)
            QCOMPARE(paragraphs.last().first(), lastValue);
    }

    void metainfoNamesInstalledFiles()
    {
        const auto values = xmlValues(readFile(metainfoPath()));
        const QString launchable = values.value("launchable");
        QVERIFY(!launchable.isEmpty());
        QVERIFY(QFileInfo(stage + "/share/applications/" + launchable).isFile());
        const QString binary = values.value("provides/binary");
        QVERIFY(!binary.isEmpty());
        QVERIFY(QFileInfo(stage + "/bin/" + binary).isExecutable());
        const QUrl image(values.value("screenshots/screenshot/image"));
        QCOMPARE(image.scheme(), "https");
        QCOMPARE(image.fileName(), "window.png");
    }

    // What the manual page must tell: the keys, and where a Courier face comes from.
    void manualPageCovers_data()
    {
        QTest::addColumn<QString>("roff");
        QTest::newRow("name") << ".SH NAME\nProject1 \\- ";
        QTest::newRow("synopsis") << ".SH SYNOPSIS\n.B Project1\n";
        QTest::newRow("Enter") << ".TP\n.B Enter\n";
        QTest::newRow("Tab") << ".TP\n.B Tab\n";
        QTest::newRow("Ctrl+C") << ".TP\n.B Ctrl+C\n";
        QTest::newRow("Courier face") << "sudo apt\\-get install fonts\\-urw\\-base35\n";
    }

    void manualPageCovers()
    {
        QFETCH(QString, roff);
        const QString page = QString::fromUtf8(gunzip(stage + "/share/man/man1/Project1.1.gz"));
        QVERIFY2(page.contains(roff), qPrintable("no " + roff));
    }

    void iconIsWellFormedSvg()
    {
        QFile icon(iconPath());
        QVERIFY(icon.open(QIODevice::ReadOnly));
        const QString problem = svgProblem(icon.readAll());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The icon check itself must catch a broken file.
    void svgCheckRejects_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray ns = "xmlns=\"http://www.w3.org/2000/svg\"";
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unclosed element")
            << "<svg " + ns + " viewBox=\"0 0 8 8\"><rect width=\"8\" height=\"8\"></svg>";
        QTest::newRow("two roots") << "<svg " + ns + " viewBox=\"0 0 8 8\"/><svg " + ns + "/>";
        QTest::newRow("bad entity") << "<svg " + ns + " viewBox=\"0 0 8 8\">&nbsp;</svg>";
        QTest::newRow("not svg") << "<html " + ns + " viewBox=\"0 0 8 8\"/>";
        QTest::newRow("no namespace") << QByteArray("<svg viewBox=\"0 0 8 8\"/>");
        QTest::newRow("no viewBox") << "<svg " + ns + " width=\"8\" height=\"8\"/>";
        QTest::newRow("not square") << "<svg " + ns + " viewBox=\"0 0 8 6\"/>";
        QTest::newRow("zero size") << "<svg " + ns + " viewBox=\"0 0 0 0\"/>";
    }

    void svgCheckRejects()
    {
        QFETCH(QByteArray, data);
        QVERIFY(!svgProblem(data).isEmpty());
    }

    void svgCheckAcceptsMinimalIcon()
    {
        QCOMPARE(svgProblem("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                            "viewBox=\"0 0 16 16\"><rect width=\"16\" height=\"16\"/></svg>"),
            QString());
    }
};

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
