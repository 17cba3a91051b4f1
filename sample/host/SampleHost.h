#pragma once

#include "sample/host/LoopbackServer.h"

namespace Orvex::Sample {

/// Stands in for the product service, the static data host and the video service by serving a content folder, and
/// nothing outside it.
///
/// A path below the data root names a file of the folder; one below the product root names that file with ".json"
/// added. Documents write the host's own address as HOST_PLACEHOLDER, so the same content serves on any port. As the
/// video service it answers "watch?v=<id>" and "embed/<id>" with the page of that film, which plays the film below
/// FILMS_PATH.
class SampleHost : public LoopbackServer {
public:
    static constexpr int DEFAULT_PORT = 8480;
    static constexpr char API_PATH[] = "api/products/v1/";
    static constexpr char DATA_PATH[] = "app-data/dist/";
    static constexpr char FILMS_PATH[] = "films/";
    static constexpr char WATCH_PATH[] = "watch";
    static constexpr char EMBED_PATH[] = "embed/";
    static constexpr char HOST_PLACEHOLDER[] = "{host}/";

    explicit SampleHost(QString aContentFolder);
    ~SampleHost();

    QString ApiRoot() const { return Root() + API_PATH; }
    QString DataRoot() const { return Root() + DATA_PATH; }
    /// As the applications take the video service's host: without a closing slash.
    QString VideoHost() const { return Root().chopped(1); }

private:
    void Serve(const httplib::Request& aRequest, httplib::Response& aResponse, const QString& aArea,
               const QString& aFile);

    const QString _ContentFolder;
};

} // namespace Orvex::Sample
