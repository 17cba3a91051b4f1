#pragma once

#include <QImage>
#include <QProcess>

namespace Orvex::Testing {

/// A virtual display of its own, for a program whose window a test looks at while the windows of other tests come and
/// go on the shared one. It ends when it goes.
class PrivateDisplay {
public:
    /// Throws when the display server cannot be started.
    PrivateDisplay();
    ~PrivateDisplay();

    /// The environment of this process, with this display in place of the shared one.
    QProcessEnvironment Environment() const;

    /// What the display shows now; null when it cannot be read.
    QImage Capture() const;

private:
    QProcess _Server;
    QString _Name;
};

} // namespace Orvex::Testing
