/*
 * The saved record of a social-media box, unpaid by default.
 */
#pragma once
#include "engine/core/Json.h"

namespace NorvixGames::VixGUI {

struct SocialMediaData {
    bool IsRewarded = false;
    ENGINE_FIELDS(IsRewarded)
};

} // namespace NorvixGames::VixGUI
