#pragma once

#include "reviewtool/records/UserVO.h"

#include <array>
#include <optional>
#include <vector>

// The records as the review service writes and reads them. An absent key leaves the default.
namespace Orvex::ReviewTool::Model::VO {

struct SessionFileVO {
    QString fileName;
    QString fileType;
    QString filePath;
    QString data;
};

struct SessionDataVO {
    std::vector<SessionFileVO> files;
};

struct SessionItemDataCameraVO {
    bool locked = false;
    std::vector<float> rotXLimits;
    std::vector<float> rotYLimits;
    std::vector<float> zoomLimits;
    std::vector<float> attitude;
    std::vector<float> position;
    float zoom = 0;
};

struct SessionItemDataConfigurationVO {
    QString modelName;
    QString prefabName;
    QStringList parts;
    int universe = 0;
};

struct SessionItemDataVO {
    SessionItemDataCameraVO camera;
    SessionItemDataConfigurationVO configuration;
};

struct SessionItemStatusFileVO {
    QString fileName;
    QString fileType;
    QString filePath;
    /// The picture as a data address, when it is sent.
    QString dataUrl;
};

struct SessionItemStatusCameraDataVO {
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
};

struct SessionItemStatusDataVO {
    std::vector<SessionItemStatusFileVO> files;
    std::optional<SessionItemStatusCameraDataVO> camera;
};

/// One decision on an item.
struct SessionItemStatusVO {
    QString _id;
    QString siid;
    QString comment;
    QString status;
    UserVO creator;
    std::optional<SessionItemStatusDataVO> data;
    QString createdAt;
    QString updatedAt;
    bool closed = false;
};

struct SessionItemVO {
    QString _id;
    QString sid;
    QString title;
    QString description;
    SessionItemDataVO data;
    QString createdAt;
    QString updatedAt;
    /// Oldest first.
    std::vector<SessionItemStatusVO> status;
};

struct SessionVO {
    QString _id;
    QString title;
    QString description;
    UserVO creator;
    UserVO artist;
    UserVO reviewer;
    UserVO approver;
    QString status;
    SessionDataVO data;
    QString createdAt;
    QString updatedAt;
    std::vector<SessionItemVO> sessionItems;
};

} // namespace Orvex::ReviewTool::Model::VO
