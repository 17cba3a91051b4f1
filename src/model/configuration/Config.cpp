/*
 * Picks the text for sharing a model: its own hash tag or a general localized text.
 */
#include "model/configuration/Config.h"

#include "model/localization/LanguageUtilities.h"

namespace Orvex::Bikes::Configuration {

QString Config::GetShareHashTag(const QString& aModelName) {
    static const QStringList TAGGED_MODELS{"Lumetra", "Quessar", "Morvane"};
    // The match is case-sensitive: "Lumetra" gives "#lumetra", but "lumetra" gets the general
    // text.
    if (TAGGED_MODELS.contains(aModelName))
        return '#' + aModelName.toLower();
    return Model::LanguageUtilities::GetText("APP_SHARE_FACEBOOK_SHARE", "N/A");
}

} // namespace Orvex::Bikes::Configuration
