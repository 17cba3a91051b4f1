#include "sample/host/SampleHost.h"

#include <QFile>
#include <QFileInfo>

#include <httplib.h>

namespace Orvex::Sample {
namespace {

constexpr char JSON_TYPE[] = "application/json";

std::string ContentType(const QString& aFile) {
    static const std::map<QString, std::string> TYPES = {{"json", JSON_TYPE},
                                                         {"png", "image/png"},
                                                         {"jpg", "image/jpeg"},
                                                         {"mp4", "video/mp4"},
                                                         {"glb", "model/gltf-binary"}};
    const auto type = TYPES.find(QFileInfo(aFile).suffix().toLower());
    return type == TYPES.end() ? "application/octet-stream" : type->second;
}

/// The file's content, provided that it lies inside the folder once ".." and links are resolved.
std::optional<QByteArray> ReadInside(const QString& aFolder, const QString& aFile) {
    if (aFile.contains(QChar::Null))
        return std::nullopt;
    const QString folder = QFileInfo(aFolder).canonicalFilePath();
    const QFileInfo wanted(aFolder + aFile);
    QFile file(wanted.canonicalFilePath());
    if (folder.isEmpty() || !wanted.isFile() || !file.fileName().startsWith(folder + '/') ||
        !file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

SampleHost::SampleHost(QString aContentFolder) : _ContentFolder(std::move(aContentFolder)) {
    Mount([this](httplib::Server& aServer) {
        const auto route = [&](const char* aArea, const char* aSuffix) {
            aServer.Get(std::string("/") + aArea + "(.+)", [=, this](const auto& aRequest, auto& aResponse) {
                Serve(aRequest, aResponse, aArea, QString::fromStdString(aRequest.matches[1].str() + aSuffix));
            });
        };
        route(API_PATH, ".json");
        route(DATA_PATH, "");
    });
}

SampleHost::~SampleHost() {
    // The handlers read this object's members, so they must end before the members do.
    Stop();
}

void SampleHost::Serve(const httplib::Request& aRequest, httplib::Response& aResponse, const QString& aArea,
                       const QString& aFile) {
    auto content = ReadInside(_ContentFolder + '/' + aArea, aFile);
    if (!content) {
        aResponse.status = 404;
        return;
    }
    const std::string type = ContentType(aFile);
    if (type == JSON_TYPE)
        content->replace(HOST_PLACEHOLDER, Root().toUtf8());
    Send(aRequest, aResponse, content->toStdString(), type);
}

} // namespace Orvex::Sample
