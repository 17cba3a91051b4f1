/*
 * Builds the web links that the application offers, with details of the current bike in their
 * queries. The dealer, booking and video links go through GetLink, which takes the page from the
 * localised texts and adds the campaign. The save and reserve links go through GetAccountLink,
 * which uses a fixed page and describes the whole configuration, prices included. Values taken
 * from the bike are percent-encoded before they are joined, so they cannot break up the query.
 */
#include "model/links/LinksProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "model/bike/BikeProxy.h"
#include "model/configuration/Config.h"
#include "model/configure/PricingProxy.h"
#include "model/localization/LocalizationProxy.h"
#include "model/state/ApplicationProxy.h"

#include <charconv>

namespace Orvex::Bikes::Model::Proxies {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

QString Encode(const QString& aValue) {
    return QUrl::toPercentEncoding(aValue);
}

// Encoding comes before joining, so a comma inside an id becomes %2C and the plain commas only
// separate ids.
QString EncodeList(QStringList aValues) {
    std::ranges::transform(aValues, aValues.begin(), Encode);
    return aValues.join(',');
}

/// As few digits as name the price: 129.99, not the 129.99000549 that it would be as a double.
QString PlainNumber(float aPrice) {
    // Room for every float: in fixed notation the largest has 39 digits, and the shortest form of
    // the smallest still stays under 64 characters.
    std::array<char, 64> digits;
    const auto written = std::to_chars(digits.begin(), digits.end(), aPrice, std::chars_format::fixed);
    return QString::fromLatin1(digits.data(), written.ptr - digits.data());
}

/// Continues the page's own query if it has one, and stays before its fragment.
QString WithQuery(QString aPage, const QString& aQuery) {
    // With the query "b=2", "page?a=1#top" becomes "page?a=1&b=2#top", and "page#top" becomes
    // "page?b=2#top".
    const QString address = aPage.section('#', 0, 0);
    return aPage.insert(address.size(), (address.contains('?') ? '&' : '?') + aQuery);
}

// True for an empty text as well, but GetLink has returned by then. A plus sign or a space makes
// it false.
bool IsPhoneNumber(const QString& aText) {
    return std::ranges::all_of(aText, [](QChar aCharacter) { return aCharacter >= '0' && aCharacter <= '9'; });
}

QString TextKeyOf(const QString& aType) {
    static const QHash<QString, QString> KEYS{
        {LinksProxy::SAVE, "LINK_SAVE"},           {LinksProxy::RESERVE, "LINK_RESERVE"},
        {LinksProxy::BOOK, "LINK_TEST_RIDE"},      {LinksProxy::FIND, "LINK_DEALER_FORM"},
        {LinksProxy::VIDEO, "LINK_VIDEO_GALLERY"},
    };
    // An unknown type gives an empty key, for which GetLink returns an empty link.
    return KEYS.value(aType);
}

} // namespace

QString LinksProxy::GetFindDealerLink(bool aIncludeModel) const {
    return GetLink(FIND, aIncludeModel ? GetModelParameter() : QString());
}

QString LinksProxy::GetBookLink() const {
    return GetLink(BOOK, GetModelParameter());
}

QString LinksProxy::GetVideoGalleryLink() const {
    return GetLink(VIDEO, GetModelParameter());
}

QString LinksProxy::GetSaveLink() const {
    const QString link = GetAccountLink("MS");
    DebugLogger::Log("build save link... " + link);
    return link;
}

QString LinksProxy::GetReserveLink() const {
    const QString link = GetAccountLink("MR");
    DebugLogger::Log("build reserve link... " + link);
    return link;
}

QString LinksProxy::GetModelParameter() const {
    const auto bike = TheBikeProxy()->Bike();
    // The leading "?" is a marker for GetLink, which cuts it off again. Without a bike the link
    // simply has no model.
    return bike ? "?model=" + Encode(bike->Model) : QString();
}

QString LinksProxy::GetLink(const QString& aType, const QString& aArguments) const {
    const QString key = TextKeyOf(aType);
    const QString base = key.isEmpty() ? QString() : TheLocalizationProxy()->GetText(key);
    if (base.isEmpty())
        return {};

    QString query = "utm_source=configurator&utm_medium=app&utm_campaign=" + GetCampaign();
    // Puts the arguments ahead of the campaign: "?model=X" makes the query
    // "model=X&utm_source=configurator" and so on.
    if (aArguments.contains('?'))
        query.prepend(aArguments.section('?', 1) + '&');
    // A market may give a telephone number instead of a page. The query is then left out.
    const QString link = IsPhoneNumber(base) ? "tel://" + base : WithQuery(base, query);
    DebugLogger::Log("LINK : " + link);
    return link;
}

QString LinksProxy::GetCampaign() const {
    const Enums::ApplicationState state = TheApplicationProxy()->State();
    // Tested first, so the shop list counts as ItemList whatever IsConfigState says of it.
    if (state == Enums::ApplicationState::ShopList)
        return "ItemList";
    return ApplicationProxy::IsConfigState(state) ? "Configurator" : "Menu";
}

QString LinksProxy::GetAccountLink(const QString& aAction) const {
    QStringList query{"section=bikes", "action=" + aAction};
    // Without a bike, only the section and the action are sent. With one, its Variant and Color
    // must be set, as both are dereferenced here.
    if (const auto bike = TheBikeProxy()->Bike()) {
        query += {
            "locale=" + Encode(TheLocalizationProxy()->Market()),
            "bike-model=" + Encode(bike->Model),
            "bike-variant=" + Encode(bike->Variant->ID),
            "bike-color-code=" + Encode(bike->Color->ID),
            "bike-short-url=",
            "bike-long-url=",
            "selected-accessories=" + EncodeList(bike->Accessories.IDs()),
            "bike-base-price=" + PlainNumber(ThePricingProxy()->BikePrice()),
            "bike-total-price=" + PlainNumber(ThePricingProxy()->TotalPrice()),
        };
    }
    return WithQuery(Configuration::Config::ACCOUNT_PAGE, query.join('&'));
}

} // namespace Orvex::Bikes::Model::Proxies
