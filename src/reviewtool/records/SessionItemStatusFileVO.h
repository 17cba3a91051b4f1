#pragma once

#include <QString>

namespace Orvex::ReviewTool::Model::VO {

/// A picture attached to a decision.
struct SessionItemStatusFileVO {
    QString fileName;
    QString fileType;
    QString filePath;
    /// The picture as a data address, when it is sent.
    QString dataUrl;
};

} // namespace Orvex::ReviewTool::Model::VO
