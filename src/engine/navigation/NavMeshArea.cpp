/*
 * Checks an area index against the range NavMesh knows before storing it; a refused value leaves
 * the old area.
 */
#include "engine/navigation/NavMeshArea.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {

void NavMeshArea::SetArea(int value) {
    if (value < 0 || value >= NavMesh::AreaCount) {
        Log::Warning("NavMeshArea: no area " + std::to_string(value));
        return;
    }
    area = value;
}

} // namespace Engine
