/*
 * Boots the game and drives its frame loop, live in a window, headless, or from an input script.
 * Arguments and script are checked before the runtime exists; then come sound, window and
 * renderer, the boot, and the waits until the starting scene is up. Each turn of the loop feeds
 * input, checks the limits, steps the game by a fixed dt, and then captures and presents. Progress
 * goes to stdout and failures to stderr. The exit status is 2 for bad arguments, scene names or
 * scripts, 1 for failures while starting or running, and 0 otherwise.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <chrono>
#include <functional>
#include <limits>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/VixGUI/UIScreen.h"
#include "NorvixGames/VixGUI/Viewport.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Vehicles/DriveSystem/IDrivableVehicle.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "app/PointerRouting.h"
#include "app/Window.h"
#include "content/Input/InputActions.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/WavFile.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/ConsentDialogService.h"

namespace {

namespace fs = std::filesystem;

void Usage() {
    std::puts(
        "usage: drive [options]\n"
        "  Boots the game on its built-in content, in a window when a display is there, else headless.\n"
        "  --window            open a window (exit 1 when it cannot)\n"
        "  --headless          never open a window\n"
        "  --scene NAME        load that scene after the boot\n"
        "  --showroom MODE     reload the showroom on its MainMenu, Showroom (catalogue) or Tuning screen\n"
        "  --script FILE       play FILE's input on a fixed clock, one step of the frame rate each frame\n"
        "  --capture-at F,...  write a PNG of the screen at these frames\n"
        "  --capture-dir DIR   where captures go (default: the data directory's \"captures\")\n"
        "  --frames N          stop after N frames\n"
        "  --seconds S         stop after S seconds (default 3 headless without a script)\n"
        "  --fps F             target frame rate (default: the saved frame-rate setting)\n"
        "  --size WxH          the screen (and window) size in pixels (default 1280x720)\n"
        "  --audio-out FILE    record the run's sound mix into FILE (WAV, 44.1 kHz stereo) instead of playing it\n"
        "  --renderer R        gl or software (default: gl in a window without --capture-at, else software)\n"
        "  Frames count from when the starting scene is up. F12 in the window saves a screenshot.");
}

// Accepts text that strtod reads to its very end: "1e3" gives 1000, while "12x", an empty text,
// negative numbers and NaN fail. "inf" passes, and FrameNumber copes with it. `out` is written
// even on failure, so callers must look at the result.
bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && out >= 0;
}

// A frame number past what the frame counter holds is a frame never reached.
uint64_t FrameNumber(double frames) {
    // Converting a double of 2^64 or more to uint64_t is undefined in C++, hence the test before
    // the cast.
    constexpr double Beyond = 18446744073709551616.0; // 2^64
    // Written as a negation so that NaN ends up here too. Fractions are cut off below: 90.7
    // becomes 90.
    if (!(frames > 0)) return 0;
    return frames >= Beyond ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(frames);
}

// "WxH" with both sides whole numbers of pixels in a sane range.
bool ParseSize(const std::string& text, int& width, int& height) {
    // strtol returns its largest value on overflow, so absurdly long numbers fail the range check
    // as well.
    constexpr long Smallest = 16, Largest = 16384;
    const auto x = text.find('x');
    // Both sides of the 'x' must hold something: "x720" and "1280x" fail here.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    // The first number has to end exactly at the 'x', which rejects "12a0x720" and "1280 x720".
    if (end != text.c_str() + x) return false;
    const long h = std::strtol(text.c_str() + x + 1, &end, 10);
    // strtol would accept a sign, so signs are looked for separately. If the second part has no
    // digits, `end` stays at its start and the first test fails.
    if (*end != '\0' || text[0] == '-' || text[x + 1] == '-' || text[x + 1] == '+') return false;
    if (w < Smallest || h < Smallest || w > Largest || h > Largest) return false;
    // Written after all checks have passed, so a rejected size leaves the caller's values alone.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The names are case-sensitive, and `out` stays as it was when none matches.
bool ParseShowroomMode(const std::string& text, std::optional<Project::ShowroomSceneManager::ShowroomMode>& out) {
    using Mode = Project::ShowroomSceneManager::ShowroomMode;
    if (text == "MainMenu") out = Mode::MainMenu;
    else if (text == "Showroom") out = Mode::Showroom;
    else if (text == "Tuning") out = Mode::Tuning;
    else return false;
    return true;
}

// What the command line asked for. Zero, an empty string or an empty optional stands for "not
// given", and main fills in the defaults.
struct Options {
    bool window = false, headless = false;
    std::string scene, script, captureDir, audioOut, renderer;
    std::optional<Project::ShowroomSceneManager::ShowroomMode> showroom;
    // A set, so repeated frames collapse and the loop can look up a frame in any order: "20,10,20"
    // holds 10 and 20.
    std::set<uint64_t> captureAt;
    // A given fps is checked to be above 0 and to fit a float, since main narrows it. For frames
    // and seconds, an explicit 0 is the same as leaving the option out.
    double frames = 0, seconds = 0, fps = 0;
    int width = 0, height = 0;
};

// Exit status for bad arguments, or -1 to go on.
int ParseArguments(int argc, char** argv, Options& o) {
    // Options are applied from left to right, so a repeated one keeps its last value, except that
    // --capture-at adds to its set.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Answers at once, without looking at the arguments that follow.
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        if (arg == "--window" || arg == "--headless") {
            (arg == "--window" ? o.window : o.headless) = true;
            continue;
        }
        // Everything past this point takes a value, so an argument in last place cannot be
        // complete.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "drive: '%s' needs a value\n", argv[i]);
            return 2;
        }
        // The next argument is taken whatever it looks like: in "--scene --window", the scene's
        // name is "--window".
        std::string value = argv[++i];
        bool ok = true;
        if (arg == "--scene") o.scene = value;
        else if (arg == "--showroom") ok = ParseShowroomMode(value, o.showroom);
        else if (arg == "--script") o.script = value;
        else if (arg == "--capture-dir") o.captureDir = value;
        else if (arg == "--audio-out") o.audioOut = value;
        else if (arg == "--frames") ok = ParseNumber(value, o.frames);
        else if (arg == "--seconds") ok = ParseNumber(value, o.seconds);
        else if (arg == "--fps")
            ok = ParseNumber(value, o.fps) && o.fps > 0 && o.fps <= std::numeric_limits<float>::max();
        else if (arg == "--size") ok = ParseSize(value, o.width, o.height);
        else if (arg == "--renderer") {
            // Stored before it is checked, which does no harm because a bad value ends the program
            // below.
            o.renderer = value;
            ok = value == "gl" || value == "software";
        }
        else if (arg == "--capture-at") {
            std::stringstream list(value);
            for (std::string item; std::getline(list, item, ',');) {
                double frame = 0;
                // One bad item spoils the whole list, and `ok` stays false for the rest. "10,,20"
                // fails on its empty item; "10," passes, because getline yields nothing after the
                // last comma.
                ok = ok && ParseNumber(item, frame);
                o.captureAt.insert(FrameNumber(frame));
            }
        } else {
            std::fprintf(stderr, "drive: unknown argument '%s'\n", argv[i - 1]);
            Usage();
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "drive: bad value '%s' for %s\n", value.c_str(), argv[i - 1]);
            return 2;
        }
    }
    // Checked after the loop, so the order of the two flags makes no difference.
    if (o.window && o.headless) {
        std::fprintf(stderr, "drive: --window and --headless exclude each other\n");
        return 2;
    }
    if (o.showroom && !o.scene.empty()) {
        std::fprintf(stderr, "drive: --showroom and --scene exclude each other\n");
        return 2;
    }
    return -1;
}

// Prints scene loads and viewport changes as they happen, on the game's clock.
void Follow() {
    // The handlers stay registered, so Follow should run once per run; a second call would print
    // each line twice. main calls it before Boot so that the boot's own scene loads are printed
    // too. The handlers capture nothing and so depend on no local variable.
    Engine::SceneManager::SceneLoaded().Add([](Engine::Scene scene, Engine::LoadSceneMode mode) {
        std::printf("drive: [%.2f s] scene '%s' loaded%s\n", Engine::Time::UnscaledTimeSinceStart(), scene.Name().c_str(),
                    mode == Engine::LoadSceneMode::Additive ? " (additive)" : "");
    });
    // The simulated consent dialogs answer as the build's settings say; each one is printed as it opens.
    auto& dialogs = Engine::ConsentDialogService::Get();
    // Without such a resource the dialog service keeps the settings it already has.
    if (auto* answers = Engine::Resources::Load<Engine::ConsentDialogSettings>("ConsentDialogSettings"))
        dialogs.Apply(*answers);
    dialogs.OnDialogShown().Add([](const Engine::ConsentDialog& dialog) {
        std::string what = dialog.Kind() == Engine::ConsentDialogKind::TermsOfService ? "terms of service" : "consent";
        // Adds each section with its initial value, for example " [Ads: on] [Analytics: off]".
        for (auto& section : dialog.Sections())
            what += std::string(" [") + section.Title + (section.InitialValue ? ": on]" : ": off]");
        std::printf("drive: [%.2f s] dialog: %s; %zu privacy link(s)\n", Engine::Time::UnscaledTimeSinceStart(),
                    what.c_str(), dialog.PrivacyPolicies().size());
    });
    Engine::SceneManager::SceneUnloaded().Add([](Engine::Scene scene) {
        std::printf("drive: [%.2f s] scene '%s' unloaded\n", Engine::Time::UnscaledTimeSinceStart(), scene.Name().c_str());
    });
    // Without currency settings there are no credit lines, and the rest of the log is unaffected.
    if (auto* settings = NorvixGames::CurrencySystem::GameCurrencySettings::Instance())
        settings->Credit.OnValueChange.Add([](float from, float to) {
            // A purchase for nothing notifies too; only changes are news.
            if (from == to) return;
            std::printf("drive: [%.2f s] credit %.0f -> %.0f\n", Engine::Time::UnscaledTimeSinceStart(), from, to);
        });
    NorvixGames::VixGUI::ViewportManager::OnViewportChanged().Add([] {
        // Built afresh on each change from the screens of the current viewport. Null entries are
        // skipped, and a missing or empty viewport prints "(none)".
        std::string screens;
        if (auto& viewport = NorvixGames::VixGUI::ViewportManager::CurrentViewport())
            for (auto& screen : viewport->Screens())
                if (screen) screens += (screens.empty() ? "" : ", ") + screen->Name();
        std::printf("drive: [%.2f s] viewport: %s\n", Engine::Time::UnscaledTimeSinceStart(),
                    screens.empty() ? "(none)" : screens.c_str());
    });
}

// Like the list in Follow, but joined with "+" because StateText already uses other punctuation
// between its fields: screens Hud and Map give "Hud+Map".
std::string ViewportText() {
    std::string screens;
    if (auto& viewport = NorvixGames::VixGUI::ViewportManager::CurrentViewport())
        for (auto& screen : viewport->Screens())
            if (screen) screens += (screens.empty() ? "" : "+") + screen->Name();
    return screens.empty() ? "(none)" : screens;
}

const char* StyleName(Engine::CameraBlendStyle style) {
    switch (style) {
    case Engine::CameraBlendStyle::Cut: return "cut";
    case Engine::CameraBlendStyle::EaseInOut: return "ease in-out";
    case Engine::CameraBlendStyle::EaseIn: return "ease in";
    case Engine::CameraBlendStyle::EaseOut: return "ease out";
    case Engine::CameraBlendStyle::HardIn: return "hard in";
    case Engine::CameraBlendStyle::HardOut: return "hard out";
    case Engine::CameraBlendStyle::Linear: return "linear";
    case Engine::CameraBlendStyle::Custom: return "custom";
    }
    // Reached by a value outside the enumerators above. With no default case in the switch,
    // compilers can warn when a new style is not handled.
    return "?";
}

// The live virtual camera of the first brain, or "(none)".
std::string LiveCamera() {
    // Both the brain and its camera may be missing, for instance between scenes. Real names are
    // put in quotes, so they cannot be mistaken for "(none)".
    auto* brain = Engine::CameraBrain::GetActiveBrain(0);
    auto* live = brain ? brain->ActiveVirtualCamera() : nullptr;
    return live ? "'" + live->Name() + "'" : "(none)";
}

// Prints the brain's live camera when it changes, with the blend it starts.
class CameraFollower {
public:
    // Meant to be called after each step. It compares printed names, so a switch between two
    // cameras of the same name goes unnoticed.
    void Update() {
        std::string live = LiveCamera();
        if (live == last) return;
        last = live;
        std::string blend;
        // The blend is read in the frame where the change is noticed; a hard switch has none and
        // prints just the camera.
        if (auto* brain = Engine::CameraBrain::GetActiveBrain(0); brain && brain->ActiveBlend()) {
            const auto* b = brain->ActiveBlend();
            // snprintf cuts a long camera name to fit, so the line may be shortened but the buffer
            // is not overrun.
            char text[160];
            std::snprintf(text, sizeof text, " (blend from '%s', %s, %.2f s)", b->From ? b->From->Name().c_str() : "?",
                          StyleName(b->Definition.Style), b->Duration());
            blend = text;
        }
        std::printf("drive: [%.2f s] camera %s%s\n", Engine::Time::UnscaledTimeSinceStart(), live.c_str(), blend.c_str());
    }

private:
    // Matches LiveCamera's answer for no camera, so nothing is printed until the first one goes
    // live.
    std::string last = "(none)";
};

// Handed to the script player as the action for its camera command. A wrong name is reported and
// the script plays on.
void SetCameraPriority(const std::string& object, int priority) {
    auto* found = Engine::SceneObject::Find(object);
    auto* camera = found ? found->GetComponent<Engine::VirtualCamera>() : nullptr;
    if (!camera) {
        std::fprintf(stderr, "drive: no virtual camera on an object named '%s'\n", object.c_str());
        return;
    }
    camera->SetPriority(priority);
    std::printf("drive: [%.2f s] camera '%s' priority %d\n", Engine::Time::UnscaledTimeSinceStart(), object.c_str(),
                priority);
}

// Where the game stands: scene, viewport, on foot or in which car, speed, Credit, live camera.
std::string StateText() {
    // Collects the values step by step, with a fallback for each that may be missing: no player
    // gives "none", no vehicle leaves the speed at 0, and no currency settings leave the credit at
    // 0.
    std::string where = "none";
    float speed = 0.f;
    if (auto* player = Project::GameManager::Player()) {
        where = "on foot";
        if (auto* vehicle = player->VehicleDriveController.VehicleController()) {
            where = "in '" + vehicle->GetSceneObject()->Name() + "'";
            speed = vehicle->Speed();
        }
    }
    float credit = 0.f;
    if (auto* settings = NorvixGames::CurrencySystem::GameCurrencySettings::Instance()) credit = settings->Credit.Value();
    // Rounded to the printed tenth first, so that a car creeping backwards shows 0.0, not -0.0.
    const float shown = std::round(speed * 10.f) / 10.f + 0.f;
    // For a speed of -0.04, round(-0.4) is -0; dividing keeps the sign, and adding 0.f turns it
    // into plain 0, printed as "0.0".
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "; speed %.1f km/h; credit %.0f; camera ", shown, credit);
    return "scene '" + Engine::SceneManager::GetActiveScene().Name() + "'; viewport " + ViewportText() + "; player " +
           where + numbers + LiveCamera();
}

void PrintSummary() { std::printf("drive: summary: %s\n", StateText().c_str()); }

void PrintStatus() {
    std::printf("drive: [%.2f s] status: %s\n", Engine::Time::UnscaledTimeSinceStart(), StateText().c_str());
}

// A capture name from a script stays inside the capture folder.
bool SafeCaptureName(const std::string& name) {
    fs::path path(name);
    if (name.empty() || path.is_absolute() || path.has_root_name()) return false;
    // Any ".." part is refused, even where the path would end up inside again, as in "a/../b.png".
    // Subfolders such as "night/a.png" are fine, since WriteCapture creates them.
    for (auto& part : path)
        if (part == "..") return false;
    return true;
}

// Draws the screen frame and writes it.
bool WriteCapture(const fs::path& file) {
    // The error code is not looked at: if the folder cannot be made, the write below fails and is
    // reported there. That overload also keeps create_directories from throwing on a file-system
    // error.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (!Engine::ScreenCapture::CaptureScreenshot(file.string())) {
        std::fprintf(stderr, "drive: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("drive: capture %s\n", file.string().c_str());
    return true;
}

// The GL renderer of the run, cleared from the render service before it goes.
struct GLSession {
    std::unique_ptr<Drive::Window> hidden; // the context of a run without a window
    std::unique_ptr<Engine::GLRenderer> renderer;

    // Order matters: the render service first lets go of the renderer, then the renderer is
    // destroyed while its context is alive, and after this body the hidden window takes the
    // context with it.
    ~GLSession() {
        if (renderer && Engine::Runtime::Exists()) Engine::RenderService::Get().SetBackend(nullptr);
        renderer.reset();
    }
};

// Starts the GL renderer on the window's context; false, with the reason, when it cannot.
bool StartGL(Drive::Window& window, GLSession& session, std::string& error) {
    // Needs a current context, which Window::OpenGL leaves behind. On failure nothing has been
    // attached, and the caller can drop the window and draw in software.
    session.renderer = Engine::GLRenderer::Create(error);
    if (!session.renderer) return false;
    Engine::RenderService::Get().SetBackend(session.renderer.get());
    // The window keeps a bare pointer, so it must not present after the session has destroyed the
    // renderer.
    window.SetGLRenderer(session.renderer.get());
    return true;
}

std::string RegisteredScenes() {
    std::string names;
    for (int i = 0; i < Engine::SceneRegistry::SceneCountInBuild(); ++i)
        if (auto* name = Engine::SceneRegistry::NameOf(i)) names += (names.empty() ? "" : ", ") + ("'" + *name + "'");
    return names;
}

// Runs frames on the fixed step until `done` holds; false when it never did within `limit` frames.
bool Settle(Engine::Runtime& runtime, float dt, int limit, const std::function<bool()>& done) {
    // The condition is tested before each step, so a state already reached costs no frame, and
    // once more after the last step. Nothing sleeps here: the limit counts game frames, not wall
    // time.
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        runtime.Step(dt);
    }
    return done();
}

} // namespace

int main(int argc, char** argv) {
    // Line by line, so the run's lines and the log's (on stderr) keep their order in one stream.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options o;
    if (int status = ParseArguments(argc, argv, o); status >= 0) return status;

    // Checked before the runtime starts, so a mistyped name ends at once with the list of valid
    // ones.
    if (!o.scene.empty() && !Engine::SceneRegistry::Has(o.scene)) {
        std::fprintf(stderr, "drive: unknown scene '%s'; registered scenes: %s\n", o.scene.c_str(),
                     RegisteredScenes().c_str());
        return 2;
    }
    std::optional<Engine::InputScript> script;
    if (!o.script.empty()) {
        std::string text;
        if (!Engine::Resources::ReadFile(o.script, text)) {
            std::fprintf(stderr, "drive: cannot read script %s\n", o.script.c_str());
            return 2;
        }
        std::string error;
        // The parser gets the known action names along with the text, and its error is printed
        // after the file's name.
        script = Engine::InputScript::Parse(text, Content::InputActions::Names(), error);
        if (!script) {
            std::fprintf(stderr, "drive: %s: %s\n", o.script.c_str(), error.c_str());
            return 2;
        }
        // All capture names are checked up front, so a bad one late in the script does not spoil a
        // run halfway through.
        for (auto& command : script->Commands())
            if (command.verb == Engine::InputScript::Verb::Capture && !SafeCaptureName(command.name)) {
                std::fprintf(stderr, "drive: %s: line %d: capture name '%s' must stay inside the capture folder\n",
                             o.script.c_str(), command.line, command.name.c_str());
                return 2;
            }
    }
    // Just an explicit --window fails here; without it, a missing display leads to a headless run.
    if (o.window && !Drive::Window::DisplayAvailable()) {
        std::fprintf(stderr, "drive: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        return 1;
    }
    bool windowed = o.window || (!o.headless && Drive::Window::DisplayAvailable());
    // Keeps a bare headless run from going on forever. At 60 fps this is 180 frames, 0 to 179, so
    // a --capture-at beyond that also needs --frames or --seconds.
    if (!script && !windowed && o.frames == 0 && o.seconds == 0) o.seconds = 3;

    try {
        Engine::Runtime runtime;
        // Comes before any window is opened, because both kinds take their starting size from
        // Screen.
        if (o.width > 0) Engine::Screen::SetResolution(o.width, o.height);
        // Sound: recorded through the in-memory mix when asked, heard in a window (from its first
        // frame on), silent headless.
        Engine::WavWriter recording;
        // The loopback is opened before the file, since the file's header needs the mix's output
        // frequency.
        if (!o.audioOut.empty()) {
            auto& audio = Engine::AudioService::Get();
            if (!audio.OpenLoopback()) return 1;
            if (!recording.Open(o.audioOut, 2, audio.OutputFrequency())) {
                std::fprintf(stderr, "drive: cannot write %s\n", o.audioOut.c_str());
                return 1;
            }
            // The sink holds a reference to `recording`, which therefore has to stay in place
            // while sound is being mixed.
            audio.SetLoopbackSink([&recording](std::span<const float> mix) { recording.Write(mix); });
        }
        // A script replays the same play: its random draws (traffic paint, picks) repeat too.
        if (script) Engine::Random::InitState(1);
        // And it meets the navigation mesh at the same frame, not when a worker is done with it.
        if (script) Engine::NavMesh::SetWaitForBakes(true);
        Follow();
        auto bindings = Content::InputActions::LoadBindings();
        // Declared before `gl`, so that on leaving the block the renderer goes first and the
        // window with its context afterwards.
        std::unique_ptr<Drive::Window> window;
        GLSession gl;
        // Captures keep the reference pictures unless GL is asked for.
        const bool wantGL = o.renderer == "gl" || (o.renderer.empty() && windowed && o.captureAt.empty());
        std::string glError;
        if (windowed && wantGL) {
            // If either the context or the renderer fails, the window is dropped and glError keeps
            // the reason. The software window is tried further down.
            window = Drive::Window::OpenGL("drive", bindings, false, glError);
            if (window && !StartGL(*window, gl, glError)) window.reset();
        } else if (wantGL) {
            if (!Drive::Window::DisplayAvailable()) glError = "no display for a context";
            else if ((gl.hidden = Drive::Window::OpenGL("drive", bindings, true, glError)) &&
                     !StartGL(*gl.hidden, gl, glError))
                gl.hidden.reset();
        }
        // Reached when software drawing was chosen and also when OpenGL failed.
        if (windowed && !window) {
            std::string error;
            window = Drive::Window::Open("drive", bindings, error);
            if (!window) {
                std::fprintf(stderr, "drive: %s\n", error.c_str());
                // A window that was merely the default may fail and the run continues without it;
                // one asked for by --window may not.
                if (o.window) return 1;
                std::fprintf(stderr, "drive: running headless\n");
            }
        }
        if (gl.renderer) std::printf("drive: renderer gl (%s)\n", gl.renderer->Description().c_str());
        else if (wantGL) std::printf("drive: renderer software (OpenGL unavailable: %s)\n", glError.c_str());
        else std::printf("drive: renderer software\n");
        // The renderer is already attached at this point, so the boot's first scenes are met by
        // the backend the run will use.
        runtime.Boot();
        bindings.Apply();
        // Read after the boot. A setting of 0 or less means no fixed rate, and 60 is used.
        if (o.fps <= 0) {
            int target = Engine::QualitySettings::Instance().TargetFrameRate();
            o.fps = target > 0 ? target : 60;
        }
        // The same for all steps, however long a frame really took: at 60 fps, 1/60 s. This makes
        // a script's frames repeatable.
        const float dt = 1.f / static_cast<float>(o.fps);
        fs::path captureDir = o.captureDir.empty() ? Engine::Application::PersistentDataPath() / "captures"
                                                   : fs::path(o.captureDir);

        // The boot's own loads first, then the chosen scene through the scene loader.
        auto idle = [] {
            // No loader counts as idle, so scenes without one do not hold up the waits below.
            auto* loader = Project::SceneLoadManager::Instance();
            return !loader || !loader->IsLoading();
        };
        // Build index 0 is the scene the boot starts in, so this waits until a later one is active
        // and no load is running. At 60 fps the limit is 50 seconds of game time. The result is
        // not checked: the run goes on either way.
        Settle(runtime, dt, 3000, [&] { return idle() && Engine::SceneManager::GetActiveScene().BuildIndex() >= 1; });
        if (!o.scene.empty()) {
            auto* loader = Project::SceneLoadManager::Instance();
            if (loader) loader->LoadScene(o.scene);
            else Engine::SceneManager::LoadScene(o.scene);
            // The scene may hand over to another as it starts (a level scene whose levels are all
            // done goes back to the showroom): once active, it loaded.
            bool reached = false;
            if (!Settle(runtime, dt, 3000, [&] {
                    // Once true, `reached` stays true, and the wait then ends at the next idle
                    // moment, whichever scene is active by then.
                    reached = reached || Engine::SceneManager::GetActiveScene().Name() == o.scene;
                    return idle() && reached;
                })) {
                std::fprintf(stderr, "drive: scene '%s' did not load\n", o.scene.c_str());
                return 1;
            }
        }
        if (o.showroom) {
            // The scene's name alone is not enough: while a reload is running, the old showroom
            // may still be the active scene.
            auto inShowroom = [&] { return idle() && Engine::SceneManager::GetActiveScene().Name() == "ShowroomScene"; };
            Settle(runtime, dt, 3000, inShowroom);
            Project::GameManager::LoadShowroom(*o.showroom);
            // Waits for the reload to begin. Without this, inShowroom would still hold for the
            // scene about to be replaced, and the next wait would end at once.
            Settle(runtime, dt, 3000, [&] { return !idle(); });
            if (!Settle(runtime, dt, 3000, inShowroom)) {
                std::fprintf(stderr, "drive: the showroom did not load\n");
                return 1;
            }
        }
        std::printf("drive: started; active scene '%s'\n", Engine::SceneManager::GetActiveScene().Name().c_str());

        // Set by the script's quit action or by closing the window, and read at one place in the
        // loop. The script's actions hold references to it and to captureDir, so both are declared
        // before `player`.
        bool quit = false;
        bool speakersOpened = false;
        int shots = 0;
        CameraFollower cameras;
        std::optional<Engine::InputScriptPlayer> player;
        // The script is moved into the player; from here on, `player` tells whether a script is
        // running.
        if (script)
            player.emplace(std::move(*script), static_cast<float>(o.fps),
                           Engine::InputScriptPlayer::Sinks{
                               [](Drive::PointerPhase phase, int id, Engine::Vector2 at) { Drive::RoutePointer(phase, id, at); },
                               [&](const std::string& name) { WriteCapture(captureDir / name); },
                               [&] { quit = true; },
                               [](Engine::KeyCode key) { Drive::RouteKey(key); }, SetCameraPriority,
                               [](Engine::Vector2 at, float notches) { Drive::RouteScroll(at, {0.f, notches}); },
                               PrintStatus});
        // --frames wins over --seconds: 2 seconds at 60 fps are 120 frames. A result of 0 means no
        // limit.
        const uint64_t maxFrames = FrameNumber(o.frames > 0 ? o.frames : o.seconds * o.fps);
        // Live frames are paced against this one start time, not against the previous frame, so
        // small delays do not add up. At 60 fps, frame 59 is held until 1 second after the start;
        // a late frame does not wait at all.
        auto started = std::chrono::steady_clock::now();
        std::chrono::steady_clock::time_point lastShown;
        for (uint64_t frame = 0;; ++frame) {
            // Script input comes before the step, so it takes effect in the frame it is written
            // for.
            if (player) player->Update(frame);
            if (window) {
                window->PumpEvents(!player);
                if (window->CloseRequested()) quit = true;
            }
            // Tested before the step: a limit of 3 runs frames 0, 1 and 2. A finished script ends
            // the run unless --frames was given, in which case the game plays on to that count.
            if (quit || (maxFrames > 0 && frame >= maxFrames) || (player && player->Finished() && o.frames == 0))
                break;
            runtime.Step(dt);
            cameras.Update();
            // The game itself asked to quit. This frame has been stepped but is neither captured
            // nor shown.
            if (runtime.IsQuitting() || Engine::Application::IsQuitRequested()) break;
            // A capture draws the frame; the window then shows that same drawing.
            bool drawn = false;
            // Taken after the step, so frame-0.png shows the game after one step of the loop.
            if (o.captureAt.count(frame)) {
                WriteCapture(captureDir / ("frame-" + std::to_string(frame) + ".png"));
                drawn = true;
            }
            if (window) {
                // A script never waits and would wait on the drawing instead: its window shows a
                // frame whenever a thirtieth of a second of wall time has passed since the last.
                if (!player || std::chrono::steady_clock::now() - lastShown >= std::chrono::milliseconds(33)) {
                    // Skipped when the capture above has just drawn this frame, which saves
                    // drawing it twice.
                    if (!drawn) Engine::RenderService::Get().RenderScreen();
                    window->Present();
                    lastShown = std::chrono::steady_clock::now();
                    // The speakers open once the first frame is up: looking for them can take a
                    // while, and sources already playing join the mix where they are.
                    if (!speakersOpened && o.audioOut.empty()) {
                        // Set before the attempt, so a machine without speakers is asked once and
                        // not on every frame. With --audio-out this never runs, as the mix goes to
                        // the file.
                        speakersOpened = true;
                        Engine::AudioService::Get().OpenDevice();
                    }
                }
                // Outside the block above, so F12 is answered even in a script frame that is not
                // shown.
                if (window->TakeScreenshotRequest())
                    WriteCapture(Engine::Application::PersistentDataPath() / "screenshots" /
                                 ("screenshot-" + std::to_string(++shots) + ".png"));
                // A live window keeps to the frame rate; a script never waits.
                if (!player) std::this_thread::sleep_until(started + std::chrono::duration<double>((frame + 1) * dt));
            }
        }
        // Printed before Quit, while the scene, player and camera it describes still exist.
        PrintSummary();
        runtime.Quit();
        if (recording.IsOpen()) {
            const int rate = Engine::AudioService::Get().OutputFrequency();
            // Frames here are sample frames of the mix: 88200 at 44100 Hz are 2.00 s. The length
            // is worked out before the file is closed.
            const double seconds = rate > 0 ? static_cast<double>(recording.FramesWritten()) / rate : 0.0;
            // Closing can fail as well, and then the recording is not complete, so the run counts
            // as failed.
            if (!recording.Close()) {
                std::fprintf(stderr, "drive: writing %s failed\n", o.audioOut.c_str());
                return 1;
            }
            std::printf("drive: audio %s (%.2f s)\n", o.audioOut.c_str(), seconds);
        }
        // The engine's own frame counter, not the loop's `frame`.
        std::printf("drive: exiting after %llu frames\n", static_cast<unsigned long long>(Engine::Time::FrameCount()));
        // The run has finished normally by now, but GL errors still turn the exit status to 1, so
        // that automated runs notice them.
        if (gl.renderer && gl.renderer->ErrorCount() > 0) {
            std::fprintf(stderr, "drive: %llu GL error(s); see the log above\n",
                         static_cast<unsigned long long>(gl.renderer->ErrorCount()));
            return 1;
        }
    } catch (const std::exception& e) {
        // Exceptions from the boot, the game or the drawing end here as one line and status 1; by
        // then the window, renderer and runtime have been destroyed by unwinding.
        std::fprintf(stderr, "drive: %s\n", e.what());
        return 1;
    }
    return 0;
}
