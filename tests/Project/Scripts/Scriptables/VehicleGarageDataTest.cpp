/*
 * Checks how the garage picks, stores and reports the selected vehicle and trailer, and how
 * ownership is recorded. The fixture writes a small JSON catalogue to a temporary resource folder,
 * loads the garage from it and counts selection notices. Selections go through the records
 * "garage" and "garage2", while a purchase is stored under the entry's own identifier. Selected
 * entries are compared by address, so a test can tell an entry from its duplicate or copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace Engine;
using NorvixGames::QuickDatabase::QuickDB;
using Project::VehicleGarageData;

namespace {

using TestSupport::PrintTo;

// A catalogue of our own: a free and a priced vehicle, two trailers, defaults on the second ones.
constexpr const char* Catalogue = R"({
  "defaultVehicle": 1, "defaultTrailer": 1,
  "vehicles": [
    {"Identifier": "van", "Price": 500, "Template": {"address": "test/van"}},
    {"Identifier": "hatch", "Price": 0, "Template": {"address": "test/hatch"}},
    {"Identifier": "van", "Price": 9, "Template": {"address": "test/other-van"}}
  ],
  "trailers": [
    {"Identifier": "box", "Price": 300, "Template": {"address": "test/box"}},
    {"Identifier": "flat", "Price": 0, "Template": {"address": "test/flat"}}
  ]
})";

class VehicleGarageDataTest : public TestSupport::RuntimeTest {
protected:
    // The test catalogue's duplicate is reported on every load; only one test looks at it.
    Log::Capture quiet;
    // Built from the base fixture's data directory, which exists by the time this member is
    // initialised.
    std::filesystem::path folder = dataDir.Root() / "Resources";
    VehicleGarageData* garage = nullptr;
    int notices = 0;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        // The unnamed stream closes at the end of this statement, so the catalogue is fully
        // written before the garage is loaded from it.
        std::ofstream(folder / "VehicleGarageData.json") << Catalogue;
        Resources::SetDirectory(folder);
        garage = VehicleGarageData::Instance();
        ASSERT_NE(garage, nullptr);
        garage->OnSelectionChanged.Add([this] { ++notices; });
    }
    // The resource directory is set through a static call and would outlive the fixture, so it is
    // cleared for whichever test runs next.
    void TearDown() override { Resources::SetDirectory({}); }

    // Points into the garage's own list, which lets tests compare selections by address. The index
    // is not checked, so it must lie inside the catalogue: 0 to 2 here, 0 to 1 for trailers.
    const VehicleGarageData::VehicleData* Vehicle(int i) const { return &garage->Vehicles()[static_cast<size_t>(i)]; }
    const VehicleGarageData::TrailerData* Trailer(int i) const { return &garage->Trailers()[static_cast<size_t>(i)]; }
};

TEST_F(VehicleGarageDataTest, AFirstRunSelectsTheDefaultsAndWritesNothing) {
    garage->LoadVehicle();
    garage->LoadTrailer();
    EXPECT_EQ(garage->SelectedVehicle(), Vehicle(1));
    EXPECT_EQ(garage->SelectedTrailer(), Trailer(1));
    // One notice from each load, because both moved the selection from nothing to a default.
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(QuickDB::Has("garage"));
    EXPECT_FALSE(QuickDB::Has("garage2"));
    EXPECT_FALSE(QuickDB::Has("hatch"));
}

TEST_F(VehicleGarageDataTest, SavingWritesBothIdentifiersToGarageAndOnlyTheTrailerToGarage2) {
    garage->SelectVehicle(0);
    garage->SelectTrailer(0);
    garage->SaveVehicle();
    garage->SaveTrailer();
    // The text is compared exactly, so renaming or reordering a stored field, which would affect
    // existing saves, fails here.
    EXPECT_EQ(QuickDB::GetDataString("garage"), R"({"selectedVehicle":"van","selectedTrailer":"box"})");
    EXPECT_EQ(QuickDB::GetDataString("garage2"), R"({"selectedVehicle":"","selectedTrailer":"box"})");
}

TEST_F(VehicleGarageDataTest, TheVehicleIsReadOnlyFromGarageAndTheTrailerOnlyFromGarage2) {
    // The two records disagree on both entries, so the result shows which one was read: the
    // vehicle from "garage2" would be index 1, and the trailer from "garage" would be index 0.
    QuickDB::Set("garage", VehicleGarageData::SaveData{"van", "box"});
    QuickDB::Set("garage2", VehicleGarageData::SaveData{"hatch", "flat"});
    garage->LoadVehicle();
    garage->LoadTrailer();
    EXPECT_EQ(garage->SelectedVehicle(), Vehicle(0));
    EXPECT_EQ(garage->SelectedTrailer(), Trailer(1));
}

TEST_F(VehicleGarageDataTest, AStoredIdentifierOfNoEntrySelectsTheDefault) {
    QuickDB::Set("garage", VehicleGarageData::SaveData{"removed", ""});
    // Differs from the trailer "box" by its capital letter alone. A comparison that ignored case
    // would select index 0 instead of the default.
    QuickDB::Set("garage2", VehicleGarageData::SaveData{"", "Box"});
    garage->LoadVehicle();
    garage->LoadTrailer();
    EXPECT_EQ(garage->SelectedVehicle(), Vehicle(1));
    EXPECT_EQ(garage->SelectedTrailer(), Trailer(1)) << "identifiers compare exactly";
}

TEST_F(VehicleGarageDataTest, DuplicateIdentifiersAreLoggedAndTheFirstEntryWins) {
    Log::Capture log;
    garage->LoadVehicle();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "duplicate vehicle identifier 'van'"));
    // "van" stands at index 0 for 500 and again at index 2 for 9. The lookup must keep returning
    // the first, or a saved "van" would come back as another vehicle.
    EXPECT_EQ(garage->FindVehicle("van"), Vehicle(0));
    EXPECT_EQ(garage->FindTrailer("flat"), Trailer(1));
    EXPECT_EQ(garage->FindVehicle("nothing"), nullptr);
}

TEST_F(VehicleGarageDataTest, OnlyARealChangeOfTheSelectionRaisesTheNotice) {
    garage->LoadVehicle();
    garage->LoadTrailer();
    // The two loads above have already raised notices, so counting starts afresh.
    notices = 0;
    garage->SelectVehicle(Vehicle(1));
    garage->SelectTrailer(1);
    EXPECT_EQ(notices, 0) << "already selected";
    // Equal to the entry in every field but at another address. Selection goes by identity, so the
    // copy must be refused even though its identifier is known.
    VehicleGarageData::VehicleData lookalike = *Vehicle(0);
    garage->SelectVehicle(&lookalike);
    garage->SelectVehicle(nullptr);
    garage->SelectVehicle(7);
    garage->SelectTrailer(-1);
    EXPECT_EQ(notices, 0) << "a copy, none and indices outside the catalogue change nothing";
    EXPECT_EQ(garage->SelectedVehicle(), Vehicle(1));
    garage->SelectVehicle(0);
    garage->SelectTrailer(Trailer(0));
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(garage->SelectedVehicle(), Vehicle(0));
    EXPECT_EQ(garage->SelectedTrailer(), Trailer(0));
    EXPECT_FALSE(QuickDB::Has("garage")) << "selecting does not save";
}

struct OwnershipCase {
    const char* name;
    int vehicle;        // index into the test catalogue
    int stored;         // -1 nothing stored, else the stored flag
    bool owned;
};

class VehicleOwnershipTest : public VehicleGarageDataTest, public ::testing::WithParamInterface<OwnershipCase> {};

TEST_P(VehicleOwnershipTest, AnEntryIsOwnedByItsRecordOrElseWhenItIsFree) {
    const auto& c = GetParam();
    const auto* vehicle = Vehicle(c.vehicle);
    // With -1 nothing is written, which leaves the price alone to decide.
    if (c.stored >= 0) vehicle->SetIsPurchased(c.stored == 1);
    EXPECT_EQ(vehicle->IsPurchased(), c.owned);
    // Asked after IsPurchased, so a record that exists without the test having stored it would
    // have come from the reading.
    EXPECT_EQ(QuickDB::Has(vehicle->Identifier), c.stored >= 0) << "reading stores nothing";
}

// The third case shows that a record outranks the price: vehicle 1 costs 0, yet a stored false
// makes it not owned. Without a record, vehicle 0 at 500 is not owned and vehicle 1 is.
INSTANTIATE_TEST_SUITE_P(Cases, VehicleOwnershipTest,
                         ::testing::Values(OwnershipCase{"FreeNeverStored", 1, -1, true},
                                           OwnershipCase{"PricedNeverStored", 0, -1, false},
                                           OwnershipCase{"FreeStoredNotOwned", 1, 0, false},
                                           OwnershipCase{"PricedBought", 0, 1, true}),
                         TestSupport::CaseName());

TEST_F(VehicleGarageDataTest, BuyingStoresTheFlagUnderTheIdentifier) {
    // Works through a pointer to const because the flag goes to the database and not into the
    // catalogue entry.
    Trailer(0)->SetIsPurchased(true);
    EXPECT_EQ(QuickDB::GetDataString("box"), R"({"isPurchased":true})");
    EXPECT_TRUE(Trailer(0)->IsPurchased());
}

} // namespace
