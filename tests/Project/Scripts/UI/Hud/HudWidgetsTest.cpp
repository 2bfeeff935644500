/*
 * Covers two boxes of the play screen: one shows credit changes as rising numbers, the other sells
 * a change of the hour for a watched ad. The credit tests change the shared credit value and look
 * for live numbers under the box. The time tests click the buttons and decide through a held
 * callback whether the ad pays out. Both fixtures build their box while awakening is suspended,
 * wire its references, then resume and step once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/Monetization/GlobalRewardedAdManager.h"
#include "NorvixGames/Monetization/RewardedAdData.h"
#include "NorvixGames/VixGUI/MultiSwitch/Pagination.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "Project/Scripts/Managers/DayManager.h"
#include "Project/Scripts/UI/Hud/UICreditBox.h"
#include "Project/Scripts/UI/Hud/UITimeChangeBox.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/UITest.h"
#include "content/UI/ScreenKit.h"
#include "engine/packages/Sky.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;
using namespace Project;
using NorvixGames::CurrencySystem::GameCurrencySettings;

namespace {

using TestSupport::PrintTo;

// Two effect templates under a credit box, each at its own place.
class UICreditBoxTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        // The box must not awaken before its two effects are assigned below, so awakening is held
        // back until the area is complete.
        runtime->SuspendAwakeForTest();
        auto* area = UI::CreateUIObject("Credit", Root());
        box = area->GetSceneObject()->AddComponent<UICreditBox>();
        box->increaseEffect = Effect("Increase", area, {-60.f, -30.f});
        box->decreaseEffect = Effect("Decrease", area, {60.f, -30.f});
        runtime->ResumeAwakeForTest();
        Step();
    }
    static FloatingNumber* Effect(const char* name, RectTransform* parent, Vector2 at) {
        auto* rect = UI::CreateUIObject(name, parent->GetSceneObject());
        // The place tells the templates apart later: a spawned number at x -60 came from the
        // increase effect, one at 60 from the decrease effect.
        rect->SetAnchoredPosition(at);
        auto* number = rect->GetSceneObject()->AddComponent<FloatingNumber>();
        number->text = UI::CreateUIObject("Text", rect->GetSceneObject())->GetSceneObject()->AddComponent<Text>();
        return number;
    }
    // The live numbers under the box.
    std::vector<FloatingNumber*> Spawned() const {
        std::vector<FloatingNumber*> live;
        auto* area = box->GetSceneObject();
        for (size_t i = 0; i < area->ChildCount(); ++i) {
            auto* number = area->Child(i)->GetComponent<FloatingNumber>();
            // The hidden templates are children of the same area and carry the same component, so
            // inactive ones are left out.
            if (number && number->GetSceneObject()->ActiveSelf()) live.push_back(number);
        }
        return live;
    }
    UICreditBox* box = nullptr;
};

struct CreditCase {
    const char* name;
    float from;
    float to;
    // When this is 0 the fields after it are not looked at.
    int spawned;
    float value;
    const char* text;
    float x;
};

class UICreditBoxChangeTest : public UICreditBoxTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(UICreditBoxChangeTest, EveryChangeOfTheCreditRisesFromItsEffect) {
    const auto& c = GetParam();
    auto& credit = GameCurrencySettings::Instance()->Credit;
    // Sets the starting credit silently; a notice here could spawn a number of its own and spoil
    // the count.
    credit.SetValueWithoutNotify(c.from);
    credit.SetValue(c.to);
    auto live = Spawned();
    ASSERT_EQ(static_cast<int>(live.size()), c.spawned);
    // Nothing was spawned, so live[0] below would not exist.
    if (!c.spawned) return;
    EXPECT_FLOAT_EQ(live[0]->Value(), c.value);
    EXPECT_EQ(live[0]->text->GetText(), c.text);
    auto* rect = dynamic_cast<RectTransform*>(live[0]->GetTransform());
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, c.x);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -30.f);
}

// The change is cut to a whole number before it is shown: 10 to 16.33 is 6.33 and reads "+6",
// while 10 to 10.4 is 0.4, becomes 0 and spawns nothing.
INSTANTIATE_TEST_SUITE_P(Changes, UICreditBoxChangeTest,
                         ::testing::Values(CreditCase{"Gain", 100.f, 350.f, 1, 250.f, "+250", -60.f},
                                           CreditCase{"Spending", 1500.f, 500.f, 1, -1000.f, "-1000", 60.f},
                                           CreditCase{"FractionShownWhole", 10.f, 16.33f, 1, 6.f, "+6", -60.f},
                                           CreditCase{"FractionBelowOneShowsNothing", 10.f, 10.4f, 0, 0.f, "", 0.f},
                                           CreditCase{"Unchanged", 400.f, 400.f, 0, 0.f, "", 0.f}),
                         TestSupport::CaseName());

TEST_F(UICreditBoxTest, ANumberRisesFadesAndIsGoneAfterItsLife) {
    box->TestIncrease();
    auto live = Spawned();
    ASSERT_EQ(live.size(), 1u);
    // A Ref turns false once its object is destroyed, which makes the check after the number's
    // life possible; a plain pointer would dangle.
    Ref<FloatingNumber> number = live[0];
    EXPECT_EQ(number->text->GetText(), "+50");
    runtime->RunFor(number->lifetime * 0.5f);
    ASSERT_TRUE(number);
    EXPECT_GT(dynamic_cast<RectTransform*>(number->GetTransform())->AnchoredPosition().y, -30.f);
    EXPECT_LT(number->text->GetColor().a, 1.f);
    // Together with the half above this makes one and a half lifetimes, well past the end.
    runtime->RunFor(number->lifetime);
    EXPECT_FALSE(number);
    // The templates stay, hidden.
    EXPECT_TRUE(box->increaseEffect);
    EXPECT_FALSE(box->increaseEffect->GetSceneObject()->ActiveSelf());
}

TEST_F(UICreditBoxTest, ADisabledBoxNoLongerListens) {
    box->GetSceneObject()->SetActive(false);
    GameCurrencySettings::Instance()->Credit.SetValue(GameCurrencySettings::Instance()->Credit.Value() + 10.f);
    box->GetSceneObject()->SetActive(true);
    // Empty after switching back on as well, so a change missed while the box was off is not shown
    // late.
    EXPECT_TRUE(Spawned().empty());
}

// A rewarded unit that keeps the callback of its last show for the test to grant or drop.
class HeldRewarded : public NorvixGames::Monetization::RewardedAdData {
public:
    std::vector<NorvixGames::Monetization::RewardCallback> shown;
    // Nothing is paid out here. The callback is kept, and the test either calls it, as a watched
    // ad would, or throws it away.
    void Show(NorvixGames::Monetization::RewardCallback onReward) override { shown.push_back(std::move(onReward)); }
    void LoadAd() override {}
    bool IsReady() override { return true; }
};

// A map's game clock, a rewarded ad the test steers and a time box built as the play screen has it.
class UITimeChangeBoxTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        Make("Sky")->AddComponent<Sky>();
        day = Make("Day Manager")->AddComponent<Managers::DayManager>();
        ad = runtime->CreateAsset<HeldRewarded>();
        Make("Ads")->AddComponent<NorvixGames::Monetization::GlobalRewardedAdManager>()->rewardedAd = ad;
        // As with the credit box, the switch and both buttons have to be in place before the box
        // awakens.
        runtime->SuspendAwakeForTest();
        auto* panel = UI::CreateUIObject("TimeBox", Root());
        box = panel->GetSceneObject()->AddComponent<UITimeChangeBox>();
        box->timeSwitch = Content::ScreenKit::SwitchRow(panel->GetSceneObject(), "Hour", "Hour", {});
        box->changeButton = Content::ScreenKit::Button(panel->GetSceneObject(), "Change", "Change", {});
        box->closeButton = Content::ScreenKit::Button(panel->GetSceneObject(), "Close", "x", {});
        runtime->ResumeAwakeForTest();
        Step();
        // An uneven minute makes an untouched clock easy to tell from a chosen hour, which sets
        // the minutes to 0.
        day->SetTime(14, 37);
    }
    // The page index is the hour itself, because the list starts at "00:00" and has one entry for
    // each hour: page 7 is "07:00".
    void Choose(int hour) { box->timeSwitch->pagination->SelectPage(hour); }
    Managers::DayManager* day = nullptr;
    HeldRewarded* ad = nullptr;
    UITimeChangeBox* box = nullptr;
};

TEST_F(UITimeChangeBoxTest, TheHoursRunFromMidnightAndTheSwitchStartsAtNoon) {
    ASSERT_EQ(box->hours.size(), 24u);
    EXPECT_EQ(box->hours.front(), "00:00");
    EXPECT_EQ(box->hours[7], "07:00");
    EXPECT_EQ(box->hours.back(), "23:00");
    // The clock was set to 14:37 in SetUp, so noon is a fixed start and not the current hour.
    EXPECT_EQ(box->timeSwitch->CurrentItem(), 12);
}

TEST_F(UITimeChangeBoxTest, AWatchedAdSetsTheChosenHourAndAnAbortedOneChangesNothing) {
    Choose(7);
    box->changeButton->OnClick.Invoke();
    ASSERT_EQ(ad->shown.size(), 1u);
    // Closed early: the callback never comes.
    ad->shown.clear();
    Step();
    EXPECT_EQ(day->Now().Hour(), 14);
    EXPECT_EQ(day->Now().Minute(), 37);

    box->changeButton->OnClick.Invoke();
    // Again one entry, since the aborted show was cleared; the second click must start a show of
    // its own.
    ASSERT_EQ(ad->shown.size(), 1u);
    // The clock moves inside this call, with no step needed before the checks.
    ad->shown[0]("Credit", 1.0);
    EXPECT_EQ(day->Now().Hour(), 7);
    EXPECT_EQ(day->Now().Minute(), 0);
}

TEST_F(UITimeChangeBoxTest, AShowAskedForByTheBoxBelongsToItAndLapsesWhenTheBoxCloses) {
    Choose(7);
    box->changeButton->OnClick.Invoke();
    ASSERT_EQ(ad->shown.size(), 1u);
    EXPECT_TRUE(ad->shown[0].HasOwner());
    EXPECT_FALSE(ad->shown[0].IsOwnerAway());
    box->closeButton->OnClick.Invoke();
    // The closed box counts as away at once, so a reward that arrives later can be recognised as
    // having lost its owner.
    EXPECT_TRUE(ad->shown[0].IsOwnerAway());
}

TEST_F(UITimeChangeBoxTest, WithoutAGameClockTheBoxHidesAndSetsNothing) {
    Object::Destroy(day->GetSceneObject());
    Step();
    // Called with the clock already gone: it has to return quietly instead of reaching for it.
    box->UpdateTime();
    box->GetSceneObject()->SetActive(false);
    // Without a clock the box switches itself off again while being enabled, so it is already
    // inactive when this call returns.
    box->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(box->GetSceneObject()->ActiveSelf());
}

TEST_F(UITimeChangeBoxTest, TheCloseButtonHidesTheBox) {
    box->closeButton->OnClick.Invoke();
    EXPECT_FALSE(box->GetSceneObject()->ActiveSelf());
}

} // namespace
