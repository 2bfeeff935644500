#pragma once
#include <memory>
#include <vector>

#include "NorvixGames/Navigators/NavigationPathMarker.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {
class LineRenderer;
}

namespace NorvixGames::Navigators {

// One route line: recomputed on the navigation mesh every `updateRate` seconds (scaled time) from
// its own position to the marker's destination, drawn from the destination to the start, and
// kept attached to the moving start every frame.
class NavigationPathRenderer : public Engine::Behaviour {
public:
    static constexpr const char* Message = "Source and Target can only be has been on NavMesh";
    static constexpr const char* PartialMessage = "The route can not reach its destination: it ends where the way does";
    static constexpr float SnapDistance = 100.f;

    // Non-finite or non-positive rates count as 0.1 s.
    float updateRate = 0.1f;
    float yOffset = 0.1f;
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    NavigationPathRenderer() = default;
    // A copy shows no route yet.
    NavigationPathRenderer(const NavigationPathRenderer& other);
    NavigationPathRenderer& operator=(const NavigationPathRenderer&) = delete;

    void SetMarker(std::shared_ptr<NavigationPathMarker> value);
    const std::shared_ptr<NavigationPathMarker>& Marker() const { return marker; }
    // Recomputes and redraws; a failed computation keeps the line as it was.
    void UpdatePath();
    // Computes the route into Points(), start first.
    bool UpdatePath(const Engine::Vector3& start, const Engine::Vector3& destination);
    // The last route: destination first once drawn.
    const std::vector<Engine::Vector3>& Points() const { return points; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool Calculate(const Engine::Vector3& start, const Engine::Vector3& destination);
    float Rate() const;

    std::shared_ptr<NavigationPathMarker> marker;
    Engine::NavMeshPath navPath;
    std::vector<Engine::Vector3> points;
    bool updateErrorLogged = false;
    bool partialLogged = false;
};

} // namespace NorvixGames::Navigators
