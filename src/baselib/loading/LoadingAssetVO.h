#pragma once

#include <QByteArray>
#include <QString>

#include "platform/async/Event.h"
#include "platform/async/Failure.h"

namespace Vosk::StageLib::Utilities::Loading {

/// One transfer in the loader's queue: queued, then downloading, then complete.
struct LoadingAssetVO {
    QString Path;
    qint64 MaxSize = 0;
    bool IsDownloading = false;
    bool IsComplete = false;
    QByteArray Result;

    Orvex::Event<float> OnProgressUpdate;
    Orvex::Event<const QByteArray&> OnComplete;
    Orvex::Event<const Orvex::Failure&> OnError;
};

} // namespace Vosk::StageLib::Utilities::Loading
