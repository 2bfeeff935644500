/*
 * Checks the real game data instead of test data. Each option manager must have settings, an
 * initial option and display texts in every locale, the offered languages must be known to the
 * localization service, and a boot must apply the defaults without saving them. The checks walk
 * the lists they find, so a new option or language is covered without a change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/GraphicSettings/FrameRateManager.h"
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelManager.h"
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleManager.h"
#include "NorvixGames/VixGUI/GraphicSettings/RenderScaleUpdater.h"
#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeManager.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/render/QualitySettings.h"

namespace NorvixGames::VixGUI {
namespace {

using QuickDatabase::QuickDB;

// The settings and string tables the game ships.
class ShippedOptionsTest : public TestSupport::RuntimeTest {
protected:
    // Every option's display text exists in every shipped language.
    template <class Manager>
    static void ExpectComplete(const char* what) {
        // The same lines run for five managers, so the trace tells which one a failure belongs to.
        SCOPED_TRACE(what);
        // A failed ASSERT returns from this function only, so the caller still goes on to check
        // the remaining managers.
        ASSERT_NE(Manager::Settings(), nullptr);
        ASSERT_FALSE(Manager::GetOptions().empty());
        ASSERT_NE(Manager::GetInitialOption(), nullptr);
        auto& service = Engine::LocalizationSettings::Instance();
        for (const auto& locale : service.AvailableLocales())
            for (const auto& option : Manager::GetOptions()) {
                const auto& text = option.DisplayText;
                const auto* table = service.GetTable(text.TableReference(), locale.Identifier);
                // A missing table has to end the check, since the next line dereferences it. A
                // missing entry is only recorded, so one run lists all the texts that are absent.
                ASSERT_NE(table, nullptr) << locale.Identifier.Code << " " << text.TableReference();
                EXPECT_NE(table->GetEntry(text.TableEntryReference()), nullptr)
                    << locale.Identifier.Code << " " << text.TableEntryReference();
            }
    }
};

TEST_F(ShippedOptionsTest, EveryChoiceHasItsInitialOptionAndItsTextsInEveryLanguage) {
    ExpectComplete<FrameRateManager>("frame rate");
    ExpectComplete<QualityLevelManager>("quality level");
    ExpectComplete<RenderScaleManager>("render scale");
    ExpectComplete<VehiclePedalTypeManager>("pedal type");
    ExpectComplete<VehicleSteeringTypeManager>("steering type");
    // An option's Level is an index into the engine's quality levels, a separate list, so the two
    // have to be kept in step.
    for (const auto& option : QualityLevelManager::GetOptions())
        EXPECT_NE(Engine::QualitySettings::Instance().GetRenderPipelineAssetAt(option.Level), nullptr) << option.Key;
    // The key is looked up by its literal name, so renaming it in the settings fails here.
    EXPECT_NE(VehicleSteeringTypeManager::GetType("Button"), nullptr);
}

TEST_F(ShippedOptionsTest, EveryOfferedLanguageIsAServiceLocale) {
    auto& service = Engine::LocalizationSettings::Instance();
    ASSERT_GE(LocalizationManager::GetLocaleInfos().size(), 2u);
    // The offered languages and the service's locales are two separate lists. This covers the
    // first against the second; the other direction is checked below for the selected locale
    // alone.
    for (const auto& info : LocalizationManager::GetLocaleInfos()) EXPECT_NE(service.GetLocale(info.Locale), nullptr) << info.Name;
    ASSERT_NE(service.SelectedLocale(), nullptr);
    EXPECT_NE(LocalizationManager::GetLocaleInfo(service.SelectedLocale()->Identifier.Code), nullptr);
}

TEST_F(ShippedOptionsTest, StartUpAppliesTheDefaultsAndWritesNothing) {
    // Boot() applies the options to the engine. The option values expected below are read from the
    // managers, so changing a shipped default does not break this test.
    runtime->Boot();
    auto& quality = Engine::QualitySettings::Instance();
    EXPECT_EQ(quality.TargetFrameRate(), FrameRateManager::GetInitialOption()->Limit);
    EXPECT_EQ(quality.GetQualityLevel(), QualityLevelManager::GetInitialOption()->Level);
    // The updater must work on the pipeline in use, otherwise the scale compared next would belong
    // to another asset.
    ASSERT_EQ(RenderScaleUpdater::ActiveRenderAsset(), quality.RenderPipeline());
    EXPECT_FLOAT_EQ(quality.RenderPipeline()->RenderScale(), RenderScaleManager::GetInitialOption()->Value);
    EXPECT_EQ(Engine::LocalizationSettings::Instance().SelectedLocale()->Identifier.Code, "en");
    // As long as no record exists, the initial option of the settings stays in force, so start-up
    // must not turn a default into a saved choice.
    for (const char* key : {"frame_rate", "quality_level", "render_scale", "pedal_type", "steering_type", "locale"})
        EXPECT_FALSE(QuickDB::Has(key)) << key;
}

} // namespace
} // namespace NorvixGames::VixGUI
