// Opens arbitrary bytes as a bundle file: a .glb, or the JSON file of the dependency manifest. Refusing the file with
// BundleError is the only acceptable failure.

#include "platform/render/bundle/AssetBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString BundlePath() {
    return QDir::temp().filePath(QString("orvex-bundle-fuzz-%1").arg(QCoreApplication::applicationPid()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* aArgc, char*** aArgv) {
    // The picture formats are plug-ins, which need an application to be found.
    new QCoreApplication(*aArgc, *aArgv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
    static const QString path = BundlePath();
    // A plain write: the atomic one waits for the disk, which would slow each run down tenfold.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(aData), qint64(aSize)) != qint64(aSize))
        std::abort();
    file.close();
    try {
        const auto bundle = Orvex::AssetBundle::Read(path);
        (void)bundle->AssetNames();
    } catch (const Orvex::BundleError&) {
    }
    return 0;
}
