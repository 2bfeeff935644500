#pragma once
#include <string>

#include "engine/localization/LocalizedString.h"

namespace Engine {
class Sprite;
}

namespace Project {

// Something the resources service can hand out by identifier.
class IItem {
public:
    virtual ~IItem() = default;
    virtual const std::string& ItemID() const = 0;
    virtual const Engine::LocalizedString& ItemName() const = 0;
    virtual Engine::Sprite* ItemIcon() const = 0;
};

} // namespace Project
