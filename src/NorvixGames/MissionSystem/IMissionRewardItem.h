#pragma once
#include <cstdint>
#include <string>

namespace Engine {
class Sprite;
}

namespace NorvixGames::MissionSystem {

// One reward of a mission, as a list row shows it.
class IMissionRewardItem {
public:
    virtual ~IMissionRewardItem() = default;
    virtual std::string Name() const = 0;
    virtual int32_t Amount() const = 0;
    virtual Engine::Sprite* Sprite() const = 0;
};

} // namespace NorvixGames::MissionSystem
