#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Light;
class Material;
} // namespace Engine

namespace Project {
class GameManager;
class PlayerController;
class PlayerVehicleSpawner;
} // namespace Project

namespace Content {

// Small building blocks of the built-in scenes.
class SceneKit {
public:
    // The flat-coloured material of the current runtime for that colour, made once and shared by
    // every scene load (so loads do not pile up materials): never change it; a renderer that
    // needs its own colour takes an instance (Renderer::GetMaterial).
    static Engine::Material* Paint(Engine::Color color);
    // A coloured box centred at a local position and turned by local Euler angles; a box
    // collider of the same size when `solid`. Boxes of one size share their mesh, made once per
    // runtime.
    static Engine::SceneObject* Box(const std::string& name, Engine::SceneObject* parent, Engine::Vector3 position,
                                    Engine::Vector3 size, Engine::Color color, bool solid = true,
                                    Engine::Vector3 euler = {});
    // A directional light turned by world Euler angles.
    static Engine::Light* Sun(Engine::SceneObject* parent, Engine::Vector3 euler, float intensity = 1.f);
    // The player on foot, with its first-person view for the scene's camera brain at eye height, and its start point
    // "PlayerStart" under `parent`, both at the position and turned `yaw` degrees.
    static Project::PlayerController* Player(Engine::SceneObject* parent, Engine::Vector3 position, float yaw);
    // The spawner of the garage's selected vehicle at that pose, and a start point "PlayerVehicleStartPoint"
    // under `parent` that moves the spawned vehicle there once it exists.
    // The play screen's drone: a small flying body with its own view above every other one while it
    // is switched on; the game manager switches it on and off.
    static void Drone(Project::GameManager* game);
    static Project::PlayerVehicleSpawner* VehicleSpawner(Engine::SceneObject* parent, Engine::Vector3 position, float yaw);
};

} // namespace Content
