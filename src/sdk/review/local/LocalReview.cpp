/*
 * Answers review requests with a fixed token and accepts a launch that brings the same token back.
 * The counters rise on every call, even one that gets no answer.
 */
#include "sdk/review/local/LocalReview.h"

#include "base/Log.h"
#include "sdk/service/AnswerQueue.h"
#include "sdk/service/ServiceSettings.h"

namespace sdk {

namespace {

constexpr const char* kToken = "local-review";

}  // namespace

void LocalReview::RequestReviewFlow(RequestCallback callback) {
    ++requests_;
    const ServiceMode mode = ServiceSettings::Mode("review");
    // Without a callback there is nobody to answer, so nothing is posted.
    if (mode == ServiceMode::Hang || !callback) return;
    std::string error;
    if (mode == ServiceMode::Fail) error = "simulated review request refused";
    if (mode == ServiceMode::Offline) error = "no network for the review request";
    AnswerQueue::Post([callback = std::move(callback), error] {
        // A failed request hands over a default ReviewInfo, whose token a later launch refuses as
        // unknown.
        callback(error, error.empty() ? ReviewInfo{kToken} : ReviewInfo{});
    });
}

void LocalReview::LaunchReviewFlow(const ReviewInfo& info, LaunchCallback callback) {
    ++launches_;
    if (ServiceSettings::Mode("review") == ServiceMode::Hang || !callback) return;
    const std::string error = info.token == kToken ? std::string() : "unknown review token";
    if (error.empty()) base::Log::Info("[review] simulated rating card shown");
    AnswerQueue::Post([callback = std::move(callback), error] { callback(error); });
}

}  // namespace sdk
