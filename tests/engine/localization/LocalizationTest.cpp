#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/LocalizedString.h"

using namespace Engine;

namespace {

// Locales and tables read from a folder of the test's own.
class LocalizationTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto dir = dataDir.Root() / "Localization";
        Write(dir / "Locales.json",
              R"({"Locales":[{"Identifier":"en","LocaleName":"English"},{"Identifier":"de","LocaleName":"Deutsch"}],)"
              R"("StartupLocale":"en"})");
        Write(dir / "en" / "UI.json", R"({"earn":"You earned {reward} in level {level}","play":"Play"})");
        Write(dir / "de" / "UI.json", R"({"earn":"{reward} verdient in Level {level}","play":"Spielen"})");
        settings().SetDirectory(dir);
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    static LocalizationSettings& settings() { return LocalizationSettings::Instance(); }
};

TEST_F(LocalizationTest, LocalesComeFromTheFolderWithTheStartupLocaleSelected) {
    ASSERT_EQ(settings().AvailableLocales().size(), 2u);
    EXPECT_EQ(settings().AvailableLocales()[1].LocaleName, "Deutsch");
    ASSERT_NE(settings().SelectedLocale(), nullptr);
    EXPECT_EQ(settings().SelectedLocale()->Identifier, LocaleIdentifier("en"));
    EXPECT_EQ(LocalizedString("UI", "play").GetLocalizedString(), "Play");
}

TEST_F(LocalizationTest, SwitchingTheLocaleNotifiesOnceAndChangesTheTexts) {
    std::vector<std::string> notices;
    settings().SelectedLocaleChanged.Add([&](const Locale& l) { notices.push_back(l.Identifier.Code); });

    settings().SetSelectedLocale("de");
    EXPECT_EQ(notices, std::vector<std::string>{"de"});
    EXPECT_EQ(LocalizedString("UI", "play").GetLocalizedString(), "Spielen");

    settings().SetSelectedLocale("de");
    EXPECT_EQ(notices.size(), 1u);

    Log::Capture log;
    settings().SetSelectedLocale("fr");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fr"));
    EXPECT_EQ(settings().SelectedLocale()->Identifier, LocaleIdentifier("de"));
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(LocalizationTest, VariablesFillTheirPlaceholders) {
    LocalizedString earn("UI", "earn");
    earn.AddVariable("reward", "$100");
    earn.AddVariable("level");
    EXPECT_TRUE(earn.SetVariable("level", "3"));
    EXPECT_EQ(earn.GetLocalizedString(), "You earned $100 in level 3");

    // An undeclared variable is refused and fills nothing.
    EXPECT_FALSE(earn.SetVariable("bonus", "x"));
    EXPECT_FALSE(earn.HasVariable("bonus"));

    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{reward}", "$100"},
        {"{reward}{level}", "$1003"},
        {"{other} {level}", "{other} 3"},
        {"{{level}}", "{3}"},
        {"no braces", "no braces"},
        {"open {level", "open {level"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(earn.Format(c.text), c.expected) << c.text;
}

TEST_F(LocalizationTest, MissingEntriesShowTheirKey) {
    EXPECT_EQ(LocalizedString("UI", "nothing").GetLocalizedString(), "nothing");
    EXPECT_EQ(LocalizedString("Other", "play").GetLocalizedString(), "play");
    EXPECT_EQ(LocalizedString().GetLocalizedString(), "");
}

TEST_F(LocalizationTest, TablesAddedInCodeReplaceTheFileOnes) {
    StringTable table("UI", "en");
    table.AddEntry("play", "Go");
    settings().AddTable(std::move(table));
    EXPECT_EQ(LocalizedString("UI", "play").GetLocalizedString(), "Go");
    EXPECT_EQ(LocalizedString("UI", "earn").GetLocalizedString(), "earn");
}

TEST_F(LocalizationTest, TheBoundTextFollowsVariablesAndLocaleWhileEnabled) {
    auto* object = Make("Earn Text");
    auto* text = object->AddComponent<LocalizeStringEvent>();
    std::vector<std::string> shown;
    text->OnUpdateString.AddListener([&](const std::string& s) { shown.push_back(s); });

    LocalizedString earn("UI", "earn");
    earn.AddVariable("reward", "$5");
    earn.AddVariable("level", "1");
    text->SetStringReference(earn);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), "You earned $5 in level 1");

    EXPECT_TRUE(text->StringReference().SetVariable("reward", "$9"));
    EXPECT_EQ(shown.back(), "You earned $9 in level 1");

    settings().SetSelectedLocale("de");
    EXPECT_EQ(shown.back(), "$9 verdient in Level 1");
    EXPECT_EQ(shown.size(), 3u);

    // Nothing while disabled; enabling catches up.
    text->SetEnabled(false);
    settings().SetSelectedLocale("en");
    text->StringReference().SetVariable("level", "2");
    EXPECT_EQ(shown.size(), 3u);
    text->SetEnabled(true);
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back(), "You earned $9 in level 2");
}

TEST_F(LocalizationTest, ACopiedTextListensOnItsOwn) {
    auto* original = Make("Text");
    auto* text = original->AddComponent<LocalizeStringEvent>();
    text->StringReference().SetReference("UI", "play");
    auto* copy = SceneObject::Instantiate(original)->GetComponent<LocalizeStringEvent>();
    std::vector<std::string> shown;
    copy->OnUpdateString.AddListener([&](const std::string& s) { shown.push_back(s); });

    Object::Destroy(original);
    Step();
    settings().SetSelectedLocale("de");
    EXPECT_EQ(shown, std::vector<std::string>{"Spielen"});
}

} // namespace
