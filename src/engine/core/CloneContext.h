#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace Engine::Detail {

// Active while an object tree is copied: which original handle became which copy, and every Ref
// copied meanwhile, so that references inside the tree can be pointed at the copies afterwards.
struct CloneContext {
    std::unordered_map<const ObjectHandle*, std::shared_ptr<ObjectHandle>> map;
    std::vector<std::shared_ptr<ObjectHandle>*> refs;

    void Retarget() {
        for (auto* ref : refs) {
            auto it = map.find(ref->get());
            if (it != map.end()) *ref = it->second;
        }
    }
};

} // namespace Engine::Detail
