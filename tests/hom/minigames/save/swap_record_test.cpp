// The swap record on real picture swaps: its bytes against a layout written
// here, a half-done picture that comes back as it was left, and saves that
// cannot be taken back whole, which leave one piece per item dealt afresh.
#include <cstring>
#include <set>
#include <string>

#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/save_hooks.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using swapkit::Piece;

// The payload as its fields lay it out, built apart from the writer.
struct Bytes {
    std::string out;
    // Lowest byte first, whatever the machine's own order: 9 becomes 09 00 00 00. Returning the
    // object lets the fields be chained in their order.
    Bytes& U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    Bytes& F32(float f)
    {
        uint32_t v;
        // Copies the bits of the float unchanged, where a cast would convert the value: 1.0f goes
        // in as 0x3F800000.
        std::memcpy(&v, &f, 4);
        return U32(v);
    }
    Bytes& Text(const std::string& t)
    {
        // A name fills 250 bytes whatever its length, with zeros after the text: "cup" is 3
        // letters and 247 zeros. Names must be shorter than the field for it to keep its size and
        // its closing zero.
        std::string field(250, '\0');
        field.replace(0, t.size(), t);
        out += field;
        return *this;
    }
};

class SwapRecord : public swapkit::SwapTest {
protected:
    // The save data is installed and the kind registered before the store loads. A profile is then
    // added and selected, so that the tests save and resume within one.
    SwapRecord() : store(dir.Path(), "save.dat")
    {
        hom::InstallMinigameSaveData();
        registry.RegisterKind("pictureswap");
        store.Load();
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
        store.SelectProfile(0);
    }
    // The registry and the hooks outlive the test, so the owner and the registry pointer set for
    // it are taken out again. The next test then starts without records of this one.
    ~SwapRecord() override
    {
        store.Reset();
        registry.Reset();
        hom::SaveHooks::Get().SetOwner(hom::HOMSaveBlock::MinigameData, nullptr);
        hom::SetMinigameSaveRegistry(nullptr);
    }

    std::unique_ptr<hom::HOMMinigameSwapBase> OpenPicture()
    {
        return Open("pictureswap", "loose", "EnableRotate");
    }
    hom::HOMSwapSaveData* Record() const
    {
        // Null when there is no record for the row or it is of another type, so callers check
        // before use. The record stays the registry's own, and a change made through the pointer
        // is seen by the next resume.
        return dynamic_cast<hom::HOMSwapSaveData*>(registry.GetRecord(minikit::Row("swap")));
    }
    static std::string Payload(const hom::HOMSwapSaveData& record)
    {
        util::MemoryFile file;
        file.Open("", util::FILE_WRITE);
        EXPECT_TRUE(hom::HOMSwapSaveData::WritePayload(file, record));
        // The size is passed because the payload is full of zero bytes, at the first of which a
        // plain C string would end.
        return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
    }
    // Holds copies and no pointers into the game, so it can still be compared after the game it
    // was taken from has been destroyed. Turns and positions follow the order of the pieces.
    struct Snapshot {
        std::vector<std::string> arrangement;
        std::vector<int32_t> turns;
        std::vector<math::Vec2> positions;
    };
    Snapshot Take(const hom::HOMMinigameSwapBase& game) const
    {
        Snapshot shot{Arrangement(game), {}, {}};
        for (const Piece* piece : game.pieces) {
            shot.turns.push_back(piece->rotation);
            shot.positions.push_back(piece->item->pos);
        }
        return shot;
    }
    // One piece per item, each of the nine.
    static void ExpectOnePiecePerItem(const hom::HOMMinigameSwapBase& game)
    {
        // The set drops repeats, so a piece left over from a resume that broke off shows up as a
        // difference: four left over and nine dealt would be 13 pieces on 9 items.
        std::set<const hom::HOMItem*> items;
        for (const Piece* piece : game.pieces)
            items.insert(piece->item);
        EXPECT_EQ(game.pieces.size(), 9u);
        EXPECT_EQ(items.size(), game.pieces.size());
    }

    // Declared before the store, whose constructor takes the path, so that the directory exists
    // first and is removed last.
    testkit::TempDir dir;
    HOMGameRMS store;
    hom::HOMMinigameSaveData& registry = hom::HOMMinigameSaveData::Instance();
};

TEST_F(SwapRecord, TheRecordIsLaidOutAsItsFieldsSay)
{
    auto game = OpenPicture();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->SaveState(game->data));
    hom::HOMSwapSaveData* record = Record();
    ASSERT_NE(record, nullptr);
    Bytes expected;
    // The count comes first, then 250 + 7 * 4 = 278 bytes for each piece, which makes 4 + 9 * 278
    // = 2506 bytes in all.
    expected.U32(9);
    for (size_t i = 0; i < game->pieces.size(); ++i) {
        const Piece* piece = game->pieces[i];
        expected.Text(piece->item->name)
            .F32(piece->item->pos.x)
            .F32(piece->item->pos.y)
            .I32(piece->place) // the place's entry moves with the place
            .I32(-1)
            .F32(0.0f)
            .I32(piece->rotation)
            .I32(piece->place);
    }
    EXPECT_EQ(Payload(*record), expected.out);

    // What was written reads back the same; cut short, or with a name
    // that has no end, it does not.
    Bytes endless;
    // One piece of the full 278 bytes, so the length is right and only the name without a closing
    // zero can make the read fail.
    endless.U32(1);
    endless.out += std::string(250, 'x') + std::string(7 * 4, '\0');
    struct Read {
        std::string bytes;
        bool ok;
    };
    for (const Read& r : {Read{expected.out, true}, Read{expected.out.substr(0, expected.out.size() - 1), false},
                          Read{endless.out, false}}) {
        const auto* kind = hom::minigame_save::FindRecordKind("pictureswap");
        ASSERT_NE(kind, nullptr);
        hom::HOMMinigameSaveData::MINIGAME_SAVE entry{"pictureswap", kind->create, kind->read, kind->write};
        // A new record for each read, so that nothing a failed read left behind can pass for the
        // result of the next.
        std::unique_ptr<hom::HOMSwapSaveData> fresh(
            static_cast<hom::HOMSwapSaveData*>(kind->create(entry, kind->read, kind->write)));
        vfs::FileData data;
        std::memcpy(data.Allocate(static_cast<uint32_t>(r.bytes.size())), r.bytes.data(), r.bytes.size());
        EXPECT_EQ(hom::HOMSwapSaveData::ReadPayload(data, *fresh), r.ok) << r.bytes.size();
        if (r.ok) {
            // Writing the record again and comparing bytes covers all of its fields at once.
            EXPECT_EQ(Payload(*fresh), expected.out);
        }
    }
}

TEST_F(SwapRecord, AHalfDonePictureComesBackAsItWasLeft)
{
    auto first = OpenPicture();
    ASSERT_NE(first, nullptr);
    // The second click in a row on the same tile turns it, so the state to be saved includes a
    // turn as well as an arrangement.
    EXPECT_EQ(Click(*first, Tile(3)), 1);
    EXPECT_EQ(Click(*first, Tile(6)), 1);
    EXPECT_EQ(Click(*first, Tile(8)), 1);
    EXPECT_EQ(Click(*first, Tile(8)), 1) << "turned";
    // Taken before the close, while the pieces still exist.
    const Snapshot left = Take(*first);
    ASSERT_TRUE(first->SaveState(first->data));
    first->Close();
    first.reset();
    // The room puts its items back where the layout has them, as a room
    // read again does.
    for (hom::HOMItem* tile : tiles)
        tile->SetPos(tile->homePos, true);

    auto again = OpenPicture();
    ASSERT_NE(again, nullptr);
    const Snapshot back = Take(*again);
    EXPECT_EQ(back.arrangement, left.arrangement);
    EXPECT_EQ(back.turns, left.turns);
    ASSERT_EQ(back.positions.size(), left.positions.size());
    for (size_t i = 0; i < back.positions.size(); ++i)
        EXPECT_TRUE(Same(back.positions[i], left.positions[i])) << i;
    EXPECT_FALSE(again->freshStart);
    EXPECT_TRUE(again->CanSaveState());
    // Pieces count from 0 and tiles from 1, so entry 7 belongs to tile 8. The piece keeps quarter
    // turns and the item degrees: one turn is 90.
    EXPECT_NEAR(Tile(8)->rotation, 90.0f * static_cast<float>(back.turns[7]), 0.01f);

    // The deal is not kept: a reset now only takes the turns back.
    again->Reset(nullptr);
    EXPECT_EQ(Arrangement(*again), left.arrangement);
    for (const Piece* piece : again->pieces)
        EXPECT_EQ(piece->rotation, 0) << piece->item->name;
}

TEST_F(SwapRecord, ASaveThatCannotBeTakenBackWholeLeavesOnePiecePerItemDealtAfresh)
{
    // The damage is a plain function pointer, which the lambdas below convert to because they
    // capture nothing.
    struct Case {
        const char* what;
        void (*damage)(hom::HOMSwapSaveData& record);
        const char* error;
    };
    // Each row spoils one field of one piece, so the message can only come from that field. In the
    // last row the place is already taken by the fourth piece when the fifth asks for it.
    const Case cases[] = {
        {"a node past the list", [](hom::HOMSwapSaveData& r) { r.pieces[4].node = 99; },
         "Failed to resume minigame due to invalid itemlist node index 99 !!"},
        {"an item the room lacks", [](hom::HOMSwapSaveData& r) { r.pieces[4].name = "nowhere"; },
         "Failed to resume minigame due to missing item 'nowhere' !!"},
        {"a waypoint the layout lacks", [](hom::HOMSwapSaveData& r) { r.pieces[4].waypoint = 7; },
         "Failed to resume minigame due to missing waypoint 7 !!"},
        {"a place held twice", [](hom::HOMSwapSaveData& r) { r.pieces[4].correctSlot = r.pieces[3].correctSlot; },
         "Failed to resume minigame due to invalid place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto first = OpenPicture();
        ASSERT_NE(first, nullptr);
        // Saves a whole record over the one the case before damaged, so each case resumes from a
        // single wrong field.
        ASSERT_TRUE(first->SaveState(first->data));
        first->Close();
        first.reset();
        hom::HOMSwapSaveData* record = Record();
        ASSERT_NE(record, nullptr);
        // The fifth of nine fails: the four before it stay unused.
        c.damage(*record);
        // Cleared after the first opening, which may itself have met the record damaged by the
        // case before. The message looked for must come from the resume below.
        log.Clear();
        auto again = OpenPicture();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(log.Contains(c.error, util::MSG_ERROR));
        ExpectOnePiecePerItem(*again);
        EXPECT_TRUE(again->freshStart) << "dealt afresh";
        // The new deal lists the pieces in the order of the tiles again, so piece 0 has tile 1 and
        // no place in the list is taken by a piece of the broken resume.
        for (size_t i = 0; i < again->pieces.size(); ++i)
            EXPECT_EQ(again->pieces[i]->item, Tile(static_cast<int32_t>(i) + 1));
        again->Close();
    }
}

} // namespace
