#pragma once
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace NorvixGames::Utilities {

namespace ArrayDetail {

// Arrays and lists: anything indexable with a size (std::vector, std::array, spans, C arrays).
template <class R>
concept Indexed = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

// Any other sequence is walked with its iterators.
template <class R>
concept Sequence = std::ranges::input_range<R> && !Indexed<R>;

template <class R>
using Value = std::ranges::range_value_t<R>;

template <class F>
struct IsFunction : std::false_type {};
template <class S>
struct IsFunction<std::function<S>> : std::true_type {};

// Only function pointers and std::function can be null; other callables never are.
template <class F>
bool IsNull(const F& f) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsFunction<F>::value) return f == nullptr;
    else return false;
}

template <class R>
decltype(auto) At(R& range, std::size_t i) {
    return std::ranges::begin(range)[static_cast<std::ranges::range_difference_t<R>>(i)];
}

inline void CheckStartIndex(int startIndex) {
    if (startIndex < 0) throw std::invalid_argument("startIndex must not be negative");
}

// Calls the two-argument form (element, index) when the action takes one, else (element).
template <class F, class E>
void Call(F& action, E&& element, int index) {
    if constexpr (std::is_invocable_v<F&, E, int>) std::invoke(action, std::forward<E>(element), index);
    else std::invoke(action, std::forward<E>(element));
}

// Positions 0..n-1 ordered by a fresh Random::Value() each, drawn in source order; ties keep
// source order.
inline std::vector<std::size_t> RandomOrder(std::size_t n) {
    std::vector<float> keys(n);
    for (auto& k : keys) k = Engine::Random::Value();
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

template <class K>
concept Hashable = requires(const K& k) { { std::hash<K>{}(k) } -> std::convertible_to<std::size_t>; };

// The keys met so far, hashed when the key type allows it.
template <class K>
class SeenKeys {
public:
    // True when the key is new.
    bool Add(K key) {
        if constexpr (Hashable<K>) return keys.insert(std::move(key)).second;
        else if constexpr (std::totally_ordered<K>) return keys.insert(std::move(key)).second;
        else {
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
            keys.push_back(std::move(key));
            return true;
        }
    }

private:
    using Store = std::conditional_t<Hashable<K>, std::unordered_set<K>,
                                     std::conditional_t<std::totally_ordered<K>, std::set<K>, std::vector<K>>>;
    Store keys;
};

} // namespace ArrayDetail

namespace ArrayDetail {

// What a deferred walk keeps of its source: a pointer to a named sequence, an unnamed one itself.
// (In place of std::views::all, whose views one of the supported compilers cannot check.)
template <class R>
class Held {
public:
    using Range = std::remove_reference_t<R>;

    explicit Held(R&& range) {
        if constexpr (std::is_lvalue_reference_v<R>)
            stored = &range;
        else
            stored.emplace(std::move(range));
    }

    Range& Get() { return *stored; }

private:
    std::conditional_t<std::is_lvalue_reference_v<R>, Range*, std::optional<Range>> stored{};
};

} // namespace ArrayDetail

// The elements of a sequence in a random order, drawn anew at each walk.
template <class R>
class ShuffleView {
public:
    using value_type = std::ranges::range_value_t<typename ArrayDetail::Held<R>::Range>;

    class Iterator {
    public:
        using value_type = ShuffleView::value_type;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<const std::vector<value_type>> items) : items(std::move(items)) {}

        const value_type& operator*() const { return (*items)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        void operator++(int) { ++index; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return !it.items || it.index >= it.items->size();
        }

    private:
        std::shared_ptr<const std::vector<value_type>> items;
        std::size_t index = 0;
    };

    explicit ShuffleView(R&& source) : source(std::forward<R>(source)) {}

    Iterator begin() {
        std::vector<value_type> elements;
        for (auto&& e : source.Get()) elements.push_back(e);
        auto order = ArrayDetail::RandomOrder(elements.size());
        auto shuffled = std::make_shared<std::vector<value_type>>();
        shuffled->reserve(elements.size());
        for (auto i : order) shuffled->push_back(std::move(elements[i]));
        return Iterator(std::move(shuffled));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    ArrayDetail::Held<R> source;
};

// The first element of each key, in source order; each walk starts with no key seen.
template <class R, class F>
class DistinctByView {
    using Range = typename ArrayDetail::Held<R>::Range;
    using Key = std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<Range&>>>;

public:
    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<Range>;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;
        Iterator(DistinctByView* parent, std::ranges::iterator_t<Range&> current)
            : parent(parent), current(std::move(current)), seen(std::make_shared<ArrayDetail::SeenKeys<Key>>()) {
            SkipSeen();
        }

        decltype(auto) operator*() const { return *current; }
        Iterator& operator++() {
            ++current;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

    private:
        bool AtEnd() const { return current == std::ranges::end(parent->source.Get()); }

        void SkipSeen() {
            auto last = std::ranges::end(parent->source.Get());
            while (current != last && !seen->Add(std::invoke(parent->keySelector, *current))) ++current;
        }

        DistinctByView* parent = nullptr;
        std::ranges::iterator_t<Range&> current{};
        std::shared_ptr<ArrayDetail::SeenKeys<Key>> seen;
    };

    DistinctByView(R&& source, F keySelector) : source(std::forward<R>(source)), keySelector(std::move(keySelector)) {}

    Iterator begin() { return Iterator(this, std::ranges::begin(source.Get())); }
    std::default_sentinel_t end() const { return {}; }

private:
    ArrayDetail::Held<R> source;
    F keySelector;
};

// Iteration, membership, random choices and ordering over arrays, lists and sequences.
// Every random draw comes from Engine::Random. Main thread only.
class ArrayExtensions {
public:
    // Position of the first element equal to item, or -1.
    template <ArrayDetail::Indexed R>
    static int IndexOf(const R& array, const ArrayDetail::Value<R>& item) {
        const auto n = std::ranges::size(array);
        for (std::size_t i = 0; i < n; ++i)
            if (ArrayDetail::At(array, i) == item) return static_cast<int>(i);
        return -1;
    }

    template <ArrayDetail::Indexed R>
    static bool Contains(const R& array, const ArrayDetail::Value<R>& item) {
        return IndexOf(array, item) >= 0;
    }

    // Whether an element at startIndex or later satisfies the predicate; stops at the first one.
    template <ArrayDetail::Indexed R, class P>
        requires std::predicate<P&, std::ranges::range_reference_t<const R>>
    static bool Contains(const R& array, P predicate, int startIndex = 0) {
        if (ArrayDetail::IsNull(predicate)) throw std::invalid_argument("predicate must not be null");
        ArrayDetail::CheckStartIndex(startIndex);
        for (auto i = static_cast<std::size_t>(startIndex); i < std::ranges::size(array); ++i)
            if (std::invoke(predicate, ArrayDetail::At(array, i))) return true;
        return false;
    }

    // Calls action(element) or action(element, index) for each position from startIndex up.
    // The size is read again before each step, so removing elements during the walk shortens it;
    // the element reference passed is valid until the action changes the collection.
    // A null action calls nothing.
    template <ArrayDetail::Indexed R, class F>
    static void ForEach(R&& array, F action, int startIndex = 0) {
        if (ArrayDetail::IsNull(action)) return;
        ArrayDetail::CheckStartIndex(startIndex);
        for (auto i = static_cast<std::size_t>(startIndex); i < std::ranges::size(array); ++i)
            ArrayDetail::Call(action, ArrayDetail::At(array, i), static_cast<int>(i));
    }

    // The same from the last position down to 0; the size is read once, at the start, and an
    // element removed meanwhile is an out_of_range error rather than a stale read.
    template <ArrayDetail::Indexed R, class F>
    static void ForEachReverse(R&& array, F action) {
        if (ArrayDetail::IsNull(action)) return;
        for (auto i = std::ranges::size(array); i-- > 0;) {
            if (i >= std::ranges::size(array))
                throw std::out_of_range("ForEachReverse: the collection shrank during the walk");
            ArrayDetail::Call(action, ArrayDetail::At(array, i), static_cast<int>(i));
        }
    }

    // Any other sequence, in enumeration order.
    template <ArrayDetail::Sequence R, class F>
    static void ForEach(R&& sequence, F action) {
        if (ArrayDetail::IsNull(action)) throw std::invalid_argument("action must not be null");
        for (auto&& element : sequence) std::invoke(action, element);
    }

    // The element at a uniformly random position.
    template <ArrayDetail::Indexed R>
        requires std::ranges::borrowed_range<R>
    static std::ranges::range_reference_t<R> RandomItem(R&& array) {
        const auto n = std::ranges::size(array);
        if (n == 0) throw std::out_of_range("RandomItem needs at least one element");
        return ArrayDetail::At(array, static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(n))));
    }

    // count independent RandomItem draws; repeats are possible.
    template <ArrayDetail::Indexed R>
    static std::vector<ArrayDetail::Value<R>> RandomItems(const R& array, int count) {
        if (std::ranges::size(array) == 0) throw std::out_of_range("RandomItems needs at least one element");
        if (count < 0) throw std::invalid_argument("count must not be negative");
        std::vector<ArrayDetail::Value<R>> result;
        result.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) result.push_back(RandomItem(array));
        return result;
    }

    // Up to count elements, none twice, in a random order; all of them when count exceeds the size.
    template <ArrayDetail::Indexed R>
    static std::vector<ArrayDetail::Value<R>> RandomUniqueItems(const R& array, int count) {
        std::vector<ArrayDetail::Value<R>> result;
        if (count <= 0) return result;
        const auto order = ArrayDetail::RandomOrder(std::ranges::size(array));
        const auto take = std::min(order.size(), static_cast<std::size_t>(count));
        result.reserve(take);
        for (std::size_t i = 0; i < take; ++i) result.push_back(ArrayDetail::At(array, order[i]));
        return result;
    }

    // Deferred: each walk of the result draws new numbers and gives a new order.
    template <class R>
        requires std::ranges::input_range<R>
    static auto Shuffle(R&& sequence) {
        return ShuffleView<R>(std::forward<R>(sequence));
    }

    // Deferred: the first element of each key, in source order.
    template <class R, class F>
        requires std::ranges::input_range<R> && std::invocable<F&, std::ranges::range_reference_t<R>>
    static auto DistinctBy(R&& sequence, F keySelector) {
        return DistinctByView<R, F>(std::forward<R>(sequence), std::move(keySelector));
    }
};

} // namespace NorvixGames::Utilities
