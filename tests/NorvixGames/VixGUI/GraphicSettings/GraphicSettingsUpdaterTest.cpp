/*
 * Checks the updaters that carry the chosen frame rate, quality level and render scale from their
 * option managers into the engine's quality settings. A change made through a manager raises its
 * event, the updater applies it, and the cases read the result from the engine side. Frame rate
 * stands alone, but quality and render scale are linked: the scale belongs on the pipeline asset
 * that the active level draws with, so a change of level has to move it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/GraphicSettings/FrameRateUpdater.h"
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelUpdater.h"
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleUpdater.h"
#include "NorvixGames/VixGUI/SavedOptions/SavedOptionsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"

namespace NorvixGames::VixGUI {
namespace {

using QuickDatabase::QuickDB;

class GraphicSettingsUpdaterTest : public Testing::SavedOptionsTest {
protected:
    // The engine's settings object is reached through a single shared instance, so the updaters
    // and the checks see the same state.
    static Engine::QualitySettings& quality() { return Engine::QualitySettings::Instance(); }
    static Engine::RenderPipelineAsset* Pipeline(int level) { return quality().GetRenderPipelineAssetAt(level); }
    static float Scale(Engine::RenderPipelineAsset* asset) { return asset->RenderScale(); }
    static void InitializeAll() {
        FrameRateUpdater::Initialize();
        QualityLevelUpdater::Initialize();
        RenderScaleUpdater::Initialize();
    }
};

TEST_F(GraphicSettingsUpdaterTest, FirstLaunchAppliesTheInitialOptionsAndWritesNothing) {
    InitializeAll();
    EXPECT_EQ(quality().TargetFrameRate(), 60);
    // The phone target's initial quality is "low", level 0, whose own pipeline gets "half".
    EXPECT_EQ(quality().GetQualityLevel(), 0);
    EXPECT_EQ(RenderScaleUpdater::ActiveRenderAsset(), Pipeline(0));
    EXPECT_FLOAT_EQ(Scale(Pipeline(0)), 0.5f);
    // The other level's asset and the default pipeline stay at full scale, since only the asset in
    // use may be changed.
    EXPECT_FLOAT_EQ(Scale(Pipeline(2)), 1.f);
    EXPECT_FLOAT_EQ(Scale(quality().DefaultRenderPipeline()), 1.f);
    // Applying an initial option must not save it, so a missing key still means that the player
    // has made no choice.
    for (const char* key : {"frame_rate", "quality_level", "render_scale"}) EXPECT_FALSE(QuickDB::Has(key)) << key;
}

TEST_F(GraphicSettingsUpdaterTest, UpdatersFollowEveryChangeOnce) {
    InitializeAll();
    // The repeated call is deliberate: initializing twice must not subscribe twice, or each change
    // would be applied more than once.
    InitializeAll();
    int applied = 0;
    quality().ActiveQualityLevelChanged.Add([&](int, int) { ++applied; });

    FrameRateManager::SetCurrentFrameRate(*FrameRateManager::GetOption("120"));
    EXPECT_EQ(quality().TargetFrameRate(), 120);
    QualityLevelManager::SetCurrentQualityLevel(*QualityLevelManager::GetOption("high"));
    EXPECT_EQ(quality().GetQualityLevel(), 2);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(FrameRateManager::OnChange().Count(), 1u);
    EXPECT_EQ(QualityLevelManager::OnChange().Count(), 1u);
    EXPECT_EQ(RenderScaleManager::OnChange().Count(), 1u);
    // One of the two handlers is the counting one added above, which leaves a single subscription
    // from the updaters after two rounds of initialization.
    EXPECT_EQ(quality().ActiveQualityLevelChanged.Count(), 2u);
}

TEST_F(GraphicSettingsUpdaterTest, AQualityChangeMovesTheRenderScaleToTheNewLevelsAsset) {
    // Either start-up order ends with the scale on the active level's asset.
    const std::vector<std::function<void()>> orders[] = {
        {&QualityLevelUpdater::Initialize, &RenderScaleUpdater::Initialize},
        {&RenderScaleUpdater::Initialize, &QualityLevelUpdater::Initialize},
    };
    for (const auto& order : orders) {
        // Both orders run in one case, so each pass needs a fresh start. The old runtime goes
        // first, then the saved data is deleted, and SetUp prepares the new runtime before
        // anything is initialized.
        runtime.reset();
        std::filesystem::remove_all(dataDir.DataPath());
        runtime = std::make_unique<Engine::Runtime>();
        SetUp();
        // Saved before the updaters start, so they must pick up "three", a scale of 0.75, and not
        // the initial "half".
        QuickDB::Set<RenderScaleManager::SaveData>("render_scale", {"three"});
        for (auto& initialize : order) initialize();
        ASSERT_EQ(quality().GetQualityLevel(), 0);
        EXPECT_FLOAT_EQ(Scale(Pipeline(0)), 0.75f);

        QualityLevelManager::SetCurrentQualityLevel(*QualityLevelManager::GetOption("high"));
        // The asset that is no longer in use goes back to its full scale while the newly active
        // one takes over 0.75. Without that reset, scales would pile up on assets as levels
        // change.
        EXPECT_FLOAT_EQ(Scale(Pipeline(0)), 1.f);
        EXPECT_FLOAT_EQ(Scale(Pipeline(2)), 0.75f);
        EXPECT_EQ(RenderScaleUpdater::ActiveRenderAsset(), Pipeline(2));

        // A level without a pipeline of its own draws with the default one, which gets the scale.
        QualityLevelManager::SetCurrentQualityLevel(*QualityLevelManager::GetOption("mid"));
        EXPECT_FLOAT_EQ(Scale(Pipeline(2)), 1.f);
        EXPECT_FLOAT_EQ(Scale(quality().DefaultRenderPipeline()), 0.75f);

        RenderScaleManager::SetCurrentRenderScale(*RenderScaleManager::GetOption("full"));
        EXPECT_FLOAT_EQ(Scale(quality().DefaultRenderPipeline()), 1.f);
        RenderScaleManager::SetCurrentRenderScale(*RenderScaleManager::GetOption("half"));
        EXPECT_FLOAT_EQ(Scale(quality().DefaultRenderPipeline()), 0.5f);
        // Later scale changes reach only the pipeline in use, so the asset of the level left
        // earlier keeps its full scale.
        EXPECT_FLOAT_EQ(Scale(Pipeline(0)), 1.f);
    }
}

TEST_F(GraphicSettingsUpdaterTest, WithoutACurrentOptionTheEngineDefaultsStay) {
    // The three files name an initial option that their empty lists do not contain, so no manager
    // has a current option.
    Write("FrameRateSettings", R"({"InitialOption":"none","Options":[]})");
    Write("QualityLevelSettings", R"({"InitialOptionAndroid":"none","Options":[]})");
    Write("RenderScaleSettings", R"({"InitialOptionAndroid":"none","Options":[]})");
    Engine::Log::Capture log;
    InitializeAll();
    // One error is expected for each of the three settings. The values below are what the engine
    // has when no updater applies anything: no frame rate limit, level 1 and full scale.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
    EXPECT_EQ(quality().TargetFrameRate(), -1);
    EXPECT_EQ(quality().GetQualityLevel(), 1);
    EXPECT_FLOAT_EQ(Scale(quality().DefaultRenderPipeline()), 1.f);
}

TEST_F(GraphicSettingsUpdaterTest, ThePhoneTargetDoesNotDisableTheFrameRate) {
    // The settings do ask for the limit to be disabled in the editor. The assertion makes sure of
    // that first, because otherwise the 60 below would prove nothing.
    ASSERT_TRUE(FrameRateManager::Settings()->DisableOnEditor);
    EXPECT_EQ(FrameRateUpdater::GetFrameRateLimit(), 60);
}

} // namespace
} // namespace NorvixGames::VixGUI
