/*
 * Draws canvases and checks the outcome in two ways: as pixels in the screen buffer and as the
 * list of commands sent to a recording sink. The pixel tests go through RenderService, the command
 * tests call CanvasDrawer directly and need no rasterizing. The fixture's helpers place rectangles
 * by their lower-left corner on a screen of 200 by 100 pixels, so a test's coordinates can be
 * compared with pixels directly. Objects are built first, then a frame is stepped, then the screen
 * is drawn.
 */
#include <gtest/gtest.h>

#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/UIDrawCommands.h"
#include "engine/render/UIRasterizer.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CircleShape.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using TestSupport::PrintTo;

class CanvasDrawingTest : public TestSupport::RuntimeTest {
protected:
    // The fixed size matters: the pixel positions in the tests are worked out for it.
    void SetUp() override { Screen::SetResolution(200, 100); }

    // A rectangle placed by its lower-left corner in the canvas (screen pixels).
    static RectTransform* Box(const std::string& name, SceneObject* parent, float x, float y, float w, float h) {
        // With both anchors on the parent's lower-left corner the size delta is the full size and
        // the anchored position the offset from that corner.
        auto* rect = UI::CreateUIObject(name, parent);
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({0.f, 0.f});
        rect->SetPivot({0.f, 0.f});
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }
    static Image* Panel(const std::string& name, SceneObject* parent, float x, float y, float w, float h, Color color) {
        auto* image = Box(name, parent, x, y, w, h)->GetSceneObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    SceneObject* NewCanvas(const std::string& name, int order = 0) {
        auto* canvas = UI::CreateCanvas(name);
        canvas->SetSortingOrder(order);
        return canvas->GetSceneObject();
    }
    // Rows are stored from the bottom up, so (25, 50) is entry 50 * 200 + 25 = 10025. The
    // coordinates must lie inside the buffer, as the index is not checked.
    Color32 Pixel(int x, int y) {
        auto& buffer = RenderService::Get().ScreenBuffer();
        return buffer.ColorBuffer()[static_cast<size_t>(y * buffer.Width() + x)];
    }
    void Draw() { RenderService::Get().RenderScreen(); }
    // Lists the scene object's name behind each command in drawing order, with "pop" where a clip
    // ends. The other commands must have a living Component as their source, because the cast's
    // result is used unchecked.
    std::vector<std::string> RecordedSources() {
        RecordingUIDrawSink sink;
        CanvasDrawer::DrawAll(sink);
        std::vector<std::string> names;
        for (auto& c : sink.Commands())
            names.push_back(c.kind == UIDrawKind::PopClip ? "pop" : dynamic_cast<Component*>(c.source.Get())->GetSceneObject()->Name());
        return names;
    }
};

TEST_F(CanvasDrawingTest, CanvasesDrawBySortingOrderThenHierarchyOrder) {
    // Made first but with order 5, so it has to draw last. First and Second share order 0 and fall
    // back on their place in the hierarchy, and a child comes right after its parent.
    auto* top = NewCanvas("Top", 5);
    auto* first = NewCanvas("First", 0);
    auto* second = NewCanvas("Second", 0);
    Panel("top", top, 0, 0, 10, 10, Color::Red())->GetSceneObject();
    Panel("first", first, 0, 0, 10, 10, Color::Red());
    Panel("child", Panel("parent", second, 0, 0, 10, 10, Color::Red())->GetSceneObject(), 0, 0, 5, 5, Color::Red());
    Step();
    EXPECT_EQ(RecordedSources(), (std::vector<std::string>{"first", "parent", "child", "top"}));

    // Takes effect on the next drawing without a frame in between.
    top->SetActive(false);
    EXPECT_EQ(RecordedSources(), (std::vector<std::string>{"first", "parent", "child"}));
}

TEST_F(CanvasDrawingTest, TranslucentPanelBlendsOverAnother) {
    auto* canvas = NewCanvas("Canvas");
    Panel("under", canvas, 0, 0, 100, 100, Color::Blue());
    Panel("over", canvas, 50, 0, 100, 100, {1.f, 0.f, 0.f, 0.5f});
    // This panel touches no other, so it blends over black: 0.5 from the colour times 0.5 from the
    // group gives 0.25, and 0.25 * 255 rounds to 64.
    Panel("overOver", canvas, 150, 0, 50, 100, {0.f, 1.f, 0.f, 0.5f})->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Step();
    Draw();
    EXPECT_EQ(Pixel(25, 50), Color32(0, 0, 255, 255));
    EXPECT_EQ(Pixel(75, 50), Color32(128, 0, 128, 255)) << "half red over blue";
    EXPECT_EQ(Pixel(125, 50), Color32(128, 0, 0, 255)) << "half red over the cleared black";
    EXPECT_EQ(Pixel(175, 50), Color32(0, 64, 0, 255)) << "the group's opacity multiplies the colour's";
}

TEST_F(CanvasDrawingTest, CanvasGroupOpacityMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
    auto* canvas = NewCanvas("Canvas");
    auto* outer = Box("outer", canvas, 0, 0, 100, 100)->GetSceneObject();
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = Box("inner", outer, 0, 0, 100, 100)->GetSceneObject();
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Its own 0.8 times the two groups' 0.5 * 0.5 makes 0.2.
    Panel("deep", inner, 0, 0, 10, 10, {1.f, 1.f, 1.f, 0.8f});
    auto* alone = Box("alone", inner, 0, 0, 100, 100)->GetSceneObject();
    auto* own = alone->AddComponent<CanvasGroup>();
    own->SetAlpha(0.5f);
    // Cuts off both groups above, so the white panel below keeps only this group's 0.5.
    own->SetIgnoreParentGroups(true);
    Panel("free", alone, 0, 0, 10, 10, Color::White());
    Step();

    RecordingUIDrawSink sink;
    CanvasDrawer::DrawAll(sink);
    // The boxes carry groups but no picture, so only the two panels send a command.
    ASSERT_EQ(sink.Commands().size(), 2u);
    EXPECT_FLOAT_EQ(sink.Commands()[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(sink.Commands()[1].color.a, 0.5f);
}

TEST_F(CanvasDrawingTest, RectMaskClipsItsChildrenAndNothingElse) {
    auto* canvas = NewCanvas("Canvas");
    auto* viewport = Box("viewport", canvas, 20, 20, 60, 40)->GetSceneObject();
    viewport->AddComponent<RectMask>();
    // A list taller than its viewport, filled at run time.
    for (int i = 0; i < 4; ++i) Panel("item" + std::to_string(i), viewport, 0, 30.f - 20.f * i, 60, 18, Color::White());
    Panel("outside", canvas, 100, 0, 50, 100, Color::Red());
    Step();
    Draw();

    EXPECT_EQ(Pixel(50, 55), Color32(255, 255, 255, 255)) << "item 0 inside the viewport";
    EXPECT_EQ(Pixel(50, 65), Color32(0, 0, 0, 255)) << "item 0 above the viewport is cut";
    EXPECT_EQ(Pixel(50, 15), Color32(0, 0, 0, 255)) << "item 3 below the viewport is cut";
    EXPECT_EQ(Pixel(50, 25), Color32(255, 255, 255, 255)) << "item 2 is partly inside";
    EXPECT_EQ(Pixel(120, 95), Color32(255, 0, 0, 255)) << "a sibling of the mask is not cut";

    auto sources = RecordedSources();
    // One command opens the clip under the viewport's name, four draw the items, one closes the
    // clip and one draws the sibling. The item lying wholly outside the viewport is still sent;
    // the clip is what hides it.
    ASSERT_EQ(sources.size(), 7u);
    EXPECT_EQ(sources[0], "viewport");
    EXPECT_EQ(sources[5], "pop");
}

TEST_F(CanvasDrawingTest, NothingIsDrawnForEmptyRectanglesOrMissingPictures) {
    auto* canvas = NewCanvas("Canvas");
    Panel("zero", canvas, 10, 10, 0, 20, Color::Red());
    Panel("negative", canvas, 10, 10, -5, 20, Color::Red());
    auto* lost = Panel("lost", canvas, 0, 0, 50, 50, Color::White());
    Sprite* sprite = ProceduralSprites::Circle(8);
    lost->SetSprite(sprite);
    auto* raw = Box("raw", canvas, 50, 0, 50, 50)->GetSceneObject()->AddComponent<RawImage>();
    raw->SetTexture(sprite->GetTexture());
    // Both images still point at what is destroyed here, so drawing has to notice the loss instead
    // of using the old picture.
    Object::Destroy(sprite->GetTexture());
    Object::Destroy(sprite);
    Step();

    // Captures from here on, so the count below covers just the drawing.
    Log::Capture log;
    // Drawn twice, and walked a third time by RecordedSources, to show that an image warns about
    // its lost picture once and then keeps quiet.
    Draw();
    Draw();
    EXPECT_TRUE(RecordedSources().empty());
    int warnings = 0;
    for (auto& e : log.Entries()) warnings += e.Level == LogLevel::Warning;
    EXPECT_EQ(warnings, 2) << "one for the image and one for the raw image, however often they are drawn";
    EXPECT_EQ(Pixel(25, 25), Color32(0, 0, 0, 255));
}

// One way of filling an image, with points that must or must not be covered. The name labels the
// test case.
struct FillCase {
    const char* name;
    Image::Method method;
    int origin;
    float amount;
    // Measured from the lower-left corner, so (0.1, 0.5) is pixel (10, 50) of the 100 by 100
    // image.
    std::vector<std::pair<Vector2, bool>> samples; // in 0..1 of the rectangle: drawn or not
};

// Adds the parameter to the drawing fixture, so the cases share its screen and helpers.
class ImageFillTest : public CanvasDrawingTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FillKeepsThePartItsMethodOriginAndAmountSay) {
    const FillCase& c = GetParam();
    auto* image = Panel("fill", NewCanvas("Canvas"), 0, 0, 100, 100, Color::White());
    // The fill settings are meant for the Filled kind, so it is chosen before them.
    image->SetImageKind(Image::Kind::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    Step();
    Draw();
    // A point counts as drawn only at full red, 255, so a half-blended edge pixel would read as
    // not drawn. The samples therefore keep clear of the fill's edges.
    for (auto& [at, drawn] : c.samples)
        EXPECT_EQ(Pixel(static_cast<int>(at.x * 100.f), static_cast<int>(at.y * 100.f)).r == 255, drawn)
            << "at (" << at.x << ", " << at.y << ")";
}

// Origin 0 is the left or bottom and 1 the right or top for the straight fills; for Radial360, 0
// is the bottom and 2 the top. Radial fills run clockwise: a quarter from the bottom covers the
// lower left, a half from the top the right side. Radial90 at 0.5 sweeps from the left edge to the
// diagonal, so (0.2, 0.8) is drawn and (0.8, 0.2) is not.
INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", Image::Method::Horizontal, 0, 0.3f, {{{0.1f, 0.5f}, true}, {{0.5f, 0.5f}, false}}},
        FillCase{"HorizontalFromRight", Image::Method::Horizontal, 1, 0.3f, {{{0.1f, 0.5f}, false}, {{0.9f, 0.5f}, true}}},
        FillCase{"VerticalFromTop", Image::Method::Vertical, 1, 0.5f, {{{0.5f, 0.2f}, false}, {{0.5f, 0.8f}, true}}},
        FillCase{"Radial360FromBottomQuarter", Image::Method::Radial360, 0, 0.25f,
                 {{{0.2f, 0.3f}, true}, {{0.8f, 0.3f}, false}, {{0.3f, 0.8f}, false}}},
        FillCase{"Radial360FromTopHalf", Image::Method::Radial360, 2, 0.5f,
                 {{{0.8f, 0.8f}, true}, {{0.8f, 0.2f}, true}, {{0.2f, 0.5f}, false}}},
        FillCase{"Radial180FromBottom", Image::Method::Radial180, 0, 0.5f, {{{0.2f, 0.5f}, true}, {{0.8f, 0.5f}, false}}},
        FillCase{"Radial90FromBottomLeft", Image::Method::Radial90, 0, 0.5f, {{{0.2f, 0.8f}, true}, {{0.8f, 0.2f}, false}}},
        FillCase{"Empty", Image::Method::Horizontal, 0, 0.f, {{{0.01f, 0.5f}, false}}},
        FillCase{"Full", Image::Method::Radial360, 0, 1.f, {{{0.01f, 0.01f}, true}, {{0.99f, 0.99f}, true}}}),
    TestSupport::CaseName());

TEST_F(CanvasDrawingTest, SlicedSpriteKeepsItsCornersAtTheirSize) {
    auto* canvas = NewCanvas("Canvas");
    // The corner radius is 8 of 32 pixels. Stretched to 100 it grows to 8 * 100 / 32 = 25, while
    // slicing keeps it at 8 and stretches only the parts between the corners.
    Sprite* rounded = ProceduralSprites::RoundedRectangle(32, 32, 8);
    for (bool sliced : {false, true}) {
        auto* image = Panel(sliced ? "sliced" : "simple", canvas, sliced ? 100.f : 0.f, 0, 100, 100, Color::White());
        image->SetSprite(rounded);
        if (sliced) image->SetImageKind(Image::Kind::Sliced);
    }
    Step();
    Draw();
    // Five pixels in from the corner: inside an 8-pixel corner, outside one stretched to 25 pixels.
    EXPECT_EQ(Pixel(105, 5).r, 255) << "the sliced corner keeps its 8-pixel radius";
    // The stretched corner's centre is at (25, 25). The middle of this pixel is about 27.6 away,
    // which is more than the radius of 25.
    EXPECT_LT(Pixel(5, 5).r, 10) << "the stretched corner grows with the image";
    // One pixel in, the distance to the sliced corner's centre is about 9.2, just beyond its
    // radius of 8.
    EXPECT_LT(Pixel(101, 1).r, 10) << "the sliced corner is still round";
    EXPECT_EQ(Pixel(150, 50).r, 255);
}

TEST_F(CanvasDrawingTest, CircleShapeFillsClockwiseFromTheTop) {
    auto* circle = Box("circle", NewCanvas("Canvas"), 0, 0, 100, 100)->GetSceneObject()->AddComponent<CircleShape>();
    circle->SetFillAmount(0.25f);
    // A NaN is ignored and the last good amount stays, as the next line checks.
    circle->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(circle->FillAmount(), 0.25f);
    Step();
    Draw();
    EXPECT_EQ(Pixel(70, 70).r, 255) << "upper right quarter";
    EXPECT_EQ(Pixel(30, 70).r, 0) << "upper left is not filled yet";
    // The disc has a radius of 50 around (50, 50), and this corner pixel is about 67 away.
    EXPECT_EQ(Pixel(97, 97).r, 0) << "outside the disc";

    circle->SetFillAmount(1.f);
    // The border runs inwards from the edge, so the ring covers distances 40 to 50 from the
    // centre. Pixel (50, 95) is about 45 away and drawn, the middle is left empty.
    circle->SetBorderWidth(10.f);
    Draw();
    EXPECT_EQ(Pixel(50, 50).r, 0) << "a ring leaves the middle";
    EXPECT_EQ(Pixel(50, 95).r, 255);
}

TEST_F(CanvasDrawingTest, RawImageShowsARenderTextureAndWorldSpaceCanvasesAreSeenThroughTheirCamera) {
    auto* target = runtime->CreateAsset<RenderTexture>(2, 2);
    std::fill(target->ColorBuffer().begin(), target->ColorBuffer().end(), Color32(0, 255, 0, 255));
    // Entry 0 is the texture's lower-left pixel. Marking only that one in red shows a flipped or
    // turned picture, and at 40 by 40 each texture pixel covers 20 screen pixels.
    target->ColorBuffer()[0] = Color32(255, 0, 0, 255);
    Box("raw", NewCanvas("Canvas"), 0, 0, 40, 40)->GetSceneObject()->AddComponent<RawImage>()->SetTexture(target);

    auto* cameraObject = Make("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height, so 50 shows 100 world units from bottom to
    // top.
    camera->SetOrthographicSize(50.f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    // Moved back along z, so that the canvas at z = 0 lies in front of the camera.
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    auto* world = UI::CreateCanvas("World", Canvas::Mode::WorldSpace);
    // A world-space canvas is placed in world units and seen through this camera, unlike the
    // screen canvas above, which is laid out in pixels.
    world->SetWorldCamera(camera);
    auto* rect = world->GetRectTransform();
    rect->SetSizeDelta({20.f, 20.f});
    rect->SetPosition({50.f, 0.f, 0.f});
    world->GetSceneObject()->AddComponent<Image>()->SetColor(Color::Blue());
    Step();
    Draw();

    EXPECT_EQ(Pixel(5, 5), Color32(255, 0, 0, 255)) << "texture's lower-left pixel at the lower left";
    EXPECT_EQ(Pixel(35, 35), Color32(0, 255, 0, 255));
    // 100 world units over the 100 pixels of the screen's height: world x 50 is pixel 150.
    EXPECT_EQ(Pixel(150, 50), Color32(0, 0, 255, 255));
    // The canvas is 20 units wide around world x 50 and covers pixels 140 to 160, so 165 shows the
    // camera's background.
    EXPECT_NE(Pixel(165, 50), Color32(0, 0, 255, 255));
}

} // namespace
} // namespace Engine
