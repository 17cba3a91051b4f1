#pragma once

#include <QQmlComponent>
#include <QString>

namespace Orvex::Bikes::View::Components {

/// A row of the filter list: a bike model, a bike category heading it, or an accessory category.
struct FilterItem {
    QString Value;
    QString Label;
    QString Type; ///< "Models" or "Categories".
    bool Selected = false;
    QQmlComponent* Template = nullptr; ///< Null for the list's model row.
};

} // namespace Orvex::Bikes::View::Components
