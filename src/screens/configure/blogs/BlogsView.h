#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"
#include "platform/ui/Button.h"
#include "screens/browse/grid/GridView.h"
#include "screens/configure/blogs/BlogDetailsView.h"

namespace Orvex::Bikes::View::Components {

/// A card grid of blog entries under a header, with the details of a tapped entry sliding in over it. Its close button
/// closes the details first and then reports "Close". Nothing fills it yet, so it shows its header over an empty grid.
class BlogsView : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::GridView* gridView MEMBER GridView)
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER HeaderText)
    Q_PROPERTY(Orvex::TextElement* noItemsText MEMBER NoItemsText)
    Q_PROPERTY(Orvex::Button* backButton MEMBER BackButton)
    Q_PROPERTY(Orvex::Bikes::View::Components::BlogDetailsView* details MEMBER Details)

public:
    static constexpr char CLOSE[] = "Close";
    /// How many characters of a title a card shows.
    static constexpr int TITLE_LIMIT = 36;

    std::vector<BlogItem> MenuItems;
    Components::GridView* GridView = nullptr;
    TextElement* HeaderText = nullptr;
    TextElement* NoItemsText = nullptr;
    Button* BackButton = nullptr;
    BlogDetailsView* Details = nullptr;

    std::function<void(const QString& aID)> OnBlogSelected;
    std::function<void(const QString& aName)> OnClick;

    /// Makes a card for each entry; with aAnimate false they appear at once.
    void Populate(bool aAnimate);
    void Dispose();
    const BlogItem* GetSelectedItem() const;

    void OnClose();
    void OnBlogItemClicked(const QString& aName);
    void HandleButtonClick(const QString& aName);

    void Show(float aDuration, float aStartDelay) override;
    /// Only while it is active: the cards go first.
    void Hide(float aDuration, float aEndDelay) override;

protected:
    void OnStart() override;
    void OnHideComplete() override;

private:
    Task LoadThumbnails();

    QString _selectedBlog;
    bool _isAnimating = false;
};

} // namespace Orvex::Bikes::View::Components
