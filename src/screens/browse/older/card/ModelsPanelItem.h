#pragma once

#include "baselib/ui/BaseView.h"
#include "platform/ui/Button.h"
#include "screens/browse/older/card/ModelConfigureButton.h"
#include "screens/browse/older/carousel/CarouselItem.h"
#include "screens/browse/older/common/ModelsPanelBgImage.h"

#include <QQmlListProperty>

namespace Orvex::Bikes::View::Components::ModelsPanel {

/// What a card of the models carousel shows: the picture, grey until the model is on the device and darker away from
/// the focus, and over it the texts and buttons of the child "UI". Its object also carries a CarouselItem.
class ModelsPanelItem : public Vosk::StageLib::UI::BaseView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Orvex::TextElement> titles READ QmlTitles)
    Q_PROPERTY(Orvex::TextElement* descriptionText MEMBER DescriptionText)
    Q_PROPERTY(Orvex::ModelsPanelBgImage* bgImage MEMBER BgImage)
    Q_PROPERTY(
        Orvex::Bikes::View::Components::ModelsPanel::ModelConfigureButton* configureButton MEMBER ConfigureButton)
    Q_PROPERTY(Orvex::Button* websiteButton MEMBER WebsiteButton)
    Q_PROPERTY(Orvex::Button* videoButton MEMBER VideoButton)
    Q_PROPERTY(Orvex::Button* removeButton MEMBER RemoveButton)

public:
    using ModelState = Model::Enums::ModelState;

    /// Each shows the model's name.
    QList<TextElement*> Titles;
    TextElement* DescriptionText = nullptr;
    ModelsPanelBgImage* BgImage = nullptr;
    ModelConfigureButton* ConfigureButton = nullptr;
    Button* WebsiteButton = nullptr;
    Button* VideoButton = nullptr;

    /// Null on the card of a model that cannot be removed.
    Button* RemoveButton = nullptr;

    /// From a second after the texts have faded in until they begin to fade out.
    bool IsReadyToPress = false;

    /// Null where there is no such button.
    TextElement* WebsiteButtonText() const { return TextOf(WebsiteButton); }
    TextElement* VideoButtonText() const { return TextOf(VideoButton); }
    TextElement* RemoveButtonText() const { return TextOf(RemoveButton); }

    void Setup(const QImage& aPicture);

    ModelState State() const { return ConfigureButton->State(); }
    void SetState(ModelState aState);
    void SetDownloadProgress(float aProgress);

    /// The texts that fade in when the card gets the focus, in that order.
    std::vector<TextElement*> GetTitles() const;
    void ShowButtons();

    void ShowUI();
    void HideUI();

protected:
    void Awake() override;
    void OnEnable() override { _Invalidated = true; }
    void OnDisable() override;
    void Update() override;

private:
    static TextElement* TextOf(const Button* aButton);

    QQmlListProperty<TextElement> QmlTitles() { return {this, &Titles}; }
    Element& UI() const { return *Object()->Find<Element>("UI"); }
    CarouselItem& Card() const { return *GetComponent<CarouselItem>(); }

    void ShowState();
    void FollowDirection();

    /// Takes the end state of every fade, for a card that is switched off and so cannot run them.
    void SettleUI();
    void MakeTextsOpaque();

    Task FadeInButtons();
    Task FadeIn();
    Task FadeOut();

    bool _IsUIShown = false;
    bool _Invalidated = true;
    bool _IsAnimating = false;
};

} // namespace Orvex::Bikes::View::Components::ModelsPanel
