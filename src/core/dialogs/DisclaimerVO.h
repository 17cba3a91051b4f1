#pragma once

#include <QString>

namespace Orvex::Core::Model::VO {

/// What the disclaimer panel shows.
struct DisclaimerVO {
    QString Title;
    QString Intro;
    QString Body;
    QString CloseText;
};

} // namespace Orvex::Core::Model::VO
