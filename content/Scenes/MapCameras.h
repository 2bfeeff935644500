#pragma once

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Content {

// The map's one real camera and the virtual cameras it shows. The brain on "Main Camera" shows
// the enabled virtual camera of the highest priority: the player's eyes on foot, then the car's
// own rigs while it is driven, then a free-follow rig on the car and an overview of the garage,
// which the two blenders blend between.
class MapCameras {
public:
    static constexpr const char* MainCameraName = "Main Camera";
    static constexpr const char* FreeFollowRigName = "FreeFollowRig";
    static constexpr const char* IsometricRigName = "IsometricRig";
    static constexpr const char* PlayerViewName = "PlayerView";
    static constexpr int PlayerViewPriority = 30;
    static constexpr int DroneViewPriority = 40;
    static constexpr int FreeFollowPriority = 10;
    static constexpr int IsometricPriority = 5;
    // Between the free-follow rig and the overview, either way.
    static constexpr float RigBlendSeconds = 1.5f;

    // The brain's camera; build it before any rig, whose blenders look for it as they wake.
    static void AddMainCamera();
    // The player's first-person view, under `player` and following its eyes object while that is
    // switched on (on foot and while getting on and off).
    static void AddPlayerView(Engine::SceneObject* player, Engine::SceneObject* eyes);
    // The free-follow rig and the overview over `garage`, with their blenders, made once the
    // player's vehicle is there; the free-follow rig moves to each vehicle that replaces it.
    static void AddRigs(Engine::Transform* garage);
};

} // namespace Content
