#pragma once

#include "platform/ui/TextElement.h"
#include "screens/browse/common/ResizeListener.h"
#include "screens/browse/tiles/TileExpandView.h"

namespace Orvex::Bikes::View::Components {

/// A screen of picture tiles, one of which can move to the top and unfold a list beneath it. A tile's template has the
/// children "Background" and "Text".
class ExpandingTilesView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Orvex::Bikes::View::Components::GridView* gridView MEMBER _Grid)
    Q_PROPERTY(Orvex::Bikes::View::Components::TileExpandView* expandView MEMBER _ExpandView)
    Q_PROPERTY(Orvex::Element* header MEMBER _Header)
    Q_PROPERTY(Orvex::TextElement* headerText MEMBER HeaderText)

public:
    struct TileItem {
        /// The name that a click reports.
        QString ID;
        QString Label;
        QString ImageUrl;
        QImage Icon;
    };

    ExpandingTilesView() { _FadeEnabled = false; }

    std::vector<TileItem> MenuItems;
    TextElement* HeaderText = nullptr;

    void Populate();
    void Dispose();
    /// In pixels; a zero stands for the screen's own width or height.
    void Resize(float aScreenWidth, float aScreenHeight);

    void Show(float aDuration, float aStartDelay) override;
    /// Completes at once.
    void Hide(float aDuration, float aEndDelay) override;
    void HandleButtonClick(const QString& aName) override;

    void CollapseRange();
    /// Shows the view, and then acts as if that tile had been pressed.
    void ShowAndExpand(const QString& aID, float aDuration, float aStartDelay);

protected:
    /// aArea is the screen below the header, in canvas units.
    virtual Vector2 TileSize(Vector2 aArea) const = 0;
    /// Gives the copy of a tile its unfolded look.
    virtual void MarkExpanded(const SceneObject& /*aTile*/) const {}

    /// Moves the tile to the top, and then populates the expand view. False, and nothing happens, for an unknown tile
    /// and while one unfolds or folds.
    bool Expand(const QString& aID);

    void OnEnable() override;
    void OnDisable() override { _ResizeListener.Stop(); }
    void OnHideComplete() override;

    GridView* _Grid = nullptr;
    TileExpandView* _ExpandView = nullptr;

private:
    float HeaderHeight() const { return _Header ? _Header->Height() : 0; }
    void HandleExpandedClick(const QString& aName);
    void SetOpening(float aFraction);
    Task ClickLater(QString aID, float aDelay);
    Task Unfold(bool aExpand);
    Task Collapse();

    Element* _Header = nullptr;
    /// How far below the top of the expand view the unfolded tile lies in the grid.
    float _OriginalItemPos = 0;
    ResizeListener _ResizeListener;
};

} // namespace Orvex::Bikes::View::Components
