/*
 * Turns a ring section into a triangle mesh and hands it to the Qt Quick scene graph in one flat
 * colour. A changed shape or colour asks for a repaint; updatePaintNode then has BuildMesh work
 * out the points in a unit square and stretches them over the item. The scene graph node is kept
 * between paints and refilled, and dropped when there is nothing to draw.
 */
#include "baselib/ui/rings/CircleSectionGraphic.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

using namespace Orvex;

namespace Vosk::StageLib::UI {

namespace {

QSGGeometryNode* MakeNode() {
    auto* node = new QSGGeometryNode;
    // Indices are 32 bits wide because updatePaintNode writes them through indexDataAsUInt.
    node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0, 0, QSGGeometry::UnsignedIntType));
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setMaterial(new QSGFlatColorMaterial);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

} // namespace

CircleSectionGraphic::CircleSectionGraphic() {
    setFlag(ItemHasContents);
    connect(this, &CircleSectionGraphic::shapeChanged, this, &QQuickItem::update);
    connect(this, &Graphic::colorChanged, this, &QQuickItem::update);
}

CircleSectionGraphic::Mesh CircleSectionGraphic::BuildMesh() const {
    Mesh mesh;
    // A quarter fill of 32 segments gives 8 steps of 1/32 turn, so 9 pairs of points and 48
    // indices. A fill of 0 gives one pair at most and no triangles.
    const int count = static_cast<int>(std::ceil(FillAmount() * float(_NumSegments)));
    const float step = count > 0 ? FillAmount() / float(count) : 0;
    for (int index = 0; index <= count; ++index) {
        const float angle = glm::radians(360 * (Rotation() - FillAmount() / 2 + step * float(index)));
        for (const float radius : {InnerRadius(), OuterRadius()})
            mesh.Points.push_back(Vector2(std::sin(angle), std::cos(angle)) * radius / 2.0f + 0.5f);
    }
    for (std::uint32_t first = 0; first + 3 < mesh.Points.size(); first += 2)
        mesh.Indices.insert(mesh.Indices.end(), {first, first + 1, first + 3, first + 3, first + 2, first});
    return mesh;
}

QSGNode* CircleSectionGraphic::updatePaintNode(QSGNode* aNode, UpdatePaintNodeData*) {
    const Mesh mesh = BuildMesh();
    if (mesh.Indices.empty()) {
        // The old node is ours to delete once null is returned in its place.
        delete aNode;
        return nullptr;
    }
    QSGGeometryNode* node = aNode ? static_cast<QSGGeometryNode*>(aNode) : MakeNode();
    QSGGeometry& geometry = *node->geometry();
    geometry.allocate(int(mesh.Points.size()), int(mesh.Indices.size()));
    // Scales to the item and turns y down: in a 200 by 100 item, (0.5, 1) becomes (100, 0).
    std::ranges::transform(mesh.Points, geometry.vertexDataAsPoint2D(), [this](Vector2 aPoint) {
        return QSGGeometry::Point2D{aPoint.x * Width(), (1 - aPoint.y) * Height()};
    });
    std::ranges::copy(mesh.Indices, geometry.indexDataAsUInt());
    static_cast<QSGFlatColorMaterial*>(node->material())->setColor(Color());
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

} // namespace Vosk::StageLib::UI
