#pragma once

#include <map>

#include <QLocale>

namespace Orvex::Bikes::Model {

namespace Proxies {
class LocalizationProxy;
}

/// Texts and prices in the current market, for code that has no proxy at hand. Without a localisation proxy every text
/// is its default and prices are plain numbers.
class LanguageUtilities {
public:
    /// Set by the proxy for as long as it lives.
    static inline Proxies::LocalizationProxy* TheLocalizationProxy = nullptr;

    /// The text of an upper-case key; aDefault when it is missing or empty.
    static QString GetText(const QString& aName, const QString& aDefault = {});
    /// The current market's entry of a map from market to text.
    static QString GetText(const std::map<QString, QString>& aLocalizedTexts);

    static QString GetFormattedPrice(float aPrice, bool aHideWhenZero);
    /// The current market's entry of a map from market to price; empty when there is none or it is zero.
    static QString GetFormattedPrice(const std::map<QString, float>& aLocalizedPrices);

    /// aValue, or its first aLength characters and aSuffix when it is longer.
    static QString GetTextLimit(const QString& aValue, int aLength, const QString& aSuffix);

    /// The market code that the device's language suggests.
    static QString GetSystemLocale();
    static QString MapLanguageToLocale(QLocale::Language aLanguage);
};

} // namespace Orvex::Bikes::Model
