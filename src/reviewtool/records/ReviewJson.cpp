/*
 * Converts between the service's JSON and the plain record structs. ReadSession works downwards
 * through users, files, items and their decisions, with one small reader per record, while the
 * writers build only the two bodies that are sent: an item's data and a new decision. The readers
 * fill their structs by position, so the order of values here must follow the order of the fields
 * in each struct. Dates stay as text at this level.
 */
#include "reviewtool/records/ReviewJson.h"

namespace Orvex::ReviewTool::Model::VO {

namespace {

// Keeps however many numbers the array holds, so code that uses the camera limits must check the
// length before indexing.
std::vector<float> ReadNumbers(const Json& aObject, std::string_view aKey) {
    std::vector<float> numbers;
    for (const Json& number : GetArray(aObject, aKey))
        numbers.push_back(AsFloat(number));
    return numbers;
}

// Always gives three numbers: missing ones stay 0 and extra ones are dropped. For example, [1, 2]
// becomes {1, 2, 0} and [1, 2, 3, 4] becomes {1, 2, 3}.
std::array<float, 3> ReadVector(const Json& aObject, std::string_view aKey) {
    std::array<float, 3> vector{};
    const std::vector<float> numbers = ReadNumbers(aObject, aKey);
    std::copy_n(numbers.begin(), std::min<size_t>(3, numbers.size()), vector.begin());
    return vector;
}

UserVO ReadUserMember(const Json& aObject, std::string_view aKey) {
    return ReadUser(GetObject(aObject, aKey));
}

SessionFileVO ReadSessionFile(const Json& aFile) {
    return {GetString(aFile, "fileName"), GetString(aFile, "fileType"), GetString(aFile, "filePath"),
            GetString(aFile, "data")};
}

// The inner braces match the camera struct and then the configuration struct. WriteItemData uses
// the same keys, so a key renamed in one must be renamed in the other, or the value is lost on a
// round trip.
SessionItemDataVO ReadItemData(const Json& aData) {
    const Json& camera = GetObject(aData, "camera");
    const Json& configuration = GetObject(aData, "configuration");
    return {{GetBool(camera, "locked"), ReadNumbers(camera, "rotXLimits"), ReadNumbers(camera, "rotYLimits"),
             ReadNumbers(camera, "zoomLimits"), ReadNumbers(camera, "attitude"), ReadNumbers(camera, "position"),
             GetFloat(camera, "zoom")},
            {GetString(configuration, "modelName"), GetString(configuration, "prefabName"),
             GetStringList(configuration, "parts"), GetInt(configuration, "universe")}};
}

SessionItemStatusFileVO ReadStatusFile(const Json& aFile) {
    return {GetString(aFile, "fileName"), GetString(aFile, "fileType"), GetString(aFile, "filePath"),
            GetString(aFile, "dataUrl")};
}

// The decisions keep the order of the array, and SessionItem relies on the last one being the
// latest.
SessionItemVO ReadSessionItem(const Json& aItem) {
    return {GetString(aItem, "_id"),
            GetString(aItem, "sid"),
            GetString(aItem, "title"),
            GetString(aItem, "description"),
            ReadItemData(GetObject(aItem, "data")),
            GetString(aItem, "createdAt"),
            GetString(aItem, "updatedAt"),
            ReadList(aItem, "status", ReadSessionItemStatus)};
}

Json WriteVector(const std::array<float, 3>& aVector) {
    return Json::array({aVector[0], aVector[1], aVector[2]});
}

} // namespace

UserVO ReadUser(const Json& aUser) {
    return {GetString(aUser, "_id"),      GetString(aUser, "fullName"), GetString(aUser, "email"),
            GetString(aUser, "password"), GetStringList(aUser, "role"), GetString(aUser, "access_token")};
}

SessionItemStatusVO ReadSessionItemStatus(const Json& aStatus) {
    // The empty braces hold the place of the data field, which is filled below only when the
    // record has one. Leaving them out would shift the dates and the closed flag onto the wrong
    // fields.
    SessionItemStatusVO status{
        GetString(aStatus, "_id"),       GetString(aStatus, "siid"),         GetString(aStatus, "comment"),
        GetString(aStatus, "status"),    ReadUserMember(aStatus, "creator"), {},
        GetString(aStatus, "createdAt"), GetString(aStatus, "updatedAt"),    GetBool(aStatus, "closed")};
    if (HasValue(aStatus, "data")) {
        const Json& data = GetObject(aStatus, "data");
        SessionItemStatusDataVO files{ReadList(data, "files", ReadStatusFile), {}};
        // The camera is optional in its own right, so a decision without one stays distinct from a
        // decision whose camera stood at the origin.
        if (HasValue(data, "camera")) {
            const Json& camera = GetObject(data, "camera");
            files.camera =
                SessionItemStatusCameraDataVO{ReadVector(camera, "position"), ReadVector(camera, "rotation")};
        }
        status.data = std::move(files);
    }
    return status;
}

SessionVO ReadSession(const Json& aSession) {
    // The four users follow the field order creator, artist, reviewer, approver. All have the same
    // type, so the compiler would not notice a swap.
    return {GetString(aSession, "_id"),
            GetString(aSession, "title"),
            GetString(aSession, "description"),
            ReadUserMember(aSession, "creator"),
            ReadUserMember(aSession, "artist"),
            ReadUserMember(aSession, "reviewer"),
            ReadUserMember(aSession, "approver"),
            GetString(aSession, "status"),
            {ReadList(GetObject(aSession, "data"), "files", ReadSessionFile)},
            GetString(aSession, "createdAt"),
            GetString(aSession, "updatedAt"),
            ReadList(aSession, "sessionItems", ReadSessionItem)};
}

// Writes every field, including those still at their defaults, so the result is a complete block
// and not a set of changes.
Json WriteItemData(const SessionItemDataVO& aData) {
    const SessionItemDataCameraVO& camera = aData.camera;
    const SessionItemDataConfigurationVO& configuration = aData.configuration;
    return {{"camera",
             {{"locked", camera.locked},
              {"rotXLimits", camera.rotXLimits},
              {"rotYLimits", camera.rotYLimits},
              {"zoomLimits", camera.zoomLimits},
              {"attitude", camera.attitude},
              {"position", camera.position},
              {"zoom", camera.zoom}}},
            {"configuration",
             {{"modelName", configuration.modelName},
              {"prefabName", configuration.prefabName},
              {"parts", configuration.parts},
              {"universe", configuration.universe}}}};
}

// Builds the body in stages and leaves out what is empty. A decision with a status, a comment and
// no files gives just "status" and "comment".
Json WriteStatusBody(const SessionItemStatusVO& aStatus) {
    Json body = {{"status", aStatus.status}};
    if (!aStatus.comment.isEmpty())
        body["comment"] = aStatus.comment;
    // The camera is sent only along with files: without any, the body ends here even if a camera
    // is set.
    if (!aStatus.data || aStatus.data->files.empty())
        return body;
    Json files = Json::array();
    // The picture travels inside the body as dataUrl. The filePath that ReadStatusFile reads is
    // not sent back.
    for (const SessionItemStatusFileVO& file : aStatus.data->files)
        files.push_back({{"fileName", file.fileName}, {"fileType", file.fileType}, {"dataUrl", file.dataUrl}});
    Json data = {{"files", std::move(files)}};
    if (const auto& camera = aStatus.data->camera)
        data["camera"] = {{"position", WriteVector(camera->position)}, {"rotation", WriteVector(camera->rotation)}};
    body["data"] = std::move(data);
    return body;
}

} // namespace Orvex::ReviewTool::Model::VO
