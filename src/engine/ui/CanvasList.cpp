/*
 * Holds the enabled canvases and hands them out in stacking order. Add, Remove and the canvas
 * setters call Changed, which recounts the input blockers at once but leaves sorting to the next
 * BottomFirst call. The input gate is covered while at least one listed canvas blocks input.
 */
#include "engine/ui/CanvasList.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/InputGate.h"
#include "engine/ui/Canvas.h"

namespace Engine {

CanvasList* CanvasList::TryGet() { return Runtime::Exists() ? &Runtime::Current().GetService<CanvasList>() : nullptr; }

CanvasList* CanvasList::Existing() {
    return Runtime::Exists() ? Runtime::Current().FindService<CanvasList>() : nullptr;
}

void CanvasList::Add(Canvas* canvas) {
    // Adding a canvas twice keeps its first entry and its place among equals.
    for (auto& e : entries)
        if (e.canvas.Get() == canvas) return;
    entries.push_back({Ref<Canvas>(canvas), ++nextSequence});
    Changed();
}

void CanvasList::Remove(Canvas* canvas) {
    // Entries whose canvas is gone are dropped along the way.
    std::erase_if(entries, [&](const Entry& e) { return !e.canvas || e.canvas.Get() == canvas; });
    Changed();
}

void CanvasList::Changed() {
    sorted = false;
    Recount();
}

void CanvasList::Recount() {
    blocking = 0;
    for (auto& e : entries)
        if (e.canvas && e.canvas->BlocksInputBelow()) ++blocking;
    InputGate::SetCovered(blocking > 0);
}

const std::vector<Canvas*>& CanvasList::BottomFirst() {
    // A canvas destroyed without being disabled first must not stay in the order.
    if (sorted && std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return !e.canvas; })) sorted = false;
    if (!sorted) {
        std::erase_if(entries, [](const Entry& e) { return !e.canvas; });
        // The band decides first, so a Hud canvas with order 100 still lies below a Screen canvas
        // with order 0. The sequence number differs for each entry, so no two compare equal and
        // the order is the same on every sort.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            const Canvas& x = *a.canvas;
            const Canvas& y = *b.canvas;
            if (x.Band() != y.Band()) return x.Band() < y.Band();
            if (x.SortingOrder() != y.SortingOrder()) return x.SortingOrder() < y.SortingOrder();
            return a.enabledAt < b.enabledAt;
        });
        ordered.clear();
        for (auto& e : entries) ordered.push_back(e.canvas.Get());
        sorted = true;
    }
    // This refers to the list's own storage, which the next rebuild overwrites; copy it to keep an
    // order for longer.
    return ordered;
}

} // namespace Engine
