#pragma once
#include <string>

#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "engine/core/Json.h"

namespace NorvixGames::ReviewSystem {

enum class ReviewDialogType { NativeDialog = 0, InGameDialog = 1 };
enum class NativeReviewResult { Fail = 0, Success = 1 };

// How a review is asked for ("ReviewSettings").
class ReviewSettings : public Patterns::SingletonSettingsAsset<ReviewSettings> {
public:
    std::string AppStoreID;
    ReviewDialogType DefaultDialogType = ReviewDialogType::NativeDialog;
    // The store page is this link followed by the application's identifier.
    std::string StoreLink = "market://details?id=";

    std::string GetURL() const;

    ENGINE_FIELDS(AppStoreID, DefaultDialogType, StoreLink)
};

} // namespace NorvixGames::ReviewSystem
