#include "platform/render/stage/StageProps.h"

#include "platform/render/stage/Handedness.h"

namespace Orvex {

namespace {

/// Farther than any two meshes are apart, so that the queue decides before the distance does.
constexpr float DEPTH_BIAS_PER_QUEUE = 100;

} // namespace

StageProps::StageProps(QQmlEngine& aEngine, QQuickItem& aView)
    : _Scene(*aView.property("scene").value<QQuick3DObject*>()), _Model(aEngine, "StageModel"),
      _Materials(aEngine, aView) {}

void StageProps::Arrange(const Shot& aShot) {
    Models spare = std::exchange(_Models, {});
    for (const Shot::Item& item : aShot.Items) {
        const Look look(&GeometryOf(item), &_Materials.Get(item.Primitive.Material, aShot));
        std::unique_ptr<QObject> model = TakeModel(look, spare);
        Place(*model, item.Placement);
        const int queuesAhead = Material::TRANSPARENT_QUEUE - item.Primitive.Material->RenderQueue();
        model->setProperty("depthBias", float(queuesAhead) * DEPTH_BIAS_PER_QUEUE);
        _Models.emplace(look, std::move(model));
    }
    spare.clear();
    _Materials.DropUnused(aShot);
    std::erase_if(_Geometries, [](const auto& aEntry) { return aEntry.first.expired(); });
}

QObject& StageProps::GeometryOf(const Shot::Item& aItem) {
    const bool isMirrored = glm::determinant(aItem.Placement) < 0;
    std::unique_ptr<StageGeometry>& geometry = _Geometries[aItem.Primitive.Mesh][isMirrored];
    if (!geometry) {
        geometry = std::make_unique<StageGeometry>(*aItem.Primitive.Mesh, isMirrored);
        geometry->setParentItem(&_Scene);
    }
    return *geometry;
}

std::unique_ptr<QObject> StageProps::TakeModel(const Look& aLook, Models& aSpare) {
    // A changed material is made anew, perhaps at its old address; the model has then lost it.
    if (auto found = aSpare.extract(aLook); found && found.mapped()->property("material").value<QObject*>())
        return std::move(found.mapped());
    auto model = _Model.Create(
        {{"geometry", QVariant::fromValue(aLook.first)}, {"material", QVariant::fromValue(aLook.second)}});
    qobject_cast<QQuick3DObject*>(model.get())->setParentItem(&_Scene);
    return model;
}

} // namespace Orvex
