/*
 * Opens an SDL window, either with a plain pixel surface or with an OpenGL context, and then
 * serves it frame by frame. PumpEvents drains SDL's queue and splits the input two ways: key, axis
 * and button state goes to the engine's input classes, while pointers, scrolls, text and key
 * presses go to the UI through the Route functions. Present then shows the latest picture, by a
 * buffer swap with a context or by CopyFrame into the surface without one. The SDL handles and the
 * input state kept between events live in Impl, whose destructor also undoes a half-finished
 * opening. Controllers join after the first Present.
 */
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

// Maps an SDL key to the engine's code, or to None, which PumpEvents drops. Letters, digits and F1
// to F12 are mapped by offset, so KeyCode must keep each of those runs contiguous and in the same
// order as SDL's. SDLK_c, for instance, is SDLK_a + 2 and becomes KeyCode::A + 2.
KeyCode FromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    // SDLK_AC_BACK, the back key of phones and some keyboards, acts as Escape.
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
// FeedPad uses the position of a name in PadAxes() as the index into this table, so the two lists
// must keep the same order and length. The same holds for PadButtonCodes and PadButtons().
const SDL_GameControllerAxis PadAxisCodes[] = {
    SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

// Eight pixels at a time in the processor's vector registers (its widest where it has them): red
// and blue change places.
__attribute__((target_clones("avx2", "default"))) void SwapRedBlue(const uint32_t* src, uint32_t* dst, int count) {
    // A GCC/Clang vector type of 32 bytes, which is eight 32-bit pixels; arithmetic on it works on
    // all eight lanes at once.
    typedef uint32_t Lanes __attribute__((vector_size(32)));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        Lanes v;
        // memcpy rather than a cast, because a row of pixels need not start on the 32-byte
        // boundary the vector type assumes. The store below does the same.
        std::memcpy(&v, src + x, sizeof v);
        // Red moves up 16 bits, blue moves down 16, green stays, and alpha is forced to full.
        // Bytes 11 22 33 44 in memory read as 0x44332211 on a little-endian machine and come out
        // as 0xFF112233.
        v = 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
        std::memcpy(dst + x, &v, sizeof v);
    }
    // The pixels left over when count is not a multiple of eight: of 1283, the loop above does
    // 1280 and this one the last 3. Both loops must keep the same formula, or the right edge would
    // differ in colour.
    for (; x < count; ++x) {
        const uint32_t v = src[x];
        dst[x] = 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
    }
}

// 40 pixels of motion within one frame give an axis value of 2, so the result is not confined to
// -1..1.
constexpr float MouseLookScale = 0.05f; // axis units per pixel of motion in one frame
constexpr float MouseWheelScale = 0.1f; // axis units per wheel notch

} // namespace

// Keeps the SDL types out of the header. Open and OpenGL create it right after the video system
// has started, so that its destructor matches that start on every later return.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    // Not owned: whoever calls SetGLRenderer keeps the renderer alive for as long as PresentGL may
    // run.
    Engine::GLRenderer* glRenderer = nullptr;
    SDL_GameController* pad = nullptr;
    Engine::InputBindings bindings;
    // True while mouse look holds the pointer in SDL's relative mode. Mouse clicks and motion then
    // stay away from the UI.
    bool captured = false;
    // Sums over one PumpEvents call, cleared at its start; several motion events can arrive in one
    // frame.
    float mouseDx = 0.f, mouseDy = 0.f, wheel = 0.f;
    // Outlives a single PumpEvents call, because SDL reports the press and the release of a button
    // but nothing while it is held.
    bool fireHeld = false;
    // Scratch list for FeedPad, a member so that its storage is reused from frame to frame.
    std::vector<std::pair<std::string, float>> padAxes;
    bool padsStarted = false;

    // The context goes before the window it was made for, and the subsystems go last, since the
    // calls above still need them. Each handle is tested because an opening that failed midway
    // leaves the later ones null.
    ~Impl() {
        if (pad) SDL_GameControllerClose(pad);
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    }

    // Opens the first joystick that SDL knows as a game controller. If the subsystem does not
    // start, the run goes on without a pad; Present calls this once and does not try again.
    void StartPads() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
        for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i)
            if (SDL_IsGameController(i)) pad = SDL_GameControllerOpen(i);
    }

    // Window pixels to screen pixels, origin bottom-left and y up.
    Engine::Vector2 ToScreen(float x, float y) const {
        // Event coordinates are in window units, which on a high-DPI display are fewer than the
        // pixels. With a 640x360 window on a 1280x720 screen, (160, 90) becomes (320, 540). The
        // starting values of 1 and the max calls keep a zero size from dividing.
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        return {x * Engine::Screen::Width() / std::max(w, 1),
                Engine::Screen::Height() - y * Engine::Screen::Height() / std::max(h, 1)};
    }

    // Sets the engine's screen to the window's size in real pixels, which may exceed the size
    // asked for on a high-DPI display.
    void Resize() {
        int w = 0, h = 0;
        if (gl) SDL_GL_GetDrawableSize(window, &w, &h);
        else SDL_GetWindowSizeInPixels(window, &w, &h);
        // A size of zero is ignored and the previous resolution stays, so nothing has to draw a
        // screen without pixels.
        if (w > 0 && h > 0) Engine::Screen::SetResolution(w, h);
    }

    // Polls the controller's present state instead of following its events, so it has to run once
    // per live frame. Bindings whose control name is in neither list are passed over.
    void FeedPad() {
        if (!pad) return;
        // An action fed by several sticks or triggers takes the one pushed furthest.
        padAxes.clear();
        // Buttons are handed on at once, while axes are first gathered by action in padAxes and
        // handed on after the loop.
        for (auto& binding : bindings.pad) {
            auto& buttons = Engine::InputBindings::PadButtons();
            auto& axes = Engine::InputBindings::PadAxes();
            if (auto b = std::find(buttons.begin(), buttons.end(), binding.control); b != buttons.end()) {
                bool held = SDL_GameControllerGetButton(pad, PadButtonCodes[b - buttons.begin()]);
                Engine::TouchInput::SetButton(binding.action, held);
            } else if (auto a = std::find(axes.begin(), axes.end(), binding.control); a != axes.end()) {
                // SDL's axis range is -32768 to 32767, so this gives about -1 to 1.
                float value = SDL_GameControllerGetAxis(pad, PadAxisCodes[a - axes.begin()]) / 32767.f;
                // Dead zone: a raw 4000 is about 0.12 and becomes 0, while 8000 stays at about
                // 0.24. Values past the edge are not rescaled, so an axis starts at about 0.15
                // rather than rising from 0.
                if (std::abs(value) < 0.15f) value = 0.f;
                if (binding.inverted) value = -value;
                auto it = std::find_if(padAxes.begin(), padAxes.end(),
                                       [&](const auto& entry) { return entry.first == binding.action; });
                // The first value seen for an action opens its entry, even when it is 0. After
                // that the larger magnitude wins and keeps its sign: 0.3 followed by -0.8 leaves
                // -0.8, and a tie leaves the earlier one.
                if (it == padAxes.end()) padAxes.emplace_back(binding.action, value);
                else if (std::abs(value) > std::abs(it->second)) it->second = value;
            }
        }
        // 0 in the dead zone, so a released stick lets go and the keyboard's value shows again.
        for (auto& [action, value] : padAxes) Engine::TouchInput::SetAxis(action, value);
    }
};

bool Window::DisplayAvailable() {
    // A variable that is set but empty counts as absent.
    auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Takes the surface route: window, surface, screen size, text input, in that order. On failure the
// SDL error is copied into `error` before the return destroys impl, whose own SDL calls could
// replace the message.
std::unique_ptr<Window> Window::Open(const std::string& title, const Engine::InputBindings& bindings,
                                     std::string& error) {
    // The frame is drawn by the processor, so the window shows it from its own surface (shared
    // memory on X11). Left to itself SDL would open a trial OpenGL window to pick a renderer, and
    // on a software OpenGL driver copy every frame through it. SDL_FRAMEBUFFER_ACCELERATION in
    // the environment still chooses otherwise.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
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
    // Fetched here just to learn whether drawing will work, so that failure shows up at opening
    // and not at the first frame. Present asks for the surface again.
    if (!SDL_GetWindowSurface(impl->window)) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    // The window may not have got the size it asked for, so the screen takes the real one before
    // anything is drawn.
    impl->Resize();
    SDL_StartTextInput();
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

namespace {

// A context of the given profile and version on the window, made current; null when the driver
// has none.
SDL_GLContext MakeContext(SDL_Window* window, int profile, int major, int minor) {
    // SDL keeps these attributes globally until they are changed. All three are set on each
    // attempt so that a second try inherits nothing from the first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    return SDL_GL_CreateContext(window);
}

} // namespace

// Takes the OpenGL route. The context is current on the calling thread when this returns, which
// lets the caller create a renderer straight away.
std::unique_ptr<Window> Window::OpenGL(const std::string& title, const Engine::InputBindings& bindings, bool hidden,
                                       std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->bindings = bindings;
    // SDL reads these when it creates the window, so they have to come before SDL_CreateWindow.
    // Zero depth and stencil bits mean that neither is required of the window's own buffer.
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
    // The second attempt serves drivers that offer OpenGL ES but no desktop core profile. When
    // both fail, the message carries the error of this last one.
    if (!impl->gl) impl->gl = MakeContext(impl->window, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
    if (!impl->gl) {
        error = std::string("no OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // The game keeps its own pace; waiting for the display would stall a script.
    SDL_GL_SetSwapInterval(0);
    // A hidden window leaves the screen's resolution as the caller set it, and it has nobody
    // typing into it.
    if (!hidden) {
        impl->Resize();
        SDL_StartTextInput();
    }
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::HasGLContext() const { return impl->gl != nullptr; }

void Window::SetGLRenderer(Engine::GLRenderer* renderer) { impl->glRenderer = renderer; }

// The renderer is told the drawable size in pixels, which can differ from the window's size in
// window units. Without a renderer the buffers are still swapped.
void Window::PresentGL() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl->window, &w, &h);
    if (impl->glRenderer) impl->glRenderer->PresentToWindow(w, h);
    SDL_GL_SwapWindow(impl->window);
}

Window::Window(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
// Defined here because unique_ptr can delete an Impl only where that type is complete.
Window::~Window() = default;

// Reading clears the request, so several presses between two calls yield one screenshot.
bool Window::TakeScreenshotRequest() {
    bool requested = screenshotRequested;
    screenshotRequested = false;
    return requested;
}

// Call once per frame before the game steps. The queue is drained even without live input, so that
// closing, resizing and F12 still work; the input cases each test liveInput for themselves.
void Window::PumpEvents(bool liveInput) {
    impl->mouseDx = impl->mouseDy = impl->wheel = 0.f;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            // SDL sends SIZE_CHANGED whether the user or the program changed the size, so this one
            // case covers both.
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
            // Tested before the liveInput check, so that a screenshot can be asked for while a
            // script plays.
            if (key == KeyCode::F12 && e.type == SDL_KEYDOWN && !e.key.repeat) screenshotRequested = true;
            // Auto-repeats stop here, so a held key counts as one press for both the engine and
            // the UI. Repeated characters still arrive as SDL_TEXTINPUT.
            if (!liveInput || key == KeyCode::None || e.key.repeat) break;
            // Tab frees the pointer captured for mouse look.
            if (key == KeyCode::Tab && e.type == SDL_KEYDOWN && impl->captured) {
                impl->captured = false;
                SDL_SetRelativeMouseMode(SDL_FALSE);
            }
            // The engine gets press and release, the UI the press alone. The Tab that frees the
            // pointer is passed on like any other key.
            Engine::Input::SetKey(key, e.type == SDL_KEYDOWN);
            if (e.type == SDL_KEYDOWN) RouteKey(key);
            break;
        }
        case SDL_TEXTINPUT:
            if (liveInput) RouteText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also turns touches into mouse events. Those carry SDL_TOUCH_MOUSEID and are
            // dropped, since the finger cases below would otherwise deliver the same touch twice.
            if (!liveInput || e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_RIGHT && e.type == SDL_MOUSEBUTTONDOWN) {
                // The right button toggles capture on its press; its release matches neither
                // branch.
                impl->captured = !impl->captured;
                SDL_SetRelativeMouseMode(impl->captured ? SDL_TRUE : SDL_FALSE);
            } else if (e.button.button == SDL_BUTTON_LEFT) {
                // Recorded with or without capture, so firing works during mouse look. Pointer 0
                // in the UI is the mouse.
                impl->fireHeld = e.type == SDL_MOUSEBUTTONDOWN;
                if (!impl->captured)
                    RoutePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, 0,
                                 impl->ToScreen(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (!liveInput || e.motion.which == SDL_TOUCH_MOUSEID) break;
            impl->mouseDx += e.motion.xrel;
            // SDL counts downward motion as positive, the game's axis upward. Motions of (3, -2)
            // and (4, 1) in one frame add up to (7, 1).
            impl->mouseDy -= e.motion.yrel;
            if (!impl->captured) RoutePointer(PointerPhase::Move, 0, impl->ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (!liveInput) break;
            {
                int x = 0, y = 0;
                // The scroll is placed at the pointer position SDL last knew, in window units like
                // the other mouse events.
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
            // Touch positions are fractions of the window, hence the factors w and h. The added 1
            // keeps fingers clear of pointer 0, the mouse: finger 0 becomes pointer 1 and finger
            // 2005 becomes pointer 6.
            RoutePointer(phase, 1 + static_cast<int>(e.tfinger.fingerId % 1000),
                         impl->ToScreen(e.tfinger.x * w, e.tfinger.y * h));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index in this event, as SDL_GameControllerOpen expects. The test
            // keeps the pad already open when SDL announces it or a further one.
            if (!impl->pad) impl->pad = SDL_GameControllerOpen(e.cdevice.which);
            break;
        }
    }
    // During a script nothing below may run, or the idle mouse and pad would write over the axes
    // and buttons the script sets.
    if (!liveInput) return;
    // An empty name means that no action is bound. Without capture the axis is set to 0 rather
    // than skipped, so the view stops turning once the pointer is freed.
    if (!impl->bindings.mouseX.empty())
        Engine::TouchInput::SetAxis(impl->bindings.mouseX, impl->captured ? impl->mouseDx * MouseLookScale : 0.f);
    if (!impl->bindings.mouseY.empty())
        Engine::TouchInput::SetAxis(impl->bindings.mouseY, impl->captured ? impl->mouseDy * MouseLookScale : 0.f);
    // The mouse's own axes, for cameras that read the mouse whether or not it is captured.
    Engine::TouchInput::SetAxis("Mouse X", impl->mouseDx * MouseLookScale);
    Engine::TouchInput::SetAxis("Mouse Y", impl->mouseDy * MouseLookScale);
    // Written even when it is 0, so that one notch (0.1) lasts for a single frame.
    Engine::TouchInput::SetAxis("Mouse ScrollWheel", impl->wheel * MouseWheelScale);
    Engine::TouchInput::SetButton("Fire1", impl->fireHeld);
    impl->FeedPad();
}

void Window::Present() {
    if (impl->gl) {
        PresentGL();
    } else {
        // Asked for anew each frame, because SDL invalidates the old surface when the window is
        // resized.
        SDL_Surface* surface = SDL_GetWindowSurface(impl->window);
        if (!surface) return;
        const bool locked = SDL_MUSTLOCK(surface);
        // Some surfaces give valid pixels only between lock and unlock. If the lock fails, this
        // frame is not shown.
        if (locked && SDL_LockSurface(surface) != 0) return;
        CopyFrame(Engine::RenderService::Get().ScreenBuffer(), surface->pixels, surface->pitch, surface->w, surface->h,
                  surface->format->format);
        if (locked) SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(impl->window);
    }
    // Controllers are looked for once the first frame is up, which they need not hold back.
    if (!impl->padsStarted) {
        impl->padsStarted = true;
        impl->StartPads();
    }
}

// Works row by row and picks the cheapest way that fits: a plain copy, the vector swap, per-pixel
// sampling, or SDL's converter. It needs no window, just memory of `height` rows of `pitch` bytes.
void Window::CopyFrame(const Engine::RenderTexture& frame, void* pixels, int pitch, int width, int height,
                       uint32_t format) {
    const int w = frame.Width(), h = frame.Height();
    if (w <= 0 || h <= 0 || width <= 0 || height <= 0 || !pixels) return;
    const auto* colors = reinterpret_cast<const uint32_t*>(frame.ColorBuffer().data());
    // Bytes R, G, B, A in memory; the window wants a 32-bit pixel, most often 0x00RRGGBB.
    const bool xrgb = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    // These formats have the frame's own byte order, so the pixels can be copied unchanged.
    const bool same = format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_XBGR8888;
    for (int y = 0; y < height; ++y) {
        // The buffer's first row is the bottom one; the window's is the top one. A window not yet
        // matched to the buffer's size (a resize in flight) samples it to fit.
        const int sy = h - 1 - (height == h ? y : static_cast<int>(static_cast<int64_t>(y) * h / height));
        // For h = 720 and an equal window height, y = 0 reads row 719. At a window height of 360,
        // y = 359 reads row 719 - 718 = 1. The 64-bit product above cannot overflow for large
        // sizes.
        const uint32_t* src = colors + static_cast<size_t>(sy) * w;
        // Rows are found through the pitch, because a surface may pad them beyond width * 4 bytes.
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch);
        if (width == w && same) {
            std::memcpy(dst, src, static_cast<size_t>(w) * 4);
        } else if (width == w && xrgb) {
            SwapRedBlue(src, dst, w);
        } else if (xrgb || same) {
            for (int x = 0; x < width; ++x) {
                // Nearest sample to the left: from 1280 columns to 640, x = 3 reads column 6.
                const uint32_t v = src[static_cast<int64_t>(x) * w / width];
                dst[x] = same ? v : 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
            }
        } else if (width == w) {
            // SDL converts a single row per call, since the rows run in opposite directions in the
            // two images.
            SDL_ConvertPixels(w, 1, SDL_PIXELFORMAT_RGBA32, src, w * 4, format, dst, pitch);
        }
    }
}

} // namespace Drive
