/*
 * Keeps three lists of name and value pairs, one each for vectors, floats and textures, all served
 * by the same two templates. Put overwrites the entry of that name or appends a new one, so a name
 * occurs at most once per list, though it may be in several lists at once.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace Engine {

// Named shader values held by a material or a property block. Colours and vectors share one
// store, as a colour is a four-component vector. Lists stay tiny, so lookups are linear.
class ShaderProperties {
public:
    void SetVector(std::string_view name, Vector4 value) { Put(vectors, name, value); }
    void SetFloat(std::string_view name, float value) { Put(floats, name, value); }
    // Setting a null texture still stores an entry, so Has then reports the name and Empty is
    // false.
    void SetTexture(std::string_view name, Texture* value) { Put(textures, name, Ref<Texture>(value)); }

    // Null means the name is not set, which differs from a stored zero. The pointer leads into the
    // list itself, so it must not be kept across a Set call, which may move the entries, or across
    // Clear.
    const Vector4* FindVector(std::string_view name) const { return Find(vectors, name); }
    const float* FindFloat(std::string_view name) const { return Find(floats, name); }
    const Ref<Texture>* FindTexture(std::string_view name) const { return Find(textures, name); }

    bool Has(std::string_view name) const {
        return Find(vectors, name) || Find(floats, name) || Find(textures, name);
    }
    bool Empty() const { return vectors.empty() && floats.empty() && textures.empty(); }
    void Clear() {
        vectors.clear();
        floats.clear();
        textures.clear();
    }

private:
    template <class T>
    struct Entry {
        std::string name;
        T value;
    };
    template <class T>
    static const T* Find(const std::vector<Entry<T>>& list, std::string_view name) {
        for (auto& e : list)
            if (e.name == name) return &e.value;
        return nullptr;
    }
    template <class T>
    static void Put(std::vector<Entry<T>>& list, std::string_view name, T value) {
        for (auto& e : list)
            if (e.name == name) {
                e.value = std::move(value);
                return;
            }
        list.push_back({std::string(name), std::move(value)});
    }

    std::vector<Entry<Vector4>> vectors;
    std::vector<Entry<float>> floats;
    std::vector<Entry<Ref<Texture>>> textures;
};

} // namespace Engine
