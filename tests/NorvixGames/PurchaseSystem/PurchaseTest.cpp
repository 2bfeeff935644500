/*
 * Checks buying with a currency, first through PurchaseByCurrency and then through a BuyButton
 * that is clicked. A purchase touches three things: the balance, the stored owned flag and the
 * notices sent to listeners. The tests verify that these change together or not at all, including
 * when a write is made to fail. The base fixture prepares a balance of 0, an item priced at 300
 * credits, and counters for purchase notices and shortfall events, and the button fixture adds its
 * widgets on top.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <limits>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/Patterns/EventManager.h"
#include "NorvixGames/PurchaseSystem/IPurchasableExtensions.h"
#include "NorvixGames/PurchaseSystem/NotEnoughMoneyEvent.h"
#include "NorvixGames/PurchaseSystem/PaidObject.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "NorvixGames/VixGUI/BuyButton.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/WriteFaults.h"
#include "engine/ui/UI.h"

using namespace NorvixGames::PurchaseSystem;
using NorvixGames::CurrencySystem::GameCurrency;
using NorvixGames::CurrencySystem::GameCurrencyRef;
using NorvixGames::CurrencySystem::GameCurrencySettings;

namespace {

using TestSupport::PrintTo;

class PurchaseTest : public TestSupport::RuntimeTest {
protected:
    GameCurrency* credit = nullptr;
    PaidObject item;
    std::vector<float> shortfalls;
    int purchasedNotices = 0;

    void SetUp() override {
        credit = GameCurrencySettings::FindCurrency("credit");
        ASSERT_NE(credit, nullptr);
        credit->SetValueWithoutNotify(0);
        item.Identifier = "car_7";
        // The credit price comes second, so a purchase must search the list for the paying
        // currency and cannot simply take the first entry.
        item.prices = {PriceData{50, GameCurrencyRef("gem")}, PriceData{300, GameCurrencyRef("credit")}};
        item.OnPurchased().Add([this] { ++purchasedNotices; });
        // The event carries the full price and not the missing part: with 0 credits and a price of
        // 300, the recorded value is 300.
        NorvixGames::Patterns::EventManager<NotEnoughMoneyEvent>::AddListener(
            std::function<void(const NotEnoughMoneyEvent&)>([this](const NotEnoughMoneyEvent& e) { shortfalls.push_back(e.TotalPrice); }));
    }
};

// One row of the purchase table: the first three fields after the name set up the purchase, the
// last three are what must come out of it.
struct PurchaseCase {
    const char* name;
    bool purchaseOnInit;
    bool creditPrice;
    float money;
    PurchaseResult result;
    float moneyAfter;
    bool ownedAfter;
};

class PurchaseTableTest : public PurchaseTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseTableTest, ChecksFundsTakesTheMoneyAndStoresTheFlag) {
    const auto& c = GetParam();
    item.purchaseOnInit = c.purchaseOnInit;
    // This drops the credit price and leaves only the gem price, so paying in credits finds no
    // match.
    if (!c.creditPrice) item.prices.pop_back();
    credit->SetValueWithoutNotify(c.money);
    EXPECT_EQ(IPurchasableExtensions::PurchaseByCurrency(item, *credit), c.result);
    EXPECT_FLOAT_EQ(credit->Value(), c.moneyAfter);
    EXPECT_EQ(item.IsPurchased(), c.ownedAfter);
    // Only a completed purchase may notify, and exactly once. An item that was already owned stays
    // silent.
    EXPECT_EQ(purchasedNotices, c.result == PurchaseResult::Complete ? 1 : 0);
}

// The prices in the item give the boundary: 299 is one short of 300 and stays untouched, while 300
// is enough and leaves 0. An infinite balance minus 300 would still be infinite, so that purchase
// has to fail without giving the item.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseTableTest,
    ::testing::Values(PurchaseCase{"AlreadyBought", true, true, 1000, PurchaseResult::AlreadyPurchased, 1000, true},
                      PurchaseCase{"NoPriceInTheCurrency", false, false, 1000, PurchaseResult::UnexpectedMoneyType, 1000, false},
                      PurchaseCase{"Short", false, true, 299, PurchaseResult::NotEnoughMoney, 299, false},
                      PurchaseCase{"ExactAtTheSecondPrice", false, true, 300, PurchaseResult::Complete, 0, true},
                      PurchaseCase{"InfiniteBalance", false, true, std::numeric_limits<float>::infinity(),
                                   PurchaseResult::NotSaved, std::numeric_limits<float>::infinity(), false}),
    TestSupport::CaseName());

TEST_F(PurchaseTest, ANegativePriceIsAFailedPurchaseThatTakesAndGivesNothing) {
    credit->SetValueWithoutNotify(1000);
    // The last entry is the credit price. Subtracting -300 from 1000 would raise the balance to
    // 1300, so the purchase must be refused before any money moves.
    item.prices.back().Value = -300;
    Engine::Log::Capture log;
    EXPECT_EQ(IPurchasableExtensions::PurchaseByCurrency(item, *credit), PurchaseResult::NotSaved);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "price(-300) must not be negative"));
    EXPECT_FLOAT_EQ(credit->Value(), 1000.f);
    EXPECT_FALSE(item.IsPurchased());
    EXPECT_EQ(purchasedNotices, 0);
}

TEST_F(PurchaseTest, APurchaseWhoseSaveFailsTakesAndGivesNothing) {
    credit->SetValueWithoutNotify(1000);
    Engine::ScopedWriteFaults faults;
    // One rename fails as if the disk were full. The purchase must then leave the balance in
    // memory at 1000 as well, not at 700.
    Engine::WriteFaults::FailNext(Engine::WriteStep::Rename, ENOSPC, 1);
    EXPECT_EQ(IPurchasableExtensions::PurchaseByCurrency(item, *credit), PurchaseResult::NotSaved);
    EXPECT_FLOAT_EQ(credit->Value(), 1000.f);
    EXPECT_FALSE(item.IsPurchased());
    EXPECT_EQ(purchasedNotices, 0);
}

TEST_F(PurchaseTest, AReturnedItemStaysReturnedOverItsOwnedDefault) {
    // This flag makes an item count as owned when nothing else is recorded. The return has to be
    // recorded as an explicit "not owned", or the default would bring the item back.
    item.purchaseOnInit = true;
    item.Return();
    EXPECT_FALSE(item.IsPurchased());
}

TEST_F(PurchaseTest, WhenTheOwnedFlagCannotBeStoredTheMoneyIsGivenBack) {
    credit->SetValueWithoutNotify(500);
    // A directory where the record file should go makes the write fail.
    std::filesystem::create_directories(NorvixGames::QuickDatabase::QuickDBConstants::DATABASE_PATH() / "car_7_purchase.data" / "x");
    // Here the failure arrives as an exception, not as a NotSaved result. The price of 300 would
    // leave 200, so a balance of 500 shows that the money was returned before the exception left
    // the call.
    EXPECT_ANY_THROW(IPurchasableExtensions::PurchaseByCurrency(item, *credit));
    EXPECT_FLOAT_EQ(credit->Value(), 500.f);
    EXPECT_EQ(purchasedNotices, 0);
}

TEST_F(PurchaseTest, NonFiniteAmountsAreRefusedLikeNegativeOnes) {
    credit->SetValueWithoutNotify(10);
    // NaN needs its own check, because any ordered comparison with it is false and a test for
    // amounts below zero would let it through.
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        credit->Increase(bad, true);
        credit->Decrease(bad, true);
    }
    EXPECT_FLOAT_EQ(credit->Value(), 10.f);
}

class BuyButtonTest : public PurchaseTest {
protected:
    NorvixGames::VixGUI::BuyButton* buy = nullptr;
    Engine::Button* button = nullptr;
    Engine::Text* text = nullptr;
    std::vector<std::string> trace;

    void SetUp() override {
        // The base set-up comes first because it finds the currency and prices the item that the
        // button tests use.
        PurchaseTest::SetUp();
        auto* object = Make("Buy");
        button = object->AddComponent<Engine::Button>();
        buy = object->AddComponent<NorvixGames::VixGUI::BuyButton>();
        text = Make("Price", object)->AddComponent<Engine::Text>();
        buy->priceText = text;
    }
};

TEST_F(BuyButtonTest, APlainPricePaysSavesAndCallsBackAndShortFundsRaiseOneEvent) {
    credit->SetValueWithoutNotify(1500);
    buy->Initialize(*credit, 1500, [&] { trace.push_back("bought"); });
    EXPECT_EQ(text->GetText(), "1,500 CR");
    button->Click();
    EXPECT_EQ(trace, std::vector<std::string>{"bought"});
    EXPECT_FLOAT_EQ(credit->Value(), 0.f);
    // The stored value is loaded into a copy, so the check reads what was saved and leaves the
    // live currency alone.
    GameCurrency reloaded = *credit;
    reloaded.LoadValue();
    EXPECT_FLOAT_EQ(reloaded.Value(), 0.f);

    // The balance is now 0, so this click must raise the event with the price of 1500 and must not
    // run the callback again.
    button->Click();
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_EQ(shortfalls, std::vector<float>{1500.f});
}

TEST_F(BuyButtonTest, ReinitializingReplacesTheHandlerButKeepsSceneBoundListeners) {
    credit->SetValueWithoutNotify(1000);
    int sceneClicks = 0;
    auto* counter = Make("Counter")->AddComponent<Engine::Button>();
    // This listener is attached as a scene would bind it, not by BuyButton, so initializing the
    // button again must not remove it.
    button->OnClick.AddPersistentListener<Engine::Button>(counter, std::function<void(Engine::Button*)>([&](Engine::Button*) { ++sceneClicks; }));
    buy->Initialize(*credit, 700, {});
    // Only the latest price may be charged: 1000 - 200 = 800. If the first handler were still
    // attached, 700 more would be due on the same click.
    buy->Initialize(*credit, 200, {});
    button->Click();
    EXPECT_FLOAT_EQ(credit->Value(), 800.f);
    EXPECT_EQ(sceneClicks, 1);
}

TEST_F(BuyButtonTest, ThePurchasableFormBuysOnceAndRaisesTheShortfallAtItsPrice) {
    // An item without prices cannot be sold for credits, so Initialize() throws at once and does
    // not wait for a click. The static local keeps the item alive beyond the lambda that returns
    // it.
    EXPECT_THROW(buy->Initialize(*credit, *[] { static PaidObject none; return &none; }(), {}), UnexpectedCurrencyType);
    buy->Initialize(*credit, item, [&] { trace.push_back("bought"); });
    // The balance is still 0 from the set-up, so the first click only reports the shortfall.
    button->Click();
    EXPECT_EQ(shortfalls, std::vector<float>{300.f});
    credit->SetValueWithoutNotify(700);
    // The first of these two clicks pays 300 out of 700. The item is owned by the second, which
    // must neither charge nor call back, so 400 remains.
    button->Click();
    button->Click();
    EXPECT_EQ(trace, std::vector<std::string>{"bought"});
    EXPECT_FLOAT_EQ(credit->Value(), 400.f);
}

TEST_F(BuyButtonTest, BothFormsTellThePlayerWhenAPurchaseCannotBeSavedAndCallNothing) {
    credit->SetValueWithoutNotify(1000);
    Engine::ScopedWriteFaults faults;
    // Every fsync fails, not just the next one, so the purchases of both forms run into the fault.
    Engine::WriteFaults::FailEvery(Engine::WriteStep::Fsync, EIO);
    for (int form = 0; form < 2; ++form) {
        if (form == 0) buy->Initialize(*credit, 300, [&] { trace.push_back("plain"); });
        else buy->Initialize(*credit, item, [&] { trace.push_back("purchasable"); });
        // A new capture for each form keeps the message logged by the first from satisfying the
        // check for the second.
        Engine::Log::Capture log;
        button->Click();
        EXPECT_TRUE(log.Contains(NorvixGames::VixGUI::BuyButton::NOT_SAVED_MESSAGE)) << "form " << form;
    }
    EXPECT_TRUE(trace.empty());
    EXPECT_FLOAT_EQ(credit->Value(), 1000.f);
    EXPECT_FALSE(item.IsPurchased());
}

} // namespace
