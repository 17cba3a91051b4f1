// Reads arbitrary bytes as the JSON loader does, and what decodes as each of the product documents. A reader may
// refuse a document by throwing; it must not crash, and what the loader would store must read back unchanged.

#include "baselib/logging/DebugLogger.h"
#include "model/catalogue/AccessoryCatalogue.h"
#include "model/product/AccessoriesDocument.h"
#include "model/product/BikeDocument.h"
#include "model/product/CategoriesDocument.h"

#include <QCoreApplication>

namespace {

using namespace Orvex;
using namespace Orvex::Bikes::Model;
using namespace Orvex::Bikes::Model::Proxies;
using namespace Orvex::Bikes::Model::Proxies::ProductData;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

// Counts nested arrays and objects: a number or string gives 0, [] gives 1 and [[1]] gives 2.
int DepthOf(const Json& aValue) {
    int deepest = 0;
    if (aValue.is_structured())
        for (const Json& element : aValue)
            deepest = std::max(deepest, DepthOf(element));
    return aValue.is_structured() ? deepest + 1 : 0;
}

template <class Read>
void Refusable(Read&& aRead) {
    // Refusal means a std::exception. Anything else that is thrown, and a crash, still ends the
    // run as a finding.
    try {
        aRead();
    } catch (const std::exception&) {
    }
}

void ReadAsProductDocuments(const Json& aDocument) {
    // Both are built once and never changed, so one input cannot affect the next through them.
    static const AssetMappingProxy mapping;
    static const USPCameraProxy cameras;
    Refusable([&] { ReadCategoriesDocument(aDocument); });
    Refusable([&] { AccessoryCatalogue::Read(aDocument); });
    Refusable([&] {
        ModelData model = ReadBikeDocument(aDocument, mapping, cameras);
        // The accessories reader gets the same document under each variant's id, so it also works
        // on a model that is already filled.
        for (const auto& variant : model.Model->Variants)
            ReadAccessoriesDocument(aDocument, variant.Id, model);
    });
    Refusable([&] {
        // Most input is refused as a bike and never reaches the loop above, so the accessories
        // reader also runs on an empty model.
        ModelData model;
        ReadAccessoriesDocument(aDocument, "variant", model);
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* aArgc, char*** aArgv) {
    // The application is never deleted, as it has to last for the whole process.
    new QCoreApplication(*aArgc, *aArgv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    DebugLogger::LogTexts = false;
    DebugLogger::ThrowErrors = false;
    DebugLogger::ThrowWarnings = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
    const QByteArray text(reinterpret_cast<const char*>(aData), qsizetype(aSize));
    const std::optional<Json> value = ParseJson(text);
    if (!value)
        return 0;
    // The parser must hold to its own depth limit, since code such as DepthOf goes down one call
    // per level.
    if (DepthOf(*value) > MAX_JSON_DEPTH)
        std::abort();
    // Both sides are optionals, so a text that no longer decodes is caught as well as one that
    // decodes to another value.
    if (ParseJson(WriteJson(*value)) != value)
        std::abort();
    if (value->is_object())
        ReadAsProductDocuments(*value);
    return 0;
}
