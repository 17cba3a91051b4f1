#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"

#include <QSizeF>

namespace Orvex::Bikes::View::Components {

/// A card of a GridView, which it tells how large its cards want to be. A hidden card stays active and keeps its cell.
class GridViewItem : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF preferredSize MEMBER PreferredSize)
    Q_PROPERTY(QPoint preferredColSize MEMBER PreferredColSize)
    Q_PROPERTY(QPoint maxColSize MEMBER MaxColSize)

public:
    GridViewItem() { _DeactivateAtHide = false; }

    QSizeF PreferredSize{320, 320};

    /// Column counts: x in portrait, y in landscape.
    QPoint PreferredColSize{2, 2};
    QPoint MaxColSize{2, 2};

    /// Hides at once, also while the grid is not active.
    void Conceal() {
        _IsVisible = false;
        SetAlpha(0);
        Rect()->SetAcceptsInput(false);
    }
};

} // namespace Orvex::Bikes::View::Components
