/*
 * Declares a factory interface that returns shared products and rejects, at compile time, types
 * not derived from IFactoryProduct.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "NorvixGames/Patterns/IFactoryProduct.h"

namespace NorvixGames::Patterns {

template <class T>
class IFactory {
    static_assert(std::is_base_of_v<IFactoryProduct, T>);

public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<T> Create() = 0;
};

} // namespace NorvixGames::Patterns
