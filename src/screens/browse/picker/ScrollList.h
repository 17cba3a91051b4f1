#pragma once

#include "baselib/math/RunningAverage.h"
#include "platform/async/Event.h"
#include "platform/async/TaskRunner.h"
#include "platform/ui/Element.h"
#include "screens/browse/picker/ListItem.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components::Settings {

/// An endless picker, like a drum: its rows form a ring, the one in the centre is the current one, and a drag always
/// comes to rest on a whole row. Positions count rows: entry i is centred at position i.
///
/// A row's template fills its parent and holds the row's text element, followed by the marker "Selected" and the button
/// "SelectButton" with its caption "Text".
class ScrollList : public Orvex::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _ItemTemplate)
    Q_PROPERTY(Orvex::Element* itemContainer MEMBER _ItemContainer)
    Q_PROPERTY(float defaultRowHeight MEMBER _DefaultRowHeight NOTIFY defaultRowHeightChanged)
    Q_PROPERTY(float borderItemScale MEMBER _BorderItemScale)
    Q_PROPERTY(bool buttonControl MEMBER ButtonControl)

public:
    /// Rows per second above which a released list coasts.
    static constexpr float DRAG_SPEED_THRESHOLD = 0.5f;
    static constexpr float DECELERATION_MULTIPLIER = 8;
    static constexpr float DECELERATION_CONSTANT = 4;

    ScrollList() { SetBlocksInput(true); }

    /// The select button of the centred row was pressed.
    Event<const ListItem&> ItemSelected;

    /// The row that is already centred was tapped.
    Event<const ListItem&> CurrentItemClicked;

    int CurrentSelectionIndex = 0;

    /// While set, the list moves by Step alone and cannot be dragged.
    bool ButtonControl = false;

    const std::vector<ListItem>& Items() const { return _Items; }

    /// Throws without a template.
    void SetItems(std::vector<ListItem> aItems);

    float ScrollPosition() const { return _ScrollPosition; }
    int CurrentIndex() const;

    /// Null while the list is empty.
    const ListItem* CurrentItem() const;

    /// The row drawn nearest to a point of the screen.
    int GetItemIndex(Vector2 aScreenPosition) const;

    /// Scrolls the shorter way round, and at once while the list is not active. Ignored during a drag.
    void SetScrollPosition(float aTargetPosition, float aDuration);
    void Step(int aRows);

    /// The steps of a press, for one that another element holds; the list follows its own by itself.
    void BeginDrag(Vector2 aScreenPosition);
    void DragTo(Vector2 aScreenPosition);
    void EndDrag();

    void SetSelectedState(int aIndex, bool aIsSelected);

    /// Switches off every marker and select button.
    void ResetAll();
    void UpdateSelectLabel(const QString& aSelectLabel);

Q_SIGNALS:
    void defaultRowHeightChanged();

protected:
    void mousePressEvent(QMouseEvent* aEvent) override;
    void mouseMoveEvent(QMouseEvent* aEvent) override;
    void mouseReleaseEvent(QMouseEvent* aEvent) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* aEvent) override;
    void geometryChange(const QRectF& aNew, const QRectF& aOld) override;
    void OnHierarchyChanged() override;

private:
    struct Row {
        Element* Frame;
        Element* Content;
        SceneObject* Marker;
        SceneObject* SelectButton;
    };

    int Count() const { return static_cast<int>(_Items.size()); }
    float Wrap(float aPosition) const { return Repeat(aPosition, static_cast<float>(std::max(1, Count()))); }
    Row CreateRow();
    void MoveTo(float aPosition);
    void ValidatePositions();
    void ComeToRest(float aPosition);
    void SetSelectButtonState(int aIndex, bool aState);
    void Select();

    void SnapTo(int aIndex);
    Task TrackSpeed();
    Task AnimatePosition(float aDuration);
    Task ContinueMovement(float aSpeed);

    QQmlComponent* _ItemTemplate = nullptr;
    Element* _ItemContainer = nullptr;
    float _DefaultRowHeight = 200;
    float _BorderItemScale = 1;

    std::vector<ListItem> _Items;
    std::vector<Row> _Rows;
    float _RowHeight = 0;
    QString _SelectLabel;

    float _ScrollPosition = 0;
    float _TargetPosition = 0;
    bool _IsDragging = false;
    bool _DidDrag = false;
    Vector2 _PointerPosition{0};
    Vosk::StageLib::Math::FloatAverage _SpeedTracker;

    /// The row whose select button was shown last.
    int _LastIndex = -1;
    TaskRunner _Tasks;
};

} // namespace Orvex::Bikes::View::Components::Settings
