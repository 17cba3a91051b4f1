#pragma once

#include <QProcess>

#include <chrono>
#include <functional>

namespace Orvex::Testing {

/// One of the built programs, started as the desktop starts it: its own process, with this test's folders and the
/// services that the environment names. It is ended when it goes.
class Program {
public:
    /// aName is a program of build/bin/.
    explicit Program(const QString& aName, const QStringList& aArguments = {},
                     const QProcessEnvironment& aEnvironment = QProcessEnvironment::systemEnvironment());
    ~Program();

    /// Until aCondition holds, in real time. False when the program ends or the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& aCondition,
                                 std::chrono::milliseconds aTimeOut = std::chrono::seconds(90));

    /// Asks it to stop as the desktop does at log-out, and answers whether it stopped cleanly, with exit code 0.
    [[nodiscard]] bool Stop();

    /// What it has written to its error stream so far, which holds its log.
    QString Log();

private:
    QProcess _Process;
    QString _Log;
};

} // namespace Orvex::Testing
