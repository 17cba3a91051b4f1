#pragma once

#include <deque>

#include <QImage>

#include "baselib/loading/LoadFailures.h"
#include "baselib/loading/LoadingAssetVO.h"
#include "baselib/loading/ProgressHandler.h"
#include "platform/scene/Behaviour.h"
#include "platform/storage/Json.h"

namespace Orvex {
class AssetBundle;
}

namespace Vosk::StageLib::Utilities::Loading {

/// Fetches everything that comes over the network, and opens downloaded bundles. The first operation puts the one
/// loader into the scene; its loads end, unsettled, when it is destroyed.
///
/// Promises settle in a later frame, and are rejected with one of the failures of LoadFailures.h.
class Loader : public Orvex::Behaviour {
public:
    static constexpr int MAX_RETRY_ATTEMPTS = 3;
    /// Seconds between two attempts.
    static constexpr float RETRY_DELAY = 1;
    /// Seconds for one attempt at a text.
    static constexpr float TIMEOUT = 10;
    /// Seconds without progress after which a picture or a queued transfer counts as broken off.
    static constexpr float STALL_TIMEOUT = 30;
    static constexpr qint64 MAX_ASSET_SIZE = 1 << 30;

    /// File id, type and message of a GetLog that has failed for good; raised before its promise is rejected.
    Orvex::Event<const QString&, const QString&, const QString&> OnLog;

    static Loader& GetLoaderInstance();

    static Orvex::Promise<QString> Get(const QString& aUrl);
    static Orvex::Promise<QString> GetLog(const QString& aUrl, const QString& aFileId);
    /// An object, or null for a text that is not JSON; any other value is rejected.
    static Orvex::Promise<Orvex::Json> GetJSON(const QString& aUrl);
    static Orvex::Promise<QImage> GetTexture(const QString& aTexturePath, ProgressHandler aOnProgress = {});
    static Orvex::Promise<std::shared_ptr<Orvex::AssetBundle>> GetAssetBundle(const QString& aFileName,
                                                                              ProgressHandler aOnProgress = {});

    /// Queues a download. One runs at a time, in the order of the calls, and none is tried again.
    static Orvex::Promise<QByteArray> GetAsset(const QString& aAssetPath, ProgressHandler aOnProgress = {},
                                               qint64 aMaxSize = MAX_ASSET_SIZE);

    /// Whether a HEAD request is answered with 200. Blocks.
    bool CheckUrlExists(const QString& aUrl) const;

protected:
    void Update() override;

private:
    /// With a file id a final failure is reported through OnLog; without one each attempt is written to the log.
    Orvex::Task LoadText(QString aUrl, std::optional<QString> aFileId, Orvex::Promise<QString> aResult);

    std::deque<std::shared_ptr<LoadingAssetVO>> _AssetLoadQueue;
};

} // namespace Vosk::StageLib::Utilities::Loading
