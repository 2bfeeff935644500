/*
 * Looks up the fields of an object by type or by name, using the lists that its classes declare. A
 * small class chain holds plain, raw pointer, owning pointer and private base fields, so the tests
 * can check order, inheritance and empty pointers together. Results are compared by address with
 * the real members, so a returned entry must refer to the live object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "NorvixGames/Utilities/ReflectionExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Component.h"

using namespace NorvixGames::Utilities;

namespace {

struct Slot {
    virtual ~Slot() = default;
    std::string id;
};
struct ColorSlot : Slot {};
struct PlateSlot : Slot {};

class ModuleBase {
public:
    virtual ~ModuleBase() = default;
    // Exposes the private c so that the tests can compare its address with what the lookup
    // returns.
    PlateSlot& BaseSlot() { return c; }

private:
    int count = 0;
    PlateSlot c;
    ENGINE_FIELDS(count, c)
};

class Module : public ModuleBase {
public:
    ColorSlot a;
    int price = 5;
    PlateSlot b;
    Slot* borrowed = nullptr;
    std::unique_ptr<ColorSlot> owned;
    REFLECTION_FIELDS_WITH_BASE(ModuleBase, a, price, b, borrowed, owned)
};

class TunedModule : public Module {
public:
    ColorSlot& Extra() { return d; }

private:
    ColorSlot d;
    REFLECTION_FIELDS_WITH_BASE(Module, d)
};

// Declares its own list without its bases.
class PlainModule : public Module {
public:
    ColorSlot e;
    ENGINE_FIELDS(e)
};

// Inherits the list as it is.
class SameModule : public Module {};

std::vector<std::string> Names(const std::vector<FieldOfType<Slot>>& fields) {
    std::vector<std::string> names;
    for (auto& f : fields) names.push_back(f.Name);
    return names;
}

TEST(ReflectionExtensionsTest, FieldsByTypeListOwnFieldsFirstThenEachBase) {
    Module module;
    PlateSlot lent;
    module.borrowed = &lent;
    EXPECT_EQ(Names(ReflectionExtensions::GetFieldInfosByType<Slot>(module)),
              (std::vector<std::string>{"a", "b", "borrowed", "owned", "c"}));
    // Plain fields give their own address and pointers give their target. The empty owned stays as
    // a null entry, so this list lines up with the names above.
    EXPECT_EQ(ReflectionExtensions::GetFieldsByType<Slot>(module),
              (std::vector<Slot*>{&module.a, &module.b, &lent, nullptr, &module.BaseSlot()}));

    TunedModule tuned;
    EXPECT_EQ(Names(ReflectionExtensions::GetFieldInfosByType<Slot>(tuned)),
              (std::vector<std::string>{"d", "a", "b", "borrowed", "owned", "c"}));
    SameModule same;
    EXPECT_EQ(Names(ReflectionExtensions::GetFieldInfosByType<Slot>(same)),
              (std::vector<std::string>{"a", "b", "borrowed", "owned", "c"}));
    PlainModule plain;
    EXPECT_EQ(Names(ReflectionExtensions::GetFieldInfosByType<Slot>(plain)), (std::vector<std::string>{"e"}));
}

TEST(ReflectionExtensionsTest, OnlyFieldsAssignableToTheTypeCount) {
    Module module;
    module.owned = std::make_unique<ColorSlot>();
    // borrowed is null here, yet it leaves no null entry: its declared type Slot* does not convert
    // to ColorSlot*, so the field is not selected at all.
    EXPECT_EQ(ReflectionExtensions::GetFieldsByType<ColorSlot>(module),
              (std::vector<ColorSlot*>{&module.a, module.owned.get()}));
    auto ints = ReflectionExtensions::GetFieldInfosByType<int>(module);
    ASSERT_EQ(ints.size(), 2u);
    // The derived class's price comes before the base's count, the same order as for the slots.
    EXPECT_EQ(ints[0].Value, &module.price);
    EXPECT_STREQ(ints[1].Name, "count");
    EXPECT_TRUE(ReflectionExtensions::GetFieldsByType<std::string>(module).empty());
}

struct Part : Engine::Behaviour {};
struct Holder {
    Engine::Ref<Part> part;
    ENGINE_FIELDS(part)
};

class ReflectionRefTest : public TestSupport::RuntimeTest {};

TEST_F(ReflectionRefTest, AnEmptyRefGivesAnEmptyEntry) {
    auto* part = Make("part")->AddComponent<Part>();
    Holder holder{part};
    EXPECT_EQ(ReflectionExtensions::GetFieldsByType<Engine::Behaviour>(holder),
              (std::vector<Engine::Behaviour*>{part}));
    // The holder itself is untouched, but its reference now points at a destroyed component and
    // must read as null while keeping its entry.
    Engine::Object::DestroyImmediate(part);
    EXPECT_EQ(ReflectionExtensions::GetFieldsByType<Engine::Behaviour>(holder),
              (std::vector<Engine::Behaviour*>{nullptr}));
}

TEST(ReflectionExtensionsTest, FieldValueByName) {
    TunedModule module;
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<int>(module, "price"), &module.price);
    // c is private and sits two classes above TunedModule, and is still found by name and returned
    // as its base type.
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<Slot>(module, "c"), &module.BaseSlot());
    // A field that exists but holds null gives null, whereas an unknown name throws.
    EXPECT_EQ(ReflectionExtensions::GetFieldValue<Slot>(module, "borrowed"), nullptr);
    EXPECT_THROW(ReflectionExtensions::GetFieldValue<int>(module, "a"), std::bad_cast);
    try {
        ReflectionExtensions::GetFieldValue<int>(module, "missing");
        // Without this line the test would pass when nothing is thrown. The try block is used
        // because the exception's member name is checked as well as its type.
        FAIL() << "no exception";
    } catch (const MissingMemberException& e) {
        EXPECT_EQ(e.MemberName(), "missing");
    }
}

} // namespace
