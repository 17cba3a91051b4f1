#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

/// A benchmark says nothing by its time alone: it compares itself with a reference measured in the same run.
namespace Orvex::Bench {

/// Adds a row to the table: aMeasured may be at most aLimit times aReference. Both are in aUnit.
void Compare(const std::string& aWhat, double aMeasured, double aReference, const std::string& aUnit, double aLimit);

void PrintComparisons();

template <class Work>
double Milliseconds(Work&& aWork) {
    const auto start = std::chrono::steady_clock::now();
    aWork();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// This process's resident memory.
double ResidentMegabytes();

} // namespace Orvex::Bench
