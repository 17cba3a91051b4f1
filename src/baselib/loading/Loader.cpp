/*
 * Turns requests for texts, pictures, bundles and raw assets into promises that tasks on a scene
 * object settle. Texts, pictures and bundles each get a task of their own, which makes up to three
 * attempts with a pause after each failed one. Raw assets wait in a queue instead, which the frame
 * update works off one by one with a single attempt each. One helper sorts the failed transfers
 * into the exception types.
 */
#include "baselib/loading/Loader.h"

#include "baselib/loading/LoadLog.h"
#include "platform/media/Pictures.h"
#include "platform/net/Addresses.h"
#include "platform/net/HttpTransfer.h"
#include "platform/render/bundle/AssetBundle.h"

namespace Vosk::StageLib::Utilities::Loading {

using namespace Orvex;

namespace {

using Bundle = std::shared_ptr<AssetBundle>;

constexpr int STATUS_OK = 200;
constexpr int STATUS_NOT_FOUND = 404;

/// A faulty handler must not end the load that it watches.
void Report(const ProgressHandler& aOnProgress, float aProgress) {
    if (aOnProgress)
        RunReporting([&] { aOnProgress(aProgress); });
}

/// aResponse is a local of the awaiting task.
Task Fetch(HttpRequest aRequest, ProgressHandler aOnProgress, HttpResponse* aResponse) {
    HttpTransfer transfer(aRequest);
    // Polls once a frame. The frame is awaited before the first poll, so even an instant answer
    // settles the load in a later frame than its call.
    do {
        Report(aOnProgress, transfer.Progress());
        co_await NextFrame();
    } while (!transfer.Poll());
    *aResponse = transfer.Response();
}

// aDescription is used only for the last kind. A picture that did not decode and an empty asset
// arrive here with Error None and become a RequestFailureException too.
Failure FailureOf(const HttpResponse& aResponse, const QString& aDescription) {
    if (aResponse.Error == HttpError::Network)
        return NetworkFailureException();
    if (aResponse.Error == HttpError::Status)
        return HttpFailureException(aResponse.Status);
    return RequestFailureException(aDescription);
}

Promise<QImage> Decode(const QByteArray& aBytes) {
    // The lambda holds its own copy of the byte array, which shares the data by reference count,
    // so the bytes last as long as the worker needs them.
    return RunOnWorker([aBytes] { return DecodePicture(aBytes); });
}

Task LoadTexture(QString aPath, ProgressHandler aOnProgress, Promise<QImage> aResult) {
    const HttpRequest request{.Url = aPath, .StallTimeout = Loader::STALL_TIMEOUT};
    HttpResponse response;
    for (int attempt = 0; attempt < Loader::MAX_RETRY_ATTEMPTS; ++attempt) {
        co_await Fetch(request, aOnProgress, &response);
        // An answer with an error status also counts as fully transferred; a broken connection
        // does not, and the next attempt reports from its own transfer.
        if (response.Error != HttpError::Network)
            Report(aOnProgress, 1);
        if (response.Error == HttpError::None && response.Status == STATUS_OK) {
            const QImage picture = co_await Decode(response.Body);
            // A picture that arrives but does not decode goes on to the delay and the next
            // attempt, like a failed transfer.
            if (!picture.isNull())
                co_return aResult.Resolve(picture);
        }
        co_await Seconds(Loader::RETRY_DELAY);
    }
    aResult.Reject(FailureOf(response, "Maximum retries error! : Failed to load texture at " + WithoutQuery(aPath)));
}

Task LoadBundle(QString aFileName, ProgressHandler aOnProgress, Promise<Bundle> aResult) {
    for (int attempt = 0; attempt < Loader::MAX_RETRY_ATTEMPTS; ++attempt) {
        const Promise<Bundle> opening = AssetBundle::Open(aFileName);
        // The final rejection carries only a general text, so the reason for each failed attempt
        // is logged here.
        opening.Catch([](const Failure& aFailure) { qWarning().noquote() << aFailure.Message(); });
        while (opening.IsPending()) {
            Report(aOnProgress, 0);
            co_await NextFrame();
        }
        if (opening.IsResolved()) {
            Report(aOnProgress, 1);
            co_return aResult.Resolve(opening.Value());
        }
        co_await Seconds(Loader::RETRY_DELAY);
    }
    aResult.Reject(RequestFailureException("Maximum retries error! : Failed to load assetBundle"));
}

Task Download(std::shared_ptr<LoadingAssetVO> aAsset) {
    const HttpRequest request{
        .Url = aAsset->Path, .StallTimeout = Loader::STALL_TIMEOUT, .MaxResponseSize = aAsset->MaxSize};
    // The handler only refers to the event inside the asset, which this task's shared pointer
    // keeps alive.
    const ProgressHandler onProgress = std::cref(aAsset->OnProgressUpdate);
    HttpResponse response;
    co_await Fetch(request, onProgress, &response);
    // Set before either outcome is raised, so that a failed download also lets Update move on to
    // the next asset.
    aAsset->IsComplete = true;
    if (response.Error != HttpError::None || response.Body.isEmpty())
        co_return aAsset->OnError(FailureOf(response, "Asset request failed! : " + WithoutQuery(aAsset->Path)));
    aAsset->Result = response.Body;
    Report(onProgress, 1);
    aAsset->OnComplete(aAsset->Result);
}

/// A text that nests too deep is one that does not decode.
Promise<Json> ParseDocument(const QString& aText) {
    const std::optional<Json> document = ParseJson(aText.toUtf8());
    // The text null parses and is rejected here like a number or an array, so a resolved null
    // means that the text did not parse.
    if (document && !document->is_object())
        return Promise<Json>::Rejected(RequestFailureException("The document is not an object"));
    return Promise<Json>::Resolved(document.value_or(Json()));
}

} // namespace

Loader& Loader::GetLoaderInstance() {
    static QPointer<Loader> instance;
    // The pointer clears itself when the loader is destroyed; a loader that is switched off is
    // replaced as well.
    if (!instance || !instance->IsActiveAndEnabled())
        instance = SceneObject::Create("Load_Helper")->AddComponent<Loader>();
    return *instance;
}

Promise<QString> Loader::Get(const QString& aUrl) {
    const Promise<QString> result;
    Loader& loader = GetLoaderInstance();
    loader.StartTask(loader.LoadText(aUrl, std::nullopt, result));
    return result;
}

Promise<QString> Loader::GetLog(const QString& aUrl, const QString& aFileId) {
    const Promise<QString> result;
    Loader& loader = GetLoaderInstance();
    loader.StartTask(loader.LoadText(aUrl, aFileId, result));
    return result;
}

Promise<Json> Loader::GetJSON(const QString& aUrl) {
    return Get(aUrl).Then(&ParseDocument);
}

Promise<QImage> Loader::GetTexture(const QString& aTexturePath, ProgressHandler aOnProgress) {
    const Promise<QImage> result;
    GetLoaderInstance().StartTask(LoadTexture(aTexturePath, std::move(aOnProgress), result));
    return result;
}

Promise<Bundle> Loader::GetAssetBundle(const QString& aFileName, ProgressHandler aOnProgress) {
    const Promise<Bundle> result;
    GetLoaderInstance().StartTask(LoadBundle(aFileName, std::move(aOnProgress), result));
    return result;
}

Promise<QByteArray> Loader::GetAsset(const QString& aAssetPath, ProgressHandler aOnProgress, qint64 aMaxSize) {
    const Promise<QByteArray> result;
    const auto asset = std::make_shared<LoadingAssetVO>(LoadingAssetVO{.Path = aAssetPath, .MaxSize = aMaxSize});
    asset->OnComplete.Add([result](const QByteArray& aBytes) { result.Resolve(aBytes); });
    asset->OnError.Add([result](const Failure& aFailure) { result.Reject(aFailure); });
    if (aOnProgress)
        asset->OnProgressUpdate.Add(std::move(aOnProgress));
    GetLoaderInstance()._AssetLoadQueue.push_back(asset);
    return result;
}

bool Loader::CheckUrlExists(const QString& aUrl) const {
    return HttpTransfer::SendBlocking({.Url = aUrl, .Method = "HEAD", .Timeout = TIMEOUT}).Status == STATUS_OK;
}

void Loader::Update() {
    if (_AssetLoadQueue.empty())
        return;
    // The head takes several frames: one Update starts its download, later ones wait, and the one
    // that finds it complete removes it. The next asset starts in the Update after that.
    const std::shared_ptr<LoadingAssetVO> head = _AssetLoadQueue.front();
    if (!std::exchange(head->IsDownloading, true))
        StartTask(Download(head));
    else if (head->IsComplete)
        _AssetLoadQueue.pop_front();
}

Task Loader::LoadText(QString aUrl, std::optional<QString> aFileId, Promise<QString> aResult) {
    const HttpRequest request{.Url = aUrl.trimmed(), .Timeout = TIMEOUT};
    const ProgressHandler unwatched;
    HttpResponse response;
    // Three attempts of at most 10 seconds, each followed by a delay of 1 second, the last
    // included, reject a text after about 33 seconds at worst.
    for (int attempt = 0; attempt < MAX_RETRY_ATTEMPTS; ++attempt) {
        co_await Fetch(request, unwatched, &response);
        if (!aFileId && response.Status != STATUS_NOT_FOUND) {
            qCInfo(LoadLog()).noquote() << "# url:" << WithoutQuery(request.Url);
            qCInfo(LoadLog()) << "# downloadedBytes:" << response.Body.size();
        }
        if (response.Error == HttpError::None)
            co_return aResult.Resolve(QString::fromUtf8(response.Body));
        co_await Seconds(RETRY_DELAY);
    }
    if (aFileId) {
        const QString message =
            "done: 1 error: " + response.ErrorText + " response: " + QString::number(response.Status);
        // Run guarded, so that the rejection below is reached even if a handler throws.
        RunReporting([&] { OnLog(*aFileId, "error", message); });
    }
    aResult.Reject(FailureOf(response, "Maximum retires error! : " + response.ErrorText));
}

} // namespace Vosk::StageLib::Utilities::Loading
