/*
 * Times the reading and filtering of a generated accessory catalogue. MakeDocument writes the
 * JSON, ReadQuietly parses it into a catalogue, and FilterWidely runs one query over that.
 * CatalogueGrowth repeats all of this but the writing at two sizes to show how the cost grows,
 * while CatalogueQuery reads once and times the query alone.
 */
#include "baselib/logging/DebugLogger.h"
#include "model/catalogue/AccessoryCatalogue.h"

#include "bench/Comparison.h"

using namespace Orvex::Bench;

namespace {

using namespace Orvex;
using Bikes::Model::AccessoryCatalogue;

constexpr int CATEGORIES = 12;
constexpr int BIKES = 40;

// The number wraps at BIKES, so every id is among those FilterWidely asks for: accessory 100 gets
// bike-20, bike-33 and bike-9.
QString BikeId(int aNumber) {
    return QString("bike-%1").arg(aNumber % BIKES);
}

/// Prices are in no order, every accessory fits three bikes, and every seventh has no picture.
QByteArray MakeDocument(int aAccessories) {
    Json categories = Json::array();
    for (int i = 0; i < CATEGORIES; ++i)
        categories.push_back({{"iconType", QString("category-%1").arg(i)}, {"accessories", Json::array()}});
    // The product i * 7919 fits an int up to about 271,000 accessories; a larger document needs a
    // wider type.
    for (int i = 0; i < aAccessories; ++i)
        categories[i % CATEGORIES]["accessories"].push_back(
            {{"partNumber", QString("P-%1").arg(i)},
             {"name", QString("Accessory %1").arg(i)},
             {"description", "Made to measure, and fitted in minutes without special tools."},
             {"thumbnailUrl", i % 7 ? QString("pictures/%1.jpg").arg(i) : "pictures/no-image.jpg"},
             {"price", i * 7919 % 2000},
             {"bikeIds", QStringList{BikeId(i), BikeId(i / 3), BikeId(i / 11)}}});
    return WriteJson({{"categories", categories}});
}

/// The dearest query there is: every filter is on, and nearly everything passes and has to be sorted.
void FilterWidely(const AccessoryCatalogue& aCatalogue) {
    QStringList bikes;
    for (int i = 0; i < BIKES; ++i)
        bikes.append(BikeId(i));
    const auto categories = aCatalogue.Categories().Keys();
    benchmark::DoNotOptimize(aCatalogue.Filter(bikes, QStringList(categories.begin(), categories.end()), {1, 0}));
}

AccessoryCatalogue ReadQuietly(const QByteArray& aDocument) {
    // The flag is static and is not set back, so it stays off for the benchmarks that run later in
    // this process.
    Vosk::StageLib::Utilities::Logging::DebugLogger::LogTexts = false;
    return AccessoryCatalogue::Read(ParseJsonObject(aDocument));
}

void CatalogueGrowth(benchmark::State& aState) {
    const QByteArray small = MakeDocument(2'000);
    const QByteArray large = MakeDocument(20'000);
    double reference = 0;
    double measured = 0;
    for (auto _ : aState) {
        reference += Milliseconds([&] { FilterWidely(ReadQuietly(small)); });
        measured += Milliseconds([&] { FilterWidely(ReadQuietly(large)); });
    }
    const auto runs = static_cast<double>(aState.iterations());
    // Ten times the accessories at a cost in proportion gives a ratio of 10. The limit of 15
    // leaves some room above that, but quadratic growth would come near 100.
    Compare("Reading and filtering 20,000 accessories, against 2,000", measured / runs, reference / runs, "ms", 15);
}
BENCHMARK(CatalogueGrowth)->Iterations(20)->Unit(benchmark::kMillisecond);

void CatalogueQuery(benchmark::State& aState) {
    const auto catalogue = ReadQuietly(MakeDocument(20'000));
    double measured = 0;
    for (auto _ : aState)
        measured += Milliseconds([&] { FilterWidely(catalogue); });
    Compare("One filter query over 20,000 accessories, against a frame",
            measured / static_cast<double>(aState.iterations()), 1000.0 / 60, "ms", 1);
}
BENCHMARK(CatalogueQuery)->Unit(benchmark::kMillisecond);

} // namespace
