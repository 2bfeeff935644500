#include "engine/localization/CultureInfo.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {

[[noreturn]] void InvalidFormat() { throw std::invalid_argument("Format specifier was invalid."); }

const std::array<CultureInfo, 4>& Cultures() {
    static const std::array<CultureInfo, 4> cultures{
        CultureInfo("", {".", ",", "-"}, {"MM/dd/yyyy", "HH:mm", "HH:mm:ss", "AM", "PM"}),
        CultureInfo("en-US", {".", ",", "-"}, {"M/d/yyyy", "h:mm tt", "h:mm:ss tt", "AM", "PM"}),
        CultureInfo("de-DE", {",", ".", "-"}, {"dd.MM.yyyy", "HH:mm", "HH:mm:ss", "", ""}),
        CultureInfo("tr-TR", {",", ".", "-"}, {"d.MM.yyyy", "HH:mm", "HH:mm:ss", "\xC3\x96\xC3\x96", "\xC3\x96S"}),
    };
    return cultures;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string_view Language(std::string_view name) { return name.substr(0, name.find_first_of("-_")); }

const CultureInfo* current = nullptr;

// Rounds "int.frac" digits half away from zero to `decimals` fraction digits (padding with zeros).
void Round(const std::string& digits, int decimals, std::string& integer, std::string& fraction) {
    size_t point = digits.find('.');
    integer = digits.substr(0, point);
    fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    if (integer.empty()) integer = "0";
    const size_t keep = static_cast<size_t>(decimals);
    if (fraction.size() > keep) {
        bool up = fraction[keep] >= '5';
        fraction.resize(keep);
        if (up) {
            size_t i = fraction.size();
            for (; i > 0; --i) {
                if (fraction[i - 1] != '9') {
                    ++fraction[i - 1];
                    break;
                }
                fraction[i - 1] = '0';
            }
            if (i == 0) {
                size_t j = integer.size();
                for (; j > 0; --j) {
                    if (integer[j - 1] != '9') {
                        ++integer[j - 1];
                        break;
                    }
                    integer[j - 1] = '0';
                }
                if (j == 0) integer.insert(integer.begin(), '1');
            }
        }
    }
    fraction.append(keep - fraction.size(), '0');
}

bool IsZero(const std::string& integer, const std::string& fraction) {
    return integer.find_first_not_of('0') == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
}

void Group(std::string& integer, const std::string& separator) {
    for (size_t i = integer.size(); i > 3;) {
        i -= 3;
        integer.insert(i, separator);
    }
}

// A standard format is one letter and at most two digits of precision.
bool IsStandard(std::string_view format) {
    if (format.empty()) return true;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || format.size() > 3) return false;
    return format.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
}

int Precision(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int value = 0;
    for (char c : format.substr(1)) value = value * 10 + (c - '0');
    return value;
}

// The first character of UTF-8 text.
std::string FirstCharacter(const std::string& text) {
    if (text.empty()) return {};
    size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    return text.substr(0, n);
}

bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

void AppendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

} // namespace

const CultureInfo& CultureInfo::InvariantCulture() { return Cultures()[0]; }

const CultureInfo& CultureInfo::GetCultureInfo(std::string_view name) {
    for (const auto& culture : Cultures())
        if (EqualsIgnoreCase(culture.Name(), name)) return culture;
    if (!name.empty())
        for (const auto& culture : Cultures())
            if (!culture.Name().empty() && EqualsIgnoreCase(Language(culture.Name()), Language(name))) return culture;
    return InvariantCulture();
}

const CultureInfo& CultureInfo::CurrentCulture() { return current ? *current : Cultures()[1]; }

void CultureInfo::SetCurrentCulture(std::string_view name) {
    static const bool hooked = (Runtime::AddShutdownHook([] { current = nullptr; }), true);
    (void)hooked;
    current = &GetCultureInfo(name);
}

CultureInfo::Decimal CultureInfo::ShortestDecimal(double value) {
    Decimal d;
    if (std::isnan(value)) return {false, "NaN", false};
    if (std::isinf(value)) return {value < 0, "Infinity", false};
    d.negative = std::signbit(value);
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    d.digits.assign(buffer, result.ptr);
    return d;
}

CultureInfo::Decimal CultureInfo::ShortestDecimal(float value) {
    Decimal d;
    if (std::isnan(value)) return {false, "NaN", false};
    if (std::isinf(value)) return {value < 0, "Infinity", false};
    d.negative = std::signbit(value);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    d.digits.assign(buffer, result.ptr);
    return d;
}

std::string CultureInfo::FormatDecimal(Decimal value, std::string_view format, bool integral) const {
    const auto& nf = numberFormat;
    if (!value.finite) return (value.negative ? nf.NegativeSign : std::string()) + value.digits;

    std::string integer, fraction, out;
    auto sign = [&] { return IsZero(integer, fraction) || !value.negative ? std::string() : nf.NegativeSign; };

    if (IsStandard(format)) {
        char kind = format.empty() ? 'G' : format[0];
        if (kind >= 'a' && kind <= 'z') kind = static_cast<char>(kind - 'a' + 'A');
        const bool hasPrecision = format.size() > 1;
        switch (kind) {
        case 'G': {
            if (hasPrecision) InvalidFormat();
            size_t point = value.digits.find('.');
            Round(value.digits, point == std::string::npos ? 0 : static_cast<int>(value.digits.size() - point - 1),
                  integer, fraction);
            out = sign() + integer;
            if (!fraction.empty()) out += nf.NumberDecimalSeparator + fraction;
            return out;
        }
        case 'N':
        case 'F':
            Round(value.digits, Precision(format, 2), integer, fraction);
            out = sign();
            if (kind == 'N') Group(integer, nf.NumberGroupSeparator);
            out += integer;
            if (!fraction.empty()) out += nf.NumberDecimalSeparator + fraction;
            return out;
        case 'D': {
            if (!integral) InvalidFormat();
            Round(value.digits, 0, integer, fraction);
            const int digits = Precision(format, 0);
            if (static_cast<int>(integer.size()) < digits)
                integer.insert(0, static_cast<size_t>(digits) - integer.size(), '0');
            return sign() + integer;
        }
        default:
            InvalidFormat();
        }
    }

    // Custom pattern: literal prefix, placeholders, literal suffix.
    size_t first = 0;
    while (first < format.size() && !IsPlaceholder(format[first])) ++first;
    if (first == format.size()) InvalidFormat();
    size_t last = format.size();
    while (!IsPlaceholder(format[last - 1])) --last;
    std::string_view prefix = format.substr(0, first), suffix = format.substr(last);
    std::string_view body = format.substr(first, last - first);
    size_t point = body.find('.');
    std::string_view intPattern = body.substr(0, point);
    std::string_view fracPattern = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    if (fracPattern.find_first_of(".,") != std::string_view::npos) InvalidFormat();
    if (intPattern.find_first_not_of("0#,") != std::string_view::npos) InvalidFormat();
    // A comma right before the point would scale the number; only grouping commas are known.
    if (!intPattern.empty() && intPattern.back() == ',') InvalidFormat();

    bool grouping = intPattern.find(',') != std::string_view::npos;
    int intMin = 0;
    if (size_t zero = intPattern.find('0'); zero != std::string_view::npos)
        for (size_t i = zero; i < intPattern.size(); ++i)
            if (intPattern[i] != ',') ++intMin;
    int fracMax = static_cast<int>(fracPattern.size());
    size_t lastZero = fracPattern.rfind('0');
    int fracMin = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero) + 1;

    Round(value.digits, fracMax, integer, fraction);
    const std::string negative = sign();
    while (static_cast<int>(fraction.size()) > fracMin && fraction.back() == '0') fraction.pop_back();
    size_t significant = integer.find_first_not_of('0');
    integer = significant == std::string::npos ? std::string() : integer.substr(significant);
    if (static_cast<int>(integer.size()) < intMin) integer.insert(0, static_cast<size_t>(intMin) - integer.size(), '0');
    if (grouping) Group(integer, nf.NumberGroupSeparator);

    out = negative;
    out += prefix;
    out += integer;
    if (!fraction.empty()) out += nf.NumberDecimalSeparator + fraction;
    out += suffix;
    return out;
}

std::string CultureInfo::Format(const DateTime& value, std::string_view format) const {
    const auto& df = dateTimeFormat;
    std::string pattern;
    if (format.size() == 1) {
        switch (format[0]) {
        case 'd': pattern = df.ShortDatePattern; break;
        case 't': pattern = df.ShortTimePattern; break;
        case 'T': pattern = df.LongTimePattern; break;
        case 'g': pattern = df.ShortDatePattern + " " + df.ShortTimePattern; break;
        case 'G': pattern = df.ShortDatePattern + " " + df.LongTimePattern; break;
        default: InvalidFormat();
        }
    } else if (format.empty()) {
        pattern = df.ShortDatePattern + " " + df.LongTimePattern;
    } else {
        pattern = format;
    }

    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'' || c == '"') {
            size_t close = pattern.find(c, i + 1);
            if (close == std::string::npos) InvalidFormat();
            out.append(pattern, i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= pattern.size()) InvalidFormat();
            out += pattern[i + 1];
            i += 2;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int n = static_cast<int>(run);
        switch (c) {
        case 'y':
            if (n <= 2) AppendPadded(out, value.Year() % 100, n);
            else AppendPadded(out, value.Year(), n);
            break;
        case 'M':
            if (n > 2) InvalidFormat();
            AppendPadded(out, value.Month(), n);
            break;
        case 'd':
            if (n > 2) InvalidFormat();
            AppendPadded(out, value.Day(), n);
            break;
        case 'H': AppendPadded(out, value.Hour(), n > 2 ? 2 : n); break;
        case 'h': {
            int hour = value.Hour() % 12;
            AppendPadded(out, hour == 0 ? 12 : hour, n > 2 ? 2 : n);
            break;
        }
        case 'm': AppendPadded(out, value.Minute(), n > 2 ? 2 : n); break;
        case 's': AppendPadded(out, value.Second(), n > 2 ? 2 : n); break;
        case 't': {
            const std::string& designator = value.Hour() < 12 ? df.AMDesignator : df.PMDesignator;
            out += n == 1 ? FirstCharacter(designator) : designator;
            break;
        }
        default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

} // namespace Engine
