/*
 * Runs the registered benchmarks within a sandbox and a runtime, then prints the comparisons they
 * have collected.
 */
#include "bench/Comparison.h"
#include "platform/scene/Runtime.h"
#include "tests/support/Sandbox.h"

int main(int aArgc, char** aArgv) {
    benchmark::Initialize(&aArgc, aArgv);
    const Orvex::Testing::Sandbox sandbox;
    const Orvex::Runtime runtime(aArgc, aArgv, "configurator");
    benchmark::RunSpecifiedBenchmarks();
    Orvex::Bench::PrintComparisons();
}
