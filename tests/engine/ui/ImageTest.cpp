/*
 * Checks two rules of Image: the fill amount is kept between zero and one, and a sprite that is
 * destroyed is no longer returned.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"

using namespace Engine;

namespace {

class ImageTest : public TestSupport::RuntimeTest {};

TEST_F(ImageTest, FillAmountIsClampedToZeroToOne) {
    auto* image = UI::CreateUIObject("Image")->GetSceneObject()->AddComponent<Image>();
    EXPECT_EQ(image->FillAmount(), 1.f);
    // Both limits are tried as well as values beyond them: 1.7 is stored as 1 and -0.5 as 0.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {-0.5f, 0.f}, {1.7f, 1.f}, {0.f, 0.f}, {1.f, 1.f}};
    for (auto [set, expected] : cases) {
        image->SetFillAmount(set);
        EXPECT_EQ(image->FillAmount(), expected) << "set " << set;
    }
}

TEST_F(ImageTest, SpriteIsAWeakReference) {
    auto* texture = runtime->CreateAsset<Texture2D>(64, 32);
    auto* sprite = runtime->CreateAsset<Sprite>("Flag", texture);
    EXPECT_EQ(sprite->Size(), Vector2(64, 32));

    auto* image = UI::CreateUIObject("Image")->GetSceneObject()->AddComponent<Image>();
    image->SetSprite(sprite);
    EXPECT_EQ(image->GetSprite(), sprite);
    // The image does not keep its sprite alive. The getter must give null afterwards, not a
    // pointer to the destroyed object.
    Object::DestroyImmediate(sprite);
    EXPECT_EQ(image->GetSprite(), nullptr);
}

} // namespace
