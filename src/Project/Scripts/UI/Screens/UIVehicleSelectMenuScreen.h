#pragma once
#include <vector>

#include "NorvixGames/VixGUI/BuyButton.h"
#include "NorvixGames/VixGUI/UIScreen.h"
#include "Project/Scripts/UI/Screens/UITrailerSelectButton.h"
#include "Project/Scripts/UI/Screens/UIVehicleSelectButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TabbedPanelManager.h"

namespace Project {

// The garage catalogue: a select button per vehicle (tab 0) and per trailer (tab 1), the details
// of the open tab's selected entry with its price and buy button, and the ways on to the
// preview, the tuning and back to the main menu.
class UIVehicleSelectMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    static constexpr int TrailerTab = 1;

    // Scene data.
    Engine::Ref<Engine::Image> previewImage;
    Engine::Ref<Engine::SceneObject> purchasedIndicator;
    Engine::Ref<Engine::SceneObject> priceBox;
    Engine::Ref<Engine::Button> previewButton;
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Button> tuneButton;
    Engine::Ref<NorvixGames::VixGUI::BuyButton> buyButton;
    Engine::Ref<Engine::RectTransform> vehicleContent;
    Engine::Ref<Engine::RectTransform> trailerContent;
    Engine::Ref<UIVehicleSelectButton> vehicleButton;
    Engine::Ref<UITrailerSelectButton> trailerButton;
    Engine::Ref<Engine::TabbedPanelManager> panelManager;

    const std::vector<Engine::Ref<UIVehicleSelectButton>>& VehicleButtons() const { return vehicleButtons; }
    const std::vector<Engine::Ref<UITrailerSelectButton>>& TrailerButtons() const { return trailerButtons; }

    // The details area from the open tab's selected entry.
    void UpdateUI();
    void Preview();
    void TuneCar();
    void Back();
    // Keeps the selection where it is owned and returns the rest to the saved one.
    void CheckVehicle();
    void OnVehicleBuy();
    void OnTrailerBuy();
    bool IsTrailerPanelActive() const;
    void OnPanelChanged(int panelIndex);

    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    void OnScreenLoad() override;
    void OnScreenUnload() override;

private:
    void Listen(bool on);
    // Marks `entry` owned, refreshes its tab's `buttons` and the details, and asks for a review.
    template <class TButton>
    void Buy(const VehicleGarageData::EntryData* entry, const std::vector<Engine::Ref<TButton>>& buttons);

    std::vector<Engine::Ref<UIVehicleSelectButton>> vehicleButtons;
    std::vector<Engine::Ref<UITrailerSelectButton>> trailerButtons;
    bool listening = false;
};

} // namespace Project
