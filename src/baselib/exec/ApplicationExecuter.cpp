/*
 * Runs another program on a detached thread of its own, which starts it, logs its output if asked,
 * and stays until it ends. Run waits only until the start has succeeded or failed, which the
 * thread signals through a promise. The QProcess lives entirely on that thread, and the launch
 * data is copied to it, so nothing there depends on Run's local variables.
 */
#include "baselib/exec/ApplicationExecuter.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <future>
#include <thread>

namespace Vosk::StageLib::Utilities::Exec {

namespace {

/// A longer line is logged in pieces, so that output without line ends cannot fill the memory.
constexpr qint64 LONGEST_LINE = 1 << 16;

struct Launch {
    QString Program;
    QString Folder;
    bool ShowsWindow;
    bool LogsOutput;
};

bool Start(QProcess& aProcess, const Launch& aLaunch) {
    if (!aLaunch.ShowsWindow) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the copy for the new program is changed; this application keeps its display.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        aProcess.setProcessEnvironment(environment);
    }
    aProcess.setProcessChannelMode(QProcess::MergedChannels);
    // A program that reads its input gets the end of the file at once and does not wait for text.
    aProcess.setStandardInputFile(QProcess::nullDevice());
    if (!aLaunch.LogsOutput)
        aProcess.setStandardOutputFile(QProcess::nullDevice());
    aProcess.setWorkingDirectory(aLaunch.Folder);
    // The whole of aCmd is the program's name, so a space in it does not separate an argument.
    aProcess.start(aLaunch.Program, {});
    if (aProcess.waitForStarted())
        return true;
    qCritical("Cannot run %s: %s", qUtf8Printable(aLaunch.Program), qUtf8Printable(aProcess.errorString()));
    return false;
}

void PassOnLine(QProcess& aProcess) {
    QByteArray line = aProcess.readLine(LONGEST_LINE);
    if (line.endsWith('\n'))
        line.chop(1);
    ApplicationExecuter::OutputHandler(aProcess, QString::fromLocal8Bit(line));
}

/// Stays with the process to its end, and so reaps it.
void Accompany(const Launch& aLaunch, std::promise<void> aTried) {
    QProcess process;
    const bool hasStarted = Start(process, aLaunch);
    // Signalled after a failed start too, since Run would otherwise wait on.
    aTried.set_value();
    if (!hasStarted)
        return;
    while (aLaunch.LogsOutput && process.waitForReadyRead(-1))
        while (process.canReadLine() || process.bytesAvailable() >= LONGEST_LINE)
            PassOnLine(process);
    // The loop above ends when no more output can come, or is skipped without logging, so the end
    // is awaited here. What remains in the buffer, such as a last line without a line end, is
    // passed on afterwards.
    process.waitForFinished(-1);
    while (process.bytesAvailable() > 0)
        PassOnLine(process);
}

} // namespace

void ApplicationExecuter::Run(const QString& aCmd, const QString& aPath, bool aShowWindow, bool aIsRelative,
                              bool aPrintDebug) {
    // With the application in /opt/tool/bin, the base is /opt, and aPath "data" gives /opt/data.
    // Without aIsRelative the base is empty and the folder is /data.
    const QString base = aIsRelative ? QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../..") : QString();
    const Launch launch{aCmd, base + "/" + aPath, aShowWindow, aPrintDebug};
    if (aPrintDebug) {
        qInfo("path: %s", qUtf8Printable(launch.Folder));
        qInfo("cmd: %s", qUtf8Printable(aCmd));
    }
    // If no thread can be created, its constructor throws, so the wait below is skipped and the
    // failure is logged.
    try {
        std::promise<void> tried;
        const std::future<void> attempt = tried.get_future();
        std::thread(Accompany, launch, std::move(tried)).detach();
        attempt.wait();
    } catch (const std::system_error& failure) {
        qCritical("Cannot run %s: %s", qUtf8Printable(aCmd), failure.what());
    }
}

void ApplicationExecuter::OutputHandler(const QProcess&, const QString& aOutLine) {
    qInfo("%s", qUtf8Printable(aOutLine));
}

} // namespace Vosk::StageLib::Utilities::Exec
