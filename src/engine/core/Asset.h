#pragma once
#include "engine/core/Object.h"

namespace Engine {

// Base of settings and data assets: engine objects that live outside scenes.
class Asset : public Object {
public:
    using Object::Object;
};

} // namespace Engine
