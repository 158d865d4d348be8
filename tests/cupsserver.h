#ifndef CUPSSERVER_H
#define CUPSSERVER_H

// A CUPS scheduler of the test's own, for printing to real queues without touching the machine's:
// cupsd in the foreground with its configuration, socket, spool, cache, state and logs all in a
// temporary folder, and this process and the client tools pointed at it through CUPS_SERVER. Each
// queue takes jobs through cups-filters' Generic PDF driver (pdftopdf, which is where CUPS would
// scale a page) and writes the PDF it makes to a file. Stopped by its PID.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointF>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

class CupsServer {
public:
    // The queues' printable area starts 18 pt from the left and 36 pt from the top on both A4 and
    // Letter (the Generic PDF driver's "*ImageableArea A4: 18 36 577 806", "Letter: 18 36 594
    // 756"): 6.35 mm and 12.70 mm, from the page's top left corner.
    static inline const QPointF printableCorner { 6.35, 12.70 };

    CupsServer() = default;
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;
    ~CupsServer() { stop(); }

    // Starts the scheduler; an empty string, or what went wrong.
    QString start()
    {
        if (!dir_.isValid()) {
            return QStringLiteral("no temporary folder");
        }
        // The filters run as lp, which must reach the spool.
        QFile::setPermissions(dir_.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : { "spool/tmp", "cache", "state", "log", "out" }) {
            QDir(dir_.path()).mkpath(QLatin1String(sub));
        }
        const QString d = dir_.path();
        const QString conf = path("cupsd.conf");
        const QString files = path("cups-files.conf");
        if (!write(conf,
                QStringLiteral("Listen %1\n"
                               "LogLevel debug\n" // the filters' options are logged at debug
                               "MaxLogSize 0\n" // and read back: never rotated away
                               "Browsing No\n"
                               "WebInterface No\n"
                               "DefaultAuthType None\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                               "    Allow all\n  </Limit>\n</Policy>\n")
                    .arg(socket()))
            || !write(files,
                QStringLiteral("ServerRoot %1\nCacheDir %1/cache\nStateDir %1/state\n"
                               "RequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                               "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                               "PageLog %1/log/page_log\nPrintcap %1/printcap\n"
                               "FileDevice Yes\n")
                    .arg(d))) {
            return QStringLiteral("cannot write the configuration in ") + d;
        }
        const QString cupsd = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin") });
        if (cupsd.isEmpty()) {
            return QStringLiteral("cupsd is not installed (Debian package cups)");
        }
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(cupsd,
            { QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), files });
        if (!cupsd_.waitForStarted(5000)) {
            return QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
        }
        qputenv("CUPS_SERVER", socket().toLocal8Bit());
        // Nothing from the user's or the machine's settings picks another default queue.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        // lpstat -r exits 0 whether or not the scheduler runs: its words tell.
        QElapsedTimer waited;
        waited.start();
        QString said;
        while (waited.elapsed() < 10000) {
            if (cupsd_.state() != QProcess::Running) {
                return QStringLiteral("cupsd ended: ") + QString::fromLocal8Bit(cupsd_.readAll())
                    + log();
            }
            said = run(QStringLiteral("lpstat"), { QStringLiteral("-r") }).trimmed();
            if (said == QLatin1String("scheduler is running")) {
                return {};
            }
            QThread::msleep(50);
        }
        return QStringLiteral("cupsd did not answer in 10 s: lpstat -r says \"%1\"").arg(said)
            + log();
    }

    // A queue through the Generic PDF driver whose default page is pageSize (its PPD's name:
    // A4, Letter), writing each job's PDF over the file output.
    QString addQueue(const QString& name, const QString& pageSize, const QString& output)
    {
        QString error;
        run(QStringLiteral("lpadmin"),
            { QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file://") + output, QStringLiteral("-P"), genericPdfPpd,
                QStringLiteral("-o"), QStringLiteral("PageSize=") + pageSize },
            &error);
        return error;
    }

    // A queue on CUPS's own DYMO label driver (cups-ppdc's sample.drv, compiled here with ppdc)
    // at dpi on a 2.25 x 4 in label, writing the printer's data over the file output.
    QString addDymoQueue(const QString& name, int dpi, const QString& output)
    {
        QString error;
        const QString ppd = path("ppd") + QStringLiteral("/dymo.ppd");
        if (!QFile::exists(ppd)) {
            run(QStringLiteral("ppdc"),
                { QStringLiteral("-d"), path("ppd"),
                    QStringLiteral("/usr/share/cups/drv/sample.drv") },
                &error);
        }
        if (error.isEmpty()) {
            run(QStringLiteral("lpadmin"),
                { QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("file://") + output, QStringLiteral("-P"), ppd,
                    QStringLiteral("-o"), QStringLiteral("PageSize=w162h288"), QStringLiteral("-o"),
                    QStringLiteral("Resolution=%1dpi").arg(dpi) },
                &error);
        }
        return error;
    }

    // The scheduler's own default queue (lpoptions -d would write to the home folder instead).
    QString setDefault(const QString& name)
    {
        QString error;
        run(QStringLiteral("lpadmin"), { QStringLiteral("-d"), name }, &error);
        return error;
    }

    // Jobs the queue has taken so far, done or not.
    int jobs(const QString& queue)
    {
        const QString list = run(QStringLiteral("lpstat"),
            { QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), queue });
        return int(list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    }

    // Waits until the queue has no job left to do; false after timeoutMs.
    bool waitDone(const QString& queue, int timeoutMs = 20000)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            const QString pending = run(QStringLiteral("lpstat"),
                { QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"),
                    queue });
            if (pending.trimmed().isEmpty()) {
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    // The options the filters of the last job were started with, as the log at level debug has
    // them: "media=A4", "nofit-to-page", ...
    QStringList lastJobOptions() const
    {
        const QString text = log();
        const int at = text.lastIndexOf(QLatin1String("argv[5]=\""));
        if (at < 0) {
            return {};
        }
        const int from = at + int(qstrlen("argv[5]=\""));
        return text.mid(from, text.indexOf(QLatin1Char('"'), from) - from)
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    // The scheduler's error log, for a failure's message.
    QString log() const
    {
        QFile file(path("log/error_log"));
        return file.open(QIODevice::ReadOnly)
            ? QStringLiteral("\n--- cupsd's error log:\n") + QString::fromLocal8Bit(file.readAll())
            : QString();
    }

    void stop()
    {
        if (cupsd_.state() == QProcess::NotRunning) {
            return;
        }
        // By its PID, then waited for.
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(5000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }

    qint64 pid() const { return cupsd_.processId(); }
    QString socket() const { return path("cups.sock"); }
    // A folder for the queues' output.
    QString outputFolder() const { return path("out"); }

private:
    static constexpr const char* genericPdfPpd
        = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    static bool write(const QString& file, const QString& text)
    {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) == text.toUtf8().size();
    }

    // A client tool's output, run against this scheduler; what went wrong in error, if asked.
    QString run(const QString& tool, const QStringList& arguments, QString* error = nullptr) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        process.setProcessEnvironment(env);
        const QString program = QStandardPaths::findExecutable(tool).isEmpty()
            ? QStandardPaths::findExecutable(tool, { QStringLiteral("/usr/sbin") })
            : QStandardPaths::findExecutable(tool);
        process.start(program.isEmpty() ? tool : program, arguments);
        const bool ran = process.waitForFinished(10000)
            && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (error && !ran) {
            *error = QStringLiteral("%1 %2 failed: %3 %4")
                         .arg(tool, arguments.join(QLatin1Char(' ')), process.errorString(),
                             QString::fromLocal8Bit(process.readAllStandardError()))
                + log();
        }
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    QTemporaryDir dir_;
    QProcess cupsd_;
};

#endif
