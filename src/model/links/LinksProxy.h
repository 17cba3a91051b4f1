#pragma once

#include "model/base/BaseProxy.h"

namespace Orvex::Bikes::Model::Proxies {

/// Builds the links to the maker's web pages. A link that the market does not have is empty.
class LinksProxy : public BaseProxy {
public:
    static constexpr char NAME[] = "LinksProxy";

    static constexpr char SAVE[] = "Save configuration";
    static constexpr char RESERVE[] = "Reserve Bike";
    static constexpr char BOOK[] = "Book A Test Ride";
    static constexpr char FIND[] = "Contact a dealer";
    static constexpr char VIDEO[] = "Gallery";
    static constexpr char NATIVE[] = "NativeChannel";
    static constexpr char WEB[] = "WebChannel";

    LinksProxy() : BaseProxy(NAME) {}

    QString GetFindDealerLink(bool aIncludeModel) const;
    QString GetBookLink() const;
    QString GetVideoGalleryLink() const;

    /// The account page, with the whole of the current configuration.
    QString GetSaveLink() const;
    QString GetReserveLink() const;

    /// "?model=" and the current model; empty without a bike.
    QString GetModelParameter() const;

    /// The market's page or telephone number for a link type. aArguments is an encoded query, with its "?".
    QString GetLink(const QString& aType, const QString& aArguments = {}) const;

private:
    QString GetCampaign() const;
    QString GetAccountLink(const QString& aAction) const;
};

} // namespace Orvex::Bikes::Model::Proxies
