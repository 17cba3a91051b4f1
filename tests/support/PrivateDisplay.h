#pragma once

#include <QImage>
#include <QProcess>

#include <functional>

namespace Orvex::Testing {

class Program;

/// What a picture of the desktop shows: where something is drawn, and how light that is on average.
struct DrawnPart {
    explicit DrawnPart(const QImage& aPicture);

    QRect Area;
    int Lightness = 0;
};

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
    /// Captures while the program runs, until two pictures in a row are the same and aCondition holds for that
    /// picture, which it answers. Null when the program ends or the time runs out first.
    QImage CaptureSettled(Program& aProgram, const std::function<bool(const QImage&)>& aCondition) const;

private:
    QProcess _Server;
    QString _Name;
};

} // namespace Orvex::Testing
