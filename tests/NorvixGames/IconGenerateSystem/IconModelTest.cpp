/*
 * Checks that a model component frames itself for an icon by placing the main camera and the sun
 * around it. Tests change public fields, call UpdateScene, RecenterCameraView or CopySettingsFrom,
 * and read the result off the camera, the light or the model. The model is added last in the
 * fixture because it looks up its sun as it is added, whereas mainCamera stays empty until
 * UpdateScene.
 */
#include <gtest/gtest.h>

#include "NorvixGames/IconGenerateSystem/IconModel.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using NorvixGames::IconCreator::IconModel;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class IconModelTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* cameraObject = Make("Main Camera");
        cameraObject->SetTag(Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        // A point light made before the sun, so a model that simply took the first light it met
        // would fail the sun test.
        Make("Lamp")->AddComponent<Light>()->SetType(LightType::Point);
        sun = Make("Sun")->AddComponent<Light>();
        sun->SetType(LightType::Directional);
        auto* modelObject = Make("Model");
        modelObject->GetTransform()->SetPosition({5, 1, 3});
        model = modelObject->AddComponent<IconModel>();
    }
    Camera* camera = nullptr;
    Light* sun = nullptr;
    IconModel* model = nullptr;
};

TEST_F(IconModelTest, DefaultFramingPutsTheCameraBehindTheModelOnATransparentBackground) {
    model->UpdateScene();
    // By default the camera looks along +Z from 2 units behind the model: z is 3 - 2 = 1.
    ExpectNear(camera->GetTransform()->Position(), {5, 1, 1});
    ExpectNear(camera->GetTransform()->Forward(), Vector3::Forward());
    EXPECT_EQ(camera->BackgroundColor(), Color(0, 0, 0, 0));
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.f);
    EXPECT_EQ(model->mainCamera, camera);
}

TEST_F(IconModelTest, OffsetsAndRotationFrameFromTheSide) {
    model->cameraRotation = {0, 90, 0};
    model->cameraDistance = 4;
    model->cameraOffset = {0, 0.5f, 0};
    // Moves the camera against its own right and up axes. The aim point is (5, 1.5, 3), 4 units
    // back gives (1, 1.5, 3), and this offset takes it to (1, -0.5, 4).
    model->cameraViewOffset = {1, 2};
    model->UpdateScene();
    // Looking along +X: backward is -X, right is -Z.
    ExpectNear(camera->GetTransform()->Position(), Vector3(5, 1.5f, 3) + Vector3(-4, 0, 0) + Vector3(0, 0, 1) +
                                                       Vector3(0, -2, 0));
    ExpectNear(camera->GetTransform()->Forward(), Vector3::Right());
}

TEST_F(IconModelTest, SunIsTheFirstDirectionalLightAndTakesTheSunSettings) {
    EXPECT_EQ(model->sunLight, sun);
    model->sunIntensity = 1.5f;
    model->sunColor = Color(1, 0.5f, 0, 1);
    model->UpdateScene();
    EXPECT_FLOAT_EQ(sun->Intensity(), 1.5f);
    EXPECT_EQ(sun->GetColor(), Color(1, 0.5f, 0, 1));
    // sunDirection was left alone, so this is its default, read as Euler angles in degrees.
    ExpectNear(sun->GetTransform()->Forward(), Quaternion::Euler({30, 50, 0}) * Vector3::Forward());
}

TEST_F(IconModelTest, WithoutCameraOrSunNothingIsPlaced) {
    Object::Destroy(camera->GetSceneObject());
    Object::Destroy(sun->GetSceneObject());
    // The destruction has to be through before the new model is added, or it could still pick up
    // the old sun.
    Step();
    auto* lone = Make("Lone")->AddComponent<IconModel>();
    // The point lamp is still in the scene and is not taken as a substitute.
    EXPECT_FALSE(lone->sunLight);
    lone->UpdateScene();
    EXPECT_FALSE(lone->mainCamera);
}

// The offset is the centre of the box around both child renderers less the model's position: (5,
// 1.5, 3.75) - (5, 1, 3). Averaging the two centres instead would give y 0.25 and z 1.5.
TEST_F(IconModelTest, RecenterAimsAtTheRenderersCentre) {
    auto* body = Make("Body", model->GetSceneObject());
    body->GetTransform()->SetPosition({5, 2, 3});
    body->AddComponent<MeshRenderer>()->SetMesh(MeshBuilder::Cube({2, 2, 4}));
    auto* wheel = Make("Wheel", model->GetSceneObject());
    wheel->GetTransform()->SetPosition({5, 0.5f, 6});
    wheel->AddComponent<MeshRenderer>()->SetMesh(MeshBuilder::Cube({1, 1, 1}));
    model->RecenterCameraView();
    // Union: y 0..3, z 1..6.5.
    ExpectNear(model->cameraOffset, {0, 0.5f, 0.75f});
}

TEST_F(IconModelTest, CopyTakesTheFramingButNotTheFileOrCamera) {
    auto* other = Make("Other")->AddComponent<IconModel>();
    other->saveFile = "other.png";
    other->cameraDistance = 7;
    other->cameraFieldOfView = 25;
    other->cameraOffset = {1, 2, 3};
    other->cameraViewOffset = {0.5f, 0.25f};
    other->cameraRotation = {10, 20, 30};
    other->cameraClearFlags = CameraClearFlags::Skybox;
    other->backgroundColor = Color::Red();
    other->sunColor = Color::Blue();
    other->sunIntensity = 9;
    other->sunDirection = {1, 2, 3};
    auto* otherCameraObject = Make("Other Camera");
    // Set so that a copied camera would show, since the model's own mainCamera is still empty.
    other->mainCamera = otherCameraObject->AddComponent<Camera>();
    model->saveFile = "model.png";

    model->CopySettingsFrom(*other);
    EXPECT_EQ(model->cameraDistance, 7);
    EXPECT_EQ(model->cameraFieldOfView, 25);
    EXPECT_EQ(model->cameraOffset, Vector3(1, 2, 3));
    EXPECT_EQ(model->cameraViewOffset.x, 0.5f);
    EXPECT_EQ(model->cameraViewOffset.y, 0.25f);
    EXPECT_EQ(model->cameraRotation, Vector3(10, 20, 30));
    EXPECT_EQ(model->cameraClearFlags, CameraClearFlags::Skybox);
    EXPECT_EQ(model->backgroundColor, Color::Red());
    EXPECT_EQ(model->sunColor, Color::Blue());
    EXPECT_EQ(model->sunIntensity, 9);
    EXPECT_EQ(model->sunDirection, Vector3(1, 2, 3));
    EXPECT_EQ(model->saveFile, "model.png");
    EXPECT_FALSE(model->mainCamera);
}

} // namespace
