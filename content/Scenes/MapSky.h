#pragma once

namespace Engine {
class Light;
class SceneObject;
} // namespace Engine

namespace Content {

// The map's sky and the game clock over it: the day manager runs the sky's time and weather
// from the game settings and its saved day; the sky tints the view and the sun.
class MapSky {
public:
    static void Add(Engine::SceneObject* world, Engine::Light* sun);
};

} // namespace Content
