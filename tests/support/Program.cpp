#include "tests/support/Program.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace Orvex::Testing {

namespace {

/// How long a wait holds the test before it looks at the condition again.
constexpr int POLL_MS = 100;
constexpr int STOP_MS = 30'000;

} // namespace

Program::Program(const QString& aName, const QStringList& aArguments, const QProcessEnvironment& aEnvironment) {
    _Process.setProcessEnvironment(aEnvironment);
    _Process.setStandardOutputFile(QProcess::nullDevice());
    _Process.start(QCoreApplication::applicationDirPath() + "/../bin/" + aName, aArguments);
}

Program::~Program() {
    if (_Process.state() != QProcess::NotRunning) {
        _Process.kill();
        _Process.waitForFinished(STOP_MS);
    }
}

bool Program::WaitUntil(const std::function<bool()>& aCondition, std::chrono::milliseconds aTimeOut) {
    const QDeadlineTimer deadline(aTimeOut);
    while (!aCondition()) {
        if (_Process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        _Process.waitForFinished(POLL_MS);
        // A full pipe would stall the program at its next line of log.
        Log();
    }
    return true;
}

bool Program::Stop() {
    _Process.terminate();
    return _Process.waitForFinished(STOP_MS) && _Process.exitStatus() == QProcess::NormalExit &&
           _Process.exitCode() == 0;
}

QString Program::Log() {
    _Log += QString::fromUtf8(_Process.readAllStandardError());
    return _Log;
}

} // namespace Orvex::Testing
