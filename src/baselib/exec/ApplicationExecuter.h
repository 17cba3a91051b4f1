#pragma once

#include <QString>

class QProcess;

namespace Vosk::StageLib::Utilities::Exec {

/// Starts other programs. It writes to Qt's log, which any thread may use, and not to the DebugLogger.
class ApplicationExecuter {
public:
    /// Starts the program aCmd, without a shell or arguments, in the folder aPath, and does not wait for its end. A
    /// failure is logged.
    ///
    /// aPath counts from the root, or with aIsRelative from two folders above the application's own. Without
    /// aShowWindow the program is given no display. Its output is logged with aPrintDebug, and otherwise discarded.
    static void Run(const QString& aCmd, const QString& aPath, bool aShowWindow, bool aIsRelative, bool aPrintDebug);

    /// Called on a background thread with each line of output or error.
    static void OutputHandler(const QProcess& aSendingProcess, const QString& aOutLine);
};

} // namespace Vosk::StageLib::Utilities::Exec
