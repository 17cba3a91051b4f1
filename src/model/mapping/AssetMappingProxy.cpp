/*
 * Reads the mapping from bike variants to asset bundles and works out which part objects a
 * configured bike shows. LoadData fills _AssetMaps, and the queries start from
 * GetAssetMapOfVariant, which finds the entry that lists a variant. For a part list, the standard
 * parts in the bike's colour come first; each accessory then takes names out and adds its own.
 * Before the load the queries find no entry and return null, false or an empty list.
 */
#include "model/mapping/AssetMappingProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "core/configuration/Config.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/collections/Search.h"

namespace Orvex::Bikes::Model::Proxies {
namespace {

using namespace VO;
using Controller::Notes::OrvexBikesNotes;
using Core::Configuration::Config;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

AssetPartVO ReadPart(const Json& aObject) {
    AssetPartVO part{.ID = GetString(aObject, "partid"),
                     .PrefabName = GetString(aObject, "prefab"),
                     .ModelColor = GetString(aObject, "colourid"),
                     .IsDefault = GetBool(aObject, "default")};
    if (HasValue(aObject, "replaceids"))
        part.Replaces = GetString(aObject, "replaceids").split(';');
    // Splitting an empty string gives a list with one empty name, not an empty list, which FitPart
    // would then look up as a part.
    if (const QString musts = GetString(aObject, "mustids"); !musts.isEmpty())
        part.Musts = musts.split(';');
    return part;
}

std::vector<AssetMapVO> ReadLineUp(const Json& aDocument) {
    std::vector<AssetMapVO> maps;
    for (const Json& entry : GetArray(aDocument, "prefabs")) {
        // An entry without the "lineup" field counts as part of it; only an explicit false leaves
        // it out, and its variants then have no map.
        if (!GetBool(entry, "lineup", true)) {
            DebugLogger::LogWarning("Model not in Lineup: " + GetString(entry, "model"));
            continue;
        }
        maps.push_back({.AssetBundle = GetString(entry, "assetbundle"),
                        .Model = GetString(entry, "model"),
                        .Variants = GetStringList(entry, "variants"),
                        .Years = GetStringList(entry, "years"),
                        .ConfigParts = ReadList(entry, "configurableParts", ReadPart)});
    }
    return maps;
}

/// 0 when the entry names no year.
int LastYear(const AssetMapVO& aMap) {
    bool isNumber = true;
    // Takes the last year as listed, not the largest: "2019", "2020" gives 2020.
    const int year = aMap.Years.isEmpty() ? 0 : aMap.Years.back().toInt(&isNumber);
    if (!isNumber)
        throw std::runtime_error(
            ("The year of " + aMap.Model + " is not a number: " + aMap.Years.back()).toStdString());
    return year;
}

// Default parts are left out even when their ID matches, since StandardParts deals with them.
bool ShowsAccessory(const AssetPartVO& aPart, const QString& aAccessoryId, const QString& aColour) {
    return !aPart.IsDefault && aPart.ID == aAccessoryId && aPart.TestColorId(aColour);
}

QStringList StandardParts(const AssetMapVO& aMap, const BikeVO& aBike) {
    QStringList names;
    for (const AssetPartVO& part : aMap.ConfigParts)
        // Unlike an accessory's part, a standard part is for one colour or for all.
        if (part.IsDefault && (part.ModelColor.isEmpty() || part.ModelColor == aBike.Color->AssetID))
            names.append(part.PrefabName);

    // The number logged counts default parts of every colour. At 0 the entry has none at all;
    // above 0 none of them fits the bike's colour. The empty list is returned either way.
    if (names.isEmpty())
        qCritical().noquote() << "No parts found for variant : " + aBike.Variant->ID + " / num defaults : " +
                                     QString::number(std::ranges::count_if(aMap.ConfigParts, &AssetPartVO::IsDefault));
    else
        DebugLogger::Log("STND part count: " + QString::number(names.size()));
    return names;
}

// Removes first and adds afterwards, so a name in both Replaces and Musts ends up in the list.
// With names A and B, a part P that replaces A and demands C gives B, C, P.
void FitPart(QStringList& aNames, const AssetPartVO& aPart, const AssetMapVO& aMap, const QString& aColour) {
    // Takes out one occurrence per name; a name that two accessories have added stays once.
    for (const QString& name : aPart.Replaces)
        aNames.removeOne(name);
    for (const QString& name : aPart.Musts) {
        const auto must = std::ranges::find(aMap.ConfigParts, name, &AssetPartVO::PrefabName);
        // A demanded name is dropped when the map has no such part or when the first part of that
        // name does not fit the colour. The demands of that part itself are not followed.
        if (must != aMap.ConfigParts.end() && must->TestColorId(aColour))
            aNames.append(name);
    }
    aNames.append(aPart.PrefabName);
}

} // namespace

void AssetMappingProxy::LoadData() {
    // Ends the life of the pointers that GetAssetMapOfVariant has handed out.
    _AssetMaps.clear();
    const auto read = [this](const Json& aDocument) {
        _AssetMaps = ReadLineUp(aDocument);
        // Set while reading, so it is already true when ASSET_MAPPING_LOADED goes out.
        _Loaded = true;
    };
    LoadDocument({.Url = Config::GetDataDocument("prefabs"),
                  .FileId = "mapping",
                  .Read = read,
                  .OnLoaded = [this] { SendNotification(OrvexBikesNotes::ASSET_MAPPING_LOADED); },
                  .Retry = [this] { LoadData(); }});
}

// Finds the bundle with the latest year, then keeps the variants that it serves, in their given
// order. If a is in bundle X of 2019 and b and c are in bundle Y of 2020, the result is b and c.
// The second step compares bundles, not years, so an older variant in the same bundle stays.
QStringList AssetMappingProxy::GetValidVariants(const QStringList& aVariants) const {
    int bestYear = 0;
    QString bestBundle;
    for (const QString& id : aVariants) {
        const AssetMapVO* map = GetAssetMapOfVariant(id);
        // A variant without a map has year 0 and never gets past this test, so map is not null
        // inside. On equal years the first bundle found is kept.
        if (const int year = map ? LastYear(*map) : 0; year > bestYear) {
            bestYear = year;
            bestBundle = map->AssetBundle;
        }
    }
    if (bestBundle.isEmpty())
        return {};

    QStringList valid = aVariants;
    valid.removeIf([&](const QString& aId) {
        const AssetMapVO* map = GetAssetMapOfVariant(aId);
        return !map || map->AssetBundle != bestBundle;
    });
    return valid;
}

const AssetMapVO* AssetMappingProxy::GetAssetMapOfVariant(const QString& aVariantId) const {
    // An empty ID must not match an entry that happens to list an empty variant.
    if (aVariantId.isEmpty())
        return nullptr;
    return FindIf(_AssetMaps, [&](const AssetMapVO& aMap) { return aMap.Variants.contains(aVariantId); });
}

// The bike must have its variant and colour set, as both are dereferenced unchecked;
// GetBikePartList needs the same.
bool AssetMappingProxy::HasAssetInMapping(const BikeVO& aBike, const QString& aID) const {
    const AssetMapVO* map = GetAssetMapOfVariant(aBike.Variant->ID);
    return map && std::ranges::any_of(map->ConfigParts, [&](const AssetPartVO& aPart) {
               return ShowsAccessory(aPart, aID, aBike.Color->AssetID);
           });
}

QStringList AssetMappingProxy::GetBikePartList(const BikeVO& aBike) const {
    const AssetMapVO* map = GetAssetMapOfVariant(aBike.Variant->ID);
    if (!map)
        return {};
    const QString& colour = aBike.Color->AssetID;
    DebugLogger::Log("config parts of bike variant: " + aBike.Variant->ID + " : Colour AssetID: " + colour + " : " +
                     QString::number(map->ConfigParts.size()));

    // Accessories are fitted in the bike's order, and that order matters: a later one can replace
    // a part that an earlier one has added, but not the other way round.
    QStringList names = StandardParts(*map, aBike);
    for (const auto& accessory : aBike.Accessories)
        for (const AssetPartVO& part : map->ConfigParts)
            if (ShowsAccessory(part, accessory->ID, colour))
                FitPart(names, part, *map, colour);
    return names;
}

} // namespace Orvex::Bikes::Model::Proxies
