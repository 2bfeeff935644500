#pragma once
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace NorvixGames::Utilities {

namespace EnumDetail {

// An enum class: unlike a plain enum it does not convert to its underlying type.
template <class E>
concept Scoped = std::is_enum_v<E> && !std::is_convertible_v<E, std::underlying_type_t<E>>;

// Whether V is a declared member: the compiler prints a member by its name and any other value
// as a cast, "(E)3" or "(E)-1". The name itself may hold parentheses ("(anonymous namespace)::E::A"),
// so a cast is told by the number after its last ')'.
template <auto V>
constexpr bool IsDeclared() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr auto at = signature.find("V = ");
    if (at == std::string_view::npos) return false;
    const std::string_view value = signature.substr(at + 4, signature.find_first_of("];", at) - at - 4);
    const auto close = value.rfind(')');
    if (close == std::string_view::npos) return true;
    const std::string_view after = value.substr(close + 1);
    return after.empty() || after.find_first_not_of("-0123456789") != std::string_view::npos;
}

// The members are looked for among these values (within the range of the underlying type).
inline constexpr int ProbeMin = -128;
inline constexpr int ProbeMax = 255;

template <class E>
constexpr int LowestProbe() {
    using U = std::underlying_type_t<E>;
    return static_cast<int>(std::max<long long>(ProbeMin, static_cast<long long>(std::numeric_limits<U>::min())));
}
template <class E>
constexpr int HighestProbe() {
    using U = std::underlying_type_t<E>;
    return static_cast<int>(std::min<long long>(ProbeMax, static_cast<long long>(std::numeric_limits<U>::max())));
}

// The position of the highest declared value among Lowest + I, or -1.
template <class E, int Lowest, int... I>
constexpr int HighestDeclared(std::integer_sequence<int, I...>) {
    constexpr std::array<bool, sizeof...(I)> declared{IsDeclared<static_cast<E>(Lowest + I)>()...};
    for (int i = static_cast<int>(declared.size()) - 1; i >= 0; --i)
        if (declared[static_cast<size_t>(i)]) return i;
    return -1;
}

} // namespace EnumDetail

class EnumExtensions {
public:
    template <class E>
        requires std::is_enum_v<E>
    static constexpr int ToInt(E value) {
        return static_cast<int>(value);
    }

    // The value of E with that integer, declared or not.
    template <class E>
        requires std::is_enum_v<E>
    static constexpr E ToEnum(int value) {
        return static_cast<E>(value);
    }

    // The declared member of E with the highest value. Members are looked for among the values
    // -128 ... 255. Only enum classes: every value of their underlying type is a value of theirs.
    template <EnumDetail::Scoped E>
    static constexpr E Last() {
        constexpr int lowest = EnumDetail::LowestProbe<E>();
        constexpr int index = EnumDetail::HighestDeclared<E, lowest>(
            std::make_integer_sequence<int, EnumDetail::HighestProbe<E>() - lowest + 1>());
        static_assert(index >= 0, "The enumeration declares no member in -128 ... 255");
        return static_cast<E>(lowest + index);
    }
};

} // namespace NorvixGames::Utilities
