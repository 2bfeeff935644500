#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace NorvixGames::Patterns {

// A settings asset reached through Instance(), loaded on first use from the build's resources
// under the class's own name. A missing asset yields nothing and is looked for again next time.
template <class T>
class SingletonSettingsAsset : public Engine::Asset {
public:
    static T* Instance() { return GetInstance(); }
    static T* GetInstance() {
        if (!instance) instance = Engine::Resources::Load<T>(AssetName());
        return instance.Get();
    }

private:
    static const std::string& AssetName() {
        static const std::string name = Engine::Detail::TypeName(typeid(T).name());
        return name;
    }

    static inline Engine::Ref<T> instance;
};

} // namespace NorvixGames::Patterns
