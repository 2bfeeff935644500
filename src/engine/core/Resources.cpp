/*
 * Finds assets by name and holds the settings that outlive a runtime: the directory override and
 * the factories. Load asks Cached first, then Make, then ReadText, and hands a new asset to Keep,
 * which gives it to the current runtime; Cached and Keep therefore need a runtime to exist.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <map>

namespace Engine {

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}
// Built on first use, so a static initialiser in another file can register a factory before main.
std::map<std::string, Resources::Factory>& Factories() {
    static std::map<std::string, Resources::Factory> factories;
    return factories;
}
} // namespace

std::filesystem::path Resources::Directory() {
    if (!Override().empty()) return Override();
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("DRIVE_CONTENT_DIR"); env && *env) return std::filesystem::path(env) / "Resources";
#ifdef DRIVE_CONTENT_DIR
    return std::filesystem::path(DRIVE_CONTENT_DIR) / "Resources";
#else
    return "content/Resources";
#endif
}

void Resources::SetDirectory(const std::filesystem::path& directory) { Override() = directory; }

void Resources::RegisterFactory(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

void Resources::UnregisterFactory(const std::string& name) { Factories().erase(name); }

Asset* Resources::Cached(const std::string& name) {
    auto& cache = Runtime::Current().resourceCache;
    auto it = cache.find(name);
    if (it == cache.end()) return nullptr;
    // A destroyed asset can stay cached until the runtime's end-of-frame sweep; dropping it here
    // lets Load make a new one.
    if (it->second->IsDestroyed()) {
        cache.erase(it);
        return nullptr;
    }
    return it->second;
}

std::unique_ptr<Asset> Resources::Make(const std::string& name) {
    auto it = Factories().find(name);
    if (it == Factories().end()) return nullptr;
    auto asset = it->second();
    if (asset && asset->Name().empty()) asset->SetName(name);
    return asset;
}

Asset* Resources::Keep(const std::string& name, std::unique_ptr<Asset> asset) {
    auto& runtime = Runtime::Current();
    Asset* raw = asset.get();
    runtime.assets.push_back(std::move(asset));
    // The cache holds a plain pointer; ownership lies in `assets`.
    runtime.resourceCache[name] = raw;
    return raw;
}

bool Resources::ReadText(const std::string& name, std::string& text) {
    return ReadFile(Directory() / (name + ".json"), text);
}

bool Resources::ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

} // namespace Engine
