/*
 * Asks the player for a store review through the native flow, an in-game dialog or the store page.
 * A load hook creates one object that outlives scene changes and carries the native flow; the
 * static calls reach it through a shared handle. The button behaviours at the end feed clicks into
 * those calls, and the in-game dialog's review button leads on to the native flow.
 */
#include "NorvixGames/ReviewSystem/ReviewManager.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "engine/core/Application.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/StoreReview.h"

namespace NorvixGames::ReviewSystem {

ENGINE_LOAD_HOOK(AfterSceneLoad, &ReviewManager::Initialize);

std::string ReviewSettings::GetURL() const { return StoreLink + Engine::Application::Identifier(); }

// The client counts as ready once Start has run, so an earlier call reports Fail before it
// returns. The callbacks hold their own copy of onResult and do not use this component, so they do
// not depend on its lifetime. An empty onResult is allowed.
void NativeReviewManager::OpenNativeReviewDialog(std::function<void(NativeReviewResult)> onResult) {
    if (!hasClient) {
        Engine::Log::Error("Native Review Request Error: the review client is not ready");
        if (onResult) onResult(NativeReviewResult::Fail);
        return;
    }
    auto& service = Engine::StoreReview::Get();
    service.RequestReviewFlow([onResult](Engine::StoreReviewError error, Engine::StoreReviewInfo info) {
        if (error != Engine::StoreReviewError::NoError) {
            Engine::Log::Error(std::string("Native Review Request Error: ") + Engine::ToString(error));
            if (onResult) onResult(NativeReviewResult::Fail);
            return;
        }
        // The launch needs the info delivered by the request, so it can start only inside the
        // request's callback.
        Engine::StoreReview::Get().LaunchReviewFlow(info, [onResult](Engine::StoreReviewError launchError) {
            if (launchError != Engine::StoreReviewError::NoError) {
                Engine::Log::Error(std::string("Native Review Launch Error: ") + Engine::ToString(launchError));
                if (onResult) onResult(NativeReviewResult::Fail);
                return;
            }
            if (onResult) onResult(NativeReviewResult::Success);
        });
    });
}

void ReviewManager::Initialize() {
    auto* object = Engine::SceneObject::Create(OBJECT_NAME);
    nativeReviewManager = object->AddComponent<NativeReviewManager>();
    Engine::SceneObject::DontDestroyOnLoad(object);
}

// Without a settings asset nothing opens, and the same goes for a dialog type outside the two
// cases.
void ReviewManager::OpenReviewDialog() {
    const auto* settings = ReviewSettings::Instance();
    if (!settings) return;
    switch (settings->DefaultDialogType) {
    case ReviewDialogType::InGameDialog: OpenInGameReviewDialog(); break;
    case ReviewDialogType::NativeDialog: OpenNativeReviewDialog(false); break;
    }
}

// Does nothing while the persistent object does not exist. The result is dropped here; failures
// still reach the log.
void ReviewManager::OpenNativeReviewDialog(bool) {
    if (auto* manager = nativeReviewManager.Get()) manager->OpenNativeReviewDialog([](NativeReviewResult) {});
}

void ReviewManager::OpenInGameReviewDialog() {
    VixGUI::ViewportManager::LoadOverlayScreen<ReviewDialog>(DIALOG_SORTING_ORDER);
}

void ReviewManager::CloseInGameReviewDialog() { VixGUI::ViewportManager::UnloadOverlayScreen<ReviewDialog>(); }

void ReviewManager::OpenStoreURL() {
    if (const auto* settings = ReviewSettings::Instance()) Engine::Application::OpenURL(settings->GetURL());
}

// With nothing stored, reviews count as enabled. The record holds true for enabled, whatever its
// key suggests. The open calls do not read this flag, so a caller that honours it must check it
// first.
bool ReviewManager::IsEnabled() { return QuickDatabase::QuickDB::Get(SAVE_KEY, SaveData{true}).isEnabled; }

void ReviewManager::SetIsEnabled(bool value) { QuickDatabase::QuickDB::Set(SAVE_KEY, SaveData{value}); }

namespace {
void OnClick(Engine::Component* self, std::function<void()> call) {
    if (auto* button = self->GetComponent<Engine::Button>()) button->OnClick.AddListener(std::move(call));
}
} // namespace

void ReviewDialogOpenButton::Awake() {
    OnClick(this, [] { ReviewManager::OpenReviewDialog(); });
}

void ReviewNowButton::Awake() {
    OnClick(this, [] {
        // The native flow answers through callbacks, so the dialog closes without waiting for its
        // outcome.
        ReviewManager::OpenNativeReviewDialog(false);
        ReviewManager::CloseInGameReviewDialog();
    });
}

void ReviewLaterButton::Awake() {
    OnClick(this, [] { ReviewManager::CloseInGameReviewDialog(); });
}

} // namespace NorvixGames::ReviewSystem
