/*
 * Exercises small scene components by running them in a live runtime and reading the transforms
 * they leave behind: letter models laid out as text, billboards facing the camera, a rotation held
 * in world space and timed destruction. Components that take their settings at activation are
 * added to an inactive object, configured, and only then activated. The last case checks axis
 * conversion and a saved building part record, which need no frames to run.
 */
#include <gtest/gtest.h>

#include "NorvixGames/AssetExtensions/InitialBuildingPart.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/Utilities/AutoDestroy.h"
#include "NorvixGames/Utilities/BillboardObject.h"
#include "NorvixGames/Utilities/KeepWorldRotation.h"
#include "NorvixGames/Utilities/ModularText3D.h"
#include "NorvixGames/Utilities/RotateAround.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/render/Camera.h"

using namespace Engine;
using namespace NorvixGames::Utilities;

namespace {

using TestSupport::PrintTo;

class SceneUtilitiesTest : public TestSupport::RuntimeTest {
protected:
    static float AngleBetween(const Quaternion& a, const Vector3& euler) { return Quaternion::Angle(a, Quaternion::Euler(euler)); }

    // A letter set with one template per given letter.
    ModularTextAsset* Letters(std::initializer_list<const char*> letters) {
        auto* asset = runtime->CreateAsset<ModularTextAsset>("Letters");
        for (auto* letter : letters) asset->characterList.push_back({letter, SceneObject::CreateTemplate(letter)});
        return asset;
    }
    // The object is inactive while the fields are filled in, so the component first wakes with its
    // text, limit, spacing and letter set all in place.
    ModularText3D* Text(ModularTextAsset* letters, const std::string& text, int limit, float space) {
        auto* object = Make("Sign");
        object->SetActive(false);
        auto* t = object->AddComponent<ModularText3D>();
        t->text = text;
        t->characterLimit = limit;
        t->letterSpace = space;
        t->textAsset = letters;
        object->SetActive(true);
        return t;
    }
    // Gives name and local x of each letter in child order. Replaced letters stay in the child
    // list until their destruction is carried out, so those already marked for it are left out.
    static std::vector<std::pair<std::string, float>> Placed(ModularText3D* text) {
        std::vector<std::pair<std::string, float>> placed;
        auto* transform = text->GetTransform();
        for (size_t i = 0; i < transform->ChildCount(); ++i) {
            auto* child = transform->GetChild(i);
            if (!child->GetSceneObject()->IsPendingDestroy())
                placed.emplace_back(child->GetSceneObject()->Name(), child->LocalPosition().x);
        }
        return placed;
    }
};

TEST_F(SceneUtilitiesTest, LettersSitCentredOneSpaceApartAndASpaceStaysEmpty) {
    auto* text = Text(Letters({"A", "B", "C"}), "AB C", 10, 1.f);
    auto placed = Placed(text);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].first, "A");
    // Four characters one unit apart span 3, so the first sits at -1.5 and the rest at -0.5, 0.5
    // and 1.5. The space takes the place at 0.5 without producing an object, which is why C is the
    // third entry but sits at 1.5.
    EXPECT_FLOAT_EQ(placed[0].second, -1.5f);
    EXPECT_FLOAT_EQ(placed[1].second, -0.5f);
    EXPECT_EQ(placed[2].first, "C");
    EXPECT_FLOAT_EQ(placed[2].second, 1.5f);
}

TEST_F(SceneUtilitiesTest, ATextIsCutToTheLimitInLettersNotBytesAndALetterWithoutModelLeavesAGap) {
    auto* text = Text(Letters({"Ü", "ß"}), "ÜxßÜ", 3, 2.f);
    // Ü and ß take two bytes each in UTF-8, so a limit of 3 counted in bytes would stop after the
    // x. Counted in letters it keeps the ß and drops only the last Ü.
    EXPECT_EQ(text->Text(), "Üxß");
    auto placed = Placed(text);
    ASSERT_EQ(placed.size(), 2u);
    // Three letters two units apart sit at -2, 0 and 2. The x has no model, so the middle place
    // stays empty and the outer two do not close up.
    EXPECT_FLOAT_EQ(placed[0].second, -2.f);
    EXPECT_FLOAT_EQ(placed[1].second, 2.f);

    text->SetText("ÜÜ");
    Step();
    EXPECT_EQ(Placed(text).size(), 2u) << "the old letters are gone";
    // A limit of 0 removes the letters already placed and also empties the text that is reported
    // back.
    text->SetCharacterLimit(0);
    Step();
    EXPECT_TRUE(Placed(text).empty());
    EXPECT_EQ(text->Text(), "");
}

// One row of the billboard table: which axes follow the camera, the offsets in degrees, the
// object's own starting angles and the world angles expected after one step.
struct BillboardCase {
    const char* name;
    bool horizontal, vertical;
    float horizontalOffset, verticalOffset;
    Vector3 own, expected;
};

class BillboardTable : public SceneUtilitiesTest, public ::testing::WithParamInterface<BillboardCase> {};

TEST_P(BillboardTable, FollowsTheCameraOnTheChosenAxes) {
    const auto& c = GetParam();
    auto* camera = Make("Main Camera")->AddComponent<Camera>();
    camera->GetSceneObject()->SetTag(Camera::MainCameraTag);
    // The camera's pitch of 10 and yaw of 30 are the base for each expected angle in the table.
    camera->GetTransform()->SetEulerAngles({10.f, 30.f, 0.f});
    auto* object = Make("Sign");
    object->GetTransform()->SetEulerAngles(c.own);
    // Deactivated before the component is added, so the axis flags and offsets are set by the time
    // it becomes active.
    object->SetActive(false);
    auto* billboard = object->AddComponent<NorvixGames::BillboardObject>();
    billboard->horizontal = c.horizontal;
    billboard->vertical = c.vertical;
    billboard->horizontalOffset = c.horizontalOffset;
    billboard->verticalOffset = c.verticalOffset;
    object->SetActive(true);
    Step();
    EXPECT_LT(AngleBetween(object->GetTransform()->Rotation(), c.expected), 0.05f);
}

// A followed yaw is the camera's plus 180 plus the offset: 30 + 180 = 210, or 225 with an offset
// of 15. A followed pitch is the camera's negated plus the offset: -10, or -5 with an offset of 5.
// An axis that is switched off keeps the object's own angle, such as the pitch of 20 in YawOnly
// and the yaw of 45 in PitchOnly.
INSTANTIATE_TEST_SUITE_P(
    Utilities, BillboardTable,
    ::testing::Values(BillboardCase{"BothAxes", true, true, 0.f, 0.f, {0.f, 0.f, 0.f}, {-10.f, 210.f, 0.f}},
                      BillboardCase{"YawOnly", true, false, 0.f, 0.f, {20.f, 5.f, 0.f}, {20.f, 210.f, 0.f}},
                      BillboardCase{"PitchOnly", false, true, 0.f, 0.f, {0.f, 45.f, 0.f}, {-10.f, 45.f, 0.f}},
                      BillboardCase{"WithOffsets", true, true, 15.f, 5.f, {0.f, 0.f, 0.f}, {-5.f, 225.f, 0.f}}),
    TestSupport::CaseName());

TEST_F(SceneUtilitiesTest, ABillboardWithoutAMainCameraHoldsStill) {
    auto* object = Make("Sign");
    object->GetTransform()->SetEulerAngles({0.f, 40.f, 0.f});
    object->AddComponent<NorvixGames::BillboardObject>();
    Step();
    EXPECT_LT(AngleBetween(object->GetTransform()->Rotation(), {0.f, 40.f, 0.f}), 0.05f);
}

TEST_F(SceneUtilitiesTest, AKeptRotationHoldsUnderATurningParent) {
    auto* parent = Make("Turntable");
    auto* child = Make("Flag", parent);
    child->GetTransform()->SetEulerAngles({0.f, 30.f, 0.f});
    // The starting rotation must be set before activation, since that is the rotation the
    // component is asked to keep.
    child->SetActive(false);
    child->AddComponent<KeepWorldRotation>()->useInitialRotation = true;
    child->SetActive(true);
    for (int i = 1; i <= 5; ++i) {
        // The parent turns by another 17 degrees of yaw before each step and is tilted by 5, so
        // the child's local rotation has to be corrected every frame for its world rotation to
        // stay at 30.
        parent->GetTransform()->SetEulerAngles({0.f, 17.f * static_cast<float>(i), 5.f});
        Step();
        EXPECT_LT(AngleBetween(child->GetTransform()->Rotation(), {0.f, 30.f, 0.f}), 0.05f) << "frame " << i;
    }
}

TEST_F(SceneUtilitiesTest, AnAutoDestroyedObjectGoesAfterItsDuration) {
    auto* object = Make("Spark");
    object->SetActive(false);
    object->AddComponent<AutoDestroy>()->duration = 1.f;
    object->SetActive(true);
    // The reference turns false once the object is destroyed, so it can be tested afterwards where
    // the raw pointer could not. The two runs end at about 0.9 and 1.1 seconds, on either side of
    // the duration of 1.
    Ref<SceneObject> spark = object;
    runtime->RunFor(0.9f);
    EXPECT_TRUE(spark);
    runtime->RunFor(0.2f);
    EXPECT_FALSE(spark);
}

TEST_F(SceneUtilitiesTest, AxesAndTheBuildingPartRecord) {
    EXPECT_EQ(RotateAroundExtensions::ToAxis(RotateAround::Y), Vector3(0.f, 1.f, 0.f));
    EXPECT_EQ(RotateAroundExtensions::ToReverseAxis(RotateAround::X), Vector3(-1.f, 0.f, 0.f));
    // A value outside the enum gives the zero vector, not an error.
    EXPECT_EQ(RotateAroundExtensions::ToAxis(static_cast<RotateAround>(7)), Vector3(0.f, 0.f, 0.f));

    auto* part = Make("Shelves")->AddComponent<NorvixGames::AssetExtensions::InitialBuildingPart>();
    // The key is built from the object's name in lower case, so renaming the object changes where
    // its record is found.
    EXPECT_EQ(part->SaveKey(), "initial_shelves");
    part->OnLoad(NorvixGames::AssetExtensions::InitialBuildingPartData{true});
    // Loading with no data must not reset the part: the placed flag from the load before it has to
    // survive.
    part->OnLoad(std::nullopt);
    EXPECT_TRUE(part->OnSave().IsPlaced) << "given nothing it keeps its own record";
}

} // namespace
