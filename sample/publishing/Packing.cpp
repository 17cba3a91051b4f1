/*
 * Copies a fixed set of content files into a temporary folder under their resource names, lists
 * them in a qrc file and runs the resource compiler on it. The host's address is filled in only in
 * the staged copies, so the documents in the content folder keep their placeholder. The temporary
 * folder goes when PackContent returns or throws.
 */
#include "sample/publishing/Packing.h"

#include "sample/host/SampleHost.h"
#include "sample/publishing/Paths.h"

#include <QProcess>
#include <QTemporaryDir>

namespace Orvex::Sample {
namespace {

// Has to equal a model's Id, as the bundle's path is made from it. If no file lies at that path,
// the model is left out without an error.
constexpr char PACKED_MODEL[] = "Morvane-2019";

/// Each resource's name, and where the content folder has it.
QMap<QString, QString> PackedFiles() {
    QMap<QString, QString> files = {{QString("Models/%1.glb").arg(PACKED_MODEL), Paths::Bundle(PACKED_MODEL)},
                                    {"Videos/splash.mp4", Paths::SPLASH_VIDEO}};
    for (const char* name : {"assets", "cameradata", "features", "media", "onboarding", "prefabs", "sunset", "usps"})
        files[Paths::DataDocument(name).remove(SampleHost::DATA_PATH)] = Paths::DataDocument(name);
    return files;
}

} // namespace

void PackContent(const ContentFolder& aContent) {
    const QTemporaryDir folder;
    const ContentFolder staged(folder.path());
    const QByteArray defaultHost = LoopbackServer::RootAt(SampleHost::DEFAULT_PORT).toUtf8();

    QString list;
    // QMap iterates in key order, which keeps the list in the qrc file the same from run to run.
    const QMap<QString, QString> files = PackedFiles();
    for (const auto& [name, path] : files.asKeyValueRange()) {
        if (!QFile::exists(aContent.Prepare(path)))
            continue;
        QByteArray content = aContent.Read(path);
        // The test minds case and matches the index.JSON that Paths::DataDocument gives; model and
        // video bytes go through unchanged.
        staged.Write(name,
                     name.endsWith(".JSON") ? content.replace(SampleHost::HOST_PLACEHOLDER, defaultHost) : content);
        list += "<file>" + name + "</file>";
    }
    staged.Write("packed.qrc", ("<RCC><qresource>" + list + "</qresource></RCC>").toUtf8());

    // The first format holds no dates, so the same content gives the same file.
    if (QProcess::execute(ORVEX_RCC, {"--binary", "--no-compress", "--format-version", "1", "--output",
                                      aContent.Prepare(Paths::PACKED_CONTENT), staged.Prepare("packed.qrc")}) != 0)
        throw std::runtime_error("The resource compiler failed");
}

} // namespace Orvex::Sample
