/*
 * Hands out the review tool's facade as a plain Facade, fetched through
 * ApplicationFacade::GetInstance.
 */
#include "apps/review-tool/ApplicationBehaviour.h"

#include "apps/review-tool/ApplicationFacade.h"

namespace Orvex::ReviewTool {

Facade& ApplicationBehaviour::GetApplicationFacade() const {
    return ApplicationFacade::GetInstance();
}

} // namespace Orvex::ReviewTool
