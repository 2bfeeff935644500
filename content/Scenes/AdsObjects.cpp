/*
 * Creates the objects behind the game's ads: the start-up manager, the two global managers with
 * their ad data, and the simulated ads. Each builder makes its objects, attaches the component and
 * fills its references, and returns nothing. The simulated ads are one canvas with two
 * alternatives, a full-screen picture and a banner, plus a separate object whose view gets
 * references to the parts it works. Both start inactive, and only the view's object is switched on
 * here.
 */
#include "content/Scenes/AdsObjects.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/Monetization/GlobalRewardedAdManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdData.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AdsStandInView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Content {

using namespace NorvixGames::Monetization;

void BuildPrimaryAdsManager() { Engine::SceneObject::Create("PrimaryAdsManager")->AddComponent<PrimaryAds::PrimaryAdsManager>(); }

void BuildGlobalAdManagers() {
    auto* interstitial =
        Engine::SceneObject::Create("GlobalInterstitialAdManager")->AddComponent<GlobalInterstitialAdManager>();
    // The data asset is looked up by this name, so renaming the asset means changing the string
    // here too.
    interstitial->interstitialAd =
        Engine::Resources::Load<PrimaryAds::PrimaryInterstitialAdData>("PrimaryInterstitialAdData");
    auto* rewarded = Engine::SceneObject::Create("GlobalRewardedAdManager")->AddComponent<GlobalRewardedAdManager>();
    rewarded->rewardedAd = Engine::Resources::Load<PrimaryAds::PrimaryRewardedAdData>("PrimaryRewardedAdData");
}

void BuildAdsStandIn() {
    using Kit = ScreenKit;
    const UITheme& theme = UITheme::Current();
    auto* canvas = Kit::ScaleWithScreen(Engine::UI::CreateCanvas("TestAds"));
    canvas->SetBand(Engine::CanvasBand::Dialog);
    canvas->SetSortingOrder(200);
    auto* root = canvas->GetSceneObject();

    auto* fullScreen = Kit::Stretched("FullScreen", root)->GetSceneObject();
    fullScreen->AddComponent<Engine::Image>()->SetColor(theme.palette.background);
    // The stand-in picture: plainly a test, never mistaken for a real advertiser's.
    auto* picture = Kit::Box("Picture", fullScreen, {720.f, 360.f});
    auto* art = Kit::Face(picture);
    art->SetColor(theme.palette.accent);
    // Only the picture's face gives up pointer hits; the full-screen image behind it keeps its own
    // setting.
    art->SetRaycastTarget(false);
    auto* title = Kit::Box("Title", picture->GetSceneObject(), {640.f, 80.f});
    title->SetAnchoredPosition({0.f, 40.f});
    Kit::Label(title->GetSceneObject(), "Test ad", theme.fontSizes.title, "TestAd")->SetColor(theme.palette.background);
    auto* rewarded = Kit::Box("Rewarded", picture->GetSceneObject(), {640.f, 48.f});
    rewarded->SetAnchoredPosition({0.f, -60.f});
    auto* countdown = Kit::Label(rewarded->GetSceneObject(), "", theme.fontSizes.body);
    countdown->SetColor(theme.palette.background);
    // A child of the full-screen object and not of the picture, so it sits in the screen's top
    // right corner, one padding in from both edges.
    auto* close = Kit::Button(fullScreen, "Close", "\u2715", {}, {theme.spacing.rowHeight, theme.spacing.rowHeight});
    Kit::Pin(Kit::RectOf(close), {1.f, 1.f}, {-theme.spacing.padding, -theme.spacing.padding});

    auto* banner = Engine::UI::CreateUIObject("Banner", root);
    auto* face = Kit::Face(banner);
    face->SetColor(theme.palette.accent);
    Kit::Label(banner->GetSceneObject(), "Test ad", theme.fontSizes.body, "TestAd")->SetColor(theme.palette.background);

    // The whole canvas starts off, so neither the picture nor the banner shows until the view
    // switches it on.
    root->SetActive(false);
    // The view lives outside the canvas it switches on and off.
    auto* holder = Engine::SceneObject::Create("TestAdsView");
    // Inactive while the fields are filled, so the view first becomes active with its references
    // in place. Activating the holder has to stay the last step.
    holder->SetActive(false);
    auto* view = holder->AddComponent<Engine::AdsStandInView>();
    view->canvas = canvas;
    view->fullScreen = fullScreen;
    view->rewardedPanel = rewarded->GetSceneObject();
    view->countdownText = countdown;
    view->countdown.SetReference("UI", "TestAdReward");
    view->closeButton = close;
    view->banner = banner;
    holder->SetActive(true);
}

} // namespace Content
