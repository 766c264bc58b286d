// "Reload scripts" while a creature lives: the tables are read again, the
// creature goes on with the rows it holds (its pet, animation, action,
// clothing and menu page), which stay alive until no creature is left, and
// creatures made afterwards use the new rows. Run under the address
// sanitizer, a row freed under a creature is a failure here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/pet/pet_ui.h"
#include "engine/util/memory_file.h"
#include "tests/engine/pet/pet_kit.h"

namespace {

using pettest::MakePet;
using pettest::PetTest;
using pettest::PlayToTheEnd;

bool Chain(std::string, void*) { return false; }

TEST_F(PetTest, ReloadScriptsWithALiveCreatureLeavesItsRowsAlive)
{
    auto creature = MakePet();
    creature->SetAnimationCallback(&Chain, nullptr);
    creature->WearClothing("pt_hat_a");
    creature->StartAction("feed", nullptr, 0, false);
    pet::PetUI* menu = creature->GetMenu();
    menu->SelectMenu("fun");
    ASSERT_EQ(menu->GetActions().size(), 1u);
    const pet::PetInfo* row = creature->GetInfo();

    // Every table changes: other needs, no clothing, no actions, one set.
    tables_.Put(pet::PetInfoStore::kFile, "pets = { { Name = 'tp', Class = 'test_pet', Happy = 7 } }");
    tables_.Put(pet::PetClothingInfoStore::kFile, "pet_clothing = { { Name = 'other', Bone = 'Hat' } }");
    tables_.Put(pet::PetActionInfoStore::kFile, "pet_actions = {}");
    tables_.Put(pet::PetAnimationInfoStore::kFile, "pet_animation = { { Name = 'default', Anim = 'pt_nap' } }");
    tables_.Put(pet::PetPartInfoStore::kFile, "pet_parts = {}");
    {
        testkit::LogCapture quiet;
        tables_.Read();
    }
    EXPECT_EQ(pet::PetInfoStore::Get().Find("tp")->Happy, 7.0f);
    EXPECT_EQ(pet::PetClothingInfoStore::Get().Find("pt_hat_a"), nullptr);

    // The creature reads its old rows: its pet, its worn hat, its action,
    // its animation, its menu's page.
    EXPECT_EQ(creature->GetInfo(), row);
    EXPECT_EQ(row->Name, "tp");
    EXPECT_EQ(row->Happy, 100.0f);
    EXPECT_EQ(creature->GetAction()->info->Name, "feed");
    EXPECT_EQ(creature->GetAnimation()->Name, "eat");
    EXPECT_EQ(menu->GetActions()[0]->Name, "play");
    creature->ReloadImages();
    EXPECT_EQ(pettest::PictureOn(*creature, "Hat"), "pt_hat_a.png");
    creature->RenderDebugInfo({0.0f, 0.0f}, 1.0f);
    creature->Render({0.0f, 0.0f}, 1.0f);
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    EXPECT_TRUE(creature->Save(file));

    // Its animation ends: no follower in the new sets, so its action's
    // NextAction starts, which the new table lacks: a default action.
    {
        testkit::LogCapture quiet;
        ASSERT_TRUE(PlayToTheEnd(*creature));
    }
    ASSERT_NE(creature->GetAction(), nullptr);
    EXPECT_EQ(creature->GetAction()->info, nullptr);
    creature->RemoveClothing("pt_hat_a");
    EXPECT_FALSE(creature->IsWearing("pt_hat_a"));
    creature.reset();

    // A creature made now is made from the new tables.
    testkit::LogCapture quiet;
    const auto fresh = MakePet();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetNeed(pet::Pet::kHappy), 7.0f);
    EXPECT_EQ(pettest::Playing(*fresh), "pt_nap");
}

} // namespace
