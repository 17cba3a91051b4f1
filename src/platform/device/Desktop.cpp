/*
 * Keeps one process-wide pair of replaceable functions, preset to Qt's own; Current returns it by
 * reference, so an assignment reaches all later callers.
 */
#include "platform/device/Desktop.h"

#include <QDesktopServices>
#include <QProcess>

namespace Orvex {

Desktop& Desktop::Current() {
    static Desktop desktop{.Open = QDesktopServices::openUrl,
                           .Launch = [](const QString& aProgram, const QStringList& aArguments) {
                               return QProcess::startDetached(aProgram, aArguments);
                           }};
    return desktop;
}

} // namespace Orvex
