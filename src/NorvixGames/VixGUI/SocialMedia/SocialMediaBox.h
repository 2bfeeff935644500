/*
 * Joins a link button, two state panels and one saved flag. The button decides what counts as a
 * visit, while the box decides whether it still pays.
 */
#pragma once
#include <string>

#include "NorvixGames/QuickDatabase/ISaveLoad.h"
#include "NorvixGames/VixGUI/SocialMedia/SocialMediaData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

class SocialMediaButton;

// Pays a one-time reward for a visit of a social-media page and remembers that it did.
class SocialMediaBox : public Engine::Behaviour, public QuickDatabase::ISaveLoad<SocialMediaData> {
public:
    // Forms the save key, so boxes with the same name share one record and renaming a box leaves
    // its old record behind.
    std::string socialMediaName;
    Engine::Ref<SocialMediaButton> linkButton;
    Engine::Ref<Engine::SceneObject> defaultStatePanel;
    Engine::Ref<Engine::SceneObject> rewardedStatePanel;
    Engine::NoticeList<> onReward;

    bool IsRewarded() const { return isRewarded; }
    // Has no effect while linkButton is unset.
    void SetLink(std::string link);

    void Start() override;

    std::string SaveKey() const override { return "socialmedia_" + socialMediaName; }
    SocialMediaData OnSave() override;
    void OnLoad(std::optional<SocialMediaData> record) override;

    void OnReward();

private:
    void UpdatePanels();

    // The working flag read by the guard and the panels; data is its saved form, brought up to
    // date in OnSave.
    bool isRewarded = false;
    SocialMediaData data;
};

} // namespace NorvixGames::VixGUI
