/*
 * Pins down how records are written to JSON and read back, mostly by comparing exact text. Writing
 * follows the order in ENGINE_FIELDS; reading goes by name and tolerates members that are missing,
 * unknown or of the wrong kind. The small record types supply fields with recognisable defaults,
 * so a test can tell a field that was left alone from one that was overwritten. Only text that is
 * not exactly one object makes a read fail.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

using namespace Engine;

namespace {

// Enum fields are written as their underlying number, so the negative enumerator checks that the
// sign survives.
enum class Gear { Reverse = -1, Neutral = 0, Drive = 3 };

struct Inner {
    int count = 7;
    std::string label = "inner";
    ENGINE_FIELDS(count, label)
};

// One field for each supported kind. The order in the macro decides the order in the text, so
// moving a name there changes the expected string below.
struct Everything {
    bool flag = false;
    int number = 0;
    uint8_t small = 0;
    int64_t big = 0;
    uint64_t huge = 0;
    float single = 0;
    double precise = 0;
    std::string text;
    Gear gear = Gear::Neutral;
    std::vector<int> numbers;
    std::vector<Inner> inners;
    std::optional<int> none;
    std::optional<int> some;
    std::map<std::string, float> named;
    Inner inner;
    Color color;
    Vector2 v2;
    Vector3 v3;
    Vector4 v4;
    Quaternion rotation;
    DateTime time;
    ENGINE_FIELDS(flag, number, small, big, huge, single, precise, text, gear, numbers, inners, none, some, named,
                  inner, color, v2, v3, v4, rotation, time)
};

// No default here is zero, false or empty, so a field wrongly reset by a failed conversion is
// noticed.
struct Scalars {
    float f = 2.5f;
    int i = 9;
    bool b = true;
    std::string s = "keep";
    uint8_t u = 200;
    ENGINE_FIELDS(f, i, b, s, u)
};

class BaseAsset {
public:
    int BaseValue() const { return baseValue; }

private:
    int baseValue = 1;
    std::string baseName = "base";
    ENGINE_FIELDS(baseValue, baseName)
};

// The macro names the base class so that its fields are included; both classes keep their fields
// private, which the generated access has to reach.
class DerivedAsset : public BaseAsset {
public:
    float Speed() const { return speed; }

private:
    float speed = 2.f;
    bool enabled = true;
    ENGINE_FIELDS_WITH_BASE(BaseAsset, speed, enabled)
};

// Comparing bits tells -0.0 from 0.0, which == treats as equal.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }

struct FloatBox {
    float value = 0;
    ENGINE_FIELDS(value)
};

struct DoubleBox {
    double value = 0;
    ENGINE_FIELDS(value)
};

TEST(JsonWrite, EveryFieldKindCompactInDeclarationOrder)
{
    Everything e;
    e.flag = true;
    e.number = -42;
    e.small = 255;
    // These two limits need all 64 bits. Passing them through a double, which is exact only up to
    // 2^53, would change their digits.
    e.big = std::numeric_limits<int64_t>::min();
    e.huge = std::numeric_limits<uint64_t>::max();
    e.single = 0.1f;
    e.precise = 0.1;
    // Covers the escapes, one control character and UTF-8 sequences of two, three and four bytes.
    // The multi-byte characters are expected unescaped in the output.
    e.text = "a\"b\\c\n\t\x01 \xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x97";
    e.gear = Gear::Reverse;
    e.numbers = {1, 2, 3};
    e.inners = {Inner{1, "x"}, Inner{}};
    e.some = 5;
    // std::map sorts its keys, so "a" is written before "b" whatever the order here.
    e.named = {{"b", 2.f}, {"a", 0.5f}};
    e.inner = {3, "y"};
    e.color = {0.5f, 0.25f, 0.5f, 0.5f};
    e.v2 = {1.f, -2.f};
    e.v3 = {1.f, 2.f, 3.f};
    e.v4 = {1.f, 2.f, 3.f, 4.f};
    e.rotation = {0.f, 0.f, 0.f, 1.f};
    e.time = DateTime(2026, 12, 26, 9, 45, 17).AddTicks(1234567);

    // The UTF-8 bytes sit in an ordinary literal because hex escapes are not processed inside raw
    // strings.
    const std::string expected =
        R"({"flag":true,"number":-42,"small":255,"big":-9223372036854775808,"huge":18446744073709551615,)"
        R"("single":0.1,"precise":0.1,"text":"a\"b\\c\n\t\u0001 )"
        "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x97"
        R"(","gear":-1,"numbers":[1,2,3],"inners":[{"count":1,"label":"x"},{"count":7,"label":"inner"}],)"
        R"("none":null,"some":5,"named":{"a":0.5,"b":2},"inner":{"count":3,"label":"y"},)"
        R"("color":{"r":0.5,"g":0.25,"b":0.5,"a":0.5},"v2":{"x":1,"y":-2},"v3":{"x":1,"y":2,"z":3},)"
        R"("v4":{"x":1,"y":2,"z":3,"w":4},"rotation":{"x":0,"y":0,"z":0,"w":1},)"
        R"("time":"2026-12-26T09:45:17.1234567Z"})";
    EXPECT_EQ(Json::Write(e), expected);

    Everything back;
    // Filled beforehand so that the null in the text has to clear the optional; an empty one would
    // pass even if null were ignored.
    back.none = 9;
    ASSERT_TRUE(Json::Read(expected, back));
    EXPECT_EQ(Json::Write(back), expected);
    EXPECT_FALSE(back.none.has_value());
    EXPECT_EQ(back.time.Ticks(), e.time.Ticks());
}

struct Text {
    std::string s;
    ENGINE_FIELDS(s)
};

TEST(JsonWrite, InvalidUtf8BecomesReplacementSoTheTextStillParses)
{
    // One replacement character is expected for each rejected piece: the overlong pair gives two,
    // the surrogate three and the value above the limit four, while the lone lead byte gives one.
    const struct {
        std::string input;
        std::string written;
    } cases[] = {
        {"a\xFFz", "a\xEF\xBF\xBDz"},                 // never valid
        {"\xC3", "\xEF\xBF\xBD"},                      // truncated sequence
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},      // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // above U+10FFFF
        {"\x7F\xF4\x8F\xBF\xBF", "\x7F\xF4\x8F\xBF\xBF"}, // valid edges pass through
    };
    for (const auto& c : cases) {
        const std::string json = Json::Write(Text{c.input});
        EXPECT_EQ(json, "{\"s\":\"" + c.written + "\"}");
        Text back;
        ASSERT_TRUE(Json::Read(json, back)) << json;
        // The round trip returns the replaced text, so the original invalid bytes are lost for
        // good.
        EXPECT_EQ(back.s, c.written);
    }
}

TEST(JsonWrite, BaseFieldsComeFirstAndPrivateFieldsAreReached)
{
    const DerivedAsset asset;
    EXPECT_EQ(Json::Write(asset), R"({"baseValue":1,"baseName":"base","speed":2,"enabled":true})");

    DerivedAsset read;
    // The derived member comes first and two members are absent, so base and derived fields are
    // both matched by name, whatever the order.
    ASSERT_TRUE(Json::Read(R"({"speed":4.5,"baseValue":3})", read));
    EXPECT_EQ(read.BaseValue(), 3);
    EXPECT_EQ(read.Speed(), 4.5f);
}

TEST(JsonFloat, RoundTripsBitExactInShortestForm)
{
    // Whole values are written without a decimal point, as in 16777216, except negative zero,
    // which becomes "-0.0". The text must be the shortest that gives back the same float, such as
    // 1e-45 for the smallest denormal.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {0.5f, "0.5"},
        {1e-30f, "1e-30"},
        {3.4e38f, "3.4e+38"},
        {FLT_MAX, "3.4028235e+38"},
        {-0.0f, "-0.0"},
        {0.0f, "0"},
        {FLT_MIN, "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {1.0e-40f, "1e-40"},
        {16777216.f, "16777216"},
        {123456792.f, "123456792"},
        {1.f / 3.f, "0.33333334"},
        {-2.5f, "-2.5"},
        // Halfway between two floats once parsed as a double: rounding twice would be off by one.
        {7.038531e-26f, "7.038531e-26"},
        {-7.038531e-26f, "-7.038531e-26"},
    };
    for (const auto& c : cases) {
        const std::string json = Json::Write(FloatBox{c.value});
        EXPECT_EQ(json, std::string("{\"value\":") + c.text + "}");
        FloatBox back{12345.f};
        ASSERT_TRUE(Json::Read(json, back));
        EXPECT_EQ(Bits(back.value), Bits(c.value)) << c.text;
    }
}

TEST(JsonFloat, DoublesRoundTripBitExact)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal itself is already
    // rounded to 9007199254740992 and that value must come back.
    const double cases[] = {0.1, 1.0 / 3.0, DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), -0.0,
                            1e300, 9007199254740993.0, -123.456};
    for (const double value : cases) {
        DoubleBox back{42};
        ASSERT_TRUE(Json::Read(Json::Write(DoubleBox{value}), back));
        EXPECT_EQ(Bits(back.value), Bits(value)) << value;
    }
}

TEST(JsonFloat, NonFiniteIsWrittenAsNullAndNullLeavesTheField)
{
    // JSON has no NaN or infinity. Since null leaves the field alone on reading, such a value is
    // not restored: the target keeps what it had.
    EXPECT_EQ(Json::Write(FloatBox{std::numeric_limits<float>::quiet_NaN()}), R"({"value":null})");
    EXPECT_EQ(Json::Write(FloatBox{-std::numeric_limits<float>::infinity()}), R"({"value":null})");
    FloatBox box{3.f};
    ASSERT_TRUE(Json::Read(R"({"value":null})", box));
    EXPECT_EQ(box.value, 3.f);
}

TEST(JsonFloat, ValuesBeyondFloatRangeRoundLikeAFloatParser)
{
    // The largest float is about 3.40282347e38. 3.40282356e38 lies above it but below the midpoint
    // to the next power of two, so it still rounds down to FLT_MAX, whereas 1e39 overflows to
    // infinity without failing the read.
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"3.40282356e38", FLT_MAX},
        {"3.4028235677973366e38", std::numeric_limits<float>::infinity()}, // halfway rounds to even
        {"3.4028235e38", FLT_MAX},
        {"1e39", std::numeric_limits<float>::infinity()},
        {"-1e39", -std::numeric_limits<float>::infinity()},
        {"1e-50", 0.f},
    };
    for (const auto& c : cases) {
        FloatBox box{1.f};
        ASSERT_TRUE(Json::Read(std::string("{\"value\":") + c.text + "}", box));
        EXPECT_EQ(Bits(box.value), Bits(c.expected)) << c.text;
    }
}

TEST(JsonRead, AcceptsEveryNumberFormForNumericFields)
{
    // All six spellings equal one. Integer fields go by the value and not the notation, so 10E-1
    // is accepted for an int.
    for (const char* number : {"1", "1.0", "1e0", "10E-1", "0.1e+1", "1.000"}) {
        Scalars s;
        ASSERT_TRUE(Json::Read(std::string(R"({"f":)") + number + R"(,"i":)" + number + R"(,"u":)" + number + "}", s));
        EXPECT_EQ(s.f, 1.f) << number;
        EXPECT_EQ(s.i, 1) << number;
        EXPECT_EQ(s.u, 1) << number;
    }
}

TEST(JsonRead, MemberOfTheWrongKindLeavesTheField)
{
    // Besides wrong types, the rows hold numbers the field cannot represent: 1.5, -1, 256 and 1e20
    // for a uint8_t, and 3000000000 for an int, whose limit is 2147483647.
    const char* cases[] = {
        R"({"f":"1","i":"1","b":1,"s":1,"u":1.5})",
        R"({"f":true,"i":1.5,"b":"true","s":null,"u":-1})",
        R"({"f":[],"i":3000000000,"b":null,"s":[],"u":256})",
        R"({"f":{},"i":{},"b":{},"s":{},"u":1e20})",
    };
    for (const char* json : cases) {
        Scalars s;
        ASSERT_TRUE(Json::Read(json, s)) << json;
        EXPECT_EQ(Json::Write(s), Json::Write(Scalars{})) << json;
    }
}

TEST(JsonRead, GoesByNameIgnoringOrderAndExtrasAndKeepingMissing)
{
    Scalars s;
    s.i = 100;
    ASSERT_TRUE(Json::Read(R"({"extra":{"deep":[1,2]},"b":false,"f":-1.5})", s));
    EXPECT_EQ(s.f, -1.5f);
    EXPECT_EQ(s.i, 100);
    EXPECT_FALSE(s.b);
    EXPECT_EQ(s.s, "keep");

    Everything e;
    // A partial nested object updates only the members it names. An unreadable time is treated
    // like any member of the wrong kind and does not fail the read.
    ASSERT_TRUE(Json::Read(R"({"inner":{"label":"z"},"color":{"g":1},"time":"bad"})", e));
    EXPECT_EQ(e.inner.count, 7);
    EXPECT_EQ(e.inner.label, "z");
    EXPECT_EQ(e.color.r, 0.f);
    EXPECT_EQ(e.color.g, 1.f);
    EXPECT_EQ(e.time, DateTime::MinValue());
}

TEST(JsonRead, ContainersReplaceTheirContentAndBadElementsReadAsDefault)
{
    Everything e;
    e.numbers = {9, 9, 9, 9};
    e.named = {{"old", 1.f}};
    // A bad element keeps its place as a default value, so later indexes do not shift: "x" becomes
    // 0, and 5 becomes an Inner with count 7. The old map key disappears because containers are
    // replaced, not merged.
    ASSERT_TRUE(Json::Read(R"({"numbers":[1,"x",3],"inners":[{"count":2},5],"named":{"k":0.25},"some":"x"})", e));
    EXPECT_EQ(e.numbers, (std::vector<int>{1, 0, 3}));
    ASSERT_EQ(e.inners.size(), 2u);
    EXPECT_EQ(e.inners[0].count, 2);
    EXPECT_EQ(e.inners[0].label, "inner");
    EXPECT_EQ(e.inners[1].count, 7);
    EXPECT_EQ(e.named, (std::map<std::string, float>{{"k", 0.25f}}));
    EXPECT_FALSE(e.some.has_value());
}

TEST(JsonRead, FailsOnAnythingButOneObject)
{
    const char* cases[] = {"", " ", "null", "[]", "5", "\"text\"", "{", "{\"f\":1", "{}x", "{} {}", "garbage",
                           "{'f':1}"};
    for (const char* text : cases) {
        Scalars s;
        s.f = 77.f;
        // The truncated case holds a complete "f":1 before the text ends, so the 77 shows that
        // nothing is stored until the whole text has parsed.
        EXPECT_FALSE(Json::Read(text, s)) << text;
        EXPECT_EQ(s.f, 77.f) << text;
    }
    Scalars s;
    EXPECT_TRUE(Json::Read(" {} ", s));
    // The overload for an already parsed document applies the same rule, so an array is refused
    // there as well.
    EXPECT_TRUE(Json::Read(nlohmann::json::parse(R"({"i":4})"), s));
    EXPECT_EQ(s.i, 4);
    EXPECT_FALSE(Json::Read(nlohmann::json::array(), s));
}

} // namespace
