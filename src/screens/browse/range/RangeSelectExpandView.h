#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "screens/browse/grid/GridView.h"

#include <QImage>

namespace Orvex::Bikes::View::Components {

/// The panel in which one tile of the range screen unfolds into a list of sub-tiles. A click on the tile itself is
/// reported as COLLAPSE.
class RangeSelectExpandView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Bikes::View::Components::GridView* gridView MEMBER Grid)
    Q_PROPERTY(Orvex::Element* container MEMBER Container)

public:
    static constexpr char COLLAPSE[] = "collapse";

    struct CategorySelectItem {
        QString ID;
        QString Label;
        int Count = 0;
        QString ImageUrl;
        QImage Icon;
    };

    RangeSelectExpandView() { _FadeEnabled = false; }

    std::vector<CategorySelectItem> MenuItems;
    GridView* Grid = nullptr;

    /// Holds the grid.
    Element* Container = nullptr;

    /// The copy of the unfolded tile, which this view destroys; null while folded.
    Element* RangeSelectItem = nullptr;

    /// Fetches the sub-tiles' pictures, and shows the view when they are there.
    void Populate();
    void Dispose();

    void Show(float aDuration, float aStartDelay) override;
    void HandleButtonClick(const QString& aName) override;

private:
    void ShowItems(const std::vector<CategorySelectItem>& aItems);

    Lifetime _Loading;
};

} // namespace Orvex::Bikes::View::Components
