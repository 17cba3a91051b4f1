#pragma once

#include "platform/scene/Behaviour.h"

namespace Vosk::StageLib::UI {

/// Gives its element the size of another as its preferred (implicit) size, which is what rows and columns go by.
class SetPreferredSizeComponent : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* referenceTransform MEMBER ReferenceTransform)
    Q_PROPERTY(bool matchWidth MEMBER MatchWidth)
    Q_PROPERTY(bool matchHeight MEMBER MatchHeight)

public:
    QPointer<QQuickItem> ReferenceTransform;
    bool MatchWidth = false;
    bool MatchHeight = false;

protected:
    void Update() override {
        if (!ReferenceTransform)
            return;
        if (MatchHeight && !qFuzzyCompare(float(Object()->implicitHeight()), float(ReferenceTransform->height())))
            Object()->setImplicitHeight(ReferenceTransform->height());
        if (MatchWidth && !qFuzzyCompare(float(Object()->implicitWidth()), float(ReferenceTransform->width())))
            Object()->setImplicitWidth(ReferenceTransform->width());
    }
};

} // namespace Vosk::StageLib::UI
