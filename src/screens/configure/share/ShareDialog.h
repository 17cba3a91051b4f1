#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

/// Shows the share picture over a red wipe and offers the share targets. Each target's button raises its own event;
/// the dialog stays open after a share. It starts hidden.
class ShareDialog : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* title MEMBER Title)
    Q_PROPERTY(Orvex::TextElement* emailText MEMBER EmailText)
    Q_PROPERTY(Orvex::TextElement* moreText MEMBER MoreText)
    Q_PROPERTY(Orvex::TextElement* saveText MEMBER SaveText)
    Q_PROPERTY(QQuickItem* swipeMaterial MEMBER _SwipeMaterial)
    Q_PROPERTY(QUrl logo MEMBER Logo)
    Q_PROPERTY(QString postEffectShader MEMBER PostEffectShader)

public:
    static constexpr float SWIPE_AMOUNT = 0.6f;

    static constexpr char BUTTON_FACEBOOK[] = "FacebookButton";
    static constexpr char BUTTON_TWITTER[] = "TwitterButton";
    static constexpr char BUTTON_PHOTOLIBRARY[] = "PhotoLibraryButton";
    static constexpr char BUTTON_WHATSAPP[] = "WhatsappButton";
    static constexpr char BUTTON_EMAIL[] = "EmailButton";
    static constexpr char BUTTON_DEFAULT[] = "DefaultappButton";
    static constexpr char BUTTON_CLOSE[] = "CloseButton";

    TextElement* Title = nullptr;
    TextElement* EmailText = nullptr;
    TextElement* MoreText = nullptr;
    TextElement* SaveText = nullptr;
    /// Stamped into the top left of the share picture; none for no logo.
    QUrl Logo;
    /// A packed fragment shader that the picture is copied through; empty for none.
    QString PostEffectShader;

    Event<> Close;
    Event<> ShareEmail;
    Event<> ShareFacebook;
    Event<> ShareTwitter;
    Event<> SaveToLibrary;
    Event<> ShareWhatsapp;
    Event<> ShareDefaultapp;

    const QImage& Texture() const;
    void SetTexture(const QImage& aPicture);

    float Swipe() const { return _Swipe; }
    void SetSwipe(float aValue);

    /// Only these share buttons are shown; a name without a button is skipped.
    void SetVisibleButtons(QStringList aButtonList);
    void SetButtonVisible(const QString& aButton, bool aActive);

    /// Wipes in after 0.3 seconds.
    void Show(float aDuration, float aStartDelay) override;
    /// Always fades out over 0.3 seconds after 0.15, whatever it is given.
    void Hide(float aDuration, float aEndDelay) override;

protected:
    void OnStart() override;
    void HandleButtonClick(const QString& aName) override;

private:
    void ApplyVisibleButtons();
    Task WipeIn();
    Task WipeOut();

    ImageElement* _ShareImage = nullptr;
    QQuickItem* _SwipeMaterial = nullptr;
    float _Swipe = 0;
    QStringList _VisibleButtons;
};

} // namespace Orvex::Bikes::View::Components
