#pragma once
#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace Engine {

// How a culture writes numbers.
struct NumberFormatInfo {
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    std::string NegativeSign = "-";
};

// How a culture writes dates and times: patterns of the custom tokens below.
struct DateTimeFormatInfo {
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string ShortTimePattern = "HH:mm";
    std::string LongTimePattern = "HH:mm:ss";
    std::string AMDesignator = "AM";
    std::string PMDesignator = "PM";
};

// The number and date rules of one culture ("en-US", "de-DE", "tr-TR", and the invariant one).
//
// Number formats: "N<digits>" (grouped, default 2 decimals), "F<digits>" (fixed, default 2),
// "D<digits>" (integers only: at least that many digits), "G" (the value's shortest digits), or a
// custom pattern of '0' (digit or zero), '#' (digit if any), one '.', ',' between integer
// placeholders (grouping) and literal text before and after (a minus sign goes first). Rounding is half away from zero on the value's shortest decimal form.
//
// Date formats: "d" short date, "t" short time, "T" long time, "g" ("d t"), "G" ("d T"), or a
// custom pattern of yyyy yy MM M dd d HH H hh h mm m ss s tt; '...' quotes literal text; any
// other character is copied.
//
// An invalid format throws std::invalid_argument("Format specifier was invalid.").
class CultureInfo {
public:
    // The culture of that name; else that of its language ("de-AT" gives "de-DE"); else the
    // invariant culture.
    static const CultureInfo& GetCultureInfo(std::string_view name);
    static const CultureInfo& InvariantCulture();
    // The device's culture; "en-US" until set. Back to "en-US" when a runtime ends.
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(std::string_view name);

    const std::string& Name() const { return name; }
    const NumberFormatInfo& NumberFormat() const { return numberFormat; }
    const DateTimeFormatInfo& DateTimeFormat() const { return dateTimeFormat; }

    template <std::floating_point F>
    std::string Format(F value, std::string_view format) const {
        return FormatDecimal(ShortestDecimal(value), format, false);
    }
    template <std::integral I>
    std::string Format(I value, std::string_view format) const {
        return FormatDecimal(IntegerDecimal(value), format, true);
    }
    std::string Format(const DateTime& value, std::string_view format) const;

    CultureInfo(std::string name, NumberFormatInfo numbers, DateTimeFormatInfo dates)
        : name(std::move(name)), numberFormat(std::move(numbers)), dateTimeFormat(std::move(dates)) {}

private:
    // A number as sign plus decimal digits: "12.5" for 12.5; non-finite values keep their text.
    struct Decimal {
        bool negative = false;
        std::string digits;
        bool finite = true;
    };
    static Decimal ShortestDecimal(double value);
    static Decimal ShortestDecimal(float value);
    template <std::integral I>
    static Decimal IntegerDecimal(I value) {
        Decimal d;
        if constexpr (std::is_signed_v<I>) {
            d.negative = value < 0;
            unsigned long long magnitude = d.negative ? 0ull - static_cast<unsigned long long>(value)
                                                      : static_cast<unsigned long long>(value);
            d.digits = std::to_string(magnitude);
        } else {
            d.digits = std::to_string(static_cast<unsigned long long>(value));
        }
        return d;
    }
    std::string FormatDecimal(Decimal value, std::string_view format, bool integral) const;

    std::string name;
    NumberFormatInfo numberFormat;
    DateTimeFormatInfo dateTimeFormat;
};

} // namespace Engine
