/*
 * Sends clicks straight to an object through PointerEvents::Click, without an event system or
 * raycast. Probes write their label and the button number to a shared list, which shows which
 * handlers ran and in what order. A probe can also destroy another component or throw during its
 * call, to check that the click copes with both.
 */
#include "engine/ui/PointerEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"

namespace {

using namespace Engine;

std::vector<std::string> clicks;

class ClickProbe : public Behaviour, public IPointerClickHandler {
public:
    std::string label;
    Ref<Component> destroyOnClick;
    void OnPointerClick(const PointerEventData& data) override {
        clicks.push_back(label + " " + std::to_string(data.Button));
        if (destroyOnClick) Object::Destroy(destroyOnClick.Get());
        // Thrown after the click is recorded, so the list still shows that the handler ran.
        if (fail) throw std::runtime_error("Cannot write record file");
    }
    bool fail = false;
};

class PointerEventsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override { clicks.clear(); }
};

TEST_F(PointerEventsTest, AClickReachesEveryLiveHandlerOnTheObjectInOrder) {
    auto* object = Make("Target");
    auto* first = object->AddComponent<ClickProbe>();
    auto* second = object->AddComponent<ClickProbe>();
    auto* third = object->AddComponent<ClickProbe>();
    first->label = "first";
    second->label = "second";
    third->label = "third";
    // The second handler is destroyed while the click is being delivered, so being alive has to be
    // checked just before each call. The third is disabled and skipped.
    first->destroyOnClick = second;
    third->SetEnabled(false);

    EXPECT_TRUE(PointerEvents::Click(object, {{}, 1}));
    EXPECT_EQ(clicks, std::vector<std::string>{"first 1"});

    // The result tells whether a handler was found. An object without one, or no object, gives
    // false.
    EXPECT_FALSE(PointerEvents::Click(Make("Nothing")));
    EXPECT_FALSE(PointerEvents::Click(nullptr));
    // The parent's handlers are not the child's.
    EXPECT_FALSE(PointerEvents::Click(Make("Child", object)));
}

TEST_F(PointerEventsTest, AFailingHandlerIsLoggedAndTheOthersStillGetTheClick) {
    auto* object = Make("Target");
    auto* failing = object->AddComponent<ClickProbe>();
    auto* next = object->AddComponent<ClickProbe>();
    failing->label = "failing";
    failing->fail = true;
    next->label = "next";
    Log::Capture log;

    // A handler that throws still counts as reached, so the result is true.
    EXPECT_TRUE(PointerEvents::Click(object));
    EXPECT_EQ(clicks, (std::vector<std::string>{"failing 0", "next 0"}));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Cannot write record file"));
}

} // namespace
