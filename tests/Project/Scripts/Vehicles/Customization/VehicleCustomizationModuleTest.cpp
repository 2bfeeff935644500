/*
 * Tests the customization module of a vehicle: finding its slots, applying their values to meshes,
 * lights, plates and wheels, and saving and loading them through QuickDB. MakeCar builds a
 * complete car with awake suspended, so that on resume the module finds its slots configured and
 * loads the stored records. Record keys begin with the vehicle identifier. That lets a test
 * destroy a car and build it again to check persistence, or use two identifiers to keep vehicles
 * apart. Most checks compare the slot's value with its effect in the scene or with the exact
 * stored text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/QuickDatabase/QuickDBConstants.h"
#include "NorvixGames/Utilities/ReflectionExtensions.h"
#include "Project/Scripts/Vehicles/Customization/VehicleBodyMeshColor.h"
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleTestSupport.h"
#include "engine/vehicles/VehicleVisualEffects.h"

using namespace Engine;
using namespace Project::Vehicles;
using NorvixGames::QuickDatabase::QuickDB;
using NorvixGames::Utilities::ReflectionExtensions;
using NorvixGames::Vehicle::VehicleSteeringWheelModel;

namespace {

// Must match the order in which the module declares its slots, since the first test compares the
// two index by index. A slot added to the module needs its name here at the same place.
const char* const SlotNames[] = {
    "bodyColor", "licensePlate", "headLightColor", "ambienceLightColor", "wheelSettings", "neons", "wheels",
    "steeringWheels", "interiorAccessories", "interiorLeftConsole", "interiorCenterConsole", "interiorRightConsole",
    "interiorMirrorAccessories", "interiorRightSeatAccessory", "interiorRightGround", "seats",
    "frontBumperAccessories", "frontBumperLights", "hoods", "hoodTipAccessories", "fenderFrontLeftAccessories",
    "fenderFrontRightAccessories", "mudguards", "mirrors", "sideSkirts", "roofs", "roofLights", "antennas",
    "fenderRearLeftAccessories", "fenderRearRightAccessories", "trunks", "spoilers", "rearBumperAccessories",
    "exhausts"};

// A car of the physics package with every kind of slot set up as a scene would.
struct CustomCar {
    // The pointers below refer to objects under car.root and do not own them, so they are good
    // only until that root is destroyed.
    VehicleTestSupport::Car car;
    VehicleCustomizationModule* module = nullptr;
    MeshRenderer* body = nullptr;
    MeshRenderer* trim = nullptr;
    VehicleBodyMeshColor* trimColor = nullptr;
    RichText* plates[2] = {};
    Light* headLight = nullptr;
    Light* cabinLight = nullptr;
    SceneObject* spoilers[3] = {};
    SceneObject* rims[2] = {};
    // The template is the item's model; steeringWheel is the car's own transform, which receives a
    // copy of it.
    SceneObject* wheelTemplate = nullptr;
    Transform* steeringWheel = nullptr;

    // Material 1 is the one that the body colour slot drives. Material 0 is there to show that an
    // unlisted material is not touched.
    Material* BodyMaterial() const { return body->Materials()[1].Get(); }
    VisualCustomization& Spoilers() const { return module->spoilers; }
    VehicleWheelSettingsCustomization::WheelAxle& Front() const { return module->wheelSettings.axles[0]; }
    VehicleWheelSettingsCustomization::WheelAxle& Rear() const { return module->wheelSettings.axles[1]; }
};

class VehicleCustomizationTest : public TestSupport::RuntimeTest {
protected:
    // Everything is set before the creation hooks run, as when a scene loads.
    CustomCar MakeCar(const std::string& vehicleId, float x = 0.f, int defaultSpoiler = 0) {
        // Nothing wakes before the matching resume, so the module's first load sees all
        // identifiers, items and targets in place.
        runtime->SuspendAwakeForTest();
        CustomCar c;
        // The x position keeps two cars in one test apart.
        c.car = VehicleTestSupport::MakeCar({x, 0.5f, 0.f}, vehicleId);
        SceneObject* root = c.car.root;
        auto* effects = root->AddComponent<VehicleVisualEffects>();
        c.steeringWheel = Make("steering", root)->GetTransform();
        effects->SetSteeringWheel(c.steeringWheel);

        c.body = Make("body", root)->AddComponent<MeshRenderer>();
        c.body->SetSharedMaterials({runtime->CreateAsset<Material>(), runtime->CreateAsset<Material>()});
        c.trim = Make("trim", root)->AddComponent<MeshRenderer>();
        c.trim->SetSharedMaterials({runtime->CreateAsset<Material>()});
        c.trimColor = c.trim->GetSceneObject()->AddComponent<VehicleBodyMeshColor>();
        // The trim is not listed in the body colour slot; it takes the colour through its own
        // component.
        c.trimColor->material = NorvixGames::Utilities::RendererMaterial(c.trim, 0);
        for (auto*& plate : c.plates) plate = Make("plate", root)->AddComponent<RichText>();
        c.headLight = Make("head", root)->AddComponent<Light>();
        c.cabinLight = Make("cabin", root)->AddComponent<Light>();
        // Starts red, so that a white light after loading proves that the slot applied its
        // default.
        c.headLight->SetColor(Color::Red());

        auto* m = c.module = root->AddComponent<VehicleCustomizationModule>();
        m->VehicleIdentifier = vehicleId;
        // Gives each slot an identifier from its field name. With the vehicle identifier in front,
        // the plate's record key becomes "coupe-slot-licensePlate".
        for (auto& field : ReflectionExtensions::GetFieldInfosByType<CustomizationType>(*m))
            field.Value->Identifier = std::string("slot-") + field.Name;

        // The 1 is the index of the material on the body renderer.
        m->bodyColor.materials = {{1, c.body}};
        m->licensePlate.licensePlates = {c.plates[0], c.plates[1]};
        m->headLightColor.lights = {c.headLight};
        m->ambienceLightColor.lights = {c.cabinLight};

        VehicleWheelSettingsCustomization::WheelAxle front, rear;
        front.Identifier = "axle-front";
        // Wheels 0 and 1 are the front pair, 2 and 3 the rear pair, with the left wheel first in
        // each.
        front.wheels = {c.car.wheels[0], c.car.wheels[1]};
        rear.Identifier = "axle-rear";
        rear.wheels = {c.car.wheels[2], c.car.wheels[3]};
        // Front() and Rear() rely on this order. The list holds copies, so later changes have to
        // go through the module and not through these locals.
        m->wheelSettings.axles = {front, rear};

        for (int i = 0; i < 2; ++i) {
            c.rims[i] = Make("rim" + std::to_string(i), root);
            // Rim 0 has scale 1 and rim 1 scale 2, so that the copies can be told apart by size.
            c.rims[i]->GetTransform()->SetLocalScale(Vector3::One() * (1.f + i));
        }
        m->wheels.items.resize(3);
        m->wheels.items[0].Identifier = "rim-sport";
        m->wheels.items[0].sceneObjects = {c.rims[0]};
        m->wheels.items[1].Identifier = "rim-wide";
        m->wheels.items[1].sceneObjects = {c.rims[1]};
        // Has no objects on purpose, for the case of bare wheels.
        m->wheels.items[2].Identifier = "rim-empty";

        c.wheelTemplate = Make("wheel-template", root);
        // A pose away from the origin and tilted, so that a steering wheel that fails to take it
        // over is noticed.
        c.wheelTemplate->GetTransform()->SetLocalPosition({-0.4f, 1.1f, 0.6f});
        c.wheelTemplate->GetTransform()->SetLocalEulerAngles({-20.f, 0.f, 0.f});
        auto* model = c.wheelTemplate->AddComponent<VehicleSteeringWheelModel>();
        model->LeftHandIKPoint = Make("grip", c.wheelTemplate)->GetTransform();
        m->steeringWheels.items.resize(1);
        m->steeringWheels.items[0].Identifier = "wheel-round";
        m->steeringWheels.items[0].sceneObjects = {c.wheelTemplate};

        // Item 0 is free and the other two have a price, which decides who counts as the owner
        // when no record exists.
        const int prices[3] = {0, 500, 300};
        m->spoilers.items.resize(3);
        for (int i = 0; i < 3; ++i) {
            c.spoilers[i] = Make("spoiler" + std::to_string(i), root);
            m->spoilers.items[i].Identifier = "spoiler-" + std::to_string(i);
            m->spoilers.items[i].Price = prices[i];
            m->spoilers.items[i].sceneObjects = {c.spoilers[i]};
        }
        // Set before the resume, because the load on waking falls back to this index.
        m->spoilers.defaultItem = defaultSpoiler;
        runtime->ResumeAwakeForTest();
        return c;
    }

    // Returns the stored text as it is, so that tests pin the field names and number format that
    // later loads depend on.
    static std::string Record(const std::string& key) { return QuickDB::GetDataString(key); }
};

TEST_F(VehicleCustomizationTest, SlotsAreFoundInDeclarationOrderAndBoundToTheModule) {
    CustomCar c = MakeCar("coupe");
    const auto& slots = c.module->CustomizationTypes();
    ASSERT_EQ(slots.size(), std::size(SlotNames));
    for (size_t i = 0; i < slots.size(); ++i) {
        // Compares addresses: the list must point at the module's own fields, not at copies of
        // them.
        EXPECT_EQ(slots[i], ReflectionExtensions::GetFieldValue<CustomizationType>(*c.module, SlotNames[i])) << i;
        EXPECT_EQ(slots[i]->CustomizationModule(), c.module);
    }
    EXPECT_EQ(slots.front(), &c.module->BodyColor());
    EXPECT_EQ(slots[7], &c.module->SteeringWheels());
    EXPECT_EQ(slots.back(), &c.module->exhausts);
    EXPECT_EQ(c.module->licensePlate.SaveKey(), "coupe-slot-licensePlate");
}

TEST_F(VehicleCustomizationTest, AFreshInstallShowsTheDefaults) {
    CustomCar c = MakeCar("coupe");
    Step();
    for (auto* plate : c.plates) EXPECT_EQ(plate->GetText(), "Tarmavo");
    EXPECT_EQ(c.headLight->GetColor(), Color::White());
    EXPECT_EQ(c.cabinLight->GetColor(), Color::White());
    EXPECT_EQ(c.BodyMaterial()->GetColor("_Color"), Color::White());
    // 0.9 and 0.5 are the slot's defaults when there is no record.
    EXPECT_FLOAT_EQ(c.BodyMaterial()->GetFloat("_Metallic"), 0.9f);
    EXPECT_FLOAT_EQ(c.BodyMaterial()->GetFloat("_Smoothness"), 0.5f);
    // Material 0 is not listed in the slot, so it never received the property.
    EXPECT_FALSE(c.body->Materials()[0]->HasProperty("_Metallic"));
    EXPECT_EQ(c.Spoilers().CurrentIndex(), 0);
    EXPECT_TRUE(c.spoilers[0]->ActiveSelf());
    EXPECT_FALSE(c.spoilers[1]->ActiveSelf());
    EXPECT_FALSE(c.spoilers[2]->ActiveSelf());
    for (auto* axle : {&c.Front(), &c.Rear()}) {
        EXPECT_EQ(axle->Height(), 0.f);
        EXPECT_EQ(axle->Offset(), 0.f);
        EXPECT_EQ(axle->Camber(), 0.f);
    }
    // With zero height and offset the right front wheel stays at its rest position.
    EXPECT_EQ(c.car.wheels[1]->GetTransform()->LocalPosition(), Vector3(0.8f, 0.25f, 1.3f));
    // Loading writes nothing but the default item's ownership.
    EXPECT_FALSE(QuickDB::Has("coupe-slot-bodyColor"));
    // Item 0 is the default here, and loading records it as owned.
    EXPECT_EQ(Record("coupe-spoiler-0"), R"({"isPurchased":true})");
}

TEST_F(VehicleCustomizationTest, EverySlotKindRoundTripsThroughItsRecord) {
    {
        CustomCar c = MakeCar("coupe");
        auto* m = c.module;
        m->licensePlate.SetText("NV 42");
        m->headLightColor.SetColor(Color(1.f, 0.5f, 0.25f, 1.f));
        m->bodyColor.SetColor(Color(0.5f, 0.f, 1.f, 1.f), 2.f);
        m->bodyColor.SetMetallic(0.25f);
        m->bodyColor.SetSmoothness(0.75f);
        m->spoilers.SetItem(2);
        m->wheels.SetItem(1);
        c.Front().SetHeight(0.05f);
        c.Front().SetOffset(-0.02f);
        c.Front().SetCamber(-3.f);
        // Writes every slot, not only the changed ones: the untouched cabin light is stored as
        // white, and the exhausts, which have no items, with an empty selection.
        m->Save();

        EXPECT_EQ(Record("coupe-slot-licensePlate"), R"({"text":"NV 42"})");
        EXPECT_EQ(Record("coupe-slot-headLightColor"), R"({"color":{"r":1,"g":0.5,"b":0.25,"a":1}})");
        EXPECT_EQ(Record("coupe-slot-ambienceLightColor"), R"({"color":{"r":1,"g":1,"b":1,"a":1}})");
        EXPECT_EQ(Record("coupe-slot-bodyColor"),
                  R"({"color":{"r":0.5,"g":0,"b":1,"a":1},"intensity":2,"metallic":0.25,"smoothness":0.75})");
        EXPECT_EQ(Record("coupe-slot-spoilers"), R"({"selectedItemIdentifier":"spoiler-2"})");
        EXPECT_EQ(Record("coupe-slot-wheels"), R"({"selectedItemIdentifier":"rim-wide"})");
        EXPECT_EQ(Record("coupe-slot-steeringWheels"), R"({"selectedItemIdentifier":"wheel-round"})");
        EXPECT_EQ(Record("coupe-slot-exhausts"), R"({"selectedItemIdentifier":""})");
        EXPECT_EQ(Record("coupe-axle-front"), R"({"height":0.05,"offset":-0.02,"camber":-3})");
        EXPECT_EQ(Record("coupe-axle-rear"), R"({"height":0,"offset":0,"camber":0})");
        // The first car has to be gone before the second is built, so that the values below can
        // only come from the records.
        Object::Destroy(c.car.root);
        Step();
    }
    // The same vehicle built again, as at the next start.
    CustomCar c = MakeCar("coupe");
    Step();
    for (auto* plate : c.plates) EXPECT_EQ(plate->GetText(), "NV 42");
    EXPECT_EQ(c.headLight->GetColor(), Color(1.f, 0.5f, 0.25f, 1.f));
    EXPECT_EQ(c.module->bodyColor.Color(), Color(0.5f, 0.f, 1.f, 1.f));
    EXPECT_EQ(c.module->bodyColor.Intensity(), 2.f);
    // The material gets the colour times the intensity, alpha included: (0.5, 0, 1, 1) * 2 = (1,
    // 0, 2, 2). The slot itself keeps the two values apart, as the checks above show.
    EXPECT_EQ(c.BodyMaterial()->GetColor("_Color"), Color(1.f, 0.f, 2.f, 2.f));
    EXPECT_FLOAT_EQ(c.BodyMaterial()->GetFloat("_Metallic"), 0.25f);
    EXPECT_FLOAT_EQ(c.BodyMaterial()->GetFloat("_Smoothness"), 0.75f);
    EXPECT_EQ(c.Spoilers().CurrentIndex(), 2);
    EXPECT_TRUE(c.spoilers[2]->ActiveSelf());
    EXPECT_FALSE(c.spoilers[0]->ActiveSelf());
    EXPECT_EQ(c.module->wheels.CurrentIndex(), 1);
    EXPECT_EQ(c.Front().Height(), 0.05f);
    EXPECT_EQ(c.Front().Offset(), -0.02f);
    EXPECT_EQ(c.Front().Camber(), -3.f);
    // Camber goes to the vehicle controller, per wheel: wheel 0 is on the changed front axle,
    // wheel 2 on the rear one.
    EXPECT_EQ(c.car.controller->Wheels()[0].camber, -3.f);
    EXPECT_EQ(c.car.controller->Wheels()[2].camber, 0.f);
    // From the rest position (-0.8, 0.25, 1.3), the offset of -0.02 moves the left wheel inwards
    // to x = -0.78 and the height of 0.05 lowers it to y = 0.2.
    EXPECT_EQ(c.car.wheels[0]->GetTransform()->LocalPosition(), Vector3(-0.78f, 0.2f, 1.3f));
}

TEST_F(VehicleCustomizationTest, LoadDropsAnUnsavedPreview) {
    CustomCar c = MakeCar("coupe");
    c.module->bodyColor.SetColor(Color::Red(), 1.f);
    c.module->bodyColor.Save();
    // Changed but not saved, so the load below has to bring back the red stored just before.
    c.module->bodyColor.SetColor(Color::Blue(), 3.f);
    c.module->licensePlate.SetText("PREVIEW");
    c.module->Load();
    EXPECT_EQ(c.BodyMaterial()->GetColor("_Color"), Color::Red());
    // The plate was never saved at all, so it returns to its default text and not to an earlier
    // record.
    EXPECT_EQ(c.plates[0]->GetText(), "Tarmavo");
}

TEST_F(VehicleCustomizationTest, AStoredBodyColourKeepsTheSlotDefaultsForMissingFieldsAndIsClamped) {
    struct Case {
        const char* record;
        float intensity, metallic, smoothness;
    };
    // A missing field keeps its default: intensity 1, metallic 0.9, smoothness 0.5. Intensity has
    // a lower bound of 0, the other two stay within 0 to 1. 1e39 is beyond the range of float:
    // such an intensity falls back to 1, while metallic and smoothness end at the nearer limit.
    const Case cases[] = {
        {R"({"color":{"r":1,"g":0,"b":0,"a":1}})", 1.f, 0.9f, 0.5f},
        {R"({"intensity":2,"metallic":0.25})", 2.f, 0.25f, 0.5f},
        {R"({"intensity":-1e9,"metallic":7,"smoothness":-3})", 0.f, 1.f, 0.f},
        {R"({"intensity":1e39,"metallic":-1e39,"smoothness":1e39})", 1.f, 0.f, 1.f},
    };
    CustomCar c = MakeCar("coupe");
    auto& slot = c.module->bodyColor;
    for (const Case& k : cases) {
        // The record is written straight to the slot's file, because the setters and Save would
        // not produce these texts.
        const std::filesystem::path file = NorvixGames::QuickDatabase::QuickDBConstants::DATABASE_PATH() /
                                           (slot.SaveKey() + ".data");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the record is complete
        // before Load reads it. Truncation removes the previous case's text.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << k.record;
        slot.Load();
        EXPECT_EQ(slot.Intensity(), k.intensity) << k.record;
        EXPECT_EQ(slot.Metallic(), k.metallic) << k.record;
        EXPECT_EQ(slot.Smoothness(), k.smoothness) << k.record;
        // The clamped value must also have reached the material, not just the slot.
        EXPECT_EQ(c.BodyMaterial()->GetFloat("_Metallic"), k.metallic) << k.record;
    }
}

TEST_F(VehicleCustomizationTest, TwoVehiclesKeepTheirOwnValuesForTheSameSlot) {
    {
        CustomCar a = MakeCar("coupe");
        CustomCar b = MakeCar("pickup", 10.f);
        a.module->bodyColor.SetColor(Color::Red(), 1.f);
        b.module->bodyColor.SetColor(Color::Green(), 1.f);
        a.module->spoilers.SetItem(1);
        a.Front().SetHeight(0.1f);
        a.module->Save();
        b.module->Save();
        // Comes after both saves: ownership is stored by the setter itself, and the rebuilt car
        // below still knows about it.
        a.module->spoilers.items[2].SetIsPurchased(true);
        Object::Destroy(a.car.root);
        Object::Destroy(b.car.root);
        Step();
    }
    CustomCar a = MakeCar("coupe");
    CustomCar b = MakeCar("pickup", 10.f);
    EXPECT_EQ(a.module->bodyColor.Color(), Color::Red());
    EXPECT_EQ(b.module->bodyColor.Color(), Color::Green());
    EXPECT_EQ(a.Spoilers().CurrentIndex(), 1);
    EXPECT_EQ(b.Spoilers().CurrentIndex(), 0);
    EXPECT_EQ(a.Front().Height(), 0.1f);
    EXPECT_EQ(b.Front().Height(), 0.f);
    EXPECT_TRUE(a.module->spoilers.items[2].IsPurchased());
    EXPECT_FALSE(b.module->spoilers.items[2].IsPurchased());
}

TEST_F(VehicleCustomizationTest, AnItemThatNoLongerExistsFallsBackToTheDefault) {
    // Stored before the car exists, so the load on waking meets an identifier that matches none of
    // the items.
    QuickDB::Set("coupe-slot-spoilers", VisualCustomization::SaveData{"spoiler-retired"});
    // The default is 1 and not 0, which tells falling back to the default from falling back to the
    // first item.
    CustomCar c = MakeCar("coupe", 0.f, 1);
    EXPECT_EQ(c.Spoilers().CurrentIndex(), 1);
    EXPECT_TRUE(c.spoilers[1]->ActiveSelf());
    EXPECT_FALSE(c.spoilers[0]->ActiveSelf());
}

TEST_F(VehicleCustomizationTest, ADefaultIndexOutsideTheItemsFallsBackToTheFirst) {
    // With three items the valid indices are 0 to 2; -1 and 3 lie just outside at either end.
    for (int index : {-1, 3, 99}) {
        // Each index gets its own vehicle identifier, so that records written for one car do not
        // affect the next.
        CustomCar c = MakeCar("coupe-" + std::to_string(index), 0.f, index);
        EXPECT_EQ(c.Spoilers().CurrentIndex(), 0) << index;
        EXPECT_TRUE(c.spoilers[0]->ActiveSelf()) << index;
        EXPECT_TRUE(c.Spoilers().items[0].IsPurchased()) << index;
    }
}

TEST_F(VehicleCustomizationTest, OwnershipDefaultsToFreeItemsAndTheDefaultItem) {
    CustomCar c = MakeCar("coupe", 0.f, 1);
    auto& items = c.Spoilers().items;
    EXPECT_TRUE(items[0].IsPurchased());  // free
    EXPECT_TRUE(items[1].IsPurchased());  // default, though priced
    EXPECT_FALSE(items[2].IsPurchased());
    // Being free is enough to count as owned; nothing is stored for it. Here the default is item
    // 1, so loading wrote only that record.
    EXPECT_FALSE(QuickDB::Has("coupe-spoiler-0"));
    items[2].SetIsPurchased(true);
    EXPECT_EQ(Record("coupe-spoiler-2"), R"({"isPurchased":true})");
    // A stored answer wins over the price: the free item is no longer owned once that is recorded.
    items[0].SetIsPurchased(false);
    EXPECT_FALSE(items[0].IsPurchased());
    // Selection leaves ownership alone.
    c.Spoilers().SetItem(2);
    c.Spoilers().Save();
    // Still the record that loading wrote for the default item; selecting and saving item 2 did
    // not change it.
    EXPECT_EQ(Record("coupe-spoiler-1"), R"({"isPurchased":true})");
}

TEST_F(VehicleCustomizationTest, NextAndPreviousStopAtTheEndsUnlessLooping) {
    struct Case {
        int start;
        bool next;
        bool loop;
        int expected;
    };
    // Read {2, true, true, 0} as: from the last item, next with looping wraps to 0. Without
    // looping, {2, true, false, 2} stays where it is.
    const Case cases[] = {
        {0, true, false, 1}, {2, true, false, 2}, {2, true, true, 0},  {1, false, false, 0},
        {0, false, false, 0}, {0, false, true, 2}, {1, true, true, 2},
    };
    CustomCar c = MakeCar("coupe");
    auto& slot = c.Spoilers();
    int notices = 0;
    slot.OnItemChanged.Add([&] { ++notices; });
    for (const Case& k : cases) {
        slot.SetItem(k.start);
        // Moving to the start index may itself notify, so the count begins after it.
        notices = 0;
        if (k.next) slot.NextItem(k.loop);
        else slot.PreviousItem(k.loop);
        EXPECT_EQ(slot.CurrentIndex(), k.expected) << k.start << (k.next ? " next" : " previous") << k.loop;
        // Stopping at an end changes nothing and so must not notify; a real move notifies once.
        EXPECT_EQ(notices, k.start == k.expected ? 0 : 1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.spoilers[i]->ActiveSelf(), i == k.expected);
    }
}

TEST_F(VehicleCustomizationTest, SetItemRefusesAnItemOfAnotherList) {
    CustomCar c = MakeCar("coupe");
    int notices = 0;
    c.Spoilers().OnItemChanged.Add([&] { ++notices; });
    // A copy with the same identifier and contents. It is refused all the same, because an item is
    // recognised by its address in the list.
    VisualCustomization::Item stranger = c.Spoilers().items[1];
    EXPECT_THROW(c.Spoilers().SetItem(stranger), std::invalid_argument);
    EXPECT_THROW(c.Spoilers().SetItem(c.module->wheels.items[1]), std::invalid_argument);
    // One past the last index of three items.
    EXPECT_THROW(c.Spoilers().SetItem(3), std::invalid_argument);
    // The refusals must leave the selection as it was and send no notice.
    EXPECT_EQ(c.Spoilers().CurrentIndex(), 0);
    EXPECT_EQ(notices, 0);
    c.Spoilers().SetItem(c.Spoilers().items[1]);
    EXPECT_EQ(c.Spoilers().CurrentIndex(), 1);
    EXPECT_EQ(notices, 1);
}

TEST_F(VehicleCustomizationTest, BodyColourGoesToTheMaterialsAndTheExtraBodyMesh) {
    CustomCar c = MakeCar("coupe");
    auto& body = c.module->bodyColor;
    body.SetColor(Color(1.f, 0.f, 0.f, 1.f), 2.f);
    EXPECT_EQ(c.BodyMaterial()->GetColor("_Color"), Color(2.f, 0.f, 0.f, 2.f));
    // The extra mesh gets its colour through a property block on its material slot, so its
    // material is not modified.
    const MaterialPropertyBlock* block = c.trim->SlotPropertyBlock(0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetColor("_Color"), Color(2.f, 0.f, 0.f, 2.f));
    // Metallic and smoothness reach the extra mesh only where the body adjusts them.
    EXPECT_FALSE(block->HasFloat("_Metallic"));
    // With this flag on, metallic is passed on to the extra mesh as well. Smoothness has not been
    // switched on and stays out of the block.
    body.AdjustMetallic = true;
    body.SetMetallic(0.3f);
    // Fetched again after the change and not read through the earlier pointer.
    block = c.trim->SlotPropertyBlock(0);
    EXPECT_FLOAT_EQ(block->GetFloat("_Metallic"), 0.3f);
    EXPECT_FALSE(block->HasFloat("_Smoothness"));
    // The shared material is left alone.
    EXPECT_FALSE(c.trim->SharedMaterials()[0]->HasProperty("_Metallic"));

    // A switched-off mesh stops following and catches up when switched on.
    c.trimColor->SetEnabled(false);
    body.SetColor(Color::Blue(), 1.f);
    // While switched off, the mesh keeps the last colour it was given, red times 2.
    EXPECT_EQ(c.trim->SlotPropertyBlock(0)->GetColor("_Color"), Color(2.f, 0.f, 0.f, 2.f));
    // Enabling applies the body's current colour at once, without another SetColor.
    c.trimColor->SetEnabled(true);
    EXPECT_EQ(c.trim->SlotPropertyBlock(0)->GetColor("_Color"), Color::Blue());
}

TEST_F(VehicleCustomizationTest, WheelHeightAndOffsetUndoTheLastChangeFirst) {
    CustomCar c = MakeCar("coupe");
    auto& front = c.Front();
    Transform* left = c.car.wheels[0]->GetTransform();
    Transform* right = c.car.wheels[1]->GetTransform();
    const Vector3 leftRest = left->LocalPosition(), rightRest = right->LocalPosition();

    // Height is limited to 0.1. A larger height puts the wheel lower relative to the car.
    front.SetHeight(0.3f);
    EXPECT_FLOAT_EQ(front.Height(), 0.1f);
    EXPECT_NEAR(left->LocalPosition().y, leftRest.y - 0.1f, 1e-6f);
    // From 0.1 to 0.05 the wheel must stand 0.05 below rest. If the previous height were not taken
    // back first, it would end up 0.15 below.
    front.SetHeight(0.05f);
    EXPECT_NEAR(left->LocalPosition().y, leftRest.y - 0.05f, 1e-6f);
    EXPECT_NEAR(right->LocalPosition().y, rightRest.y - 0.05f, 1e-6f);

    // The two sides move in opposite directions: a positive offset pushes both wheels outwards,
    // the left towards smaller x and the right towards larger x.
    front.SetOffset(0.04f);
    EXPECT_NEAR(left->LocalPosition().x, leftRest.x - 0.04f, 1e-6f);
    EXPECT_NEAR(right->LocalPosition().x, rightRest.x + 0.04f, 1e-6f);
    // The lower limit mirrors the upper one, so -1 becomes -0.1 and the left wheel moves inwards
    // by 0.1.
    front.SetOffset(-1.f);
    EXPECT_FLOAT_EQ(front.Offset(), -0.1f);
    EXPECT_NEAR(left->LocalPosition().x, leftRest.x + 0.1f, 1e-6f);

    // Camber is limited to 10 degrees, and the limited value is what both the axle and its wheels
    // in the controller report.
    front.SetCamber(25.f);
    EXPECT_FLOAT_EQ(front.Camber(), 10.f);
    EXPECT_EQ(c.car.controller->Wheels()[1].camber, 10.f);
    EXPECT_EQ(c.car.controller->Wheels()[3].camber, 0.f);

    // Repeated loads land on the saved values, never beyond.
    front.Save();
    // Three loads in a row would put the wheel 0.15 lower if each one added its height without
    // undoing the last.
    for (int i = 0; i < 3; ++i) front.Load();
    EXPECT_NEAR(left->LocalPosition().y, leftRest.y - 0.05f, 1e-6f);
    EXPECT_NEAR(left->LocalPosition().x, leftRest.x + 0.1f, 1e-6f);
    front.SetHeight(0.f);
    front.SetOffset(0.f);
    // Returning both values to zero has to lead back to the rest position, within rounding.
    EXPECT_NEAR(Vector3::Distance(left->LocalPosition(), leftRest), 0.f, 1e-6f);
    // The rear axle never moved while the front one was adjusted.
    EXPECT_EQ(c.car.wheels[2]->GetTransform()->LocalPosition(), Vector3(-0.8f, 0.25f, -1.3f));
}

TEST_F(VehicleCustomizationTest, RimsAreCopiedOntoEveryWheelModel) {
    CustomCar c = MakeCar("coupe");
    Step();
    auto& rims = c.module->wheels;
    for (int i = 0; i < 4; ++i) {
        Transform* model = c.car.models[i];
        ASSERT_EQ(model->ChildCount(), 1u) << i;
        Transform* rim = model->GetChild(0);
        EXPECT_TRUE(rim->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(rim->LocalPosition(), Vector3::Zero());
        // Wheels 1 and 3 are on the right, where the copied rim is turned by 180 degrees about the
        // vertical axis so that it faces the other way.
        const bool right = i % 2 == 1;
        EXPECT_NEAR(Quaternion::Angle(rim->LocalRotation(), Quaternion::Euler(0.f, right ? 180.f : 0.f, 0.f)), 0.f,
                    0.01f)
            << i;
    }
    // The item's own objects only serve as templates.
    EXPECT_FALSE(c.rims[0]->ActiveSelf());
    EXPECT_FALSE(c.rims[1]->ActiveSelf());

    // The rim's own scale of 2 must survive on a wheel model of half size, so the copy has to make
    // up for its parent: 0.5 * 4 = 2.
    c.car.models[2]->SetLocalScale(Vector3::One() * 0.5f);
    rims.SetItem(1);
    // Lets the old rim's destruction take effect; only then is a single child left.
    Step();
    ASSERT_EQ(c.car.models[2]->ChildCount(), 1u);
    EXPECT_EQ(c.car.models[2]->GetChild(0)->LossyScale(), Vector3::One() * 2.f);
    EXPECT_FALSE(c.rims[1]->ActiveSelf());

    // An item without objects leaves bare wheels.
    rims.SetItem(2);
    Step();
    for (auto* model : c.car.models) EXPECT_EQ(model->ChildCount(), 0u);
}

TEST_F(VehicleCustomizationTest, SteeringWheelCopyTakesTheModelsPoseAndGrip) {
    CustomCar c = MakeCar("coupe");
    Step();
    const Transform* original = c.wheelTemplate->GetTransform();
    // Poses are compared in world space, because the template and the steering wheel have
    // different places in the hierarchy.
    EXPECT_NEAR(Vector3::Distance(c.steeringWheel->Position(), original->Position()), 0.f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(c.steeringWheel->Rotation(), original->Rotation()), 0.f, 0.05f);
    ASSERT_EQ(c.steeringWheel->ChildCount(), 1u);
    // Current() has to be the copy mounted on the steering wheel and not the item's template,
    // which stays hidden.
    VehicleSteeringWheelModel* current = c.module->SteeringWheels().Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetTransform(), c.steeringWheel->GetChild(0));
    EXPECT_TRUE(current->GetSceneObject()->ActiveInHierarchy());
    ASSERT_TRUE(current->LeftHandIKPoint);
    // The grip point must belong to the copy. One that still pointed into the template would leave
    // the hand behind when the wheel turns.
    EXPECT_TRUE(current->LeftHandIKPoint->IsChildOf(current->GetTransform()));
    EXPECT_FALSE(c.wheelTemplate->ActiveSelf());
}

TEST_F(VehicleCustomizationTest, ACopiedVehicleBindsItsOwnSlots) {
    CustomCar c = MakeCar("coupe");
    c.module->licensePlate.SetText("ORIGINAL");
    c.module->licensePlate.Save();
    // The module keeps pointers to its own slots, and each slot one back to the module. A copied
    // vehicle has to set these anew, or its changes would land on the original.
    SceneObject* copy = SceneObject::Instantiate(c.car.root);
    auto* module = copy->GetComponent<VehicleCustomizationModule>();
    ASSERT_NE(module, c.module);
    ASSERT_EQ(module->CustomizationTypes().size(), std::size(SlotNames));
    EXPECT_EQ(module->CustomizationTypes().front(), &module->bodyColor);
    EXPECT_EQ(module->CustomizationTypes().back(), &module->exhausts);
    EXPECT_EQ(module->bodyColor.CustomizationModule(), module);
    EXPECT_EQ(c.module->bodyColor.CustomizationModule(), c.module);
    // The copy's plates are its own, and it loaded the saved text onto them.
    module->licensePlate.SetText("COPY");
    EXPECT_EQ(c.plates[0]->GetText(), "ORIGINAL");
    ASSERT_FALSE(module->licensePlate.licensePlates.empty());
    EXPECT_NE(module->licensePlate.licensePlates[0].Get(), c.plates[0]);
    EXPECT_EQ(module->licensePlate.licensePlates[0]->GetText(), "COPY");
    // With the original gone, the save below works only if the copy no longer refers to it.
    Object::Destroy(c.car.root);
    Step();
    module->Save();
    // The copy has the same vehicle identifier, so it writes to the same key and replaces the text
    // that the original saved.
    EXPECT_EQ(Record("coupe-slot-licensePlate"), R"({"text":"COPY"})");
}

TEST_F(VehicleCustomizationTest, PreviewCamerasStartOff) {
    runtime->SuspendAwakeForTest();
    auto* root = Make("van");
    auto* camera = Make("camera", root)->AddComponent<VirtualCamera>();
    auto* module = root->AddComponent<VehicleCustomizationModule>();
    module->VehicleIdentifier = "van";
    // The only slot set up on this otherwise bare vehicle: it has a camera but no items, and
    // waking must switch that camera off.
    module->roofs.Camera = camera;
    module->roofs.Identifier = "roofs";
    runtime->ResumeAwakeForTest();
    EXPECT_FALSE(camera->GetSceneObject()->ActiveSelf());
    // Slots are found even when they have no identifier, items or targets.
    EXPECT_EQ(module->CustomizationTypes().size(), std::size(SlotNames));
}

} // namespace
