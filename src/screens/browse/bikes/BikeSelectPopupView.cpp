/*
 * Fits the popup to one bike and places it beside the button that opened it. Open sets the buttons
 * and size text first, then shows the popup and finishes its layout, because the placement reads
 * its width and height.
 */
#include "screens/browse/bikes/BikeSelectPopupView.h"

namespace Orvex::Bikes::View::Components {

void BikeSelectPopupView::Open(const BikeSelectItem& aItem, const Element& aOpener) {
    _WatchVideoButton->SetInteractable(aItem.HasVideo);
    _RemoveBikeButton->SetActive(aItem.IsDownloaded);
    _DownloadBikeButton->SetActive(!aItem.IsDownloaded);
    _DownloadSizeText->SetText(aItem.DownloadSize);
    Show(FADE_DURATION, 0);

    Element::FinishLayout(_Popup);
    const QRectF opener = aOpener.mapRectToItem(Rect(), aOpener.boundingRect());
    const bool fitsBelow = opener.bottom() + _Popup->height() <= Rect()->height();
    const bool fitsLeft = opener.right() >= _Popup->width();
    // The right edges line up if the popup fits to the left, otherwise it is centred. In a view
    // 400 wide, a popup of 200 goes to x 190 for an opener ending at 390, and to x 100 for one
    // ending at 150.
    _Popup->setPosition({fitsLeft ? opener.right() - _Popup->width() : (Rect()->width() - _Popup->width()) / 2,
                         fitsBelow ? opener.bottom() : opener.top() - _Popup->height()});
}

void BikeSelectPopupView::Dispose() {
    _IsVisible = false;
    SetAlpha(0);
    Object()->SetActive(false);
}

void BikeSelectPopupView::Show(float aDuration, float aStartDelay) {
    BaseButtonBehavior::Show(aDuration, aStartDelay);
    InitButtons();
}

void BikeSelectPopupView::HandleButtonClick(const QString& aName) {
    if (aName == "PopupLayer")
        Hide(FADE_DURATION, 0);
    else
        BaseButtonBehavior::HandleButtonClick(aName);
}

} // namespace Orvex::Bikes::View::Components
