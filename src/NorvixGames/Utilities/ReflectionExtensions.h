#pragma once
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace NorvixGames::Utilities {
struct ReflectionAccess;
}

// A field list that reflection reads own fields first, then the base's (and so on down):
//     class Module : public ModuleBase { Slot a, b; REFLECTION_FIELDS_WITH_BASE(ModuleBase, a, b) };
// It is an ENGINE_FIELDS_WITH_BASE list as well (the JSON form still writes the base's fields
// first). A class without a base list uses ENGINE_FIELDS.
#define REFLECTION_FIELDS_WITH_BASE(Base, ...)                                                                \
    ENGINE_FIELDS_WITH_BASE(Base, __VA_ARGS__)                                                               \
    friend struct ::NorvixGames::Utilities::ReflectionAccess;                                                \
    using ReflectionFieldsBase = Base;

namespace NorvixGames::Utilities {

// No field or property of that name.
class MissingMemberException : public std::exception {
public:
    explicit MissingMemberException(std::string memberName)
        : memberName(std::move(memberName)), message("Missing member: " + this->memberName) {}
    const std::string& MemberName() const { return memberName; }
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string memberName;
    std::string message;
};

// A field whose type is assignable to T, and the T it holds.
template <class T>
struct FieldOfType {
    const char* Name;
    // The field itself when its type derives from T; the object a pointer field points at
    // (nothing when it holds nothing).
    T* Value;
};

// Which field types hold a T: T, the types deriving from it, and pointers to them (raw, Ref,
// unique and shared).
namespace ReflectionDetail {
template <class T, class F>
struct FieldMatch {
    static constexpr bool value = std::is_base_of_v<T, F> || std::is_same_v<T, F>;
    static T* Get(F& field) { return &field; }
};
template <class T, class U>
struct FieldMatch<T, U*> {
    static constexpr bool value = std::is_base_of_v<T, U> || std::is_same_v<T, U>;
    static T* Get(U* field) { return field; }
};
template <class T, class U>
struct FieldMatch<T, Engine::Ref<U>> {
    static constexpr bool value = std::is_base_of_v<T, U> || std::is_same_v<T, U>;
    static T* Get(const Engine::Ref<U>& field) { return field.Get(); }
};
template <class T, class U, class D>
struct FieldMatch<T, std::unique_ptr<U, D>> {
    static constexpr bool value = std::is_base_of_v<T, U> || std::is_same_v<T, U>;
    static T* Get(const std::unique_ptr<U, D>& field) { return field.get(); }
};
template <class T, class U>
struct FieldMatch<T, std::shared_ptr<U>> {
    static constexpr bool value = std::is_base_of_v<T, U> || std::is_same_v<T, U>;
    static T* Get(const std::shared_ptr<U>& field) { return field.get(); }
};
} // namespace ReflectionDetail

// Reaches field lists, and the base named by REFLECTION_FIELDS_WITH_BASE, in private sections.
struct ReflectionAccess {
    template <class Target>
    static constexpr bool HasBase = requires { typename Target::ReflectionFieldsBase; };

    template <class Target>
    static auto Base(Target& target) -> typename Target::ReflectionFieldsBase& {
        return static_cast<typename Target::ReflectionFieldsBase&>(target);
    }
};

// Reads the members of objects through their declared field lists (ENGINE_FIELDS and
// REFLECTION_FIELDS_WITH_BASE), as run-time reflection would.
class ReflectionExtensions {
public:
    // The fields of `target` whose type is T or derives from T (or points to such an object), the
    // class's own fields in declaration order, then those of each base class.
    template <class T, class Target>
    static std::vector<FieldOfType<T>> GetFieldInfosByType(Target& target) {
        static_assert(Engine::Json::Record<Target>, "List the fields with ENGINE_FIELDS or REFLECTION_FIELDS_WITH_BASE");
        std::vector<FieldOfType<T>> out;
        Collect<T>(target, out);
        return out;
    }

    // The values of those fields, in the same order; a pointer field holding nothing gives null.
    template <class T, class Target>
    static std::vector<T*> GetFieldsByType(Target& target) {
        std::vector<T*> out;
        for (auto& field : GetFieldInfosByType<T>(target)) out.push_back(field.Value);
        return out;
    }

    // The field named `fieldName` as T (null when a pointer field holds nothing). A field of
    // another type is a std::bad_cast; no such field, a MissingMemberException.
    template <class T, class Target>
    static T* GetFieldValue(Target& target, std::string_view fieldName) {
        static_assert(Engine::Json::Record<Target>, "List the fields with ENGINE_FIELDS or REFLECTION_FIELDS_WITH_BASE");
        T* value = nullptr;
        bool found = false, matched = false;
        Engine::Json::VisitFields(target, [&]<class F>(const char* name, F& field) {
            if (found || fieldName != name) return;
            found = true;
            if constexpr (ReflectionDetail::FieldMatch<T, std::remove_const_t<F>>::value) {
                matched = true;
                value = ReflectionDetail::FieldMatch<T, std::remove_const_t<F>>::Get(field);
            }
        });
        if (!found) throw MissingMemberException(std::string(fieldName));
        if (!matched) throw std::bad_cast();
        return value;
    }

private:
    template <class T, class Target>
    static void Collect(Target& target, std::vector<FieldOfType<T>>& out) {
        if constexpr (!Engine::Json::Record<Target>) {
            return;
        } else if constexpr (ReflectionAccess::HasBase<Target>) {
            auto& base = ReflectionAccess::Base(target);
            // A class deriving from one with a base list may declare a list of its own that
            // leaves out its bases: then the base's fields do not lead its list.
            std::vector<const void*> baseFields, allFields;
            Engine::Json::VisitFields(base, [&](const char*, auto& field) { baseFields.push_back(&field); });
            Engine::Json::VisitFields(target, [&](const char*, auto& field) { allFields.push_back(&field); });
            bool listsBase = baseFields.size() <= allFields.size() &&
                             std::equal(baseFields.begin(), baseFields.end(), allFields.begin());
            CollectOwn<T>(target, listsBase ? baseFields.size() : 0, out);
            if (listsBase) Collect<T>(base, out);
        } else {
            CollectOwn<T>(target, 0, out);
        }
    }

    // The fields of the target's list after the first `skip`.
    template <class T, class Target>
    static void CollectOwn(Target& target, size_t skip, std::vector<FieldOfType<T>>& out) {
        size_t index = 0;
        Engine::Json::VisitFields(target, [&]<class F>(const char* name, F& field) {
            if (index++ < skip) return;
            if constexpr (ReflectionDetail::FieldMatch<T, std::remove_const_t<F>>::value)
                out.push_back({name, ReflectionDetail::FieldMatch<T, std::remove_const_t<F>>::Get(field)});
        });
    }
};

} // namespace NorvixGames::Utilities
