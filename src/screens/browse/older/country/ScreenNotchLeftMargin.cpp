/*
 * Places the element at its origin, or at origin plus margin when it has to avoid a notch, and
 * does so again when the orientation changes.
 */
#include "screens/browse/older/country/ScreenNotchLeftMargin.h"

#include "core/configuration/DeviceUtilities.h"
#include "platform/ui/Element.h"

namespace Orvex::Bikes::View::Components {

void ScreenNotchLeftMargin::Update() {
    const ScreenOrientation orientation = Screen::Orientation();
    // The empty optional differs from every orientation, so the first call places the element.
    // With test on, each call does.
    if (std::exchange(_LastOrientation, orientation) == orientation && !test)
        return;
    const bool avoidsNotch =
        test || (Model::DeviceUtilities::HasScreenNotch() && orientation == ScreenOrientation::LandscapeLeft);
    // With an origin of 0 and a margin of 35 this gives 35 beside a notch and 0 elsewhere.
    const float left = leftOrigin + (avoidsNotch ? leftMargin : 0);
    const float right = rightOrigin + (avoidsNotch ? rightMargin : 0);

    Element& element = *GetComponent<Element>();
    if (useOffset)
        element.SetOffsets({left, element.OffsetMin().y},
                           {useRightMargin ? right : element.OffsetMax().x, element.OffsetMax().y});
    else
        element.SetAnchoredX(left);
}

} // namespace Orvex::Bikes::View::Components
