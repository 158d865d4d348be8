// The real program started where no display can be opened: it says which one in one line and ends
// with status 1, instead of aborting after Qt's advice to reinstall.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {

// A display number with no X server behind it.
QString freeDisplay()
{
    for (int n = 173; n < 999; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return QStringLiteral(":%1").arg(n);
        }
    }
    return {};
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void noDisplay_data();
    void noDisplay();
};

void TestStartup::noDisplay_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("line");

    const QString nobody = freeDisplay();
    QTest::newRow("DISPLAY unset")
        << false << QString() << "Project1: cannot open a display: DISPLAY is not set\n";
    QTest::newRow("DISPLAY empty")
        << true << QString() << "Project1: cannot open a display: DISPLAY is empty\n";
    QTest::newRow("nothing listening")
        << true << nobody << QString("Project1: cannot open display \"%1\"\n").arg(nobody);
    QTest::newRow("unknown host") << true << "nohost.invalid:0"
                                  << "Project1: cannot open display \"nohost.invalid:0\"\n";
}

void TestStartup::noDisplay()
{
    QFETCH(bool, set);
    QFETCH(QString, display);
    QFETCH(QString, line);

    const QString project1 = qEnvironmentVariable("PROJECT1");
    QVERIFY2(QFileInfo(project1).isExecutable(), "PROJECT1 must name the built program");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }) {
        env.remove(QLatin1String(name));
    }
    if (set) {
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(project1, {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), line);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
