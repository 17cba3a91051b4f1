#pragma once

#include "platform/math/Math.h"

#include <QDateTime>
#include <QImage>

#include <memory>

namespace Orvex::ReviewTool::Model::VO {

/// A snapshot with marks and a comment on an item: one being written, or one read back from a stored decision.
struct AnnotationVO {
    QString uuid;
    QString sessionItemID;
    /// The decision's id.
    QString itemID;
    Vector3 cameraPosition{0};
    /// Euler angles in degrees.
    Vector3 cameraRotation{0};
    float cameraFOV = 35;
    QImage annotatedImage;
    QImage referenceImage;
    QString comments;
    /// A decision word.
    QString sessionItemStatus;
    /// The author's full name.
    QString user;
    QString annotatedImageUrl;
    QString referenceImageUrl;
    QDateTime date;
};

using AnnotationPtr = std::shared_ptr<const AnnotationVO>;

} // namespace Orvex::ReviewTool::Model::VO
