#pragma once
#include "engine/core/DateTime.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares a record's stored fields once, in declaration order:
//     struct SaveData { float Density = 1; ENGINE_FIELDS(Density) };
// Works in classes with private fields. A derived class lists only its own fields and puts its
// base's first with ENGINE_FIELDS_WITH_BASE(Base, a, b).
#define ENGINE_FIELDS(...)                                                                                   \
    friend struct ::Engine::Json::Access;                                                                   \
    template <class EngineFieldVisitor>                                                                      \
    void EngineVisitFields(EngineFieldVisitor& engineFieldVisitor)                                           \
    {                                                                                                        \
        ENGINE_FOR_EACH_FIELD_(ENGINE_VISIT_FIELD_, __VA_ARGS__)                                             \
    }                                                                                                        \
    template <class EngineFieldVisitor>                                                                      \
    void EngineVisitFields(EngineFieldVisitor& engineFieldVisitor) const                                     \
    {                                                                                                        \
        ENGINE_FOR_EACH_FIELD_(ENGINE_VISIT_FIELD_, __VA_ARGS__)                                             \
    }

#define ENGINE_FIELDS_WITH_BASE(Base, ...)                                                                   \
    friend struct ::Engine::Json::Access;                                                                   \
    template <class EngineFieldVisitor>                                                                      \
    void EngineVisitFields(EngineFieldVisitor& engineFieldVisitor)                                           \
    {                                                                                                        \
        ::Engine::Json::Access::VisitFields(static_cast<Base&>(*this), engineFieldVisitor);                  \
        ENGINE_FOR_EACH_FIELD_(ENGINE_VISIT_FIELD_, __VA_ARGS__)                                             \
    }                                                                                                        \
    template <class EngineFieldVisitor>                                                                      \
    void EngineVisitFields(EngineFieldVisitor& engineFieldVisitor) const                                     \
    {                                                                                                        \
        ::Engine::Json::Access::VisitFields(static_cast<const Base&>(*this), engineFieldVisitor);            \
        ENGINE_FOR_EACH_FIELD_(ENGINE_VISIT_FIELD_, __VA_ARGS__)                                             \
    }

#define ENGINE_VISIT_FIELD_(field) engineFieldVisitor(#field, field);

// Applies a macro to each argument (up to 256).
#define ENGINE_FIELDS_PARENS_ ()
#define ENGINE_FIELDS_EXPAND_(...) ENGINE_FIELDS_EXPAND3_(ENGINE_FIELDS_EXPAND3_(ENGINE_FIELDS_EXPAND3_(ENGINE_FIELDS_EXPAND3_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND3_(...) ENGINE_FIELDS_EXPAND2_(ENGINE_FIELDS_EXPAND2_(ENGINE_FIELDS_EXPAND2_(ENGINE_FIELDS_EXPAND2_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND2_(...) ENGINE_FIELDS_EXPAND1_(ENGINE_FIELDS_EXPAND1_(ENGINE_FIELDS_EXPAND1_(ENGINE_FIELDS_EXPAND1_(__VA_ARGS__))))
#define ENGINE_FIELDS_EXPAND1_(...) __VA_ARGS__
#define ENGINE_FOR_EACH_FIELD_(macro, ...) __VA_OPT__(ENGINE_FIELDS_EXPAND_(ENGINE_FOR_EACH_FIELD_STEP_(macro, __VA_ARGS__)))
#define ENGINE_FOR_EACH_FIELD_STEP_(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_FOR_EACH_FIELD_AGAIN_ ENGINE_FIELDS_PARENS_(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_FIELD_AGAIN_() ENGINE_FOR_EACH_FIELD_STEP_

namespace Engine::Json {

// Reaches the field lists of records, including ones declared in private sections.
struct Access {
    template <class T, class Visitor>
    static auto VisitFields(T& record, Visitor& visitor) -> decltype(record.EngineVisitFields(visitor))
    {
        record.EngineVisitFields(visitor);
    }
};

// Calls visitor(name, field) for every declared field of a record, base fields first.
template <class T, class Visitor>
void VisitFields(T& record, Visitor&& visitor)
{
    Access::VisitFields(record, visitor);
}

namespace Detail {
struct ProbeVisitor {
    template <class F>
    void operator()(const char*, F&) const {}
};
} // namespace Detail

template <class T>
concept Record = requires(T& record, Detail::ProbeVisitor& visitor) { Access::VisitFields(record, visitor); };

// Customization point for types that are not records: specialise with
//     static void Write(std::string& out, const T& value);
//     static bool Read(const nlohmann::json& json, T& value);   // false: left unchanged
// and `static constexpr bool IsObject = true;` when the type is written as a JSON object.
template <class T>
struct Serializer {};

template <class T>
concept HasSerializer = requires(std::string& out, const T& value, const nlohmann::json& json, T& into) {
    Serializer<T>::Write(out, value);
    { Serializer<T>::Read(json, into) } -> std::same_as<bool>;
};

namespace Detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
constexpr bool SerializerIsObject()
{
    if constexpr (requires { Serializer<T>::IsObject; }) {
        return Serializer<T>::IsObject;
    } else {
        return false;
    }
}

// Set while WriteFinite runs: a number that is not finite throws instead of writing null.
inline thread_local bool finiteOnly = false;

// Counts, while ReadInRange runs, the numbers that did not fit their field.
inline thread_local int outOfRange = 0;
inline thread_local bool countingRange = false;
inline void NoteOutOfRange()
{
    if (countingRange) {
        ++outOfRange;
    }
}

struct NotFinite : std::invalid_argument {
    explicit NotFinite(const std::string& what, bool named) : std::invalid_argument(what), named(named) {}
    bool named;
};

void WriteFloat(std::string& out, float value);
void WriteDouble(std::string& out, double value);
void WriteString(std::string& out, std::string_view value);
bool ReadFloat(const nlohmann::json& json, float& value);
bool ReadSigned(const nlohmann::json& json, int64_t min, int64_t max, int64_t& value);
bool ReadUnsigned(const nlohmann::json& json, uint64_t max, uint64_t& value);
nlohmann::json Parse(std::string_view text);

} // namespace Detail

// Types written as a JSON object: records, maps and object-like serialised types.
template <class T>
concept ObjectType = Record<T> || Detail::IsStringMap<T>::value || Detail::SerializerIsObject<T>();

template <class T>
void WriteValue(std::string& out, const T& value);

template <class T>
bool ReadValue(const nlohmann::json& json, T& value);

namespace Detail {

struct FieldWriter {
    std::string& out;
    bool first = true;

    template <class F>
    void operator()(const char* name, const F& field)
    {
        if (!first) {
            out += ',';
        }
        first = false;
        out += '"';
        out += name;
        out += "\":";
        if (!finiteOnly) {
            WriteValue(out, field);
            return;
        }
        try {
            WriteValue(out, field);
        } catch (const NotFinite& e) {
            if (e.named) {
                throw;
            }
            throw NotFinite(std::string("Field \"") + name + "\" is not a finite number", true);
        }
    }
};

struct FieldReader {
    const nlohmann::json& object;

    template <class F>
    void operator()(const char* name, F& field) const
    {
        const auto it = object.find(name);
        if (it != object.end()) {
            ReadValue(*it, field);
        }
    }
};

template <class T>
bool ReadInteger(const nlohmann::json& json, T& value)
{
    if constexpr (std::is_signed_v<T>) {
        int64_t v;
        if (!ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) {
            return false;
        }
        value = static_cast<T>(v);
    } else {
        uint64_t v;
        if (!ReadUnsigned(json, std::numeric_limits<T>::max(), v)) {
            return false;
        }
        value = static_cast<T>(v);
    }
    return true;
}

} // namespace Detail

// Writes one value in compact JSON.
template <class T>
void WriteValue(std::string& out, const T& value)
{
    if constexpr (HasSerializer<T>) {
        Serializer<T>::Write(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        char buf[24];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
    } else if constexpr (std::is_same_v<T, float>) {
        Detail::WriteFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        Detail::WriteDouble(out, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        Detail::WriteString(out, value);
    } else if constexpr (Detail::IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) {
                out += ',';
            }
            first = false;
            WriteValue(out, item);
        }
        out += ']';
    } else if constexpr (Detail::IsOptional<T>::value) {
        if (value) {
            WriteValue(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (Detail::IsStringMap<T>::value) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value) {
            if (!first) {
                out += ',';
            }
            first = false;
            Detail::WriteString(out, key);
            out += ':';
            WriteValue(out, item);
        }
        out += '}';
    } else if constexpr (Record<T>) {
        out += '{';
        Detail::FieldWriter writer{out};
        Access::VisitFields(value, writer);
        out += '}';
    } else {
        static_assert(sizeof(T) == 0, "This type has no JSON form: list its fields with ENGINE_FIELDS");
    }
}

// Reads one value; a JSON value of the wrong kind leaves `value` unchanged and gives false.
// A record reads member by member: missing members keep their value, unknown members are ignored.
template <class T>
bool ReadValue(const nlohmann::json& json, T& value)
{
    if constexpr (HasSerializer<T>) {
        return Serializer<T>::Read(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            return false;
        }
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> v;
        if (!Detail::ReadInteger(json, v)) {
            return false;
        }
        value = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return Detail::ReadInteger(json, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Detail::ReadFloat(json, value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!json.is_number()) {
            return false;
        }
        const double d = json.get<double>();
        if (!std::isfinite(d)) {
            Detail::NoteOutOfRange();
            return false;
        }
        value = d;
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            return false;
        }
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (Detail::IsVector<T>::value) {
        if (!json.is_array()) {
            return false;
        }
        T items;
        items.reserve(json.size());
        for (const auto& element : json) {
            typename T::value_type item{};
            ReadValue(element, item);
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    } else if constexpr (Detail::IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        typename T::value_type item = value ? *value : typename T::value_type{};
        if (!ReadValue(json, item)) {
            return false;
        }
        value = std::move(item);
        return true;
    } else if constexpr (Detail::IsStringMap<T>::value) {
        if (!json.is_object()) {
            return false;
        }
        T items;
        for (const auto& [key, element] : json.items()) {
            ReadValue(element, items[key]);
        }
        value = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (!json.is_object()) {
            return false;
        }
        Detail::FieldReader reader{json};
        Access::VisitFields(value, reader);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "This type has no JSON form: list its fields with ENGINE_FIELDS");
    }
}

// Compact JSON of a record: no white space, members in declaration order.
template <ObjectType T>
std::string Write(const T& value)
{
    std::string out;
    out.reserve(64);
    WriteValue(out, value);
    return out;
}

// Like Write, but a float or double that is not finite throws std::invalid_argument naming the
// field, where Write would write null (which reads back as "no value").
// This one writes into `out`, which it replaces: a buffer kept by the caller serves every write.
template <ObjectType T>
void WriteFinite(const T& value, std::string& out)
{
    struct Scope {
        bool saved = Detail::finiteOnly;
        Scope() { Detail::finiteOnly = true; }
        ~Scope() { Detail::finiteOnly = saved; }
    } scope;
    out.clear();
    WriteValue(out, value);
}

template <ObjectType T>
std::string WriteFinite(const T& value)
{
    std::string out;
    out.reserve(64);
    WriteFinite(value, out);
    return out;
}

// False when the text is empty or not one JSON object; `into` is then unchanged.
template <ObjectType T>
bool Read(const nlohmann::json& json, T& into)
{
    return json.is_object() && ReadValue(json, into);
}

template <ObjectType T>
bool Read(std::string_view text, T& into)
{
    return Read(Detail::Parse(text), into);
}

// Like Read, but also false when a number does not fit its field: beyond a float's range (which
// would read as infinity), not finite, or outside an integer field's range. Meant for saved state,
// where such a number means a damaged file rather than a value to use. `into` is then unchanged.
template <ObjectType T>
bool ReadInRange(std::string_view text, T& into)
{
    struct Scope {
        bool saved = Detail::countingRange;
        int savedCount = Detail::outOfRange;
        Scope()
        {
            Detail::countingRange = true;
            Detail::outOfRange = 0;
        }
        ~Scope()
        {
            Detail::countingRange = saved;
            Detail::outOfRange = savedCount;
        }
    } scope;
    T record = into;
    if (!Read(Detail::Parse(text), record) || Detail::outOfRange != 0) {
        return false;
    }
    into = std::move(record);
    return true;
}

// Text overloads, so that strings are parsed rather than taken as a JSON string value.
template <ObjectType T>
bool Read(const std::string& text, T& into)
{
    return Read(std::string_view(text), into);
}

template <ObjectType T>
bool Read(const char* text, T& into)
{
    return Read(std::string_view(text ? text : ""), into);
}

// ISO 8601 UTC text with seven fractional digits, exact to the tick.
template <>
struct Serializer<DateTime> {
    static void Write(std::string& out, const DateTime& value);
    static bool Read(const nlohmann::json& json, DateTime& value);
};

// Colours and vectors are objects of their float components, read by name like records.
template <>
struct Serializer<Color> {
    static constexpr bool IsObject = true;
    static void Write(std::string& out, const Color& value);
    static bool Read(const nlohmann::json& json, Color& value);
};

template <>
struct Serializer<Vector2> {
    static constexpr bool IsObject = true;
    static void Write(std::string& out, const Vector2& value);
    static bool Read(const nlohmann::json& json, Vector2& value);
};

template <>
struct Serializer<Vector3> {
    static constexpr bool IsObject = true;
    static void Write(std::string& out, const Vector3& value);
    static bool Read(const nlohmann::json& json, Vector3& value);
};

template <>
struct Serializer<Vector4> {
    static constexpr bool IsObject = true;
    static void Write(std::string& out, const Vector4& value);
    static bool Read(const nlohmann::json& json, Vector4& value);
};

template <>
struct Serializer<Quaternion> {
    static constexpr bool IsObject = true;
    static void Write(std::string& out, const Quaternion& value);
    static bool Read(const nlohmann::json& json, Quaternion& value);
};

} // namespace Engine::Json
