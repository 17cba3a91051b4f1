/*
 * Runs a virtual X server as a child process and takes pictures of its screen through ffmpeg. The
 * constructor learns the display's name from the server, and that name then goes into the
 * environment for the program under test and into each capture. DrawnPart reduces such a picture
 * to the area and average lightness of what is not nearly black.
 */
#include "tests/support/PrivateDisplay.h"

#include "tests/support/Program.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace Orvex::Testing {

namespace {

constexpr char SIZE[] = "1600x1000";
constexpr int WAIT_MS = 10'000;

} // namespace

// Samples every fourth pixel each way and adds a 4 x 4 square for each one above the limit, so
// thinner details can be missed. Two samples of grey 100 and 200 give 300 / 2 = 150; a black or
// null picture gives an empty area and 0.
DrawnPart::DrawnPart(const QImage& aPicture) {
    constexpr int STEP = 4;
    constexpr int DARKEST_DRAWN = 24;
    int samples = 0;
    for (int y = 0; y < aPicture.height(); y += STEP)
        for (int x = 0; x < aPicture.width(); x += STEP)
            if (const int grey = qGray(aPicture.pixel(x, y)); grey > DARKEST_DRAWN) {
                Area |= QRect(x, y, STEP, STEP);
                Lightness += grey;
                ++samples;
            }
    Lightness /= std::max(samples, 1);
}

PrivateDisplay::PrivateDisplay() {
    _Server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The server picks a free display and writes its number once it accepts clients.
    _Server.start("Xvfb", {"-displayfd", "1", "-screen", "0", QString(SIZE) + "x24", "-nolisten", "tcp"});
    if (!_Server.waitForReadyRead(WAIT_MS))
        throw std::runtime_error("No private display");
    _Name = ':' + QString::fromUtf8(_Server.readLine()).trimmed();
}

PrivateDisplay::~PrivateDisplay() {
    _Server.terminate();
    _Server.waitForFinished(WAIT_MS);
}

QProcessEnvironment PrivateDisplay::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", _Name);
    return environment;
}

QImage PrivateDisplay::Capture() const {
    QProcess grab;
    grab.start("ffmpeg", {"-loglevel", "error", "-f", "x11grab", "-video_size", SIZE, "-i", _Name, "-frames:v", "1",
                          "-f", "image2pipe", "-vcodec", "png", "-"});
    if (!grab.waitForFinished(WAIT_MS) || grab.exitCode() != 0)
        return {};
    return QImage::fromData(grab.readAllStandardOutput(), "PNG");
}

QImage PrivateDisplay::CaptureSettled(Program& aProgram, const std::function<bool(const QImage&)>& aCondition) const {
    QImage picture;
    const bool isSettled = aProgram.WaitUntil(
        [&] {
            // Keeps the newest picture and compares it with the one before. The first real picture
            // meets a null one, so settling takes at least two captures.
            const QImage previous = std::exchange(picture, Capture());
            return picture == previous && aCondition(picture);
        },
        std::chrono::seconds(30));
    return isSettled ? picture : QImage();
}

} // namespace Orvex::Testing
