// Checks the tree the Debian package installs, unpacked from the .deb dpkg-buildpackage made: each
// file where a desktop or Debian looks for it, and the values that tie them together (names,
// program, versions, licence). The formats themselves are the validators' (desktop-file-validate,
// appstreamcli, lintian).
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSvgRenderer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    QSettings entry(path, QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    for (const QString& key : entry.childKeys()) {
        keys.insert(key, entry.value(key).toString());
    }
    return keys;
}

// The first text of each element and the first value of each attribute of an XML document, keyed
// by their path below the root: "provides/binary", "launchable@type"; the newest release first.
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
    return xml.hasError() ? QMap<QString, QString>() : values;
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
    QString metainfoPath() const { return stage + "/share/metainfo/" + appId + ".metainfo.xml"; }
    QString licence() const { return QString::fromUtf8(readFile(source + "/LICENSE")); }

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

    // The entry starts the installed program and shows the installed icon; the metainfo names
    // the installed entry and program; a dock matches the window (WM_CLASS "Project1") to it.
    void namesTieTogether()
    {
        const auto entry = desktopEntry(desktopPath());
        QVERIFY2(!entry.isEmpty(), "no [Desktop Entry]");
        QVERIFY(QFileInfo(stage + "/bin/" + entry.value("Exec")).isExecutable());
        QCOMPARE(entry.value("Icon"), appId);
        QCOMPARE(entry.value("StartupWMClass"), "Project1");

        const auto metainfo = xmlValues(readFile(metainfoPath()));
        QVERIFY2(!metainfo.isEmpty(), "the metainfo is missing or not well-formed");
        QCOMPARE(metainfo.value("id"), appId);
        QCOMPARE(metainfo.value("launchable@type"), "desktop-id");
        QVERIFY(QFileInfo(stage + "/share/applications/" + metainfo.value("launchable")).isFile());
        QVERIFY(QFileInfo(stage + "/bin/" + metainfo.value("provides/binary")).isExecutable());
        QCOMPARE(metainfo.value("name"), entry.value("Name"));
        const QUrl image(metainfo.value("screenshots/screenshot/image"));
        QCOMPARE(image.scheme(), "https");
        QCOMPARE(image.fileName(), "window.png");
    }

    // The icon draws, square, as a menu shows it.
    void iconDraws()
    {
        QSvgRenderer icon(stage + "/share/icons/hicolor/scalable/apps/" + appId + ".svg");
        QVERIFY(icon.isValid());
        QVERIFY(!icon.viewBoxF().isEmpty());
        QCOMPARE(icon.viewBoxF().width(), icon.viewBoxF().height());
    }

    // gzip -9n, as Debian wants: no name or time in the header, so every build makes the same
    // bytes.
    void compressedAsDebianWants_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::newRow("changelog") << docDir + "changelog.gz";
        QTest::newRow("manual page") << "share/man/man1/Project1.1.gz";
    }

    void compressedAsDebianWants()
    {
        QFETCH(QString, installed);
        const QByteArray gz = readFile(stage + '/' + installed);
        QVERIFY(gz.size() > 10);
        // RFC 1952: magic and deflate; no flags, as -n stores no name; no time; 2 for -9.
        QCOMPARE(gz.left(4), QByteArray("\x1f\x8b\x08\x00", 4));
        QCOMPARE(gz.mid(4, 4), QByteArray(4, '\0'));
        QCOMPARE(int(gz.at(8)), 2);
        QVERIFY(!gunzip(stage + '/' + installed).isEmpty());
    }

    // The changelog's latest entry and the AppStream release are the version being packaged, and
    // the changelog is signed by LICENSE's authors, the package's maintainer.
    void releaseIsPackageVersion()
    {
        const QString changelog = QString::fromUtf8(gunzip(stage + '/' + docDir + "changelog.gz"));
        const QString head = changelog.section('\n', 0, 0);
        QVERIFY2(head.startsWith("ean13-barcode (" + version + ") "), qPrintable(head));
        QCOMPARE(xmlValues(readFile(metainfoPath())).value("releases/release@version"), version);

        const QRegularExpression holder("Copyright \\(c\\) [0-9, -]+ ([^\n]+)");
        const QString authors = holder.match(licence()).captured(1);
        QVERIFY(!authors.isEmpty());
        const QRegularExpression trailer("\n -- ([^<\n]+) <[^>\n]+@[^>\n]+>  ");
        QCOMPARE(trailer.match(changelog).captured(1), authors);
        QCOMPARE(xmlValues(readFile(metainfoPath())).value("developer_name"), authors);
    }

    // Debian's machine-readable copyright: LICENSE's holder and, as continuation lines, its text.
    void copyrightCarriesLicence()
    {
        const QString copyright = QString::fromUtf8(readFile(stage + '/' + docDir + "copyright"));
        QVERIFY(copyright.startsWith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
        const QString text = licence();
        const qsizetype holder = text.indexOf("Copyright (c) ");
        QVERIFY(holder >= 0);
        QVERIFY(copyright.contains(
            "\nCopyright: " + text.mid(holder + 14).section('\n', 0, 0) + "\nLicense: Expat\n"));
        const qsizetype permission = text.indexOf("Permission is hereby granted");
        QVERIFY(permission > 0);
        QStringList lines;
        for (const QString& line : text.mid(permission).trimmed().split('\n')) {
            lines << (line.isEmpty() ? " ." : ' ' + line);
        }
        QVERIFY(copyright.endsWith("\nLicense: Expat\n" + lines.join('\n') + '\n'));
    }

    // What the manual page must tell: the keys, and where a Courier face comes from.
    void manualPageCovers_data()
    {
        QTest::addColumn<QString>("roff");
        QTest::newRow("name") << ".SH NAME\nProject1 \\- ";
        QTest::newRow("Enter") << ".TP\n.B Enter\n";
        QTest::newRow("Tab") << ".TP\n.B Tab\n";
        QTest::newRow("Ctrl+C") << ".TP\n.B Ctrl+C\n";
        QTest::newRow("Ctrl+S") << ".TP\n.B Ctrl+S\n";
        QTest::newRow("Ctrl+P") << ".TP\n.B Ctrl+P\n";
        QTest::newRow("Ctrl+L") << ".TP\n.B Ctrl+L\n";
        QTest::newRow("--labels") << ".TP\n.BI \\-\\-labels \" STOCK\"\n";
        QTest::newRow("--list-stocks") << ".TP\n.B \\-\\-list\\-stocks\n";
        QTest::newRow("Courier face") << "sudo apt\\-get install fonts\\-urw\\-base35\n";
    }

    void manualPageCovers()
    {
        QFETCH(QString, roff);
        const QString page = QString::fromUtf8(gunzip(stage + "/share/man/man1/Project1.1.gz"));
        QVERIFY2(page.contains(roff), qPrintable("no " + roff));
    }
};

QTEST_GUILESS_MAIN(TestPackaging)
#include "tst_packaging.moc"
