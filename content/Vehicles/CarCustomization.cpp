/*
 * Fills a car's customization module with its slots and the scene objects they act on. Configure
 * first walks the Slots table, which gives each listed slot its identifier, name reference,
 * location and an inactive preview camera, then calls the helpers that add prices, defaults and
 * targets to some of those slots. Paint and Lights find existing parts by the names CarTemplate
 * gives them and skip a missing one without notice, so the car must be complete beforehand. The
 * neon strip, the licence plate and the spoilers are built here as new children of the car.
 */
#include "content/Vehicles/CarCustomization.h"

#include <string>

#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "content/Scenes/SceneKit.h"
#include "content/Vehicles/CarTemplate.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UI.h"

namespace Content {

namespace {

using namespace Engine;
using Project::Vehicles::CustomizationType;
using Project::Vehicles::VehicleCustomizationModule;
using Location = CustomizationType::LocationType;

// Where a slot's preview camera stands, relative to the car, and what it looks at.
enum class View { Front, Rear, Side, Wheel, Roof, Cabin };

// Both values are local to the camera holder, which sits unmoved on the car's root, so they read
// as car space: +z is the front, -x the left. Angles are in degrees.
struct ViewPose {
    Vector3 position;
    Vector3 euler;
};

// Each yaw turns the camera back towards the car. For Front, the way from (2.2, 5.2) to the centre
// is (-2.2, -5.2) in x and z, a yaw of about 203 degrees, and the table uses 205; the positive
// pitch of 12 tilts the view down from 1.6 high.
ViewPose PoseOf(View view) {
    switch (view) {
    case View::Front: return {{2.2f, 1.6f, 5.2f}, {12.f, 205.f, 0.f}};
    case View::Rear: return {{-2.2f, 1.6f, -5.2f}, {12.f, 25.f, 0.f}};
    case View::Side: return {{5.5f, 1.5f, 0.f}, {10.f, 270.f, 0.f}};
    case View::Wheel: return {{3.f, 0.8f, 2.6f}, {8.f, 235.f, 0.f}};
    case View::Roof: return {{3.5f, 4.f, -3.5f}, {40.f, 315.f, 0.f}};
    case View::Cabin: return {{0.35f, 1.3f, -0.9f}, {12.f, 340.f, 0.f}};
    }
    // Reached just for a value outside the enumerators; it gives a pose at the car's origin.
    return {};
}

// One row of the slot table. The accessor is a plain function pointer because the module's fields
// have different types derived from CustomizationType, and pointers to such members don't convert
// to one common member-pointer type.
struct Slot {
    CustomizationType& (*field)(VehicleCustomizationModule&);
    const char* identifier;
    Location location;
    View view;
};

// Every slot of the module, in its declaration order; the identifier is also the name's entry.
template <auto Field>
CustomizationType& Get(VehicleCustomizationModule& module) {
    // The derived slot converts to its base here, so every instantiation has the signature that
    // Slot::field expects.
    return module.*Field;
}

// An identifier serves three purposes: the slot's Identifier, its key in the name table and the
// prefix of its camera's object name, as in "Hoods" and "HoodsCamera". Renaming one therefore
// needs the table's entry renamed too. A field of the module gets its common data and its camera
// through its row here.
const Slot Slots[] = {
    {&Get<&VehicleCustomizationModule::bodyColor>, "BodyColor", Location::Exterior, View::Side},
    {&Get<&VehicleCustomizationModule::licensePlate>, "LicensePlate", Location::Exterior, View::Rear},
    {&Get<&VehicleCustomizationModule::headLightColor>, "HeadLightColor", Location::Exterior, View::Front},
    {&Get<&VehicleCustomizationModule::ambienceLightColor>, "AmbienceLightColor", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::wheelSettings>, "WheelSettings", Location::Exterior, View::Wheel},
    {&Get<&VehicleCustomizationModule::neons>, "Neons", Location::Exterior, View::Side},
    {&Get<&VehicleCustomizationModule::wheels>, "Wheels", Location::Exterior, View::Wheel},
    {&Get<&VehicleCustomizationModule::steeringWheels>, "SteeringWheels", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::interiorAccessories>, "InteriorAccessories", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::interiorLeftConsole>, "InteriorLeftConsole", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::interiorCenterConsole>, "InteriorCenterConsole", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::interiorRightConsole>, "InteriorRightConsole", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::interiorMirrorAccessories>, "InteriorMirrorAccessories", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::interiorRightSeatAccessory>, "InteriorRightSeatAccessory", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::interiorRightGround>, "InteriorRightGround", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::seats>, "Seats", Location::Interior, View::Cabin},
    {&Get<&VehicleCustomizationModule::frontBumperAccessories>, "FrontBumperAccessories", Location::Exterior, View::Front},
    {&Get<&VehicleCustomizationModule::frontBumperLights>, "FrontBumperLights", Location::Exterior, View::Front},
    {&Get<&VehicleCustomizationModule::hoods>, "Hoods", Location::Exterior, View::Front},
    {&Get<&VehicleCustomizationModule::hoodTipAccessories>, "HoodTipAccessories", Location::Exterior, View::Front},
    {&Get<&VehicleCustomizationModule::fenderFrontLeftAccessories>, "FenderFrontLeftAccessories", Location::Exterior, View::Front},
    {&Get<&VehicleCustomizationModule::fenderFrontRightAccessories>, "FenderFrontRightAccessories", Location::Exterior, View::Front},
    {&Get<&VehicleCustomizationModule::mudguards>, "Mudguards", Location::Exterior, View::Wheel},
    {&Get<&VehicleCustomizationModule::mirrors>, "Mirrors", Location::Exterior, View::Front},
    {&Get<&VehicleCustomizationModule::sideSkirts>, "SideSkirts", Location::Exterior, View::Side},
    {&Get<&VehicleCustomizationModule::roofs>, "Roofs", Location::Exterior, View::Roof},
    {&Get<&VehicleCustomizationModule::roofLights>, "RoofLights", Location::Exterior, View::Roof},
    {&Get<&VehicleCustomizationModule::antennas>, "Antennas", Location::Exterior, View::Roof},
    {&Get<&VehicleCustomizationModule::fenderRearLeftAccessories>, "FenderRearLeftAccessories", Location::Exterior, View::Rear},
    {&Get<&VehicleCustomizationModule::fenderRearRightAccessories>, "FenderRearRightAccessories", Location::Exterior, View::Rear},
    {&Get<&VehicleCustomizationModule::trunks>, "Trunks", Location::Exterior, View::Rear},
    {&Get<&VehicleCustomizationModule::spoilers>, "Spoilers", Location::Exterior, View::Rear},
    {&Get<&VehicleCustomizationModule::rearBumperAccessories>, "RearBumperAccessories", Location::Exterior, View::Rear},
    {&Get<&VehicleCustomizationModule::exhausts>, "Exhausts", Location::Exterior, View::Rear},
};

// Creates one camera object under the holder, poses it in local space and returns it switched off.
VirtualCamera* PreviewCamera(SceneObject* rigs, const char* identifier, View view) {
    const ViewPose pose = PoseOf(view);
    auto* object = SceneObject::Create(std::string(identifier) + "Camera", rigs);
    object->GetTransform()->SetLocalPosition(pose.position);
    object->GetTransform()->SetLocalEulerAngles(pose.euler);
    auto* camera = object->AddComponent<VirtualCamera>();
    camera->SetPriority(CarCustomization::PreviewCameraPriority);
    camera->SetFieldOfView(50.f);
    // All preview cameras share one priority, so priority could not choose between them if several
    // were active together. Whoever shows a slot has to activate its object.
    object->SetActive(false);
    return camera;
}

// Null when the car has no such part or the part has no renderer, so callers test the result
// before use.
MeshRenderer* RendererOf(SceneObject* car, const char* part) {
    auto* transform = car->GetTransform()->Find(part);
    return transform ? transform->GetSceneObject()->GetComponent<MeshRenderer>() : nullptr;
}

// Sets up the two colour slots that act on renderers: the body paint, which reuses existing parts,
// and the neons, whose strip is created here.
void Paint(VehicleCustomizationModule& module, SceneObject* car) {
    auto& body = module.bodyColor;
    body.Price = 1500;
    body.AdjustMetallic = true;
    body.AdjustSmoothness = true;
    // The default paint is read from the built car rather than repeated here, so it follows the
    // template's body colour. Without a body or a material the slot keeps the default it had.
    if (auto* renderer = RendererOf(car, "Body"))
        if (auto* material = renderer->GetSharedMaterial()) body.defaultColor = material->GetColor();
    // These are the parts that CarTemplate builds in the body colour. A new painted panel must be
    // added to this list, or it keeps its old colour when the car is repainted.
    for (const char* part : {"Body", "Roof", "DoorLeft", "DoorRight"})
        if (auto* renderer = RendererOf(car, part)) body.materials.push_back({0, renderer});

    auto& neons = module.neons;
    neons.Price = 1200;
    neons.IsHdr = true;
    // Black is also the colour the strip is built with below, so the default matches what the car
    // shows at first.
    neons.defaultColor = {0.f, 0.f, 0.f, 1.f};
    // The shell's underside is at 0.3, and the strip spans 0.205 to 0.235, so it hangs just below
    // the car, inset on all four sides.
    auto* strip = SceneKit::Box("NeonStrip", car, {0.f, 0.22f, 0.f}, {CarTemplate::Width - 0.3f, 0.03f, CarTemplate::Length - 0.6f},
                                {0.f, 0.f, 0.f, 1.f}, false);
    neons.materials.push_back({0, strip->GetComponent<MeshRenderer>()});
}

void Lights(VehicleCustomizationModule& module, SceneObject* car) {
    // Follows the template's nesting, where each lamp box has a child called "Light":
    // "HeadLightLeft" becomes the path "HeadLightLeft/Light". A path that isn't found adds nothing
    // to the slot.
    auto lightsOf = [&](std::initializer_list<const char*> lamps, auto& slot) {
        for (const char* lamp : lamps)
            if (auto* t = car->GetTransform()->Find(std::string(lamp) + "/Light"))
                slot.lights.push_back(t->GetSceneObject()->GetComponent<Light>());
    };
    module.headLightColor.Price = 800;
    // This colour and the ambience one below repeat the values in CarTemplate's lamp table; change
    // both places together, or the default will differ from the car as built.
    module.headLightColor.defaultColor = {1.f, 0.97f, 0.85f, 1.f};
    lightsOf({"HeadLightLeft", "HeadLightRight"}, module.headLightColor);
    module.ambienceLightColor.Price = 500;
    module.ambienceLightColor.defaultColor = {1.f, 0.9f, 0.7f, 1.f};
    lightsOf({"Ambiance"}, module.ambienceLightColor);
}

// Creates the two axles and sorts the car's wheel colliders into them. The order of the
// identifiers matters, since the code below addresses the front axle as index 0 and the rear as
// index 1. A wheel mounted at z 1.3 goes to the front, one at -1.3 to the rear, and one at exactly
// 0 would also count as rear.
void Axles(VehicleCustomizationModule& module, SceneObject* car) {
    auto& settings = module.wheelSettings;
    settings.Price = 1000;
    for (const char* identifier : {"FrontAxle", "RearAxle"}) {
        Project::Vehicles::VehicleWheelSettingsCustomization::WheelAxle axle;
        axle.Identifier = identifier;
        axle.Name.SetReference(CarCustomization::Table, identifier);
        settings.axles.push_back(axle);
    }
    // Wheels in front of the centre belong to the front axle.
    for (auto* wheel : car->GetComponentsInChildren<WheelCollider>(true))
        settings.axles[wheel->GetTransform()->LocalPosition().z > 0.f ? 0 : 1].wheels.push_back(wheel);
    // The rear axle rides a little lower and less far.
    settings.axles[1].MinHeight = -0.08f;
    // The front axle's height limits are not set here, so it keeps the defaults of WheelAxle.
    settings.axles[1].MaxHeight = 0.06f;
}

// A plate on the back of the car: a small world-space canvas with its text.
void Plate(VehicleCustomizationModule& module, SceneObject* car) {
    // The box's centre lies 0.02 behind the car's rear end, so the plate doesn't sink into the
    // body.
    auto* plate = SceneKit::Box("LicensePlate", car, {0.f, 0.5f, -CarTemplate::Length / 2.f - 0.02f}, {0.52f, 0.12f, 0.01f},
                                {0.95f, 0.95f, 0.92f, 1.f}, false);
    auto* canvas = UI::CreateCanvas("PlateCanvas", Canvas::Mode::WorldSpace, plate);
    // Part of the world: below every screen-space canvas.
    canvas->SetBand(CanvasBand::Hud);
    // The cast is unchecked: it relies on the canvas object having a RectTransform as its
    // transform.
    auto* rect = static_cast<RectTransform*>(canvas->GetTransform());
    rect->SetSizeDelta({520.f, 120.f});
    // Scales canvas units down to the plate's size: 520 by 120 units times 0.001 gives 0.52 by
    // 0.12, the size of the box. Change the two sizes together.
    rect->SetLocalScale({0.001f, 0.001f, 0.001f});
    // The plate is 0.01 thick, so its rear face is at -0.005; at -0.01 the text floats just behind
    // that face instead of being buried in it.
    rect->SetLocalPosition({0.f, 0.f, -0.01f});
    auto* text = canvas->GetSceneObject()->AddComponent<RichText>();
    text->SetFontSize(80.f);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor({0.05f, 0.05f, 0.1f, 1.f});
    // The text is left unset here; the slot receives the component so that it can write the
    // plate's characters.
    module.licensePlate.licensePlates.push_back(text);
}

// Two spoilers to choose from besides none.
void Spoilers(VehicleCustomizationModule& module, SceneObject* car) {
    auto& slot = module.spoilers;
    auto* holder = SceneObject::Create("Spoilers", car);
    // The empty choice comes first and has no scene objects, which matches the car's starting
    // state, where both spoilers are switched off.
    Project::Vehicles::VisualCustomization::Item none;
    none.Identifier = "SpoilerNone";
    none.Name.SetReference(CarCustomization::Table, none.Identifier);
    slot.items.push_back(none);
    struct Wing {
        const char* identifier;
        int price;
        float height;
    };
    // The height is measured from a base of 0.95 and places the blade: 0.99 for the lip and 1.25
    // for the wing.
    for (const Wing& wing : {Wing{"SpoilerLip", 0, 0.04f}, Wing{"SpoilerWing", 2000, 0.3f}}) {
        auto* part = SceneObject::Create(wing.identifier, holder);
        SceneKit::Box("Blade", part, {0.f, 0.95f + wing.height, -CarTemplate::Length / 2.f + 0.2f},
                      {CarTemplate::Width - 0.3f, 0.04f, 0.35f}, {0.1f, 0.1f, 0.12f, 1.f}, false);
        // The threshold separates the lip, which lies low enough to need no supports, from the
        // wing. The wing's struts are centred at 1.10 and 0.3 tall, so they run from 0.95 up to
        // the blade's centre at 1.25.
        if (wing.height > 0.1f)
            for (float x : {-0.5f, 0.5f})
                SceneKit::Box("Strut", part, {x, 0.95f + wing.height * 0.5f, -CarTemplate::Length / 2.f + 0.2f},
                              {0.04f, wing.height, 0.04f}, {0.1f, 0.1f, 0.12f, 1.f}, false);
        // Switching off the parent hides the blade and its struts together, and it is this parent
        // that the item below refers to.
        part->SetActive(false);
        Project::Vehicles::VisualCustomization::Item item;
        item.Identifier = wing.identifier;
        item.Name.SetReference(CarCustomization::Table, wing.identifier);
        item.Price = wing.price;
        item.sceneObjects.push_back(part);
        slot.items.push_back(item);
    }
}

} // namespace

// Run this once per car: a second call would create another set of cameras, plates and spoilers
// and append to the slots' lists again. The helpers touch none of the four fields set in the loop.
void CarCustomization::Configure(VehicleCustomizationModule& module) {
    auto* car = module.GetSceneObject();
    auto* rigs = SceneObject::Create("CustomizationCameras", car);
    for (const Slot& entry : Slots) {
        // A reference into the module, so the assignments below change the module's own slot.
        CustomizationType& slot = entry.field(module);
        slot.Identifier = entry.identifier;
        slot.Name.SetReference(Table, entry.identifier);
        slot.Location = entry.location;
        slot.Camera = PreviewCamera(rigs, entry.identifier, entry.view);
    }
    Paint(module, car);
    Lights(module, car);
    Axles(module, car);
    Plate(module, car);
    Spoilers(module, car);
}

} // namespace Content
