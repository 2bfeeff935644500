/*
 * Tests loading quality levels and render pipelines from JSON, switching between levels, and the
 * limits on a pipeline's render scale. UseResources writes the JSON into the test's data folder
 * and points Resources at it; the loading tests do this before they first touch the
 * QualitySettings singleton. The change notice test skips the file and calls Configure directly.
 * Both the singleton and the resource directory outlive a single test, which is why the directory
 * is reset in TearDown.
 */
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

using Engine::QualitySettings;
using Engine::RenderPipelineAsset;

class QualitySettingsTest : public TestSupport::RuntimeTest {
protected:
    // The directory is static state; left set, it would carry this test's folder over into later
    // tests.
    void TearDown() override { Engine::Resources::SetDirectory({}); }
    static QualitySettings& quality() { return QualitySettings::Instance(); }
    void UseResources(const std::string& json) {
        auto folder = dataDir.Root() / "Resources";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the directory is handed to Resources.
        std::ofstream(folder / "QualitySettings.json") << json;
        Engine::Resources::SetDirectory(folder);
    }
};

TEST_F(QualitySettingsTest, LevelsAndPipelinesComeFromTheResources) {
    // The adjacent literals join into a single JSON document. P2 gives only its name, so it shows
    // the defaults, and Mid has no pipeline, so it exercises the fallback.
    UseResources(R"({"RenderPipelines":[{"Name":"P0","RenderScale":0.5,"MaxLights":1,"DepthOfField":false},{"Name":"P2"}],)"
                 R"("DefaultRenderPipeline":"P2",)"
                 R"("Levels":[{"Name":"Low","RenderPipeline":"P0"},{"Name":"Mid"},{"Name":"High","RenderPipeline":"P2"}],)"
                 R"("CurrentLevel":2,"TargetFrameRate":45})");
    EXPECT_EQ(quality().Names(), (std::vector<std::string>{"Low", "Mid", "High"}));
    EXPECT_EQ(quality().GetQualityLevel(), 2);
    EXPECT_EQ(quality().TargetFrameRate(), 45);
    ASSERT_NE(quality().GetRenderPipelineAssetAt(0), nullptr);
    EXPECT_EQ(quality().GetRenderPipelineAssetAt(0)->Name(), "P0");
    EXPECT_FLOAT_EQ(quality().GetRenderPipelineAssetAt(0)->RenderScale(), 0.5f);
    EXPECT_EQ(quality().GetRenderPipelineAssetAt(0)->MaxLights(), 1);
    EXPECT_FALSE(quality().GetRenderPipelineAssetAt(0)->DepthOfField());
    EXPECT_EQ(quality().GetRenderPipelineAssetAt(2)->MaxLights(), -1) << "every light by default";
    EXPECT_TRUE(quality().GetRenderPipelineAssetAt(2)->DepthOfField());
    // Asking for one level's own asset never falls back to the default: a level without a pipeline
    // and an index past the end both give null.
    EXPECT_EQ(quality().GetRenderPipelineAssetAt(1), nullptr);
    EXPECT_EQ(quality().GetRenderPipelineAssetAt(7), nullptr);
    EXPECT_EQ(quality().RenderPipeline(), quality().GetRenderPipelineAssetAt(2));
    quality().SetQualityLevel(1);
    // A level without a pipeline of its own draws with the default one.
    EXPECT_EQ(quality().RenderPipeline(), quality().DefaultRenderPipeline());
    EXPECT_EQ(quality().DefaultRenderPipeline()->Name(), "P2");
}

TEST_F(QualitySettingsTest, WithoutResourcesThereIsOneDefaultLevel) {
    // An empty object leaves out every key, so what follows are pure defaults, including a usable
    // pipeline.
    UseResources("{}");
    EXPECT_EQ(quality().Count(), 1);
    EXPECT_EQ(quality().GetQualityLevel(), 0);
    ASSERT_NE(quality().RenderPipeline(), nullptr);
    EXPECT_EQ(quality().TargetFrameRate(), -1);
}

TEST_F(QualitySettingsTest, TheChangeNoticeCarriesThePreviousAndTheCurrentLevel) {
    quality().Configure({{"A", nullptr}, {"B", nullptr}, {"C", nullptr}}, nullptr, 0);
    std::vector<std::pair<int, int>> changes;
    quality().ActiveQualityLevelChanged.Add([&](int previous, int current) { changes.emplace_back(previous, current); });

    quality().SetQualityLevel(2);
    // Selecting the current level again must not raise a notice.
    quality().SetQualityLevel(2);
    Engine::Log::Capture log;
    // Valid levels are 0 to 2. Selecting 3 or -1 logs a warning and changes nothing, so the next
    // notice still reports 2 as the previous level.
    quality().SetQualityLevel(3);
    quality().SetQualityLevel(-1);
    quality().SetQualityLevel(1);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 2}, {2, 1}}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_EQ(quality().GetQualityLevel(), 1);
}

TEST(RenderPipelineAssetTest, TheRenderScaleStaysInItsRange) {
    RenderPipelineAsset asset("P");
    EXPECT_FLOAT_EQ(asset.RenderScale(), 1.f);
    // Pairs of the value set and the value kept: scales are clamped to [0.1, 2], so 0 becomes 0.1
    // and 5 becomes 2.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {0.f, 0.1f}, {-3.f, 0.1f}, {2.f, 2.f}, {5.f, 2.f}};
    for (auto [value, expected] : cases) {
        asset.SetRenderScale(value);
        EXPECT_FLOAT_EQ(asset.RenderScale(), expected) << value;
    }
}

} // namespace
