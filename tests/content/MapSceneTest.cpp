#include <gtest/gtest.h>

#include "Project/Scripts/Managers/DayManager.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/Sky.h"
#include "engine/render/Light.h"

namespace {

using Project::Managers::DayManager;

class MapSceneTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        Engine::SceneManager::LoadScene(Content::MapScene::Name);
        Frames(2);
    }
};

TEST_F(MapSceneTest, TheDayManagerRunsTheSkyThatTintsTheSun) {
    auto* days = DayManager::Instance();
    ASSERT_NE(days, nullptr);
    auto* sky = Engine::Sky::Instance();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(days->sky.Get(), sky);
    ASSERT_TRUE(sky->sun);
    EXPECT_EQ(sky->sun->GetSceneObject()->Name(), "Sun");

    days->SetTime(6, 0);
    Step();
    const Engine::Color dawn = sky->SkyColor();
    const float dawnSun = sky->sun->Intensity();
    days->SetTime(12, 0);
    Step();
    EXPECT_EQ(sky->Time().Hours(), 12);
    EXPECT_GT(sky->SkyColor().b, dawn.b);
    EXPECT_GT(sky->sun->Intensity(), dawnSun);
}

} // namespace
