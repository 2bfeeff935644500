#pragma once
#include <string>
#include <string_view>

namespace Engine {

// What one layer of an Animator plays: a copy, read in the frame it is taken.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(std::string layerName, std::string name, float normalizedTime, float length, float speed,
                      bool loop)
        : layerName(std::move(layerName)), name(std::move(name)), normalizedTime(normalizedTime), length(length),
          speed(speed), loop(loop) {}

    // The state's name, or "Layer.State".
    bool IsName(std::string_view stateName) const {
        if (name.empty()) return false;
        if (stateName == name) return true;
        return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
               stateName[layerName.size()] == '.' && stateName.ends_with(name);
    }
    const std::string& Name() const { return name; }
    // Plays so far: 1 is one full play; it keeps growing past 1 (and counts loops).
    float NormalizedTime() const { return normalizedTime; }
    float Length() const { return length; }
    float Speed() const { return speed; }
    bool IsLooping() const { return loop; }

private:
    std::string layerName, name;
    float normalizedTime = 0.f, length = 0.f, speed = 1.f;
    bool loop = false;
};

} // namespace Engine
