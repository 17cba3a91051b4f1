/*
 * Shows one title at a time over the scene and animates three things apart from each other: the
 * alpha of the whole overlay, the sweep of the two bands, and the fades of single items. ShowItem
 * takes a kept item or builds one from a template, puts it in _Item and starts the fades. Those
 * fades keep comparing their item with _Item to learn whether they still apply, so _Item must be
 * changed before they start. Tasks need the host element switched on, so Show and ShowItem
 * activate it first.
 */
#include "screens/configure/titles/TitleOverlay.h"

#include "baselib/logging/DebugLogger.h"
#include "model/features/TitleTemplates.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextElement.h"

namespace Orvex::Bikes::View::Components {

namespace {

using Vosk::StageLib::Utilities::Logging::DebugLogger;
namespace Templates = Model::TitleTemplates;

constexpr char FADE_TASK[] = "Fade";
constexpr float ITEM_DURATION = 0.3f;
constexpr float FIRST_ITEM_DURATION = 1.1f;
constexpr float REPLACEMENT_DELAY = 0.2f;
constexpr char COLOUR_ID[] = "Colour";

// Each band has a task name of its own, so one can sweep in while the other sweeps out; showing
// and hiding the same band share a name.
QString BackgroundTask(bool aLtR) {
    return aLtR ? "BackgroundLtR" : "Background";
}

} // namespace

void TitleOverlay::Awake() {
    Overlay().SetAlpha(_Alpha);
    // The bands sweep in from their edge, and begin swept away.
    for (Element* background : {BackgroundOf(false), BackgroundOf(true)})
        if (background)
            background->SetLocalScale({0, background->LocalScale().y});
}

void TitleOverlay::Show(float) {
    // _IsVisible starts out true, so the first Show on an active element does nothing.
    if (_IsVisible && Object()->IsActive())
        return;
    Object()->SetActive(true);
    _IsVisible = true;
    StartFade(SHOW_DURATION, {});
}

void TitleOverlay::Hide(float aDuration) {
    if (!_IsVisible)
        return;
    // Set before the fade starts, because Fade and StartFade read it to choose their target alpha.
    _IsVisible = false;
    StartFade(aDuration, [this] { Object()->SetActive(false); });
    HideBackground(false);
}

void TitleOverlay::SetAlpha(float aValue) {
    _Alpha = aValue;
    // During a fade only _Alpha is stored, since the running fade reads it at every step. While
    // hidden, the value waits for the next Show.
    if (_IsVisible && !_IsFading)
        Overlay().SetAlpha(aValue);
}

void TitleOverlay::SetAlpha(float aValue, float aDuration) {
    _Alpha = aValue;
    if (_IsVisible)
        StartFade(aDuration, {});
}

void TitleOverlay::StartFade(float aDuration, const std::function<void()>& aCallback) {
    // A stopped fade never reaches its callback. That is how a Show during a Hide keeps the
    // element from being switched off at the end. It never reaches its own reset of _IsFading
    // either, so the flag is cleared here.
    StopTask(FADE_TASK);
    _IsFading = false;
    // Switched off, the overlay takes its end state at once.
    if (!StartTask(FADE_TASK, Fade(aDuration, aCallback))) {
        Overlay().SetAlpha(_IsVisible ? _Alpha : 0);
        if (aCallback)
            aCallback();
    }
}

Task TitleOverlay::Fade(float aDuration, std::function<void()> aCallback) {
    _IsFading = true;
    // Starts from the alpha in force, so a fade that reverses another goes on without a jump. Only
    // this start value is fixed: _IsVisible and _Alpha are read anew at each step.
    const float from = Overlay().Alpha();
    co_await Animate(aDuration,
                     [=, this](float aTime) { Overlay().SetAlpha(SmoothStep(from, _IsVisible ? _Alpha : 0, aTime)); });
    // Cleared before the callback, which may switch the element off and so end this task.
    _IsFading = false;
    if (aCallback)
        aCallback();
}

void TitleOverlay::SetBackgroundColour(const QColor& aColour) {
    if (_Background)
        _Background->SetColor(aColour);
}

Element* TitleOverlay::BackgroundOf(bool aLtR) const {
    return aLtR ? _BackgroundLtR : _Background;
}

void TitleOverlay::ShowBackground(bool aLtR) {
    // The logo belongs to the left-to-right band, so showing the plain band turns it off.
    if (_TechLogo)
        _TechLogo->SetActive(aLtR);
    if (Element* background = BackgroundOf(aLtR))
        StartTask(BackgroundTask(aLtR), DoTransitionBackground(background, true));
}

void TitleOverlay::HideBackground(bool aLtR) {
    // The logo goes off whichever band is hidden. A caller that swaps bands must therefore hide
    // the old one before showing the new one.
    if (_TechLogo)
        _TechLogo->SetActive(false);
    if (Element* background = BackgroundOf(aLtR))
        StartTask(BackgroundTask(aLtR), DoTransitionBackground(background, false));
}

Task TitleOverlay::DoTransitionBackground(QPointer<Element> aBackground, bool aShow) {
    // Only the x scale moves, from wherever it stands: a band caught at 0.5 and told to hide is at
    // 0.25 when aTime is 0.5. Hiding a band that is already at 0 changes nothing on screen.
    const Vector2 from = aBackground->LocalScale();
    const float to = aShow ? 1 : 0;
    co_await Animate(BACKGROUND_DURATION, [=](float aTime) {
        // The band may be destroyed during the sweep; the QPointer is then null.
        if (aBackground)
            aBackground->SetLocalScale({Lerp(from.x, to, aTime), from.y});
    });
}

void TitleOverlay::ShowItem(const TitleContent& aContent) {
    if (aContent.Template.isEmpty() && !FindCached(aContent)) {
        ClearItem();
        _CurrentTemplate.clear();
        return HideBackground(false);
    }
    Object()->SetActive(true);
    // _Item is tested too, because ClearItem empties it but leaves the texts as they were; the
    // same title must be able to come back after that.
    const bool isUnchanged = _Item && aContent.Template == _CurrentTemplate && aContent.Title == _CurrentTitle &&
                             aContent.Description == _CurrentDescription;
    if (isUnchanged)
        return;
    _CurrentTemplate = aContent.Template;
    _CurrentTitle = aContent.Title;
    _CurrentDescription = aContent.Description;

    // _Item already holds the new item when the fade-out starts; otherwise DoHideItem would take
    // the old one for current and stop at once.
    const QPointer<Element> replaced = std::exchange(_Item, CreateItem(aContent));
    if (replaced)
        StartTask(DoHideItem(replaced, ITEM_DURATION));
    // No item could be made. The old one still fades out, and the same content is tried again at
    // the next call because _Item is null.
    if (!_Item)
        return HideBackground(false);
    // The old item fades for 0.3 s and the new one starts after about 0.2 s, so they overlap for
    // roughly 0.1 s. An item with nothing to replace comes in at once but more slowly, over 1.1 s.
    if (replaced)
        StartTask(DoShowItem(_Item, ITEM_DURATION, REPLACEMENT_DELAY));
    else
        StartTask(DoShowItem(_Item, FIRST_ITEM_DURATION, 0));
}

void TitleOverlay::ClearItem() {
    if (const QPointer<Element> item = std::exchange(_Item, nullptr))
        StartTask(DoHideItem(item, ITEM_DURATION));
}

QQmlComponent* TitleOverlay::FindTemplate(const QString& aName) const {
    const std::pair<const char*, QQmlComponent*> templates[] = {
        {Templates::LOGO, _LogoTemplate},
        {Templates::FEATURE, _FeatureTemplate},
        {Templates::CLOSE_UP, _CloseUpTemplate},
        {Templates::CONFIGURATION, _ConfigurationTemplate},
        {Templates::CONFIGURATION_COLOUR, _ColourTemplate},
    };
    for (const auto& [name, component] : templates)
        if (aName == name)
            return component;
    // An unknown name and a template that was not set both give null, which CreateItem logs.
    return nullptr;
}

Element* TitleOverlay::CreateItem(const TitleContent& aContent) {
    if (Element* cached = FindCached(aContent)) {
        cached->SetAlpha(0);
        return cached;
    }
    QQmlComponent* itemTemplate = FindTemplate(aContent.Template);
    if (!itemTemplate) {
        DebugLogger::LogWarning("No item template specified");
        return nullptr;
    }
    Element* item = Instantiate(itemTemplate);
    if (!item) {
        DebugLogger::LogWarning("Could not instantiate a game object from the specified template.");
        return nullptr;
    }
    item->SetName(aContent.Id.isEmpty() ? aContent.Template : aContent.Id);
    auto* title = item->Find<TextElement>("Title");
    auto* description = item->Find<TextElement>("Description");
    if (title)
        title->SetText(aContent.Title);
    if (description)
        description->SetText(aContent.Description);
    if (auto* logo = item->Find<ImageElement>("Logo"); logo && !aContent.Logo.isNull())
        logo->SetPicture(aContent.Logo);
    // A free colour shows its name alone, in the middle.
    if (aContent.Id == COLOUR_ID && description)
        description->SetActive(!aContent.Description.isEmpty());
    // DoShowItem waits a frame before it touches the alpha; without this the item could flash up
    // first.
    item->SetAlpha(0);
    if (aContent.VerticalAlign && title && description) {
        // The heights depend on the texts just set, so the layout must be finished before they are
        // read. With a description of 60 and a title of 40 the item is placed at (60 - 40) / 2 =
        // 10.
        Element::FinishLayout(item);
        item->SetAnchoredY((description->PreferredHeight() - title->PreferredHeight()) / 2);
    }
    return item;
}

Element* TitleOverlay::Instantiate(QQmlComponent* aTemplate) {
    try {
        return Scene::Instantiate<Element>(aTemplate, &Overlay());
    } catch (const std::exception& aError) {
        DebugLogger::LogError(aError.what());
        return nullptr;
    }
}

void TitleOverlay::CreateItems(const std::vector<TitleContent>& aFeatures) {
    DestroyCache();
    for (TitleContent feature : aFeatures) {
        feature.VerticalAlign = true;
        // Features with the same template, variant and id share one item, and the first one wins.
        // One that cannot be made gets no entry.
        if (_CachedTemplates.contains(KeyOf(feature)))
            continue;
        if (Element* item = CreateItem(feature))
            _CachedTemplates[KeyOf(feature)] = item;
    }
}

void TitleOverlay::DestroyCache() {
    // The map is emptied before its items are destroyed; entries whose item has already gone are
    // skipped.
    for (const auto& [key, item] : std::exchange(_CachedTemplates, {}))
        if (item)
            item->Destroy();
}

// A kept item serves only while it says what is asked for: the texts of a language may come after its items.
Element* TitleOverlay::FindCached(const TitleContent& aContent) const {
    const auto cached = aContent.Id.isEmpty() ? _CachedTemplates.end() : _CachedTemplates.find(KeyOf(aContent));
    if (cached == _CachedTemplates.end() || !cached->second)
        return nullptr;
    // A text element missing from the template counts as a match. If a kept title reads
    // differently from the one asked for, CreateItem builds a separate item, which is not added to
    // the map and is destroyed after its fade-out.
    const auto saysSo = [&](const char* aName, const QString& aText) {
        const auto* text = cached->second->Find<TextElement>(aName);
        return !text || text->Text() == aText;
    };
    return saysSo("Title", aContent.Title) && saysSo("Description", aContent.Description) ? cached->second.get()
                                                                                          : nullptr;
}

bool TitleOverlay::IsCached(const Element* aItem) const {
    return std::ranges::any_of(_CachedTemplates, [aItem](const auto& aEntry) { return aEntry.second == aItem; });
}

Task TitleOverlay::DoHideItem(QPointer<Element> aItem, float aDuration) {
    // A kept item may be wanted again before it has gone; its own fade-in then takes over.
    const auto isLeaving = [this, aItem] { return aItem && aItem != _Item; };
    // Starts from the present alpha, as the item may be caught halfway through its fade-in.
    const float from = aItem->Alpha();
    for (float elapsed = 0; elapsed < aDuration && isLeaving(); elapsed += co_await NextFrame())
        aItem->SetAlpha(SmoothStep(from, 0, elapsed / aDuration));
    // Either the item is gone or it is current again; in both cases its alpha is no longer this
    // task's to set.
    if (!isLeaving())
        co_return;
    aItem->SetAlpha(0);
    // Kept items wait, faded out, for their next turn.
    if (!IsCached(aItem))
        aItem->Destroy();
}

Task TitleOverlay::DoShowItem(QPointer<Element> aItem, float aDuration, float aDelay) {
    co_await NextFrame();
    if (!aItem)
        co_return;
    aItem->SetAlpha(0);
    // Once another item takes over, this task stops and leaves the alpha to DoHideItem.
    const auto isCurrent = [this, aItem] { return aItem && aItem == _Item; };
    for (float elapsed = 0; elapsed < aDelay && isCurrent();)
        elapsed += co_await NextFrame();
    for (float elapsed = 0; elapsed < aDuration && isCurrent(); elapsed += co_await NextFrame())
        aItem->SetAlpha(SmoothStep(0, 1, elapsed / aDuration));
    // The loop ends before the ratio reaches 1, so full alpha is set here.
    if (isCurrent())
        aItem->SetAlpha(1);
}

} // namespace Orvex::Bikes::View::Components
