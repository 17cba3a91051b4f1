/*
 * Asks the video service for a video's data and turns the answer into a list of stream formats.
 * GetYoutubeStreamInfo returns its promise at once; the loader's callbacks settle it later, with
 * what ReadAnswer and ParseInfo make of the text or with nothing after a failure.
 */
#include "baselib/video/YoutubeClient.h"

#include "baselib/loading/Loader.h"
#include "baselib/video/YoutubeHosts.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <QUrl>

using namespace Orvex;

namespace Vosk::StageLib::Video {

namespace {

using StreamInfo = std::optional<YoutubeClient::YoutubeStreamInfo>;

// Characters such as "&" become "%26", so a value cannot end its own parameter and begin another.
QString Escaped(const QString& aText) {
    return QUrl::toPercentEncoding(aText);
}

/// The answer is a form whose one interesting value is a JSON object.
StreamInfo ReadAnswer(const QString& aAnswer, const QString& aVideoId) {
    // Plus signs become spaces before the percent codes are decoded, so that an encoded plus
    // survives: "a+b%2Bc" gives "a b+c".
    const QByteArray text = QByteArray::fromPercentEncoding(aAnswer.toUtf8().replace('+', ' '));
    // The object runs from the first opening to the last closing brace. Without a closing brace
    // last is -1, which the test below catches as well.
    const qsizetype first = text.indexOf('{');
    const qsizetype last = text.lastIndexOf('}');
    if (first < 0 || last < first)
        return {};
    const QByteArray json = text.mid(first, last - first + 1);
    // Written before parsing, so text that does not parse is on disk too.
    WriteFile(JoinPath(Folders::PersistentData(), "youtube-data.json"), json);
    const Json data = ParseJsonObject(json);
    return data.is_null() ? StreamInfo() : YoutubeClient::ParseInfo(data, aVideoId);
}

} // namespace

Promise<StreamInfo> YoutubeClient::GetYoutubeStreamInfo(const QString& aVideoId) {
    const QString url = GetYoutubeVideoInfoUrl(aVideoId, "embedded");
    // The callbacks hold copies of this promise, and resolving a copy settles the one returned.
    const Promise<StreamInfo> result;
    Utilities::Loading::Loader::Get(url)
        .Then([=](const QString& aAnswer) { result.Resolve(ReadAnswer(aAnswer, aVideoId)); })
        .Catch([=](const Failure& aFailure) {
            qCritical("GetYoutubeStreamInfo:: error loading info: %s error: %s", qUtf8Printable(url),
                      qUtf8Printable(aFailure.Message()));
            result.Resolve(std::nullopt);
        });
    return result;
}

QString YoutubeClient::GetYoutubeVideoInfoUrl(const QString& aVideoId, const QString& aEl) {
    return YoutubeHosts::Web() + "/get_video_info?video_id=" + Escaped(aVideoId) +
           "&html5=1&c=TVHTML5&cver=6.20180913&el=" + Escaped(aEl) +
           "&eurl=" + Escaped(YoutubeHosts::Api() + "/v/" + aVideoId) + "&hl=en";
}

YoutubeClient::YoutubeStreamInfo YoutubeClient::ParseInfo(const Json& aData, const QString& aVideoId) {
    const auto readFormat = [](const Json& aFormat) {
        return YoutubeStreamInfoFormat{.url = UnencodeUrl(GetString(aFormat, "url")),
                                       .contentLength = GetString(aFormat, "contentLength"),
                                       .width = GetInt(aFormat, "width"),
                                       .height = GetInt(aFormat, "height"),
                                       .quality = GetString(aFormat, "quality")};
    };
    return {.videoId = aVideoId, .formats = ReadList(GetObject(aData, "streamingData"), "formats", readFormat)};
}

QString YoutubeClient::UnencodeUrl(QString aURL) {
    // "%25" comes last so that only one level of encoding is undone: "%253F" ends as "%3F".
    // Replaced first, it would end as "?".
    return aURL.replace("%3F", "?").replace("&#x0026;", "&").replace("%25", "%");
}

} // namespace Vosk::StageLib::Video
