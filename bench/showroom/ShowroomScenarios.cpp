// What ShowroomBenchmark.cpp measures, each scenario in a process of its own. They print their figures as "name=value".

#include "tests/journeys/showroom/ShowroomJourney.h"

#include "bench/Comparison.h"
#include "platform/device/Screen.h"
#include "platform/render/Photographer.h"
#include "platform/render/RenderSettings.h"
#include "showroom/view/SceneTextures.h"

#include <QTimer>

#include <malloc.h>

namespace Orvex::Testing {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int FRAMES = 90;

void Report(const char* aName, double aValue) {
    std::printf("%s=%f\n", aName, aValue);
}

double PeakMegabytes() {
    const QByteArray field = "VmHWM:";
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return std::atof(text.constData() + text.indexOf(field) + field.size()) / 1024;
}

double Median(std::vector<double> aValues) {
    std::ranges::sort(aValues);
    return aValues[aValues.size() / 2];
}

/// Has the window paint now, as it does when the system asks.
void Repaint() {
    Screen::Window().update();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Screen::Window(), &request);
}

TEST(Stage, Bare) {
    const auto bundle = AssetBundle::Read(ORVEX_SAMPLE_DIR "/app-data/dist/Assets/1/Linux/Morvane-2019.glb");
    Photographer photographer(*bundle);
    photographer.ShowParts({"Chassis", "Seat", "Pillion", "Exhaust", "Screen", "Trim_Standard", "Body_ember-red"});
    photographer.Take({}, {16, 9});
    RenderTexture target(QSize(WIDTH, HEIGHT) * 1.5);
    for (int frame = 0; frame < 10; ++frame)
        Scene::FindOfType<Camera>()->Render(target);
    Report("peak", PeakMegabytes());
}

class Orbiting : public ShowroomJourney {
protected:
    /// Drags the bike round, timing each frame beside a bare draw of the same picture. Answers the two medians.
    static std::pair<double, double> Orbit(Camera& aBare);
};

std::pair<double, double> Orbiting::Orbit(Camera& aBare) {
    std::vector<double> whole;
    std::vector<double> reference;
    // Of the scene texture's size, but not the scene texture itself: a picture drawn into that one would be blurred
    // again by the showroom in the next frame, as a scene that has changed since its blur.
    RenderTexture target(View().SceneTexture()->Size());

    // The two take turns, so that whatever else the machine does slows both alike.
    Press({300, 400});
    for (int frame = 1; frame <= FRAMES; ++frame) {
        whole.push_back(Bench::Milliseconds([&] {
            // Past the driver, which would let the window paint a second time.
            const QPointF place = Screen::ToWindow({300 + 8 * frame, 400});
            QMouseEvent move(QEvent::MouseMove, place, place, Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(&Screen::Window(), &move);
            FrameLoop::Instance().Step(FRAME);
            Repaint();
        }));
        View().ActiveCameraTransform()->ApplyTo(aBare, true);
        reference.push_back(Bench::Milliseconds([&] { aBare.Render(target); }));
    }
    Release({300 + 8 * FRAMES, 400});
    return {Median(whole), Median(reference)};
}

TEST_F(Orbiting, Orbit) {
    EnterShowroom(WIDTH, HEIGHT);
    auto* bare = SceneObject::Create<Node3D>("Bare")->AddComponent<Camera>();
    const Vector3 start = View().ActiveCameraTransform()->Angles();
    const auto [frame, reference] = Orbit(*bare);
    EXPECT_GT(std::abs(DeltaAngle(View().ActiveCameraTransform()->Yaw(), -38)), 1) << "The camera did not orbit";
    Report("frame", frame);
    Report("bare", reference);

    // The same drag over the same views: a bike seen end on covers less of the picture, and makes a cheaper bare draw.
    Advance(3);
    View().ActiveCameraTransform()->SetAngles(start);
    Advance(FRAME);

    // As a close-up asks for it: the blurred copy of the scene is made with every frame.
    RenderSettings::Instance().EnableKeyword(Bikes::View::Components::Viewcontroller::SceneTextures::BLUR_SHOWN);
    const auto [blurredFrame, blurredReference] = Orbit(*bare);
    Report("blurred", blurredFrame);
    Report("blurredbare", blurredReference);
    Report("peak", PeakMegabytes());
}

TEST_F(ShowroomJourney, Rest) {
    constexpr int SECONDS = 5;
    EnterShowroom(WIDTH, HEIGHT);
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [] { FrameLoop::Instance().Step(FRAME); });
    frames.start(int(1000 * FRAME));
    const auto runInRealTime = [](int aSeconds) {
        QEventLoop loop;
        QTimer::singleShot(1000 * aSeconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    Repaint();
    runInRealTime(1);

    int painted = 0;
    QObject::connect(&Screen::Window(), &QQuickWindow::frameSwapped, &frames, [&] { ++painted; });
    const std::clock_t start = std::clock();
    runInRealTime(SECONDS);
    Report("busy", 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC);
    Report("passed", 1000 * SECONDS);
    Report("frames", SECONDS / FRAME);
    Report("painted", painted);
}

TEST_F(ShowroomJourney, ModelChanges) {
    WindowSize = {WIDTH, HEIGHT};
    const auto change = [this](int aTimes) {
        for (int i = 0; i < aTimes; ++i) {
            OpenBike(i % 2 ? "Morvane-2019" : "Quessar");
            Repaint();
        }
        // Free memory that the allocator happens to hold is not growth.
        malloc_trim(0);
        return Bench::ResidentMegabytes();
    };
    Report("before", change(4));
    Report("after", change(50));
}

} // namespace
} // namespace Orvex::Testing
