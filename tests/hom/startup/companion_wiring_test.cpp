// The companion as the program wires it: the hidden-object save store
// keeps each profile's companion in its file, and the policy's "Reload
// scripts" reads the companion's tables again while a creature made from
// the old ones lives on.
#include <memory>
#include <string>

#include "engine/pet/pet.h"
#include "engine/pet/pet_save_chunk.h"
#include "engine/pet/pet_tables.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

std::string Pets(int happy) { return "pets = { { Name = 'tp', Happy = " + std::to_string(happy) + " } }"; }

class CompanionWiringTest : public WiredTest {
protected:
    CompanionWiringTest()
    {
        files.Put(pet::PetInfoStore::kFile, Pets(40));
        files.Put(pet::PetClothingInfoStore::kFile, "pet_clothing = { { Name = 'cap', Bone = 'Head' } }");
        pet::ReloadTables();
    }
    ~CompanionWiringTest() override
    {
        files.Put(pet::PetInfoStore::kFile, "");
        files.Put(pet::PetClothingInfoStore::kFile, "");
        pet::ReloadTables();
    }

    // A started creature of the pet "tp".
    static std::unique_ptr<pet::Pet> Make()
    {
        auto made = std::make_unique<pet::Pet>(pet::PetInfoStore::Get().Find("tp"));
        made->SetMode(0);
        return made;
    }
};

TEST_F(CompanionWiringTest, TheSaveFileKeepsTheProfilesCompanion)
{
    {
        const auto creature = Make();
        creature->AddToNeed(pet::Pet::kHappy, 2.0f);
        creature->WearClothing("cap");
        ASSERT_TRUE(pet::PetSaveChunk::Get().Store(0, *creature));
    }
    ASSERT_TRUE(store->Save()) << log.All();
    pet::PetSaveChunk::Get().Reset(); // as in the next run

    GameStore reread(folder.Path());
    ASSERT_TRUE(reread.Load()) << log.All();
    ASSERT_TRUE(pet::PetSaveChunk::Get().HasCompanion(0));
    const auto creature = Make();
    ASSERT_TRUE(pet::PetSaveChunk::Get().Restore(0, *creature));
    EXPECT_EQ(creature->GetNeed(pet::Pet::kHappy), 42.0f);
    EXPECT_TRUE(creature->IsWearing("cap"));
}

TEST_F(CompanionWiringTest, ReloadScriptsReadsTheTablesAgainAndALiveCreatureKeepsItsRows)
{
    const auto creature = Make();
    const pet::PetInfo* row = creature->GetInfo();
    ASSERT_NE(row, nullptr);
    creature->WearClothing("cap");

    files.Put(pet::PetInfoStore::kFile, Pets(70));
    hom::HOMSysOpt::Get()->ReloadScripts();

    EXPECT_EQ(pet::PetInfoStore::Get().Find("tp")->Happy, 70.0f) << "the table is read again";
    EXPECT_EQ(creature->GetInfo(), row);
    EXPECT_EQ(row->Happy, 40.0f) << "the creature's row lives on";
    EXPECT_EQ(creature->GetWorn().Find("cap")->Name, "cap");
    EXPECT_EQ(Make()->GetNeed(pet::Pet::kHappy), 70.0f) << "a new creature is made from the new table";
}

} // namespace
} // namespace wirekit
