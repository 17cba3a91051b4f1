#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QStringList>

#include "platform/async/Promise.h"

class QQuickItem;

namespace Orvex {

class Node3D;
struct BundleContent;

/// The direct dependencies of each bundle, by bundle name.
using DependencyManifest = std::map<QString, QStringList>;

/// A bundle file is unreadable, malformed, too large, or points outside itself.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An opened bundle: a .glb file whose top-level nodes are object templates, or the JSON file that carries the
/// dependency manifest. It is unloaded with its last pointer; objects made from it keep what they need.
class AssetBundle {
public:
    /// Reads the file on a worker thread. Rejects with BundleError.
    static Promise<std::shared_ptr<AssetBundle>> Open(const QString& aPath);

    /// Reads the file on the calling thread, which may be any. Throws BundleError.
    static std::shared_ptr<AssetBundle> Read(const QString& aPath);

    explicit AssetBundle(BundleContent aContent);
    ~AssetBundle();

    /// The name stored in the file (that of its scene), or else the file's base name, until it is given another.
    const QString& Name() const;
    /// Whoever opened the file may know it by another name, such as that of its entry in a manifest.
    void SetName(const QString& aName);

    /// The names of the object templates, in the file's order.
    QStringList AssetNames() const;

    /// The object "AssetBundleManifest"; only the manifest bundle has one.
    const std::optional<DependencyManifest>& Manifest() const;

    /// Replaces each material marked as shared by the one of the same name in aDependency, if it has one. Call it
    /// before the first copy is made.
    void TakeMaterialsFrom(const AssetBundle& aDependency);

    /// A new object under aParent, named aName, with a copy of each template as its children.
    Node3D* Instantiate(const QString& aName, QQuickItem* aParent) const;

private:
    std::unique_ptr<BundleContent> _Content;
};

} // namespace Orvex
