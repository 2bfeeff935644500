#pragma once
#include <deque>
#include <stdexcept>
#include <utility>

namespace NorvixGames::Utilities {

// A bounded stack of the most recent entries, newest first; pushing past the capacity drops
// the oldest. The same entry pushed twice is stored twice.
template <class T>
class HistoryStack {
public:
    explicit HistoryStack(int capacity) : capacity(capacity) {
        if (capacity < 0) throw std::invalid_argument("capacity must not be negative");
    }

    void Push(T item) {
        list.push_front(std::move(item));
        while (list.size() > static_cast<std::size_t>(capacity)) list.pop_back();
    }

    // The newest entry, removed; false and an empty value when there is none.
    bool TryPop(T& item) {
        if (list.empty()) {
            item = T{};
            return false;
        }
        item = std::move(list.front());
        list.pop_front();
        return true;
    }

private:
    std::deque<T> list;
    int capacity;
};

} // namespace NorvixGames::Utilities
