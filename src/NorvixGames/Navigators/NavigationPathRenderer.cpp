#include "NorvixGames/Navigators/NavigationPathRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/LineRenderer.h"

namespace NorvixGames::Navigators {

using namespace Engine;

NavigationPathRenderer::NavigationPathRenderer(const NavigationPathRenderer& other)
    : Behaviour(other), updateRate(other.updateRate), yOffset(other.yOffset), lineRenderer(other.lineRenderer) {}

float NavigationPathRenderer::Rate() const { return std::isfinite(updateRate) && updateRate > 0.f ? updateRate : 0.1f; }

void NavigationPathRenderer::SetMarker(std::shared_ptr<NavigationPathMarker> value) {
    marker = std::move(value);
    UpdatePath();
}

void NavigationPathRenderer::OnEnable() {
    InvokeRepeating("UpdatePath", 0.f, Rate(), [this] { UpdatePath(); });
}

void NavigationPathRenderer::OnDisable() { CancelInvoke("UpdatePath"); }

void NavigationPathRenderer::UpdatePath() {
    // A destination that is gone is not asked for: the line stays as it was.
    Transform* destination = marker ? marker->Destination() : nullptr;
    if (!destination) return;
    // Asked now, the query would wait for the mesh the scene change is baking.
    if (NavMesh::IsBaking()) return;
    const Vector3 start = GetTransform()->Position(), end = destination->Position();
    if (!UpdatePath(start, end) || points.empty()) return;
    // The drawn ends are the real positions, even where the query snapped them onto the mesh; a
    // route that cannot reach its destination ends where the mesh does, never through a wall.
    points.front() = start;
    if (navPath.Status() == NavMeshPathStatus::PathComplete) points.back() = end;
    std::reverse(points.begin(), points.end());
    if (!lineRenderer) return;
    const Vector3 lift = Vector3::Up() * yOffset;
    lineRenderer->SetPositionCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) lineRenderer->SetPosition(static_cast<int>(i), points[i] + lift);
}

bool NavigationPathRenderer::Calculate(const Vector3& start, const Vector3& destination) {
    if (!NavMesh::CalculatePath(start, destination, marker ? marker->AreaMask() : 0, navPath)) return false;
    updateErrorLogged = false;
    if (navPath.Status() == NavMeshPathStatus::PathComplete) partialLogged = false;
    else if (!partialLogged) {
        partialLogged = true;
        Log::Warning(PartialMessage);
    }
    points = navPath.Corners();
    return true;
}

bool NavigationPathRenderer::UpdatePath(const Vector3& start, const Vector3& destination) {
    if (Calculate(start, destination)) return true;
    const int mask = marker ? marker->AreaMask() : 0;
    NavMeshHit startHit, endHit;
    bool startFound = NavMesh::SamplePosition(start, startHit, SnapDistance, mask);
    bool endFound = NavMesh::SamplePosition(destination, endHit, SnapDistance, mask);
    if (startFound && endFound) return Calculate(startHit.position, endHit.position);
    if (!updateErrorLogged) {
        updateErrorLogged = true;
        Log::Error(Message);
    }
    return false;
}

void NavigationPathRenderer::LateUpdate() {
    if (!lineRenderer || lineRenderer->PositionCount() == 0) return;
    lineRenderer->SetPosition(lineRenderer->PositionCount() - 1, GetTransform()->Position() + Vector3::Up() * yOffset);
}

} // namespace NorvixGames::Navigators
