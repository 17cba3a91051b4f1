/*
 * Runs showroom scenarios as child processes and turns the figures they print into comparisons.
 * Play runs one scenario to its end and collects its output in a map, from which the benchmarks
 * pick by name, so the names here must match the printed ones.
 */
#include "bench/Comparison.h"

#include <QProcess>

namespace {

using Orvex::Bench::Compare;
using Figures = std::map<QByteArray, double>;

/// Plays one of showroom/ShowroomScenarios.cpp and answers its figures; none when it fails.
Figures Play(benchmark::State& aState, const QString& aScenario) {
    QProcess process;
    process.start(SHOWROOM_SCENARIOS, {"--gtest_filter=*." + aScenario});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        aState.SkipWithError("The scenario failed");
        // The callers go on to compare: a name missing from the map reads as 0, and 0 / 0 gives
        // NaN, which the table counts as missed.
        return {};
    }
    Figures figures;
    // A line such as "frame=4.25" becomes an entry; a line without exactly one equals sign is
    // passed over.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (const auto sides = line.split('='); sides.size() == 2)
            figures[sides[0]] = sides[1].toDouble();
    return figures;
}

void ShowroomOrbit(benchmark::State& aState) {
    for (auto _ : aState) {
        Figures orbit = Play(aState, "Orbit");
        // A process's peak memory never falls again, so the bare draw needs a process of its own
        // for its peak to mean anything.
        Figures bare = Play(aState, "Bare");
        Compare("An orbiting frame with interface and vignette, a bare draw", orbit["frame"], orbit["bare"], "ms", 1.3);
        Compare("The same, blurring the scene as a close-up does, a bare draw", orbit["blurred"], orbit["blurredbare"],
                "ms", 1.3);
        Compare("The showroom's peak memory, a bare draw's", orbit["peak"], bare["peak"], "MB", 2);
    }
}
BENCHMARK(ShowroomOrbit)->Iterations(1)->Unit(benchmark::kSecond);

void ShowroomModelChanges(benchmark::State& aState) {
    for (auto _ : aState) {
        Figures memory = Play(aState, "ModelChanges");
        Compare("Memory after 50 model changes, before them", memory["after"], memory["before"], "MB", 1.05);
    }
}
BENCHMARK(ShowroomModelChanges)->Iterations(1)->Unit(benchmark::kSecond);

void ShowroomAtRest(benchmark::State& aState) {
    for (auto _ : aState) {
        Figures rest = Play(aState, "Rest");
        Compare("Processor time of the resting showroom, time passed", rest["busy"], rest["passed"], "ms", 0.03);
        // With a limit of 0, a single frame drawn is enough to miss the target.
        Compare("Frames drawn by the resting showroom, frames passed", rest["painted"], rest["frames"], "", 0);
    }
}
BENCHMARK(ShowroomAtRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
