#pragma once

#include <QString>

#include <any>

namespace Orvex::Bikes::View::Components::Settings {

/// One entry of a ScrollList.
struct ListItem {
    QString Label;

    /// Whatever the list's user wants back; a market's entry carries its locale as a QString.
    std::any Data;
};

} // namespace Orvex::Bikes::View::Components::Settings
