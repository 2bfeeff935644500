/*
 * Exercises lookup-or-add helpers on live scene objects, with a localization directory written
 * afresh for each test. The fixture writes a locale list and one UI table for English and one for
 * German, then points the shared LocalizationSettings at them. A string reference set on a binding
 * therefore travels through the selected locale's table into the Text the binding was subscribed
 * to. The tests separate a binding made by the helper, which is wired to a Text, from one that
 * existed before, which is not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/LocalizedString.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

using namespace Engine;
using NorvixGames::Utilities::ComponentExtensions;

namespace {

class ComponentExtensionsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto dir = dataDir.Root() / "Localization";
        Write(dir / "Locales.json",
              R"({"Locales":[{"Identifier":"en","LocaleName":"English"},{"Identifier":"de","LocaleName":"Deutsch"}],)"
              R"("StartupLocale":"en"})");
        Write(dir / "en" / "UI.json", R"({"play":"Play"})");
        Write(dir / "de" / "UI.json", R"({"play":"Spielen"})");
        LocalizationSettings::Instance().SetDirectory(dir);
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
};

TEST_F(ComponentExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    auto* o = Make("Car");
    EXPECT_FALSE(ComponentExtensions::HasComponent<MeshRenderer>(o));
    auto* added = ComponentExtensions::GetOrAddComponent<MeshRenderer>(o);
    EXPECT_TRUE(ComponentExtensions::HasComponent<MeshRenderer>(o->GetTransform()));
    // Asking again through the transform must find the component added through the object; the
    // count of one below rules out a second one.
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<MeshRenderer>(o->GetTransform()), added);
    EXPECT_EQ(o->GetComponents<MeshRenderer>().size(), 1u);
}

TEST_F(ComponentExtensionsTest, AnAddedLocalizedTextEventWritesIntoTheText) {
    auto* label = Make("Label");
    auto* text = label->AddComponent<Text>();
    auto* binding = ComponentExtensions::GetOrAddLocalizedTextEvent(text);
    // The first call went through the text and this one through its object, so both must reach the
    // same binding without subscribing again.
    EXPECT_EQ(ComponentExtensions::GetOrAddLocalizedTextEvent(label), binding);
    EXPECT_EQ(binding->OnUpdateString.PersistentCount(), 1u) << "subscribed once";

    binding->SetStringReference(LocalizedString("UI", "play"));
    EXPECT_EQ(text->GetText(), "Play");
    LocalizationSettings::Instance().SetSelectedLocale("de");
    EXPECT_EQ(text->GetText(), "Spielen");

    // A copy writes into its own text.
    auto* copy = SceneObject::Instantiate(label);
    auto* copyText = copy->GetComponent<Text>();
    // Both texts are blanked so that the refresh shows which one is written. If the copied
    // subscription still pointed at the original, text would read "Spielen".
    copyText->SetText("");
    text->SetText("");
    copy->GetComponent<LocalizeStringEvent>()->RefreshString();
    EXPECT_EQ(copyText->GetText(), "Spielen");
    EXPECT_EQ(text->GetText(), "");
}

TEST_F(ComponentExtensionsTest, ALocalizedTextEventOnAnObjectWithoutTextWritesNothing) {
    auto* o = Make("Empty");
    auto* binding = ComponentExtensions::GetOrAddLocalizedTextEvent(o);
    ASSERT_NE(binding, nullptr);
    // Both kinds of subscription are counted, so a callback added either way would fail the test.
    EXPECT_EQ(binding->OnUpdateString.PersistentCount() + binding->OnUpdateString.ListenerCount(), 0u);
    binding->SetStringReference(LocalizedString("UI", "play"));
}

TEST_F(ComponentExtensionsTest, AnExistingLocalizedTextEventIsLeftAsItIs) {
    auto* label = Make("Label");
    auto* existing = label->AddComponent<LocalizeStringEvent>();
    auto* text = label->AddComponent<Text>();
    EXPECT_EQ(ComponentExtensions::GetOrAddLocalizedTextEvent(label), existing);
    existing->SetStringReference(LocalizedString("UI", "play"));
    // The reference is valid, so the empty text shows that the helper did not subscribe the Text
    // to a binding it merely found.
    EXPECT_EQ(text->GetText(), "");
}

} // namespace
