#pragma once
#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "NorvixGames/EditorToolkit/Attributes/FieldDrawerAttribute.h"

namespace NorvixGames::EditorToolkit::Attributes {

// The marks on the fields of one class, in the order added. A class publishes its table, beside
// its ENGINE_FIELDS list, as a static EditorMarks() returning a function-local static FieldMarks.
class FieldMarks {
public:
    struct Entry {
        std::string Field;
        std::shared_ptr<const FieldDrawerAttribute> Mark;
    };

    // A mark whose type does not allow several on one field throws std::invalid_argument when the
    // field already has one.
    template <std::derived_from<FieldDrawerAttribute> A>
    FieldMarks& Add(std::string field, A mark) & {
        if (!A::AllowMultiple)
            for (const auto& entry : entries)
                if (entry.Field == field && typeid(*entry.Mark) == typeid(A))
                    throw std::invalid_argument("This mark may be put only once on field '" + field + "'");
        entries.push_back({std::move(field), std::make_shared<const A>(std::move(mark))});
        return *this;
    }
    template <std::derived_from<FieldDrawerAttribute> A>
    FieldMarks&& Add(std::string field, A mark) && {
        return std::move(Add(std::move(field), std::move(mark)));
    }

    // The first mark on the field that is an A (or derives from it), or null.
    template <class A>
    const A* Find(std::string_view field) const {
        for (const auto& entry : entries)
            if (entry.Field == field)
                if (auto* mark = dynamic_cast<const A*>(entry.Mark.get())) return mark;
        return nullptr;
    }

    // Every mark on the field that is an A, in the order added.
    template <class A>
    std::vector<const A*> FindAll(std::string_view field) const {
        std::vector<const A*> found;
        for (const auto& entry : entries)
            if (entry.Field == field)
                if (auto* mark = dynamic_cast<const A*>(entry.Mark.get())) found.push_back(mark);
        return found;
    }

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

template <class T>
concept HasFieldMarks = requires {
    { T::EditorMarks() } -> std::same_as<const FieldMarks&>;
};

// The table of T, or an empty one when T has none.
template <class T>
const FieldMarks& FieldMarksOf() {
    if constexpr (HasFieldMarks<T>) {
        return T::EditorMarks();
    } else {
        static const FieldMarks none;
        return none;
    }
}

} // namespace NorvixGames::EditorToolkit::Attributes
