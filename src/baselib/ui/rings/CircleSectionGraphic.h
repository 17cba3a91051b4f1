/*
 * Holds the settings of a ring section and announces changes to them through one signal. Each
 * setter goes through Reshape, which emits shapeChanged only for a new value; the constructor ties
 * that signal to a repaint, and the repaint reads the settings back through BuildMesh.
 */
#pragma once

#include "baselib/ui/rings/RingSection.h"
#include "platform/ui/Graphic.h"

namespace Vosk::StageLib::UI {

/// Draws a ring section in its colour, as a mesh. RingSegment.qml gives it smooth edges.
class CircleSectionGraphic : public Orvex::Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float innerRadius READ InnerRadius WRITE SetInnerRadius NOTIFY shapeChanged)
    Q_PROPERTY(float outerRadius READ OuterRadius WRITE SetOuterRadius NOTIFY shapeChanged)
    Q_PROPERTY(float fillAmount READ FillAmount WRITE SetFillAmount NOTIFY shapeChanged)
    Q_PROPERTY(float turns READ Rotation WRITE SetRotation NOTIFY shapeChanged)
    Q_PROPERTY(int numSegments READ NumSegments WRITE SetNumSegments NOTIFY shapeChanged)

public:
    struct Mesh {
        /// Inner and outer points in turn, clockwise; (0, 0) is the element's bottom left and (1, 1) its top right.
        std::vector<Orvex::Vector2> Points;
        // Three to a triangle and six to a segment, counted from 0 into Points.
        std::vector<std::uint32_t> Indices;
    };

    CircleSectionGraphic();

    float InnerRadius() const { return _Section.InnerRadius; }
    float OuterRadius() const { return _Section.OuterRadius; }
    float FillAmount() const { return _Section.FillAmount; }
    float Rotation() const { return _Section.Rotation; }
    /// Of a whole ring.
    int NumSegments() const { return _NumSegments; }
    void SetInnerRadius(float aRadius) { Reshape(_Section.InnerRadius, aRadius); }
    void SetOuterRadius(float aRadius) { Reshape(_Section.OuterRadius, aRadius); }
    void SetFillAmount(float aAmount) { Reshape(_Section.FillAmount, aAmount); }
    void SetRotation(float aTurns) { Reshape(_Section.Rotation, aTurns); }
    void SetNumSegments(int aCount) { Reshape(_NumSegments, aCount); }

    // Depends on the settings alone and not on the item's size, which updatePaintNode applies.
    Mesh BuildMesh() const;

Q_SIGNALS:
    void shapeChanged();

protected:
    // Qt Quick calls this on the render thread while the GUI thread is blocked, so the settings
    // can be read without a lock.
    QSGNode* updatePaintNode(QSGNode* aNode, UpdatePaintNodeData*) override;

private:
    template <class T>
    void Reshape(T& aSetting, T aValue) {
        // The new value is stored before the signal goes out, so whoever handles it already reads
        // the new shape.
        if (std::exchange(aSetting, aValue) != aValue)
            Q_EMIT shapeChanged();
    }

    RingSection _Section;
    // At 32, one segment spans 11.25 degrees.
    int _NumSegments = 32;
};

} // namespace Vosk::StageLib::UI
