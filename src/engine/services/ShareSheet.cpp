/*
 * Counts an open during the call, but lists the request as shown only when the posted task runs.
 */
#include "engine/services/ShareSheet.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Engine {

ShareSheet& ShareSheet::Get() { return Runtime::Current().GetService<ShareSheet>(); }

void ShareSheet::Open(ShareRequest request) {
    ++opens;
    Runtime::Current().Post([this, request = std::move(request)]() mutable { shown.push_back(std::move(request)); });
}

} // namespace Engine
