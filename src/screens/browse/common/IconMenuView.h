#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/common/MenuEntry.h"
#include "screens/browse/grid/GridView.h"

#include <QQmlListProperty>

#include <map>

namespace Orvex::Bikes::View::Components {

/// A grid of captioned icons over a picture that comes out of the dark: what the home and settings menus share. The
/// grid's template has the children "Icon" and "Text".
class IconMenuView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlListProperty<Orvex::Bikes::View::Components::MenuEntry> menuItems READ QmlMenuItems)
    Q_PROPERTY(Orvex::Bikes::View::Components::GridView* gridView MEMBER _Grid)
    Q_PROPERTY(Orvex::ImageElement* background MEMBER _Background)

public:
    /// Builds the buttons, hidden. A hide that is still darkening the picture is called off.
    virtual void Populate();
    virtual void Dispose();

    /// The captions by their text key, which they show until they are localised.
    const std::map<QString, TextElement*>& GetLocalizableText() const { return _TextComponents; }

protected:
    void OnStart() override;

    /// Fading out ends by completing the view's hide.
    void FadeBackground(bool aIsFadeIn);
    void SetBackgroundLevel(float aGrey);

    QList<MenuEntry*> _MenuItems;
    GridView* _Grid = nullptr;
    ImageElement* _Background = nullptr;

private:
    QQmlListProperty<MenuEntry> QmlMenuItems() { return {this, &_MenuItems}; }
    Task FadeImage(bool aIsFadeIn);

    std::map<QString, TextElement*> _TextComponents;
};

} // namespace Orvex::Bikes::View::Components
