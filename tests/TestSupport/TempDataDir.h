#pragma once
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace TestSupport {

// A fresh temporary directory that serves as the application's data and cache directories while
// it lives. The data directory itself is not created, as on a first run; Root() holds both.
class TempDataDir {
public:
    TempDataDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "drive-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("Cannot create a temporary directory");
        }
        root = pattern;
        Engine::Application::SetPersistentDataPath(DataPath());
        Engine::Application::SetTemporaryCachePath(CachePath());
    }

    ~TempDataDir()
    {
        Engine::Application::SetPersistentDataPath({});
        Engine::Application::SetTemporaryCachePath({});
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path DataPath() const { return root / "data"; }
    std::filesystem::path CachePath() const { return root / "cache"; }

private:
    std::filesystem::path root;
};

} // namespace TestSupport
