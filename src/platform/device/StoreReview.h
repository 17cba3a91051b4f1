#pragma once

#include "platform/async/Promise.h"

namespace Orvex {

/// The application store's prompt for a rating: request a flow, then launch it. A step that fails is rejected with
/// its error code as the message. No store installed a desktop build, so here each step fails with STORE_NOT_FOUND.
class StoreReview {
public:
    static constexpr char STORE_NOT_FOUND[] = "StoreNotFound";

    /// What the store hands out to be launched.
    struct Flow {};

    Promise<Flow> RequestReviewFlow() const { return Promise<Flow>::Rejected(Failure(STORE_NOT_FOUND)); }
    Promise<> LaunchReviewFlow(const Flow&) const { return Promise<>::Rejected(Failure(STORE_NOT_FOUND)); }
};

} // namespace Orvex
