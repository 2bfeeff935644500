#pragma once
#include "engine/physics/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws a mesh with the material of slot 0 (meshes have one triangle list).
class MeshRenderer : public Renderer {
public:
    Mesh* GetMesh() const { return mesh.Get(); }
    void SetMesh(Mesh* value) { mesh = value; }

    // The mesh's box carried through the object's transform (the position alone without a mesh).
    Bounds GetBounds() const override;
    const Mesh* RenderedMesh() const override { return mesh.Get(); }

private:
    Ref<Mesh> mesh;
};

} // namespace Engine
