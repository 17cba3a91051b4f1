#pragma once

#include "sample/review/AccountBook.h"

// The records as the review tool reads them. Passwords and tokens are never part of them.
namespace Orvex::Sample::ReviewJson {

Json User(const Account& aAccount);
Json Session(const Review& aReview, const AccountBook& aAccounts);

} // namespace Orvex::Sample::ReviewJson
