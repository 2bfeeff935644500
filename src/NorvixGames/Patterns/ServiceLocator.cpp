/*
 * Keeps the single registry behind the header's templates in an optional, so that a registry not
 * yet initialized and an empty one stay different states.
 */
#include "NorvixGames/Patterns/ServiceLocator.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace NorvixGames::Patterns {

std::optional<ServiceLocator::ServiceMap>& ServiceLocator::ServiceDict() {
    static std::optional<ServiceMap> serviceDict;
    // A static initializer runs once, on the first call, so the hook is added a single time
    // however often the registry is fetched.
    static const bool hooked = (Engine::Runtime::AddShutdownHook([] { serviceDict.reset(); }), true);
    (void)hooked;
    return serviceDict;
}

void ServiceLocator::Initialize() {
    auto& dict = ServiceDict();
    if (!dict) dict.emplace();
    dict->clear();
}

ServiceLocator::ServiceMap& ServiceLocator::Map() {
    auto& dict = ServiceDict();
    if (!dict) throw std::logic_error("ServiceLocator is not initialized.");
    return *dict;
}

std::string ServiceLocator::FullName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle returns malloc'ed memory, so it is freed here, after its text was copied into
    // name.
    std::free(demangled);
    return name;
}

} // namespace NorvixGames::Patterns
