/*
 * Drives the whole engine from one frame function, Step, which advances the clocks and then runs
 * starts, fixed steps, updates, timed calls, routines, late updates, services and the end-of-frame
 * work in a fixed order. Hooks may create, disable or destroy objects at nearly any point, so
 * changes are queued, marked or blanked out and then applied at set places: pending starts before
 * the updates, list changes in Prepare, destruction, scene loads and routine clean-up in
 * EndOfFrame. Loops that call hooks work from weak references, indices or copied lists for the
 * same reason. One runtime exists at a time, reached through `current`.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneData.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Engine {

Runtime* Runtime::current = nullptr;

namespace {

// A std::exception from a hook is logged and ends only that hook, so the pass it belongs to goes
// on.
template <class F>
void Guard(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

// Lower execution order first, then the older component. The sorts and the merge in Prepare must
// all use this one order, or the merged lists lose their sorting.
bool ByOrder(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->CreationSequence() < b->CreationSequence();
}

std::vector<std::function<void()>>& ShutdownHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// The position of each bit is also the position of its list in Register and Unregister and its
// slot in `listSlot`; the three must stay in step.
constexpr uint8_t hookBits[3] = {ComponentType::UpdateHook, ComponentType::FixedUpdateHook,
                                 ComponentType::LateUpdateHook};

// Says once, at start, when the data directory cannot take a file: every save would fail.
void CheckDataDirectory() {
    namespace fs = std::filesystem;
    const fs::path directory = Application::PersistentDataPath();
    std::error_code ec;
    fs::create_directories(directory, ec);
    std::string reason;
    if (ec) {
        reason = ec.message();
    } else {
        // Creating the directory succeeds when it already exists, even if it is read-only, so only
        // a real file shows whether it can be written.
        const fs::path probe = directory / ".write-check";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            reason = std::strerror(errno);
        } else {
            // Opening can succeed on a full disk; writing two bytes finds that out.
            if (::write(fd, "ok", 2) != 2) reason = std::strerror(errno);
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    if (!reason.empty())
        Log::Error("The data directory " + directory.string() + " cannot be written (" + reason +
                   "): nothing will be saved while this lasts.");
}

} // namespace

Runtime::Runtime(RuntimeOptions options)
    : fixedDeltaTime(options.fixedDeltaTime), maximumDeltaTime(options.maximumDeltaTime) {
    // Thrown before `current` is touched. The destructor does not run for an object whose
    // constructor threw, so the runtime already in place stays current.
    if (current) throw std::logic_error("Only one Engine::Runtime may exist at a time.");
    current = this;
    updateList.index = 0;
    fixedList.index = 1;
    lateList.index = 2;
    dontDestroyScene = CreateScene("DontDestroyOnLoad", -1)->handle;
    templateScene = CreateScene("Templates", -1)->handle;
    for (auto* s : {FindScene(dontDestroyScene), FindScene(templateScene)}) {
        // Hidden scenes are refused by UnloadSceneNow and left out when a single-mode load clears
        // the others, so these two last as long as the runtime.
        s->hidden = true;
        s->loaded = true;
    }
    auto* untitled = CreateScene("Untitled", -1);
    untitled->loaded = true;
    activeScene = untitled->handle;
}

Runtime::~Runtime() {
    // Quit comes while the objects are still alive, so OnApplicationQuit can reach them.
    if (!quitting) Quit();
    shuttingDown = true;
    // Objects first (their destruction hooks may still use services), then routines, services, assets.
    for (auto& scene : scenes) {
        // Copied first, because DestroyTree takes each root out of the list being walked.
        std::vector<SceneObject*> roots;
        for (auto& r : scene->roots) roots.push_back(r.get());
        for (auto* r : roots) DestroyTree(r);
    }
    scenes.clear();
    routines.clear();
    invocations.clear();
    while (!services.empty()) services.pop_back();
    servicesByType.clear();
    for (auto& a : assets) a->MarkDestroyed();
    assets.clear();
    // Cleared only after everything is freed, since destructors and hooks may still ask for
    // Current(). The shutdown hooks below run without a runtime, so Current() throws in them.
    current = nullptr;
    Application::Quitting().Clear();
    for (auto& hook : ShutdownHooks()) hook();
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("No Engine::Runtime exists.");
    return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::AddShutdownHook(std::function<void()> hook) { ShutdownHooks().push_back(std::move(hook)); }

// ---- start-up and the frame ----------------------------------------------------------------

void Runtime::Boot() {
    if (booted) return;
    // Set before any phase runs, so a Boot call from a load hook returns at once.
    booted = true;
    CheckDataDirectory();
    LoadHooks::RunPhase(LoadPhase::BeforeSplashScreen);
    LoadHooks::RunPhase(LoadPhase::BeforeSceneLoad);
    ProcessSceneRequests(false);
    if (SceneRegistry::NameOf(0)) {
        SceneManager::LoadScene(0, LoadSceneMode::Single);
        ProcessSceneRequests(false);
    }
    LoadHooks::RunPhase(LoadPhase::AfterSceneLoad);
    ProcessSceneRequests(false);
}

void Runtime::Step(float dt) {
    if (dt < 0) dt = 0;
    ++frameCount;
    unscaledDeltaTime = dt;
    deltaTime = std::min(dt, maximumDeltaTime) * timeScale;
    unscaledTime += dt;
    realtime += dt;
    time += deltaTime;

    FrameStartWork();

    RunPendingStarts();
    // Fixed time catches up with game time in whole steps. With a step of 0.02, `fixedTime` 0 and
    // `time` 0.05, two steps run and 0.01 is left for a later frame. The small tolerance keeps
    // rounding from delaying a step that is just due, and a step length of 0 or less must skip the
    // loop, which would otherwise not end.
    while (fixedDeltaTime > 0 && fixedTime + fixedDeltaTime <= time + 1e-7) {
        fixedTime += fixedDeltaTime;
        ++fixedStepCount;
        inFixedStep = true;
        Dispatch(fixedList, &Behaviour::FixedUpdate);
        for (auto& s : services) Guard([&] { s->OnFixedStep(fixedDeltaTime); });
        ResumeRoutines(WaitKind::FixedUpdate);
        inFixedStep = false;
    }

    RunServices(&RuntimeService::OnInputUpdate);
    // A second pass, for behaviours enabled by the fixed steps or the input services, so that they
    // start before this frame's Update.
    RunPendingStarts();
    Dispatch(updateList, &Behaviour::Update);
    RunInvocations();
    // This phase also tests the timed and predicate waits, so they resume after Update and before
    // LateUpdate.
    ResumeRoutines(WaitKind::NextFrame);
    Dispatch(lateList, &Behaviour::LateUpdate);
    RunServices(&RuntimeService::OnLateFrame);
    RunServices(&RuntimeService::OnRender);
    EndOfFrame();
}

// `dt` must be above zero: otherwise the clock stands still and only quitting ends the loop.
void Runtime::RunFor(float seconds, float dt) {
    double end = unscaledTime + seconds - 1e-9;
    while (unscaledTime < end && !quitting) Step(dt);
}

// The predicate is tested before the first step, so one already true costs no frame, and once more
// after the last step before the timeout gives false.
bool Runtime::RunUntil(const std::function<bool()>& predicate, float timeout, float dt) {
    double end = unscaledTime + timeout;
    while (!predicate()) {
        if (unscaledTime >= end || quitting) return false;
        Step(dt);
    }
    return true;
}

// Zero for `maxFrames` or `maxSeconds` means no limit, and a `targetFps` of 0 or less means no
// sleep. The first step gets a dt close to zero.
void Runtime::RunRealtime(float maxSeconds, uint64_t maxFrames, float targetFps) {
    using Clock = std::chrono::steady_clock;
    auto frameLength = std::chrono::duration<double>(targetFps > 0 ? 1.0 / targetFps : 0.0);
    auto start = Clock::now();
    auto last = start;
    uint64_t frames = 0;
    while (!quitting) {
        auto now = Clock::now();
        Step(static_cast<float>(std::chrono::duration<double>(now - last).count()));
        last = now;
        ++frames;
        if (maxFrames && frames >= maxFrames) break;
        if (maxSeconds > 0 && std::chrono::duration<double>(Clock::now() - start).count() >= maxSeconds) break;
        // Measured from the start of the frame, so the work counts towards its length: at 50
        // frames a second, a 5 ms step leaves about 15 ms of sleep.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameLength));
    }
}

void Runtime::FrameStartWork() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postMutex);
        // Taken out under the lock and run outside it, so posted work may call Post itself; what
        // it adds waits for the next frame.
        work.swap(posted);
    }
    for (auto& w : work) Guard(w);
    ProcessSceneRequests(true);
    for (auto it = delayedDestroys.begin(); it != delayedDestroys.end();) {
        if (it->first <= time) {
            // With a delay of 0 this adds to `destroyQueue` and not to the list being walked, so
            // the iterator stays valid. The object goes at the end of this frame.
            if (auto* o = it->second.Get()) QueueDestroy(o, 0);
            it = delayedDestroys.erase(it);
        } else {
            ++it;
        }
    }
    RunServices(&RuntimeService::OnFrameStart);
}

void Runtime::EndOfFrame() {
    ResumeRoutines(WaitKind::EndOfFrame);
    RunServices(&RuntimeService::OnEndOfFrame);
    ProcessDestroys();
    if (assetsDestroyed) {
        assetsDestroyed = false;
        // The cache goes first: it holds plain pointers into `assets`, and testing them after the
        // assets are freed would read dead memory.
        std::erase_if(resourceCache, [](auto& entry) { return entry.second->IsDestroyed(); });
        std::erase_if(assets, [](auto& a) { return a->IsDestroyed(); });
    }
    ProcessSceneRequests(false);
    DiscardFinishedRoutines();
    if (Application::IsQuitRequested()) {
        Application::ClearQuitRequest();
        Quit();
    }
}

void Runtime::Post(std::function<void()> work) {
    std::lock_guard lock(postMutex);
    posted.push_back(std::move(work));
}

void Runtime::AddService(std::type_index key, std::unique_ptr<RuntimeService> service) {
    servicesByType[key] = service.get();
    // Keeps the list in ascending priority, with equal priorities in the order they were added: a
    // new 10 goes after the last 10 in 0, 10, 10, 20.
    auto at = std::upper_bound(services.begin(), services.end(), service->Priority(),
                               [](int p, const auto& s) { return p < s->Priority(); });
    services.insert(at, std::move(service));
}

void Runtime::RunServices(void (RuntimeService::*phase)()) {
    // By index, because a service added during the phase may move the vector's buffer.
    for (size_t i = 0; i < services.size(); ++i) Guard([&] { (services[i].get()->*phase)(); });
}

// ---- application notices ---------------------------------------------------------------

void Runtime::DeliverToAll(const std::function<void(Behaviour*)>& call) {
    // Targets are gathered before the first call, so a hook that changes scenes or trees does not
    // disturb the walk; a behaviour destroyed on the way is skipped by its empty reference.
    std::vector<Ref<Behaviour>> targets;
    for (auto& scene : scenes) {
        if (scene->handle == templateScene) continue;
        for (auto& root : scene->roots)
            root->VisitTree(false, [&](const SceneObject* o) {
                for (auto& c : o->Components())
                    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAwake() && !b->IsDestroyed())
                        targets.emplace_back(b);
                return true;
            });
    }
    for (auto& t : targets)
        if (auto* b = t.Get()) Guard([&] { call(b); });
}

void Runtime::SetApplicationPause(bool paused) {
    DeliverToAll([paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Runtime::SetApplicationFocus(bool focused) {
    DeliverToAll([focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void Runtime::Quit() {
    if (quitting) return;
    quitting = true;
    DeliverToAll([](Behaviour* b) { b->OnApplicationQuit(); });
    // Quit also runs from the destructor, where an escaping error would abort the process.
    Guard([] { Application::Quitting().Raise(); });
}

// ---- lifecycle -----------------------------------------------------------------------------

void Runtime::AwakeOne(Component* c) {
    // A component under a template or an inactive object returns below with `awakened` still
    // false, so a later activation can try again.
    if (c->awakened || c->IsDestroyed()) return;
    SceneObject* owner = c->GetSceneObject();
    if (!owner || owner->IsTemplate() || !owner->ActiveInHierarchy()) return;
    // Set before the call, so an Awake that causes another activation is not entered twice.
    c->awakened = true;
    Guard([&] { c->Awake(); });
    // Tested again after Awake, which may have disabled or destroyed the component or switched its
    // object off.
    if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled && !b->IsDestroyed() && owner->ActiveInHierarchy())
        EnableBehaviour(b);
}

void Runtime::AwakeBatch(std::vector<Component*>& components) {
    std::stable_sort(components.begin(), components.end(), ByOrder);
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (!c) continue;
        // A component that has already been awake, such as one whose object was switched off and
        // on, gets only OnEnable again.
        if (!c->awakened) AwakeOne(c);
        else if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled && !b->running && c->GetSceneObject()->ActiveInHierarchy())
            EnableBehaviour(b);
    }
}

void Runtime::ResumeAwake() {
    // Suspensions nest; only the outermost resume wakes the queue, so everything built in between
    // is sorted and woken as one batch.
    if (--awakeSuspended > 0) return;
    std::vector<Component*> batch;
    batch.swap(awakeQueue);
    AwakeBatch(batch);
}

void Runtime::EnableBehaviour(Behaviour* b) {
    if (b->running) return;
    // Set before OnEnable, so enabling from inside the hook does nothing. The test after the hook
    // catches an OnEnable that disabled or destroyed its own behaviour.
    b->running = true;
    Guard([&] { b->OnEnable(); });
    if (!b->running || b->IsDestroyed()) return;
    // A behaviour joins the hook lists only once started, so its updates do not run ahead of
    // Start; one enabled again joins directly.
    if (b->started) Register(b);
    else QueueStart(b);
}

void Runtime::DisableBehaviour(Behaviour* b) {
    if (!b->running) return;
    b->running = false;
    Unregister(b);
    Guard([&] { b->OnDisable(); });
}

void Runtime::ApplyActivation(std::vector<Component*>& woken, std::vector<Behaviour*>& disabled) {
    if (!disabled.empty()) {
        std::stable_sort(disabled.begin(), disabled.end(), ByOrder);
        std::vector<Ref<Behaviour>> refs(disabled.begin(), disabled.end());
        for (auto& ref : refs)
            if (auto* b = ref.Get()) {
                // Switching an object off ends its routines; DisableBehaviour by itself leaves
                // them running.
                StopRoutinesOf(b);
                DisableBehaviour(b);
            }
    }
    if (!woken.empty()) {
        // While a scene is being built, wakes collect here until ResumeAwake.
        if (awakeSuspended) awakeQueue.insert(awakeQueue.end(), woken.begin(), woken.end());
        else AwakeBatch(woken);
    }
}

void Runtime::QueueStart(Behaviour* b) {
    if (b->startQueued) return;
    b->startQueued = true;
    startQueue.emplace_back(b);
}

void Runtime::RunPendingStarts() {
    // A Start may enable further behaviours, which run in the next round. Eight rounds bound a
    // chain that keeps feeding itself: in a chain where each Start enables one more, the ninth
    // waits for the next call.
    for (int round = 0; round < 8 && !startQueue.empty(); ++round) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(startQueue);
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            // Empty references sort last and compare equal to each other, which keeps the ordering
            // valid for the sort.
            if (!a || !b) return static_cast<bool>(a) && !b;
            return ByOrder(a.Get(), b.Get());
        });
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            // Cleared before the tests, so a behaviour disabled ahead of its turn can be queued
            // again when it is next enabled.
            b->startQueued = false;
            if (!b->running || b->started) continue;
            b->started = true;
            Guard([&] { b->Start(); });
            if (b->running && !b->IsDestroyed()) Register(b);
        }
    }
}

void Runtime::Register(Behaviour* b) {
    uint8_t hooks = b->Type().hooks;
    HookList* lists[3] = {&updateList, &fixedList, &lateList};
    for (int k = 0; k < 3; ++k) {
        if (!(hooks & hookBits[k]) || b->listSlot[k] != -1) continue;
        lists[k]->pending.push_back(b);
        // A slot of -1 means not listed, 0 and up is a place in `items`, and -2 and below is a
        // place in `pending`. The third pending entry, index 2, is stored as -4, and Unregister
        // gets back -2 - (-4) = 2.
        b->listSlot[k] = -2 - static_cast<int>(lists[k]->pending.size() - 1);
    }
}

void Runtime::Unregister(Behaviour* b) {
    HookList* lists[3] = {&updateList, &fixedList, &lateList};
    for (int k = 0; k < 3; ++k) {
        int slot = b->listSlot[k];
        if (slot == -1) continue;
        // Blanked and not erased: the places of the others stay right, and a Dispatch under way
        // can step over the gap. Prepare closes it later.
        if (slot >= 0) lists[k]->items[slot] = nullptr;
        else lists[k]->pending[-2 - slot] = nullptr;
        lists[k]->dirty = true;
        b->listSlot[k] = -1;
    }
}

void Runtime::Prepare(HookList& list) {
    if (!list.dirty && list.pending.empty()) return;
    auto& items = list.items;
    if (list.dirty) std::erase(items, nullptr);
    std::erase(list.pending, nullptr);
    // `items` is already sorted, so only the newcomers are sorted and then merged in.
    if (!list.pending.empty()) {
        std::stable_sort(list.pending.begin(), list.pending.end(), ByOrder);
        size_t middle = items.size();
        items.insert(items.end(), list.pending.begin(), list.pending.end());
        std::inplace_merge(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(middle), items.end(), ByOrder);
        list.pending.clear();
    }
    // Closing gaps and merging move entries, and former pending ones still carry negative slots,
    // so all the places are written anew.
    for (size_t i = 0; i < items.size(); ++i) items[i]->listSlot[list.index] = static_cast<int>(i);
    list.dirty = false;
}

void Runtime::Dispatch(HookList& list, void (Behaviour::*hook)()) {
    Prepare(list);
    // Behaviours registered during the pass go to `pending`, so they first run at the next
    // dispatch of this list.
    size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list.items[i];
        if (!b) continue;
        try {
            (b->*hook)();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

// ---- destruction ---------------------------------------------------------------------------

void Runtime::QueueDestroy(Object* object, float delay) {
    // Delays count in game time, so a time scale of 0 holds them. The entry keeps a weak
    // reference, and an object destroyed sooner is simply dropped.
    if (delay > 0) {
        delayedDestroys.emplace_back(time + delay, Ref<Object>(object));
        return;
    }
    // Several requests for the same object give one queue entry.
    if (object->pendingDestroy) return;
    object->pendingDestroy = true;
    destroyQueue.emplace_back(object);
}

void Runtime::ProcessDestroys() {
    // Destruction hooks may destroy more; those go in the same pass.
    for (size_t i = 0; i < destroyQueue.size(); ++i)
        if (auto* o = destroyQueue[i].Get()) o->DestroyNow();
    destroyQueue.clear();
}

void Runtime::DestroyComponents(std::vector<Component*> components,
                                const std::function<bool(const Component*)>& doomed) {
    std::stable_sort(components.begin(), components.end(), ByOrder);
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    // Asked anew in each pass, because a hook in an earlier pass may have moved the component out;
    // with no `doomed` function, all that still exist are due.
    auto due = [&](const Component* c) { return c && (!doomed || doomed(c)); };
    for (auto& ref : refs)
        if (auto* b = dynamic_cast<Behaviour*>(ref.Get()); due(b) && b->running) DisableBehaviour(b);
    // What never had its Awake gets no OnDestroy. This pass starts only after the whole group has
    // had its OnDisable.
    for (auto& ref : refs)
        if (auto* c = ref.Get(); due(c) && c->awakened) Guard([&] { c->OnDestroy(); });
    for (auto& ref : refs)
        if (auto* b = dynamic_cast<Behaviour*>(ref.Get()); due(b)) {
            // Last, so that routines and timed calls begun by OnDisable or OnDestroy are ended
            // too.
            StopRoutinesOf(b);
            Unregister(b);
            CancelInvocations(b, nullptr);
        }
}

void Runtime::DestroyTree(SceneObject* root) {
    if (root->IsDestroyed()) return;
    std::vector<SceneObject*> objects;
    root->VisitTree(true, [&](const SceneObject* o) {
        objects.push_back(const_cast<SceneObject*>(o));
        return true;
    });
    std::vector<Component*> components;
    for (auto* o : objects)
        for (auto& c : o->components)
            if (!c->IsDestroyed()) components.push_back(c.get());
    // A hook may move an object out of the tree (a seated driver put down by the vehicle's hook):
    // what has left before its turn is no longer part of this destruction.
    auto inTree = [root](const SceneObject* o) { return o == root || o->IsChildOf(root); };
    DestroyComponents(components, [&](const Component* c) { return inTree(c->GetSceneObject()); });
    std::vector<Component*> spared;
    for (auto* c : components) {
        // A hook may have destroyed this one already.
        if (c->IsDestroyed()) continue;
        if (inTree(c->GetSceneObject())) c->MarkDestroyed();
        else spared.push_back(c);
    }
    for (auto* o : objects)
        if (!o->IsDestroyed() && inTree(o)) o->MarkDestroyed();
    // Spared behaviours that were disabled on the way run again where they now are.
    if (!spared.empty()) AwakeBatch(spared);
    if (FindScene(root->Root()->sceneHandle) || root->parent) {
        // The scene or parent gives up its ownership first; releasing `self` then frees what is
        // still in the tree.
        auto self = root->DetachFromOwner();
        self.reset();
    }
}

// ---- routines ------------------------------------------------------------------------------

RoutineId Runtime::StartRoutine(Routine routine, Behaviour* owner) {
    // An id of 0 stands for no routine.
    if (!routine.IsValid()) return 0;
    auto record = std::make_unique<RoutineRecord>();
    RoutineRecord* rec = record.get();
    rec->id = ++nextRoutineId;
    rec->root = std::move(routine);
    auto handle = rec->root.Raw();
    // Needed before the first resume: the routine's waits write where it stopped through this
    // pointer. The record is held by unique_ptr, so its address survives growth of the list.
    handle.promise().record = rec;
    rec->leaf = handle;
    rec->owner = owner;
    if (owner) rec->ownerHandle = owner->Handle();
    // Listed before it runs, so a StopRoutinesOf call made from its first steps finds it.
    routines.push_back(std::move(record));
    Resume(*rec);
    return rec->id;
}

void Runtime::Resume(RoutineRecord& rec) {
    // Keeps a nested step from resuming a routine already on the stack, and
    // DiscardFinishedRoutines from freeing its frame.
    rec.running = true;
    rec.leaf.resume();
    rec.running = false;
    // The root decides, not the leaf: a child that ends hands control back to its parent, and an
    // error no parent caught ends up in the root's promise.
    auto root = rec.root.Raw();
    if (!root.done()) return;
    rec.stopped = true;
    if (auto error = root.promise().exception) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("A routine ended with an unknown exception.");
        }
    }
}

void Runtime::ResumeRoutines(WaitKind phase) {
    // Routines started during the pass are left for a later one. Indices stay good when the list
    // grows, and the record itself does not move.
    size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord& rec = *routines[i];
        if (rec.stopped || rec.running) continue;
        // The owner is gone, so the routine must not touch it again.
        if (rec.ownerHandle && !rec.ownerHandle->target) {
            rec.stopped = true;
            continue;
        }
        bool due = false;
        switch (rec.wait) {
        case WaitKind::FixedUpdate: due = phase == WaitKind::FixedUpdate && fixedStepCount > rec.frame; break;
        case WaitKind::EndOfFrame: due = phase == WaitKind::EndOfFrame; break;
        // The child's own wait replaces this kind in the shared record, so nothing is resumed from
        // here.
        case WaitKind::Child: break;
        case WaitKind::NextFrame: due = phase == WaitKind::NextFrame && frameCount > rec.frame; break;
        // The frame test makes even a wait of 0 seconds last until the next frame. A 0.5 second
        // wait begun at 2.0 stores 2.5; with frames at 2.2, 2.4 and 2.6 it resumes at 2.6.
        case WaitKind::Seconds: due = phase == WaitKind::NextFrame && frameCount > rec.frame && time >= rec.until; break;
        case WaitKind::SecondsRealtime:
            due = phase == WaitKind::NextFrame && frameCount > rec.frame && realtime >= rec.until;
            break;
        case WaitKind::Until:
            if (phase == WaitKind::NextFrame && frameCount > rec.frame) {
                bool value = false;
                try {
                    value = rec.predicate();
                } catch (const std::exception& e) {
                    Log::Exception(e);
                    // A predicate that throws ends its routine; otherwise it would throw again
                    // every frame.
                    rec.stopped = true;
                    continue;
                }
                due = value == rec.predicateValue;
            }
            break;
        }
        if (due) Resume(rec);
    }
}

void Runtime::StopRoutine(RoutineId id) {
    // Only marked, so a routine may stop itself: it runs on to its next wait, and its frame is
    // freed at the end of the frame.
    for (auto& r : routines)
        if (r->id == id) r->stopped = true;
}

void Runtime::StopRoutinesOf(const Behaviour* owner) {
    for (auto& r : routines)
        if (r->owner == owner && r->ownerHandle) r->stopped = true;
}

size_t Runtime::RoutineCount() const {
    return std::count_if(routines.begin(), routines.end(), [](auto& r) { return !r->stopped; });
}

void Runtime::DiscardFinishedRoutines() {
    std::erase_if(routines, [](auto& r) { return r->stopped && !r->running; });
}

// ---- timed calls ---------------------------------------------------------------------------

void Runtime::AddInvocation(Behaviour* owner, const std::string& name, float delay, float rate,
                            std::function<void()> call) {
    // The owner is kept twice: the weak reference tells whether it still lives, the plain pointer
    // is a key for cancelling and is not followed here. A negative delay counts as 0.
    invocations.push_back({Ref<Behaviour>(owner), owner, name, time + std::max(0.f, delay), rate, std::move(call)});
}

void Runtime::CancelInvocations(const Behaviour* owner, const std::string* name) {
    // Only marked, because RunInvocations may be walking the list by index when a call cancels. A
    // null name matches all of the owner's calls.
    for (auto& i : invocations)
        if (i.ownerKey == owner && (!name || i.name == *name)) i.cancelled = true;
}

bool Runtime::HasInvocation(const Behaviour* owner, const std::string* name) const {
    for (auto& i : invocations)
        if (!i.cancelled && i.ownerKey == owner && (!name || i.name == *name) && i.owner) return true;
    return false;
}

void Runtime::RunInvocations() {
    // The list's buffer is kept from frame to frame; a call that steps the runtime gets its own.
    std::vector<size_t> due = std::move(dueInvocations);
    due.clear();
    for (size_t i = 0; i < invocations.size(); ++i)
        if (!invocations[i].cancelled && invocations[i].due <= time + 1e-9) due.push_back(i);
    // Equal times keep the order they were added in; a stable sort would ask for a buffer.
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return invocations[a].due < invocations[b].due || (invocations[a].due == invocations[b].due && a < b);
    });
    for (size_t index : due) {
        if (invocations[index].cancelled) continue;
        if (!invocations[index].owner) {
            invocations[index].cancelled = true;
            continue;
        }
        // Out of the list while it runs (a call may add to the list), back for its next time.
        auto call = std::move(invocations[index].call);
        const bool repeats = invocations[index].repeat > 0;
        // Counted from the due time, not from now, so late frames cause no drift: a call due at
        // 1.0 with a rate of 0.5 that runs at 1.1 is next due at 1.5. A call far behind catches up
        // by one run per frame.
        if (repeats) invocations[index].due += invocations[index].repeat;
        else invocations[index].cancelled = true;
        Guard(call);
        // A call that cancelled itself gets its function back too, but its mark stands and the
        // entry is removed below.
        if (repeats && index < invocations.size() && !invocations[index].call) invocations[index].call = std::move(call);
    }
    std::erase_if(invocations, [](const Invocation& i) { return i.cancelled; });
    dueInvocations = std::move(due);
}

// ---- scenes --------------------------------------------------------------------------------

SceneData* Runtime::FindScene(int handle) const {
    for (auto& s : scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

SceneData* Runtime::CreateScene(const std::string& name, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = ++nextSceneHandle;
    scene->name = name;
    scene->buildIndex = buildIndex;
    // Scenes are held by unique_ptr, so a SceneData pointer stays good when the list grows.
    scenes.push_back(std::move(scene));
    return scenes.back().get();
}

void Runtime::UnloadSceneNow(int handle) {
    SceneData* scene = FindScene(handle);
    if (!scene || scene->hidden) return;
    // By handle: a hook may destroy or move another root on the way.
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : scene->roots) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (auto* root = r.Get()) DestroyTree(root);
    // Cleared first, so the search for a new active scene cannot pick this one. With no other
    // visible scene loaded, the active handle stays 0.
    scene->loaded = false;
    if (activeScene == handle) {
        activeScene = 0;
        for (auto& s : scenes)
            if (!s->hidden && s->loaded) {
                activeScene = s->handle;
                break;
            }
    }
    // Raised before the scene's data is erased, so listeners can still look it up by handle.
    Guard([&] { SceneManager::SceneUnloaded().Raise(Scene(handle)); });
    std::erase_if(scenes, [handle](auto& s) { return s->handle == handle; });
}

void Runtime::ProcessSceneRequests(bool frameStart) {
    if (frameStart) {
        // A request made during one frame becomes ready at the start of the next and is activated
        // at that frame's end, if activation is allowed.
        for (auto& r : loadRequests)
            if (!r.ready) {
                r.ready = true;
                r.operation->SetProgress(0.9f);
            }
        return;
    }
    while (!loadRequests.empty()) {
        LoadRequest& r = loadRequests.front();
        // Loads go strictly in order: a request that may not activate yet also holds back those
        // behind it.
        if (!r.immediate && !(r.ready && r.operation->AllowSceneActivation())) break;
        // Moved out and erased first, because activation may add requests and leave `r` dangling.
        LoadRequest request = std::move(r);
        loadRequests.erase(loadRequests.begin());
        ActivateLoad(request);
    }
    // Taken as a whole, so unloads asked for by the hooks below wait for the next call.
    auto unloads = std::move(unloadRequests);
    unloadRequests.clear();
    for (auto& u : unloads) {
        UnloadSceneNow(u.sceneHandle);
        u.operation->Complete();
    }
}

void Runtime::ActivateLoad(LoadRequest& request) {
    const SceneRegistry::Builder* builder = SceneRegistry::BuilderOf(request.sceneName);
    if (request.mode == LoadSceneMode::Single) {
        // Handles are copied, since each unload erases from `scenes`.
        std::vector<int> loaded;
        for (auto& s : scenes)
            if (!s->hidden) loaded.push_back(s->handle);
        for (int h : loaded) UnloadSceneNow(h);
    }
    SceneData* scene = CreateScene(request.sceneName, request.buildIndex);
    int handle = scene->handle;
    // Saved and put back, so a build started inside another returns to the outer scene.
    int previousBuilding = buildingScene;
    buildingScene = handle;
    // Holds back Awake until the builder is done and the scene is loaded and perhaps active, so an
    // Awake can find the objects built after its own.
    SuspendAwake();
    if (builder) Guard(*builder);
    buildingScene = previousBuilding;
    // Looked up again by handle, as the builder may have removed the scene.
    if (auto* s = FindScene(handle)) s->loaded = true;
    int previousActive = activeScene;
    if (request.mode == LoadSceneMode::Single || !FindScene(activeScene)) activeScene = handle;
    ResumeAwake();
    if (previousActive != activeScene)
        Guard([&] { SceneManager::ActiveSceneChanged().Raise(Scene(previousActive), Scene(activeScene)); });
    Guard([&] { SceneManager::SceneLoaded().Raise(Scene(handle), request.mode); });
    request.operation->SetScene(Scene(handle));
    // Completed last, after the objects are awake, the events are raised and the scene is set.
    request.operation->Complete();
}

} // namespace Engine
