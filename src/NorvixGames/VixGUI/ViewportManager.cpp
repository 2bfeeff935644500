/*
 * Keeps one process-wide State with the registered screens, the current viewport and the back
 * history, and applies viewport changes to the screens. The load hook subscribes OnSceneLoaded and
 * loads the UI scene; that handler registers its screens and moves its roots under a persistent
 * object. ChangeViewport then hides one viewport and shows another, and listens to the current one
 * so that screens added or removed later are shown or hidden too. The two tokens belong to the
 * current viewport and have to change with it.
 */
#include "NorvixGames/VixGUI/ViewportManager.h"

#include "NorvixGames/Utilities/HistoryStack.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace NorvixGames::VixGUI {

ENGINE_LOAD_HOOK(BeforeSceneLoad, &ViewportManager::InitializeOnLoad);

namespace {

using ViewportHistory = Utilities::HistoryStack<std::shared_ptr<Viewport>>;

struct State {
    std::vector<Engine::Ref<UIScreen>> allScreens;
    std::shared_ptr<Viewport> currentViewport;
    Engine::Event<> onViewportChanged;
    ViewportHistory viewportHistory{ViewportManager::HistoryCapacity};
    Engine::Ref<Engine::Transform> uiRoot;
    bool isLoading = false;

    Viewport::ScreenHandler::Token addToken = 0;
    Viewport::ScreenHandler::Token removeToken = 0;
    Engine::Event<Engine::Scene, Engine::LoadSceneMode>::Token sceneLoadedToken = 0;
};

void ReleaseCurrentViewport(State& state);

// Both statics are built on the first call, so the state exists whenever the start-up hook runs,
// and the shutdown hook is added once.
State& S() {
    static State state;
    static const bool hooked = (Engine::Runtime::AddShutdownHook([] {
                                    ReleaseCurrentViewport(state);
                                    if (state.sceneLoadedToken) Engine::SceneManager::SceneLoaded().Remove(state.sceneLoadedToken);
                                    state.onViewportChanged.Clear();
                                    state.sceneLoadedToken = 0;
                                    state.allScreens.clear();
                                    state.viewportHistory = ViewportHistory(ViewportManager::HistoryCapacity);
                                    state.uiRoot.Reset();
                                    state.isLoading = false;
                                }),
                                true);
    (void)hooked;
    return state;
}

// Drops the current viewport without hiding its screens or raising onViewportChanged, unlike
// ChangeViewport. The listeners go first, because the viewport may live on through other shared
// pointers.
void ReleaseCurrentViewport(State& state) {
    if (state.currentViewport) {
        state.currentViewport->OnScreenAdded.Remove(state.addToken);
        state.currentViewport->OnScreenRemoved.Remove(state.removeToken);
    }
    state.addToken = state.removeToken = 0;
    state.currentViewport.reset();
}

void UpdateViewport(const Viewport& viewport) {
    const auto& screens = viewport.Screens();
    for (size_t i = 0; i < screens.size(); ++i)
        if (UIScreen* screen = screens[i].Get())
            screen->SetSortingOrder(viewport.SortingOrderStartIndex() + static_cast<int>(i));
}

void UpdateCurrentViewport() {
    if (auto viewport = S().currentViewport) UpdateViewport(*viewport);
}

// Runs for a screen already in the list, so size() is one past the top slot: with start 10 and
// three screens it loads at 13, above the others, and the update then settles them at 10, 11 and
// 12.
void CurrentViewport_AddScreen(UIScreen* screen) {
    auto viewport = S().currentViewport;
    if (!screen || !viewport) return;
    screen->SetSortingOrder(viewport->SortingOrderStartIndex() + static_cast<int>(viewport->Screens().size()));
    screen->LoadScreen();
    UpdateCurrentViewport();
}

void CurrentViewport_RemoveScreen(UIScreen* screen) {
    if (screen) screen->UnloadScreen();
    UpdateCurrentViewport();
}

bool IsUISceneLoaded() {
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        if (Engine::SceneManager::GetSceneAt(i).Name() == ViewportManager::UI_SCENE_NAME) return true;
    return false;
}

void LoadUIScene() {
    auto& state = S();
    if (ViewportManager::IsInitialized() || state.isLoading) return;
    if (IsUISceneLoaded()) return;
    state.isLoading = true;
    Engine::SceneManager::LoadScene(ViewportManager::UI_SCENE_NAME, Engine::LoadSceneMode::Additive);
    state.isLoading = false;
}

void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
    if (scene.Name() != ViewportManager::UI_SCENE_NAME) return;
    auto& state = S();
    if (!ViewportManager::IsInitialized()) {
        const auto roots = scene.GetRootObjects();
        auto* root = Engine::SceneObject::Create("User Interface");
        // Persistent at once, so it never counts as one of the scene's roots.
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->GetTransform()->SetPositionAndRotation(Engine::Vector3::Zero(), Engine::Quaternion::Identity());
        state.uiRoot = root->GetTransform();

        state.allScreens.clear();
        for (auto* object : roots)
            for (auto* screen : object->GetComponentsInChildren<UIScreen>(false)) state.allScreens.emplace_back(screen);
        // Has to precede the unload below, or the registered screens would go with their scene.
        for (auto* object : roots) object->SetParent(root, true);
    }
    // Also reached when a root already exists: the extra copy is then dropped without registering
    // its screens.
    Engine::SceneManager::UnloadSceneAsync(scene);
}

} // namespace

const std::vector<Engine::Ref<UIScreen>>& ViewportManager::AllScreens() { return S().allScreens; }

const std::shared_ptr<Viewport>& ViewportManager::CurrentViewport() { return S().currentViewport; }

bool ViewportManager::IsInitialized() { return static_cast<bool>(S().uiRoot); }

Engine::Event<>& ViewportManager::OnViewportChanged() { return S().onViewportChanged; }

void ViewportManager::ChangeViewport(std::shared_ptr<Viewport> viewport, bool recordHistory) {
    auto& state = S();
    if (auto old = state.currentViewport) {
        for (size_t i = 0; i < old->Screens().size(); ++i) {
            if (UIScreen* screen = old->Screens()[i].Get()) screen->UnloadScreen();
            UpdateViewport(*old);
        }
        // The listeners stay on during the hiding above, and must be off before the old viewport
        // waits in the history, where changes to it should not touch the shown screens.
        old->OnScreenAdded.Remove(state.addToken);
        old->OnScreenRemoved.Remove(state.removeToken);
        state.addToken = state.removeToken = 0;
        if (recordHistory) state.viewportHistory.Push(old);
    }

    state.currentViewport = std::move(viewport);

    if (auto current = state.currentViewport) {
        state.addToken = current->OnScreenAdded.Add(&CurrentViewport_AddScreen);
        state.removeToken = current->OnScreenRemoved.Add(&CurrentViewport_RemoveScreen);
        // A copy, because LoadScreen may add or remove screens and so change the list being
        // walked.
        const Viewport::ScreenList screens = current->Screens();
        for (const auto& screen : screens) CurrentViewport_AddScreen(screen.Get());
    }

    state.onViewportChanged.Raise();
}

// Not recording the viewport being left lets repeated calls walk further back: after opening three
// viewports with recording, the calls give the second, then the first.
void ViewportManager::LoadPreviousViewport() {
    std::shared_ptr<Viewport> entry;
    S().viewportHistory.TryPop(entry);
    ChangeViewport(std::move(entry), false);
}

// The history is left as it is, so a later LoadPreviousViewport shows its newest entry, not the
// viewport cleared here.
void ViewportManager::ClearViewport() { ChangeViewport(nullptr, false); }

UIScreen* ViewportManager::GetScreen(const ScreenType& type) {
    for (const auto& screen : S().allScreens)
        if (type.Matches(screen.Get())) return screen.Get();
    throw UIScreenNotFoundException();
}

void ViewportManager::UnloadOverlay(UIScreen* screen) {
    const auto& current = S().currentViewport;
    // Checked before hiding, since a screen hidden here would still stand in the current
    // viewport's list.
    if (current && current->Contains(screen)) throw IsNotOverlayScreenException();
    screen->UnloadScreen();
}

Engine::Routine ViewportManager::WaitViewportAnimationsComplete() {
    auto viewport = S().currentViewport;
    if (!viewport) co_return;
    co_await viewport->WaitScreenAnimations();
}

void ViewportManager::InitializeOnLoad() {
    auto& state = S();
    ReleaseCurrentViewport(state);
    state.isLoading = false;
    state.allScreens.clear();
    state.viewportHistory = ViewportHistory(HistoryCapacity);

    auto& sceneLoaded = Engine::SceneManager::SceneLoaded();
    if (state.sceneLoadedToken) sceneLoaded.Remove(state.sceneLoadedToken);
    // Subscribed before LoadUIScene, whose scene is registered by this handler; the old token is
    // removed first so a second run does not handle each load twice.
    state.sceneLoadedToken = sceneLoaded.Add(&OnSceneLoaded);

    LoadUIScene();
}

} // namespace NorvixGames::VixGUI
