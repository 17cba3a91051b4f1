/*
 * Turns MenuItems into cards, loads their pictures one after another and opens the details of a
 * tapped entry. Populate stores each card and its image element in the entry; THUMBNAIL_TASK
 * writes the pictures there, and the details read them from the same element. The task holds
 * references into MenuItems across its waits, so the list must stay unchanged until the task has
 * ended or Dispose has stopped it.
 */
#include "screens/configure/blogs/BlogsView.h"

#include "baselib/input/InputController.h"
#include "baselib/logging/DebugLogger.h"
#include "core/loading/TexturesProxy.h"
#include "model/base/ConsumerFacade.h"
#include "model/localization/LanguageUtilities.h"

namespace Orvex::Bikes::View::Components {

using Vosk::StageLib::Utilities::Logging::DebugLogger;

namespace {

constexpr char THUMBNAIL_TASK[] = "Thumbnails";
constexpr float DETAILS_DURATION = 0.3f;

} // namespace

void BlogsView::OnStart() {
    if (BackButton) {
        BackButton->OnClick.Clear();
        BackButton->OnClick.Add(this, [this] { HandleButtonClick(CLOSE); });
    }
}

void BlogsView::Populate(bool aAnimate) {
    if (MenuItems.empty() || !GridView)
        return;
    std::vector<GridViewItem*> cards;
    for (BlogItem& item : MenuItems) {
        GridViewItem* card = cards.emplace_back(GridView->CreateItem(item.ID));
        SceneObject& face = *card->Object();
        item.Image = face.Find("Thumb")->Find<ImageElement>("Icon");
        auto* title = face.Find<TextElement>("Title");
        title->SetText(Model::LanguageUtilities::GetTextLimit(item.Title.toUpper(), TITLE_LIMIT, "..."));
        title->Find<TextElement>("SubTitle")->SetText(item.ID);
        item.RefItem = card;
        if (auto* button = face.GetComponent<Button>())
            button->OnClick.Add(this, [this, name = item.ID] { OnBlogItemClicked(name); });
    }
    GridView->AutoResizeGrid = true;
    GridView->Populate(cards);
    NoItemsText->SetActive(cards.empty());
    if (Visible())
        GridView->Show(aAnimate ? 0.3f : 0, 0.1f);
    // Last, since LoadThumbnails skips the picture of an entry whose Image is null and still marks
    // it as loaded.
    StartTask(THUMBNAIL_TASK, LoadThumbnails());
}

// One at a time, in the order of the list, and only while the screen is on view.
Task BlogsView::LoadThumbnails() {
    auto* textures = FindProxy<Core::Model::Proxies::Loading::TexturesProxy>();
    if (!textures)
        co_return;
    for (BlogItem& item : MenuItems) {
        if (item.ThumbLoaded)
            continue;
        // Leaving the screen pauses the loop before the next request; Dispose ends it.
        co_await Until([this] { return Visible(); });
        try {
            const QImage picture = co_await textures->GetTexture(item.ImageUrl, Model::Enums::TextureType::Thumbnail);
            if (item.Image)
                item.Image->SetPicture(picture);
        } catch (const std::exception&) {
            DebugLogger::LogWarning("No media loaded for :" + item.ImageUrl);
        }
        // Set after a failure too, so a later run does not ask for it again.
        item.ThumbLoaded = true;
    }
}

void BlogsView::Dispose() {
    StopTask(THUMBNAIL_TASK);
    // Before the grid is disposed, while RefItem still points at its cards.
    for (const BlogItem& item : MenuItems)
        if (auto* button = item.RefItem ? item.RefItem->GetComponent<Button>() : nullptr)
            button->OnClick.Clear();
    if (GridView)
        GridView->Dispose();
    if (Details)
        Details->Dispose();
    _IsVisible = false;
    Object()->SetActive(false);
}

const BlogItem* BlogsView::GetSelectedItem() const {
    // The pointer returned leads into MenuItems and holds only until the list changes.
    const auto item = std::ranges::find(MenuItems, _selectedBlog, &BlogItem::ID);
    return item == MenuItems.end() ? nullptr : &*item;
}

void BlogsView::OnClose() {
    // With the details open, the first press only slides them out; the next one reports CLOSE.
    if (Details && Details->Visible())
        Details->Hide(DETAILS_DURATION, 0);
    else if (OnClick)
        OnClick(CLOSE);
}

void BlogsView::OnBlogItemClicked(const QString& aName) {
    // Set first, because GetSelectedItem searches for this ID.
    _selectedBlog = aName;
    if (const BlogItem* item = GetSelectedItem(); item && Details) {
        Details->Populate(*item);
        Details->Show(DETAILS_DURATION, 0);
    }
    if (OnBlogSelected)
        OnBlogSelected(aName);
}

void BlogsView::HandleButtonClick(const QString& aName) {
    Vosk::StageLib::Input::InputController::Instance().SetMouseUsedByStageGUI();
    if (aName == CLOSE)
        OnClose();
    else
        OnBlogItemClicked(aName);
}

void BlogsView::Show(float aDuration, float aStartDelay) {
    if (NoItemsText)
        NoItemsText->SetActive(false);
    BaseFadeTransitionBehavior::Show(aDuration, aStartDelay);
}

void BlogsView::Hide(float aDuration, float aEndDelay) {
    // BlogsMediator hides the view on every state but its own, so a call on an inactive view is
    // normal.
    if (!Object()->IsActiveInHierarchy())
        return;
    if (GridView)
        GridView->HideFast(aDuration, 0);
    BaseFadeTransitionBehavior::Hide(aDuration, aEndDelay);
}

void BlogsView::OnHideComplete() {
    BaseFadeTransitionBehavior::OnHideComplete();
    // Only now, as Dispose takes away the cards and switches the object off, which would cut the
    // fade short.
    Dispose();
}

} // namespace Orvex::Bikes::View::Components
