/*
 * Looks up texts, prices and locale codes through one static pointer, TheLocalizationProxy, and
 * falls back to defaults while it is null. The map overloads first pick the current market's
 * entry; the one for prices then hands its number to the formatter. GetSystemLocale turns the
 * device language into a market code, which LocalizationProxy::Market uses when no market is
 * stored.
 */
#include "model/localization/LanguageUtilities.h"

#include "baselib/logging/DebugLogger.h"
#include "model/localization/LocalizationProxy.h"
#include "platform/device/SystemLanguage.h"

namespace Orvex::Bikes::Model {

using Proxies::LocalizationProxy;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

// A market without an entry yields T(), an empty text or a price of 0; the DEFAULT_LOCALE entry is
// not tried in its place. That key is used only while no proxy is set.
template <class T>
T OfCurrentMarket(const std::map<QString, T>& aByMarket) {
    const LocalizationProxy* localization = LanguageUtilities::TheLocalizationProxy;
    const auto entry = aByMarket.find(localization ? localization->Market() : LocalizationProxy::DEFAULT_LOCALE);
    return entry == aByMarket.end() ? T() : entry->second;
}

} // namespace

QString LanguageUtilities::GetText(const QString& aName, const QString& aDefault) {
    if (aName.isEmpty())
        return {};
    const QString text = TheLocalizationProxy ? TheLocalizationProxy->GetText(aName, aDefault) : aDefault;
    // The proxy returns aDefault for a missing key, so a missing key is logged only when the
    // default is null as well.
    if (text.isNull())
        DebugLogger::LogWarning("LanguageUtilities :: no entry for : " + aName);
    return text.isEmpty() ? aDefault : text;
}

QString LanguageUtilities::GetText(const std::map<QString, QString>& aLocalizedTexts) {
    return OfCurrentMarket(aLocalizedTexts);
}

QString LanguageUtilities::GetFormattedPrice(float aPrice, bool aHideWhenZero) {
    if (aPrice == 0 && aHideWhenZero)
        return {};
    if (!TheLocalizationProxy || !TheLocalizationProxy->NumberFormat())
        return QString::number(aPrice, 'f', 2);
    // Whole amounts in francs lose their zeros: 1250 arrives as "1,250.00 CHF" and leaves as
    // "1,250.- CHF", while 1250.50 keeps its decimals.
    return TheLocalizationProxy->NumberFormat()->Currency(aPrice).replace(".00 CHF", ".- CHF");
}

// A missing entry counts as 0, and hiding zeros keeps it from being shown as a price.
QString LanguageUtilities::GetFormattedPrice(const std::map<QString, float>& aLocalizedPrices) {
    return GetFormattedPrice(OfCurrentMarket(aLocalizedPrices), true);
}

// Counts code points, not UTF-16 units, so a cut never splits a surrogate pair. The suffix comes
// on top of the limit: "abcdef" with 4 and "..." gives "abcd...". A negative length leaves just
// the suffix.
QString LanguageUtilities::GetTextLimit(const QString& aValue, int aLength, const QString& aSuffix) {
    const std::u32string characters = aValue.toStdU32String();
    if (std::ssize(characters) <= aLength)
        return aValue;
    return QString::fromUcs4(characters.data(), std::max(aLength, 0)) + aSuffix;
}

QString LanguageUtilities::GetSystemLocale() {
    return MapLanguageToLocale(SystemLanguage());
}

QString LanguageUtilities::MapLanguageToLocale(QLocale::Language aLanguage) {
    using enum QLocale::Language;
    // The codes are spelled as the product service spells them.
    static const std::map<QLocale::Language, QString> LOCALES{
        {Afrikaans, "af-ZA"},
        {Arabic, "ar-SA"},
        {Basque, "eu-ES"},
        {Belarusian, "be-BY"},
        {Bulgarian, "en"},
        {Catalan, "ca-ES"},
        {Chinese, "zh-CN"},
        {Czech, "cs-CZ"},
        {Danish, "da-DK"},
        {Dutch, "nl-NL"},
        {English, "en-GB"},
        {Estonian, "et-EE"},
        {Faroese, "fo-FO"},
        {Finnish, "fi-FI"},
        {French, "fr-FR"},
        {German, "de-DE"},
        {Greek, "el-GR"},
        {Hebrew, "iw-IL"},
        {Hungarian, "hu-HU"},
        {Icelandic, "is-IS"},
        {Indonesian, "in-ID"},
        {Italian, "it-IT"},
        {Japanese, "ja-JP"},
        {Korean, "ko-KR"},
        {Latvian, "lv-LV"},
        {Lithuanian, "lt-LT"},
        {NorwegianBokmal, "no-NO"},
        {NorwegianNynorsk, "no-NO"},
        {Polish, "pl-PL"},
        {Portuguese, "pt-PT"},
        {Romanian, "ro-RO"},
        {Russian, "ru-RU"},
        {Serbian, "sr-RS"},
        {Croatian, "sr-RS"},
        {Slovak, "sk-SK"},
        {Slovenian, "sl-SI"},
        {Spanish, "es-ES"},
        {Swedish, "sv-SE"},
        {Thai, "th-TH"},
        {Turkish, "tr-TR"},
        {Ukrainian, "uk-UA"},
        {Vietnamese, "viVN"},
    };
    // A language outside the table takes DEFAULT_LOCALE.
    const auto locale = LOCALES.find(aLanguage);
    return locale == LOCALES.end() ? LocalizationProxy::DEFAULT_LOCALE : locale->second;
}

} // namespace Orvex::Bikes::Model
