#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {

// The road traffic's car: a plain four-wheeled body on a real vehicle controller, without the
// player car's doors, lamps and cockpit, painted per car from the game's traffic colours.
class TrafficCarTemplate {
public:
    static constexpr float Mass = 1100.f;

    // A stored template.
    static Engine::SceneObject* Build();
};

} // namespace Content
