#pragma once
#include <filesystem>

namespace NorvixGames::QuickDatabase {

class QuickDBConstants {
public:
    // The store's directory, computed on each call so that it follows the data directory.
    static std::filesystem::path DATABASE_PATH();
};

} // namespace NorvixGames::QuickDatabase
