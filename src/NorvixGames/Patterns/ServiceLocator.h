#pragma once
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "NorvixGames/Patterns/IService.h"
#include "NorvixGames/Patterns/ServiceNotFoundException.h"

namespace NorvixGames::Patterns {

// Services by type. Initialize() must run before anything else; the registry is dropped again
// when a runtime ends.
class ServiceLocator {
public:
    static void Initialize();

    // Initialize(), register under T, OnInitialized(). A second service under T throws
    // std::invalid_argument after its Initialize() ran; the first stays.
    template <class T>
    static void RegisterService(std::shared_ptr<T> service) {
        static_assert(std::is_base_of_v<IService, T>);
        auto& map = Map();
        service->Initialize();
        auto [it, added] = map.try_emplace(std::type_index(typeid(T)), service);
        if (!added) throw std::invalid_argument("An item with the same key has already been added. Key: " + FullName(typeid(T)));
        service->OnInitialized();
    }

    // The service registered under exactly T; none throws ServiceNotFoundException.
    template <class T>
    static std::shared_ptr<T> GetService() {
        auto& map = Map();
        auto it = map.find(std::type_index(typeid(T)));
        if (it == map.end()) throw ServiceNotFoundException(FullName(typeid(T)));
        return std::static_pointer_cast<T>(it->second);
    }

    // Removes whatever is registered under T; the argument is not compared and no hook runs.
    template <class T>
    static void UnregisterService(const std::shared_ptr<T>& service) {
        Map().erase(std::type_index(typeid(T)));
    }

private:
    static std::string FullName(const std::type_info& type);
    using ServiceMap = std::map<std::type_index, std::shared_ptr<IService>>;
    // Throws std::logic_error before Initialize().
    static ServiceMap& Map();
    static std::optional<ServiceMap>& ServiceDict();
};

} // namespace NorvixGames::Patterns
