#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// The scene manager's own record of one scene.
struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    // The scene kept across loads and the template store are not counted as loaded scenes.
    bool hidden = false;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

} // namespace Engine
