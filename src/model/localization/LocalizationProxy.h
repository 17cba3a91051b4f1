#pragma once

#include "model/base/BaseProxy.h"
#include "model/localization/NumberFormat.h"
#include "model/localization/RegionVO.h"
#include "model/localization/TextVO.h"

#include <QHash>

namespace Orvex::Bikes::Model::Proxies {

/// The markets on offer, the user's choice among them, and its texts and price format.
///
/// Loads follow each other: LoadRegions ends in REGIONS_LOADED, whose command calls Load, which ends in
/// LANGUAGE_LOADED, whose command loads the range. SetMarket enters that chain at Load.
class LocalizationProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "LocalizationProxy";
    static constexpr char DEFAULT_NULL_VALUE[] = "N/A";
    static constexpr char DEFAULT_LOCALE[] = "en";
    static constexpr char PLAYER_PREFS_LOCALE_KEY[] = "Locale";

    LocalizationProxy();
    ~LocalizationProxy() override;

    /// The stored market or, without one, that of the device's language; DEFAULT_LOCALE if that is not on offer.
    QString Market() const;
    void SetMarket(const QString& aMarket);
    bool HasMarketStored() const;

    bool Loaded() const { return !_ActiveLocaleData.isEmpty() && !_Regions.empty(); }
    const std::vector<VO::RegionVO>& Regions() const { return _Regions; }
    /// None before the first texts, and for a market whose culture is unknown.
    const std::optional<Model::NumberFormat>& NumberFormat() const { return _NumberFormat; }

    /// Screens hide whatever leads out of the application while it is on.
    bool KioskMode() const { return _KioskMode; }
    void SetKioskMode(bool aIsOn) { _KioskMode = aIsOn; }

    void LoadRegions();
    void Load(const QString& aLanguage);

    /// Keys are upper case and compared exactly.
    QString GetText(const QString& aKey, const QString& aDefault = {}) const;
    QString GetText(const QString& aKey, const QString& aLanguage, const QString& aDefault) const;

    void RegisterChild(const VO::TextVO& aText);
    void UpdateChildren();
    void UpdateNumberFormat();

private:
    using TextTable = QHash<QString, QString>;

    void ReadRegions(const Json& aDocument);
    void ReadTexts(const Json& aDocument, const QString& aLanguage);
    bool IsOnOffer(const QString& aMarket) const;

    std::vector<VO::RegionVO> _Regions;
    QHash<QString, TextTable> _LocaleDatas;
    TextTable _ActiveLocaleData;
    QString _RequestedLanguage;
    std::vector<VO::TextVO> _TextChildren;
    std::optional<Model::NumberFormat> _NumberFormat;
    bool _KioskMode = false;
};

} // namespace Orvex::Bikes::Model::Proxies
