#pragma once
#include <exception>
#include <string>

namespace NorvixGames::Patterns {

// No service is registered under the requested type; the message is the type's full name.
class ServiceNotFoundException : public std::exception {
public:
    explicit ServiceNotFoundException(std::string typeName) : message(std::move(typeName)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

} // namespace NorvixGames::Patterns
