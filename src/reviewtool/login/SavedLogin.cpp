/*
 * Keeps the user's id in a JSON file and the token in the secret store, with a copy in memory for
 * when the store fails. Save and ReadToken both start from the file's current content and change
 * only their own keys. Store calls finish later, so their failures are handled in callbacks and do
 * not reach the caller of Save.
 */
#include "reviewtool/login/SavedLogin.h"

#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/SecretStore.h"

namespace Orvex::ReviewTool::Model {

namespace {

/// The token of this run, for a desktop without a secret service.
QString& RunToken() {
    static QString token;
    return token;
}

SecretStore Store() {
    return SecretStore(SavedLogin::SECRET_SERVICE);
}

void WriteSettings(const Json& aSettings) {
    WriteFile(SavedLogin::FilePath(), WriteJson(aSettings));
}

/// Where the service is missing, the token lives on in memory only.
void StoreToken(const QString& aToken) {
    // Set before the store is tried, so ReadToken has a value to fall back on if the write fails.
    RunToken() = aToken;
    Store().Write(SavedLogin::TOKEN_KEY, aToken).Catch([](const Failure& aFailure) {
        if (aFailure.As<SecretStoreAbsent>())
            qWarning("No secret service is running: the sign-in is kept for this run only.");
        else
            qWarning().noquote() << aFailure.Message();
    });
}

} // namespace

QString SavedLogin::FilePath() {
    return Folders::PersistentData() + "/configs/settings.json";
}

Json SavedLogin::ReadFile() {
    // A missing file is parsed as empty bytes, and anything but an object is replaced, so callers
    // can index the result by key.
    const Json settings = ParseJsonObject(Orvex::ReadFile(FilePath()).value_or(QByteArray()));
    return settings.is_object() ? settings : Json::object();
}

Promise<QString> SavedLogin::ReadToken() {
    Json settings = ReadFile();
    QString legacy;
    // An entry that cannot be read as a string counts as no token in the file.
    try {
        legacy = GetString(settings, TOKEN_KEY);
    } catch (const JsonError&) {
    }
    if (!legacy.isEmpty()) {
        // The token is handed over before the file's copy is blanked, and the caller gets it
        // without waiting for the store.
        StoreToken(legacy);
        settings[TOKEN_KEY] = "";
        WriteSettings(settings);
        return Promise<QString>::Resolved(legacy);
    }
    Promise<QString> token;
    Store()
        .Read(TOKEN_KEY)
        .Then([token](const std::optional<QString>& aToken) { token.Resolve(aToken.value_or(QString())); })
        .Catch([token](const Failure& aFailure) {
            if (!aFailure.As<SecretStoreAbsent>())
                qWarning().noquote() << aFailure.Message();
            // Failures resolve the promise too, with this run's token or an empty string, so
            // callers need no failure path.
            token.Resolve(RunToken());
        });
    return token;
}

void SavedLogin::Save(const std::optional<VO::UserVO>& aUser) {
    Json settings = ReadFile();
    if (aUser) {
        // Empty fields are skipped: a user without an id or token leaves the saved one in place.
        if (!aUser->_id.isEmpty())
            settings["_id"] = aUser->_id;
        if (!aUser->access_token.isEmpty()) {
            StoreToken(aUser->access_token);
            settings[TOKEN_KEY] = "";
        }
    } else {
        settings["_id"] = "";
        settings[TOKEN_KEY] = "";
        // The memory copy is cleared too, or ReadToken could return the old token when the store
        // fails.
        RunToken().clear();
        Store().Remove(TOKEN_KEY).Catch([] {});
    }
    WriteSettings(settings);
}

} // namespace Orvex::ReviewTool::Model
