#pragma once

#include "core/dialogs/DisclaimerVO.h"

/// What the configure panel and the shop list say about accessories, in the current language.
namespace Orvex::Bikes::View::AccessoryTexts {

/// The caption of the button that adds an accessory, or removes a fitted one.
QString Action(bool aIsFitted);

/// What stands before a part number.
QString PartNumberTitle();

QString CustomisedPartLabel();
Core::Model::VO::DisclaimerVO CustomisedPartDisclaimer();

} // namespace Orvex::Bikes::View::AccessoryTexts
