/*
 * Declares a screen that displays a configured bike's model, items and total from ready-made texts
 * and works out no prices. Its private elements come in through Qt properties and are used without
 * a null test, so they have to be assigned before the first call that touches them. Clicks on a
 * row go out as events, while the kiosk and reservation flags decide which of the screen's buttons
 * are on.
 */
#pragma once

#include "baselib/ui/BaseButtonBehavior.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextElement.h"
#include "screens/configure/shoplist/ShopListItem.h"

#include <QQmlComponent>

namespace Orvex::Bikes::View::Components::ShopList {

/// The screen that sums up the configured bike. It starts hidden.
class ShopList : public Vosk::StageLib::UI::BaseButtonBehavior {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::ImageElement* backgroundImage MEMBER _BackgroundImage)
    Q_PROPERTY(Orvex::TextElement* myBike MEMBER MyBike)
    Q_PROPERTY(Orvex::TextElement* totalAmount MEMBER _TotalAmount)
    Q_PROPERTY(Orvex::TextElement* modelPrice MEMBER _ModelPrice)
    Q_PROPERTY(Orvex::TextElement* modelName MEMBER _ModelName)
    Q_PROPERTY(Orvex::TextElement* nrOfItems MEMBER _NrOfItems)
    Q_PROPERTY(Orvex::TextElement* itemOrItems MEMBER ItemOrItems)
    Q_PROPERTY(Orvex::Element* line MEMBER _Line)
    Q_PROPERTY(Orvex::TextElement* saveText MEMBER SaveText)
    Q_PROPERTY(Orvex::TextElement* reserveText MEMBER ReserveText)
    Q_PROPERTY(Orvex::TextElement* contactText MEMBER ContactText)
    Q_PROPERTY(Orvex::TextElement* bookText MEMBER BookText)
    Q_PROPERTY(Orvex::TextElement* shareText MEMBER ShareText)
    Q_PROPERTY(QQmlComponent* listItemTemplate MEMBER _ListItemTemplate)
    Q_PROPERTY(Orvex::ScrollView* listScroll MEMBER _ListScroll)

public:
    // aIsOption is the item's state from when its row was made, not the state wanted.
    Event<const QString& /*aID*/, bool /*aIsOption*/> OnShopItemClick;
    Event<> OnDisclaimerClick;

    // The public labels are not filled by the list's own methods, unlike the private ones below.
    TextElement* MyBike = nullptr;
    TextElement* ItemOrItems = nullptr;
    TextElement* SaveText = nullptr;
    TextElement* ReserveText = nullptr;
    TextElement* ContactText = nullptr;
    TextElement* BookText = nullptr;
    TextElement* ShareText = nullptr;

    // Scrolls to the top first when the screen was hidden.
    void Show(float aDuration, float aStartDelay) override;

    /// Always takes 0.3 seconds.
    void Hide(float aDuration, float aEndDelay) override;

    /// A kiosk offers nothing that leads out of the application.
    void SetKioskMode(bool aIsKiosk);

    /// Offers a reservation, or else a test ride.
    void SetReservable(bool aIsReservable);

    void SetBackgroundImage(const QImage& aPicture) { _BackgroundImage->SetPicture(aPicture); }
    void UpdateBikeType(const QString& aType, const QString& aPrice);
    void UpdatePrice(const QString& aPrice) { _TotalAmount->SetText(aPrice); }

    /// Makes all rows anew, the last item at the top. The list stays scrolled as far as it was.
    void UpdateList(const std::vector<ShopListItem>& aItems);

protected:
    void OnStart() override;

private:
    Element* AddListItem(const ShopListItem& aItem);
    // A colour gets no button, and any other item just one.
    void SetUpAction(Element& aRow, const ShopListItem& aItem);
    void UpdateCallsToAction();

    ImageElement* _BackgroundImage = nullptr;
    TextElement* _TotalAmount = nullptr;
    TextElement* _ModelPrice = nullptr;
    TextElement* _ModelName = nullptr;
    // Shows how many items are not bundled.
    TextElement* _NrOfItems = nullptr;
    Element* _Line = nullptr;
    QQmlComponent* _ListItemTemplate = nullptr;
    ScrollView* _ListScroll = nullptr;
    // The rows of the last UpdateList, from top to bottom. The next one destroys them through
    // these pointers, so nothing else may destroy a row before.
    std::vector<Element*> _ItemList;
    // While both flags are false, the test ride is offered and the reservation is not.
    bool _IsKiosk = false;
    bool _IsReservable = false;
};

} // namespace Orvex::Bikes::View::Components::ShopList
