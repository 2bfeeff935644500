/*
 * Converts numbers, strings and small engine value types to and from JSON. Writers append text
 * straight to the caller's string, while readers take an already parsed nlohmann tree. Integer
 * readers share one pattern: reject what the target cannot hold, report range failures through
 * NoteOutOfRange, and assign the output only on success. The vector, colour and quaternion
 * serializers only list member names and fields, and two helpers do the work on top of WriteFloat
 * and ReadFloat.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <initializer_list>

#include "engine/core/Utf8.h"

namespace Engine::Json {

namespace Detail {

namespace {

// Exact as doubles, unlike the largest int64 and uint64, so the range tests below use them as
// exclusive upper limits.
constexpr double TwoPow63 = 9223372036854775808.0;
constexpr double TwoPow64 = 18446744073709551616.0;
// Halfway between the largest float and 2^128: from here on a value rounds to infinity.
constexpr double FloatOverflow = 0x1.ffffffp127;

constexpr char Hex[] = "0123456789abcdef";

} // namespace

void WriteFloat(std::string& out, float value)
{
    // JSON has no infinity or NaN. Unless finiteOnly asks for an exception they become null, which
    // ReadFloat refuses, leaving its target unchanged.
    if (!std::isfinite(value)) {
        if (finiteOnly) {
            throw NotFinite("A number is not finite", false);
        }
        out += "null";
        return;
    }
    // "-0" would read back as the integer 0 and lose its sign.
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";
        return;
    }
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f becomes 0.1.
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

void WriteDouble(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        if (finiteOnly) {
            throw NotFinite("A number is not finite", false);
        }
        out += "null";
        return;
    }
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";
        return;
    }
    // Large enough, as the shortest form of a double takes at most 24 characters.
    char buf[32];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

// Valid UTF-8 passes through; a byte that starts no valid sequence becomes U+FFFD, so that
// the text always parses back.
void WriteString(std::string& out, std::string_view value)
{
    out.reserve(out.size() + value.size() + 2);
    out += '"';
    size_t runStart = 0;
    size_t i = 0;
    // Bytes that need no change are copied in runs. This appends the run from runStart up to but
    // not including i; the code that handles the special byte then moves runStart past it.
    const auto flush = [&] { out.append(value.data() + runStart, i - runStart); };
    while (i < value.size()) {
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            // A valid sequence stays in the current run and is skipped whole.
            if (const size_t length = Utf8::SequenceLength(value, i)) {
                i += length;
                continue;
            }
            flush();
            out += "\xEF\xBF\xBD";
            // Only one byte is replaced, so the next one is examined afresh and may start a valid
            // sequence.
            runStart = ++i;
            continue;
        }
        flush();
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Only control characters below 0x20 without a short form get here, so two hex digits
            // suffice: 0x1F ends in 1f.
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
        runStart = ++i;
    }
    flush();
    out += '"';
}

// The parser gives a double, and rounding that to float can differ from rounding the decimal text
// directly when the double lies exactly halfway between two floats (7.038531e-26 does). Only then
// the decimal is recovered as the shortest text of the double, exact for up to 15 digits, which
// covers every written float, and rounded once.
static float NarrowToFloat(double d)
{
    const auto g = static_cast<float>(d);
    // The double is exactly a float, so nothing was rounded.
    if (static_cast<double>(g) == d) {
        return g;
    }
    // The neighbouring float on the other side of d, so that d lies between g and h.
    const float h = std::nextafter(g, d < g ? -std::numeric_limits<float>::infinity()
                                            : std::numeric_limits<float>::infinity());
    // The sum and half of two neighbouring floats are exact in double, so this comparison finds
    // true ties only.
    if ((static_cast<double>(g) + static_cast<double>(h)) / 2 != d) {
        return g;
    }
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, d).ptr;
    // Starts as g because from_chars leaves its target untouched on an error.
    float f = g;
    std::from_chars(buf, end, f);
    return f;
}

bool ReadFloat(const nlohmann::json& json, float& value)
{
    // Tested first because is_number_integer is also true for unsigned values.
    if (json.is_number_unsigned()) {
        value = static_cast<float>(json.get<uint64_t>());
    } else if (json.is_number_integer()) {
        value = static_cast<float>(json.get<int64_t>());
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        if (std::isnan(d)) {
            NoteOutOfRange();
            return false;
        }
        const double magnitude = std::fabs(d);
        // The shortest text of the largest float, 3.4028235e+38, parses to a double slightly above
        // it and is brought back to that float here. From FloatOverflow on, the value becomes
        // infinity and is noted as out of range, but the read still succeeds.
        if (magnitude > std::numeric_limits<float>::max()) {
            if (magnitude >= FloatOverflow) {
                NoteOutOfRange();
            }
            const float edge = magnitude >= FloatOverflow ? std::numeric_limits<float>::infinity()
                                                          : std::numeric_limits<float>::max();
            value = d < 0 ? -edge : edge;
        } else {
            value = NarrowToFloat(d);
        }
    } else {
        return false;
    }
    return true;
}

bool ReadSigned(const nlohmann::json& json, int64_t min, int64_t max, int64_t& value)
{
    int64_t v;
    if (json.is_number_unsigned()) {
        const auto u = json.get<uint64_t>();
        // Compared as unsigned before the cast, so a huge value cannot turn negative. This needs
        // max to be zero or more.
        if (u > static_cast<uint64_t>(max)) {
            NoteOutOfRange();
            return false;
        }
        v = static_cast<int64_t>(u);
    } else if (json.is_number_integer()) {
        v = json.get<int64_t>();
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        // The negated form also catches NaN, and it must come before the cast, which is undefined
        // outside this range.
        if (!(d >= -TwoPow63 && d < TwoPow63)) {
            NoteOutOfRange();
            return false;
        }
        // 3.0 is accepted as 3; 3.5 is refused as the wrong kind of value, without a range note.
        if (d != std::trunc(d)) {
            return false;
        }
        v = static_cast<int64_t>(d);
    } else {
        return false;
    }
    if (v < min || v > max) {
        NoteOutOfRange();
        return false;
    }
    value = v;
    return true;
}

bool ReadUnsigned(const nlohmann::json& json, uint64_t max, uint64_t& value)
{
    uint64_t v;
    if (json.is_number_unsigned()) {
        v = json.get<uint64_t>();
    } else if (json.is_number_integer()) {
        const auto i = json.get<int64_t>();
        // The parser stores non-negative integers as unsigned, but a tree built in code can hold
        // them as signed.
        if (i < 0) {
            NoteOutOfRange();
            return false;
        }
        v = static_cast<uint64_t>(i);
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        // Negative zero passes, since -0.0 >= 0 holds, and reads as 0.
        if (!(d >= 0 && d < TwoPow64)) {
            NoteOutOfRange();
            return false;
        }
        if (d != std::trunc(d)) {
            return false;
        }
        v = static_cast<uint64_t>(d);
    } else {
        return false;
    }
    if (v > max) {
        NoteOutOfRange();
        return false;
    }
    value = v;
    return true;
}

nlohmann::json Parse(std::string_view text)
{
    // Gives empty text the same result as malformed text: a discarded value, which the readers
    // here refuse.
    if (text.empty()) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    // No callback and no exceptions: a syntax error is reported by the discarded result, so
    // callers must test for it.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

namespace {

struct FloatMember {
    const char* name;
    float value;
};

// Points into the object being read, so a successful read changes that field at once.
struct FloatTarget {
    const char* name;
    float* value;
};

void WriteFloats(std::string& out, std::initializer_list<FloatMember> members)
{
    out += '{';
    bool first = true;
    for (const FloatMember& m : members) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += '"';
        // Written without escaping, so names must be plain text with no quotes, backslashes or
        // control characters.
        out += m.name;
        out += "\":";
        WriteFloat(out, m.value);
    }
    out += '}';
}

bool ReadFloats(const nlohmann::json& json, std::initializer_list<FloatTarget> members)
{
    if (!json.is_object()) {
        return false;
    }
    for (const FloatTarget& m : members) {
        if (const auto it = json.find(m.name); it != json.end()) {
            // The result is ignored on purpose of partial input: a missing or unreadable member
            // keeps its current value. Reading {"x":1} into (5, 6) gives (1, 6) and returns true.
            ReadFloat(*it, *m.value);
        }
    }
    return true;
}

} // namespace

} // namespace Detail

void Serializer<Color>::Write(std::string& out, const Color& v)
{
    // Keys appear in the order listed. A whole number such as 1.0f is written as 1 and parses as
    // an integer, which is why ReadFloat accepts integers too.
    Detail::WriteFloats(out, {{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}});
}

bool Serializer<Color>::Read(const nlohmann::json& json, Color& v)
{
    return Detail::ReadFloats(json, {{"r", &v.r}, {"g", &v.g}, {"b", &v.b}, {"a", &v.a}});
}

void Serializer<Vector2>::Write(std::string& out, const Vector2& v)
{
    Detail::WriteFloats(out, {{"x", v.x}, {"y", v.y}});
}

bool Serializer<Vector2>::Read(const nlohmann::json& json, Vector2& v)
{
    return Detail::ReadFloats(json, {{"x", &v.x}, {"y", &v.y}});
}

void Serializer<Vector3>::Write(std::string& out, const Vector3& v)
{
    Detail::WriteFloats(out, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
}

bool Serializer<Vector3>::Read(const nlohmann::json& json, Vector3& v)
{
    return Detail::ReadFloats(json, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}});
}

void Serializer<Vector4>::Write(std::string& out, const Vector4& v)
{
    Detail::WriteFloats(out, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}

bool Serializer<Vector4>::Read(const nlohmann::json& json, Vector4& v)
{
    return Detail::ReadFloats(json, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}});
}

void Serializer<Quaternion>::Write(std::string& out, const Quaternion& v)
{
    Detail::WriteFloats(out, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}

bool Serializer<Quaternion>::Read(const nlohmann::json& json, Quaternion& v)
{
    // Components are taken as stored, with no normalisation.
    return Detail::ReadFloats(json, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}});
}

void Serializer<DateTime>::Write(std::string& out, const DateTime& value)
{
    // Quoted directly because the ISO form contains only digits and the characters - : . T Z, none
    // of which needs escaping.
    out += '"';
    out += value.ToIso8601();
    out += '"';
}

bool Serializer<DateTime>::Read(const nlohmann::json& json, DateTime& value)
{
    // The type test must come first, as get_ref throws when the value is not a string. A failed
    // parse leaves value unchanged.
    return json.is_string() && DateTime::TryParseIso8601(json.get_ref<const std::string&>(), value);
}

} // namespace Engine::Json
