#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "NorvixGames/EditorToolkit/Attributes/ChangeHandler.h"
#include "NorvixGames/EditorToolkit/Attributes/DangerMessage.h"
#include "NorvixGames/EditorToolkit/Attributes/DisplayName.h"
#include "NorvixGames/EditorToolkit/Attributes/FieldMarks.h"
#include "NorvixGames/EditorToolkit/Attributes/InfoMessage.h"
#include "NorvixGames/EditorToolkit/Attributes/InspectorButtonDown.h"
#include "NorvixGames/EditorToolkit/Attributes/InspectorButtonLeft.h"
#include "NorvixGames/EditorToolkit/Attributes/InspectorButtonRight.h"
#include "NorvixGames/EditorToolkit/Attributes/InspectorButtonUp.h"
#include "NorvixGames/EditorToolkit/Attributes/Message.h"
#include "NorvixGames/EditorToolkit/Attributes/ReadOnly.h"
#include "NorvixGames/EditorToolkit/Attributes/StringArrayEnum.h"
#include "NorvixGames/EditorToolkit/Attributes/SuccessMessage.h"
#include "NorvixGames/EditorToolkit/Attributes/WarningMessage.h"

using namespace NorvixGames::EditorToolkit::Attributes;
using Engine::Color;

namespace {

TEST(AttributesTest, MessageMarksCarryTheirColours) {
    struct Case {
        std::shared_ptr<MessageBase> mark;
        Color text;
        Color background;
    };
    const Case cases[] = {
        {std::make_shared<Message>("m"), {1, 1, 1, 1}, {0.19f, 0.19f, 0.19f, 1}},
        {std::make_shared<WarningMessage>("m"), {0, 0, 0, 1}, {0.97f, 0.71f, 0.19f, 1}},
        {std::make_shared<InfoMessage>("m"), {0, 0, 0, 1}, {0.19f, 0.69f, 0.87f, 1}},
        {std::make_shared<DangerMessage>("m"), {0, 0, 0, 1}, {0.97f, 0.26f, 0.26f, 1}},
        {std::make_shared<SuccessMessage>("m"), {0, 0, 0, 1}, {0.f, 0.76f, 0.31f, 1}},
    };
    for (const Case& c : cases) {
        const Color text = c.mark->TextColor(), background = c.mark->BackgroundColor();
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(text[i], c.text[i]) << typeid(*c.mark).name();
            EXPECT_FLOAT_EQ(background[i], c.background[i]) << typeid(*c.mark).name();
        }
        EXPECT_EQ(c.mark->Text(), "m");
    }
}

TEST(AttributesTest, StoredValuesAndEnumerations) {
    struct Case {
        InspectorButton button;
        InspectorButtonPosition position;
        int value;
    };
    const Case buttons[] = {
        {InspectorButtonUp("t", "M"), InspectorButtonPosition::Up, 0},
        {InspectorButtonDown("t", "M"), InspectorButtonPosition::Down, 1},
        {InspectorButtonLeft("t", "M"), InspectorButtonPosition::Left, 2},
        {InspectorButtonRight("t", "M"), InspectorButtonPosition::Right, 3},
    };
    for (const Case& c : buttons) {
        EXPECT_EQ(c.button.Position(), c.position);
        EXPECT_EQ(static_cast<int>(c.position), c.value);
    }
    InspectorButtonDown play("Play Show", "ShowElement", {std::any(2), std::any(std::string("x"))}, true);
    EXPECT_EQ(play.Title(), "Play Show");
    EXPECT_EQ(play.Method(), "ShowElement");
    ASSERT_EQ(play.Parameters().size(), 2u);
    EXPECT_EQ(std::any_cast<int>(play.Parameters()[0]), 2);

    EXPECT_EQ(ReadOnly().Type(), ReadOnlyType::All);
    EXPECT_EQ(ReadOnly(ReadOnlyType::PlayMode).Type(), ReadOnlyType::PlayMode);
    EXPECT_EQ(static_cast<int>(ReadOnlyType::EditorMode), 2);

    struct Keys {};
    const StringArrayEnum fixed(std::vector<std::string>{"30", "60"});
    const StringArrayEnum fromStatic(typeid(Keys), "GetOptionKeys");
    const StringArrayEnum fromOwner("GetRewardTypes");
    EXPECT_EQ(fixed.values, (std::vector<std::string>{"30", "60"}));
    EXPECT_FALSE(fixed.IsDynamic() || fixed.IsStaticDynamic());
    EXPECT_TRUE(fromStatic.IsStaticDynamic());
    EXPECT_FALSE(fromStatic.IsDynamic());
    EXPECT_EQ(fromStatic.StaticClassType(), &typeid(Keys));
    EXPECT_EQ(fromStatic.MethodName(), "GetOptionKeys");
    EXPECT_TRUE(fromOwner.IsDynamic());
    EXPECT_FALSE(fromOwner.IsStaticDynamic());
    EXPECT_EQ(fromOwner.StaticClassType(), nullptr);
    EXPECT_EQ(fromOwner.MethodName(), "GetRewardTypes");
}

struct Marked {
    static const FieldMarks& EditorMarks() {
        static const FieldMarks marks = FieldMarks()
                                            .Add("zoom", DisplayName("Initial"))
                                            .Add("isOn", ChangeHandler("UpdateVisuals"))
                                            .Add("isOn", ChangeHandler("Refresh"))
                                            .Add("isOn", WarningMessage("careful"));
        return marks;
    }
};
struct Unmarked {};

TEST(AttributesTest, FieldMarksFindMarksByFieldAndRefuseRepeatsOfSingleMarks) {
    const auto& marks = FieldMarksOf<Marked>();
    ASSERT_NE(marks.Find<DisplayName>("zoom"), nullptr);
    EXPECT_EQ(marks.Find<DisplayName>("zoom")->Name(), "Initial");
    EXPECT_EQ(marks.Find<DisplayName>("isOn"), nullptr);
    auto handlers = marks.FindAll<ChangeHandler>("isOn");
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[1]->CallbackMethodName(), "Refresh");
    ASSERT_NE(marks.Find<MessageBase>("isOn"), nullptr) << "found through its base";
    EXPECT_EQ(marks.Find<MessageBase>("isOn")->Text(), "careful");
    EXPECT_TRUE(FieldMarksOf<Unmarked>().Entries().empty());

    FieldMarks twice;
    twice.Add("name", DisplayName("A"));
    EXPECT_THROW(twice.Add("name", DisplayName("B")), std::invalid_argument);
    EXPECT_NO_THROW(twice.Add("other", DisplayName("B")));
    EXPECT_NO_THROW(twice.Add("name", InspectorButtonUp("a", "A")).Add("name", InspectorButtonDown("b", "B")));
}

} // namespace
