#pragma once
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// A value handle to a scene held by the scene manager; stays valid as a value after unloading
// (then IsValid() is false).
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle(handle) {}

    int Handle() const { return handle; }
    bool IsValid() const;
    bool IsLoaded() const;
    const std::string& Name() const;
    int BuildIndex() const;
    size_t RootCount() const;
    std::vector<SceneObject*> GetRootObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }

private:
    int handle = 0;
};

enum class LoadSceneMode { Single, Additive };

} // namespace Engine
