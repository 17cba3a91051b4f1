/*
 * Looks the accessory texts up anew on each call and keeps none of them, so a caller that holds on
 * to a string has to ask again after a change of language.
 */
#include "screens/configure/common/AccessoryTexts.h"

#include "model/localization/LanguageUtilities.h"

namespace Orvex::Bikes::View::AccessoryTexts {

using Model::LanguageUtilities;

// The caption names what a tap will do, not the present state: true, for a fitted accessory, gives
// the remove text.
QString Action(bool aIsFitted) {
    return LanguageUtilities::GetText(aIsFitted ? "APP_CONFIGURATION_REMOVE" : "APP_CONFIGURATION_ADD", "N/A")
        .toUpper();
}

QString PartNumberTitle() {
    // The colon and the space are added after the lookup, so the part number can be appended
    // directly.
    return LanguageUtilities::GetText("APP_CATALOGUE_FILTER_PART_NUMBER", "Part Number") + ": ";
}

QString CustomisedPartLabel() {
    return LanguageUtilities::GetText("APP_CUSTOMISED_PART_DISCLAIMER_LABEL", "Customised Part");
}

Core::Model::VO::DisclaimerVO CustomisedPartDisclaimer() {
    return {.Title = LanguageUtilities::GetText("APP_CUSTOMISED_PART_DISCLAIMER_TITLE", "N/A"),
            .Intro = LanguageUtilities::GetText("APP_CUSTOMISED_PART_DISCLAIMER_INTRO", "N/A"),
            .Body = LanguageUtilities::GetText("APP_CUSTOMISED_PART_DISCLAIMER_BODY", "N/A"),
            .CloseText = LanguageUtilities::GetText("APP_CUSTOMISED_PART_DISCLAIMER_CLOSE", "N/A")};
}

} // namespace Orvex::Bikes::View::AccessoryTexts
