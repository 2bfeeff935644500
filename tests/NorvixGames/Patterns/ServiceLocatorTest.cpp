/*
 * Exercises a static service registry that has to be initialised before use and ends with the
 * runtime. Registering calls the service's Initialize, adds the entry under the template type,
 * then calls OnInitialized. Lookup and removal go by that type as well, not by the object.
 * RecordingService writes its hook calls to the fixture's log, which makes the order visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "NorvixGames/Patterns/ServiceLocator.h"
#include "TestSupport/RuntimeTest.h"

using namespace NorvixGames::Patterns;

namespace {

struct RecordingService : IService {
    explicit RecordingService(std::vector<std::string>& log) : log(log) {}
    void Initialize() override { log.push_back("init"); }
    void OnInitialized() override {
        // Looks itself up from inside the hook, which works only if the entry was added before the
        // hook runs.
        registeredWhenTold = static_cast<bool>(ServiceLocator::GetService<RecordingService>());
        log.push_back("initialized");
    }
    // Held by reference, so the vector has to outlive the last hook call.
    std::vector<std::string>& log;
    bool registeredWhenTold = false;
};

struct OtherService : IService {
    void Initialize() override {}
    void OnInitialized() override {}
};

class ServiceLocatorTest : public TestSupport::RuntimeTest {
protected:
    std::vector<std::string> log;
};

TEST_F(ServiceLocatorTest, EveryOperationFailsBeforeInitialize) {
    auto service = std::make_shared<OtherService>();
    EXPECT_THROW(ServiceLocator::RegisterService(service), std::logic_error);
    EXPECT_THROW(ServiceLocator::GetService<OtherService>(), std::logic_error);
    EXPECT_THROW(ServiceLocator::UnregisterService(service), std::logic_error);
}

TEST_F(ServiceLocatorTest, RegistrationRunsHooksAroundTheEntry) {
    ServiceLocator::Initialize();
    auto service = std::make_shared<RecordingService>(log);
    ServiceLocator::RegisterService(service);

    EXPECT_EQ(log, (std::vector<std::string>{"init", "initialized"}));
    EXPECT_TRUE(service->registeredWhenTold);
    EXPECT_EQ(ServiceLocator::GetService<RecordingService>(), service);
}

TEST_F(ServiceLocatorTest, SecondRegistrationFailsAfterItsInitializeAndKeepsTheFirst) {
    ServiceLocator::Initialize();
    auto first = std::make_shared<RecordingService>(log);
    ServiceLocator::RegisterService(first);
    log.clear();

    auto second = std::make_shared<RecordingService>(log);
    EXPECT_THROW(ServiceLocator::RegisterService(second), std::invalid_argument);
    // Initialize ran before the duplicate was found, so a rejected service has already done that
    // work; its OnInitialized is not reached.
    EXPECT_EQ(log, std::vector<std::string>{"init"});
    EXPECT_EQ(ServiceLocator::GetService<RecordingService>(), first);
}

TEST_F(ServiceLocatorTest, LookupIsByExactRegistrationType) {
    ServiceLocator::Initialize();
    auto service = std::make_shared<OtherService>();
    // The explicit type argument is the key, so the entry sits under IService although the object
    // is an OtherService.
    ServiceLocator::RegisterService<IService>(service);

    EXPECT_EQ(ServiceLocator::GetService<IService>(), service);
    try {
        ServiceLocator::GetService<OtherService>();
        FAIL() << "expected ServiceNotFoundException";
    } catch (const ServiceNotFoundException& e) {
        // The message is the qualified name of the type asked for, including the anonymous
        // namespace it lives in.
        EXPECT_STREQ(e.what(), "(anonymous namespace)::OtherService");
    }
}

TEST_F(ServiceLocatorTest, UnregisterRemovesByTypeAlone) {
    ServiceLocator::Initialize();
    auto registered = std::make_shared<OtherService>();
    ServiceLocator::RegisterService(registered);

    // A different object of the same type removes the entry; the argument serves only to give the
    // type.
    ServiceLocator::UnregisterService(std::make_shared<OtherService>());
    EXPECT_THROW(ServiceLocator::GetService<OtherService>(), ServiceNotFoundException);
    // Removing a type that has no entry is accepted quietly.
    EXPECT_NO_THROW(ServiceLocator::UnregisterService(registered));
}

TEST_F(ServiceLocatorTest, InitializeEmptiesAndRuntimeEndForgetsTheRegistry) {
    ServiceLocator::Initialize();
    ServiceLocator::RegisterService(std::make_shared<OtherService>());
    // A repeated Initialize drops the earlier entries but leaves the registry usable, so lookup
    // reports a missing service.
    ServiceLocator::Initialize();
    EXPECT_THROW(ServiceLocator::GetService<OtherService>(), ServiceNotFoundException);

    ServiceLocator::RegisterService(std::make_shared<OtherService>());
    // The old runtime is ended before a new one is built; assigning make_unique directly would
    // construct the second while the first was still alive.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    EXPECT_THROW(ServiceLocator::GetService<OtherService>(), std::logic_error);
}

} // namespace
