#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class AssetStatus { None, Succeeded, Failed };

namespace Detail {
// Delivers completions on the main thread at the runtime's fixed point, never inside the call.
void PostToMainThread(std::function<void()> work);
} // namespace Detail

// The handle of one asynchronous operation of the asset system. Copies share the operation.
// Completion callbacks run on the main thread in the order they were added; one added after
// completion runs at the next delivery point. Release is idempotent.
template <class T>
class AssetHandle {
public:
    using Callback = std::function<void(const AssetHandle<T>&)>;

    AssetHandle() = default;

    bool IsValid() const { return state && !state->released; }
    bool IsDone() const { return state && state->done; }
    AssetStatus Status() const { return state ? state->status : AssetStatus::None; }
    bool Succeeded() const { return Status() == AssetStatus::Succeeded; }
    const T& Result() const {
        static const T none{};
        return state ? state->result : none;
    }
    const std::string& Error() const {
        static const std::string none;
        return state ? state->error : none;
    }

    void OnCompleted(Callback callback) const {
        if (!IsValid()) return;
        if (!state->done) {
            state->callbacks.push_back(std::move(callback));
            return;
        }
        Detail::PostToMainThread([self = *this, callback = std::move(callback)] {
            if (self.IsValid()) callback(self);
        });
    }

    // Gives the operation's result back (an instance is destroyed); later calls do nothing.
    void Release() const {
        if (!IsValid()) return;
        state->released = true;
        state->callbacks.clear();
        if (state->onRelease) state->onRelease(*state);
    }

    // Finishes the operation now and runs its callbacks; nothing once it is done.
    void Finish(AssetStatus status, T result, std::string error = {}) const {
        if (!state || state->done) return;
        state->done = true;
        state->status = status;
        state->result = std::move(result);
        state->error = std::move(error);
        auto callbacks = std::move(state->callbacks);
        state->callbacks.clear();
        for (auto& callback : callbacks) {
            if (!IsValid()) break;
            callback(*this);
        }
    }

    friend bool operator==(const AssetHandle& a, const AssetHandle& b) { return a.state == b.state; }

    struct State {
        bool done = false;
        bool released = false;
        AssetStatus status = AssetStatus::None;
        T result{};
        std::string error;
        std::vector<Callback> callbacks;
        std::function<void(State&)> onRelease;
    };

    static AssetHandle Make(std::function<void(State&)> onRelease = {}) {
        AssetHandle handle;
        handle.state = std::make_shared<State>();
        handle.state->onRelease = std::move(onRelease);
        return handle;
    }
    State* Raw() const { return state.get(); }

private:
    std::shared_ptr<State> state;
};

} // namespace Engine
