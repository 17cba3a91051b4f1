#pragma once

#include "platform/device/Desktop.h"

namespace Orvex::Testing {

/// While it lives, nothing reaches the real desktop: what would is recorded here.
class DesktopRecorder {
public:
    /// Links and files, as encoded addresses.
    QStringList Opened;
    /// Each a program followed by its arguments.
    QList<QStringList> Launched;
    /// Whether the desktop has a program for what it is handed.
    bool Accepts = true;

    DesktopRecorder() {
        Desktop::Current().Open = [this](const QUrl& aUrl) {
            Opened.append(aUrl.toString(QUrl::FullyEncoded));
            return Accepts;
        };
        Desktop::Current().Launch = [this](const QString& aProgram, const QStringList& aArguments) {
            Launched.append(QStringList(aProgram) + aArguments);
            return Accepts;
        };
    }
    ~DesktopRecorder() { Desktop::Current() = _Real; }
    Q_DISABLE_COPY_MOVE(DesktopRecorder)

private:
    Desktop _Real = Desktop::Current();
};

} // namespace Orvex::Testing
