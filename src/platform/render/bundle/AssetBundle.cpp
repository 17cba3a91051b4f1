/*
 * Opens a bundle file and makes scene objects from it. Read picks the parser by the first byte,
 * giving a manifest for JSON and templates with materials for binary glTF, and reports malformed
 * JSON as BundleError. Instantiate then copies each template under a new root node. Materials
 * should be taken from dependencies between those two steps.
 */
#include "platform/render/bundle/AssetBundle.h"

#include <QFile>
#include <QFileInfo>

#include "platform/async/Worker.h"
#include "platform/render/Animator.h"
#include "platform/render/bundle/GlbFile.h"
#include "platform/render/bundle/GlbReader.h"

namespace Orvex {

namespace {

constexpr qint64 MAX_FILE_BYTES = 512 << 20;

BundleContent ReadManifest(const QByteArray& aBytes) {
    DependencyManifest manifest;
    const nlohmann::json document = ParseBundleJson(aBytes);
    const nlohmann::json& bundles = document.at("AssetBundleManifest");
    // An entry "a": ["b", "c"] makes b and c the direct dependencies of a. A missing key or a
    // value of another type throws a JSON exception, which Read translates.
    for (const auto& [bundle, dependencies] : bundles.get<std::map<std::string, std::vector<std::string>>>()) {
        QStringList& names = manifest[QString::fromStdString(bundle)];
        std::ranges::transform(dependencies, std::back_inserter(names), &QString::fromStdString);
    }
    return {.Manifest = std::move(manifest)};
}

void InstantiateTemplate(const ObjectTemplate& aTemplate, Node3D* aParent) {
    std::vector<Node3D*> copies;
    for (const ObjectTemplate::Node& node : aTemplate.Nodes) {
        // Each node adds one copy, so copies has the same indices as Nodes. A parent must come
        // before its children, or its index would not exist yet.
        auto* copy = SceneObject::Create<Node3D>(node.Name, node.Parent ? copies[*node.Parent] : aParent);
        copy->SetLocalPosition(node.Local.Position);
        copy->SetLocalRotation(node.Local.Rotation);
        copy->SetLocalScale(node.Local.Scale);
        if (!node.Primitives.empty())
            copy->AddComponent<MeshRenderer>(node.Primitives);
        copies.push_back(copy);
    }
    if (aTemplate.Clip)
        copies.front()->AddComponent<Animator>(aTemplate.Clip, copies);
}

} // namespace

Promise<std::shared_ptr<AssetBundle>> AssetBundle::Open(const QString& aPath) {
    // The path is captured by value because the caller's string may be gone when the worker runs.
    return RunOnWorker([aPath] { return Read(aPath); });
}

std::shared_ptr<AssetBundle> AssetBundle::Read(const QString& aPath) {
    QFile file(aPath);
    Require(file.open(QIODevice::ReadOnly), "its file cannot be opened");
    Require(file.size() <= MAX_FILE_BYTES, "its file is too large");
    const QByteArray bytes = file.readAll();
    try {
        BundleContent content = bytes.startsWith('{') ? ReadManifest(bytes) : ReadGlb(bytes);
        // For a file called props.v2.glb without a stored name, this gives "props.v2".
        if (content.Name.isEmpty())
            content.Name = QFileInfo(aPath).completeBaseName();
        return std::make_shared<AssetBundle>(std::move(content));
    } catch (const nlohmann::json::exception&) {
        Refuse("its JSON is malformed");
    }
}

AssetBundle::AssetBundle(BundleContent aContent) : _Content(std::make_unique<BundleContent>(std::move(aContent))) {}

AssetBundle::~AssetBundle() = default;

const QString& AssetBundle::Name() const {
    return _Content->Name;
}

void AssetBundle::SetName(const QString& aName) {
    _Content->Name = aName;
}

QStringList AssetBundle::AssetNames() const {
    QStringList names;
    for (const ObjectTemplate& object : _Content->Templates)
        names.append(object.Nodes.front().Name);
    return names;
}

const std::optional<DependencyManifest>& AssetBundle::Manifest() const {
    return _Content->Manifest;
}

void AssetBundle::TakeMaterialsFrom(const AssetBundle& aDependency) {
    const auto& offered = aDependency._Content->Materials;
    for (const auto& standIn : _Content->SharedMaterials)
        if (const auto found = std::ranges::find(offered, standIn->Name(), &Material::Name); found != offered.end())
            *standIn = **found;
}

Node3D* AssetBundle::Instantiate(const QString& aName, QQuickItem* aParent) const {
    auto* root = SceneObject::Create<Node3D>(aName, aParent);
    for (const ObjectTemplate& object : _Content->Templates)
        InstantiateTemplate(object, root);
    return root;
}

} // namespace Orvex
