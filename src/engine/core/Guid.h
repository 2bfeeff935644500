#pragma once
#include <string>

namespace Engine {

class Guid {
public:
    // A new random (version 4) GUID in its 36-character hyphenated lower-case form.
    static std::string NewGuid();
};

} // namespace Engine
