#pragma once

#include "screens/configure/common/ChoiceLabels.h"

namespace Orvex::Bikes::View::Components {

/// One button of the category menu.
class ConfigureMenuViewItem : public Orvex::Bikes::View::Components::ChoiceLabels {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Kept as the object's name, which is what a click reports.
    QString CategoryID() const { return Name(); }
    void SetCategoryID(const QString& aID) { Object()->SetName(aID); }
};

} // namespace Orvex::Bikes::View::Components
