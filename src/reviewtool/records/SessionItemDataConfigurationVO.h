#pragma once

#include <QStringList>

namespace Orvex::ReviewTool::Model::VO {

/// The bike that an item shows: its model, its bundle, its parts and the background.
struct SessionItemDataConfigurationVO {
    QString modelName;
    QString prefabName;
    QStringList parts;
    int universe = 0;
};

} // namespace Orvex::ReviewTool::Model::VO
