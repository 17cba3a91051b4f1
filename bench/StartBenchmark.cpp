#include "bench/Comparison.h"
#include "sample/host/SampleHost.h"

#include <QProcess>

namespace Orvex::Bench {
namespace {

constexpr int PATIENCE_MILLISECONDS = 60'000;

/// Each start is a process of its own, so that loading the libraries counts.
void RunToItsEnd(const QString& aProgram) {
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + '/' + aProgram, QStringList());
    if (!process.waitForFinished(PATIENCE_MILLISECONDS) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error(aProgram.toStdString() + " failed: " + process.readAllStandardError().toStdString());
}

/// A start with full caches, up to the home menu, against the start of an empty Qt Quick window.
void WarmStart(benchmark::State& aState) {
    Sample::SampleHost host(ORVEX_SAMPLE_DIR);
    host.Start();
    qputenv("ORVEX_API_ROOT", host.ApiRoot().toUtf8());
    qputenv("ORVEX_DATA_ROOT", host.DataRoot().toUtf8());
    RunToItsEnd("empty-window");
    RunToItsEnd("start-to-home");

    double reference = std::numeric_limits<double>::max();
    double measured = reference;
    for (auto _ : aState) {
        reference = std::min(reference, Milliseconds([] { RunToItsEnd("empty-window"); }));
        const double start = Milliseconds([] { RunToItsEnd("start-to-home"); });
        aState.SetIterationTime(start / 1000);
        measured = std::min(measured, start);
    }
    Compare("Warm start to the home menu, against an empty window", measured, reference, "ms", 3);
}
BENCHMARK(WarmStart)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Orvex::Bench
