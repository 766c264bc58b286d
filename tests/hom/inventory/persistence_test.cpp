// The inventory's saved block in both forms: the bytes written, matched
// against the golden files that make_golden.py writes from the format; what
// reads back; and damaged blocks, which are refused while the inventory in
// memory stays as it was.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "hom/save/profile_data.h"
#include "tests/hom/inventory/inventory_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/save_image.h"

namespace invtest {
namespace {

using rmstest::Bytes;

// A file that cannot be opened gives an empty result and no error, so callers that need the bytes
// check for that. The stream-buffer iterators read each byte as it is, white space included.
Bytes Golden(const std::string& name)
{
    std::ifstream file(std::string(QUILLFEN_TEST_DATA) + "/inventory/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Bytes Written(const hom::HOMInventory& inventory)
{
    return rmstest::Written([&](util::AbstractFile& file) { return inventory.WriteBlob(file); });
}

// The text form's header around a text: tag, checksum, length.
Bytes TextBlob(const std::string& text)
{
    const Bytes body = rmstest::AsBytes(text);
    rmstest::ByteWriter writer;
    // Checksum and length are computed from the given text, so a block made here has a valid
    // header and can be refused only for what its text contains.
    writer.U32(0x49564C00u).U32(rmstest::Hash(body.data(), body.size())).U32(static_cast<uint32_t>(body.size()));
    return writer.Raw(body).bytes;
}

class Persistence : public InventoryTest {
protected:
    // The inventory make_golden.py describes.
    void FillGolden(hom::HOMInventory& target)
    {
        // The order of these adds is the order of the saved entries, so changing it changes the
        // bytes compared with the golden files.
        ASSERT_TRUE(target.AddItem("Key", true, 1));
        ASSERT_TRUE(target.AddItem("Lamp", true, 1));
        target.UseItem("Lamp", false, false);
        // Two of the lamp's three uses are spent, so the saved entry has a use counter of 2.
        target.UseItem("Lamp", false, false);
        ASSERT_TRUE(target.AddItem("Bag", true, 1));
        ASSERT_TRUE(target.AddItem("Coin", true, 7));
        ASSERT_TRUE(target.MoveIntoContainerByName("Coin", target.FindEntry("Bag"), true));
        ASSERT_TRUE(target.AddItem("Shard", true, 3));
        // The whole set is used up but its entry stays at count 0, which makes five saved entries.
        target.UseItem("Shard", false, false);
    }

    bool Read(hom::HOMInventory& target, const Bytes& bytes)
    {
        // The bytes go into a member, not a local, so that a test can check afterwards how far the
        // reader got.
        rmstest::Fill(data, bytes);
        return target.ReadBlob(data);
    }

    vfs::FileData data;
};

TEST_F(Persistence, BothFormsWriteTheGoldenBytes)
{
    const Bytes record = Golden("record_form.bin");
    const Bytes text = Golden("text_form.bin");
    // Without these checks a missing golden file would show up only as a confusing mismatch.
    ASSERT_FALSE(record.empty());
    ASSERT_FALSE(text.empty());

    FillGolden(inventory);
    EXPECT_EQ(Written(inventory), record);
    // The first constructor argument selects the text form.
    hom::HOMInventory textual(true, nullptr);
    FillGolden(textual);
    EXPECT_EQ(Written(textual), text) << rmstest::AsString(Written(textual));

    hom::HOMInventory empty(false, nullptr);
    // An inventory without entries writes just the eight header bytes and no record.
    EXPECT_EQ(Written(empty), (Bytes{0x01, 0x56, 0x4E, 0x49, 0, 0, 0, 0}));
}

TEST_F(Persistence, TheGoldenBytesReadBackAndWriteBackUnchanged)
{
    for (const char* name : {"record_form.bin", "text_form.bin"}) {
        SCOPED_TRACE(name);
        const bool text = std::string(name) == "text_form.bin";
        // Both rounds start with an inventory set to the record form, so the text form reported
        // below can only come from the block that was read.
        hom::HOMInventory loaded(false, nullptr);
        ASSERT_TRUE(Read(loaded, Golden(name)));
        EXPECT_EQ(data.Position(), data.Size());
        EXPECT_EQ(loaded.IsTextLoaded(), text) << "a text read keeps the text form";
        ASSERT_EQ(loaded.GetEntryCount(), 5);
        EXPECT_EQ(loaded.GetCount("Coin", false), 7);
        EXPECT_EQ(loaded.FindEntry("Lamp")->uses, 2);
        EXPECT_EQ(loaded.GetCount("Shard", false), 0);
        EXPECT_EQ(loaded.FindEntry("Coin")->container, text ? loaded.FindEntry("Bag") : nullptr)
            << "only the text form keeps containers";
        // Writing follows the form that was loaded. The record form has no place for the coin's
        // container, so losing that link does not change its bytes.
        EXPECT_EQ(Written(loaded), Golden(name));
    }
}

TEST_F(Persistence, AnyVersionByteReadsAndAPendingTemporaryUseIsNotSaved)
{
    Bytes record = Golden("record_form.bin");
    // Only the first byte of the tag changes, and the reader accepts it. Writing puts the usual
    // first byte back, as the comparison with the golden file below shows.
    record[0] = 0x02;
    hom::HOMInventory loaded(false, nullptr);
    ASSERT_TRUE(Read(loaded, record));
    EXPECT_EQ(loaded.GetEntryCount(), 5);

    // All seven coins are taken temporarily. Writing first restores them, in memory as well as in
    // the block.
    loaded.UseItemTemporarily("Coin", true);
    EXPECT_EQ(Written(loaded), Golden("record_form.bin")) << "the coins are back before writing";
    EXPECT_EQ(loaded.GetCount("Coin", false), 7);
}

TEST_F(Persistence, NamesThatDoNotFitTheirFieldAreCutWithALogLineAndDropOnLoad)
{
    testkit::LogCapture log;
    ASSERT_TRUE(inventory.AddItem(LongItemName(), true, 1));
    ASSERT_TRUE(inventory.AddItem("Key", true, 1));
    const Bytes written = Written(inventory);
    // Eight header bytes and two records of 262 bytes make 532. A cut name does not change the
    // size of its record.
    EXPECT_EQ(written.size(), 8u + 2 * 262u);
    EXPECT_EQ(log.Count("Inventory item name"), 1) << "the cut is logged: " << log.All();
    // The name field starts right after the header, so this is the last of its 250 bytes, and 249
    // characters of the name remain.
    EXPECT_EQ(written[8 + 249], 0) << "the field still ends in its terminator";

    hom::HOMInventory loaded(false, nullptr);
    ASSERT_TRUE(Read(loaded, written));
    // The cut name matches no item in the table, so that record is dropped and the key after it
    // still loads.
    EXPECT_EQ(loaded.GetEntryCount(), 1);
    EXPECT_EQ(loaded.GetCount("Key", false), 1);

    // A field that fills all 250 bytes with text reads as 249 characters,
    // names no item and is dropped; the next record still loads.
    Bytes unended = written;
    std::fill(unended.begin() + 8, unended.begin() + 8 + 250, 'K');
    hom::HOMInventory again(false, nullptr);
    ASSERT_TRUE(Read(again, unended));
    EXPECT_EQ(again.GetEntryCount(), 1);
}

TEST_F(Persistence, DamagedBlocksAreRefusedAndTheInventoryInMemoryStays)
{
    const Bytes text = Golden("text_form.bin");
    const Bytes record = Golden("record_form.bin");
    Bytes flipped = text;
    // The header takes 12 bytes, so byte 20 lies in the text and the stored checksum no longer
    // matches.
    flipped[20] ^= 0x20;
    Bytes longLength = text;
    // The length field starts at byte 8, after four bytes each of tag and checksum.
    longLength[8] = 0xFF;
    // The last record keeps 162 of its 262 bytes, while the header still announces all of them.
    const Bytes cutRecords(record.begin(), record.end() - 100);
    // The header around this chunk is valid, so the refusal must come from its being compiled. Had
    // it run, the key's count would be 5.
    const Bytes compiled = TextBlob(testkit::CompileLua("Inventory = { { Name = 'Key', Count = 5 } }"));
    const struct {
        const char* name;
        Bytes bytes;
        // True where the reader must stand at the end of the data even though it refuses the
        // block. For the other cases the position is not checked.
        bool pastTheBlock;
    } cases[] = {
        {"one byte of the text changed", flipped, true},
        {"a length beyond the data", longLength, false},
        {"records cut short", cutRecords, true},
        {"an unknown tag", Bytes{0x01, 'Z', 'Z', 'Z', 0, 0, 0, 0}, false},
        {"a text that calls a library", TextBlob("Inventory = { { Name = string.rep('Key', 1), Count = 5 } }"),
         true},
        {"a text that loads a file", TextBlob("dofile('x.lua') Inventory = {}"), true},
        {"a compiled chunk", compiled, true},
        {"no table of the chunk's name", TextBlob("Other = { { Name = 'Key' } }"), true},
        {"three bytes", Bytes{0x01, 0x56, 0x4E}, true},
    };
    // More than the 12 header bytes proves that the compiler produced a chunk. An empty one would
    // test something else.
    ASSERT_GT(compiled.size(), 12u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hom::HOMInventory kept(false, nullptr);
        ASSERT_TRUE(kept.AddItem("Key", true, 1));
        ASSERT_TRUE(kept.AddItem("Bag", true, 1));
        // The open container is part of the state that a refused block must leave alone, along
        // with the two entries and their counts.
        kept.OpenContainer(kept.FindEntry("Bag"), true);
        testkit::LogCapture log;
        EXPECT_FALSE(Read(kept, c.bytes));
        EXPECT_EQ(kept.GetEntryCount(), 2);
        EXPECT_EQ(kept.GetCount("Key", false), 1);
        EXPECT_EQ(kept.GetOpenContainer(), kept.FindEntry("Bag"));
        if (c.pastTheBlock) {
            EXPECT_EQ(data.Position(), data.Size());
        }
    }
}

TEST_F(Persistence, TheTextFormDropsUnknownItemsAndContainersThatDoNotComeBack)
{
    const Bytes blob = TextBlob("Inventory = {\n"
                                " { Name = 'Gone', Count = 1 },\n"
                                " { Name = 'Coin', Count = 3, Container = 'Gone' },\n"
                                " { Name = 'Key', Container = 'Coin', IsStatic = 1 },\n"
                                " { Name = 'Bag', Count = 1, Container = 'Box' },\n"
                                " { Name = 'Box', Count = 1, Container = 'Bag' },\n"
                                " 'not an entry',\n"
                                " { Name = '' },\n"
                                "}\n");
    hom::HOMInventory loaded(false, nullptr);
    ASSERT_TRUE(Read(loaded, blob));
    // Coin, Key, Bag and Box remain. The unknown item, the bare string and the empty name are
    // skipped without refusing the whole block.
    ASSERT_EQ(loaded.GetEntryCount(), 4);
    EXPECT_EQ(loaded.FindEntry("Coin")->container, nullptr) << "its container is not in the item table";
    EXPECT_EQ(loaded.FindEntry("Key")->container, nullptr) << "a coin is no container";
    // The key's record has no Count, which reads as 0, and its entry is kept all the same.
    EXPECT_EQ(loaded.GetCount("Key", false), 0);
    EXPECT_TRUE(loaded.FindEntry("Key")->isStatic);
    const hom::InventoryEntry* bag = loaded.FindEntry("Bag");
    const hom::InventoryEntry* box = loaded.FindEntry("Box");
    // The test leaves open which of the two links is dropped, as long as they do not both survive.
    EXPECT_FALSE(bag->container == box && box->container == bag) << "a saved loop is cut";
    EXPECT_GE(loaded.CountContained(bag), 0);
}

TEST_F(Persistence, TheCurrentProfilesSubgameHoldsThePolicysInventory)
{
    EXPECT_EQ(hom::HOMInventory::Current().GetEntryCount(), 0) << "an empty inventory without a profile";
    // The maker has to be installed before the profile is created and selected, so that the
    // subgame gets its inventory from it.
    hom::InstallInventoryMaker();
    hom::HOMProfileData& profiles = hom::HOMProfileData::Get();
    profiles.Put(new hom::ProfileInfo("Ann"), 0);
    profiles.Select(0);
    hom::SubGameInfo* subgame = profiles.GetCurrent()->currentSubgame;
    ASSERT_NE(subgame, nullptr);
    // The subgame holds its inventory through a more general type, so the cast also checks that
    // the maker built the expected class.
    auto* made = dynamic_cast<hom::HOMInventory*>(subgame->inventory.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&hom::HOMInventory::Current(), made);
    EXPECT_TRUE(hom::HOMInventory::Current().AddItem("Key", true, 1));

    hom::HOMInventory mirror(false, made);
    made->SetActiveChild(&mirror);
    EXPECT_EQ(&hom::HOMInventory::Current(), &mirror) << "the active child stands for the root";
    // The mirror is a local, so the longer-lived root must let go of it before the test ends.
    made->SetActiveChild(nullptr);

    profiles.Clear();
    // Profiles and makers are global, so both are reset to keep later tests from finding this
    // one's inventory.
    hom::SubgameBlockMakers::Get().inventory = nullptr;
}

} // namespace
} // namespace invtest
