/*
 * Boots the game, opens screens through the viewport manager and checks the pixels of rendered
 * frames. Where to look is worked out from the corners of the interface objects, whose world
 * positions serve directly as pixel coordinates. Inside those rectangles the tests compare colours
 * with the current theme, count bright pixels as a sign of text, or count differences between two
 * frames. One test also writes a screenshot and checks that the file is a PNG.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/Localization/LocalizationMenuScreen.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "TestSupport/RuntimeTest.h"
#include "content/UI/UITheme.h"
#include "engine/core/SceneObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace NorvixGames::VixGUI {
namespace {

// The interface of "UIScene" as the running game draws it.
class UISceneDrawingTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        runtime->Boot();
        runtime->RunFor(3.f); // the start-up's own loading screen has come and gone
    }

    template <class TScreen>
    TScreen* Open() {
        ViewportManager::ChangeViewport(Viewport::Create<TScreen>(0), true);
        // Gives the screen's show animation time to finish before anything is drawn.
        runtime->RunFor(0.5f);
        return ViewportManager::GetScreen<TScreen>();
    }
    // Returns a reference to the live screen buffer, which the next render writes to. Callers
    // store it with plain `auto`, which makes a copy, so an earlier frame can be compared with a
    // later one.
    const std::vector<Engine::Color32>& Frame() {
        Engine::RenderService::Get().RenderScreen();
        return Engine::RenderService::Get().ScreenBuffer().ColorBuffer();
    }
    // The buffer is stored row by row, so pixel (x, y) is at y * width + x. The caller must keep
    // both inside the screen.
    static Engine::Color32 At(const std::vector<Engine::Color32>& frame, int x, int y) {
        return frame[static_cast<size_t>(y * Engine::RenderService::Get().ScreenBuffer().Width() + x)];
    }
    // Screen pixel bounds of an object's rectangle.
    static Engine::Rect ScreenRect(Engine::SceneObject* object) {
        std::array<Engine::Vector3, 4> c;
        dynamic_cast<Engine::RectTransform*>(object->GetTransform())->GetWorldCorners(c);
        // Starts at the first corner and widens over all four, because after a rotation no fixed
        // pair of corners holds the extremes.
        float x0 = c[0].x, y0 = c[0].y, x1 = x0, y1 = y0;
        for (auto& p : c) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        return Engine::Rect::MinMaxRect(x0, y0, x1, y1); // the spinner turns
    }
    static bool Bright(Engine::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
    // Edges are cut to whole pixels and the far edge is left out: 10.7 to 20.2 covers columns 10
    // to 19.
    static int BrightPixels(const std::vector<Engine::Color32>& frame, const Engine::Rect& r) {
        int n = 0;
        for (int y = static_cast<int>(r.YMin()); y < static_cast<int>(r.YMax()); ++y)
            for (int x = static_cast<int>(r.XMin()); x < static_cast<int>(r.XMax()); ++x) n += Bright(At(frame, x, y));
        return n;
    }
};

TEST_F(UISceneDrawingTest, LanguageMenuButtonsAreDrawnWhereTheirRectanglesAreWithTheirLabelsInside) {
    auto* menu = Open<LocalizationMenuScreen>();
    auto frame = Frame();
    Engine::Color32 face(Content::UITheme::Current().button.normal);
    for (const char* code : {"en", "de", "tr"}) {
        auto* row = menu->GetSceneObject()->FindChild(std::string("Content/Language ") + code);
        ASSERT_NE(row, nullptr) << code;
        Engine::Rect r = ScreenRect(row);
        // The face fills the rectangle away from its rounded corners and its label.
        Engine::Color32 inside = At(frame, static_cast<int>(r.XMin()) + 6, static_cast<int>(r.Center().y));
        // A difference of up to 2 per channel is accepted, to leave room for rounding.
        EXPECT_NEAR(inside.r, face.r, 2) << code;
        EXPECT_NEAR(inside.b, face.b, 2) << code;
        Engine::Color32 outside = At(frame, static_cast<int>(r.XMin()) - 4, static_cast<int>(r.Center().y));
        EXPECT_LT(outside.b, face.b / 2) << code << ": left of the button is the dark overlay";
        // Glyph pixels of the label lie inside, and only inside, the button row.
        EXPECT_GT(BrightPixels(frame, r), 100) << code;
        // A strip 60 pixels wide, left of the button and of the same height. A label that spilled
        // out on that side would leave bright pixels here.
        Engine::Rect band = Engine::Rect::MinMaxRect(r.XMin() - 60.f, r.YMin(), r.XMin(), r.YMax());
        EXPECT_EQ(BrightPixels(frame, band), 0) << code;
    }
}

TEST_F(UISceneDrawingTest, LabelSwitchesToGermanAtRunTimeAndItsPixelsChange) {
    auto* menu = Open<LocalizationMenuScreen>();
    auto* title = menu->GetSceneObject()->FindChild("Content/Title/Label");
    ASSERT_NE(title, nullptr);
    // Measured once before the switch, so both frames are compared over the same area.
    Engine::Rect r = ScreenRect(title);
    auto before = Frame();
    EXPECT_EQ(title->GetComponent<Engine::Text>()->GetText(), "Language");

    Engine::LocalizationSettings::Instance().SetSelectedLocale(Engine::LocaleIdentifier{"de"});
    // The new text has to reach the label before the next frame is drawn.
    Step();
    auto after = Frame();
    EXPECT_EQ(title->GetComponent<Engine::Text>()->GetText(), "Sprache");
    int changed = 0;
    for (int y = static_cast<int>(r.YMin()); y < static_cast<int>(r.YMax()); ++y)
        for (int x = static_cast<int>(r.XMin()); x < static_cast<int>(r.XMax()); ++x)
            changed += At(before, x, y) != At(after, x, y);
    EXPECT_GT(changed, 200);
}

TEST_F(UISceneDrawingTest, LoadingScreenCaptureShowsItsTextAndSpinner) {
    auto* loading = Open<LoadingScreen>();
    auto frame = Frame();
    Engine::Rect caption = ScreenRect(loading->GetSceneObject()->FindChild("Content/Caption"));
    EXPECT_GT(BrightPixels(frame, caption), 100);
    // No time passes between the render and this measurement, so the turning spinner's rectangle
    // still fits the drawn frame.
    Engine::Rect spinner = ScreenRect(loading->GetSceneObject()->FindChild("Content/Spinner"));
    Engine::Color32 accent(Content::UITheme::Current().palette.accent);
    int lit = 0;
    for (int y = static_cast<int>(spinner.YMin()); y < static_cast<int>(spinner.YMax()); ++y)
        for (int x = static_cast<int>(spinner.XMin()); x < static_cast<int>(spinner.XMax()); ++x)
            lit += At(frame, x, y) == accent;
    // A full disc of 96 pixels covers about 7238 pixels and three quarters of it about 5429. The
    // limit is well below that, since only exact matches count and blended edge pixels do not.
    EXPECT_GT(lit, 3000) << "three quarters of a 96-pixel disc";

    // The data directory may not exist yet; if it does, this call changes nothing.
    std::filesystem::create_directories(dataDir.DataPath());
    std::string path = (dataDir.DataPath() / "loading.png").string();
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot(path));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    // A PNG file starts with a non-letter byte followed by the letters PNG, so the first byte is
    // skipped. If the file could not be read, the zeroed buffer fails the comparison.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

} // namespace
} // namespace NorvixGames::VixGUI
