// The hall, the room a new game starts in, as the build packs it: its
// scene file, the study's and the cabinet's, the hall's layout, every picture they and
// the item states name, the inventory icons of the things found there, and
// the story tables that only the game reads (checkpoints, keywords), each
// through its own reader and without a complaint in the log.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/file_data.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/rooms/hom_room_loader.h"
#include "hom/save/keyword_data.h"
#include "hom/tables/room_data.h"
#include "platform/d3dx9/image_decode.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// True when exactly one bit is set: 1024 & 1023 is 0, while 1366 & 1365 leaves 1364. Zero is ruled
// out first, as 0 & anything is 0 too, so the (0, 0) that PictureSize gives for a missing picture
// does not pass.
bool IsPowerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

// Gives the tests read access to the packed archive. Entry fetches raw bytes, and PictureSize and
// Run build on it to decode a picture or run a script. GoogleTest makes a new fixture for each
// test, so the archive is loaded again for each one and no state passes between them.
class HallContentTest : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor does
    // not allow that.
    HallContentTest() { EXPECT_TRUE(archive_.Load(std::string(QUILLFEN_BIN_DIR) + "/wy.arc")); }

    // The bytes packed under `path`, looked up by the hash of the path rather than by its text. A
    // missing entry and an empty one both come back as an empty string, and both helpers below
    // take that as missing.
    std::string Entry(const std::string& path)
    {
        vfs::FileData data;
        if (!archive_.ReadEntry(num::HashString(path, true), data))
            return "";
        // The length is passed along because pictures hold zero bytes, at which a plain C string
        // would end. The copy is needed since `data` goes away on return.
        return std::string(reinterpret_cast<const char*>(data.Data()), data.Size());
    }

    // The size of the picture at `path`, (0, 0) when it is missing or no PNG.
    std::pair<uint32_t, uint32_t> PictureSize(const std::string& path)
    {
        const std::string bytes = Entry(path);
        d3dx9::DecodedImage image;
        // The order matters: an empty entry stops here before the decoder is called, and the
        // format is looked at only after decoding succeeded. A picture in another format is
        // refused even if it decodes well.
        if (bytes.empty() ||
            d3dx9::Failed(d3dx9::DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &image)) ||
            image.info.fileFormat != d3dx9::FileFormat::Png)
            return {0, 0};
        return {image.At(0, 0).width, image.At(0, 0).height};
    }

    // Runs the packed script; null (with a failure) when it does not run.
    std::unique_ptr<luaplus::State> Run(const std::string& path)
    {
        const std::string text = Entry(path);
        // ASSERT cannot be used in a function that returns a value, so a missing script is noted
        // here and the code goes on to the run below.
        EXPECT_FALSE(text.empty()) << path << " is not in the archive";
        std::unique_ptr<luaplus::State> state = script::CreateState(false);
        // The state is tested first, since the script call dereferences it.
        if (!state || !script::DoScriptBuffer(*state, {path, text})) {
            // This only records the failure; stopping is left to the callers, which is why each of
            // them puts ASSERT_TRUE on the state before reading globals from it.
            ADD_FAILURE() << path << " does not run";
            return nullptr;
        }
        return state;
    }

    vfs::Archive archive_;
};

// A scene's layers, its pictures and their sizes: every picture is there,
// a power of two on each side (smaller ones are refused by the renderer)
// and at least as large as the layer draws it.
TEST_F(HallContentTest, TheRoomsScenesNameTheirPicturesAtTheDesignSize)
{
    // One scene script and the layer names expected from it, in the order the script lists them.
    struct Scene {
        std::string file;
        std::vector<std::string> names;
    };
    // The names are compared whole and in order, bracketed part included. A layer that is added,
    // renamed or moved in a scene file needs the same change here.
    const std::vector<Scene> scenes = {
        {"hall/hall.lua",
         {"hall_bg", "hall_painting", "hall_door", "hall_chest", "hall_lamp", "hall_oil_can", "hall_key_bow", "hall_key_blade"}},
        {"study/study.lua",
         {"study_bg", "study_exit", "study_old_chest", "study_chest_coin", "old_chest_search[clickzone:none]",
          "study_banner[vanim:banner]", "scholar[biped:scholar_idle]",
          "study_clock", "study_gear_big", "study_gear_small", "study_escapement", "study_hand", "study_lamp",
          "study_lamp_light", "study_garden_door", "study_lever", "study_dial", "study_bell_pull", "study_cabinet",
          "study_cabinet_coin", "study_desk", "study_ink_pot", "desk_lens[zoom:desk_zoom]", "study_desk_cards_box", "study_diary_pages",
          "study_diary[book:study_diary]", "study_gauge[indicator:study_gauge]",
          "study_pennant[softbody:study_pennant]", "study_portrait", "portrait_eyes[eyes:portrait_eyes]", "study_bottle", "study_floor_key",
          "study_reel[stream:study_reel]", "study_reel_button[clickzone:none]",
          "study_window", "study_window_flash", "study_storm[lightning:study_storm]", "study_fireplace",
          "study_fireplace_glow[graphfx:effects/study_fireplace_glow.lua]", "study_smoke[smoke:study_smoke]",
          "study_charm", "study_knob", "study_orb", "study_cat[critter:study/cat.png]", "study_gallery_door",
          "study_note_paper", "study_cipher_box", "study_keeper_lantern",
          // The study's torn letter, a story item.
          "study_letter", "study_chess_board", "study_map", "study_locket"}},
        {"cabinet/cabinet.lua",
         {"cabinet_bg", "cabinet_board", "cabinet_lever_mark", "cabinet_slot_sun", "cabinet_slot_moon", "cabinet_groove",
          "cabinet_knob_goal", "cabinet_drawer", "cabinet_back", "cabinet_puzzle[puzzle:cabinet]", "cabinet_potions",
          "cabinet_timer"}},
        {"desk_cards/desk_cards.lua",
         {"desk_cards_cloth", "desk_cards_hint[text:smallfont]", "desk_cards_eyes[eyes:desk_cards_eyes]"}},
        {"study_note/study_note.lua", {"study_note_sheet", "study_note_line_a[text:smallfont]",
                                       "study_note_line_b[text:smallfont]"}},
        {"study_cipher/study_cipher.lua",
         {"study_cipher_plate", "cipher_window1", "cipher_window2", "cipher_window3", "study_cipher_moon", "study_cipher_star",
          "study_cipher_sun", "study_cipher_clear"}},
        // The close-ups of the swap puzzles.
        {"cabinet_potions/cabinet_potions.lua",
         {"cabinet_potions_shelf", "cabinet_potions_label_red", "cabinet_potions_label_blue",
          "cabinet_potions_label_green", "cabinet_potions_red", "cabinet_potions_blue", "cabinet_potions_green",
          "cabinet_potions_flask", "cabinet_potions_level1", "cabinet_potions_level2", "cabinet_potions_level3",
          "cabinet_potions_drain"}},
        {"attic_beam/attic_beam.lua",
         {"attic_beam_wall", "attic_beam_post", "attic_beam_bar", "attic_beam_pan_left", "attic_beam_pan_right",
          "attic_beam_w2", "attic_beam_w4", "attic_beam_w1", "attic_beam_w5"}},
        {"gallery_rails/gallery_rails.lua",
         {"gallery_rails_board", "gallery_rails_track", "gallery_rails_plate_1", "gallery_rails_plate_2",
          "gallery_rails_plate_3", "gallery_rails_plate_4", "gallery_rails_car_1", "gallery_rails_car_2",
          "gallery_rails_car_3", "gallery_rails_car_4", "gallery_rails_switch_1", "gallery_rails_switch_2",
          "gallery_rails_lamp_1", "gallery_rails_lamp_2", "gallery_rails_lamp_power"}},
        {"garden_dials/garden_dials.lua",
         {"garden_dials_lawn", "garden_dials_mark_a", "garden_dials_mark_b", "garden_dials_mark_c",
          "garden_dials_mark_d", "garden_dials_mark_e", "garden_dials_moon_1", "garden_dials_moon_2",
          "garden_dials_sun", "garden_dials_star", "garden_dials_leaf", "garden_dials_lever_left",
          "garden_dials_lever_right"}},
    };
    for (const Scene& scene : scenes) {
        // Names the scene in each failure reported from this pass, those inside Run included.
        SCOPED_TRACE(scene.file);
        const std::unique_ptr<luaplus::State> state = Run(scene.file);
        // Ends the whole test, so the scenes after one that does not run are not looked at.
        ASSERT_TRUE(state);
        const luaplus::Value info = script::GetGlobal(state.get(), "Info");
        // The fallback of 0 makes an absent field fail the comparison instead of passing
        // unnoticed.
        EXPECT_EQ(script::ReadInt(info, "Width", 0), 1366);
        EXPECT_EQ(script::ReadInt(info, "Height", 0), 768);
        // The folder with its slash: in "hall/hall.lua" the slash is at 4, so the first 5
        // characters, "hall/", are kept. The layers name their pictures relative to it.
        const std::string folder = scene.file.substr(0, scene.file.find('/') + 1);
        const luaplus::Value layers = script::GetGlobal(state.get(), "Layers");
        std::vector<std::string> names;
        // Lua lists count from 1, so the last index is Count() itself.
        for (int32_t i = 1; i <= layers.Count(); ++i) {
            const luaplus::Value layer = layers.Entry(i);
            const std::string name = script::ReadString(layer, "Name", "");
            // Noted before the skip below, so that layers without a picture still take their place
            // in the comparison of names.
            names.push_back(name);
            // The animations draw pictures of their own.
            if (script::ReadString(layer, "Image", "").empty())
                continue;
            const auto [width, height] = PictureSize(folder + script::ReadString(layer, "Image", ""));
            // A picture that is missing or no PNG has the size 0x0 and fails here, with the
            // layer's name and the size in the message.
            EXPECT_TRUE(IsPowerOfTwo(width) && IsPowerOfTwo(height)) << name << ": " << width << "x" << height;
            // Two sizes are kept apart: ImageWidth and ImageHeight must be exactly those of the
            // file, while Width and Height are what the layer draws and may be smaller. A layer
            // 1366 wide in a picture 2048 wide passes.
            EXPECT_EQ(static_cast<int32_t>(width), script::ReadInt(layer, "ImageWidth", 0)) << name;
            EXPECT_EQ(static_cast<int32_t>(height), script::ReadInt(layer, "ImageHeight", 0)) << name;
            EXPECT_GE(static_cast<int32_t>(width), script::ReadInt(layer, "Width", 0)) << name;
            EXPECT_GE(static_cast<int32_t>(height), script::ReadInt(layer, "Height", 0)) << name;
            // An absent Width reads as 0, which the comparison with the picture's width would let
            // through; this one catches it.
            EXPECT_GT(script::ReadInt(layer, "Width", 0), 0) << name;
        }
        // Compares length, spelling and order in one go, so an extra layer fails as a missing one
        // does.
        EXPECT_EQ(names, scene.names);
    }
    // The pictures the hall's item states switch to lie beside the scene.
    EXPECT_EQ(PictureSize("hall/chest_open.png"), PictureSize("hall/chest.png"));
    EXPECT_EQ(PictureSize("hall/lamp_lit.png"), PictureSize("hall/lamp.png"));
    EXPECT_EQ(PictureSize("study/old_chest_open.png"), PictureSize("study/old_chest.png"));
    EXPECT_EQ(PictureSize("study/lamp_lit.png"), PictureSize("study/lamp.png"));
    EXPECT_EQ(PictureSize("cabinet/drawer_open.png"), PictureSize("cabinet/drawer.png"));
}

TEST_F(HallContentTest, TheHallsLayoutMarksItsFindsAndTheChest)
{
    const std::unique_ptr<luaplus::State> state = Run("layouts/hall.lua");
    ASSERT_TRUE(state);
    const luaplus::Value settings = script::GetGlobal(state.get(), "Settings");
    EXPECT_EQ(script::ReadInt(settings, "OrigWidth", 0), 1366);
    EXPECT_EQ(script::ReadInt(settings, "OrigHeight", 0), 768);
    const luaplus::Value waypoints = script::GetGlobal(state.get(), "Waypoints");
    // A set drops repeats, so its size at the end tells whether the UIDs differ: 1, 2, 2, 3 would
    // leave three. An absent UID reads as 0 and counts as one value.
    std::set<int32_t> uids;
    for (int32_t i = 1; i <= waypoints.Count(); ++i) {
        const luaplus::Value waypoint = waypoints.Entry(i);
        uids.insert(script::ReadInt(waypoint, "UID", 0));
        // Positions are fractions of the room, from 0 to 1 with both ends allowed. The fallback
        // lies outside that range, so a waypoint without a position fails.
        const math::Vec2 pos = script::ReadVec2(waypoint, "Pos", math::Vec2(-1.0f, -1.0f));
        EXPECT_TRUE(pos.x >= 0 && pos.x <= 1 && pos.y >= 0 && pos.y <= 1) << "waypoint " << i;
    }
    EXPECT_EQ(uids.size(), 4u) << "four waypoints with distinct UIDs";
    const luaplus::Value volumes = script::GetGlobal(state.get(), "Volumes");
    // Must hold before the next line reads the first entry.
    ASSERT_EQ(volumes.Count(), 1);
    EXPECT_EQ(script::ReadInt(volumes.Entry(1), "Type", 0), 1);
}

// Each thing that goes into the inventory has its two icons as named
// sprites whose pictures are packed.
TEST_F(HallContentTest, EveryFindHasItsInventoryIcons)
{
    const std::unique_ptr<luaplus::State> state = Run("ui/sprites.lua");
    ASSERT_TRUE(state);
    const luaplus::Value sprites = script::GetGlobal(state.get(), "Sprites");
    for (const char* item : {"hall_key_bow", "hall_key_blade", "hall_oil_can", "chest_key", "old_locket"}) {
        for (const char* size : {"_sm", "_lg"}) {
            // For example "icon_chest_key_sm" and "icon_chest_key_lg"; five items in two sizes
            // make ten sprites.
            const std::string name = std::string("icon_") + item + size;
            std::string file;
            // The scan runs to the end of the list, so of several sprites with the same name the
            // last one gives the file.
            for (int32_t i = 1; i <= sprites.Count(); ++i)
                if (script::ReadString(sprites.Entry(i), "Name", "") == name)
                    file = script::ReadString(sprites.Entry(i), "ImageFile", "");
            ASSERT_FALSE(file.empty()) << name;
            // The sprite's file is a full path in the archive, with no folder put before it as for
            // a scene's layers. A width of 0 means the picture is missing or no PNG.
            EXPECT_NE(PictureSize(file).first, 0u) << name << ": " << file;
        }
    }
}

// The rooms' own scene reader takes the hall, the study, the cabinet and
// the gallery with its authoring checks on and finds nothing to report;
// the hall's thumbnail on maps and hints is its wall picture, drawn at the
// design size.
TEST(HallScene, TheRoomReaderTakesTheScenesWithoutComplaint)
{
    // Set up before any reading, so that the count further down covers all four scenes.
    testkit::LogCapture log;
    testkit::MemoryScriptSource files;
    files.Put(hom::RoomData::kFile, testkit::ReadDemoFile("infos/room.lua"));
    for (const char* file : {"hall/hall.lua", "study/study.lua", "cabinet/cabinet.lua", "gallery/gallery.lua"})
        files.Put(file, testkit::ReadDemoFile(file));

    hom::RoomScene hall;
    // The scene's path comes from the room table, not from a literal, so the table's row is tested
    // along with the scene it points to.
    ASSERT_TRUE(hom::LoadRoomScene(hom::RoomData::Get().Find("hall")->file, hall, true)) << log.All();
    EXPECT_EQ(hall.width, 1366);
    EXPECT_EQ(hall.height, 768);
    // Guards the indexing below. The counts for the hall, the study and the cabinet match the name
    // lists in the scenes test above, so a new layer changes both places; the gallery is only
    // counted here.
    ASSERT_EQ(hall.layers.size(), 8u);
    EXPECT_EQ(hall.layers[0].name, "hall_bg");
    EXPECT_EQ(hall.layers[0].layer, 100) << "the walls lie furthest back";
    hom::RoomScene study;
    ASSERT_TRUE(hom::LoadRoomScene(hom::RoomData::Get().Find("study")->file, study, true)) << log.All();
    EXPECT_EQ(study.layers.size(), 52u) << "with the torn letter, the chess board, the map, the locket and the cabinet's coin";
    hom::RoomScene cabinet;
    ASSERT_TRUE(hom::LoadRoomScene(hom::RoomData::Get().Find("cabinet")->file, cabinet, true)) << log.All();
    EXPECT_EQ(cabinet.layers.size(), 12u);
    hom::RoomScene gallery;
    ASSERT_TRUE(hom::LoadRoomScene(hom::RoomData::Get().Find("gallery")->file, gallery, true)) << log.All();
    EXPECT_EQ(gallery.layers.size(), 63u) << "with the glint over the panel";
    // Checked once, after the last scene, so a complaint about any of the four fails here and the
    // printed log tells which.
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 0) << log.All();

    std::string image;
    math::Vec2 offset, scale;
    ASSERT_TRUE(hom::GetRoomImage("hall", image, hom::kRoomThumbnail, &offset, &scale));
    EXPECT_EQ(image, "hall/hall_bg.png");
    // The scale is the part of the picture that is drawn: 1366 of 2048 pixels across, about 0.667,
    // and 768 of 1024 down, 0.75.
    EXPECT_FLOAT_EQ(scale.x, 1366.0f / 2048.0f);
    EXPECT_FLOAT_EQ(scale.y, 768.0f / 1024.0f);
}

// Tables the game reads only once a room is played: the checkpoints of
// the hall come first in the first chapter, and the hall's keywords belong
// to the player's profile.
TEST(HallStoryTables, CheckpointsAndKeywordsReadCleanly)
{
    testkit::LogCapture log;
    testkit::MemoryScriptSource files;
    // Both tables are put in place before the first Get() below asks for them.
    files.Put(checkpoint::CheckpointData::kFile, testkit::ReadDemoFile("infos/checkpoints.lua"));
    files.Put(HOMKeywordData::kFile, testkit::ReadDemoFile("infos/keywords.lua"));

    const checkpoint::CheckpointData& checkpoints = checkpoint::CheckpointData::Get();
    const checkpoint::CheckpointGroup* chapter = checkpoints.FindGroup("chapter1");
    ASSERT_NE(chapter, nullptr);
    // At least three, so the chapter can grow at its end; the order of its first two members is
    // fixed by the checks that follow.
    ASSERT_GE(chapter->members.size(), 3u);
    EXPECT_EQ(chapter->members[0]->Name, "enter_hall");
    EXPECT_EQ(chapter->members[1]->Events, "invitem[chest_key]") << "the key made of its halves";
    // Looked up by its own name this time, without going through the chapter, so its place among
    // the members is left open.
    const checkpoint::CheckpointInfo* open = checkpoints.Find("open_hall_chest");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Events, "keyword[hall_chest_open]") << "set when the made key is used on the chest";

    const HOMKeywordData& keywords = HOMKeywordData::Get();
    EXPECT_TRUE(keywords.IsLocal("visited_hall"));
    EXPECT_TRUE(keywords.IsLocal("hall_chest_open"));
    // Stricter than the scenes' test, which counts bad data alone: here a mere warning fails as
    // well.
    for (int32_t level : {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING})
        EXPECT_EQ(log.Count("", level), 0) << log.All();
}

} // namespace
