/*
 * Checks that a paid item view shows the owned or the for-sale object according to its item, and
 * that it copes when the item dies first. The tests own the items through unique_ptr and give the
 * view only a raw pointer, so they decide when an item disappears.
 */
#include <gtest/gtest.h>

#include <memory>

#include "NorvixGames/PurchaseSystem/PaidItemView.h"
#include "NorvixGames/PurchaseSystem/PaidObject.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"

using namespace NorvixGames::PurchaseSystem;

namespace {

class PaidItemViewTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        owned = Make("Owned");
        notOwned = Make("For Sale");
        view = Make("View")->AddComponent<PaidItemView>();
        view->purchasedState = owned;
        view->notPurchasedState = notOwned;
    }
    static std::unique_ptr<PaidObject> Item(const char* id) {
        auto item = std::make_unique<PaidObject>();
        item->Identifier = id;
        return item;
    }
    Engine::SceneObject* owned = nullptr;
    Engine::SceneObject* notOwned = nullptr;
    PaidItemView* view = nullptr;
};

TEST_F(PaidItemViewTest, FollowsThePurchaseOfItsItem) {
    auto item = Item("car_1");
    view->Initialize(item.get());
    EXPECT_FALSE(owned->ActiveSelf());
    EXPECT_TRUE(notOwned->ActiveSelf());
    item->Purchase();
    EXPECT_TRUE(owned->ActiveSelf());
    EXPECT_FALSE(notOwned->ActiveSelf());
}

TEST_F(PaidItemViewTest, AnItemDestroyedWhileShownReadsAsNoneAndCanBeReplacedOrDropped) {
    auto item = Item("car_1");
    view->Initialize(item.get());
    // The item is destroyed while the view still shows it. The view must notice this by itself and
    // report null, not a dangling pointer.
    item.reset();
    EXPECT_EQ(view->Item(), nullptr);

    auto next = Item("car_2");
    int changes = 0;
    // It starts out non-null, so the null found later must have come from the callback.
    IPurchasable* oldSeen = next.get();
    view->OnItemChanged.Add([&](IPurchasable* old, IPurchasable*) {
        ++changes;
        oldSeen = old;
    });
    view->Initialize(next.get());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(oldSeen, nullptr);
    EXPECT_EQ(view->Item(), next.get());
    // The item goes before the view, so tearing the view down must not touch it. The Step() lets
    // the destruction run.
    next.reset();
    Engine::Object::Destroy(view->GetSceneObject());
    Step();
}

} // namespace
