#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/navigator/NavigatorViewItem.h"

#include <QQmlListProperty>

namespace Orvex::Bikes::View::Components {

/// Slides from page to page with a back and a forward button. It needs at least one page.
class NavigatorView : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Button* backButton MEMBER BackButton)
    Q_PROPERTY(Orvex::Button* forwardButton MEMBER ForwardButton)
    Q_PROPERTY(Orvex::TextElement* headerLabel MEMBER HeaderLabel)
    Q_PROPERTY(QQmlListProperty<Orvex::Bikes::View::Components::NavigatorViewItem> items READ QmlItems)

public:
    Button* BackButton = nullptr;
    Button* ForwardButton = nullptr;
    TextElement* HeaderLabel = nullptr;

    void OnBack() { NavigateTo(-1); }
    void OnForward() { NavigateTo(1); }

    /// Ignored while a move runs, and past either end.
    void NavigateTo(int aDirection);
    void SetTitle(const QString& aTitle);
    void UpdateButtonState();

protected:
    void Start() override;

private:
    QQmlListProperty<NavigatorViewItem> QmlItems() { return {this, &_Items}; }
    Task Navigate(int aNextIndex);

    QList<NavigatorViewItem*> _Items;
    int _CurrentItemIndex = 0;
};

} // namespace Orvex::Bikes::View::Components
