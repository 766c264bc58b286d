// The companion's save chunk against bytes written here field by field:
// what a creature writes and reads back, names of 249 characters and
// longer ones, chunks refused for their tag or need count or cut off, and
// the chunk of the save store that keeps each profile's companion.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/pet/pet_save_chunk.h"
#include "engine/rms/game_rms.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/engine/pet/pet_kit.h"

namespace {

using boneskit::Bytes;
using pettest::MakePet;
using pettest::PetTest;
using pettest::Playing;
using pettest::PictureOn;

// The bytes a creature saves, taken with an explicit length because the chunk holds zero bytes
// that would end a C string early. A refused save fails the test here, yet the bytes written so
// far are still returned for comparison.
std::string Saved(pet::Pet& creature)
{
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    EXPECT_TRUE(creature.Save(file));
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
}

// Gives the creature a copy of the bytes and passes its answer back unchecked, so the same helper
// serves chunks that must load and chunks that must be refused.
bool Load(pet::Pet& creature, const std::string& bytes)
{
    vfs::FileData data;
    std::memcpy(data.Allocate(static_cast<uint32_t>(bytes.size())), bytes.data(), bytes.size());
    const bool read = creature.Load(data);
    // Holds for refused chunks too: reading may stop early in cut data but must not step past its
    // end.
    EXPECT_LE(data.Position(), data.Size());
    return read;
}

// The chunk of a creature with these needs wearing these names.
Bytes Chunk(float happy, float food, float loyal, float smart, const std::vector<std::string>& worn)
{
    Bytes b;
    // Written by hand rather than through the creature's own Save, so a change of the layout shows
    // up instead of changing both sides of a comparison. The order is tag, need count, the needs,
    // then the number of names; each name follows in a field 250 bytes wide.
    b.U32(0x50455401).U32(4).F32(happy).F32(food).F32(loyal).F32(smart).U32(static_cast<uint32_t>(worn.size()));
    for (const std::string& name : worn)
        b.Text(name, 250);
    return b;
}

std::vector<float> Needs(const pet::Pet& creature)
{
    std::vector<float> needs;
    for (int32_t i = 0; i < pet::Pet::kNeedCount; ++i)
        needs.push_back(creature.GetNeed(i));
    return needs;
}

TEST_F(PetTest, TheChunkHoldsTheNeedsAndTheClothingFieldByField)
{
    const auto creature = MakePet();
    creature->WearClothing("pt_hat_a");
    const std::string written = Saved(*creature);
    EXPECT_EQ(written, Chunk(100.0f, 200.0f, 0.0f, 1000.0f, {"pt_hat_a"}).str());
    // The tag 0x50455401 is stored low byte first, so the file begins with 01 54 45 50.
    EXPECT_EQ(written.substr(0, 4), std::string("\x01\x54\x45\x50", 4));
    // 4 bytes of tag, 4 of need count, 16 for four floats and 4 for the clothing count make 28;
    // the one name adds its full 250 whatever its length.
    EXPECT_EQ(written.size(), 28u + 250u);

    // Read into another creature, which keeps what it wore before.
    const auto other = MakePet();
    // Moves the need from 100 to 155, so the 12.5 expected below shows that loading replaces the
    // value and does not add to it.
    other->AddToNeed(pet::Pet::kHappy, 55.0f);
    other->WearClothing("pt_scarf");
    // Both hats belong to one category, spelled "HAT" and "hat" in the table, so putting on the
    // second takes off the first. The scarf has no category and sits on another bone, so it
    // survives the load.
    const Bytes chunk = Chunk(12.5f, 0.0f, 999.0f, 3.0f, {"PT_HAT_B", "pt_hat_a"});
    ASSERT_TRUE(Load(*other, chunk.str()));
    EXPECT_EQ(Needs(*other), (std::vector<float>{12.5f, 0.0f, 999.0f, 3.0f}));
    EXPECT_TRUE(other->IsWearing("pt_scarf"));
    EXPECT_TRUE(other->IsWearing("pt_hat_a"));
    EXPECT_FALSE(other->IsWearing("pt_hat_b")) << "the later hat of one category stays on";
    EXPECT_EQ(PictureOn(*other, "Hat"), "pt_hat_a.png");

    // Nothing worn: the count is 0 and the chunk ends there.
    const auto bare = MakePet();
    EXPECT_EQ(Saved(*bare), Chunk(100.0f, 200.0f, 0.0f, 1000.0f, {}).str());
}

TEST_F(PetTest, ANameOf249CharactersRoundTripsAndALongerOneIsCutWithALine)
{
    const std::string fits(249, 'f');
    // 300 characters, with the x's starting exactly where the cut must fall: a single x in the
    // saved bytes would mean that one character too many was kept.
    const std::string tooLong = std::string(249, 'g') + std::string(51, 'x');
    tables_.Put(pet::PetClothingInfoStore::kFile,
                "pet_clothing = { { Name = '" + fits + "', Bone = 'Hat', Category = 'a' }, { Name = '" + tooLong +
                    "', Bone = 'Neck', Category = 'b' } }");
    // The fixture has already read its own tables, so the replaced clothing takes effect only with
    // this second read, which must come before the creatures dress.
    tables_.Read();
    const auto creature = MakePet();
    creature->WearClothing(fits);
    ASSERT_TRUE(creature->IsWearing(fits));
    const std::string fitting = Saved(*creature);
    EXPECT_EQ(fitting, Chunk(100.0f, 200.0f, 0.0f, 1000.0f, {fits}).str());
    // With one name worn, the last byte of the chunk is also the last byte of that name's field.
    EXPECT_EQ(fitting.back(), '\0') << "the terminator ends the field";
    const auto again = MakePet();
    ASSERT_TRUE(Load(*again, fitting));
    EXPECT_TRUE(again->IsWearing(fits));

    const auto longer = MakePet();
    longer->WearClothing(tooLong);
    testkit::LogCapture log;
    const std::string cut = Saved(*longer);
    EXPECT_EQ(cut, Chunk(100.0f, 200.0f, 0.0f, 1000.0f, {std::string(249, 'g')}).str())
        << "249 characters and the terminator, and nothing beyond the field";
    EXPECT_TRUE(log.Contains("cut to 249 characters")) << log.All();
}

TEST_F(PetTest, AChunkWithAnotherTagOrNeedCountIsRefusedAndChangesNothing)
{
    const Bytes good = Chunk(1.0f, 2.0f, 3.0f, 4.0f, {"pt_hat_a"});
    std::vector<std::pair<std::string, std::string>> bad;
    for (size_t byte = 0; byte < 4; ++byte) {
        std::string changed = good.str();
        // Flips one bit in one tag byte at a time, so a comparison that skipped any of the four
        // bytes would let a case through.
        changed[byte] = static_cast<char>(changed[byte] ^ 0x20);
        bad.emplace_back("tag byte " + std::to_string(byte), changed);
    }
    std::string three = good.str();
    // Offset 4 is the low byte of the need count, which turns 4 into 3 while the rest of the chunk
    // stays whole.
    three[4] = 3;
    bad.emplace_back("three needs", three);
    for (const auto& [what, bytes] : bad) {
        // A new creature for each case, so nothing a wrongly accepted chunk changed can carry over
        // into the next one.
        const auto creature = MakePet();
        EXPECT_FALSE(Load(*creature, bytes)) << what;
        EXPECT_EQ(Needs(*creature), (std::vector<float>{100.0f, 200.0f, 0.0f, 1000.0f})) << what;
        EXPECT_EQ(creature->GetWorn().Count(), 0u) << what;
    }
}

TEST_F(PetTest, ACutOffChunkAnswersFalseAndNeedsOutOfBoundsAreKeptWithin)
{
    const std::string whole = Chunk(1.0f, 2.0f, 3.0f, 4.0f, {"pt_hat_a", "pt_scarf"}).str();
    // The whole chunk is 28 + 2 * 250 = 528 bytes, so the cuts run from 0 to 527. They include 28,
    // where the header is complete but both promised names are missing, and 278, where the first
    // name is complete and the second is absent. Only the answer is checked here, not what the
    // creature holds afterwards.
    for (size_t size = 0; size < whole.size(); ++size) {
        const auto creature = MakePet();
        EXPECT_FALSE(Load(*creature, whole.substr(0, size))) << size << " bytes";
    }
    const auto creature = MakePet();
    ASSERT_TRUE(Load(*creature, whole));
    EXPECT_EQ(creature->GetWorn().Count(), 2u);

    testkit::LogCapture log;
    const auto damaged = MakePet();
    // Bad values do not refuse the chunk: -5 becomes 0, 1e9 becomes 1000, and the NaN leaves the
    // third need at its starting 0. Those three give one log line each, while 7 is in range and
    // gives none. The unknown clothing is logged and skipped.
    EXPECT_TRUE(Load(*damaged, Chunk(-5.0f, 1e9f, std::numeric_limits<float>::quiet_NaN(), 7.0f, {"gone"}).str()));
    EXPECT_EQ(Needs(*damaged), (std::vector<float>{0.0f, 1000.0f, 0.0f, 7.0f})) << "a need that is no number stays";
    EXPECT_EQ(log.Count("outside 0..1000", util::MSG_BADDATA), 3) << log.All();
    EXPECT_TRUE(log.Contains("Saved companion clothing gone is not in infos/pet_clothing.lua")) << log.All();
    EXPECT_EQ(damaged->GetWorn().Count(), 0u);
}

// --- The save store's chunk ---------------------------------------------------------

class PetStore : public GameRMS {
public:
    explicit PetStore(bool withCompanions = true) : GameRMS("", "pet.sav")
    {
        // The chunk is a single shared object, so what it holds is not private to one store.
        // Without it the store gives the plain file that a later test compares against.
        if (withCompanions)
            AddChunk(&pet::PetSaveChunk::Get());
    }
    // Shuts down while this class is still whole; by the time the base destructor runs, virtual
    // calls no longer reach the override below.
    ~PetStore() override { Shutdown(); }
    bool UsesChunkedLayout() const override { return true; }
};

std::string Serialized(GameRMS& store)
{
    util::MemoryFile file;
    file.Open("", util::FILE_WRITE);
    EXPECT_TRUE(store.Serialize(file));
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
}

bool Parsed(GameRMS& store, const std::string& bytes)
{
    vfs::FileData data;
    std::memcpy(data.Allocate(static_cast<uint32_t>(bytes.size())), bytes.data(), bytes.size());
    return store.Parse(data);
}

TEST_F(PetTest, TheSaveStoreKeepsEachProfilesCompanion)
{
    pet::PetSaveChunk& chunk = pet::PetSaveChunk::Get();
    std::string file;
    {
        PetStore store;
        store.Reset();
        ASSERT_TRUE(store.AddProfile("Ada", "english", ""));
        ASSERT_TRUE(store.AddProfile("Bea", "english", ""));
        const auto creature = MakePet();
        // Raises food from 200 to 500, so the restored value cannot be mistaken for the default.
        creature->AddToNeed(pet::Pet::kFood, 300.0f);
        creature->WearClothing("pt_scarf");
        ASSERT_TRUE(chunk.Store(1, *creature));
        // Must happen inside this block, while the store and its profiles still exist.
        file = Serialized(store);
    }
    EXPECT_FALSE(chunk.HasCompanion(1)) << "the store's shut-down leaves the chunk, a new store resets it";

    PetStore store;
    store.Reset();
    testkit::LogCapture log;
    ASSERT_TRUE(Parsed(store, file));
    EXPECT_TRUE(log.Messages(util::MSG_ERROR).empty()) << log.All();
    EXPECT_FALSE(chunk.HasCompanion(0));
    ASSERT_TRUE(chunk.HasCompanion(1));
    const auto fresh = MakePet();
    // The same creature is used for both restores: the first must leave it untouched, and the
    // second then fills it.
    EXPECT_FALSE(chunk.Restore(0, *fresh)) << "a profile without a companion";
    EXPECT_EQ(Needs(*fresh), (std::vector<float>{100.0f, 200.0f, 0.0f, 1000.0f})) << "it keeps its defaults";
    ASSERT_TRUE(chunk.Restore(1, *fresh));
    EXPECT_EQ(Needs(*fresh), (std::vector<float>{100.0f, 500.0f, 0.0f, 1000.0f}));
    EXPECT_TRUE(fresh->IsWearing("pt_scarf"));

    // Deleting the first profile moves the second one's companion down.
    store.DeleteProfile(0);
    EXPECT_TRUE(chunk.HasCompanion(0));
    EXPECT_FALSE(chunk.HasCompanion(1));
    store.Reset();
    EXPECT_FALSE(chunk.HasCompanion(0));
}

TEST_F(PetTest, WhileNoProfileHasACompanionTheFileIsAsItWasWithoutThem)
{
    std::string without;
    {
        PetStore plain(false);
        plain.Reset();
        ASSERT_TRUE(plain.AddProfile("Ada", "english", ""));
        without = Serialized(plain);
    }
    PetStore store;
    store.Reset();
    ASSERT_TRUE(store.AddProfile("Ada", "english", ""));
    // Byte equality means that an empty companion chunk may not leave even a header or a zero
    // length in the file.
    EXPECT_EQ(Serialized(store), without);
    const auto creature = MakePet();
    ASSERT_TRUE(pet::PetSaveChunk::Get().Store(0, *creature));
    EXPECT_GT(Serialized(store).size(), without.size());
}

TEST_F(PetTest, TheStoresChunkRefusesALengthBeyondItsDataAndReportsDataACreatureRefuses)
{
    pet::PetSaveChunk& chunk = pet::PetSaveChunk::Get();
    // The shared chunk may still hold companions from an earlier test, and no store is made here
    // to reset it.
    chunk.Reset();
    struct Case {
        const char* what;
        std::string bytes;
        bool read;
    };
    const std::string companion = Chunk(1.0f, 2.0f, 3.0f, 4.0f, {}).str();
    // The companion is 28 bytes, so the third case claims 29 with 28 left, just one too many. The
    // fourth guards against wrap-around: in 32 bits, 4 + 0xFFFFFFFF is 3, which would pass a check
    // done by adding. The last has two of the four length bytes.
    const Case cases[] = {
        {"none", Bytes().U32(0).str(), true},
        {"a companion", Bytes().U32(static_cast<uint32_t>(companion.size())).Raw(companion).str(), true},
        {"longer than the data", Bytes().U32(static_cast<uint32_t>(companion.size()) + 1).Raw(companion).str(), false},
        {"far too long", Bytes().U32(0xFFFFFFFFu).str(), false},
        {"no length", std::string("\x01\x02", 2), false},
    };
    for (const Case& c : cases) {
        vfs::FileData data;
        std::memcpy(data.Allocate(static_cast<uint32_t>(c.bytes.size())), c.bytes.data(), c.bytes.size());
        EXPECT_EQ(chunk.ReadProfile(data, 3, 0), c.read) << c.what;
        // All cases read into profile 3, and their order matters: the overlong one follows a
        // successful read, so a refused read must also drop the companion held from before.
        EXPECT_EQ(chunk.HasCompanion(3), std::string(c.what) == "a companion") << c.what;
        if (c.read) {
            util::MemoryFile again;
            again.Open("", util::FILE_WRITE);
            ASSERT_TRUE(chunk.WriteProfile(again, 3));
            // Data that was accepted is written back unchanged, length included; no companion is
            // again a zero length.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(again.GetData()), again.GetSize()), c.bytes) << c.what;
        }
    }
    EXPECT_FALSE(chunk.ReadProfile(*std::make_unique<vfs::FileData>(), 7, 0)) << "no such profile";

    // Kept as it was read, and refused by the creature it is given to.
    const std::string wrongTag = "XXXX" + companion.substr(4);
    vfs::FileData data;
    const std::string framed = Bytes().U32(static_cast<uint32_t>(wrongTag.size())).Raw(wrongTag).str();
    std::memcpy(data.Allocate(static_cast<uint32_t>(framed.size())), framed.data(), framed.size());
    // The read succeeds despite the wrong tag, since the chunk checks the length and leaves the
    // contents to the creature, which refuses them at Restore.
    ASSERT_TRUE(chunk.ReadProfile(data, 2, 0));
    const auto creature = MakePet();
    testkit::LogCapture log;
    EXPECT_FALSE(chunk.Restore(2, *creature));
    EXPECT_TRUE(log.Contains("The companion saved for profile 2 could not be read", util::MSG_ERROR)) << log.All();
    chunk.Reset();
}

} // namespace
