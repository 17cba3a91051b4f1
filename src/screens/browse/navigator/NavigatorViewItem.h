#pragma once

#include "baselib/ui/BaseFadeTransitionBehavior.h"

namespace Orvex::Bikes::View::Components {

/// One page of a NavigatorView.
class NavigatorViewItem : public Vosk::StageLib::UI::BaseFadeTransitionBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER Title)

public:
    QString Title;

    /// Frees what the page has generated. The navigator calls it on the page it has left.
    virtual void Dispose() {}
};

} // namespace Orvex::Bikes::View::Components
