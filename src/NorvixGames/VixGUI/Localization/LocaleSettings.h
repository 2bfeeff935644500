#pragma once
#include <vector>

#include "NorvixGames/VixGUI/Localization/LocaleInfo.h"
#include "engine/core/Asset.h"
#include "engine/core/Json.h"

namespace NorvixGames::VixGUI {

// The languages offered to the player, loaded from the resources as "LocaleSettings".
class LocaleSettings : public Engine::Asset {
public:
    std::vector<LocaleInfo> Locales;

    // Loaded on first use; nothing when the asset is missing (looked for again next time).
    static LocaleSettings* GetInstance();

    ENGINE_FIELDS(Locales)

private:
    static inline Engine::Ref<LocaleSettings> instance;
};

} // namespace NorvixGames::VixGUI
