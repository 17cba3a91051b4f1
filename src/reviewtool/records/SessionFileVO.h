#pragma once

#include <QString>

namespace Orvex::ReviewTool::Model::VO {

/// A file of the session's model on the service: a bundle, or the manifest (type "json").
struct SessionFileVO {
    QString fileName;
    QString fileType;
    QString filePath;
    QString data;
};

} // namespace Orvex::ReviewTool::Model::VO
