#pragma once
#include "engine/core/Object.h"

namespace Engine {

// Base of settings and data assets: engine objects that live outside scenes. The runtime owns
// them and frees a destroyed one at the end of the frame.
class Asset : public Object {
public:
    using Object::Object;

protected:
    void DestroyNow() override;
};

} // namespace Engine
