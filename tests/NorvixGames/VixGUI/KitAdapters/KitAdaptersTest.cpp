/*
 * Builds small scenes of Engine components with a Kit adapter beside them, then steps or draws
 * them and reads back what the adapter changed. The blur tests follow the blur source from camera
 * objects to panels; the shadow tests follow a shape's fields into its shadow's custom hash, which
 * decides when the shadow redraws. Drawing goes into a RecordingUIDrawSink, so textures, colours
 * and rectangles can be compared command by command. The parameterised suites run one test body
 * for each shape property, on a freshly built shape.
 */
#include <gtest/gtest.h>

#include <functional>

#include "NorvixGames/VixGUI/KitAdapters/BlurCamera.h"
#include "NorvixGames/VixGUI/KitAdapters/BlurImage.h"
#include "NorvixGames/VixGUI/KitAdapters/ShapeBoxShadow.h"
#include "NorvixGames/VixGUI/KitAdapters/ShapeCircleShadow.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/UITest.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasDrawer.h"

using namespace Engine;
using namespace NorvixGames::VixGUI;

namespace {

using TestSupport::PrintTo;

class KitAdaptersTest : public TestSupport::UITest {
protected:
    // One frame of the game and its interface drawn.
    void Frame() {
        // The step comes first so that adapters have passed on this frame's changes before
        // anything is drawn. The sink is local and dropped afterwards: tests that call this look
        // at component state, not at the commands recorded here.
        Step();
        RecordingUIDrawSink sink;
        CanvasDrawer::DrawAll(sink);
    }
    // The adapter goes on last, when the camera and the blur source it works with are already on
    // the object. Returns the source, because that is what panels are expected to point at.
    BlurSource* BlurCameraObject(const std::string& name) {
        auto* object = Make(name);
        object->AddComponent<Camera>();
        auto* source = object->AddComponent<BlurSource>();
        object->AddComponent<BlurCamera>();
        return source;
    }
    // No source is set here. Whatever Source() returns later was put there by the BlurImage
    // adapter.
    TranslucentImage* BlurredPanel() {
        auto* rect = Place(UI::CreateUIObject("Panel", Root()), {200.f, 200.f}, {200.f, 100.f});
        auto* image = rect->GetSceneObject()->AddComponent<TranslucentImage>();
        rect->GetSceneObject()->AddComponent<BlurImage>();
        return image;
    }
    // Shape and Adapter must belong together, such as BoxShape with ShapeBoxShadow. The adapter is
    // added after both the shadow and the shape, since it connects the two. The rectangle is 120
    // by 80, so an outline change is not lost on an empty shape.
    template <class Shape, class Adapter>
    std::pair<Shape*, SoftShadow*> Shadowed() {
        auto* rect = Place(UI::CreateUIObject("Shape", Root()), {300.f, 300.f}, {120.f, 80.f});
        auto* object = rect->GetSceneObject();
        auto* shadow = object->AddComponent<SoftShadow>();
        auto* shape = object->AddComponent<Shape>();
        object->AddComponent<Adapter>();
        return {shape, shadow};
    }
};

// The source reaches the panel inside BlurCameraObject itself: no step lies between making a
// camera and the check. A later camera replaces an earlier one that still exists, both on the
// panel and in the static BlurCamera::BlurSource().
TEST_F(KitAdaptersTest, AnImageMadeBeforeAnyBlurCameraTakesTheFirstSourceAtOnceAndTheLatestCameraWins) {
    auto* image = BlurredPanel();
    Step();
    EXPECT_EQ(image->Source(), nullptr);
    auto* first = BlurCameraObject("First");
    EXPECT_EQ(image->Source(), first);
    auto* second = BlurCameraObject("Second");
    EXPECT_EQ(image->Source(), second);
    EXPECT_EQ(BlurCamera::BlurSource(), second);
    Object::Destroy(second->GetSceneObject());
    // Lets the destruction of the second camera be carried out before the third one registers, so
    // the panel has to move from a source that is gone to a new one.
    Step();
    auto* third = BlurCameraObject("Third");
    EXPECT_EQ(image->Source(), third);
}

TEST_F(KitAdaptersTest, ATranslucentImageDrawsTheBlurredFrameUnderItsTintOncePerFrame) {
    auto* source = BlurCameraObject("BlurCamera");
    auto* image = BlurredPanel();
    // Separate from the sink inside Frame(), so it holds just the commands of the two
    // PopulateCommands calls below.
    RecordingUIDrawSink sink;
    Frame();
    int made = source->FramesMade();
    // A lower bound only, because the test depends on a blurred frame existing and not on how many
    // were made so far. The exact count is compared at the end.
    EXPECT_GE(made, 1);
    UIDrawContext context{{}, 1.f, sink};
    image->PopulateCommands(context);
    image->PopulateCommands(context);
    // Two calls with two commands each: the blurred frame at index 0, then an untextured tint with
    // alpha 0.6 at index 1. Swapping them would put the tint beneath the picture.
    ASSERT_EQ(sink.Commands().size(), 4u);
    EXPECT_EQ(sink.Commands()[0].texture.Get(), static_cast<Texture*>(source->BlurredFrame()));
    EXPECT_EQ(sink.Commands()[1].texture.Get(), nullptr);
    EXPECT_FLOAT_EQ(sink.Commands()[1].color.a, 0.6f);
    EXPECT_EQ(source->FramesMade(), made) << "the same frame is blurred once";
}

// Each box property that shapes the outline, by name.
struct BoxProperty {
    const char* name;
    std::function<void(BoxShape&)> change;
};

class BoxShadowHash : public KitAdaptersTest, public ::testing::WithParamInterface<BoxProperty> {};

// The hash must follow the property within one frame, and the redraw count must rise by exactly
// one. A hash that changed in every frame would pass the last checks but fail the still frame in
// the middle.
TEST_P(BoxShadowHash, ChangingThePropertyChangesTheHashInTheSameFrameAndRedrawsOnce) {
    auto [box, shadow] = Shadowed<BoxShape, ShapeBoxShadow>();
    // Two frames let the first layout and drawing settle, so the baseline below is not taken while
    // the shadow is still being set up.
    Frame();
    Frame();
    size_t before = shadow->CustomHash();
    int redraws = shadow->RedrawCount();
    Frame();
    EXPECT_EQ(shadow->CustomHash(), before) << "a still frame keeps the hash";
    EXPECT_EQ(shadow->RedrawCount(), redraws) << "and redraws nothing";
    GetParam().change(*box);
    Frame();
    EXPECT_NE(shadow->CustomHash(), before);
    EXPECT_EQ(shadow->RedrawCount(), redraws + 1);
}

// Each lambda has to set a value that differs from the field's default; otherwise the hash would
// rightly stay the same and EXPECT_NE would fail. A new box property that alters the outline needs
// an entry here and a place in the adapter's hash.
INSTANTIATE_TEST_SUITE_P(
    VixGUI, BoxShadowHash,
    ::testing::Values(BoxProperty{"Detail", [](BoxShape& b) { b.Detail = 3.f; }},
                      BoxProperty{"DetailBottomLeft", [](BoxShape& b) { b.DetailBottomLeft = 2.f; }},
                      BoxProperty{"DetailBottomRight", [](BoxShape& b) { b.DetailBottomRight = 2.f; }},
                      BoxProperty{"DetailTopLeft", [](BoxShape& b) { b.DetailTopLeft = 2.f; }},
                      BoxProperty{"DetailTopRight", [](BoxShape& b) { b.DetailTopRight = 2.f; }},
                      BoxProperty{"Thickness", [](BoxShape& b) { b.Thickness = 4.f; }},
                      BoxProperty{"Inflate", [](BoxShape& b) { b.Inflate = 2.f; }},
                      BoxProperty{"Radius", [](BoxShape& b) { b.Radius = 12.f; }},
                      BoxProperty{"RadiusTopLeft", [](BoxShape& b) { b.RadiusTopLeft = 6.f; }},
                      BoxProperty{"RadiusTopRight", [](BoxShape& b) { b.RadiusTopRight = 6.f; }},
                      BoxProperty{"RadiusBottomLeft", [](BoxShape& b) { b.RadiusBottomLeft = 6.f; }},
                      BoxProperty{"RadiusBottomRight", [](BoxShape& b) { b.RadiusBottomRight = 6.f; }},
                      BoxProperty{"Blur", [](BoxShape& b) { b.Blur = 3.f; }}),
    TestSupport::CaseName());

struct CircleProperty {
    const char* name;
    std::function<void(CircleShape&)> change;
};

class CircleShadowHash : public KitAdaptersTest, public ::testing::WithParamInterface<CircleProperty> {};

// Steps without drawing, so this shows that the hash is brought up to date by the step alone.
// Redraw counts are left to the box suite.
TEST_P(CircleShadowHash, ChangingThePropertyChangesTheHash) {
    auto [circle, shadow] = Shadowed<CircleShape, ShapeCircleShadow>();
    Step();
    size_t before = shadow->CustomHash();
    GetParam().change(*circle);
    Step();
    EXPECT_NE(shadow->CustomHash(), before);
}

// The circle is changed through setters where the box has plain fields. As there, the new values
// must differ from the defaults.
INSTANTIATE_TEST_SUITE_P(
    VixGUI, CircleShadowHash,
    ::testing::Values(CircleProperty{"Detail", [](CircleShape& c) { c.SetDetail(12); }},
                      CircleProperty{"Thickness", [](CircleShape& c) { c.SetBorderWidth(5.f); }},
                      CircleProperty{"Angle", [](CircleShape& c) { c.SetAngle(90.f); }},
                      CircleProperty{"Fill", [](CircleShape& c) { c.SetFillAmount(0.25f); }},
                      CircleProperty{"Blur", [](CircleShape& c) { c.SetBlur(2.f); }}),
    TestSupport::CaseName());

// Commands are collected by hand, shadow first, so index 0 is the shadow and index 1 the shape.
// The shadow grows by Size() on both sides and then moves by Offset(). With a size of 10 and an x
// offset of 3, a shape 120 wide would get a shadow 140 wide that starts 7 further left.
TEST_F(KitAdaptersTest, TheShadowDrawsUnderItsShapeOffsetAndGrown) {
    auto [box, shadow] = Shadowed<BoxShape, ShapeBoxShadow>();
    box->Radius = 10.f;
    RecordingUIDrawSink sink;
    UIDrawContext context{{}, 1.f, sink};
    shadow->PopulateCommands(context);
    box->PopulateCommands(context);
    ASSERT_EQ(sink.Commands().size(), 2u);
    const auto& under = sink.Commands()[0].rect;
    const auto& top = sink.Commands()[1].rect;
    EXPECT_FLOAT_EQ(under.width, top.width + 2.f * shadow->Size());
    EXPECT_FLOAT_EQ(under.x, top.x - shadow->Size() + shadow->Offset().x);
    EXPECT_NE(sink.Commands()[0].texture.Get(), nullptr);
    EXPECT_NE(sink.Commands()[1].texture.Get(), nullptr) << "rounded corners come from a sliced picture";
}

} // namespace
