/*
 * Loads the list of introductory videos into a map by id and decides which may still be shown. The
 * map lasts until the next load or ClearData, while the seen marks live in the stored settings
 * under a prefixed key and so outlast both. A video is offered when it is in the map and has no
 * mark.
 */
#include "model/onboarding/OnBoardingProxy.h"

#include "core/configuration/Config.h"
#include "core/notes/OrvexBikesNotes.h"
#include "platform/storage/StoredSettings.h"

namespace Orvex::Bikes::Model::Proxies {

namespace {

QString SeenKey(const QString& aId) {
    return OnBoardingProxy::PREFS_PREFIX + aId;
}

// Fills the text keys and the times only; the id and the localised pair stay empty here.
VO::OnBoardingContentVO ReadCaption(const Json& aCaption) {
    return {
        .Title = GetString(aCaption, "title"),
        .Description = GetString(aCaption, "details"),
        .Start = GetFloat(aCaption, "start"),
        .End = GetFloat(aCaption, "end"),
    };
}

std::map<QString, VO::OnBoardingVO> ReadOnBoardings(const Json& aDocument) {
    std::map<QString, VO::OnBoardingVO> onBoardings;
    for (const Json& entry : GetArray(aDocument, "onboarding")) {
        VO::OnBoardingVO onBoarding{.Id = GetString(entry, "id"), .VideoUrl = GetString(entry, "videoUrl")};
        // An entry without a video never enters the map, so CanShowOnBoarding refuses its id.
        if (onBoarding.VideoUrl.isEmpty()) {
            qInfo().noquote() << "Onboarding videoURL is empty for:" << onBoarding.Id;
            continue;
        }
        // Any other value, or a different case, leaves the default of portrait.
        if (GetString(entry, "orientation") == "landscape")
            onBoarding.Orientation = VO::OnBoardingOrientation::Landscape;
        onBoarding.Content = ReadList(entry, "content", ReadCaption);
        // A repeated id rejects the whole document. The map is returned only at the end, so no
        // partial list reaches the proxy.
        if (!onBoardings.emplace(onBoarding.Id, onBoarding).second)
            throw std::runtime_error("Onboarding listed twice: " + onBoarding.Id.toStdString());
    }
    return onBoardings;
}

} // namespace

void OnBoardingProxy::LoadData() {
    // Empties the map first, so Loaded is false and no video is offered until the new document is
    // in.
    ClearData();
    LoadDocument({
        .Url = Core::Configuration::Config::GetEndPoint(Core::Model::Enums::ApiEndpoint::OnBoarding),
        .FileId = "onboarding",
        .Read = [this](const Json& aDocument) { _OnBoarding = ReadOnBoardings(aDocument); },
        .OnLoaded =
            [this] {
                _Loaded = true;
                SendNotification(Controller::Notes::OrvexBikesNotes::ONBOARDING_DATA_LOADED);
            },
        .Retry = [this] { LoadData(); },
    });
}

void OnBoardingProxy::ClearData() {
    _OnBoarding.clear();
    _Loaded = false;
}

std::optional<VO::OnBoardingVO> OnBoardingProxy::GetOnBoardingById(const QString& aId) const {
    const auto found = _OnBoarding.find(aId);
    // Hands out a copy, which stays valid when a later load clears the map.
    return found == _OnBoarding.end() ? std::nullopt : std::optional(found->second);
}

bool OnBoardingProxy::CanShowOnBoarding(const QString& aId) const {
    // The presence of the key is what counts, not the number stored under it.
    return _OnBoarding.contains(aId) && !StoredSettings::HasKey(SeenKey(aId));
}

void OnBoardingProxy::SaveOnBoarding(const QString& aId) {
    if (!aId.isEmpty())
        StoredSettings::SetInt(SeenKey(aId), 1);
}

void OnBoardingProxy::ResetOnBoarding() {
    // Only these two marks are removed; one saved under another id stays.
    StoredSettings::DeleteKey(SeenKey(ONBOARDING1));
    StoredSettings::DeleteKey(SeenKey(ONBOARDING2));
}

} // namespace Orvex::Bikes::Model::Proxies
