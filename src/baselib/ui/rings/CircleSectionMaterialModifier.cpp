/*
 * Makes the modifier's own copy of a material template and passes the ring settings to it as
 * properties. GetModifiedMaterial replaces the copy when the template changes, and SendParameters
 * does nothing while there is none.
 */
#include "baselib/ui/rings/CircleSectionMaterialModifier.h"

namespace Vosk::StageLib::UI {

QQuickItem* CircleSectionMaterialModifier::GetModifiedMaterial(QQmlComponent* aBaseMaterial) {
    // _Material is a QPointer and turns null on deletion, which lets the next test make a new
    // copy. The same test restores a copy that OnDisable deleted.
    if (std::exchange(_BaseMaterial, aBaseMaterial) != aBaseMaterial)
        delete _Material;
    if (!_Material && aBaseMaterial) {
        QObject* copy = aBaseMaterial->createWithInitialProperties({{"parent", QVariant::fromValue(Object())}},
                                                                   aBaseMaterial->creationContext());
        if (copy)
            copy->setParent(this);
        _Material = qobject_cast<QQuickItem*>(copy);
    }
    SendParameters();
    return _Material;
}

// The names must match properties that the template declares: setProperty on an unknown name only
// adds a dynamic property.
void CircleSectionMaterialModifier::SendParameters() const {
    if (!_Material)
        return;
    // The effect is drawn again only when a value differs from the one it has.
    _Material->setProperty("_InnerRadius", InnerRadius);
    _Material->setProperty("_OuterRadius", OuterRadius);
    _Material->setProperty("_FillAmount", FillAmount);
    _Material->setProperty("_Gap", Gap);
    _Material->setProperty("_Rotation", Rotation);
    _Material->setProperty("_Color", Color);
    _Material->setProperty("_BackgroundAmount", BackgroundAmount);
}

} // namespace Vosk::StageLib::UI
