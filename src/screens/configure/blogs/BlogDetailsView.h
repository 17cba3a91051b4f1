#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"
#include "screens/configure/blogs/BlogItem.h"

namespace Orvex::Bikes::View::Components {

/// One blog entry over the whole screen, which slides in from the right and out again.
class BlogDetailsView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::TextElement* id MEMBER ID)
    Q_PROPERTY(Orvex::TextElement* title MEMBER Title)
    Q_PROPERTY(Orvex::TextElement* date MEMBER Date)
    Q_PROPERTY(Orvex::TextElement* body MEMBER Body)
    Q_PROPERTY(Orvex::ImageElement* thumb MEMBER Thumb)
    Q_PROPERTY(Orvex::Element* content MEMBER Content)

public:
    static constexpr float SLIDE_DURATION = 0.3f;

    TextElement* ID = nullptr;
    TextElement* Title = nullptr;
    TextElement* Date = nullptr;
    TextElement* Body = nullptr;
    ImageElement* Thumb = nullptr;
    /// The scrolled area, as tall as the entry.
    Element* Content = nullptr;

    void Populate(const BlogItem& aData);
    /// Switched off, out of view.
    void Dispose();

    bool IsAnimating() const { return _isAnimating; }

    /// Slides in, at once without a duration.
    void Show(float aDuration, float aStartDelay) override;
    /// Slides out, at once without a duration. Only while it is active.
    void Hide(float aDuration, float aEndDelay) override;

protected:
    void OnStart() override;

private:
    Task Slide(bool aIn, bool aAnimate);

    bool _isAnimating = false;
};

} // namespace Orvex::Bikes::View::Components
