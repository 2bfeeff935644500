/*
 * Builds two separate canvases for road missions: one for the map, with a column of buttons and a
 * state field, and one for the mission scene, with a progress bar and a count. The map column is
 * placed by row number, and RowCenterX and RowCenterY repeat the same arithmetic in screen pixels,
 * so layout and lookup must change together. In the mission scene, a MissionProgressEvent on the
 * canvas drives the bar and the count through two listeners, while a small behaviour switches that
 * canvas off during photo mode.
 */
#include "content/UI/MissionHud.h"

#include <string>

#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "NorvixGames/MissionSystem/MissionProgressEvent.h"
#include "NorvixGames/MissionSystem/MissionStateBox.h"
#include "NorvixGames/MissionSystem/UIMissionExitButton.h"
#include "NorvixGames/MissionSystem/UIMissionRestartButton.h"
#include "NorvixGames/MissionSystem/UIMissionSelectButton.h"
#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "NorvixGames/VixGUI/ProgressBar/ImageProgressBar.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "content/Scenes/MapNavigation.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Content {

namespace {

using namespace Engine;
using namespace NorvixGames::MissionSystem;

using Kit = ScreenKit;

// A rectangle hung from the canvas's top-left corner, `row` rows down.
RectTransform* TopLeft(const std::string& name, SceneObject* parent, int row, Vector2 size) {
    // One row plus the gap under it. With a gap of 8, for example, a step is 52 and row 2 starts
    // 16 + 2 * 52 = 120 units below the top edge; the offset is negative because y grows upwards.
    const float step = MissionHud::ButtonHeight + UITheme::Current().spacing.gap;
    return Kit::Pinned(name, parent, {0.f, 1.f}, {MissionHud::Margin, -(MissionHud::Margin + row * step)}, size);
}

// A themed button face with its label; the mission component finds the button on its object.
template <class TAction>
TAction* MissionButton(const std::string& name, SceneObject* parent, MissionHud::Row row, const std::string& text,
                       const std::string& entry) {
    auto* rect = TopLeft(name, parent, static_cast<int>(row), {MissionHud::ButtonWidth, MissionHud::ButtonHeight});
    Kit::Face(rect);
    // The button goes on before the mission component, so it is already there when that component
    // looks for it.
    rect->GetSceneObject()->AddComponent<Button>();
    Kit::Label(rect->GetSceneObject(), text, UITheme::Current().fontSizes.caption, entry);
    // Returned so that the caller can set the component's own fields, as the select button needs
    // for its mission.
    return rect->GetSceneObject()->AddComponent<TAction>();
}

// A panel with one line of text, shown by a state box.
SceneObject* StatePanel(const std::string& name, SceneObject* parent, const std::string& text, const std::string& entry,
                        Color tint) {
    // Stretched over the parent, so the two state panels lie on the same spot and the state box
    // has to show just one of them.
    auto* rect = Kit::Stretched(name, parent);
    auto* back = Kit::Face(rect);
    back->SetColor(tint);
    // The panel only displays a state, so its face lets the pointer through.
    back->SetRaycastTarget(false);
    Kit::Label(rect->GetSceneObject(), text, UITheme::Current().fontSizes.caption, entry);
    return rect->GetSceneObject();
}

// The mission scene comes and goes on top of the map: its HUD looks up the map's photo mode
// every frame and keeps out of the photo while it is on.
class HiddenInPhotoMode : public Behaviour {
public:
    Ref<Canvas> canvas;

    void LateUpdate() override {
        // A missing game manager or photo mode counts as photo mode off, and the HUD stays
        // visible.
        auto* game = Project::GameManager::Instance();
        auto* photo = game ? game->photoMode.Get() : nullptr;
        // Only the canvas is switched, not its object: this behaviour sits on that same object and
        // must keep running to turn the canvas on again.
        if (canvas) canvas->SetEnabled(!(photo && photo->PhotoModeOn()));
    }
};

} // namespace

// Half a button in from the left margin: (16 + 100) = 116 canvas units, which at a scale factor of
// 1.5 is 174 pixels.
float MissionHud::RowCenterX() { return (Margin + ButtonWidth / 2.f) * Kit::ScaleFactor(); }

float MissionHud::RowCenterY(Row row) {
    const float step = ButtonHeight + UITheme::Current().spacing.gap;
    // Rows are counted down from the top but the result is measured from the bottom, hence the
    // subtraction. With a gap of 8, a scale of 1 and a height of 720, Row::Restart gives 720 - (16
    // + 22 + 52) = 630. The screen height is already in pixels, so only the bracket is scaled.
    return static_cast<float>(Screen::Height()) -
           (Margin + ButtonHeight / 2.f + static_cast<int>(row) * step) * Kit::ScaleFactor();
}

void MissionHud::BuildMapHud(Mission* mission) {
    // The row centres multiply by Kit::ScaleFactor, so they match the buttons only while this
    // canvas scales with the screen.
    auto* hud = Kit::ScaleWithScreen(UI::CreateCanvas(CanvasName));
    hud->SetBand(CanvasBand::Hud);
    auto* canvas = hud->GetSceneObject();
    // Only the select button and the state box are given the mission; restart and exit are built
    // without one.
    MissionButton<UIMissionSelectButton>("SelectMission", canvas, Row::Select, "Start road mission", "MissionStart")->mission = mission;
    MissionButton<UIMissionRestartButton>("RestartMission", canvas, Row::Restart, "Restart mission", "MissionRestart");
    MissionButton<UIMissionExitButton>("ExitMission", canvas, Row::Exit, "Exit mission", "MissionExit");

    const UITheme& theme = UITheme::Current();
    // The state takes the row below the three buttons and has their size, so it lines up with the
    // column.
    auto* state = TopLeft("MissionState", canvas, static_cast<int>(Row::State), {ButtonWidth, ButtonHeight});
    auto* box = state->GetSceneObject()->AddComponent<MissionStateBox>();
    box->mission = mission;
    box->completedState = StatePanel("Completed", state->GetSceneObject(), "Road mission done", "MissionDone",
                                     theme.palette.accent);
    box->notCompletedState = StatePanel("NotCompleted", state->GetSceneObject(), "Road mission open", "MissionOpen",
                                        theme.palette.panel);
}

void MissionHud::BuildMissionHud(MissionBehaviour* mission) {
    const UITheme& theme = UITheme::Current();
    auto* hud = Kit::ScaleWithScreen(UI::CreateCanvas(ProgressCanvasName));
    hud->SetBand(CanvasBand::Hud);
    auto* canvas = hud->GetSceneObject();
    // Under the compass strip, which takes the top centre.
    const float top = NavigationHud::CompassStripBottom() + theme.spacing.gap;
    // Centred on the top edge and moved down by the distance above. The play screen starts its own
    // top rows 128 units down to clear this bar, so a lower or taller bar needs that value checked
    // too.
    auto* bar = Kit::Pinned("ProgressBar", canvas, {0.5f, 1.f}, {0.f, -top}, {320.f, 28.f});
    auto* back = bar->GetSceneObject()->AddComponent<Image>();
    back->SetColor(theme.palette.panel);
    back->SetRaycastTarget(false);

    auto* fillRect = Kit::Stretched("Fill", bar->GetSceneObject());
    // On a stretched rectangle a negative size delta shrinks it: 3 units on each side, leaving a
    // fill area of 314 by 22 with the back showing as a border.
    fillRect->SetSizeDelta({-6.f, -6.f});
    auto* fill = fillRect->GetSceneObject()->AddComponent<Image>();
    fill->SetColor(theme.palette.accent);
    // The fill amount takes effect only on a filled image; it starts at 0 to agree with the "0/0"
    // count until the first progress arrives.
    fill->SetImageKind(Image::Kind::Filled);
    fill->SetFillMethod(Image::Method::Horizontal);
    fill->SetFillAmount(0.f);
    fill->SetRaycastTarget(false);
    // Placed on the object that holds the fill image, not on the bar, whose own image is the
    // background.
    auto* progressBar = fillRect->GetSceneObject()->AddComponent<NorvixGames::VixGUI::ImageProgressBar>();
    auto* count = Kit::Label(bar->GetSceneObject(), "0/0", theme.fontSizes.caption);

    auto* progress = canvas->AddComponent<MissionProgressEvent>();
    progress->mission = mission;
    // One progress source feeds two views: the percentage moves the fill and the fraction replaces
    // the text of the count. Both targets live under the same canvas as the event component.
    progress->updatePercentageProgress.AddPersistentListener(progressBar, &NorvixGames::VixGUI::ImageProgressBar::SetValue);
    progress->updateFractionalProgress.AddPersistentListener(count, &Text::SetText);
    canvas->AddComponent<HiddenInPhotoMode>()->canvas = hud;
}

} // namespace Content
