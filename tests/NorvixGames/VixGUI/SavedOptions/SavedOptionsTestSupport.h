/*
 * Writes small settings assets and string tables into the test's data directory and points the
 * resource and localization services at them, so option tests do not depend on the shipped values.
 * A derived test may replace or delete an asset after SetUp, as long as no manager has loaded it
 * yet. TearDown takes the resource directory back out of the service.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Resources.h"
#include "engine/localization/LocalizationSettings.h"

namespace NorvixGames::VixGUI::Testing {

// Settings assets, quality levels and string tables of the test's own, in English and German:
//   frame rate     "30" "60" "120"          initial "60"
//   quality level  "low" 0, "mid" 1, "high" 2   phone initial "low" (the other targets "high")
//   render scale   "half" 0.5, "three" 0.75, "full" 1   phone initial "half"
//   pedal type     "Buttons" "Slider"       initial "Buttons"
//   steering type  "Button" "Wheel"         initial "Wheel"
//   quality levels Low (pipeline P0), Mid (none: default pipeline Base), High (P2), current Mid
class SavedOptionsTest : public TestSupport::RuntimeTest {
protected:
    // Set in SetUp, so Write() can be used only after that. It is the same directory that the
    // resource service reads.
    std::filesystem::path resources;

    void SetUp() override {
        resources = dataDir.Root() / "Resources";
        // Array order matters, since tests address options by index. Each "DisplayText" names a
        // table and an entry: the table "Settings" is the Settings.json of the current language's
        // directory, and the entry is a key in it.
        Write("FrameRateSettings", R"({"DisableOnEditor":true,"InitialOption":"60","Options":[)"
                                   R"({"Key":"30","Limit":30,"DisplayText":{"table":"Settings","entry":"fr30"}},)"
                                   R"({"Key":"60","Limit":60,"DisplayText":{"table":"Settings","entry":"fr60"}},)"
                                   R"({"Key":"120","Limit":120,"DisplayText":{"table":"Settings","entry":"fr120"}}]})");
        // The Android value differs from the other two, so a test can see which of the three
        // fields was used.
        Write("QualityLevelSettings", R"({"InitialOption":"high","InitialOptionAndroid":"low","InitialOptionIOS":"high",)"
                                      R"("Options":[{"Key":"low","Level":0,"DisplayText":{"table":"Settings","entry":"low"}},)"
                                      R"({"Key":"mid","Level":1,"DisplayText":{"table":"Settings","entry":"mid"}},)"
                                      R"({"Key":"high","Level":2,"DisplayText":{"table":"Settings","entry":"high"}}]})");
        Write("RenderScaleSettings", R"({"InitialOption":"full","InitialOptionAndroid":"half","InitialOptionIOS":"full",)"
                                     R"("Options":[{"Key":"half","Value":0.5,"DisplayText":{"table":"Settings","entry":"half"}},)"
                                     R"({"Key":"three","Value":0.75,"DisplayText":{"table":"Settings","entry":"three"}},)"
                                     R"({"Key":"full","Value":1,"DisplayText":{"table":"Settings","entry":"full"}}]})");
        // The two vehicle assets name their fields "InitialType" and "Types", where the graphics
        // assets use "InitialOption" and "Options".
        Write("VehiclePedalTypeSettings", R"({"InitialType":"Buttons","Types":[)"
                                          R"({"Key":"Buttons","DisplayText":{"table":"Settings","entry":"buttons"}},)"
                                          R"({"Key":"Slider","DisplayText":{"table":"Settings","entry":"slider"}}]})");
        // The key "Button" points to the entry "buttons", which the pedal types use as well, so a
        // change to that text shows in both.
        Write("VehicleSteeringTypeSettings", R"({"InitialType":"Wheel","Types":[)"
                                             R"({"Key":"Button","DisplayText":{"table":"Settings","entry":"buttons"}},)"
                                             R"({"Key":"Wheel","DisplayText":{"table":"Settings","entry":"wheel"}}]})");
        Write("LocaleSettings", R"({"Locales":[{"Name":"English","Locale":"en"},{"Name":"Deutsch","Locale":"de"}]})");
        // "CurrentLevel" 1 is neither level 0 of "low" nor level 2 of "high", so applying either
        // initial quality option is a visible change.
        Write("QualitySettings", R"({"RenderPipelines":[{"Name":"P0"},{"Name":"P2"},{"Name":"Base"}],)"
                                 R"("DefaultRenderPipeline":"Base","CurrentLevel":1,)"
                                 R"("Levels":[{"Name":"Low","RenderPipeline":"P0"},{"Name":"Mid"},)"
                                 R"({"Name":"High","RenderPipeline":"P2"}]})");
        Engine::Resources::SetDirectory(resources);

        auto strings = dataDir.Root() / "Localization";
        WriteFile(strings / "Locales.json", R"({"Locales":[{"Identifier":"en","LocaleName":"English"},)"
                                            R"({"Identifier":"de","LocaleName":"Deutsch"}],"StartupLocale":"en"})");
        // Every entry named by the settings above has to exist in both language files, twelve in
        // each. A new option therefore needs its text added in two places.
        WriteFile(strings / "en" / "Settings.json",
                  R"({"fr30":"30 FPS","fr60":"60 FPS","fr120":"120 FPS","low":"Low","mid":"Medium","high":"High",)"
                  R"("half":"Half","three":"Three quarters","full":"Full","buttons":"Buttons","slider":"Slider",)"
                  R"("wheel":"Wheel"})");
        WriteFile(strings / "de" / "Settings.json",
                  R"({"fr30":"30 BpS","fr60":"60 BpS","fr120":"120 BpS","low":"Niedrig","mid":"Mittel","high":"Hoch",)"
                  R"("half":"Halb","three":"Dreiviertel","full":"Voll","buttons":"Tasten","slider":"Regler",)"
                  R"("wheel":"Lenkrad"})");
        Engine::LocalizationSettings::Instance().SetDirectory(strings);
    }
    // The directory is static state that would outlive this test, so it is cleared for the next
    // one in the same process.
    void TearDown() override { Engine::Resources::SetDirectory({}); }

    // Replaces a settings asset; takes effect when it is first loaded in this runtime.
    void Write(const std::string& asset, const std::string& json) { WriteFile(resources / (asset + ".json"), json); }
    // An ofstream does not create directories, so the parent path is made first. Opening the file
    // truncates it, so a second call for the same path replaces the whole text. The temporary
    // stream closes at the end of its statement, so the content is written out before the caller
    // goes on.
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

} // namespace NorvixGames::VixGUI::Testing
