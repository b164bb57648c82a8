#include "sdk/review/Review.h"

#include "sdk/review/local/LocalReview.h"

namespace sdk {

namespace {

std::unique_ptr<Review>& Installed() {
    static std::unique_ptr<Review> review;
    return review;
}

}  // namespace

Review& ReviewService::Get() {
    // Code that runs before the app installed a service (tests, tools) gets the stand-in.
    if (!Installed()) Installed() = std::make_unique<LocalReview>();
    return *Installed();
}

void ReviewService::Install(std::unique_ptr<Review> review) { Installed() = std::move(review); }

}  // namespace sdk
