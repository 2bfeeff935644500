#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"

namespace Engine {

// Assets of the build loaded by name: an asset made in code by a registered factory, or a
// settings asset read from "<content>/Resources/<name>.json". Loaded once per runtime and shared.
class Resources {
public:
    // The whole file; false when it can not be opened.
    static bool ReadFile(const std::filesystem::path& path, std::string& text);

    using Factory = std::function<std::unique_ptr<Asset>()>;

    static std::filesystem::path Directory();
    // Tests point the resources at a folder of their own; an empty path restores the default.
    static void SetDirectory(const std::filesystem::path& directory);
    static void RegisterFactory(const std::string& name, Factory factory);
    static void UnregisterFactory(const std::string& name);

    // The asset already loaded under `name`, or null; never loads.
    template <class T> static T* Find(const std::string& name) { return dynamic_cast<T*>(Cached(name)); }
    // Keeps an asset read by its own loader (a sound file) under `name`, as Load keeps its own.
    template <class T> static T* Store(const std::string& name, std::unique_ptr<T> asset) {
        return static_cast<T*>(Keep(name, std::move(asset)));
    }

    // Nothing (no error) when no such asset exists; the next call looks again.
    template <class T> static T* Load(const std::string& name) {
        if (Asset* cached = Cached(name)) return dynamic_cast<T*>(cached);
        if (auto made = Make(name)) return dynamic_cast<T*>(Keep(name, std::move(made)));
        if constexpr (std::is_default_constructible_v<T>) {
            std::string text;
            if (!ReadText(name, text)) return nullptr;
            auto asset = std::make_unique<T>();
            asset->SetName(name);
            if (!Json::Read(text, *asset)) return nullptr;
            return static_cast<T*>(Keep(name, std::move(asset)));
        }
        return nullptr;
    }

private:
    static Asset* Cached(const std::string& name);
    static std::unique_ptr<Asset> Make(const std::string& name);
    static Asset* Keep(const std::string& name, std::unique_ptr<Asset> asset);
    static bool ReadText(const std::string& name, std::string& text);
};

} // namespace Engine
