// The real program started where it cannot show its window: one message naming the cause and
// status 1, instead of an abort after Qt's advice to reinstall. The run command passes the message
// on, and suggests a virtual display only where there is no display at all.
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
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

// Whether Debian's qt6-wayland is installed where Qt looks for platforms.
bool waylandPlatformInstalled()
{
    const QDir platforms(
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({ QStringLiteral("libqwayland*") }, QDir::Files).isEmpty();
}

// The whole of standard error: the program's name, then the text.
QString says(const QString& text)
{
    return QRegularExpression::escape(QStringLiteral("Project1: ") + text + QLatin1Char('\n'));
}

// The whole of standard error: Qt's own lines, among them lines matching each of `lines`.
QString qtSays(const QStringList& lines)
{
    const QString anyLines = QStringLiteral("(  .*\\n)*");
    QString pattern
        = QRegularExpression::escape(QStringLiteral("Project1: cannot show the window; Qt says:\n"))
        + anyLines;
    for (const QString& line : lines) {
        pattern += QStringLiteral("  ") + line + QStringLiteral("\\n") + anyLines;
    }
    return pattern;
}

// The environment of a row: the caller's, without any display or Qt setting, and then the row's.
// Its runtime folder is empty, so that Wayland finds no compositor by a default name either.
QProcessEnvironment environment(const QStringList& set, const QTemporaryDir& runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys()) {
        if (name.startsWith(QLatin1String("QT_"))) {
            env.remove(name);
        }
    }
    for (const char* name :
        { "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "XAUTHORITY" }) {
        env.remove(QLatin1String(name));
    }
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& variable : set) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        env.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return env;
}

struct Finished {
    int status = -1;
    QString standardError;
    QByteArray standardOutput;
};

Finished run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Finished finished;
    if (process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit) {
        finished.status = process.exitCode();
    }
    finished.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    finished.standardOutput = process.readAllStandardOutput();
    return finished;
}

void verifyMatches(const QString& text, const QString& pattern)
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    QVERIFY2(whole.isValid(), qPrintable(whole.errorString()));
    QVERIFY2(whole.match(text).hasMatch(),
        qPrintable(
            QStringLiteral("standard error was:\n%1\nexpected to match:\n%2").arg(text, pattern)));
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void program_data();
    void program();
    void runCommand_data() { program_data(); }
    void runCommand();
};

void TestStartup::program_data()
{
    // NAME=value each; everything else of Qt's or of a display's is unset.
    QTest::addColumn<QStringList>("set");
    // A pattern for the whole of standard error.
    QTest::addColumn<QString>("said");
    // There is no display at all, where a virtual one would do.
    QTest::addColumn<bool>("noDisplay");
    // The program's arguments.
    QTest::addColumn<QStringList>("arguments");

    const QString nobody = freeDisplay();
    const QString noX = QStringLiteral("DISPLAY=") + nobody;
    const QString wayland = QStringLiteral("WAYLAND_DISPLAY=wayland-ean13");
    const QString notSet = says(QStringLiteral("cannot open a display: DISPLAY is not set"));

    QTest::newRow("nothing set") << QStringList {} << notSet << true << QStringList {};
    QTest::newRow("DISPLAY empty")
        << QStringList { QStringLiteral("DISPLAY=") }
        << says(QStringLiteral("cannot open a display: DISPLAY is empty")) << true
        << QStringList {};
    QTest::newRow("nothing listening")
        << QStringList { noX } << says(QStringLiteral("cannot open display \"%1\"").arg(nobody))
        << false << QStringList {};
    const QString host = QStringLiteral("nohost.invalid:0");
    QTest::newRow("unknown host") << QStringList { QStringLiteral("DISPLAY=") + host }
                                  << says(QStringLiteral("cannot open display \"%1\"").arg(host))
                                  << false << QStringList {};
    // Qt tries Wayland first on a Wayland session, but without WAYLAND_DISPLAY there is none.
    QTest::newRow("Wayland session, no display")
        << QStringList { QStringLiteral("XDG_SESSION_TYPE=wayland") } << notSet << true
        << QStringList {};
    // X asked for on a Wayland desktop without Xwayland.
    QTest::newRow("X asked for, Wayland there")
        << QStringList { QStringLiteral("QT_QPA_PLATFORM=xcb"), wayland } << notSet << false
        << QStringList {};

    // Whether qt6-wayland is installed is this machine's: where it is missing, the program names
    // it; where it is installed, Qt finds no compositor of that name and says so itself.
    const bool installed = waylandPlatformInstalled();
    const char* premise
        = installed ? "Wayland platform installed, no compositor" : "Wayland platform missing";
    const QString waylandSaid = installed
        ? qtSays({ QStringLiteral(".*\"wayland\".*") })
        : says(QStringLiteral(
            "cannot open Wayland display \"wayland-ean13\": Qt's Wayland platform is not "
            "installed\n"
            "  install it:   sudo apt-get install qt6-wayland\n"
            "  or run on X:  QT_QPA_PLATFORM=xcb, DISPLAY naming an X server (Xwayland)"));
    QTest::addRow("WAYLAND_DISPLAY, %s", premise)
        << QStringList { wayland } << waylandSaid << false << QStringList {};
    QTest::addRow("WAYLAND_DISPLAY and an X display that cannot be opened, %s", premise)
        << QStringList { wayland, noX } << waylandSaid << false << QStringList {};

    const QString noSuchPlatform
        = qtSays({ R"(qt\.qpa\.plugin: Could not find the Qt platform plugin "nonesuch" in "")",
            R"(Available platform plugins are: .*\bxcb\b.*)" });
    QTest::newRow("no such platform") << QStringList { QStringLiteral("QT_QPA_PLATFORM=nonesuch") }
                                      << noSuchPlatform << false << QStringList {};
    // Qt's own options reach Qt, and open the window rather than the command line.
    QTest::newRow("no such platform, as Qt's option")
        << QStringList { noX } << noSuchPlatform << false
        << QStringList { QStringLiteral("-platform"), QStringLiteral("nonesuch") };
}

void TestStartup::program()
{
    QFETCH(QStringList, set);
    QFETCH(QString, said);
    QFETCH(QStringList, arguments);

    const QString project1 = qEnvironmentVariable("PROJECT1");
    QVERIFY2(QFileInfo(project1).isExecutable(), "PROJECT1 must name the built program");
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const Finished finished = run(project1, arguments, environment(set, runtime));
    QCOMPARE(finished.status, 1);
    verifyMatches(finished.standardError, said);
    QCOMPARE(finished.standardOutput, QByteArray());
}

void TestStartup::runCommand()
{
    QFETCH(QStringList, set);
    QFETCH(QString, said);
    QFETCH(bool, noDisplay);
    QFETCH(QStringList, arguments);

    // The run command without building: it runs what BUILD_DIR holds.
    const QString command = qEnvironmentVariable("RUN_COMMAND");
    QVERIFY2(QFileInfo(command).isExecutable(), "RUN_COMMAND must name scripts/run");
    const QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment env = environment(set, runtime);
    env.insert(QStringLiteral("BUILD_DIR"), qEnvironmentVariable("BUILD_DIR"));
    const Finished finished
        = run(command, QStringList { QStringLiteral("--no-build") } + arguments, env);
    QCOMPARE(finished.status, 1);
    const QString virtualDisplay = QStringLiteral(
        "To run it on a virtual display instead: +xvfb-run -a -s '-screen 0 1024x768x24' \\S+\\n");
    verifyMatches(finished.standardError, said + (noDisplay ? virtualDisplay : QString()));
    QCOMPARE(finished.standardOutput, QByteArray());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
