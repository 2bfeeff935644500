/*
 * Judges each frame whether the player vehicle is parked in the bay and raises OnParkingComplete
 * after an unbroken hold. The area's enter and exit callbacks supply the vehicle, CheckComplete
 * tests distance and angle, and Update turns the result into the timer, the bay's colour and the
 * progress circle.
 */
#include "Project/Scripts/PlatformGame/ParkingArea.h"

#include <string>

#include "Project/Scripts/PlatformGame/IGameLevelPresenter.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Project {

namespace {

void SetCircle(float value, bool enable) {
    if (auto* presenter = IGameLevelPresenter::Current()) presenter->SetCircleProgressBar(value, enable);
}

} // namespace

PlayerVehicleController* ParkingArea::PlayerVehicle() const { return playerVehicle.Get(); }

void ParkingArea::ResetCompletion() {
    parkingCompleted = false;
    timer = 0.f;
}

bool ParkingArea::CheckComplete() const {
    auto* vehicle = playerVehicle.Get();
    if (!vehicle) return false;
    auto* car = vehicle->GetTransform();
    if (Engine::Vector3::Distance(car->Position(), GetTransform()->Position()) > MaxDistance) return false;
    Engine::Vector3 axis = GetTransform()->TransformDirection(forwardVector);
    Engine::Vector3 heading = car->Forward();
    // The angle of a zero direction reads 0, which would park a car in a bay without an axis.
    if (axis.SqrMagnitude() == 0.f || heading.SqrMagnitude() == 0.f) return false;
    float angle = Engine::Vector3::Angle(heading, axis);
    Engine::Log::Info("Angle - " + Engine::ShortestText(angle));
    // Angle runs from 0 to 180 degrees, so both directions fit: 10 passes nose first, 170 passes
    // reversed since it is at least 165, and 90 fails.
    return angle <= MaxAngle || angle >= 180.f - MaxAngle;
}

void ParkingArea::Update() {
    // Ends all updates after completion, so the event is raised once until ResetCompletion opens
    // the bay again.
    if (parkingCompleted) return;
    float dt = Engine::Time::DeltaTime();
    // Fades towards the colour chosen in the previous frame; a frame of 0.02 s covers a tenth of
    // the remaining difference.
    if (auto* sprite = areaSprite.Get())
        if (auto* material = sprite->GetMaterial())
            material->SetColor(Engine::Color::Lerp(material->GetColor(), areaColor, dt * ColorFadeSpeed));

    if (!CheckComplete()) {
        // Any break loses the whole hold: leaving after 0.9 s starts again from 0.
        timer = 0.f;
        areaColor = playerVehicle ? detectionColor : defaultColor;
        SetCircle(0.f, false);
        return;
    }
    areaColor = completeColor;
    timer += dt;
    // Seconds serve directly as the fill because HoldTime is 1; another HoldTime would need a
    // division here.
    SetCircle(timer, true);
    if (timer >= HoldTime) {
        // Set before the event, so a handler that calls ResetCompletion is not overruled
        // afterwards.
        parkingCompleted = true;
        OnParkingComplete.Raise();
    }
}

// Update no longer runs on a disabled bay, so the circle has to be hidden here.
void ParkingArea::OnDisable() { SetCircle(timer, false); }

void ParkingArea::OnPlayerVehicleEnter(PlayerVehicleController* vehicle) { playerVehicle = vehicle; }

void ParkingArea::OnPlayerVehicleExit(PlayerVehicleController*) { playerVehicle = nullptr; }

} // namespace Project
