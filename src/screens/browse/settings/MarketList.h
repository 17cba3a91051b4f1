#pragma once

#include "screens/browse/picker/ScrollList.h"

namespace Orvex::Bikes::View::Components::Settings {

/// A ScrollList seen as a list of markets, each known by its locale. It does not own the list.
class MarketList {
public:
    explicit MarketList(ScrollList& aList) : _List(aList) {}

    /// Empty for an entry that carries none.
    static QString LocaleOf(const ListItem& aItem);

    /// Stays on the market that was centred.
    void SetCountries(std::vector<ListItem> aItems);

    /// The centred market; the default one while there is none.
    QString GetCurrentCountry() const;

    /// Marks that market as the selected one and scrolls to it.
    void SetCurrentCountry(const QString& aCountry, float aDuration);

private:
    ScrollList& _List;
};

} // namespace Orvex::Bikes::View::Components::Settings
