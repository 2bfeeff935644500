#include "app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/PointerRouting.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/input/TouchInput.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace Drive {

namespace {

using Engine::KeyCode;

KeyCode FromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    default: return KeyCode::None;
    }
}

// Controller inputs in the order of the binding table's names.
const SDL_GameControllerButton PadButtonCodes[] = {
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
const SDL_GameControllerAxis PadAxisCodes[] = {
    SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

constexpr float MouseLookScale = 0.05f; // axis units per pixel of motion in one frame
constexpr float MouseWheelScale = 0.1f; // axis units per wheel notch

} // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_GLContext gl = nullptr;
    Engine::GLRenderer* glRenderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    SDL_GameController* pad = nullptr;
    Engine::InputBindings bindings;
    std::vector<uint8_t> pixels;
    bool captured = false;
    float mouseDx = 0.f, mouseDy = 0.f, wheel = 0.f;
    bool fireHeld = false;
    std::vector<std::pair<std::string, float>> padAxes;

    ~Impl() {
        if (pad) SDL_GameControllerClose(pad);
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    // Window pixels to screen pixels, origin bottom-left and y up.
    Engine::Vector2 ToScreen(float x, float y) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        return {x * Engine::Screen::Width() / std::max(w, 1),
                Engine::Screen::Height() - y * Engine::Screen::Height() / std::max(h, 1)};
    }

    void Resize() {
        int w = 0, h = 0;
        if (gl) SDL_GL_GetDrawableSize(window, &w, &h);
        else SDL_GetRendererOutputSize(renderer, &w, &h);
        if (w > 0 && h > 0) Engine::Screen::SetResolution(w, h);
    }

    void FeedPad() {
        if (!pad) return;
        // An action fed by several sticks or triggers takes the one pushed furthest.
        padAxes.clear();
        for (auto& binding : bindings.pad) {
            auto& buttons = Engine::InputBindings::PadButtons();
            auto& axes = Engine::InputBindings::PadAxes();
            if (auto b = std::find(buttons.begin(), buttons.end(), binding.control); b != buttons.end()) {
                bool held = SDL_GameControllerGetButton(pad, PadButtonCodes[b - buttons.begin()]);
                Engine::TouchInput::SetButton(binding.action, held);
            } else if (auto a = std::find(axes.begin(), axes.end(), binding.control); a != axes.end()) {
                float value = SDL_GameControllerGetAxis(pad, PadAxisCodes[a - axes.begin()]) / 32767.f;
                if (std::abs(value) < 0.15f) value = 0.f;
                if (binding.inverted) value = -value;
                auto it = std::find_if(padAxes.begin(), padAxes.end(),
                                       [&](const auto& entry) { return entry.first == binding.action; });
                if (it == padAxes.end()) padAxes.emplace_back(binding.action, value);
                else if (std::abs(value) > std::abs(it->second)) it->second = value;
            }
        }
        // 0 in the dead zone, so a released stick lets go and the keyboard's value shows again.
        for (auto& [action, value] : padAxes) Engine::TouchInput::SetAxis(action, value);
    }
};

bool Window::DisplayAvailable() {
    auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> Window::Open(const std::string& title, const Engine::InputBindings& bindings,
                                     std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->bindings = bindings;
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    Engine::Screen::Width(), Engine::Screen::Height(),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
    if (!impl->renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !impl->pad; ++i)
        if (SDL_IsGameController(i)) impl->pad = SDL_GameControllerOpen(i);
    impl->Resize();
    SDL_StartTextInput();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

namespace {

// A context of the given profile and version on the window, made current; null when the driver
// has none.
SDL_GLContext MakeContext(SDL_Window* window, int profile, int major, int minor) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    return SDL_GL_CreateContext(window);
}

} // namespace

std::unique_ptr<Window> Window::OpenGL(const std::string& title, const Engine::InputBindings& bindings, bool hidden,
                                       std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->bindings = bindings;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    Engine::Screen::Width(), Engine::Screen::Height(),
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                                        (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE));
    if (!impl->window) {
        error = std::string("cannot open an OpenGL window: ") + SDL_GetError();
        return nullptr;
    }
    impl->gl = MakeContext(impl->window, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
    if (!impl->gl) impl->gl = MakeContext(impl->window, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
    if (!impl->gl) {
        error = std::string("no OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // The game keeps its own pace; waiting for the display would stall a script.
    SDL_GL_SetSwapInterval(0);
    if (!hidden) {
        for (int i = 0; i < SDL_NumJoysticks() && !impl->pad; ++i)
            if (SDL_IsGameController(i)) impl->pad = SDL_GameControllerOpen(i);
        impl->Resize();
        SDL_StartTextInput();
    }
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::HasGLContext() const { return impl->gl != nullptr; }

void Window::SetGLRenderer(Engine::GLRenderer* renderer) { impl->glRenderer = renderer; }

void Window::PresentGL() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl->window, &w, &h);
    if (impl->glRenderer) impl->glRenderer->PresentToWindow(w, h);
    SDL_GL_SwapWindow(impl->window);
}

Window::Window(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
Window::~Window() = default;

bool Window::TakeScreenshotRequest() {
    bool requested = screenshotRequested;
    screenshotRequested = false;
    return requested;
}

void Window::PumpEvents(bool liveInput) {
    impl->mouseDx = impl->mouseDy = impl->wheel = 0.f;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: impl->Resize(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Runtime::Current().SetApplicationFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Runtime::Current().SetApplicationFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: Engine::Runtime::Current().SetApplicationPause(true); break;
            case SDL_WINDOWEVENT_RESTORED: Engine::Runtime::Current().SetApplicationPause(false); break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key = FromSdl(e.key.keysym.sym);
            if (key == KeyCode::F12 && e.type == SDL_KEYDOWN && !e.key.repeat) screenshotRequested = true;
            if (!liveInput || key == KeyCode::None || e.key.repeat) break;
            // Tab frees the pointer captured for mouse look.
            if (key == KeyCode::Tab && e.type == SDL_KEYDOWN && impl->captured) {
                impl->captured = false;
                SDL_SetRelativeMouseMode(SDL_FALSE);
            }
            Engine::Input::SetKey(key, e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN) RouteKey(key);
            break;
        }
        case SDL_TEXTINPUT:
            if (liveInput) RouteText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (!liveInput || e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_RIGHT && e.type == SDL_MOUSEBUTTONDOWN) {
                impl->captured = !impl->captured;
                SDL_SetRelativeMouseMode(impl->captured ? SDL_TRUE : SDL_FALSE);
            } else if (e.button.button == SDL_BUTTON_LEFT) {
                impl->fireHeld = e.type == SDL_MOUSEBUTTONDOWN;
                if (!impl->captured)
                    RoutePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                                 impl->ToScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (!liveInput || e.motion.which == SDL_TOUCH_MOUSEID) break;
            impl->mouseDx += e.motion.xrel;
            impl->mouseDy -= e.motion.yrel;
            if (!impl->captured) RoutePointer(PointerPhase::Move, 0, impl->ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (!liveInput) break;
            {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                impl->wheel += static_cast<float>(e.wheel.y);
                RouteScroll(impl->ToScreen(x, y), {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (!liveInput) break;
            int w = 1, h = 1;
            SDL_GetWindowSize(impl->window, &w, &h);
            PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                          : PointerPhase::Move;
            RoutePointer(phase, 1 + static_cast<int>(e.tfinger.fingerId % 1000),
                         impl->ToScreen(e.tfinger.x * w, e.tfinger.y * h));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (!impl->pad) impl->pad = SDL_GameControllerOpen(e.cdevice.which);
            break;
        }
    }
    if (!liveInput) return;
    if (!impl->bindings.mouseX.empty())
        Engine::TouchInput::SetAxis(impl->bindings.mouseX, impl->captured ? impl->mouseDx * MouseLookScale : 0.f);
    if (!impl->bindings.mouseY.empty())
        Engine::TouchInput::SetAxis(impl->bindings.mouseY, impl->captured ? impl->mouseDy * MouseLookScale : 0.f);
    // The mouse's own axes, for cameras that read the mouse whether or not it is captured.
    Engine::TouchInput::SetAxis("Mouse X", impl->mouseDx * MouseLookScale);
    Engine::TouchInput::SetAxis("Mouse Y", impl->mouseDy * MouseLookScale);
    Engine::TouchInput::SetAxis("Mouse ScrollWheel", impl->wheel * MouseWheelScale);
    Engine::TouchInput::SetButton("Fire1", impl->fireHeld);
    impl->FeedPad();
}

void Window::Present() {
    if (impl->gl) {
        PresentGL();
        return;
    }
    auto& screen = Engine::RenderService::Get().ScreenBuffer();
    int w = screen.Width(), h = screen.Height();
    if (w <= 0 || h <= 0) return;
    if (!impl->texture || impl->textureWidth != w || impl->textureHeight != h) {
        if (impl->texture) SDL_DestroyTexture(impl->texture);
        impl->texture = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        impl->textureWidth = w;
        impl->textureHeight = h;
    }
    if (!impl->texture) return;
    // The buffer's first row is the bottom one; the window's is the top one.
    const auto& colors = screen.ColorBuffer();
    impl->pixels.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(&impl->pixels[static_cast<size_t>(h - 1 - y) * w * 4], &colors[static_cast<size_t>(y) * w],
                    static_cast<size_t>(w) * 4);
    SDL_UpdateTexture(impl->texture, nullptr, impl->pixels.data(), w * 4);
    SDL_RenderClear(impl->renderer);
    SDL_RenderCopy(impl->renderer, impl->texture, nullptr, nullptr);
    SDL_RenderPresent(impl->renderer);
}

} // namespace Drive
