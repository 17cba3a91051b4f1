/*
 * Reads an item's current status off the end of its decisions.
 */
#include "sample/review/ReviewRecords.h"

#include "sample/review/ReviewRules.h"

namespace Orvex::Sample {

QString Item::LatestStatus() const {
    return Decisions.empty() ? ReviewRules::NEW : Decisions.back().Status;
}

} // namespace Orvex::Sample
