#pragma once

#include "sdk/review/Review.h"

namespace sdk {

// The in-app review on a desktop, where no store shows a rating card: a request answers a token
// and a launch with that token answers success, each in a later frame, and the log says that the
// card was simulated. Its fault switch is the "review" service's: fail makes the request answer
// an error, hang leaves both unanswered, offline makes the request fail as without a network.
class LocalReview final : public Review {
public:
    void RequestReviewFlow(RequestCallback callback) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback callback) override;

    int RequestCount() const { return requests_; }
    int LaunchCount() const { return launches_; }

private:
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace sdk
