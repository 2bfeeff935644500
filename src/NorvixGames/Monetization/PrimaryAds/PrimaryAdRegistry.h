#pragma once
#include <functional>
#include <map>
#include <memory>

#include "NorvixGames/Monetization/PrimaryAds/IPrimaryAdData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace NorvixGames::Monetization::PrimaryAds {

// One live ad object per asset, kept for the rest of the run; emptied when a runtime ends.
template <class Asset, class Live>
class PrimaryAdRegistry {
public:
    using Factory = std::function<std::shared_ptr<Live>(const Asset&)>;

    static Live& GetUnit(const Asset& asset, const Factory& create) {
        Hook();
        auto& entry = Units()[&asset];
        // An asset freed and another made at its address is a new unit.
        if (!entry.live || entry.asset.Get() != &asset) entry = {Engine::Ref<Asset>(const_cast<Asset*>(&asset)), create(asset)};
        return *entry.live;
    }

    // A full-screen unit on the asset's identifier. Nothing is requested before the SDK is up;
    // LoadPending makes the first load then.
    static Live& GetFullScreenUnit(const Asset& asset) {
        return GetUnit(asset, [](const Asset& data) {
            auto live = std::make_shared<Live>(IPrimaryAdDataExtension::GetPlatformUnitID(data));
            if (PrimaryAdsManager::IsInitialized()) live->LoadAd();
            return live;
        });
    }

    static void LoadPending() {
        ForEach([](Live& live) {
            if (!live.AdUnit()) live.LoadAd();
        });
    }

    static Live* Find(const Asset& asset) {
        auto it = Units().find(&asset);
        return it == Units().end() || it->second.asset.Get() != &asset ? nullptr : it->second.live.get();
    }

    static void ForEach(const std::function<void(Live&)>& visit) {
        auto copy = Units();
        for (auto& [key, entry] : copy)
            if (entry.live) visit(*entry.live);
    }

    static size_t Count() { return Units().size(); }
    static void Clear() { Units().clear(); }

private:
    struct Entry {
        Engine::Ref<Asset> asset;
        std::shared_ptr<Live> live;
    };
    static std::map<const Asset*, Entry>& Units() {
        static std::map<const Asset*, Entry> units;
        return units;
    }
    static void Hook() {
        static const bool hooked = (Engine::Runtime::AddShutdownHook([] { Clear(); }), true);
        (void)hooked;
    }
};

} // namespace NorvixGames::Monetization::PrimaryAds
