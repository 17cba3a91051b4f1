#pragma once

#include <QStringList>

namespace Orvex::RenderServer::Model::VO {

/// Which cached model to show, with which of its part objects.
struct RequestModelUpdateVO {
    QString AssetBundle;
    QStringList Parts;
};

} // namespace Orvex::RenderServer::Model::VO
