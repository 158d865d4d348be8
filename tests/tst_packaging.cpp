// Checks the installed tree the Debian package is made from: the program, the desktop entry and
// the icon, each where a desktop looks for it.
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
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

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT

    QString stage = qEnvironmentVariable("EAN13_STAGE");
    QString appId = qEnvironmentVariable("EAN13_APP_ID");

    QString desktopPath() const { return stage + "/share/applications/" + appId + ".desktop"; }
    QString iconPath() const
    {
        return stage + "/share/icons/hicolor/scalable/apps/" + appId + ".svg";
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!stage.isEmpty() && !appId.isEmpty(), "EAN13_STAGE and EAN13_APP_ID must be set");
        QVERIFY2(QFileInfo(stage).isDir(), qPrintable("no installed tree at " + stage));
    }

    void installedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << "bin/Project1" << true;
        QTest::newRow("desktop entry") << "share/applications/" + appId + ".desktop" << false;
        QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/" + appId + ".svg" << false;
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

    // No errors, no warnings, not even hints.
    void desktopEntryValidates()
    {
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start("desktop-file-validate", { desktopPath() });
        QVERIFY2(
            validate.waitForStarted(), "desktop-file-validate (desktop-file-utils) is missing");
        QVERIFY(validate.waitForFinished());
        const QByteArray output = validate.readAll();
        QCOMPARE(validate.exitStatus(), QProcess::NormalExit);
        QVERIFY2(validate.exitCode() == 0 && output.isEmpty(), output.constData());
    }

    void desktopEntryKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("Type") << "Type"
                              << "Application";
        QTest::newRow("Name") << "Name"
                              << "EAN-13 Bar Code";
        QTest::newRow("Exec") << "Exec"
                              << "Project1";
        QTest::newRow("Icon") << "Icon" << appId;
        QTest::newRow("Terminal") << "Terminal"
                                  << "false";
        QTest::newRow("Categories") << "Categories"
                                    << "Office;";
        // Lets a dock match the running window (WM_CLASS "Project1") to the entry.
        QTest::newRow("StartupWMClass") << "StartupWMClass"
                                        << "Project1";
    }

    void desktopEntryKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const auto keys = desktopEntry(desktopPath());
        QVERIFY2(keys.contains(key), qPrintable(key + " is missing"));
        QCOMPARE(keys.value(key), value);
        QVERIFY2(!keys.value("Comment").isEmpty(), "Comment is missing");
    }

    // Exec is looked up in PATH, so the program must sit in the installed bin directory.
    void execNamesInstalledProgram()
    {
        const QString exec = desktopEntry(desktopPath()).value("Exec");
        QVERIFY(!exec.isEmpty());
        QVERIFY(!exec.contains('/'));
        QVERIFY(QFileInfo(stage + "/bin/" + exec).isExecutable());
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
