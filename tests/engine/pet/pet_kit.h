#pragma once
// What the companion tests share: the five tables given as Lua text and
// read into the stores (emptied again when the test is over), a test
// biped of its own in the game's animation set, the pictures its parts
// show on the recording renderer, and a creature class registered under a
// key of the tests.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/pet/pet.h"
#include "engine/pet/pet_action.h"
#include "engine/pet/pet_animation_store.h"
#include "engine/pet/pet_tables.h"
#include "tests/engine/bones/bones_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace pettest {

// The test biped: a body and a head in the pet's fur, and the parts that
// show what it wears. Each animation is ten frames long (a third of a
// second), its name telling the tests which one plays.
inline void AddTestBiped(const std::string& name)
{
    using boneskit::PartSpec;
    using boneskit::Still;
    const std::string record = boneskit::Record({
        PartSpec{"Body", 64000, "pt_body", 1, 1, Still(10, 0.0f, 0.0f)},
        PartSpec{"Head", 32000, "pt_head", 2, 2, Still(10, 0.0f, -64.0f)},
        PartSpec{"Neck", 16000, "", 3, 3, Still(10, 0.0f, -60.0f)},
        PartSpec{"Hat", 32000, "", 4, 4, Still(10, 0.0f, -96.0f)},
    });
    ASSERT_NE(boneskit::GameBiped(name, record), nullptr) << name;
}

// Updates a frame at a time until the animation playing ends; false when
// it never does.
inline bool PlayToTheEnd(pet::Pet& creature)
{
    for (int frame = 0; frame < 100; ++frame) {
        creature.Update(1.0f / 30.0f);
        if (creature.AnimationEnded())
            return true;
    }
    return false;
}

// The tables of the tests' pet "tp" of class "test_pet".
inline const char* const kParts = R"(pet_parts = {
   { Name = "Body", PostCat = "Fur" },
   { Name = "Head", PostCat = "Fur" },
})";
inline const char* const kPets = R"(pets = {
   { Name = "tp", Class = "test_pet", PostCatFur = "_red.png", Happy = 100, Food = 200, Loyal = 0, Smart = 1000 },
   { Name = "stray", Class = "nobody_registers_this" },
})";
inline const char* const kClothing = R"(pet_clothing = {
   { Name = "pt_hat_a", Bone = "Hat", Sprite = "pt_hat_a.png", Category = "hat" },
   { Name = "pt_hat_b", Bone = "Hat", Sprite = "pt_hat_b.png", Category = "HAT" },
   { Name = "pt_scarf", Bone = "Neck", Sprite = "pt_scarf.png" },
})";
inline const char* const kAnimations = R"(pet_animation = {
   { Name = "default", PetName = "tp", Anim = "pt_sit" },
   { Name = "happy", PetName = "tp", Anim = "pt_wag", NextAnim = "default" },
   { Name = "eat", PetName = "tp", Anim = "pt_eat" },
   { Name = "after_eat", PetName = "tp", Anim = "pt_wag", PrevAnim = "eat" },
   { Name = "nap", PetName = "tp", Anim = "pt_nap" },
   { Name = "default", Anim = "pt_nap" },
   { Name = "stretch", Anim = "pt_wag" },
})";
inline const char* const kActions = R"(pet_actions = {
   { Name = "default", PlayAnimation = "default" },
   { Name = "play", PlayAnimation = "happy", Happy = 0.5, Food = -0.25, Loyal = 2, Smart = 1, AddKeyword = "played",
     Menu = "fun" },
   { Name = "feed", PlayAnimation = "eat", NextAction = "nap_time" },
   { Name = "nap_time", PlayAnimation = "nap" },
   { Name = "wear_a", Type = "wear", CustomInfo = "pt_hat_a", PlayAnimation = "happy" },
   { Name = "wear_b", Type = "wear", CustomInfo = "pt_hat_b", PlayAnimation = "default" },
   { Name = "wear_scarf", Type = "wear", CustomInfo = "pt_scarf", PlayAnimation = "default" },
   { Name = "odd_kind", Type = "juggle", PlayAnimation = "happy" },
})";

// The tables read from text held in memory while it lives; the stores
// are read again without files when it goes.
class PetTables {
public:
    PetTables() { files_.emplace(); }
    ~PetTables()
    {
        files_.reset();
        testkit::LogCapture quiet; // the files are missing now
        pet::ReloadTables();
    }
    PetTables(const PetTables&) = delete;
    PetTables& operator=(const PetTables&) = delete;

    void Put(const std::string& path, const std::string& text) { files_->Put(path, text); }
    // The tables of the tests' pet.
    void PutTestPet()
    {
        Put(pet::PetPartInfoStore::kFile, kParts);
        Put(pet::PetInfoStore::kFile, kPets);
        Put(pet::PetClothingInfoStore::kFile, kClothing);
        Put(pet::PetAnimationInfoStore::kFile, kAnimations);
        Put(pet::PetActionInfoStore::kFile, kActions);
    }
    // The stores read what was put, as "Reload scripts" has them.
    void Read() { pet::ReloadTables(); }

private:
    std::optional<testkit::MemoryScriptSource> files_;
};

// The tests' creature class: keywords it is given, and a keyword test
// that accepts only what it holds.
class TestPet : public pet::Pet {
public:
    using Pet::Pet;
    static pet::Pet* Make(const pet::PetInfo* info) { return new TestPet(info); }

    void GiveKeyword(const std::string& name) override { keywords.push_back(name); }
    bool TestKeyword(const std::string& name) override
    {
        for (const std::string& held : keywords)
            if (held == name)
                return true;
        return false;
    }

    std::vector<std::string> keywords;
};

// Tables, biped and pictures of the tests' pet on a recording renderer,
// and its class registered.
class PetWorld {
public:
    explicit PetWorld(testkit::RecordingGraphics& graphics)
    {
        for (const char* name : {"pt_sit", "pt_wag", "pt_eat", "pt_nap"})
            AddTestBiped(name);
        for (const char* name : {"pt_body_red.png", "pt_head_red.png", "pt_hat_a.png", "pt_hat_b.png", "pt_scarf.png"})
            graphics.pictures[name] = testkit::SolidPicture(32, 32, 0xFF804020u);
        pet::Pet::Register("test_pet", &TestPet::Make);
        tables.PutTestPet();
        tables.Read();
    }

    PetTables tables;
};

// The tests' pet, made through the class registry and started.
inline std::unique_ptr<TestPet> MakePet()
{
    std::unique_ptr<TestPet> made(static_cast<TestPet*>(pet::Pet::CreatePet("tp")));
    if (made)
        made->SetMode(0);
    return made;
}

// The biped animation playing.
inline std::string Playing(const pet::Pet& creature) { return creature.body.GetAnimationName(); }

// The picture a part of the body shows; "" without one.
inline std::string PictureOn(const pet::Pet& creature, const std::string& part)
{
    const bones::BipedPart* found = creature.body.FindPart(part);
    return found && found->HasImage() ? found->sprite.name : std::string();
}

class PetTest : public ::testing::Test {
protected:
    testkit::RecordingGraphics graphics_;
    PetWorld world_{graphics_};
    PetTables& tables_ = world_.tables;
};

} // namespace pettest
