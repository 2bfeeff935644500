#pragma once
#include <functional>

#include "NorvixGames/ReviewSystem/ReviewSettings.h"
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"

namespace NorvixGames::ReviewSystem {

// The store's in-app review flow, on the persistent object "NativeReview".
class NativeReviewManager : public Engine::Behaviour {
public:
    void Start() override { hasClient = true; }
    // Request, then launch; each failure is logged and reported as Fail.
    void OpenNativeReviewDialog(std::function<void(NativeReviewResult)> onResult);

private:
    bool hasClient = false;
};

// The in-game review dialog; its content and buttons are scene data.
class ReviewDialog : public VixGUI::UIScreen {};

// Asks for a store review, natively or through the in-game dialog. No rate limit: every call asks.
class ReviewManager {
public:
    static constexpr const char* SAVE_KEY = "review_disabled";
    static constexpr const char* OBJECT_NAME = "NativeReview";
    static constexpr int DIALOG_SORTING_ORDER = 99;

    struct SaveData {
        bool isEnabled = true;
        ENGINE_FIELDS(isEnabled)
    };

    // Load hook after the first scene.
    static void Initialize();

    static void OpenReviewDialog();
    static void OpenNativeReviewDialog(bool openStoreIfShowFail);
    static void OpenInGameReviewDialog();
    static void CloseInGameReviewDialog();
    static void OpenStoreURL();

    static bool IsEnabled();
    static void SetIsEnabled(bool value);

private:
    static inline Engine::Ref<NativeReviewManager> nativeReviewManager;
};

// Each finds the button on its own object at creation and adds one click handler.
class ReviewDialogOpenButton : public Engine::Behaviour {
public:
    void Awake() override;
};

class ReviewNowButton : public Engine::Behaviour {
public:
    void Awake() override;
};

class ReviewLaterButton : public Engine::Behaviour {
public:
    void Awake() override;
};

} // namespace NorvixGames::ReviewSystem
