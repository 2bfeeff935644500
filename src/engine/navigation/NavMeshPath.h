#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// The result of a path query: its corners from start to end and how far it got.
class NavMeshPath {
public:
    const std::vector<Vector3>& Corners() const { return corners; }
    NavMeshPathStatus Status() const { return status; }
    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMesh;
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

struct NavMeshHit {
    Vector3 position;
    float distance = 0.f;
    bool hit = false;
};

} // namespace Engine
