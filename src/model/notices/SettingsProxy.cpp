/*
 * Loads the settings document, keeps its sunset notice and raises the matching notification.
 * Reading fills _Sunset and _EnableSunset; FinishLoad then marks the proxy as loaded, announces it
 * and runs a check that came too early. CheckForUpdate picks the kind of notification from the
 * days left, and GetSunsetLabel serves the notice's texts.
 */
#include "model/notices/SettingsProxy.h"

#include "baselib/logging/DebugLogger.h"
#include "core/configuration/Config.h"
#include "core/dialogs/NotificationRequestVO.h"
#include "core/notes/OrvexBikesNotes.h"
#include "core/notes/OrvexCoreNotes.h"
#include "model/localization/LocalizationProxy.h"
#include "model/product/ProductValues.h"

namespace Orvex::Bikes::Model::Proxies {

using Core::Model::Enums::NotificationType;
using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

/// An ISO date or one as it is written in the United States, with or without a time.
QDateTime ParseDate(const QString& aText) {
    // The formats below hold single spaces, so runs of white space are collapsed first.
    const QString text = aText.simplified();
    for (const Qt::DateFormat standard : {Qt::ISODate, Qt::RFC2822Date})
        if (const QDateTime date = QDateTime::fromString(text, standard); date.isValid())
            return date;

    // Month names and AM or PM are read in American English, whatever the device's language.
    const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
    // Tries each day format with each time ending: "3/7/2025 4:05 PM" does not fit " H:mm" but
    // fits " h:mm AP", and means 7 March.
    for (const QString day : {"M/d/yyyy", "yyyy/M/d", "yyyy-M-d", "MMMM d, yyyy", "MMM d, yyyy", "d MMMM yyyy"})
        for (const QString time : {"", " H:mm", " H:mm:ss", " h:mm AP", " h:mm:ss AP"})
            if (const QDateTime date = unitedStates.toDateTime(text, day + time); date.isValid())
                return date;
    throw std::runtime_error("Not a date: " + aText.toStdString());
}

} // namespace

void SettingsProxy::LoadData() {
    LoadDocument({
        .Url = Core::Configuration::Config::GetEndPoint(Core::Model::Enums::ApiEndpoint::Settings),
        .FileId = "sunset",
        .Read = [this](const Json& aDocument) { ReadSunset(aDocument); },
        .OnLoaded = [this] { FinishLoad(); },
        .Retry = [this] { LoadData(); },
        .ForceUpdate = true,
    });
}

void SettingsProxy::ReadSunset(const Json& aDocument) {
    if (!HasValue(aDocument, "sunset"))
        return;
    const Json& sunset = GetObject(aDocument, "sunset");

    // A notice whose date cannot be read is due now.
    _Sunset.emplace();
    try {
        // Read before the date, so a notice that is switched on stays on when its date cannot be
        // read; its texts are then skipped.
        _EnableSunset = ProductValues::GetFlag(sunset, "enabled");
        if (HasValue(sunset, "sunsetDate"))
            _Sunset->SunsetDate = ParseDate(GetString(sunset, "sunsetDate"));
        if (const Json& content = GetValue(sunset, "content"); content.is_object())
            _Sunset->Content = content;
    } catch (...) {
        qWarning().noquote() << "Error parsing sunset:" << Failure::Current().Message();
    }
    DebugLogger::Log("Sunset date: {0} - now: {1}", _Sunset->SunsetDate, QDateTime::currentDateTime());
}

void SettingsProxy::FinishLoad() {
    // Must precede the check below, which would otherwise put itself off again.
    _Loaded = true;
    SendNotification(Controller::Notes::OrvexBikesNotes::SETTINGS_DATA_LOADED);
    if (_IsCheckDue)
        CheckForUpdate();
}

bool SettingsProxy::IsAppAvailable() const {
    if (!_Sunset)
        return true;
    using namespace std::chrono;
    // The cast drops the part of a day: 47 hours count as 1 day and the application is available,
    // 23 hours count as 0 and it is not.
    const days left = duration_cast<days>(seconds(QDateTime::currentDateTime().secsTo(_Sunset->SunsetDate)));
    DebugLogger::LogWarning("Sunset days left: " + QString::number(left.count()));
    return left > days(0);
}

QString SettingsProxy::GetSunsetLabel(std::string_view aName, const QString& aDefault) const {
    if (!_Sunset)
        return aDefault;
    const std::string market = TheLocalizationProxy()->Market().toStdString();
    const Json& content = _Sunset->Content;
    // The market is chosen as a whole: one that has an entry but lacks this text gives aDefault.
    const Json& texts = GetValue(content, HasValue(content, market) ? market : LocalizationProxy::DEFAULT_LOCALE);
    return texts.is_object() && GetValue(texts, aName).is_string() ? GetString(texts, aName) : aDefault;
}

void SettingsProxy::CheckForUpdate() {
    // Before the load _EnableSunset is still false and the call ends below, so this flag alone
    // remembers it. A call after the load clears it.
    _IsCheckDue = !_Loaded;
    if (!_EnableSunset)
        return;
    const auto type = IsAppAvailable() ? NotificationType::AppUpdateExpiresSoon : NotificationType::AppUpdateBlocking;
    SendNotification(Core::Controller::Notes::OrvexCoreNotes::REQUEST_NOTIFICATION,
                     Core::Model::VO::NotificationRequestVO{type});
}

} // namespace Orvex::Bikes::Model::Proxies
