#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/RuntimeService.h"

namespace Engine {

// Error codes of the store's in-app review service.
enum class StoreReviewError { NoError, ServiceUnavailable, NetworkError, QuotaExceeded, InvalidRequest, InternalError };

const char* ToString(StoreReviewError error);

// What a granted request hands to the launch.
struct StoreReviewInfo {
    int Id = 0;
};

// The store's in-app review flow, simulated: a request and a launch, each completing on the main
// thread in a later frame. Tests steer the next outcome of either step.
class StoreReview : public RuntimeService {
public:
    static StoreReview& Get();

    void RequestReviewFlow(std::function<void(StoreReviewError, StoreReviewInfo)> onComplete);
    void LaunchReviewFlow(StoreReviewInfo info, std::function<void(StoreReviewError)> onComplete);

    // The next request (or launch) ends with this error; NoError clears it.
    void FailNextRequest(StoreReviewError error) { nextRequestError = error; }
    void FailNextLaunch(StoreReviewError error) { nextLaunchError = error; }

    int RequestCount() const { return requests; }
    int LaunchCount() const { return launches; }
    // Launches that reached the (simulated) dialog.
    int ShownCount() const { return shown; }

private:
    StoreReviewError nextRequestError = StoreReviewError::NoError;
    StoreReviewError nextLaunchError = StoreReviewError::NoError;
    int requests = 0, launches = 0, shown = 0, nextId = 0;
};

} // namespace Engine
