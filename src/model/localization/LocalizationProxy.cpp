/*
 * Keeps the market list, one text table per loaded language and the price format, and stores the
 * chosen market in the settings. The market is not held in a member: Market works it out from the
 * settings, the device language and _Regions on each call, so its answer can change once the
 * regions are read. Loaded texts go into _LocaleDatas and become _ActiveLocaleData, from which the
 * registered text elements are filled. Other code reaches the same tables through
 * LanguageUtilities, which the constructor points at this object.
 */
#include "model/localization/LocalizationProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "core/configuration/Config.h"
#include "core/notes/OrvexBikesNotes.h"
#include "model/dialogs/ReportNoRoom.h"
#include "model/localization/LanguageUtilities.h"
#include "platform/storage/StoredSettings.h"

namespace Orvex::Bikes::Model::Proxies {

using Controller::Notes::OrvexBikesNotes;
using Core::Configuration::Config;
using Core::Model::Enums::ApiEndpoint;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

QString StoredMarket() {
    return StoredSettings::GetString(LocalizationProxy::PLAYER_PREFS_LOCALE_KEY);
}

VO::RegionVO ReadRegion(const Json& aRegion) {
    return {GetString(aRegion, "locale"), GetString(aRegion, "name"), GetString(aRegion, "appName")};
}

// The fallback serves for a missing and for an empty text, and is upper-cased like any other:
// default "Gear" with IsUpperCase shows "GEAR". An element may have been destroyed since it was
// registered, in which case its QPointer is null.
void UpdateChild(const VO::TextVO& aChild) {
    const QString fallback = aChild.Default.isEmpty() ? LocalizationProxy::DEFAULT_NULL_VALUE : aChild.Default;
    const QString text = LanguageUtilities::GetText(aChild.Key, fallback);
    if (aChild.TextElement)
        aChild.TextElement->SetText(aChild.IsUpperCase ? text.toUpper() : text);
}

} // namespace

LocalizationProxy::LocalizationProxy() : BaseProxy(NAME) {
    LanguageUtilities::TheLocalizationProxy = this;
}

LocalizationProxy::~LocalizationProxy() {
    // If another proxy has registered itself since, its pointer must stay.
    if (LanguageUtilities::TheLocalizationProxy == this)
        LanguageUtilities::TheLocalizationProxy = nullptr;
}

// Until the regions are read nothing is on offer, so the answer is DEFAULT_LOCALE even with a
// market stored. Codes must match a region's Locale exactly.
QString LocalizationProxy::Market() const {
    const QString stored = StoredMarket();
    const QString candidate = stored.isEmpty() ? LanguageUtilities::GetSystemLocale() : stored;
    return IsOnOffer(candidate) ? candidate : DEFAULT_LOCALE;
}

void LocalizationProxy::SetMarket(const QString& aMarket) {
    // A market in force only through the device language still has to be stored when the user
    // picks it. With nothing stored and Market() giving "de-DE", SetMarket("de-DE") therefore goes
    // on.
    if (aMarket == Market() && HasMarketStored())
        return;
    if (aMarket.isEmpty())
        qCritical("no locale string set for Market!");
    // A market that cannot be kept would be in force only until the next start, so it is not taken at all.
    if (!StoredSettings::SetString(PLAYER_PREFS_LOCALE_KEY, aMarket))
        return ReportNoRoom(*this);
    // Must come after the storing, because it asks Market(), which reads the setting.
    UpdateNumberFormat();
    SendNotification(OrvexBikesNotes::MARKET_UPDATE, aMarket);
}

bool LocalizationProxy::HasMarketStored() const {
    return !StoredMarket().isEmpty();
}

bool LocalizationProxy::IsOnOffer(const QString& aMarket) const {
    return std::ranges::find(_Regions, aMarket, &VO::RegionVO::Locale) != _Regions.end();
}

void LocalizationProxy::LoadRegions() {
    LoadDocument({
        .Url = Config::GetEndPoint(ApiEndpoint::Regions),
        .FileId = "regions",
        .Read = [this](const Json& aDocument) { ReadRegions(aDocument); },
        .OnLoaded = [this] { SendNotification(OrvexBikesNotes::REGIONS_LOADED, Market()); },
        .Retry = [this] { LoadRegions(); },
    });
}

void LocalizationProxy::ReadRegions(const Json& aDocument) {
    std::vector<VO::RegionVO> regions = ReadList(aDocument, "regions", ReadRegion);
    // Thrown before _Regions is touched, so an earlier list survives an empty document.
    if (regions.empty())
        throw std::runtime_error("The market list is empty");
    _Regions = std::move(regions);

    // A stored market that has left the list is overwritten with DEFAULT_LOCALE. It still counts
    // as stored, so the device language is not consulted afterwards.
    if (HasMarketStored() && !IsOnOffer(StoredMarket())) {
        qWarning().noquote() << "Stored locale not in Regions:" << StoredMarket();
        StoredSettings::SetString(PLAYER_PREFS_LOCALE_KEY, DEFAULT_LOCALE);
    }
}

void LocalizationProxy::Load(const QString& aLanguage) {
    const QString language = aLanguage.isEmpty() ? DEFAULT_LOCALE : aLanguage;
    // Remembers the latest request, against which IsStale compares. If "fr-FR" is asked for while
    // "de-DE" is still loading, the "de-DE" load becomes stale, and a retry of either asks for
    // "fr-FR".
    _RequestedLanguage = language;
    LoadDocument({
        .Url = Config::GetEndPoint(ApiEndpoint::Copy, language),
        .FileId = "locale-" + language,
        .Read = [this, language](const Json& aDocument) { ReadTexts(aDocument, language); },
        .OnLoaded = [this] { SendNotification(OrvexBikesNotes::LANGUAGE_LOADED); },
        .Retry = [this] { Load(_RequestedLanguage); },
        .IsStale = [this, language] { return language != _RequestedLanguage; },
    });
}

void LocalizationProxy::ReadTexts(const Json& aDocument, const QString& aLanguage) {
    DebugLogger::LogWarning("GetLocaleData: " + aLanguage);
    // Judged by itself: one without texts would otherwise pass on a table that an earlier load has filled.
    TextTable texts = _LocaleDatas.value(aLanguage);
    qsizetype read = 0;
    for (const auto& [key, text] : GetObject(aDocument, "copy").items()) {
        if (text.is_null())
            continue;
        // Upper-cased here because lookups compare keys exactly. The new text replaces an earlier
        // one, while keys that this document lacks or sets to null keep the text of the earlier
        // load.
        texts.insert(QString::fromStdString(key).toUpper(), AsString(text));
        ++read;
    }
    if (read == 0)
        throw std::runtime_error("No texts for " + aLanguage.toStdString());

    // Reached only with at least one text read; a document without any leaves both tables as they
    // were.
    _ActiveLocaleData = _LocaleDatas[aLanguage] = texts;
    UpdateNumberFormat();
}

QString LocalizationProxy::GetText(const QString& aKey, const QString& aDefault) const {
    return _ActiveLocaleData.value(aKey, aDefault);
}

// Reads the table of any language loaded so far without making it active; for one not loaded the
// result is aDefault.
QString LocalizationProxy::GetText(const QString& aKey, const QString& aLanguage, const QString& aDefault) const {
    return _LocaleDatas.value(aLanguage).value(aKey, aDefault);
}

void LocalizationProxy::RegisterChild(const VO::TextVO& aText) {
    // Entries whose element is gone are dropped here, so the list does not grow with each screen
    // that comes and goes.
    std::erase_if(_TextChildren, [](const VO::TextVO& aChild) { return !aChild.TextElement; });
    _TextChildren.push_back(aText);
    // Before the first texts the element is left alone; UpdateChildren fills it after
    // LANGUAGE_LOADED.
    if (!_ActiveLocaleData.isEmpty())
        UpdateChild(aText);
}

void LocalizationProxy::UpdateChildren() {
    // Walks a copy, so that a RegisterChild reached from SetText can change _TextChildren without
    // upsetting the loop.
    std::ranges::for_each(std::vector(_TextChildren), UpdateChild);
}

void LocalizationProxy::UpdateNumberFormat() {
    // An unknown culture leaves this empty, and LanguageUtilities then writes plain numbers with
    // two decimals.
    _NumberFormat = NumberFormat::ForMarket(Market());
    if (!_NumberFormat)
        DebugLogger::Log("Error setting CultureInfo: {0}", "unknown culture " + Market());
}

} // namespace Orvex::Bikes::Model::Proxies
