#pragma once

#include "platform/ui/TextElement.h"
#include "screens/browse/common/ResizeListener.h"
#include "screens/browse/range/RangeSelectExpandView.h"

namespace Orvex::Bikes::View::Components {

/// The range screen: picture tiles, two across and three down. A tile's template has the children "Background" and
/// "Text".
class RangeSelectView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::GridView* gridView MEMBER _Grid)
    Q_PROPERTY(Orvex::Bikes::View::Components::RangeSelectExpandView* expandView MEMBER _ExpandView)
    Q_PROPERTY(Orvex::Element* header MEMBER _Header)
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER HeaderText)

public:
    /// Begins the id of a tile that unfolds.
    static constexpr char RANGE_PREFIX[] = "RANGE-";

    struct RangeSelectItem {
        /// The name that a click reports.
        QString ID;
        QString Label;
        QString ImageUrl;
        QImage Icon;
    };

    RangeSelectView() { _FadeEnabled = false; }

    std::vector<RangeSelectItem> MenuItems;
    TextElement* HeaderText = nullptr;

    void Populate();
    void Dispose();

    /// In pixels; a zero stands for the screen's own width or height.
    void Resize(float aScreenWidth, float aScreenHeight);

    void Show(float aDuration, float aStartDelay) override;

    /// Completes at once.
    void Hide(float aDuration, float aEndDelay) override;
    void HandleButtonClick(const QString& aName) override;

    /// Moves the tile to the top and unfolds aItems beneath it. Ignored while a tile unfolds or folds.
    void ExpandRange(const QString& aID, std::vector<RangeSelectExpandView::CategorySelectItem> aItems);
    void CollapseRange();

    /// Shows the view, and then acts as if that tile had been pressed.
    void ShowAndExpand(const QString& aID, float aDuration, float aStartDelay);

protected:
    void OnEnable() override;
    void OnDisable() override { _ResizeListener.Stop(); }
    void OnHideComplete() override;

private:
    float HeaderHeight() const { return _Header ? _Header->Height() : 0; }
    void HandleExpandedClick(const QString& aName);
    Task ClickLater(QString aID, float aDelay);
    Task Unfold(bool aExpand);
    Task Collapse();

    GridView* _Grid = nullptr;
    RangeSelectExpandView* _ExpandView = nullptr;
    Element* _Header = nullptr;

    /// How far below the top of the expand view the unfolded tile lies in the grid.
    float _OriginalItemPos = 0;
    ResizeListener _ResizeListener;
};

} // namespace Orvex::Bikes::View::Components
