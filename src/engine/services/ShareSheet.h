#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/RuntimeService.h"

namespace Engine {

// One share of the platform's share sheet: the files handed to it.
struct ShareRequest {
    std::vector<std::filesystem::path> files;

    ShareRequest& AddFile(const std::filesystem::path& path) {
        files.push_back(path);
        return *this;
    }
};

// The platform's native share sheet, simulated: opening is asynchronous (the sheet shows on the
// main thread in a later frame) and the caller never hears back. Tests read what was shared.
class ShareSheet : public RuntimeService {
public:
    static ShareSheet& Get();

    void Open(ShareRequest request);

    int OpenCount() const { return opens; }
    // The sheets that have shown, oldest first.
    const std::vector<ShareRequest>& Shown() const { return shown; }

private:
    int opens = 0;
    std::vector<ShareRequest> shown;
};

} // namespace Engine
