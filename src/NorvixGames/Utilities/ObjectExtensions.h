/*
 * Finds a nested field at run time from a path of names, using the field lists that records expose
 * to the JSON layer. GetChildObject and Child call each other: the first handles the end of the
 * path and follows pointers, the second uses up one path element and goes on into the matching
 * field. Field types are known only at compile time, so the templates are instantiated for the
 * types that can be reached, and the names choose among them at run time.
 */
#pragma once
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "NorvixGames/Utilities/ReflectionExtensions.h"
#include "NorvixGames/Utilities/StringExtensions.h"

namespace NorvixGames::Utilities {

namespace ReflectionDetail {
// Tells which field types accept "name[index]": std::vector and std::array. Any other container
// falls to this false case, and indexing it ends in std::bad_cast.
template <class F>
struct Sequence : std::false_type {};
template <class E, class A>
struct Sequence<std::vector<E, A>> : std::true_type {};
template <class E, size_t N>
struct Sequence<std::array<E, N>> : std::true_type {};

// Tells which types the walk looks through to reach an object: raw pointers, Engine::Ref and the
// standard smart pointers. A new pointer type needs a specialisation here and a PointeeOf that can
// unwrap it.
template <class F>
struct Pointer : std::false_type {};
template <class U>
struct Pointer<U*> : std::true_type {};
template <class U>
struct Pointer<Engine::Ref<U>> : std::true_type {};
template <class U, class D>
struct Pointer<std::unique_ptr<U, D>> : std::true_type {};
template <class U>
struct Pointer<std::shared_ptr<U>> : std::true_type {};

// Gives the raw pointer without taking ownership; the result is valid only while the owner keeps
// the object.
template <class P>
auto* PointeeOf(P& pointer) {
    if constexpr (std::is_pointer_v<P>) return pointer;
    else return pointer.get();
}
// Being more specialised, this overload wins for Engine::Ref, whose accessor is spelled Get rather
// than get.
template <class U>
U* PointeeOf(Engine::Ref<U>& pointer) { return pointer.Get(); }
} // namespace ReflectionDetail

class ObjectExtensions {
public:
    // Walks a path of field names from `target`; an element "name[index]" takes that item of a
    // sequence field (nothing when the index is out of range). An empty path gives the target.
    // Reaching nothing before the path ends is std::invalid_argument("target"); a name that no
    // field has, a MissingMemberException; a last value that is not a T, std::bad_cast.
    template <class T, class Target>
    static T* GetChildObject(Target* target, std::span<const std::string> childPath) {
        // The path is used up, so this is the result. A null target is an ordinary "nothing" here,
        // while with names still to follow it is an error. A pointer field at the end is matched
        // as the pointer itself, since the unwrapping comes later.
        if (childPath.empty()) {
            if (!target) return nullptr;
            if constexpr (ReflectionDetail::FieldMatch<T, Target>::value)
                return ReflectionDetail::FieldMatch<T, Target>::Get(*target);
            else
                throw std::bad_cast();
        }
        if (!target) throw std::invalid_argument("target");
        // Following a pointer uses up no path element, so the same path goes on with the object
        // behind it. A null pointer then fails the null check in the next call.
        if constexpr (ReflectionDetail::Pointer<Target>::value) {
            return GetChildObject<T>(ReflectionDetail::PointeeOf(*target), childPath);
        } else if constexpr (Engine::Json::Record<Target>) {
            return Child<T>(*target, childPath);
        } else {
            // A value that is neither a pointer nor a record has no named fields to go into.
            throw MissingMemberException(childPath.front());
        }
    }

    template <class T, class Target>
    static T* GetChildObject(Target& target, const std::vector<std::string>& childPath) {
        return GetChildObject<T>(&target, std::span<const std::string>(childPath));
    }

private:
    // Resolves the first path element among the target's fields and hands the rest back to
    // GetChildObject. For "items[2]" the name is "items" and the index 2.
    template <class T, class Target>
    static T* Child(Target& target, std::span<const std::string> path) {
        std::string name;
        int index = -1;
        bool indexed = StringExtensions::TryParseArrayString(path.front(), name, index);
        if (!indexed) name = path.front();
        auto rest = path.subspan(1);
        bool found = false;
        T* result = nullptr;
        Engine::Json::VisitFields(target, [&]<class F>(const char* fieldName, F& field) {
            // The visitor is called for the remaining fields as well; this return makes the first
            // match the one that counts.
            if (found || name != fieldName) return;
            found = true;
            if (!indexed) {
                result = GetChildObject<T>(&field, rest);
            } else if constexpr (ReflectionDetail::Sequence<std::remove_const_t<F>>::value) {
                // An index out of range becomes a null item: the result is null if the path ends
                // here, and std::invalid_argument if more names follow.
                auto* item = index >= 0 && static_cast<size_t>(index) < field.size() ? &field[index] : nullptr;
                result = GetChildObject<T>(item, rest);
            } else {
                throw std::bad_cast();
            }
        });
        // Checked apart from the result, because a field that was found can also yield null.
        if (!found) throw MissingMemberException(name);
        return result;
    }
};

} // namespace NorvixGames::Utilities
