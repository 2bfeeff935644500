/*
 * Builds the whole photo mode in code: an output camera, a virtual camera with its effects, and an
 * overlay with menus, sticker tool and help. PhotoModeObjects::Build creates the root inactive,
 * attaches the components, links them by references and listeners, and switches the root on at the
 * end. The helpers above it make single pieces and hand them back for linking. Menu controls call
 * the PhotoMode component directly, while sticker buttons and keys share the sticker controller's
 * methods. Generated sprites and the filter pass are kept and reused by later builds.
 */
#include <cctype>
#include "content/Scenes/PhotoModeObjects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "NorvixGames/PhotoMode/Blit.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "NorvixGames/PhotoMode/CustomInputProvider.h"
#include "NorvixGames/PhotoMode/InfoBarController.h"
#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "NorvixGames/PhotoMode/PhotoModeDebugger.h"
#include "NorvixGames/PhotoMode/PhotoModeInputs.h"
#include "NorvixGames/PhotoMode/PhotoModePauser.h"
#include "NorvixGames/PhotoMode/PhotoModeStickerController.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/UI/PhotoMode/UIPhotoModeCloseButton.h"
#include "Project/Scripts/UI/PhotoMode/UIPhotoModeShareButton.h"
#include "content/Input/InputActions.h"
#include "content/Scenes/PhotoModeControls.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraOffset.h"
#include "engine/cameras/PanTiltAim.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/OwnedAssets.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputGate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Volume.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/OnScreenControl.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::SceneObject;
using Engine::UI;
namespace PM = NorvixGames::PhotoMode;

constexpr int OverlaySortingOrder = 100;
// Also shifts the toolbar, the gallery and the help bars: each moves right by half of this plus
// the padding, which centres it in the space beside the menu.
constexpr float MenuWidth = 380.f;
constexpr float CaptionWidth = 130.f;
// What the narrowest canvas (1080 units) leaves beside the menu.
constexpr float HelpWidth = 640.f;
// Room for three lines of help.
constexpr float HelpHeight = 84.f;
constexpr float AimSpeed = 60.f;
constexpr const char* HelpName = "Help";
// Build looks the toolbar up by this name to connect its Done button, so creation and lookup must
// use the same constant.
constexpr const char* StickerToolbarName = "Toolbar";

// A rectangle whose `anchor` corner or edge (fractions) sits `offset` pixels from the same point of
// its parent.
RectTransform* Anchored(const std::string& name, SceneObject* parent, Engine::Vector2 anchor, Engine::Vector2 offset,
                        Engine::Vector2 size) {
    auto* rect = UI::CreateUIObject(name, parent);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    // The position is that of the centre, so half the size is taken back towards the inside. For
    // anchor (1, 1), offset (-10, -10) and size 100 by 40 the centre lands at (-60, -30), and the
    // corner itself at (-10, -10). An anchor of 0.5 needs no correction.
    rect->SetAnchoredPosition({offset.x + (0.5f - anchor.x) * size.x, offset.y + (0.5f - anchor.y) * size.y});
    return rect;
}

// The photo mode's words live in the "Photo" entries of the table, named after their English text.
std::string PhotoEntry(const std::string& text) {
    // Joins the words with capitals: "No frame" becomes "PhotoNoFrame" and "Frame 1" becomes
    // "PhotoFrame1". Changing an English label therefore changes the entry it looks for.
    std::string entry = "Photo";
    bool upper = true;
    // Unsigned, because isalnum and toupper are undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    for (unsigned char c : text) {
        if (c == '+' || c == '-') {
            // Signs are spelled out, or "Turn -" and "Turn +" would share one entry; they become
            // "PhotoTurnMinus" and "PhotoTurnPlus".
            entry += c == '+' ? "Plus" : "Minus";
            upper = true;
            continue;
        }
        if (!std::isalnum(c)) {
            upper = true;
            continue;
        }
        entry += static_cast<char>(upper ? std::toupper(c) : c);
        upper = false;
    }
    // A text with no letter, digit or sign has no entry and yields an empty name. The word "Photo"
    // itself is not caught by this test, as it gives "PhotoPhoto".
    return entry == "Photo" ? std::string() : entry;
}

Engine::Text* Label(SceneObject* parent, const std::string& text, int size, Engine::TextAnchor alignment) {
    auto* label = ScreenKit::Label(parent, text, size, PhotoEntry(text));
    label->SetAlignment(alignment);
    return label;
}

Engine::Image* Panel(RectTransform* rect, Engine::Color color) {
    auto* image = ScreenKit::Face(rect);
    image->SetColor(color);
    return image;
}

// A row of the menu column: its height is what the column gives it.
RectTransform* Row(const std::string& name, SceneObject* column, float height) {
    auto* rect = UI::CreateUIObject(name, column);
    auto* layout = rect->GetSceneObject()->AddComponent<Engine::LayoutElement>();
    // The minimum equals the preferred height, so a crowded column does not squeeze the row below
    // it.
    layout->SetPreferredHeight(height);
    layout->SetMinHeight(height);
    return rect;
}

// Stretched over its parent: in a Row it fills the row, and under a horizontal layout group the
// group places it. The text is both the caption and the source of the table entry.
Engine::Button* TextButton(const std::string& name, SceneObject* parent, const std::string& text) {
    auto* rect = ScreenKit::Stretched(name, parent);
    auto* face = Panel(rect, UITheme::Current().button.normal);
    auto* button = rect->GetSceneObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(face);
    Label(rect->GetSceneObject(), text, UITheme::Current().fontSizes.caption, Engine::TextAnchor::MiddleCenter);
    return button;
}

Engine::Slider* LabeledSlider(SceneObject* column, const std::string& label) {
    const auto& theme = UITheme::Current();
    auto* row = Row(label, column, 34.f);
    // What remains of the menu after the side paddings, the caption and one gap. With a padding of
    // 10 and a gap of 6 it would be 380 - 20 - 130 - 6 = 224.
    const float sliderWidth = MenuWidth - 2.f * theme.spacing.padding - CaptionWidth - theme.spacing.gap;
    // Caption and slider are both measured from the right edge of the row, so the caption ends one
    // gap before the slider begins.
    auto* caption = Anchored("Caption", row->GetSceneObject(), {1.f, 0.5f},
                             {-(sliderWidth + theme.spacing.gap), 0.f}, {CaptionWidth, 30.f});
    Label(caption->GetSceneObject(), label, theme.fontSizes.caption, Engine::TextAnchor::MiddleLeft);
    auto* slider = ScreenKit::Slider(row->GetSceneObject(), "Slider", 24.f);
    auto* rect = ScreenKit::RectOf(slider);
    rect->SetAnchorMin({1.f, 0.5f});
    rect->SetAnchorMax({1.f, 0.5f});
    rect->SetSizeDelta({sliderWidth, 24.f});
    rect->SetAnchoredPosition({-sliderWidth * 0.5f, 0.f});
    // All the menu sliders share the range -1 to 1 with zero in the middle; turning that into
    // degrees, distances or strengths is the business of the PhotoMode handler.
    slider->SetMinValue(-1.f);
    slider->SetMaxValue(1.f);
    return slider;
}

// Dark towards the corners and clear in the middle; the vignette slider tints it.
// Made once per runtime and shared by every load of a scene with a photo mode.
Engine::Sprite* VignetteSprite() {
    static Engine::Ref<Engine::Sprite> shared;
    // The reference is tested on each call, so the sprite is made again if the kept one is gone.
    if (shared) return shared.Get();
    constexpr int W = 64, H = 36;
    auto& runtime = Engine::Runtime::Current();
    auto* texture = runtime.CreateAsset<Engine::Texture2D>(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Samples pixel centres and maps them to -1 to 1: column 0 of 64 gives about -0.98 and
            // column 63 about 0.98, so the picture is symmetrical.
            const float dx = (x + 0.5f) / W * 2.f - 1.f, dy = (y + 0.5f) / H * 2.f - 1.f;
            // Dividing by the root of 2 makes the distance 1 in the corners, whatever the aspect
            // of the texture.
            const float r = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.f);
            // Clear up to 0.45 and full at 1. The middle of an edge lies at 0.71, which gives
            // about 0.47 here and 0.22 after squaring, so the darkening stays soft until near the
            // corners.
            const float a = std::clamp((r - 0.45f) / 0.55f, 0.f, 1.f);
            // White with varying alpha, so that the image's colour alone decides the tint.
            texture->SetPixel(x, y, Engine::Color(1.f, 1.f, 1.f, a * a));
        }
    shared = runtime.CreateAsset<Engine::Sprite>("Vignette", texture);
    return shared.Get();
}

// Rule-of-thirds lines, under a holder that a share hides whether the grid is on or off.
SceneObject* Grid(SceneObject* overlay) {
    auto* guides = ScreenKit::Stretched("Guides", overlay)->GetSceneObject();
    // The inner object is the one returned and switched as the grid; the outer holder stays active
    // and is reached through its parent in Build.
    auto* grid = ScreenKit::Stretched("Grid", guides)->GetSceneObject();
    const Engine::Color line(1.f, 1.f, 1.f, 0.45f);
    // The fractions are used as anchors, so the lines stay at the thirds for any canvas size and
    // keep a thickness of 2 units.
    for (float f : {1.f / 3.f, 2.f / 3.f}) {
        auto* v = UI::CreateUIObject("Vertical", grid);
        v->SetAnchorMin({f, 0.f});
        v->SetAnchorMax({f, 1.f});
        v->SetSizeDelta({2.f, 0.f});
        v->GetSceneObject()->AddComponent<Engine::Image>()->SetColor(line);
        auto* h = UI::CreateUIObject("Horizontal", grid);
        h->SetAnchorMin({0.f, f});
        h->SetAnchorMax({1.f, f});
        h->SetSizeDelta({0.f, 2.f});
        h->GetSceneObject()->AddComponent<Engine::Image>()->SetColor(line);
    }
    for (auto* image : grid->GetComponentsInChildren<Engine::Image>()) image->SetRaycastTarget(false);
    grid->SetActive(false);
    return grid;
}

// Border frames, one shown at a time.
SceneObject* Frames(SceneObject* overlay) {
    auto* group = ScreenKit::Stretched("Frames", overlay)->GetSceneObject();
    const Engine::Color colors[] = {{0.96f, 0.96f, 0.92f, 1.f}, {0.08f, 0.08f, 0.08f, 1.f}};
    for (size_t i = 0; i < std::size(colors); ++i) {
        auto* frame = ScreenKit::Stretched("Frame " + std::to_string(i + 1), group)->GetSceneObject();
        const float t = 24.f;
        // Bottom, top, left, right. The size below relies on this order: the first two sides
        // stretch across, the last two stretch upwards.
        const Engine::Vector2 anchors[4][2] = {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
        for (int side = 0; side < 4; ++side) {
            auto* bar = UI::CreateUIObject("Side", frame);
            bar->SetAnchorMin(anchors[side][0]);
            bar->SetAnchorMax(anchors[side][1]);
            // Each bar is centred on its screen edge, so half of it falls outside: it is 48 thick
            // to show 24.
            bar->SetSizeDelta(side < 2 ? Engine::Vector2(0.f, 2.f * t) : Engine::Vector2(2.f * t, 0.f));
            auto* image = bar->GetSceneObject()->AddComponent<Engine::Image>();
            image->SetColor(colors[i]);
            image->SetRaycastTarget(false);
        }
        // All frames start hidden. Their order in the group matters, because the menu buttons
        // choose a frame by its index.
        frame->SetActive(false);
    }
    return group;
}

// The sticker tool's bar along the top: every operation for the mouse. Turning and sizing hold
// the same axes as their keys while pressed.
void Toolbar(SceneObject* tool, PM::PhotoModeStickerController* controller) {
    const auto& theme = UITheme::Current();
    constexpr float ButtonWidth = 72.f, Height = 40.f;
    // Has to match the number of buttons made below, since the bar's width is computed from it: 10
    // * 72 + 9 * 4 + 12 = 768.
    constexpr int Count = 10;
    const float width = Count * ButtonWidth + (Count - 1) * 4.f + 2.f * 6.f;
    auto* bar = Anchored(StickerToolbarName, tool, {0.5f, 1.f}, {(MenuWidth + theme.spacing.padding) * 0.5f, -theme.spacing.padding},
                         {width, Height + 12.f});
    Panel(bar, theme.palette.overlay);
    auto* row = bar->GetSceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetPadding({6.f, 6.f, 6.f, 6.f});
    row->SetSpacing(4.f);
    using Op = std::function<void(PM::PhotoModeStickerController*)>;
    // For actions that happen once a press. The controller goes along as the listener's target, so
    // the operations need no captures.
    auto click = [&](const char* name, Op op) {
        auto* button = TextButton(name, bar->GetSceneObject(), name);
        button->OnClick.AddPersistentListener<PM::PhotoModeStickerController>(controller, op);
    };
    // For actions that last as long as the press. The button feeds an input axis instead of
    // calling the controller, so PhotoStickerKeys sees it as it sees the keys.
    auto hold = [&](const char* name, std::string_view axis, float value) {
        auto* button = TextButton(name, bar->GetSceneObject(), name);
        auto* control = button->GetSceneObject()->AddComponent<Engine::OnScreenControl>();
        control->inputName = std::string(axis);
        control->axisValue = value;
    };
    click("Prev", [](PM::PhotoModeStickerController* c) { c->ChangeStickerSprite(-1); });
    click("Next", [](PM::PhotoModeStickerController* c) { c->ChangeStickerSprite(1); });
    hold("Turn -", PM::PhotoModeInputs::LookHorizontalAction.name, -1.f);
    hold("Turn +", PM::PhotoModeInputs::LookHorizontalAction.name, 1.f);
    hold("Size -", PM::PhotoModeInputs::LookVerticalAction.name, -1.f);
    hold("Size +", PM::PhotoModeInputs::LookVerticalAction.name, 1.f);
    click("Flip", [](PM::PhotoModeStickerController* c) { c->FlipSticker(false); });
    click("Stamp", [](PM::PhotoModeStickerController* c) { c->StampSticker(); });
    click("Delete", [](PM::PhotoModeStickerController* c) { c->DeleteSticker(); });
    // Gets no listener here: it has to call PhotoStickerKeys, which Build creates after the
    // toolbar.
    TextButton("Done", bar->GetSceneObject(), "Done");
}

// The keys bound to `action`, as the binding table writes them; empty when none is.
std::string KeysOf(const Engine::InputBindings& bindings, std::string_view action) {
    // Several keys are joined by a comma, so bindings "Q" and "E" read "Q, E".
    std::string out;
    for (const auto& key : bindings.KeysOf(action)) out += (out.empty() ? "" : ", ") + key;
    return out;
}

// One help line: a table entry whose "{name}" places take the keys bound to each action.
struct HelpLine {
    // Name of the entry in the text table.
    std::string entry;
    // Pairs of place name and key text. The first must be spelled as the place inside the table
    // entry, without its braces.
    std::vector<std::pair<std::string, std::string>> keys;
};

HelpLine DefaultHelp(const Engine::InputBindings& bindings) {
    using I = PM::PhotoModeInputs;
    // Joins the keys of two axes with a space, and leaves the space out when either has no key, so
    // the line shows no stray blank.
    auto both = [&](std::string_view a, std::string_view b) {
        const std::string x = KeysOf(bindings, a), y = KeysOf(bindings, b);
        return x.empty() || y.empty() ? x + y : x + " " + y;
    };
    return {"PhotoHelp",
            {{"aim", both(I::LookHorizontalAction.name, I::LookVerticalAction.name)},
             {"crane", KeysOf(bindings, I::Modifier2Action.name)},
             {"menus", KeysOf(bindings, I::ToggleInterfaceAction.name)},
             {"grid", KeysOf(bindings, I::ToggleGridAction.name)},
             {"reset", KeysOf(bindings, I::ResetAction.name)},
             {"leave", KeysOf(bindings, I::PauseAction.name)}}};
}

HelpLine StickerHelp(const Engine::InputBindings& bindings) {
    using I = PM::PhotoModeInputs;
    // Carrying a sticker uses two axes, which are joined by the same rule as in the default help.
    const std::string h = KeysOf(bindings, I::NavigationHorizontalAction.name),
                      v = KeysOf(bindings, I::NavigationVerticalAction.name);
    return {"PhotoStickerHelp",
            {{"stamp", KeysOf(bindings, I::SubmitAction.name)},
             {"move", h.empty() || v.empty() ? h + v : h + " " + v},
             {"turn", KeysOf(bindings, I::LookHorizontalAction.name)},
             {"size", KeysOf(bindings, I::LookVerticalAction.name)},
             {"next", KeysOf(bindings, I::SwapStickerAction.name)},
             {"flip", KeysOf(bindings, I::FlipStickerAction.name)},
             {"delete", KeysOf(bindings, I::DeleteStickerAction.name)},
             {"done", KeysOf(bindings, I::PauseAction.name)}}};
}

// The sticker pictures: a flower, a heart, a chequered flag and a ring, each in its own colours.
std::vector<Engine::Ref<Engine::Sprite>> MakeStickerSprites() {
    // Each picture is a function from a point in -1 to 1 to a colour. It is sampled once per pixel
    // centre, so another size needs no change to the shapes.
    constexpr int N = 64;
    auto& runtime = Engine::Runtime::Current();
    using Paint = Engine::Color (*)(float x, float y);
    static const Paint paints[] = {
        [](float x, float y) {
            // Five petals: the radius swings between the inner and the outer one with the angle.
            const float a = std::atan2(y, x) + 1.5707963f, r = std::sqrt(x * x + y * y);
            // A triangle wave from 0 to 1, five times around. Adding 100.5 keeps the fmod argument
            // positive and sets the phase: for x = 0 and y above 0, a is pi, the argument is 103,
            // k is 1 and the petal reaches 0.92. Between petals k is 0 and the radius 0.42.
            const float k = std::abs(std::fmod(a * 5.f / 6.2831853f + 100.5f, 1.f) - 0.5f) * 2.f;
            return r < 0.42f + 0.5f * k ? Engine::Color(1.f, 0.82f, 0.1f, 1.f) : Engine::Color(0.f, 0.f, 0.f, 0.f);
        },
        [](float x, float y) {
            // Turns the shape over and shifts it, so that the heart sits in the middle of the
            // square.
            y = -y * 1.1f + 0.25f;
            const float q = x * x + y * y - 0.45f;
            // The heart curve: points inside give a negative value. The centre has y = 0.25 and q
            // = -0.3875, whose cube is negative, so it is red.
            return q * q * q - x * x * y * y * y < 0.f ? Engine::Color(0.9f, 0.12f, 0.2f, 1.f) : Engine::Color(0.f, 0.f, 0.f, 0.f);
        },
        [](float x, float y) {
            if (std::abs(x) > 0.85f || std::abs(y) > 0.6f) return Engine::Color(0.f, 0.f, 0.f, 0.f);
            // Squares a quarter wide, dark where column and row add up to an odd number: (0.1,
            // 0.1) gives 4 + 4 and is white, (0.3, 0.1) gives 5 + 4 and is dark. Adding 1 keeps
            // the numbers from going negative.
            const bool dark = (static_cast<int>(std::floor((x + 1.f) * 4.f)) + static_cast<int>(std::floor((y + 1.f) * 4.f))) % 2;
            return dark ? Engine::Color(0.05f, 0.05f, 0.05f, 1.f) : Engine::Color::White();
        },
        [](float x, float y) {
            const float r = std::sqrt(x * x + y * y);
            return r < 0.9f && r > 0.6f ? Engine::Color(0.15f, 0.6f, 1.f, 1.f) : Engine::Color(0.f, 0.f, 0.f, 0.f);
        },
    };
    std::vector<Engine::Ref<Engine::Sprite>> sprites;
    for (Paint paint : paints) {
        auto* texture = runtime.CreateAsset<Engine::Texture2D>(N, N);
        for (int py = 0; py < N; ++py)
            for (int px = 0; px < N; ++px) {
                const float x = (px + 0.5f) / N * 2.f - 1.f, y = (py + 0.5f) / N * 2.f - 1.f;
                texture->SetPixel(px, py, paint(x, y));
            }
        sprites.emplace_back(runtime.CreateAsset<Engine::Sprite>("Sticker", texture));
    }
    return sprites;
}

// Made once per runtime: a scene that makes them again at every load would keep the old ones.
std::vector<Engine::Ref<Engine::Sprite>> StickerSprites() {
    static std::vector<Engine::Ref<Engine::Sprite>> made;
    // One missing sprite is enough to make the whole set anew, so the caller does not receive a
    // partly empty list.
    if (!made.empty() && std::all_of(made.begin(), made.end(), [](const auto& s) { return static_cast<bool>(s); }))
        return made;
    made = MakeStickerSprites();
    return made;
}

PM::PhotoModeStickerController* Stickers(SceneObject* overlay, SceneObject* menuColumn, PM::PhotoModeInputs* inputs) {
    const auto& theme = UITheme::Current();
    auto* pool = ScreenKit::Stretched("Sticker Overlay", overlay);
    // Slots for stamped stickers. They start fully clear and ignore the pointer, so they neither
    // show nor catch presses meant for the picture beneath.
    for (int i = 0; i < 3; ++i) {
        auto* slot = UI::CreateUIObject("Stamp", pool->GetSceneObject());
        auto* image = slot->GetSceneObject()->AddComponent<Engine::Image>();
        image->SetColor(Engine::Color(0.f, 0.f, 0.f, 0.f));
        image->SetRaycastTarget(false);
    }
    // A sibling of the stamp layer and not its parent: sharing hides the tool, and the stamped
    // stickers must stay in the picture.
    auto* tool = ScreenKit::Stretched("Sticker Tool", overlay)->GetSceneObject();
    auto* controller = tool->AddComponent<PM::PhotoModeStickerController>();
    controller->stickerCanvas = tool->AddComponent<Engine::CanvasGroup>();
    // The tool starts invisible and deaf to clicks. PhotoStickerKeys::Update then keeps the two
    // click settings in step with sticker mode.
    controller->stickerCanvas->SetAlpha(0.f);
    controller->stickerCanvas->SetInteractable(false);
    controller->stickerCanvas->SetBlocksRaycasts(false);

    auto* cursor = Anchored("Cursor", tool, {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 130.f});
    controller->stickerCursor = cursor->GetSceneObject()->AddComponent<Engine::CanvasGroup>();
    auto* ring = cursor->GetSceneObject()->AddComponent<Engine::Image>();
    ring->SetSprite(UITheme::RoundedSprite());
    ring->SetImageKind(Engine::Image::Kind::Sliced);
    ring->SetColor(Engine::Color(1.f, 1.f, 1.f, 0.25f));
    // The cursor lies right under the pointer, so it has to let presses through to the picture,
    // which moves it and stamps.
    ring->SetRaycastTarget(false);
    auto* preview = Anchored("Preview", cursor->GetSceneObject(), {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f});
    preview->GetSceneObject()->AddComponent<Engine::Image>()->SetRaycastTarget(false);
    controller->stickerPreview = preview;
    controller->stickerOverlay = pool;

    // Above the help bar.
    auto* gallery = Anchored("Gallery", tool, {0.5f, 0.f}, {(MenuWidth + theme.spacing.padding) * 0.5f, HelpHeight + 2.f * theme.spacing.padding},
                             {3.f * 64.f + 2.f * theme.spacing.gap, 64.f});
    Panel(gallery, theme.palette.panel);
    // Left to right: previous, current, next. The loop fills the controller's fields by position,
    // and index 1, the current sticker, is the one at full strength.
    Engine::Ref<Engine::Image>* slots[] = {&controller->prevSticker, &controller->currentSticker,
                                           &controller->nextSticker};
    for (int i = 0; i < 3; ++i) {
        // Steps of one cell plus one gap, which makes three cells exactly fill the gallery's
        // width.
        auto* cell = Anchored("Cell", gallery->GetSceneObject(), {0.f, 0.5f},
                              {i * (64.f + theme.spacing.gap), 0.f}, {64.f, 64.f});
        auto* image = cell->GetSceneObject()->AddComponent<Engine::Image>();
        image->SetColor(i == 1 ? Engine::Color::White() : Engine::Color(1.f, 1.f, 1.f, 0.5f));
        *slots[i] = image;
    }
    controller->stickerSprites = StickerSprites();

    auto* open = TextButton("Stickers", Row("Stickers", menuColumn, 34.f)->GetSceneObject(), "Stickers");
    controller->stickerActivateButton = open;
    Toolbar(tool, controller);

    // The keys lead to the same controller methods as the toolbar buttons, so a change in one of
    // those methods holds for both.
    inputs->SubmitEvent.AddPersistentListener(controller, &PM::PhotoModeStickerController::StampSticker);
    inputs->DeleteStickerEvent.AddPersistentListener(controller, &PM::PhotoModeStickerController::DeleteSticker);
    inputs->SwapStickerEvent.AddPersistentListener<PM::PhotoModeStickerController>(
        controller, [](PM::PhotoModeStickerController* c) { c->ChangeStickerSprite(1); });
    inputs->FlipStickerEvent.AddPersistentListener<PM::PhotoModeStickerController>(
        controller, [](PM::PhotoModeStickerController* c) { c->FlipSticker(false); });
    return controller;
}

} // namespace

// Expects the canvas names and child order set up by the helpers above. The game and the viewpoint
// may be null: without a game the pause input is left unconnected, without a viewpoint the photo
// camera is not placed at the player's eye.
NorvixGames::PhotoMode::PhotoMode* PhotoModeObjects::Build(Project::GameManager* game, Engine::Transform* viewpoint) {
    const auto& theme = UITheme::Current();
    auto& runtime = Engine::Runtime::Current();

    // The picture of the photo camera is drawn by its own output camera above the game's.
    auto* output = SceneObject::Create("Photo Output Camera");
    auto* outputCamera = output->AddComponent<Engine::Camera>();
    outputCamera->SetDepth(10.f);
    // Draws nothing until the activation event near the end of this function enables it.
    outputCamera->SetEnabled(false);
    output->AddComponent<PhotoSkyMatch>();
    auto* brain = output->AddComponent<Engine::CameraBrain>();
    // It shows only the photo camera: entering cuts to it, lens and all.
    brain->SetDefaultBlend({Engine::CameraBlendStyle::Cut, 0.f});

    auto* root = SceneObject::Create("PhotoMode");
    // Kept inactive while components are added and linked, so that they do not start with half
    // their references missing; it is switched on once everything is connected.
    root->SetActive(false);
    auto* inputs = root->AddComponent<PM::PhotoModeInputs>();
    auto* photo = root->AddComponent<PM::PhotoMode>();
    // The optional standalone toggle stays off: the game manager's switch also hides the screens.
    root->AddComponent<PM::PhotoModePauser>()->pauseActionActivation = false;
    auto* debugger = root->AddComponent<PM::PhotoModeDebugger>();
    photo->photoModeDebugger = debugger;

    auto* cameraObject = SceneObject::Create("Photo Camera", root);
    auto* camera = cameraObject->AddComponent<Engine::VirtualCamera>();
    // The photo camera starts disabled and at the inactive priority, so it does not compete with
    // other virtual cameras before the mode is entered.
    camera->SetPriority(PM::PhotoMode::InactivePriority);
    camera->SetEnabled(false);
    cameraObject->AddComponent<Engine::CameraOffset>();
    auto* look = cameraObject->AddComponent<PM::CustomInputProvider>();
    auto* aim = cameraObject->AddComponent<Engine::PanTiltAim>();
    aim->SetHorizontalSpeed(AimSpeed);
    aim->SetVerticalSpeed(AimSpeed);
    // A crane the player sees move: a metre a second, from a metre down to a few up.
    photo->verticalArm = {-1.f, 4.f};
    photo->verticalArmSpeed = 1.f;

    auto* volume = SceneObject::Create("Photo Volume", root)->AddComponent<Engine::Volume>();
    volume->priority = 100.f;
    // Every build makes its own profile, so it is tied to the volume's object, unlike the shared
    // sprites and filter pass.
    auto* profile = Engine::OwnedAssets::Own(volume->GetSceneObject(), runtime.CreateAsset<Engine::VolumeProfile>());
    profile->Add<Engine::DepthOfField>();
    profile->Add<Engine::ColorAdjustments>();
    volume->SetProfile(profile);

    UI::CreateEventSystem("PhotoMode EventSystem", root);

    // The filter pass belongs to the renderer, so every scene's photo mode shares one.
    PM::Blit* blit = nullptr;
    // Matches by type and name, so a Blit pass that serves something else is left alone. An empty
    // feature is skipped, as dynamic_cast gives null for null.
    for (auto& feature : Engine::RenderService::Get().RendererFeatures())
        if (auto* existing = dynamic_cast<PM::Blit*>(feature.Get()); existing && existing->Name() == FilterFeatureName)
            blit = existing;
    if (!blit) {
        blit = runtime.CreateAsset<PM::Blit>();
        blit->SetName(FilterFeatureName);
        blit->blitMaterial = runtime.CreateAsset<Engine::Material>(std::string(Engine::Shader::UnlitTexture));
        Engine::RenderService::Get().AddRendererFeature(blit);
    }
    // Applies to a reused pass too: a filter left on by an earlier scene must not colour this one
    // before photo mode is entered.
    blit->SetActive(false);
    photo->blit = blit;
    // The pass and the photo mode hold the same material, so a change made through one shows in
    // the other.
    photo->postProcessingMaterial = blit->blitMaterial;

    auto* canvas =
        ScreenKit::ScaleWithScreen(UI::CreateCanvas(PM::PhotoMode::UIName, Engine::Canvas::Mode::ScreenSpaceOverlay,
                                                    root));
    canvas->SetSortingOrder(OverlaySortingOrder);
    // While the photo is framed the player, the car and the HUD wait; only the photo mode's own
    // inputs (and the menus' navigation) get through.
    canvas->SetBlocksInputBelow(true);
    using I = PM::PhotoModeInputs;
    // A new photo mode action has to be added here as well, or it stays blocked by the very canvas
    // it serves.
    for (const auto& action : {I::SubmitAction, I::NavigationHorizontalAction, I::NavigationVerticalAction, I::LookHorizontalAction,
                               I::LookVerticalAction, I::PauseAction, I::ResetAction, I::ToggleInterfaceAction,
                               I::ToggleGridAction, I::SwapStickerAction, I::DeleteStickerAction, I::FlipStickerAction,
                               I::Modifier1Action, I::Modifier2Action})
        Engine::InputGate::AllowWhileCovered(action.name);
    // Children are drawn in the order they are created, so the order of the steps below is also
    // the layering: picture, vignette, grid, frames, menus, stickers, help.
    auto* overlay = canvas->GetSceneObject();
    // Under everything else of the overlay, so the menus take their clicks first.
    auto* picture = ScreenKit::Stretched("Picture", overlay)->GetSceneObject();
    // Fully clear, yet needed: the pad receives pointer events through a graphic it can be hit on.
    picture->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.f, 0.f, 0.f, 0.f));
    auto* pointer = picture->AddComponent<PhotoPointerPad>();
    pointer->photoCamera = cameraObject->GetTransform();
    auto* vignette = ScreenKit::Stretched("Vignette", overlay)->GetSceneObject()->AddComponent<Engine::Image>();
    vignette->SetSprite(VignetteSprite());
    // No tint until the vignette slider sets one, and no raycasts, since it lies over the picture
    // pad.
    vignette->SetColor(Engine::Color(0.f, 0.f, 0.f, 0.f));
    vignette->SetRaycastTarget(false);
    photo->photoModeVignette = vignette;
    photo->photoModeGrid = Grid(overlay);
    photo->frameGroup = Frames(overlay);

    auto* menus = Anchored(MenusName, overlay, {0.f, 1.f}, {theme.spacing.padding, -theme.spacing.padding},
                           {MenuWidth, 0.f});
    // Replaces the corner anchor with the full height of the left edge: the menu runs from one
    // padding to one padding plus MenuWidth, and keeps a padding free at top and bottom.
    menus->SetAnchorMin({0.f, 0.f});
    menus->SetAnchorMax({0.f, 1.f});
    menus->SetOffsetMin({theme.spacing.padding, theme.spacing.padding});
    menus->SetOffsetMax({theme.spacing.padding + MenuWidth, -theme.spacing.padding});
    Panel(menus, theme.palette.overlay);
    menus->GetSceneObject()->AddComponent<Engine::CanvasGroup>();
    auto* column = menus->GetSceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    // Cut to a whole number, so a padding of 12.5 counts as 12 inside the menu.
    const int pad = static_cast<int>(theme.spacing.padding);
    column->SetPadding({static_cast<float>(pad), static_cast<float>(pad), static_cast<float>(pad), static_cast<float>(pad)});
    column->SetSpacing(theme.spacing.gap * 0.5f);
    // Otherwise the rows would share the spare height of the column instead of keeping their own.
    column->SetChildForceExpandHeight(false);
    photo->photoModeMenus = menus->GetSceneObject();
    auto* menuObject = menus->GetSceneObject();

    auto* title = Row("Title", menuObject, 40.f);
    Label(title->GetSceneObject(), "Photo Mode", theme.fontSizes.title, Engine::TextAnchor::MiddleLeft);
    using Handler = void (PM::PhotoMode::*)(const Engine::Slider*);
    // Paired with SliderLabels by index. A new slider needs its label and its handler at the same
    // position and a larger array here.
    const Handler handlers[9] = {&PM::PhotoMode::FieldOfView, &PM::PhotoMode::ViewRoll, &PM::PhotoMode::CameraDistance,
                                 &PM::PhotoMode::FocusDistance, &PM::PhotoMode::Aperture, &PM::PhotoMode::Exposure,
                                 &PM::PhotoMode::Contrast, &PM::PhotoMode::Saturation, &PM::PhotoMode::Vignette};
    for (size_t i = 0; i < std::size(SliderLabels); ++i) {
        auto* slider = LabeledSlider(menuObject, SliderLabels[i]);
        const Handler handler = handlers[i];
        // The handlers take the slider, not its value, so the listener carries a reference to it
        // and does nothing if the slider is gone.
        slider->OnValueChanged.AddPersistentListener<PM::PhotoMode>(
            photo, std::function<void(PM::PhotoMode*)>([slider = Engine::Ref<Engine::Slider>(slider), handler](PM::PhotoMode* p) {
                if (slider) (p->*handler)(slider.Get());
            }));
    }

    auto* filters = Row("Filters", menuObject, 34.f);
    auto* filterRow = filters->GetSceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    filterRow->SetSpacing(4.f);
    // Paired with FilterShaders by index, like the sliders with their handlers.
    const char* filterNames[5] = {"None", "Mono", "Sepia", "Warm", "Cool"};
    for (size_t i = 0; i < std::size(FilterShaders); ++i) {
        auto* button = TextButton(filterNames[i], filters->GetSceneObject(), filterNames[i]);
        // Looked up once while building; the button passes on that result and does not search
        // again at a click.
        const Engine::Shader* shader = Engine::Shader::Find(FilterShaders[i]);
        button->OnClick.AddPersistentListener<PM::PhotoMode>(
            photo, std::function<void(PM::PhotoMode*)>([shader](PM::PhotoMode* p) { p->ChangeFilter(shader); }));
    }
    auto* framesRow = Row("Frame Buttons", menuObject, 34.f);
    auto* frameButtons = framesRow->GetSceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    frameButtons->SetSpacing(4.f);
    const char* frameNames[3] = {"No frame", "Frame 1", "Frame 2"};
    for (int i = 0; i < 3; ++i) {
        auto* button = TextButton(frameNames[i], framesRow->GetSceneObject(), frameNames[i]);
        // Button 0 clears the frame. The others pass their number as a name and one less as the
        // index: "Frame 2" sends "2" and 1, the second child made in Frames.
        button->OnClick.AddPersistentListener<PM::PhotoMode>(photo, std::function<void(PM::PhotoMode*)>([i](PM::PhotoMode* p) {
            if (i == 0) p->ResetFrame();
            else p->OnFrameSwitch(std::to_string(i), i - 1);
        }));
    }

    // Called at this point because it also adds the Stickers button to the menu column, between
    // the frame buttons and Share.
    auto* stickers = Stickers(overlay, menuObject, inputs);
    auto* share = TextButton("Share", Row("Share", menuObject, 34.f)->GetSceneObject(), "Share");
    auto* close = TextButton("Close", Row("Close", menuObject, 34.f)->GetSceneObject(), "Close");
    close->GetSceneObject()->AddComponent<Project::UIPhotoModeCloseButton>();

    // Help along the bottom edge, naming the keys of the binding table; the sticker help replaces
    // it in sticker mode.
    auto* bars = overlay->AddComponent<PM::InfoBarController>();
    bars->photoModeMenus = menuObject;
    bars->photoModeCameraInputProvider = look;
    // One holder for all four bars, so that a share can hide the help by a single object.
    auto* help = ScreenKit::Stretched(HelpName, overlay)->GetSceneObject();
    // Makes one bar and fills in its text at once. The label is created with an entry name, and
    // the localisation event that comes with it then takes the key names as variables.
    auto bar = [&](const char* name, const HelpLine& line) {
        auto* rect = Anchored(name, help, {0.5f, 0.f}, {(MenuWidth + theme.spacing.padding) * 0.5f, theme.spacing.padding},
                              {HelpWidth, HelpHeight});
        Panel(rect, theme.palette.overlay);
        auto* label = ScreenKit::Label(rect->GetSceneObject(), "", theme.fontSizes.caption, line.entry);
        auto& text = label->GetComponent<Engine::LocalizeStringEvent>()->StringReference();
        for (const auto& [place, keys] : line.keys) text.AddVariable(place, keys);
        // Filled now too: a bar that starts hidden is read before it is first shown.
        label->SetText(text.GetLocalizedString());
        return rect->GetSceneObject();
    };
    // The key names are read here and written into the texts, so a binding changed later shows
    // after the next build.
    const Engine::InputBindings bindings = InputActions::LoadBindings();
    bars->defaultInfoBarKeyboard = bar("Info Keyboard", DefaultHelp(bindings));
    bars->stickerInfoBarKeyboard = bar("Sticker Info Keyboard", StickerHelp(bindings));
    // The gamepad bars show fixed entries with no places for keys.
    bars->defaultInfoBarGamepad = bar("Info Gamepad", {"PhotoPhotoMode", {}});
    bars->stickerInfoBarGamepad = bar("Sticker Info Gamepad", {"PhotoStickers", {}});

    auto* keys = root->AddComponent<PhotoStickerKeys>();
    keys->inputs = inputs;
    keys->stickers = stickers;
    keys->infoBars = bars;
    // The late half of the Done button's wiring. It depends on the names given in Toolbar, so
    // renaming either object breaks the chain.
    stickers->GetSceneObject()->FindChild(StickerToolbarName)->FindChild("Done")->GetComponent<Engine::Button>()->OnClick.AddPersistentListener(keys, &PhotoStickerKeys::CloseStickers);
    // The pad was created early to lie under the menus, before the sticker tool existed, so it
    // gets these references now.
    pointer->stickers = stickers;
    pointer->stickerKeys = keys;

    // Sharing keeps all that only frames the picture out of it: menus, help, grid and the
    // sticker tool; closing leaves the photo mode.
    share->GetSceneObject()->AddComponent<Project::UIPhotoModeShareButton>()->hiddenElements = {
        // The grid's parent is its holder, so the lines are hidden whatever the grid's own
        // setting. Vignette, frames and stamped stickers are not in the list, because they belong
        // to the photo.
        menuObject, help, photo->photoModeGrid->GetTransform()->Parent()->GetSceneObject(), stickers->GetSceneObject()};

    // The event's bool goes straight into SetEnabled, so both cameras go on and off with the mode.
    photo->OnPhotoModeActivation.AddPersistentListener(camera, &Engine::Behaviour::SetEnabled);
    photo->OnPhotoModeActivation.AddPersistentListener(outputCamera, &Engine::Behaviour::SetEnabled);
    if (viewpoint) {
        // The player's camera rests while the photo camera's picture covers the screen.
        Engine::Ref<Engine::Transform> eye(viewpoint);
        // May be empty if the viewpoint carries no camera; the listener tests each reference
        // separately, so the pose is still copied then.
        Engine::Ref<Engine::Camera> eyeCamera(viewpoint->GetSceneObject()->GetComponent<Engine::Camera>());
        photo->OnPhotoModeActivation.AddListener([eye, eyeCamera](bool on) {
            // On entering, the photo starts from exactly what the player was looking at; on
            // leaving, the pose is not touched.
            if (on && eye) PM::PhotoMode::SetPositionAndRotation(eye->Position(), eye->Rotation());
            if (eyeCamera) eyeCamera->SetEnabled(!on);
        });
    }
    photo->playerObject = viewpoint ? viewpoint->GetSceneObject() : nullptr;
    // Switches just the help bars and menus; the controller holds the same button for the tool
    // itself. Leaving goes through CloseStickers, which resets both.
    stickers->stickerActivateButton->OnClick.AddPersistentListener<PM::InfoBarController>(
        bars, std::function<void(PM::InfoBarController*)>([](PM::InfoBarController* b) { b->StickerModeActivation(true); }));
    // The pause input leaves sticker mode first, then the photo mode.
    if (game)
        inputs->PauseEvent.AddPersistentListener<Project::GameManager>(
            game, std::function<void(Project::GameManager*)>(
                      [photo = Engine::Ref<PM::PhotoMode>(photo), stickers = Engine::Ref<PM::PhotoModeStickerController>(stickers),
                       keys = Engine::Ref<PhotoStickerKeys>(keys)](Project::GameManager* g) {
                          if (stickers && stickers->IsActive()) {
                              if (keys) keys->CloseStickers();
                              // One press undoes one level: without this return the same press
                              // would leave sticker mode and photo mode together.
                              return;
                          }
                          if (!photo) return;
                          // Its key is read under the photo's own overlay; under any other menu
                          // or dialog it opens nothing.
                          if (!photo->PhotoModeOn() && Engine::InputGate::IsCovered()) return;
                          // The same input enters and leaves, because the new state is the
                          // opposite of the current one.
                          g->SetPhotoMode(!photo->PhotoModeOn(), nullptr);
                      }));
    root->SetActive(true);
    // Starts the bars outside sticker mode, and after the activation, so that they can act on
    // objects that are already live.
    bars->StickerModeActivation(false);
    return photo;
}

} // namespace Content
