#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeService.h"

namespace Engine {

class Canvas;

// The enabled canvases of the runtime, kept as they are enabled and disabled, and the one order in
// which they are drawn and hit: by band, then sorting order, then the one enabled later on top.
class CanvasList : public RuntimeService {
public:
    // The current runtime's list, made on first use; null when no runtime exists.
    static CanvasList* TryGet();
    // The list when one was made, else null (nothing is enabled then).
    static CanvasList* Existing();

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    // A band or sorting order changed, or a canvas started or stopped blocking input.
    void Changed();

    // Every enabled canvas, bottom first (nested ones too; the drawer takes the roots). Valid until
    // the next change of a canvas.
    const std::vector<Canvas*>& BottomFirst();
    // Some enabled canvas blocks input below it.
    bool AnyBlocksInputBelow() const { return blocking > 0; }

private:
    struct Entry {
        Ref<Canvas> canvas;
        uint64_t enabledAt = 0;
    };
    void Recount();

    std::vector<Entry> entries;
    std::vector<Canvas*> ordered;
    bool sorted = true;
    uint64_t nextSequence = 0;
    int blocking = 0;
};

} // namespace Engine
