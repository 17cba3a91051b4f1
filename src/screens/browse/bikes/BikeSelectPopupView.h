#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextElement.h"
#include "screens/browse/bikes/BikeSelectItem.h"

namespace Orvex::Bikes::View::Components {

/// The options of one bike, beside its card. A click on "PopupLayer", which lies behind them, closes it.
class BikeSelectPopupView : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::Button* watchVideoButton MEMBER _WatchVideoButton)
    Q_PROPERTY(Orvex::Button* removeBikeButton MEMBER _RemoveBikeButton)
    Q_PROPERTY(Orvex::Button* downloadBikeButton MEMBER _DownloadBikeButton)
    Q_PROPERTY(Orvex::TextElement* watchVideoText MEMBER WatchVideoText)
    Q_PROPERTY(Orvex::TextElement* removeBikeText MEMBER RemoveBikeText)
    Q_PROPERTY(Orvex::TextElement* downloadBikeText MEMBER DownloadBikeText)
    Q_PROPERTY(Orvex::TextElement* downloadSizeText MEMBER _DownloadSizeText)
    Q_PROPERTY(Orvex::Element* popup MEMBER _Popup)

public:
    static constexpr float FADE_DURATION = 0.2f;

    TextElement* WatchVideoText = nullptr;
    TextElement* RemoveBikeText = nullptr;
    TextElement* DownloadBikeText = nullptr;

    /// Shows what can be done with that bike, below aOpener or, where there is no room, above it.
    void Open(const BikeSelectItem& aItem, const Element& aOpener);
    void Dispose();

    void Show(float aDuration, float aStartDelay) override;
    void HandleButtonClick(const QString& aName) override;

private:
    Button* _WatchVideoButton = nullptr;
    Button* _RemoveBikeButton = nullptr;
    Button* _DownloadBikeButton = nullptr;
    TextElement* _DownloadSizeText = nullptr;
    Element* _Popup = nullptr;
};

} // namespace Orvex::Bikes::View::Components
