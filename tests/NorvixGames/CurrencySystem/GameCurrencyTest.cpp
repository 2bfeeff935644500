#include <gtest/gtest.h>

#include "TestSupport/CaseName.h"

#include <filesystem>
#include <limits>

#include "NorvixGames/AudioSystem/AudioManager.h"
#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/CurrencySystem/UIGameCurrencyValue.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace NorvixGames::CurrencySystem;
using NorvixGames::AudioSystem::AudioManager;
using NorvixGames::AudioSystem::AudioType;

namespace {

using TestSupport::PrintTo;

class GameCurrencyTest : public TestSupport::RuntimeTest {
protected:
    GameCurrency currency;
    std::vector<std::pair<float, float>> changes;

    void SetUp() override {
        currency.Identifier = "test_credit";
        currency.Name = "Credit";
        currency.OnValueChange.Add([this](float o, float n) { changes.emplace_back(o, n); });
    }
};

TEST_F(GameCurrencyTest, AFirstRunLoadsTheInitialValueWithoutNoticeOrSound) {
    currency.initialValue = 500;
    currency.LoadValue();
    EXPECT_FLOAT_EQ(currency.Value(), 500.f);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(NorvixGames::QuickDatabase::QuickDB::Has("test_credit"));
}

TEST_F(GameCurrencyTest, IncreaseAndDecreaseNotifySaveAndDoNotCheckFunds) {
    currency.Increase(0, true);
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{0.f, 0.f}}));
    EXPECT_TRUE(NorvixGames::QuickDatabase::QuickDB::Has("test_credit"));

    currency.Increase(40, true);
    EXPECT_FALSE(currency.HasMoney(100));
    EXPECT_TRUE(currency.HasMoney(40));
    currency.Decrease(100, true);
    EXPECT_FLOAT_EQ(currency.Value(), -60.f);

    GameCurrency reloaded;
    reloaded.Identifier = "test_credit";
    reloaded.initialValue = 999;
    reloaded.LoadValue();
    EXPECT_FLOAT_EQ(reloaded.Value(), -60.f);
}

TEST_F(GameCurrencyTest, NegativeAmountsAreLoggedAndChangeNothing) {
    Log::Capture log;
    currency.Increase(-5, true);
    currency.Decrease(-2.5f, true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Credit: value(-5) must be greater than zero"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Credit: value(-2.5) must be greater than zero"));
    EXPECT_FLOAT_EQ(currency.Value(), 0.f);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(NorvixGames::QuickDatabase::QuickDB::Has("test_credit"));
}

TEST_F(GameCurrencyTest, NonFiniteAmountsAndResultsAreRefusedAndTheSavedBalanceStays) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float max = std::numeric_limits<float>::max();
    currency.Increase(max, true);
    changes.clear();
    const std::string saved = NorvixGames::QuickDatabase::QuickDB::GetDataString("test_credit");
    Log::Capture log;
    currency.Increase(inf, true);
    currency.Decrease(inf, true);
    currency.Increase(std::numeric_limits<float>::quiet_NaN(), true);
    currency.Increase(max, true); // the sum is past the largest float
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Credit: value(inf) must be a finite number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Credit: value(3.4028235e+38) would take the balance out of range"));
    EXPECT_EQ(currency.Value(), max);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(NorvixGames::QuickDatabase::QuickDB::GetDataString("test_credit"), saved);

    GameCurrency reloaded;
    reloaded.Identifier = "test_credit";
    reloaded.LoadValue();
    EXPECT_EQ(reloaded.Value(), max);
}

TEST_F(GameCurrencyTest, TheRisingOrFallingSoundPlaysOnItsPooledSource) {
    AudioManager::Initialize();
    AudioType::Data up, down;
    up.Clip = AudioClip::Create("up", 1.f);
    down.Clip = AudioClip::Create("down", 1.f);
    currency.incrementAudio = AudioType::Create("Up", up);
    currency.decrementAudio = AudioType::Create("Down", down);
    auto& audio = AudioService::Get();
    currency.Increase(10, false);
    currency.Increase(0, false);
    currency.Decrease(3, false);
    EXPECT_EQ(audio.PlayCount("up"), 1);
    EXPECT_EQ(audio.PlayCount("down"), 1);
}

struct FormatCase {
    const char* name;
    float value;
    int decimals;
    bool prefix, suffix, thousands;
    char16_t decimalSeparator, thousandSeparator;
    const char* expected;
};

class CurrencyFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CurrencyFormatTest, FormatsAsTheRulesSay) {
    const auto& c = GetParam();
    GameCurrency currency;
    currency.Prefix = "$";
    currency.Suffix = " CR";
    currency.DecimalSeparator = c.decimalSeparator;
    currency.ThousandSeparator = c.thousandSeparator;
    EXPECT_EQ(currency.ToStringVal(c.value, c.decimals, c.prefix, c.suffix, c.thousands), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrencyFormatTest,
                         ::testing::Values(
                             FormatCase{"SwappedSeparators", 1234.5f, 2, false, false, true, u',', u'.', "1.234,50"},
                             FormatCase{"SwappedWithoutGrouping", 1234.5f, 2, false, false, false, u',', u'.', "1234,50"},
                             FormatCase{"PrefixAndSuffix", 1500, 0, true, true, true, u'.', u',', "$1,500 CR"},
                             FormatCase{"Grouped", 1500, 0, false, false, true, u'.', u',', "1,500"},
                             FormatCase{"NegativeMillions", -1234567.25f, 1, false, false, true, u'.', u',', "-1,234,567.2"},
                             FormatCase{"RoundsUpIntoANewGroup", 999.996f, 2, false, false, true, u'.', u',', "1,000.00"},
                             FormatCase{"HalfToEvenWithSuffix", 12.5f, 0, false, true, false, u'.', u' ', "12 CR"},
                             FormatCase{"NonAsciiSeparator", 1000, 0, false, false, true, u'.', u'\u00A0', "1\u00A0000"},
                             FormatCase{"PaddedDecimals", 5, 3, false, false, true, u'.', u',', "5.000"}),
                         TestSupport::CaseName());

class CurrencySettingsTest : public TestSupport::RuntimeTest {};

TEST_F(CurrencySettingsTest, TheShippedCreditLoadsAndReferencesResolveIt) {
    auto currencies = GameCurrencySettings::Currencies();
    ASSERT_EQ(currencies.size(), 1u);
    GameCurrencyRef ref(currencies[0]->Identifier);
    EXPECT_EQ(ref.GetBase(), currencies[0]);
    GameCurrencyRef missing("nothing");
    EXPECT_EQ(missing.GetBase(), nullptr);
    EXPECT_EQ(currencies[0]->Name, "Credit");
}

TEST_F(CurrencySettingsTest, TheValueLabelFollowsTheCurrencyWhileEnabled) {
    auto* credit = GameCurrencySettings::Currencies().at(0);
    credit->LoadValue();
    auto* label = UI::CreateUIObject("label")->GetSceneObject();
    label->SetActive(false);
    auto* text = label->AddComponent<Text>();
    auto* value = label->AddComponent<UIGameCurrencyValue>();
    value->Currency = GameCurrencyRef(credit->Identifier);
    value->enableSuffix = true;
    label->SetActive(true);
    EXPECT_EQ(text->GetText(), credit->ToStringVal(false, true));
    credit->Increase(1500, false);
    EXPECT_EQ(text->GetText(), "1,500 CR");
    label->SetActive(false);
    credit->Increase(1, false);
    EXPECT_EQ(text->GetText(), "1,500 CR");
}

} // namespace
