/*
 * Exercises the service that raises load and save events and the one that finds items by
 * identifier. Listeners count the events, and small scene items with chosen identifiers fill the
 * item list. Both services are initialised by hand before use.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Patterns/EventManager.h"
#include "Project/Scripts/Service/LoadGameEvent.h"
#include "Project/Scripts/Service/ResourcesService.h"
#include "Project/Scripts/Service/SaveGameEvent.h"
#include "Project/Scripts/Service/SaveService.h"
#include "TestSupport/RuntimeTest.h"

using NorvixGames::Patterns::EventManager;
using Project::Item;
using Project::ItemNotFoundException;
using Project::Service::ResourcesService;
using Project::Service::SaveService;

namespace {

class ServicesTest : public TestSupport::RuntimeTest {
protected:
    Item* MakeItem(const std::string& id) {
        auto* item = Make(id)->AddComponent<Item>();
        item->itemID = id;
        return item;
    }
};

TEST_F(ServicesTest, TheSaveServiceLoadsWhenSetUpAndRaisesEachEventOnRequest) {
    int loads = 0, saves = 0;
    EventManager<Project::LoadGameEvent>::AddListener(std::function<void()>([&] { ++loads; }));
    EventManager<Project::SaveGameEvent>::AddListener(std::function<void()>([&] { ++saves; }));
    SaveService service;
    service.Initialize();
    service.OnInitialized();
    // Setting up the service raises one load by itself and no save; the explicit LoadGame below
    // brings the count to 2.
    EXPECT_EQ(loads, 1);
    service.SaveGame();
    service.LoadGame();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(saves, 1);
}

TEST_F(ServicesTest, FindItemGivesTheFirstItemWithTheIdentifier) {
    ResourcesService service;
    service.Initialize();
    Item* first = MakeItem("wheel");
    service.AddItems({MakeItem("door"), first, MakeItem("wheel")});
    // Two items carry "wheel", and the one earlier in the list must win, whatever stands before
    // it.
    EXPECT_EQ(service.FindItem("wheel"), first);
    EXPECT_TRUE(Project::ItemExtension::EqualsID(*first, *service.Items().back()));
}

TEST_F(ServicesTest, FindItemThrowsNamingTheMissingIdentifier) {
    ResourcesService service;
    service.Initialize();
    auto expectMissing = [&](const std::string& id) {
        try {
            service.FindItem(id);
            // Without this line a lookup that returned normally would let the test pass unnoticed.
            ADD_FAILURE() << "found " << id;
        } catch (const ItemNotFoundException& e) {
            EXPECT_STREQ(e.what(), ("This item not found : " + id).c_str());
        }
    };
    expectMissing("spoiler"); // empty list
    Item* door = MakeItem("door");
    // The door is listed twice and removed once. Both places must go, which leaves the seat alone
    // and a size of 1.
    service.AddItems({door, door, MakeItem("seat")});
    service.RemoveItems({door});
    expectMissing("door");
    EXPECT_EQ(service.Items().size(), 1u);
}

} // namespace
