/*
 * Registers GET routes that all end in Serve, which reads one file of the content folder, fills in
 * the host's address if the file is JSON and hands the body to Send of the base class. The
 * constructor only mounts the routes; they reach a server each time Start runs the mounted
 * function.
 */
#include "sample/host/SampleHost.h"

#include "sample/host/FolderFiles.h"

#include <httplib.h>

namespace Orvex::Sample {

SampleHost::SampleHost(QString aContentFolder) : _ContentFolder(std::move(aContentFolder)) {
    Mount([this](httplib::Server& aServer) {
        const auto route = [&](const char* aArea, const char* aSuffix) {
            // A handler runs long after this lambda has returned, so it copies the area and
            // suffix. A GET of "/api/products/v1/a/b" captures "a/b" and asks Serve for
            // "a/b.json".
            aServer.Get(std::string("/") + aArea + "(.+)", [=, this](const auto& aRequest, auto& aResponse) {
                Serve(aRequest, aResponse, aArea, QString::fromStdString(aRequest.matches[1].str() + aSuffix));
            });
        };
        route(API_PATH, ".json");
        route(DATA_PATH, "");
        route(FILMS_PATH, "");
        const auto page = [this](const httplib::Request& aRequest, httplib::Response& aResponse,
                                 const std::string& aId) {
            Serve(aRequest, aResponse, FILMS_PATH, QString::fromStdString(aId + ".html"));
        };
        aServer.Get(std::string("/") + WATCH_PATH, [page](const auto& aRequest, auto& aResponse) {
            page(aRequest, aResponse, aRequest.get_param_value("v"));
        });
        aServer.Get(std::string("/") + EMBED_PATH + "([^/]+)", [page](const auto& aRequest, auto& aResponse) {
            page(aRequest, aResponse, aRequest.matches[1].str());
        });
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
