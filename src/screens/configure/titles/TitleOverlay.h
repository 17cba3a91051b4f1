#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/ImageElement.h"

#include <QQmlComponent>

#include <map>

namespace Orvex::Bikes::View::Components {

/// What the overlay shows: a template by name (one of TitleTemplates) with its texts; without a template, nothing.
/// Template, variant and id tell apart the items that may be kept; an item without an id is made anew each time.
struct TitleContent {
    QString Template;
    QString Title;
    QString Description;
    QString Variant;
    QString Id;
    bool VerticalAlign = false;
    /// For a template with a "Logo" picture.
    QImage Logo;
};

/// Names what the 3D view shows over it: the bike, a feature, a close-up, a colour or a category. Items are copies of
/// templates with the texts "Title" and "Description"; a new one cross-fades with the one before. The items of the
/// features are made once for a language and kept, faded out, for reuse.
///
/// It sits on the element that holds the items. Hide switches that element off at the end of its fade, which ends
/// every fade that runs in it.
class TitleOverlay : public Orvex::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// Behind the title; its colour follows the scene's background.
    Q_PROPERTY(Orvex::ImageElement* background MEMBER _Background)
    /// Behind the title of a technology close-up, with the Tech logo.
    Q_PROPERTY(Orvex::Element* backgroundLtR MEMBER _BackgroundLtR)
    Q_PROPERTY(Orvex::SceneObject* techLogo MEMBER _TechLogo)
    Q_PROPERTY(QQmlComponent* logoTemplate MEMBER _LogoTemplate)
    Q_PROPERTY(QQmlComponent* featureTemplate MEMBER _FeatureTemplate)
    Q_PROPERTY(QQmlComponent* closeUpTemplate MEMBER _CloseUpTemplate)
    Q_PROPERTY(QQmlComponent* configurationTemplate MEMBER _ConfigurationTemplate)
    Q_PROPERTY(QQmlComponent* colourTemplate MEMBER _ColourTemplate)

public:
    static constexpr float SHOW_DURATION = 0.7f;
    static constexpr float BACKGROUND_DURATION = 0.4f;

    /// Fades in over SHOW_DURATION whatever the duration; nothing when already visible.
    void Show(float aDuration);
    void Hide(float aDuration);
    bool IsVisible() const { return _IsVisible; }

    float Alpha() const { return _Alpha; }
    void SetAlpha(float aValue);
    void SetAlpha(float aValue, float aDuration);

    void SetBackgroundColour(const QColor& aColour);
    void ShowBackground(bool aLtR);
    void HideBackground(bool aLtR);

    /// Leaves an item alone whose template and texts are those on view.
    void ShowItem(const TitleContent& aContent);
    void ClearItem();
    /// Drops the kept items and makes those of the features anew.
    void CreateItems(const std::vector<TitleContent>& aFeatures);

    Element* Item() const { return _Item; }
    size_t CachedCount() const { return _CachedTemplates.size(); }

    ImageElement* Background() const { return _Background; }
    Element* BackgroundLtR() const { return _BackgroundLtR; }
    SceneObject* TechLogo() const { return _TechLogo; }

protected:
    void Awake() override;

private:
    struct Key {
        QString Template;
        QString Variant;
        QString Id;
        bool operator<(const Key& aOther) const {
            return std::tie(Template, Variant, Id) < std::tie(aOther.Template, aOther.Variant, aOther.Id);
        }
    };

    static Key KeyOf(const TitleContent& aContent) { return {aContent.Template, aContent.Variant, aContent.Id}; }
    Element& Overlay() const { return *static_cast<Element*>(Object()); }
    QQmlComponent* FindTemplate(const QString& aName) const;
    Element* FindCached(const TitleContent& aContent) const;
    Element* CreateItem(const TitleContent& aContent);
    Element* Instantiate(QQmlComponent* aTemplate);
    bool IsCached(const Element* aItem) const;
    void DestroyCache();
    Element* BackgroundOf(bool aLtR) const;

    void StartFade(float aDuration, const std::function<void()>& aCallback);
    Task Fade(float aDuration, std::function<void()> aCallback);
    Task DoHideItem(QPointer<Element> aItem, float aDuration);
    Task DoShowItem(QPointer<Element> aItem, float aDuration, float aDelay);
    Task DoTransitionBackground(QPointer<Element> aBackground, bool aShow);

    std::map<Key, QPointer<Element>> _CachedTemplates;
    bool _IsVisible = true;
    bool _IsFading = false;
    float _Alpha = 1;
    QPointer<Element> _Item;
    QString _CurrentTitle;
    QString _CurrentDescription;
    QString _CurrentTemplate;
    ImageElement* _Background = nullptr;
    Element* _BackgroundLtR = nullptr;
    SceneObject* _TechLogo = nullptr;
    QQmlComponent* _LogoTemplate = nullptr;
    QQmlComponent* _FeatureTemplate = nullptr;
    QQmlComponent* _CloseUpTemplate = nullptr;
    QQmlComponent* _ConfigurationTemplate = nullptr;
    QQmlComponent* _ColourTemplate = nullptr;
};

} // namespace Orvex::Bikes::View::Components
