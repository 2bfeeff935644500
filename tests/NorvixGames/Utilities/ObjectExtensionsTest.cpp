/*
 * Walks from a root object to a nested field along a list of steps, each a field name with an
 * optional index. Results are compared by address, which proves that the walk returns the object
 * in place and not a copy. The failure cases separate an empty result, a broken path and a wrong
 * type.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "NorvixGames/Utilities/ObjectExtensions.h"

using namespace NorvixGames::Utilities;

namespace {

struct Wheel {
    float camber = 0;
    ENGINE_FIELDS(camber)
};
struct Car {
    std::string name;
    std::vector<Wheel> wheels;
    ENGINE_FIELDS(name, wheels)
};
struct Garage {
    std::vector<Car> cars;
    Car* favourite = nullptr;
    int size = 0;
    ENGINE_FIELDS(cars, favourite, size)
};

using Path = std::vector<std::string>;

TEST(ObjectExtensionsTest, GetChildObjectWalksFieldsItemsAndPointers) {
    Garage garage;
    garage.cars = {{"Rover", {}}, {"Vixen", {{1}, {2}, {3}}}};
    // Set only after cars is filled, because growing the vector later could move its elements and
    // leave this pointer dangling.
    garage.favourite = &garage.cars[0];

    // An empty path yields the root itself.
    EXPECT_EQ(ObjectExtensions::GetChildObject<Garage>(garage, {}), &garage);
    EXPECT_EQ(ObjectExtensions::GetChildObject<std::string>(garage, Path{"cars[1]", "name"}), &garage.cars[1].name);
    EXPECT_EQ(ObjectExtensions::GetChildObject<float>(garage, Path{"cars[1]", "wheels[2]", "camber"}),
              &garage.cars[1].wheels[2].camber);
    EXPECT_EQ(ObjectExtensions::GetChildObject<std::string>(garage, Path{"favourite", "name"}), &garage.cars[0].name);
    // A pointer field resolves to the object it points at, not to the pointer.
    EXPECT_EQ(ObjectExtensions::GetChildObject<Car>(garage, Path{"favourite"}), &garage.cars[0]);
}

TEST(ObjectExtensionsTest, GetChildObjectFailures) {
    Garage garage;
    garage.cars.resize(1);

    // An index out of range gives nothing, and walking on from nothing is an argument error.
    EXPECT_EQ(ObjectExtensions::GetChildObject<Car>(garage, Path{"cars[4]"}), nullptr);
    EXPECT_THROW(ObjectExtensions::GetChildObject<std::string>(garage, Path{"cars[4]", "name"}), std::invalid_argument);
    // favourite is null here, so the next step has nothing to start from and fails like the
    // missing item above.
    EXPECT_THROW(ObjectExtensions::GetChildObject<std::string>(garage, Path{"favourite", "name"}),
                 std::invalid_argument);
    // An unknown name, an index that is not a number and a step into a plain int all count as
    // missing members.
    EXPECT_THROW(ObjectExtensions::GetChildObject<Car>(garage, Path{"trucks"}), MissingMemberException);
    EXPECT_THROW(ObjectExtensions::GetChildObject<Car>(garage, Path{"cars[x]"}), MissingMemberException);
    EXPECT_THROW(ObjectExtensions::GetChildObject<int>(garage, Path{"size", "digits"}), MissingMemberException);
    // Here the names exist but the types do not fit: an int cannot be indexed, and a string is not
    // the int asked for.
    EXPECT_THROW(ObjectExtensions::GetChildObject<int>(garage, Path{"size[0]"}), std::bad_cast);
    EXPECT_THROW(ObjectExtensions::GetChildObject<int>(garage, Path{"cars[0]", "name"}), std::bad_cast);
}

} // namespace
