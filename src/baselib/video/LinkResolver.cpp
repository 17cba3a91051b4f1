/*
 * Asks the yt-dlp program about a watch page and lists the streams that can be played straight
 * from a web address. DescribePage runs the program and returns its JSON; GetStreams keeps the
 * formats that IsPlayable accepts. A timeout or a failed run is thrown as a runtime_error.
 */
#include "baselib/video/LinkResolver.h"

#include "platform/storage/Json.h"

#include <QProcess>
#include <QUrl>

using namespace Orvex;

namespace Vosk::StageLib::Video {

namespace {

QByteArray DescribePage(const QString& aUrl, std::chrono::milliseconds aTimeout) {
    QProcess program;
    // With no input to read, the program cannot sit waiting for an answer. The "--" before the
    // address keeps one that begins with a dash from being read as an option.
    program.setStandardInputFile(QProcess::nullDevice());
    // The user's own settings for the program could make it download, or run commands.
    program.start("yt-dlp", {"--ignore-config", "--no-cache-dir", "--no-playlist", "--no-warnings",
                             "--dump-single-json", "--", aUrl});
    // Also false when the program could not be started, so errorString tells the cases apart. It
    // is read before kill, which would replace it with an error of its own.
    if (!program.waitForFinished(static_cast<int>(aTimeout.count()))) {
        const QString reason = "The link resolver did not answer: " + program.errorString();
        program.kill();
        program.waitForFinished();
        throw std::runtime_error(reason.toStdString());
    }
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        throw std::runtime_error("The link resolver failed: " + program.readAllStandardError().trimmed().toStdString());
    return program.readAllStandardOutput();
}

bool IsWeb(const QString& aProtocol) {
    return aProtocol == "http" || aProtocol == "https";
}

// The protocol is tested besides the address, because a streaming playlist can also have an https
// address. A codec of "none" marks a missing track, so formats with only picture or only sound are
// dropped.
bool IsPlayable(const Json& aFormat) {
    return IsWeb(GetString(aFormat, "protocol")) && IsWeb(QUrl(GetString(aFormat, "url")).scheme()) &&
           GetString(aFormat, "vcodec") != "none" && GetString(aFormat, "acodec") != "none";
}

} // namespace

// Blocks the caller while the program runs. The result is empty when no format qualifies.
std::vector<VideoStream> LinkResolver::GetStreams(const QString& aWatchUrl, std::chrono::milliseconds aTimeout) {
    const Json page = ParseJsonObject(DescribePage(aWatchUrl, aTimeout));
    std::vector<VideoStream> streams;
    for (const Json& format : GetArray(page, "formats")) {
        if (!IsPlayable(format))
            continue;
        // The size may be null; anything but an integer is given as 0.
        const Json& fileSize = GetValue(format, "filesize");
        streams.push_back({.Container = GetString(format, "ext").toLower(),
                           .Size = {GetInt(format, "width"), GetInt(format, "height")},
                           .FileSize = fileSize.is_number_integer() ? fileSize.get<qint64>() : 0,
                           .Url = GetString(format, "url")});
    }
    return streams;
}

} // namespace Vosk::StageLib::Video
