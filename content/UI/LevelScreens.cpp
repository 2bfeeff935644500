/*
 * Builds two screens, the level list and the level complete panel, as trees of UI objects, and
 * then installs the presenter for them. Each builder follows the same path: MakeScreen yields the
 * screen component and its content object, the widgets are hung under that content, and the ones
 * the screen must reach later are stored in its fields. Apart from the back button, no button gets
 * a click listener here. Numbers, pictures and rewards are left as placeholders, because the
 * builders know no level data.
 */
#include <memory>
#include <string>
#include <vector>

#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "Project/Scripts/UI/Screens/GameLevelScreensPresenter.h"
#include "Project/Scripts/UI/Screens/UIGameLevelCompleteScreen.h"
#include "Project/Scripts/UI/Screens/UIGameLevelStartScreen.h"
#include "Project/Scripts/UI/Screens/UIPlatformLevelStartButton.h"
#include "content/Scenes/GameScreens.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Kit = ScreenKit;
// Side of a square tile in canvas units. The height of the row and of the scroll view derive from
// it, so they follow when it changes.
constexpr float Tile = 160.f;

// A level tile: its number on an open face, or on a dim face with a lock mark.
Project::UIPlatformLevelStartButton* LevelTile(Engine::SceneObject* parent) {
    const UITheme& theme = UITheme::Current();
    auto* button = Kit::Button(parent, "LevelButton", "", {}, {Tile, Tile});
    auto* tile = button->GetSceneObject()->AddComponent<Project::UIPlatformLevelStartButton>();
    // Both faces cover the whole button and both are left active here. The tile component receives
    // them as activeState and inactiveState, so exactly one is meant to be seen at a time.
    auto* open = Kit::Stretched("Open", button->GetSceneObject());
    Kit::Face(open)->SetColor(theme.palette.accent);
    auto* locked = Kit::Stretched("Locked", button->GetSceneObject());
    Kit::Face(locked)->SetColor(theme.palette.panel);
    auto* lockMark = Kit::Pinned("Lock", locked->GetSceneObject(), {0.5f, 0.f}, {0.f, 12.f}, {Tile, 30.f});
    Kit::Label(lockMark->GetSceneObject(), "Locked", theme.fontSizes.caption, "Locked")->SetColor(theme.palette.textMuted);
    tile->activeState = open->GetSceneObject();
    tile->inactiveState = locked->GetSceneObject();
    // Each face carries its own number, so levelTexts ends up with two entries, open first and
    // locked second. A level number has to be written to both, or one face keeps the "1".
    for (auto* face : {open, locked})
        tile->levelTexts.push_back(Kit::Label(face->GetSceneObject(), "1", theme.fontSizes.title));
    return tile;
}

void BuildLevelList() {
    using S = Project::UIGameLevelStartScreen;
    // MakeScreen fills this in, so nothing can be parented to it before that call.
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<S>("UIGameLevelStartScreen", content);
    Kit::Backdrop(content, true);
    const UITheme& theme = UITheme::Current();
    auto* title = Kit::Title(content, "Levels", "Levels");
    // As wide as the narrowest window allows; more tiles scroll.
    auto* view = Kit::Box("LevelScroll", content,
                          {Kit::MinimumLayoutWidth - 2.f * theme.spacing.padding, Tile + 2.f * theme.spacing.padding});
    // Clips the tiles that reach past the view; without it a long row would draw across the rest
    // of the screen.
    view->GetSceneObject()->AddComponent<Engine::RectMask>();
    auto* scroll = view->GetSceneObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // The row grows from the view's left edge with its tiles.
    auto* row = Kit::Pinned("Content", view->GetSceneObject(), {0.f, 0.5f}, {}, {0.f, Tile});
    auto* layout = row->GetSceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(theme.spacing.gap);
    // The tiles keep their own size.
    layout->SetChildControlWidth(false);
    // The row is exactly one tile high and the view is two paddings higher, so the space above and
    // below the tiles comes from the view and not from this layout.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    layout->SetPadding({theme.spacing.padding, theme.spacing.padding, 0.f, 0.f});
    // The row is created with zero width and takes its real width from here. With three tiles that
    // is 480 units plus two gaps and the padding, and this width is what the scroll view has to
    // move through.
    row->GetSceneObject()->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(row);
    screen->levelScroll = scroll;
    screen->buttonContent = row;
    // This tile hangs under the content, not in the row, and is left out of the stack below. The
    // row itself starts empty.
    screen->levelStartButton = LevelTile(content);
    // The back key leaves the list too; this is its button for the pointer.
    auto* back = Kit::Button(content, "Back", "Back", "Back");
    // The listener holds a handle instead of a raw pointer, so a click does nothing once the
    // handle no longer yields a screen.
    back->OnClick.AddListener([list = Engine::Ref<S>(screen)] {
        if (auto* s = list.Get()) s->BackPreviousScreen();
    });
    // The stack starts 200 units above the centre and runs down in list order: title, tiles, back
    // button.
    Kit::StackDown({title, view, Kit::RectOf(back)}, 200.f);
}

// A text whose localized string fills `variable` into its entry's placeholder.
Engine::Text* VariableText(Engine::SceneObject* parent, const char* entry, const char* variable) {
    auto* text = Kit::Label(parent, "", UITheme::Current().fontSizes.body, entry);
    // The variable is added to the string of the event component on this same text. Its name must
    // match the placeholder in the table entry, or the value has nowhere to go.
    NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(text)->StringReference().AddVariable(variable);
    return text;
}

// Fills the panel from top to bottom and hands the preview, both texts and the three buttons to
// the screen.
void BuildLevelComplete() {
    using S = Project::UIGameLevelCompleteScreen;
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<S>("UIGameLevelCompleteScreen", content);
    Kit::Backdrop(content, false);
    const UITheme& theme = UITheme::Current();
    // The width is one row plus padding on both sides. The height is passed as 0, since it depends
    // on the rows that StackInPanel lays out at the end.
    auto* panel = Kit::Panel("Panel", content, {Kit::RowWidth() + theme.spacing.padding * 2.f, 0.f});
    auto* rows = panel->GetSceneObject();
    auto* title = Kit::Title(rows, "Level Complete", "LevelComplete");
    auto* preview = Kit::Box("Preview", rows, {Kit::RowWidth(), 120.f});
    auto* image = preview->GetSceneObject()->AddComponent<Engine::Image>();
    // Keeps a preview of any shape undistorted inside the box, which is as wide as a row but only
    // 120 high.
    image->SetPreserveAspect(true);
    screen->levelPreviewImage = image;
    auto* level = Kit::Box("LevelText", rows, {Kit::RowWidth(), 40.f});
    // The variable names come from the screen class, so the builder and the screen share one
    // spelling.
    screen->levelText = VariableText(level->GetSceneObject(), "LevelNumber", S::LevelVariable);
    auto* earn = Kit::Box("EarnText", rows, {Kit::RowWidth(), 40.f});
    screen->earnText = VariableText(earn->GetSceneObject(), "LevelReward", S::RewardVariable);
    screen->earnText->SetColor(theme.palette.accent);
    screen->nextLevelButton = Kit::Button(rows, "NextLevel", "Next Level", "NextLevel");
    screen->mainMenuButton = Kit::Button(rows, "MainMenu", "Main Menu", "MainMenu");
    screen->settingsButton = Kit::Button(rows, "Settings", "Settings", "Settings");
    // The order of this list is the order on the panel. A new row must be added here as well as
    // created above, or it is not placed with the others.
    Kit::StackInPanel(panel, {title, preview, level, earn, Kit::RectOf(screen->nextLevelButton.Get()),
                              Kit::RectOf(screen->mainMenuButton.Get()), Kit::RectOf(screen->settingsButton.Get())});
}

} // namespace

void BuildLevelScreens() {
    BuildLevelList();
    BuildLevelComplete();
    // Comes last, so that both screens exist by the time a presenter can be asked to show them.
    Project::IGameLevelPresenter::SetCurrent(std::make_shared<Project::GameLevelScreensPresenter>());
}

} // namespace Content
