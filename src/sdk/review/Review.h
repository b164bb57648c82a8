#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sdk {

// What a review request hands back for the launch: the platform's token for one review card.
struct ReviewInfo {
    std::string token;
};

// The platform's in-app review: the game asks for a review flow, then launches it with what the
// request answered; the platform decides whether and how it shows its rating card. Both answers
// arrive in a later frame through the sdk answer queue; an empty error means success.
class Review {
public:
    using RequestCallback = std::function<void(const std::string& error, const ReviewInfo& info)>;
    using LaunchCallback = std::function<void(const std::string& error)>;

    virtual ~Review() = default;
    virtual void RequestReviewFlow(RequestCallback callback) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback callback) = 0;
};

// The review service the game talks to; the app installs it at start-up (the local stand-in here).
class ReviewService {
public:
    static Review& Get();
    static void Install(std::unique_ptr<Review> review);
};

}  // namespace sdk
