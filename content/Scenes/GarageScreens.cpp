/*
 * Builds the eight garage screens: the catalogue, the preview, the tuning menu and five editors.
 * Each builder asks the kit for a screen and its content object, hangs panels and controls from
 * that object, and stores the controls in the screen's fields, through which the screen reaches
 * them. Layout is done once, at build time, mostly by collecting rows and stacking them down from
 * the top of their panel. The catalogue, the preview and the tuning menu also hook the end of
 * their hide, and call the game manager's close method only when no garage screen is loaded.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "NorvixGames/VixGUI/BuyButton.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/UI/Screens/UILicensePlateCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UILightColorCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIMaterialColorCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIVehicleCustomizationMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehiclePreviewMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehicleSelectMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVisualCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIWheelSettingsCustomizationScreen.h"
#include "content/Scenes/GameScreens.h"
#include "content/UI/ScreenKit.h"
#include "content/Vehicles/CatalogueVehicles.h"
#include "content/UI/UITheme.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/ControlsSlider.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TabbedPanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Content {

namespace {

using Kit = ScreenKit;
using NorvixGames::VixGUI::UIScreen;

// The garage screens leave the middle of the screen to the car: their controls sit in side panels.
constexpr float PanelTop = 300.f;
constexpr float SideWidth = 420.f;
// The full height of a side panel. Shorter panels are measured against it so that they hang from
// the same top edge.
constexpr float PanelHeight = 580.f;
// The panels sit a little high, leaving the bottom corners to the way back and on.
constexpr float PanelY = 40.f;

// Asks for the current theme at each call. Sizes and colours are read while a screen is built, so
// a later change of theme reaches only code that asks again, such as the tab colouring in the
// catalogue.
const UITheme& Theme() { return UITheme::Current(); }

enum class Side { Left, Right };

// Held at the screen's side, so a narrow window keeps the panels whole and the car between them.
Engine::RectTransform* SidePanel(Engine::SceneObject* content, const std::string& name, Side side, float width,
                                 float height = PanelHeight) {
    auto* panel = Kit::Panel(name, content, {width, height});
    // Anchor and pivot share the same x, 0 or 1, so the panel's outer edge stays one padding from
    // the screen's edge whatever its width, and extra width grows towards the middle.
    const float x = side == Side::Left ? 0.f : 1.f;
    panel->SetAnchorMin({x, 0.5f});
    panel->SetAnchorMax({x, 0.5f});
    panel->SetPivot({x, 0.5f});
    const float inset = Theme().spacing.padding;
    // Half the missing height is added to the centre, which keeps the top edges level. A full
    // panel has its centre at 40 and its top at 40 + 290 = 330; one 420 tall has its centre at 40
    // + 80 = 120 and its top at 120 + 210 = 330.
    panel->SetAnchoredPosition({side == Side::Left ? inset : -inset, PanelY + (PanelHeight - height) * 0.5f});
    return panel;
}

// A corner button at the bottom left of the screen, where every garage screen has its way back.
Engine::Button* CornerBack(Engine::SceneObject* content) {
    const UITheme& theme = Theme();
    auto* back = Kit::Button(content, "Back", "Back", "Back", {200.f, theme.spacing.rowHeight});
    Kit::Pin(Kit::RectOf(back), {0.f, 0.f}, {theme.spacing.padding, theme.spacing.padding});
    return back;
}

// The balance in the bottom right corner, which every garage screen but the preview leaves free.
void GarageBalance(Engine::SceneObject* content) {
    const float inset = Theme().spacing.padding;
    Kit::CreditBalance(content, {1.f, 0.f}, {-inset, inset});
}

// Returns the row and not its text, because the row is what gets stacked. A caller that wants to
// change the text has to look for it among the row's children.
Engine::RectTransform* Caption(Engine::SceneObject* parent, const std::string& name, const std::string& text,
                               const std::string& entry, float width, int fontSize) {
    auto* row = Kit::Box(name, parent, {width, Theme().spacing.rowHeight * 0.6f});
    Kit::Label(row->GetSceneObject(), text, fontSize, entry);
    return row;
}

// A buy button whose face shows the price.
NorvixGames::VixGUI::BuyButton* PriceButton(Engine::SceneObject* parent, float width) {
    const UITheme& theme = Theme();
    auto* button = Kit::Button(parent, "Buy", "", {}, {width, theme.spacing.rowHeight});
    auto* buy = button->GetSceneObject()->AddComponent<NorvixGames::VixGUI::BuyButton>();
    // The price is written to the button's own "Label" child, found by name. The kit's buttons
    // must keep a child of that name with a text on it, as the tab and slot buttons below depend
    // on it too.
    buy->priceText = button->GetSceneObject()->FindChild("Label")->GetComponent<Engine::Text>();
    buy->priceText->SetColor(theme.palette.accent);
    return buy;
}

// A settings slider row of the kit, `height` tall. The row is narrower than a settings row, so its
// number gets a wider share and the caption size to stay on one line.
Engine::ControlsSlider* CompactSlider(Engine::SceneObject* parent, const std::string& name, const std::string& caption,
                              const std::string& entry, float width, float height, const char* format) {
    // The range of 0 to 1 is only a start: callers that need another one set it on the main slider
    // afterwards.
    auto* row = Kit::SliderRow(parent, name, caption, entry, 0.f, 1.f, false);
    row->valueFormat = format;
    Kit::RectOf(row)->SetSizeDelta({width, height});
    auto* object = row->GetSceneObject();
    auto* area = static_cast<Engine::RectTransform*>(object->FindChild("Slider Area")->GetTransform());
    // Only the x anchors move, and the y anchors keep what the kit gave them. The slider area ends
    // at 76% of the row and the number starts at 78%, so in a row 372 wide they meet around 283
    // and 290 with about 7 units between them. Change the two together, or the number runs into
    // the slider.
    area->SetAnchorMax({0.76f, area->AnchorMax().y});
    auto* value = static_cast<Engine::RectTransform*>(object->FindChild("Value")->GetTransform());
    value->SetAnchorMin({0.78f, value->AnchorMin().y});
    row->valueText->SetFontSize(Theme().fontSizes.caption);
    return row;
}

// Fixes the number of columns, so further entries add rows. The cells must fit the area: two
// catalogue cells of 190 with the gap of 8 take 388 of the 420 available. The tuning menu repeats
// this gap of 8 in its width sum, so the two have to change together.
Engine::GridLayoutGroup* Grid(Engine::RectTransform* area, Engine::Vector2 cell, int columns) {
    auto* grid = area->GetSceneObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing({8.f, 8.f});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    return grid;
}

// The catalogue's picture of an entry: its silhouette in its colour on a dusk gradient, so the
// lists are legible without rendered art.
Engine::Sprite* EntryPicture(const std::string& name, Engine::Color paint, bool trailer) {
    // The shapes below are given in pixels of this 192 by 108 picture, so another size means
    // redrawing them. The details panel shows its picture in the same proportion.
    constexpr int W = 192, H = 108;
    auto& runtime = Engine::Runtime::Current();
    auto* texture = runtime.CreateAsset<Engine::Texture2D>(W, H);
    texture->SetName(name);
    std::vector<Engine::Color> pixels(W * H);
    auto inBox = [](float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    auto inCircle = [](float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
    const Engine::Color tyre{0.06f, 0.06f, 0.07f, 1.f}, glass{0.55f, 0.7f, 0.8f, 1.f}, rim{0.7f, 0.72f, 0.75f, 1.f};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Shapes are tested at the pixel's centre, hence the half. Here y counts upwards from
            // the ground: the wheels are centred near 30 and the cab reaches 80. Later tests paint
            // over earlier ones, so the order is background, body, glass and wheels.
            const float fx = x + 0.5f, fy = y + 0.5f, t = fy / H;
            // The gradient brightens with height. Red, for example, goes from about 0.16 at the
            // bottom through 0.22 halfway to about 0.28 at the top.
            Engine::Color c{0.16f + 0.12f * t, 0.18f + 0.12f * t, 0.24f + 0.16f * t, 1.f};
            if (fy < 22.f) c = {0.1f, 0.1f, 0.12f, 1.f};
            if (trailer) {
                if (inBox(fx, fy, 40.f, 36.f, 170.f, 50.f)) c = paint;
                // The narrow bar in front of the trailer's bed, from 16 to 40, where the bed
                // begins.
                if (inBox(fx, fy, 16.f, 38.f, 40.f, 42.f)) c = tyre;
                if (inCircle(fx, fy, 110.f, 32.f, 14.f)) c = inCircle(fx, fy, 110.f, 32.f, 6.f) ? rim : tyre;
            } else {
                if (inBox(fx, fy, 22.f, 30.f, 170.f, 58.f)) c = paint;
                if (inBox(fx, fy, 56.f, 58.f, 132.f, 80.f)) c = paint;
                if (inBox(fx, fy, 64.f, 60.f, 92.f, 76.f) || inBox(fx, fy, 97.f, 60.f, 125.f, 76.f)) c = glass;
                // A wheel is two circles on one centre: within 6 of it is rim, from there to 15 is
                // tyre. For the wheel at 55, the pixel with its centre at (54.5, 29.5) has a
                // squared distance of 0.5 and becomes rim, while (41.5, 29.5) has 182.5, over 36
                // but under 225, and becomes tyre.
                for (float cx : {55.f, 140.f})
                    if (inCircle(fx, fy, cx, 30.f, 15.f)) c = inCircle(fx, fy, cx, 30.f, 6.f) ? rim : tyre;
            }
            // Rows are stored one after another, the lowest y first, so the buffer holds exactly W
            // times H colours in the order the loops visit them.
            pixels[static_cast<size_t>(y) * W + static_cast<size_t>(x)] = c;
        }
    texture->SetPixels(pixels);
    return runtime.CreateAsset<Engine::Sprite>(name, texture);
}

// Paints of the catalogue pictures, by entry; an entry not listed shows grey.
Engine::Color PaintOf(const std::string& identifier) { return CatalogueVehicles::PaintOf(identifier); }

// Fills in only the previews that are missing: an entry that already has a picture keeps it, and
// calling this again draws nothing twice. Without garage data it does nothing, and the screens are
// built all the same.
void DrawCataloguePictures() {
    auto* garage = Project::VehicleGarageData::Instance();
    if (!garage) return;
    for (const auto& vehicle : garage->Vehicles())
        if (!vehicle.Preview) vehicle.Preview = EntryPicture(vehicle.Identifier, PaintOf(vehicle.Identifier), false);
    for (const auto& trailer : garage->Trailers())
        if (!trailer.Preview) trailer.Preview = EntryPicture(trailer.Identifier, PaintOf(trailer.Identifier), true);
}

// A select button: the entry's picture, its new and owned badges, and the two looks that the
// highlight fades between.
template <class TButton>
TButton* SelectButton(Engine::SceneObject* parent, const std::string& name) {
    // TButton can be any component with the two groups, the icon list and the two indicators used
    // below. The children are made from back to front: the looks, the icon, then the badges, so a
    // badge is drawn over the picture.
    const UITheme& theme = Theme();
    auto* rect = Kit::Box(name, parent, {190.f, 124.f});
    auto* object = rect->GetSceneObject();
    auto* face = Kit::Face(rect);
    face->SetColor(Engine::Color::White());
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(face);

    // Both looks have the same shape and fill the button, and differ only in colour and starting
    // alpha. Normal starts at 1 and highlight at 0, so a new button looks unselected. Neither
    // takes pointer hits, which leaves them to the face that the button uses as its target
    // graphic.
    auto look = [&](const char* lookName, Engine::Color color, float alpha) {
        auto* group = Kit::Stretched(lookName, object)->GetSceneObject();
        auto* image = group->AddComponent<Engine::Image>();
        image->SetSprite(UITheme::RoundedSprite());
        image->SetImageKind(Engine::Image::Kind::Sliced);
        image->SetColor(color);
        image->SetRaycastTarget(false);
        auto* canvasGroup = group->AddComponent<Engine::CanvasGroup>();
        canvasGroup->SetAlpha(alpha);
        return canvasGroup;
    };
    auto* normal = look("Normal", theme.button.normal, 1.f);
    auto* highlight = look("Highlight", theme.palette.accent, 0.f);

    auto* iconRect = Kit::Stretched("Icon", object);
    // On a stretched rectangle the size is relative to the parent, so this leaves a margin of 8 on
    // each side: 174 by 108 inside the button's 190 by 124.
    iconRect->SetSizeDelta({-16.f, -16.f});
    auto* icon = iconRect->GetSceneObject()->AddComponent<Engine::Image>();
    icon->SetRaycastTarget(false);

    auto badge = [&](const char* badgeName, const char* text, const char* entry, Engine::Vector2 anchor, Engine::Color color) {
        auto* badgeRect = Kit::Box(badgeName, object, {80.f, 26.f});
        badgeRect->SetAnchorMin(anchor);
        badgeRect->SetAnchorMax(anchor);
        // Moves the badge inwards from whichever corner it is anchored to. With a centred pivot,
        // "New" at the top left has its centre 48 in and 19 down, so its 80 by 26 box covers 8 to
        // 88 across and 6 to 32 down. "Owned" mirrors this at the bottom right.
        badgeRect->SetAnchoredPosition({anchor.x < 0.5f ? 48.f : -48.f, anchor.y < 0.5f ? 19.f : -19.f});
        Kit::Face(badgeRect)->SetColor(color);
        Kit::Label(badgeRect->GetSceneObject(), text, theme.fontSizes.caption, entry)->SetColor(theme.palette.background);
        return badgeRect->GetSceneObject();
    };
    auto* select = object->AddComponent<TButton>();
    select->normalGroup = normal;
    select->highlightGroup = highlight;
    select->iconImages.push_back(icon);
    select->newIndicator = badge("New", "New", "New", {0.f, 1.f}, theme.palette.accent);
    select->purchasedIndicator = badge("Owned", "Owned", "Owned", {1.f, 0.f}, theme.palette.text);
    return select;
}

// Tells whether at least one of the listed screens is loaded. The fold expands to one test per
// type, joined by "or", so it stops at the first loaded screen, and an empty list gives false.
template <class... TScreens>
bool AnyShown() {
    return (... || [] {
        // The viewport manager is asked whether it has the screen before the screen is fetched, so
        // a type that is not there counts as not shown.
        auto* screen = NorvixGames::VixGUI::ViewportManager::HasScreen<TScreens>()
                           ? NorvixGames::VixGUI::ViewportManager::GetScreen<TScreens>()
                           : nullptr;
        return screen && screen->IsLoaded();
    }());
}

// The garage views share the orbit camera: a view that has finished closing lets it go only when
// no other garage view has opened meanwhile (the catalogue leads to the preview and the tuning
// menu, the tuning menu to its editors, and each comes back).
bool GarageViewShown() {
    using namespace Project;
    // Has to name every screen that BuildGarageScreens makes. If a new garage screen were left
    // out, closing the view that led to it would call the game manager's close method while the
    // new screen is still open.
    return AnyShown<UIVehicleSelectMenuScreen, UIVehiclePreviewMenuScreen, UIVehicleCustomizationMenuScreen,
                    UILightColorCustomizationScreen, UIMaterialColorCustomizationScreen, UIVisualCustomizationScreen,
                    UIWheelSettingsCustomizationScreen, UILicensePlateCustomizationScreen>();
}

// Takes the game manager's method as a pointer, so one listener body serves the three screens that
// register here, each with its own close method.
void OnClosed(UIScreen* screen, void (Project::GameManager::*close)()) {
    screen->hide->OnFinish.AddListener([close] {
        // Looked up when the hide ends and not when the screen is built, so the listener holds no
        // pointer to a manager that may have gone by then. With no manager there is nothing to
        // tell and the call is skipped.
        auto* game = Project::GameManager::Instance();
        if (game && !GarageViewShown()) (game->*close)();
    });
}

void BuildVehicleSelectMenu() {
    using S = Project::UIVehicleSelectMenuScreen;
    const UITheme& theme = Theme();
    DrawCataloguePictures();
    // Filled in by MakeScreen, which hands back the object that the controls hang from. It must
    // not be used before that call; the other builders follow the same pattern.
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<S>("UIVehicleSelectMenuScreen", content);
    GarageBalance(content);

    // The lists on the left: a tab per kind, a grid of select buttons under each.
    auto* list = SidePanel(content, "List", Side::Left, SideWidth + 40.f)->GetSceneObject();
    auto* title = Kit::Title(list, "Garage", "Garage");
    auto* bar = Kit::Box("Tabs", list, {SideWidth, theme.spacing.rowHeight});
    auto* manager = content->AddComponent<Engine::TabbedPanelManager>();
    const float tabWidth = (SideWidth - theme.spacing.gap) * 0.5f;
    struct Tab {
        const char* name;
        const char* caption;
        const char* entry;
        // The screen's field that receives this tab's area, so that one loop can fill both fields.
        Engine::Ref<Engine::RectTransform> S::*content;
    };
    const Tab tabs[] = {{"Vehicles", "Vehicles", "Vehicles", &S::vehicleContent}, {"Trailers", "Trailers", "Trailers", &S::trailerContent}};
    int index = 0;
    std::vector<Engine::RectTransform*> areas;
    for (const Tab& tab : tabs) {
        auto* button = Kit::Button(bar->GetSceneObject(), std::string("Tab ") + tab.name, tab.caption, tab.entry,
                                   {tabWidth, theme.spacing.rowHeight});
        // Puts the first tab left of centre and the second right. The two widths and the gap add
        // up to the bar's 420: with a gap of 20, each tab is 200 wide and their centres lie at
        // -110 and 110.
        Kit::RectOf(button)->SetAnchoredPosition({(index++ == 0 ? -1.f : 1.f) * (tabWidth + theme.spacing.gap) * 0.5f, 0.f});
        auto* area = Kit::Box(std::string("Panel ") + tab.name, list, {SideWidth, 380.f});
        Grid(area, {190.f, 124.f}, 2);
        screen->*tab.content = area;
        // The order of these entries gives the tab indices: vehicles are 0 and trailers 1. The
        // colouring below compares the same index with the open one.
        manager->panels.push_back({area->GetSceneObject(), button});
        areas.push_back(area);
    }
    // The tab panels share one place under the tabs.
    Kit::StackDown({title, bar, areas[0]}, PanelHeight * 0.5f - 8.f);
    // Only the first area went through the stacking, so its position must be settled before the
    // second one copies it.
    areas[1]->SetAnchoredPosition(areas[0]->AnchoredPosition());
    screen->panelManager = manager;
    // Runs again at each change of tab, long after this builder has returned. It therefore holds a
    // Ref that it checks before use, and reads the theme afresh instead of capturing local
    // references.
    auto mark = [managerRef = Engine::Ref<Engine::TabbedPanelManager>(manager)](int open) {
        if (!managerRef) return;
        const auto& items = managerRef->Panels();
        for (size_t i = 0; i < items.size(); ++i)
            if (auto* tabButton = items[i].tabButton.Get())
                tabButton->GetSceneObject()->FindChild("Label")->GetComponent<Engine::Text>()->SetColor(
                    static_cast<int>(i) == open ? UITheme::Current().palette.accent : UITheme::Current().button.label);
    };
    // Called once by hand, because the listener added next hears only later changes and the tab
    // open at the start needs its colour too.
    mark(manager->currentPanelIndex);
    manager->OnPanelChanged.Add(mark);
    // The buttons go inside the grids, so this has to follow the loop that fills the two content
    // fields.
    screen->vehicleButton = SelectButton<Project::UIVehicleSelectButton>(screen->vehicleContent->GetSceneObject(), "Vehicle Button");
    screen->trailerButton = SelectButton<Project::UITrailerSelectButton>(screen->trailerContent->GetSceneObject(), "Trailer Button");

    // The details on the right: the picture, owned or the price, and the ways on.
    auto* details = SidePanel(content, "Details", Side::Right, SideWidth)->GetSceneObject();
    const float inner = SideWidth - theme.spacing.padding * 2.f;
    // Keeps the 192 to 108 proportion of the drawn pictures: an inner width of 384 gives a height
    // of 216.
    auto* pictureRect = Kit::Box("Picture", details, {inner, inner * 108.f / 192.f});
    screen->previewImage = pictureRect->GetSceneObject()->AddComponent<Engine::Image>();
    auto* owned = Caption(details, "Owned", "Owned", "Owned", inner, theme.fontSizes.title);
    owned->GetSceneObject()->GetComponentInChildren<Engine::Text>(true)->SetColor(theme.palette.accent);
    screen->purchasedIndicator = owned->GetSceneObject();
    auto* priceBox = Kit::Box("PriceBox", details, {inner, theme.spacing.rowHeight});
    screen->priceBox = priceBox->GetSceneObject();
    screen->buyButton = PriceButton(priceBox->GetSceneObject(), inner);
    screen->previewButton = Kit::Button(details, "Preview", "Preview", "Preview", {inner, theme.spacing.rowHeight});
    screen->tuneButton = Kit::Button(details, "Tune", "Tune", "Tune", {inner, theme.spacing.rowHeight});
    // The price box is stacked as a row of its own and then moved up to the owned mark. As it is
    // taller, its centre goes lower by half the difference, which levels the top edges: at a row
    // height of 50 the caption is 30 tall, so the price sits 10 lower.
    Kit::StackDown({pictureRect, owned, priceBox, Kit::RectOf(screen->previewButton.Get()),
                    Kit::RectOf(screen->tuneButton.Get())},
                   PanelHeight * 0.5f - theme.spacing.padding);
    // The owned mark and the price take turns in one place.
    priceBox->SetAnchoredPosition(owned->AnchoredPosition() - Engine::Vector2(0.f, (theme.spacing.rowHeight - owned->SizeDelta().y) * 0.5f));
    screen->backButton = CornerBack(content);
    OnClosed(screen, &Project::GameManager::OnVehicleSelectMenuClose);
}

void BuildVehiclePreviewMenu() {
    const UITheme& theme = Theme();
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UIVehiclePreviewMenuScreen>("UIVehiclePreviewMenuScreen", content);
    screen->backButton = CornerBack(content);
    screen->photoModeButton = Kit::Button(content, "PhotoMode", "Photo Mode", "PhotoMode", {240.f, theme.spacing.rowHeight});
    auto* photo = Kit::RectOf(screen->photoModeButton.Get());
    // Takes the bottom right corner that holds the balance in the other garage screens, which is
    // why this builder adds no balance.
    Kit::Pin(photo, {1.f, 0.f}, {-theme.spacing.padding, theme.spacing.padding});
    OnClosed(screen, &Project::GameManager::OnClosePreviewVehicle);
}

void BuildCustomizationMenu() {
    using S = Project::UIVehicleCustomizationMenuScreen;
    const UITheme& theme = Theme();
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<S>("UIVehicleCustomizationMenuScreen", content);
    GarageBalance(content);
    const Engine::Vector2 cell{160.f, 44.f};
    struct List {
        const char* name;
        const char* caption;
        const char* entry;
        Side side;
        int columns;
        Engine::Ref<Engine::RectTransform> S::*field;
    };
    const List lists[] = {
        {"Exterior", "Exterior", "Exterior", Side::Left, 3, &S::exteriorButtonContent},
        {"Interior", "Interior", "Interior", Side::Right, 2, &S::interiorButtonContent},
    };
    for (const List& entry : lists) {
        // The cells, the gaps between them and a padding at each side. Three columns need 480 + 16
        // = 496 and two need 320 + 8 = 328, before the padding. The 8 has to match the spacing set
        // in Grid.
        const float width = cell.x * entry.columns + 8.f * (entry.columns - 1) + theme.spacing.padding * 2.f;
        auto* panel = SidePanel(content, entry.name, entry.side, width)->GetSceneObject();
        auto* heading = Caption(panel, "Title", entry.caption, entry.entry, width, theme.fontSizes.button);
        // One padding narrower than the panel, which still leaves more width than the columns
        // need, so the fixed column count fits.
        auto* area = Kit::Box("Buttons", panel, {width - theme.spacing.padding, 470.f});
        Grid(area, cell, entry.columns);
        Kit::StackDown({heading, area}, PanelHeight * 0.5f - 12.f);
        // Must be set before the code below, which adds children to both lists through these
        // fields.
        screen->*entry.field = area;
    }
    // The numbers count siblings: the interior list gets a hidden first child, as the exterior
    // list has its hidden template, so both count from 1.
    Engine::UI::CreateUIObject("Start", screen->interiorButtonContent->GetSceneObject())->GetSceneObject()->SetActive(false);
    // The slot button: its number on the left, the slot's name beside it.
    auto* templateButton = Kit::Button(screen->exteriorButtonContent->GetSceneObject(), "Slot Button", "", {}, cell);
    auto* object = templateButton->GetSceneObject();
    auto* label = object->FindChild("Label")->GetComponent<Engine::Text>();
    label->SetFontSize(theme.fontSizes.caption);
    // The label gives up the left fifth of the button and the number takes it: 32 of the 160
    // units. The zero size delta below makes the number's rectangle match its anchors exactly.
    Kit::RectOf(label)->SetAnchorMin({0.2f, 0.f});
    auto* numberRect = Engine::UI::CreateUIObject("Number", object);
    numberRect->SetAnchorMin({0.f, 0.f});
    numberRect->SetAnchorMax({0.2f, 1.f});
    numberRect->SetSizeDelta({0.f, 0.f});
    auto* number = Kit::Label(numberRect->GetSceneObject(), "", theme.fontSizes.caption);
    number->SetColor(theme.palette.accent);
    auto* slotButton = object->AddComponent<Project::UICustomizationTypeButton>();
    slotButton->labelText = label;
    slotButton->numberText = number;
    // The one slot button made here stands first in the exterior list, so it takes up a place in
    // the sibling count there.
    screen->buttonTemplate = slotButton;
    screen->backButton = CornerBack(content);
    OnClosed(screen, &Project::GameManager::OnVehicleCustomizeMenuClose);
}

// The right-hand panel of an editor, `height` tall from the top of the garage panels, with its title.
Engine::SceneObject* EditorPanel(Engine::SceneObject* content, const char* title, const char* entry, float height,
                                 std::vector<Engine::RectTransform*>& rows) {
    auto* panel = SidePanel(content, "Panel", Side::Right, SideWidth, height)->GetSceneObject();
    // The title goes in as the first row. Callers add their controls in the order they should
    // appear from the top, then stack the whole list once.
    rows.push_back(Kit::Title(panel, title, entry));
    return panel;
}

// Where the first row of a panel starts, from its centre.
float TopOf(Engine::SceneObject* panel) {
    // The size delta is the panel's real height only because SidePanel sets both anchors to the
    // same point. A panel 580 tall starts its rows at 282, one 420 tall at 202 and one 200 tall at
    // 92.
    return static_cast<Engine::RectTransform*>(panel->GetTransform())->SizeDelta().y * 0.5f - 8.f;
}

Engine::ColorPicker* Picker(Engine::SceneObject* panel, float width) {
    auto* picker = Engine::UI::CreateColorPicker("ColorPicker", panel);
    // Half as tall as it is wide, so the usual width of 372 makes it 186 tall.
    Kit::RectOf(picker)->SetSizeDelta({width, width * 0.5f});
    return picker;
}

// The width of an editor's rows: 420 - 48 = 372. It is a compile-time constant and so cannot
// follow the theme's padding, which is read at run time; a change of padding has to be matched
// here by hand.
constexpr float Inner = SideWidth - 48.f;

void BuildLightColorEditor() {
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UILightColorCustomizationScreen>("UILightColorCustomizationScreen", content);
    GarageBalance(content);
    std::vector<Engine::RectTransform*> rows;
    auto* panel = EditorPanel(content, "Light Colour", "LightColor", 420.f, rows);
    screen->colorPicker = Picker(panel, Inner);
    rows.push_back(Kit::RectOf(screen->colorPicker.Get()));
    screen->buyButton = PriceButton(panel, Inner);
    // Here the panel is the buy button's own object, so switching the panel off hides just the
    // button. The parts editor uses a separate box around it.
    screen->buyButtonPanel = screen->buyButton->GetSceneObject();
    rows.push_back(Kit::RectOf(screen->buyButton.Get()));
    Kit::StackDown(rows, TopOf(panel));
    screen->backButton = CornerBack(content);
}

void BuildMaterialColorEditor() {
    const UITheme& theme = Theme();
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UIMaterialColorCustomizationScreen>("UIMaterialColorCustomizationScreen", content);
    GarageBalance(content);
    std::vector<Engine::RectTransform*> rows;
    auto* panel = EditorPanel(content, "Paint", "PaintColor", PanelHeight, rows);
    screen->colorPicker = Picker(panel, Inner);
    rows.push_back(Kit::RectOf(screen->colorPicker.Get()));
    struct Row {
        const char* name;
        const char* entry;
        float min, max;
        // Each slider is stored twice, as its whole row and as the slider inside, so the screen
        // can address the row with its caption and number apart from the value.
        Engine::Ref<Engine::SceneObject> Project::UIMaterialColorCustomizationScreen::*box;
        Engine::Ref<Engine::Slider> Project::UIMaterialColorCustomizationScreen::*slider;
    };
    using S = Project::UIMaterialColorCustomizationScreen;
    const Row table[] = {
        {"Intensity", "Intensity", 0.f, 4.f, &S::intensityBox, &S::intensitySlider},
        {"Smoothness", "Smoothness", 0.f, 1.f, &S::smoothnessBox, &S::smoothnessSlider},
        {"Metallic", "Metallic", 0.f, 1.f, &S::metallicBox, &S::metallicSlider},
    };
    for (const Row& row : table) {
        auto* box = CompactSlider(panel, row.name, row.name, row.entry, Inner, theme.spacing.rowHeight * 0.75f, "%.2f");
        auto* slider = box->MainSlider();
        // Replaces the 0 to 1 range that CompactSlider starts with. This matters for intensity,
        // which runs from 0 to 4.
        slider->SetMinValue(row.min);
        slider->SetMaxValue(row.max);
        screen->*row.slider = slider;
        screen->*row.box = box->GetSceneObject();
        rows.push_back(Kit::RectOf(box));
    }
    screen->buyButton = PriceButton(panel, Inner);
    screen->buyButtonPanel = screen->buyButton->GetSceneObject();
    rows.push_back(Kit::RectOf(screen->buyButton.Get()));
    Kit::StackDown(rows, TopOf(panel));
    screen->backButton = CornerBack(content);
}

void BuildVisualEditor() {
    const UITheme& theme = Theme();
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UIVisualCustomizationScreen>("UIVisualCustomizationScreen", content);
    GarageBalance(content);
    // A bar at the bottom centre: previous, the price, next.
    const float inset = theme.spacing.padding * 0.5f;
    auto* bar = Kit::Panel("Bar", content, {620.f, theme.spacing.rowHeight + theme.spacing.padding});
    Kit::Pin(bar, {0.5f, 0.f}, {0.f, theme.spacing.padding});
    const Engine::Vector2 arrow{theme.spacing.rowHeight * 2.f, theme.spacing.rowHeight};
    screen->previousButton = Kit::Button(bar->GetSceneObject(), "Previous", "\u25C0", {}, arrow);
    Kit::Pin(Kit::RectOf(screen->previousButton.Get()), {0.f, 0.5f}, {inset, 0.f});
    screen->nextButton = Kit::Button(bar->GetSceneObject(), "Next", "\u25B6", {}, arrow);
    Kit::Pin(Kit::RectOf(screen->nextButton.Get()), {1.f, 0.5f}, {-inset, 0.f});
    auto* buyPanel = Kit::Box("BuyPanel", bar->GetSceneObject(), {280.f, theme.spacing.rowHeight});
    screen->buyButtonPanel = buyPanel->GetSceneObject();
    screen->buyButton = PriceButton(buyPanel->GetSceneObject(), 280.f);
    // Above the bar: the part shown now, whether it is owned and equipped, and over it the title.
    auto* item = Kit::Panel("Item", content, {420.f, theme.spacing.rowHeight * 1.5f});
    // Offsets count from the bottom of the screen, so each panel's offset includes what lies below
    // it. With a padding of 20 and a row height of 50, the bar covers 20 to 90 and this panel
    // starts at 40 + 50 = 90, resting on the bar. A change to the bar's height has to be carried
    // into this sum and the title's.
    Kit::Pin(item, {0.5f, 0.f}, {0.f, theme.spacing.padding * 2.f + theme.spacing.rowHeight});
    auto* name = Kit::Box("Name", item->GetSceneObject(), {400.f, theme.spacing.rowHeight * 0.8f});
    Kit::Pin(name, {0.5f, 1.f}, {0.f, -theme.spacing.rowHeight * 0.1f});
    screen->itemNameText = Kit::Label(name->GetSceneObject(), "", theme.fontSizes.body);
    auto* state = Kit::Box("State", item->GetSceneObject(), {400.f, theme.spacing.rowHeight * 0.6f});
    Kit::Pin(state, {0.5f, 0.f}, {0.f, theme.spacing.rowHeight * 0.1f});
    screen->itemStateText = Kit::Label(state->GetSceneObject(), "", theme.fontSizes.caption);
    // The state line starts empty. The screen gets the three localized wordings here, all from the
    // "UI" table, to match the part being shown.
    screen->ownedLabel.SetReference("UI", "Owned");
    screen->equippedLabel.SetReference("UI", "OwnedEquipped");
    screen->notOwnedLabel.SetReference("UI", "NotOwned");
    auto* heading = Kit::Panel("Title", content, {240.f, theme.spacing.rowHeight});
    Kit::Label(heading->GetSceneObject(), "Parts", theme.fontSizes.title, "Parts");
    // Above the part, half a row clear of it.
    Kit::Pin(heading, {0.5f, 0.f}, {0.f, theme.spacing.padding * 3.f + theme.spacing.rowHeight * 2.5f});
    screen->backButton = CornerBack(content);
}

Project::UIWheelSettingsCustomizationAxleItem* AxleItem(Engine::SceneObject* parent) {
    const UITheme& theme = Theme();
    const float rowHeight = theme.spacing.rowHeight * 0.62f;
    const float gap = theme.spacing.gap * 0.25f;
    // The heading's 30 and three slider rows, each with a gap above it. With a row height of 50
    // and a theme gap of 8, a row is 31 and its gap 2, so the item is 30 + 99 = 129 tall. The 3 is
    // the number of sliders in the table below and must change with it.
    auto* rect = Kit::Box("Axle", parent, {Inner, 30.f + (rowHeight + gap) * 3.f});
    auto* object = rect->GetSceneObject();
    auto* heading = Kit::Box("Name", object, {Inner, 30.f});
    auto* label = Kit::Label(heading->GetSceneObject(), "", theme.fontSizes.body);
    label->SetColor(theme.palette.accent);
    std::vector<Engine::RectTransform*> rows{heading};
    auto* item = object->AddComponent<Project::UIWheelSettingsCustomizationAxleItem>();
    item->labelText = label;
    struct Row {
        const char* name;
        const char* entry;
        const char* format;
        Engine::Ref<Engine::Slider> Project::UIWheelSettingsCustomizationAxleItem::*field;
    };
    using A = Project::UIWheelSettingsCustomizationAxleItem;
    for (const Row& row : {Row{"Height", "Height", "%.2f", &A::heightSlider}, Row{"Offset", "Offset", "%.2f", &A::offsetSlider},
                           Row{"Camber", "Camber", "%.1f", &A::camberSlider}}) {
        auto* slider = CompactSlider(object, row.name, row.name, row.entry, Inner, rowHeight, row.format);
        item->*row.field = slider->MainSlider();
        rows.push_back(Kit::RectOf(slider));
    }
    // Starts at the item's upper edge and uses the same gap as the height sum, so the rows fill
    // the item exactly.
    Kit::StackDown(rows, rect->SizeDelta().y * 0.5f, 0.f, gap);
    return item;
}

void BuildWheelSettingsEditor() {
    const UITheme& theme = Theme();
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UIWheelSettingsCustomizationScreen>("UIWheelSettingsCustomizationScreen", content);
    GarageBalance(content);
    std::vector<Engine::RectTransform*> rows;
    auto* panel = EditorPanel(content, "Suspension", "Suspension", PanelHeight, rows);
    auto* allAxles = CompactSlider(panel, "AllAxles", "All axles", "AllAxles", Inner, theme.spacing.rowHeight * 0.75f, "%.2f");
    // The screen's own height slider is the one for all axles; each axle item has a separate
    // height slider of its own.
    screen->heightSlider = allAxles->MainSlider();
    rows.push_back(Kit::RectOf(allAxles));
    auto* items = Kit::Box("Axles", panel, {Inner, 340.f});
    auto* layout = items->GetSceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(theme.spacing.gap * 0.5f);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The layout group only places the items and leaves their size alone. This keeps the height
    // that AxleItem worked out, on which the positions of its rows depend.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    screen->itemContent = items;
    // The template is a child of the list it serves, so the list must exist first.
    screen->itemTemplate = AxleItem(items->GetSceneObject());
    rows.push_back(items);
    screen->buyButton = PriceButton(panel, Inner);
    screen->buyButtonPanel = screen->buyButton->GetSceneObject();
    rows.push_back(Kit::RectOf(screen->buyButton.Get()));
    Kit::StackDown(rows, TopOf(panel));
    screen->backButton = CornerBack(content);
}

void BuildLicensePlateEditor() {
    const UITheme& theme = Theme();
    Engine::SceneObject* content = nullptr;
    auto* screen = Kit::MakeScreen<Project::UILicensePlateCustomizationScreen>("UILicensePlateCustomizationScreen", content);
    GarageBalance(content);
    std::vector<Engine::RectTransform*> rows;
    // The lowest of the editor panels, as it holds just the title and the text field and has no
    // buy button. Its top edge is level with the others all the same.
    auto* panel = EditorPanel(content, "Licence Plate", "PlateText", 200.f, rows);
    auto* field = Engine::UI::CreateInputField("PlateText", panel);
    Kit::RectOf(field)->SetSizeDelta({Inner, theme.spacing.rowHeight});
    field->SetCharacterLimit(12);
    auto* background = field->GetSceneObject()->GetComponent<Engine::Image>();
    background->SetSprite(UITheme::RoundedSprite());
    background->SetImageKind(Engine::Image::Kind::Sliced);
    // Fixed colours, light here and dark for the text below, so the plate looks the same under any
    // theme.
    background->SetColor({0.95f, 0.95f, 0.92f, 1.f});
    if (auto* text = field->TextComponent()) {
        text->SetFontSize(theme.fontSizes.title);
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetColor({0.05f, 0.05f, 0.1f, 1.f});
    }
    // The cast also covers a field with no placeholder, since casting null gives null, and one
    // whose placeholder is not a text; in both cases the hint is skipped. The localization event
    // is reused if the text already has one, so the hint is not bound twice.
    if (auto* hint = dynamic_cast<Engine::Text*>(field->Placeholder()))
        NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(hint)->StringReference().SetReference(
            "UI", "PlateHint");
    screen->inputField = field;
    rows.push_back(Kit::RectOf(field));
    Kit::StackDown(rows, TopOf(panel));
    screen->backButton = CornerBack(content);
}

} // namespace

// The builders take nothing from one another: each makes its own screen and finds its own content
// object. The first also draws the catalogue pictures, before its screen is made. A builder added
// here needs its screen type in GarageViewShown as well.
void BuildGarageScreens() {
    BuildVehicleSelectMenu();
    BuildVehiclePreviewMenu();
    BuildCustomizationMenu();
    BuildLightColorEditor();
    BuildMaterialColorEditor();
    BuildVisualEditor();
    BuildWheelSettingsEditor();
    BuildLicensePlateEditor();
}

} // namespace Content
