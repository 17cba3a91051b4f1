#pragma once

#include "platform/async/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/ScrollView.h"

namespace Orvex::Bikes::View::Components {

/// What can stand beside the category menu: an accessory list or the details of one accessory. It fades through the
/// DetailsTween on its object.
class ConfigureSceneView : public Orvex::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Each is raised with an accessory's id.
    Event<const QString&> OnItemClick;
    Event<const QString&> AddItem;
    Event<const QString&> RemoveItem;

    /// What scrolls back to its top with each show, or null.
    virtual ScrollView* GetContent() const = 0;

    /// The tween's own timing applies; a duration of 0 asks for none.
    virtual void Show(float aDuration, float aDelay);
    virtual void Hide(float aDuration, float aDelay);

    /// Destroys the rows.
    virtual void DestroyRows();
    virtual void HandleItemClick(const QString& aName) { OnItemClick(aName); }
    void HandleAddToCart(const QString& aID, bool aAdd) { (aAdd ? AddItem : RemoveItem)(aID); }

protected:
    std::vector<QPointer<Element>> _List;

private:
    bool _Visible = true;
};

} // namespace Orvex::Bikes::View::Components
