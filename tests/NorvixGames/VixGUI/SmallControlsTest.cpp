/*
 * Tests two controls in a running scene: a box that pays a reward once for a long enough visit to
 * its link, and a line stretched between two points on a canvas. The first group imitates a visit
 * by a click, a loss of focus, some time and the return of focus. The second builds a canvas, runs
 * a frame and compares the line's size, angle and centre.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/Controls/LinkedLine.h"
#include "NorvixGames/VixGUI/SocialMedia/SocialMediaBox.h"
#include "NorvixGames/VixGUI/SocialMedia/SocialMediaButton.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;
using namespace NorvixGames::VixGUI;
using NorvixGames::QuickDatabase::QuickDB;

namespace {

// Build() replaces the pointers, so they refer to the newest box, while `rewards` keeps counting
// over all boxes until a test resets it.
class SocialMediaTest : public TestSupport::RuntimeTest {
protected:
    SocialMediaButton* button = nullptr;
    SocialMediaBox* box = nullptr;
    SceneObject* unpaid = nullptr;
    SceneObject* paid = nullptr;
    int rewards = 0;

    void Build(const std::string& name) {
        auto* root = Make("Box " + name);
        // The root stays inactive while it is wired, so the components start with the name,
        // button, panels and listener in place. The name matters most, as the saved record is
        // found by it.
        root->SetActive(false);
        auto* buttonObject = Make("Link", root);
        buttonObject->AddComponent<Button>();
        button = buttonObject->AddComponent<SocialMediaButton>();
        unpaid = Make("Default", root);
        paid = Make("Rewarded", root);
        box = root->AddComponent<SocialMediaBox>();
        box->socialMediaName = name;
        box->linkButton = button;
        box->defaultStatePanel = unpaid;
        box->rewardedStatePanel = paid;
        box->onReward.AddListener([this] { ++rewards; });
        box->SetLink("https://example.org/" + name);
        root->SetActive(true);
        Step();
    }

    // The click comes first, because an absence without one earns nothing. Time passes only in
    // Step(), so `seconds` is the whole time away.
    void Visit(float seconds) {
        button->GetComponent<Button>()->Click();
        runtime->SetApplicationFocus(false);
        Step(seconds);
        runtime->SetApplicationFocus(true);
    }
};

TEST_F(SocialMediaTest, AReturnUnderTwoSecondsPaysNothingAndForgetsTheVisit) {
    Build("page");
    Visit(1.9f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(button->Redirected());
    EXPECT_EQ(Application::LastOpenedURL(), "https://example.org/page");
    // Three seconds would be long enough, but the short visit has used up the click, so this
    // absence must not pay.
    runtime->SetApplicationFocus(false);
    Step(3.f);
    runtime->SetApplicationFocus(true);
    EXPECT_EQ(rewards, 0) << "a new tap is needed";

    // Exactly 2.0 seconds already pays: the limit is inclusive.
    Visit(2.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(box->IsRewarded());
    EXPECT_FALSE(unpaid->ActiveSelf());
    EXPECT_TRUE(paid->ActiveSelf());
    // Comparing the raw text pins the key prefix, the field name and the format, on which reading
    // older records depends.
    EXPECT_EQ(QuickDB::GetDataString("socialmedia_page"), R"({"IsRewarded":true})");
}

TEST_F(SocialMediaTest, ThePaidRewardIsKeptAcrossARestartAndBoxesKeepSeparateRecords) {
    Build("first");
    Visit(5.f);
    // Resetting first destroys the old runtime before the new one is constructed. A single
    // assignment would build the new one while the old still lived.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    rewards = 0;
    Build("first");
    EXPECT_TRUE(box->IsRewarded());
    EXPECT_TRUE(paid->ActiveSelf());
    // Long enough to pay, but the record loaded for "first" already says rewarded.
    Visit(5.f);
    EXPECT_EQ(rewards, 0);

    Build("second");
    EXPECT_FALSE(box->IsRewarded());
    EXPECT_TRUE(unpaid->ActiveSelf());
}

class LinkedLineTest : public TestSupport::RuntimeTest {
protected:
    SceneObject* canvasObject = nullptr;

    // A world-space canvas of the given scale holding two points and the line between them.
    RectTransform* MakeLine(float canvasScale, Vector2 start, Vector2 end) {
        // The points are placed by world position after the canvas is scaled, so the scale changes
        // the line's size in canvas units but not where its ends lie.
        canvasObject = Make("Canvas");
        canvasObject->ReplaceTransform<RectTransform>();
        canvasObject->AddComponent<Canvas>(Canvas::Mode::WorldSpace);
        canvasObject->GetTransform()->SetLocalScale({canvasScale, canvasScale, 1});
        auto point = [&](const char* name, Vector2 at) {
            auto* rect = Make(name, canvasObject)->ReplaceTransform<RectTransform>();
            rect->SetPosition({at.x, at.y, 0});
            return rect;
        };
        auto* startPoint = point("Start", start);
        auto* endPoint = point("End", end);
        auto* lineObject = Make("Line", canvasObject);
        auto* rect = lineObject->ReplaceTransform<RectTransform>();
        auto* line = lineObject->AddComponent<LinkedLine>();
        line->startPoint = startPoint;
        line->endPoint = endPoint;
        return rect;
    }
};

// `size` is in canvas units, with the length as height; `angle` is in degrees about z, where 0 is
// an upright line; `centre` is a world position.
struct LineCase {
    const char* name;
    Vector2 start, end;
    float canvasScale;
    Vector2 size;
    float angle;
    Vector2 centre;
};

TEST_F(LinkedLineTest, TheLineSpansItsPointsOnTheCanvasScale) {
    // In the half scale case the points are 50 apart in the world, so the height is 50 / 0.5 = 100
    // and the width 5 / 0.5 = 10, while the centre stays at y 25. Two equal points give length 0
    // and the angle of a horizontal line.
    const LineCase cases[] = {
        {"horizontal", {0, 0}, {100, 0}, 1.f, {5, 100}, -90.f, {50, 0}},
        {"vertical", {10, 10}, {10, 70}, 1.f, {5, 60}, 0.f, {10, 40}},
        {"half scale", {0, 0}, {0, 50}, 0.5f, {10, 100}, 0.f, {0, 25}},
        {"same point", {20, 20}, {20, 20}, 1.f, {5, 0}, -90.f, {20, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rect = MakeLine(c.canvasScale, c.start, c.end);
        Step();
        EXPECT_NEAR(rect->GetRect().width, c.size.x, 1e-3f);
        EXPECT_NEAR(rect->GetRect().height, c.size.y, 1e-3f);
        EXPECT_NEAR(rect->Position().x, c.centre.x, 1e-3f);
        EXPECT_NEAR(rect->Position().y, c.centre.y, 1e-3f);
        const float z = rect->Rotation().EulerAngles().z;
        // The remainder folds the difference into -180 to 180, so equal directions match however
        // they are written: 270 against -90 differs by 360 and gives 0.
        EXPECT_NEAR(std::remainder(z - c.angle, 360.f), 0.f, 1e-2f);
        // Removes this case's canvas at once, so it is gone before the next case builds its own.
        Object::DestroyImmediate(canvasObject);
    }
}

TEST_F(LinkedLineTest, ACanvasOfScaleZeroKeepsTheLastGeometry) {
    auto* rect = MakeLine(1.f, {0, 0}, {0, 40});
    Step();
    // Dividing by this scale would give no finite size, so the line has to keep the height of 40
    // it got in the first frame.
    canvasObject->GetTransform()->SetLocalScale({0, 0, 1});
    Step();
    EXPECT_NEAR(rect->GetRect().height, 40.f, 1e-3f);
    EXPECT_TRUE(std::isfinite(rect->Position().y));
}

} // namespace
