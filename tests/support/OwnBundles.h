#pragma once

#include <QCryptographicHash>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "sample/host/SampleHost.h"

namespace Orvex::Testing {

/// Has the host serve files of one's own in place of some of the sample range's bundles, listed in the manifest with
/// their sizes and hashes, as someone who publishes other bundles would. A program reads the manifest when it starts.
class OwnBundles {
public:
    explicit OwnBundles(Sample::SampleHost& aHost) : _Host(aHost) {}

    /// The sample range's file of that bundle.
    static QByteArray SampleFile(const QString& aBundleName) {
        return ReadFile(QString(ORVEX_SAMPLE_DIR "/") + Sample::SampleHost::DATA_PATH + "Assets/1/Linux/" +
                        aBundleName + ".glb")
            .value();
    }

    void Serve(const QString& aBundleName, const QByteArray& aBytes) {
        Json& entry = EntryOf(aBundleName);
        entry["size"] = aBytes.size();
        entry["hash"] = QCryptographicHash::hash(aBytes, QCryptographicHash::Sha256).toHex().toStdString();
        _Host.Replace(MANIFEST, WriteJson(_Manifest));
        _Host.Replace(GetString(entry, "filePath"), aBytes);
    }

    /// Serves other bytes under the entry that is out already, as a host that has been put right.
    void Mend(const QString& aBundleName, const QByteArray& aBytes) {
        _Host.Replace(GetString(EntryOf(aBundleName), "filePath"), aBytes);
    }

private:
    static constexpr char MANIFEST[] = "Data/1/assets/index.JSON";

    Json& EntryOf(const QString& aBundleName) {
        for (Json& entry : _Manifest["assets"])
            if (GetString(entry, "bundleName") == aBundleName)
                return entry;
        throw std::invalid_argument("The sample range has no bundle " + aBundleName.toStdString());
    }

    Sample::SampleHost& _Host;
    Json _Manifest =
        ParseJsonObject(ReadFile(QString(ORVEX_SAMPLE_DIR "/") + Sample::SampleHost::DATA_PATH + MANIFEST).value());
};

} // namespace Orvex::Testing
