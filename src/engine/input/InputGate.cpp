/*
 * Decides whether an action may be read while UI covers the game. SetCovered records the change
 * from covered to open with its frame number, IsCovered combines that with the current flag, and
 * Blocks lets listed actions through. The state is shared by the whole process, and a runtime
 * shutdown resets its cover flags and frame.
 */
#include "engine/input/InputGate.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

struct State {
    bool covered = false;
    // Tells a real opening in frame 0 from the initial openedAt of 0.
    bool wasCovered = false;
    uint64_t openedAt = 0;
    std::vector<std::string> allowed;
};

State& S() {
    static State state;
    static const bool hooked = (Runtime::AddShutdownHook([] {
                                    state.covered = state.wasCovered = false;
                                    state.openedAt = 0;
                                }),
                                true);
    (void)hooked;
    return state;
}

uint64_t Frame() { return Runtime::Exists() ? Time::FrameCount() : 0; }

} // namespace

void InputGate::SetCovered(bool covered) {
    auto& s = S();
    // Only the change to open is stamped: opened in frame 100, the gate still reads covered in 100
    // and is open from 101.
    if (s.covered && !covered) {
        s.wasCovered = true;
        s.openedAt = Frame();
    }
    s.covered = covered;
}

bool InputGate::IsCovered() {
    auto& s = S();
    return s.covered || (s.wasCovered && s.openedAt == Frame());
}

bool InputGate::Blocks(std::string_view action) {
    if (!IsCovered()) return false;
    const auto& allowed = S().allowed;
    return std::find(allowed.begin(), allowed.end(), action) == allowed.end();
}

void InputGate::AllowWhileCovered(std::string_view action) {
    auto& allowed = S().allowed;
    if (std::find(allowed.begin(), allowed.end(), action) == allowed.end()) allowed.emplace_back(action);
}

const std::vector<std::string>& InputGate::AllowedWhileCovered() { return S().allowed; }

} // namespace Engine
