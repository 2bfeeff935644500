#pragma once
#include <algorithm>
#include <vector>

#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Project {

// A catalogue entry's button: its pictures, its new mark (until it is owned) and owned mark, and a highlight that eases
// towards the selection on scaled time, so it rests while the game is paused. `TEntry` is the
// catalogue's vehicle or trailer entry; the subclass says which of the catalogue's selections
// is its own.
template <class TEntry>
class UICatalogueSelectButton : public Engine::Behaviour {
public:
    static constexpr float HighlightSpeed = 5.f;

    // Scene data.
    Engine::Ref<Engine::SceneObject> newIndicator;
    Engine::Ref<Engine::SceneObject> purchasedIndicator;
    Engine::Ref<Engine::CanvasGroup> normalGroup;
    Engine::Ref<Engine::CanvasGroup> highlightGroup;
    std::vector<Engine::Ref<Engine::Image>> iconImages;

    const TEntry* Entry() const { return entry; }

    void Initialize(const TEntry* data) {
        entry = data;
        for (auto& image : iconImages)
            if (image) image->SetSprite(data ? data->Preview.Get() : nullptr);
        UpdateUI();
    }

    // A bought entry is no longer news.
    void UpdateUI() {
        const bool owned = entry && entry->IsPurchased();
        if (newIndicator) newIndicator->SetActive(entry && entry->IsNew && !owned);
        if (purchasedIndicator) purchasedIndicator->SetActive(owned);
    }

    void Awake() override {
        if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener(this, &UICatalogueSelectButton::OnClick);
        else Engine::Log::Error("'" + Name() + "' needs a button on its object.");
    }

    void Update() override {
        auto* garage = VehicleGarageData::Instance();
        const bool selected = garage && entry && Selected(*garage) == entry;
        const float f = std::clamp(Engine::Time::DeltaTime() * HighlightSpeed, 0.f, 1.f);
        Ease(normalGroup, selected ? 0.f : 1.f, f);
        Ease(highlightGroup, selected ? 1.f : 0.f, f);
    }

protected:
    virtual const TEntry* Selected(const VehicleGarageData& garage) const = 0;
    virtual void Select(VehicleGarageData& garage, const TEntry* data) = 0;

private:
    void OnClick() {
        if (auto* garage = VehicleGarageData::Instance()) Select(*garage, entry);
    }
    static void Ease(const Engine::Ref<Engine::CanvasGroup>& group, float target, float f) {
        if (!group) return;
        const float alpha = group->Alpha();
        group->SetAlpha(alpha + (target - alpha) * f);
    }

    const TEntry* entry = nullptr;
};

} // namespace Project
