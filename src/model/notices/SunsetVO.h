#pragma once

#include "platform/storage/Json.h"

#include <QDateTime>

namespace Orvex::Bikes::Model::VO {

/// The maker's announcement that the application is being withdrawn.
struct SunsetVO {
    /// The moment from which it stops serving.
    QDateTime SunsetDate = QDateTime::currentDateTime();
    /// The notice's texts, by market and then by name.
    Json Content = Json::object();
};

} // namespace Orvex::Bikes::Model::VO
