/*
 * Collects the comparisons that benchmarks report and prints them as one Markdown table. Compare
 * fills a list that lives as long as the process, and PrintComparisons judges each ratio against
 * its limit. The list has no lock, so both belong on one thread.
 */
#include "bench/Comparison.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace Orvex::Bench {

namespace {

struct Row {
    std::string What;
    double Measured;
    double Reference;
    std::string Unit;
    double Limit;
};

std::vector<Row> rows;

} // namespace

void Compare(const std::string& aWhat, double aMeasured, double aReference, const std::string& aUnit, double aLimit) {
    // The library may call a benchmark function several times while it settles the iteration
    // count; the last call's row replaces the earlier ones.
    std::erase_if(rows, [&](const Row& aRow) { return aRow.What == aWhat; });
    rows.push_back({aWhat, aMeasured, aReference, aUnit, aLimit});
}

void PrintComparisons() {
    std::printf("\n| %-64s | %12s | %12s | %6s | %6s | %-6s |\n", "what, against what", "measured", "reference",
                "ratio", "target", "");
    std::printf("|%s|%s:|%s:|-------:|-------:|--------|\n", std::string(66, '-').c_str(), std::string(13, '-').c_str(),
                std::string(13, '-').c_str());
    for (const Row& row : rows) {
        // With both values 0 the ratio is NaN, which fails the test below and reads as missed.
        const double ratio = row.Measured / row.Reference;
        // A small ratio, such as the resting showroom's, takes a third decimal to show how far under its target it is.
        std::printf("| %-64s | %9.1f %-2s | %9.1f %-2s | %6.*f | %6.2f | %-6s |\n", row.What.c_str(), row.Measured,
                    row.Unit.c_str(), row.Reference, row.Unit.c_str(), ratio > 0 && ratio < 0.1 ? 3 : 2, ratio,
                    row.Limit, ratio <= row.Limit ? "met" : "missed");
    }
}

double ResidentMegabytes() {
    double pages = 0;
    double residentPages = 0;
    // The counts are in pages: 25,600 pages of 4,096 bytes make 100 MB.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / (1 << 20);
}

} // namespace Orvex::Bench
