/*
 * Declares the side menu: its parts are assigned through the properties, and the mediator fills in
 * the texts and calls Show and Hide. Private coroutines carry out the movement, with _IsVisible
 * telling a real change from a repeated call.
 */
#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/older/menu/CloseButtonView.h"

namespace Orvex::Bikes::View::Components {

/// The side menu: its background wipes in and its entries follow one after another. It begins closed.
class MenuView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::CloseButtonView* closeButton MEMBER CloseButton)
    Q_PROPERTY(Orvex::TextElement* title MEMBER Title)
    Q_PROPERTY(Orvex::Element* line MEMBER Line)
    Q_PROPERTY(Orvex::TextElement* videoTitle MEMBER VideoTitle)
    Q_PROPERTY(Orvex::TextElement* contactTitle MEMBER ContactTitle)
    Q_PROPERTY(Orvex::TextElement* bookTitle MEMBER BookTitle)
    Q_PROPERTY(Orvex::TextElement* settingsTitle MEMBER SettingsTitle)
    Q_PROPERTY(Orvex::TextElement* termsTitle MEMBER TermsTitle)
    Q_PROPERTY(Orvex::TextElement* versionTitle MEMBER VersionTitle)
    Q_PROPERTY(Orvex::ImageElement* background MEMBER Background)
    Q_PROPERTY(QQuickItem* bgMaterial MEMBER _BgMaterial)

public:
    // Without this start value the first Show could pass for a repeat and animate nothing.
    MenuView() { _IsVisible = false; }

    // Has to be assigned, as Show and Hide use it without a check.
    CloseButtonView* CloseButton = nullptr;
    TextElement* Title = nullptr;
    Element* Line = nullptr;
    TextElement* VideoTitle = nullptr;
    TextElement* ContactTitle = nullptr;
    TextElement* BookTitle = nullptr;
    TextElement* SettingsTitle = nullptr;
    TextElement* TermsTitle = nullptr;
    // May be left out, as the mediator checks it. It takes no part in the fades.
    TextElement* VersionTitle = nullptr;
    ImageElement* Background = nullptr;

    /// The menu keeps its own time: both ignore their arguments.
    void Show(float aDuration, float aStartDelay) override;
    void Hide(float aDuration, float aEndDelay) override;

protected:
    // Puts the background and the entries into their closed look before the first opening.
    void Awake() override;

private:
    // What one fade needs. StartDelay is in seconds, where 0 means no wait.
    struct FadeParams {
        Element* Item;
        float Duration;
        float EndAlpha;
        float StartDelay;
    };

    // The order decides both the stagger and the task names, so it has to be the same at each
    // call.
    std::vector<Element*> AnimatedItems() const;
    void FadeItems(float aDuration, float aEndAlpha, float aStagger);
    static Task FadeItem(FadeParams aParams);
    Task SwipeIn();
    Task SwipeOut();
    Task ScaleLine();

    // The item whose effect draws the wipe; Awake writes to it first.
    QQuickItem* _BgMaterial = nullptr;
};

} // namespace Orvex::Bikes::View::Components
