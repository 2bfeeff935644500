#pragma once
#include <optional>
#include <string>

namespace NorvixGames::QuickDatabase {

// An object that persists itself as one record of type T under SaveKey().
template <class T>
class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;

    virtual std::string SaveKey() const = 0;
    // The record to store now.
    virtual T OnSave() = 0;
    // The stored record, or nullopt when nothing readable is stored under the key.
    virtual void OnLoad(std::optional<T> data) = 0;
};

} // namespace NorvixGames::QuickDatabase
