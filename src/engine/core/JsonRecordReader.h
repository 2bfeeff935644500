#pragma once
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Engine::Json {

namespace Detail {

// Counts a record's fields and finds one by name or position.
struct FieldCounter {
    int count = 0;
    template <class F>
    void operator()(const char*, F&) { ++count; }
};

struct FieldFinder {
    std::string_view name;
    int index = -1;
    int at = 0;
    template <class F>
    void operator()(const char* field, F&) {
        if (index < 0 && name == field) index = at;
        ++at;
    }
};

struct FieldApplier {
    int index;
    const nlohmann::json& value;
    int at = 0;
    template <class F>
    void operator()(const char*, F& field) {
        if (at++ == index) ReadValue(value, field);
    }
};

// A parser for the plain JSON the store writes: ASCII strings without escapes, numbers that fit
// their kind, nesting. Anything else (an escape, a byte beyond ASCII, a number that overflows, a
// syntax error, a duplicate member) makes it give up, and the caller reads the text the general
// way; so what it accepts it reads exactly as the general reader would.
class PlainParser {
public:
    explicit PlainParser(std::string_view text) : p(text.data()), end(text.data() + text.size()) {}

    // The next value as a document; false to give up.
    bool Value(nlohmann::json& out, int depth = 0) {
        if (depth > 32) return false;
        SkipSpace();
        if (p == end) return false;
        switch (*p) {
        case '{': {
            ++p;
            out = nlohmann::json::object();
            SkipSpace();
            if (Take('}')) return true;
            for (;;) {
                std::string_view key;
                if (!String(key) || !Colon()) return false;
                nlohmann::json item;
                if (!Value(item, depth + 1)) return false;
                if (!out.emplace(std::string(key), std::move(item)).second) return false;
                SkipSpace();
                if (Take('}')) return true;
                if (!Take(',')) return false;
                SkipSpace();
            }
        }
        case '[': {
            ++p;
            out = nlohmann::json::array();
            SkipSpace();
            if (Take(']')) return true;
            for (;;) {
                nlohmann::json item;
                if (!Value(item, depth + 1)) return false;
                out.push_back(std::move(item));
                SkipSpace();
                if (Take(']')) return true;
                if (!Take(',')) return false;
            }
        }
        case '"': {
            std::string_view s;
            if (!String(s)) return false;
            out = std::string(s);
            return true;
        }
        case 't': return Word("true", out, true);
        case 'f': return Word("false", out, false);
        case 'n': return Word("null", out, nullptr);
        default: return Number(out);
        }
    }

    void SkipSpace() {
        while (p != end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r')) ++p;
    }
    bool Take(char c) {
        if (p == end || *p != c) return false;
        ++p;
        return true;
    }
    bool AtEnd() {
        SkipSpace();
        return p == end;
    }

    // A string of printable ASCII without escapes.
    bool String(std::string_view& out) {
        if (!Take('"')) return false;
        const char* start = p;
        while (p != end && *p != '"') {
            const auto c = static_cast<unsigned char>(*p);
            if (c < 0x20 || c >= 0x80 || c == '\\') return false;
            ++p;
        }
        if (p == end) return false;
        out = std::string_view(start, static_cast<size_t>(p - start));
        ++p;
        return true;
    }

    bool Colon() {
        SkipSpace();
        if (!Take(':')) return false;
        SkipSpace();
        return true;
    }

private:
    template <class V>
    bool Word(std::string_view word, nlohmann::json& out, V value) {
        if (static_cast<size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word) return false;
        p += word.size();
        out = value;
        return true;
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // The JSON number grammar; integers as the general reader keeps them (unsigned when not
    // negative), others as the nearest double.
    bool Number(nlohmann::json& out) {
        const char* start = p;
        if (p != end && *p == '-') ++p;
        if (p == end || !Digit(*p)) return false;
        if (*p == '0') ++p;
        else while (p != end && Digit(*p)) ++p;
        bool integral = true;
        if (p != end && *p == '.') {
            integral = false;
            ++p;
            if (p == end || !Digit(*p)) return false;
            while (p != end && Digit(*p)) ++p;
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            integral = false;
            ++p;
            if (p != end && (*p == '+' || *p == '-')) ++p;
            if (p == end || !Digit(*p)) return false;
            while (p != end && Digit(*p)) ++p;
        }
        if (integral && *start != '-') {
            uint64_t v = 0;
            const auto [last, ec] = std::from_chars(start, p, v);
            if (ec != std::errc() || last != p) return false;
            out = v;
        } else if (integral) {
            int64_t v = 0;
            const auto [last, ec] = std::from_chars(start, p, v);
            if (ec != std::errc() || last != p) return false;
            out = v;
        } else {
            double v = 0;
            const auto [last, ec] = std::from_chars(start, p, v);
            if (ec != std::errc() || last != p) return false;
            out = v;
        }
        return true;
    }

    const char* p;
    const char* end;
};

// Reads a plain record text member by member into `record`; false to give up.
template <class T>
bool ReadPlainRecord(std::string_view text, T& record) {
    FieldCounter counter;
    VisitFields(record, counter);
    if (counter.count > 64) return false;
    PlainParser parser(text);
    parser.SkipSpace();
    if (!parser.Take('{')) return false;
    uint64_t seen = 0;
    parser.SkipSpace();
    if (!parser.Take('}')) {
        for (;;) {
            std::string_view key;
            if (!parser.String(key) || !parser.Colon()) return false;
            nlohmann::json value;
            if (!parser.Value(value)) return false;
            FieldFinder finder{key};
            VisitFields(record, finder);
            if (finder.index >= 0) {
                // A document keeps only a duplicate member's last value: left to the general reader.
                const uint64_t bit = uint64_t{1} << finder.index;
                if (seen & bit) return false;
                seen |= bit;
                FieldApplier applier{finder.index, value};
                VisitFields(record, applier);
            }
            parser.SkipSpace();
            if (parser.Take('}')) break;
            if (!parser.Take(',')) return false;
            parser.SkipSpace();
        }
    }
    return parser.AtEnd();
}

} // namespace Detail

// ReadInRange for a record, parsed straight into it: the same result, without a document of the
// whole text in between for the plain texts the store writes.
template <ObjectType T>
bool ReadRecordInRange(std::string_view text, T& into) {
    if constexpr (!Record<T> || HasSerializer<T>) {
        return ReadInRange(text, into);
    } else {
        {
            struct Scope {
                bool saved = Detail::countingRange;
                int savedCount = Detail::outOfRange;
                Scope() {
                    Detail::countingRange = true;
                    Detail::outOfRange = 0;
                }
                ~Scope() {
                    Detail::countingRange = saved;
                    Detail::outOfRange = savedCount;
                }
            } scope;
            T record = into;
            if (Detail::ReadPlainRecord(text, record)) {
                if (Detail::outOfRange != 0) return false;
                into = std::move(record);
                return true;
            }
        }
        return ReadInRange(text, into);
    }
}

} // namespace Engine::Json
