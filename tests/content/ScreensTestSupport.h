#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/UI/Screens/UIMainMenuScreen.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchInput.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/services/AdsService.h"
#include "engine/services/StoreReview.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace ContentTesting {

// The booted game resting on the showroom's main menu, driven the way a player would: clicks at
// screen positions of the interface's real objects, and the back key.
class ScreensTest : public TestSupport::RuntimeTest {
protected:
    // Saved state the boot should find.
    virtual void BeforeBoot() {}

    void SetUp() override {
        BeforeBoot();
        runtime->Boot();
        ASSERT_TRUE(runtime->RunUntil([] { return CurrentScreen() == "UIMainMenuScreen"; }, 10.f));
        Settle();
    }

    // Lets the show and hide animations end.
    void Settle() { runtime->RunFor(0.5f); }

    // Settles, captures the screen and fails when the picture is nearly one colour. With
    // DRIVE_SCREEN_CAPTURES set to a folder the picture is kept there as NAME.png.
    void CapturePicture(const std::string& name) {
        Settle();
        auto* picture = Engine::ScreenCapture::CaptureScreenshotAsTexture();
        std::set<uint32_t> colours;
        for (int y = 0; y < picture->Height(); y += 16)
            for (int x = 0; x < picture->Width(); x += 16) {
                Engine::Color32 c(picture->GetPixel(x, y));
                colours.insert(c.r | c.g << 8 | c.b << 16);
            }
        EXPECT_GT(colours.size(), 3u) << name << " is nearly one colour";
        Engine::Object::Destroy(picture);
        if (const char* keep = std::getenv("DRIVE_SCREEN_CAPTURES"))
            Engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(keep) / (name + ".png")).string());
    }

    static std::string CurrentScreen() {
        auto& viewport = NorvixGames::VixGUI::ViewportManager::CurrentViewport();
        if (!viewport || viewport->Screens().empty() || !viewport->Screens()[0]) return "(none)";
        return viewport->Screens()[0]->Name();
    }

    static Engine::SceneObject* Find(const std::string& screen, const std::string& path) {
        auto* root = Engine::SceneObject::Find(screen);
        return root ? root->FindChild("Content/" + path) : nullptr;
    }

    // Clicks the centre of the object at `path` under the screen's content, then lets it settle.
    void Click(const std::string& screen, const std::string& path) {
        auto* object = Find(screen, path);
        ASSERT_NE(object, nullptr) << screen << "/" << path;
        std::array<Engine::Vector3, 4> corners;
        dynamic_cast<Engine::RectTransform*>(object->GetTransform())->GetWorldCorners(corners);
        Engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        auto* events = Engine::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        events->PointerDown(7, centre);
        events->PointerUp(7, centre);
        Settle();
    }

    // Closes the test ad a screen change put over everything, as the player does.
    void CloseTestAd() {
        if (!Engine::AdsService::Get().IsFullScreenAdOpen()) return;
        Engine::AdsService::Get().CloseOpenAd();
        Settle();
    }

    // One press of the touch layer's back button.
    void BackKey() {
        Engine::TouchInput::PressButton("Pause");
        Step();
        Engine::TouchInput::ReleaseButton("Pause");
        Settle();
    }

    // Every interstitial request, shown or skipped by the pacing.
    static int InterstitialRequests() {
        auto* manager = NorvixGames::Monetization::GlobalInterstitialAdManager::Instance();
        return Engine::AdsService::Get().ShowCount() + (manager ? manager->SkippedAd() : 0);
    }
    static int ReviewRequests() { return Engine::StoreReview::Get().RequestCount(); }

    template <class T>
    void Open() {
        NorvixGames::VixGUI::ViewportManager::ChangeViewport(NorvixGames::VixGUI::Viewport::Create<T>(0), true);
        Settle();
    }
};

} // namespace ContentTesting
