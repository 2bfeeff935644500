/*
 * Builds a mission of gates along the map's south straight and offers it on the map. At program
 * start Build is registered as the scene's builder and the scene gets the address by which the
 * mission asset refers to it. Build makes one submission per gate: the player vehicle entering the
 * gate's trigger completes the step, and a state box controls the gate's waypoint. Build and
 * AddToMap both go through Asset(), so the scene and the map work with the same mission object.
 */
#include "content/Missions/RoadMission.h"

#include <string>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "NorvixGames/MissionSystem/MissionBehaviourStateBox.h"
#include "NorvixGames/MissionSystem/MissionRewards.h"
#include "NorvixGames/MissionSystem/SelectedMissionLoader.h"
#include "NorvixGames/MissionSystem/SubmissionBehaviour.h"
#include "NorvixGames/Navigators/HorizontalCompassMarkerObject.h"
#include "NorvixGames/Navigators/NavigationPathMarkerObject.h"
#include "NorvixGames/Navigators/NavigationPathRenderer.h"
#include "Project/Scripts/InteractionAreas/PlayerVehicleAreaEvent.h"
#include "content/Map/MapRoad.h"
#include "content/Scenes/MapNavigation.h"
#include "content/Scenes/SceneKit.h"
#include "content/UI/MissionHud.h"
#include "content/UI/UITheme.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"

namespace Content {

namespace {

using namespace Engine;
using NorvixGames::MissionSystem::Mission;
using NorvixGames::MissionSystem::MissionBehaviour;
using NorvixGames::MissionSystem::SubmissionBehaviour;

const Color GatePaint{0.98f, 0.72f, 0.08f, 1.f};
// Along the south straight, driven eastward from the parked car.
const float CheckpointX[RoadMission::CheckpointCount] = {-75.f, -20.f, 30.f};
constexpr float GateDepth = 2.f;
// Gates are centred at half this height, so local offsets of plus and minus 2 reach the banner and
// the road.
constexpr float GateHeight = 4.f;

// The compass icon and the route to a gate, on the road under its banner while its step is played.
void Waypoint(SceneObject* gate, SubmissionBehaviour* step) {
    using namespace NorvixGames::Navigators;
    auto* waypoint = SceneObject::Create("Waypoint", gate);
    // Still inactive when this function returns: the markers are fully set up before they can
    // wake, and the state box decides when they show.
    waypoint->SetActive(false);
    // From the middle of the trigger at y = 2 down to the road at y = 0.
    waypoint->GetTransform()->SetLocalPosition({0.f, -GateHeight / 2.f, 0.f});
    auto* compass = waypoint->AddComponent<HorizontalCompassMarkerObject>();
    compass->compass = MapNavigation::Compass();
    compass->marker->SetIconSprite(UITheme::CircleSprite());
    compass->marker->SetIconColor(GatePaint);
    compass->marker->SetDestination(waypoint->GetTransform());
    auto* route = waypoint->AddComponent<NavigationPathMarkerObject>();
    route->navigationPath = MapNavigation::Route();
    route->marker->SetDestination(waypoint->GetTransform());
    route->marker->SetAreaMask(NavMesh::AllAreas);
    route->marker->SetPathRenderer(MapNavigation::RouteLine(gate, GatePaint));
    MapNavigation::AddGateIcon(waypoint, GatePaint);
    // The box goes on the gate and not on the waypoint, since it has to work while the waypoint is
    // switched off.
    auto* shown = gate->AddComponent<NorvixGames::MissionSystem::MissionBehaviourStateBox>();
    shown->mission = step;
    shown->active = waypoint;
}

// A trigger across the road between two posts; the player vehicle passing it completes its step.
SubmissionBehaviour* Checkpoint(int index, SceneObject* parent) {
    auto* gate = SceneObject::Create("Checkpoint " + std::to_string(index + 1), parent);
    // The gate's origin is the middle of its trigger box.
    gate->GetTransform()->SetPosition(RoadMission::CheckpointPosition(index) + Vector3(0.f, GateHeight / 2.f, 0.f));
    // The road's 10 plus 2 gives 12, so the posts stand at z = -106 and -94, one metre beyond each
    // road edge, and a car on the road can't get by without crossing the trigger.
    const float span = MapRoad::RoadWidth + 2.f;
    auto* trigger = gate->AddComponent<BoxCollider>();
    trigger->SetSize({GateDepth, GateHeight, span});
    trigger->SetIsTrigger(true);
    for (float side : {-1.f, 1.f})
        SceneKit::Box("Post", gate, {0.f, 0.f, side * span / 2.f}, {0.4f, GateHeight, 0.4f}, GatePaint);
    SceneKit::Box("Banner", gate, {0.f, GateHeight / 2.f, 0.f}, {0.4f, 0.6f, span}, GatePaint, false);
    // Added before the area event and the waypoint because both are given this pointer.
    auto* step = gate->AddComponent<SubmissionBehaviour>();
    auto* area = gate->AddComponent<Project::PlayerVehicleAreaEvent>();
    area->onPlayerVehicleEnter.AddPersistentListener(step, &SubmissionBehaviour::CompleteMission);
    Waypoint(gate, step);
    return step;
}

void Build() {
    auto* root = SceneObject::Create("RoadMission");
    auto* mission = root->AddComponent<MissionBehaviour>();
    mission->missionData = RoadMission::Asset();
    // The list follows the order of CheckpointX, west to east, which is also the order in which a
    // car driving eastward meets the gates.
    for (int i = 0; i < RoadMission::CheckpointCount; ++i) mission->submissions.emplace_back(Checkpoint(i, root));
    auto* rewards = root->AddComponent<NorvixGames::MissionSystem::MissionRewards>();
    rewards->currencies.push_back({NorvixGames::CurrencySystem::GameCurrencyRef("credit"), RoadMission::CreditReward});
    // Comes last so that the HUD is handed a mission whose data and submissions are already in
    // place.
    MissionHud::BuildMissionHud(mission);
}

// The one mission object, made by Asset() in the current runtime. The shutdown hook drops it so
// that a later runtime makes its own instead of being given one from a runtime that has ended.
Ref<Mission> asset;

// The variable exists for its initialiser, which does the registering. Only constants and
// functions are handed over here, so no mission is created before a runtime asks for it.
const bool registered = [] {
    SceneRegistry::Register(RoadMission::SceneName, -1, Build);
    AssetSystem::RegisterScene(RoadMission::Address, RoadMission::SceneName);
    Runtime::AddShutdownHook([] { asset.Reset(); });
    return true;
}();

} // namespace

Mission* RoadMission::Asset() {
    if (!asset) {
        auto* mission = Runtime::Current().CreateAsset<Mission>();
        mission->SetName("RoadMission");
        // Inside this member function the bare name on the right finds the constant of
        // RoadMission, not the field being set.
        mission->MissionID = MissionID;
        // Has to be the address given to RegisterScene above, or the mission would not lead to the
        // scene that Build fills.
        mission->Scene = SceneReference(Address);
        asset = mission;
    }
    return asset.Get();
}

// The index must lie between 0 and CheckpointCount - 1. Index 0 gives (-75, 0, -100), a point on
// the centreline of the south straight.
Vector3 RoadMission::CheckpointPosition(int index) { return {CheckpointX[index], 0.f, -MapRoad::CurveRadius}; }

void RoadMission::AddToMap() {
    SceneObject::Create("SelectedMissionLoader")->AddComponent<NorvixGames::MissionSystem::SelectedMissionLoader>();
    // Asset() creates the mission here if nothing has asked for it yet, so the map can offer it
    // before the mission scene has been built.
    MissionHud::BuildMapHud(Asset());
}

} // namespace Content
