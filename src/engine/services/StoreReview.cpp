/*
 * Simulates a review in two steps: a request hands out a numbered info, which the caller passes to
 * a launch. Each call settles its outcome and counters at once and posts only the callback, so the
 * counts move before the caller hears the result.
 */
#include "engine/services/StoreReview.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Engine {

const char* ToString(StoreReviewError error) {
    switch (error) {
    case StoreReviewError::NoError: return "NoError";
    case StoreReviewError::ServiceUnavailable: return "ServiceUnavailable";
    case StoreReviewError::NetworkError: return "NetworkError";
    case StoreReviewError::QuotaExceeded: return "QuotaExceeded";
    case StoreReviewError::InvalidRequest: return "InvalidRequest";
    case StoreReviewError::InternalError: return "InternalError";
    }
    return "Unknown";
}

StoreReview& StoreReview::Get() { return Runtime::Current().GetService<StoreReview>(); }

void StoreReview::RequestReviewFlow(std::function<void(StoreReviewError, StoreReviewInfo)> onComplete) {
    ++requests;
    // Taking the scripted error resets it, so the request after this one succeeds unless another
    // is set.
    const StoreReviewError error = std::exchange(nextRequestError, StoreReviewError::NoError);
    StoreReviewInfo info;
    if (error == StoreReviewError::NoError) info.Id = ++nextId;
    Runtime::Current().Post([onComplete = std::move(onComplete), error, info] {
        if (onComplete) onComplete(error, info);
    });
}

void StoreReview::LaunchReviewFlow(StoreReviewInfo info, std::function<void(StoreReviewError)> onComplete) {
    ++launches;
    StoreReviewError error = std::exchange(nextLaunchError, StoreReviewError::NoError);
    // An info without an id is refused, but a scripted error takes precedence and is the one
    // reported.
    if (error == StoreReviewError::NoError && info.Id == 0) error = StoreReviewError::InvalidRequest;
    if (error == StoreReviewError::NoError) ++shown;
    Runtime::Current().Post([onComplete = std::move(onComplete), error] {
        if (onComplete) onComplete(error);
    });
}

} // namespace Engine
