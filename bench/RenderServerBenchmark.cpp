/*
 * Measures how the render server's scene answers requests, in time and in memory. RenderRequest
 * sends one request after another and times each beside a bare draw by the same camera;
 * RenderQueue sends 1,000 without waiting in between. Both begin with Start and end with
 * Scene::Clear, so that the scene does not stay behind for the next benchmark.
 */
#include "apps/render-server/ApplicationBehaviour.h"
#include "bench/Comparison.h"
#include "platform/scene/FrameLoop.h"
#include "showroom/view/ViewController.h"
#include "tests/support/RenderServerRig.h"

using namespace Orvex;
using namespace Orvex::Bench;
using namespace Orvex::Testing;

namespace {

// The camera value alternates between -38 and -37, so requests with consecutive numbers are never
// the same.
Json RequestFor(int aNumber) {
    return {{"bikeid", "morvane"}, {"bikecolor", "ember-red"}, {"camera", -38 + aNumber % 2}};
}

// One request is rendered here, outside the timings, so that what only a first request costs stays
// out of the figures.
void Start(RenderServerRig& aRig) {
    Scene::Load(QUrl(RenderServer::ApplicationBehaviour::SCENE));
    aRig.WaitUntilReady();
    aRig.Render(RequestFor(0));
}

/// Steps without pause, as the server's own short frames do.
void Serve(const Promise<Json>& aAnswer) {
    while (aAnswer.IsPending())
        StepFrames(1, 1e-5f);
}

void RenderRequest(benchmark::State& aState) {
    RenderServerRig rig;
    Start(rig);
    Camera& camera =
        *Scene::FindOfType<Bikes::View::Components::Viewcontroller::ViewController>()->ActiveRenderCamera();
    Advance(3);
    RenderTexture target({2560, 1440});
    double measured = 0;
    double reference = 0;
    for (int number = 0; auto _ : aState) {
        measured += Milliseconds([&] { Serve(rig.Request(RequestFor(++number))); });
        StepFrames();
        reference += Milliseconds([&] { camera.Render(target); });
    }
    const auto runs = static_cast<double>(aState.iterations());
    Compare("A render request, against a bare draw at 2560 x 1440", measured / runs, reference / runs, "ms", 1.5);
    Scene::Clear();
}
BENCHMARK(RenderRequest)->Iterations(20)->Unit(benchmark::kMillisecond);

void RenderQueue(benchmark::State& aState) {
    constexpr int REQUESTS = 1000;
    RenderServerRig rig;
    Start(rig);
    // Taken after Start, so the loaded scene does not count as growth.
    const double before = ResidentMegabytes();
    std::set<QString> paths;
    for (auto _ : aState) {
        Promise<Json> last;
        for (int number = 0; number < REQUESTS; ++number) {
            last = rig.Request(RequestFor(number));
            last.Then([&](const Json& aPath) { paths.insert(AsString(aPath)); });
        }
        Serve(last);
    }
    // The set drops repeated paths and remove succeeds only for a file that exists, so the count
    // reaches 1,000 only with 1,000 separate pictures. This also deletes them. It holds for a
    // single iteration: a second would add paths of its own.
    if (std::ranges::count_if(paths, [](const QString& aPath) { return QFile::remove(aPath); }) == REQUESTS)
        Compare("Memory after 1,000 queued render requests, against before", ResidentMegabytes(), before, "MB", 1.05);
    else
        aState.SkipWithError("Not every request was answered with a picture of its own");
    Scene::Clear();
}
BENCHMARK(RenderQueue)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
