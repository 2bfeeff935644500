/*
 * Compares two ways of reading a JSON record: straight from the text, and through a parsed
 * document. Each case feeds the same text to both, then compares the returned flag and the
 * resulting records. Only their agreement is asserted, so a case does not say whether its text is
 * valid.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestSupport/CaseName.h"
#include "engine/core/JsonRecordReader.h"

namespace {

using TestSupport::PrintTo;

struct Inner {
    int index = 0;
    ENGINE_FIELDS(index)
};

// The scalar, string and colour defaults are distinctive, so a member that was skipped can be told
// from one that was read as zero or empty.
struct Record {
    float Value = 1.f;
    int count = 2;
    uint8_t small = 3;
    std::string name = "n";
    Engine::Color color{0.1f, 0.2f, 0.3f, 0.4f};
    std::vector<int> values;
    std::optional<int> chosen;
    Inner inner;
    ENGINE_FIELDS(Value, count, small, name, color, values, chosen, inner)
};

struct Text {
    const char* name;
    const char* json;
};

class JsonRecordReaderTest : public ::testing::TestWithParam<Text> {};

// Straight into the record or through the whole document: the same answer and the same record.
TEST_P(JsonRecordReaderTest, ReadsExactlyAsTheWholeDocumentDoes)
{
    // Both records start from the same defaults. They are compared as written JSON, which covers
    // every listed field, and also after a failed read, so the two paths must leave the same
    // content behind then too.
    Record straight;
    Record viaDocument;
    const bool read = Engine::Json::ReadRecordInRange(GetParam().json, straight);
    EXPECT_EQ(read, Engine::Json::ReadInRange(GetParam().json, viaDocument));
    EXPECT_EQ(Engine::Json::Write(straight), Engine::Json::Write(viaDocument));
}

// The cases gather inputs where two parsers easily part ways: repeated members whose second value
// has another kind, numbers past the field's range (256 for a uint8_t, 1e39 for a float), broken
// UTF-8, and text after the closing brace.
INSTANTIATE_TEST_SUITE_P(Texts, JsonRecordReaderTest,
    ::testing::Values(Text{"written", R"({"Value":0.5,"count":-3,"small":200,"name":"coupe","color":{"r":1,"g":0,"b":0.5,"a":1},"values":[1,2],"chosen":4,"inner":{"index":7}})"},
        Text{"spaced", " {\r\n\t\"Value\" : 2 , \"name\":\"a b\" }\n "}, Text{"empty_object", "{}"},
        Text{"unknown_members", R"({"x":{"y":[1,{"z":null}]},"Value":3,"w":"\u00e9"})"},
        Text{"escaped_string", R"({"name":"a\"b\\c\u0041\ud83d\ude00"})"}, Text{"utf8_string", "{\"name\":\"\xc3\xa9t\xc3\xa9\"}"},
        Text{"bad_utf8", "{\"name\":\"\xc3\"}"}, Text{"control_character", "{\"name\":\"a\x01\"}"},
        Text{"duplicate_member", R"({"count":1,"count":"x"})"}, Text{"duplicate_nested", R"({"color":{"r":1,"r":0}})"},
        Text{"float_beyond_range", R"({"Value":1e39})"}, Text{"double_overflow", R"({"Value":1e400})"},
        Text{"underflow", R"({"Value":1e-400})"}, Text{"negative_zero", R"({"Value":-0,"count":-0})"},
        Text{"integer_beyond_range", R"({"count":99999999999})"}, Text{"huge_integer", R"({"count":123456789012345678901234567890})"},
        Text{"small_out_of_range", R"({"small":256})"}, Text{"fraction_for_integer", R"({"count":1.5})"},
        Text{"exponent_integer", R"({"count":1e2})"}, Text{"wrong_kinds", R"({"Value":"1","name":2,"values":{},"inner":[]})"},
        Text{"null_members", R"({"Value":null,"chosen":null,"inner":null})"}, Text{"leading_zero", R"({"count":01})"},
        Text{"plus_sign", R"({"count":+1})"}, Text{"trailing_comma", R"({"count":1,})"}, Text{"trailing_text", R"({"count":1} x)"},
        Text{"two_objects", "{}{}"}, Text{"not_an_object", "[1]"}, Text{"scalar", "5"}, Text{"empty", ""},
        Text{"truncated", R"({"name":"abc)"}, Text{"comment", "{/*c*/\"count\":1}"}, Text{"bare_word", R"({"count":tru})"}),
    TestSupport::CaseName());

} // namespace
