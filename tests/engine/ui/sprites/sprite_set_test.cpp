// The sprite-set registry: Lua sprite tables, page crops, frame windows and
// the clock of real instances, binary record files written here and read
// back, damaged ones refused, and what a UI sprite sees of the set.
#include "engine/ui/sprites/sprite_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/ui/sprites/ui_sprite.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using uitest::kScreenH;
using uitest::kScreenW;

// One record of a binary sprite file, as the test writes it.
struct Record {
    std::string name;
    std::string file;
    // Written in this order; index 2 comes back as uvMax.x and index 3 as uvMax.y, so the defaults
    // cover the whole picture.
    float uv[6] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f};
    int32_t frames = 1, fps = 10, clipX = 0, clipY = 0;
    uint32_t flags = 0;
    // The reader keeps setIndex as written but starts refCount at 0, because no sprite holds an
    // instance that has just been read.
    int32_t setIndex = 0, refCount = 0;
    // Deliberately not zero: the field takes up four bytes of the record, and a reader that took
    // it for a real page would fail the null page check in BinaryFilesReadBackFieldByField.
    uint32_t pagePointer = 0xDEADBEEFu;
};

// Shifts the bytes out lowest first, so the file is the same whatever the byte order of the
// machine: 3 becomes 03 00 00 00.
void PutU32(std::string& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A field is always 64 bytes, padded with zeros, and longer text is cut. Text of exactly 64
// characters fills it and leaves no terminating zero, which the "unterminated" record below relies
// on.
void PutText(std::string& out, const std::string& text)
{
    std::string field(64, '\0');
    std::memcpy(field.data(), text.data(), std::min<size_t>(text.size(), 64));
    out += field;
}

// Builds a 12-byte header (magic, version, count) and then 184 bytes for each record: two texts of
// 64, the pointer, 24 bytes of uv, four integers, flags, setIndex and refCount. Two records
// therefore make 380 bytes. The order of the writes is the format, so moving one shifts each field
// after it. The last two parameters let a test write a header that must be refused.
std::string BinaryFile(const std::vector<Record>& records, uint32_t magic = ui::SpriteSet::kBinaryMagic,
                       uint32_t version = 1)
{
    std::string out;
    PutU32(out, magic);
    PutU32(out, version);
    PutU32(out, static_cast<uint32_t>(records.size()));
    for (const Record& r : records) {
        PutText(out, r.name);
        PutText(out, r.file);
        PutU32(out, r.pagePointer);
        for (float f : r.uv) {
            uint32_t bits;
            // Copies the bit pattern, since a cast of the value would round it and reading a float
            // through an integer pointer is undefined. 1.0f goes out as 0x3F800000.
            std::memcpy(&bits, &f, 4);
            PutU32(out, bits);
        }
        for (int32_t v : {r.frames, r.fps, r.clipX, r.clipY})
            PutU32(out, static_cast<uint32_t>(v));
        PutU32(out, r.flags);
        PutU32(out, static_cast<uint32_t>(r.setIndex));
        PutU32(out, static_cast<uint32_t>(r.refCount));
    }
    return out;
}

class SpriteSetTest : public ::testing::Test {
protected:
    // Makes this set the one that sprites find their instances in, then supplies the pictures. The
    // strip and the column each divide into four frames of 64 x 64, one sideways and one
    // downwards.
    SpriteSetTest()
    {
        ui::SpriteRegistry::Install(&set);
        gfx.pictures["ui/strip.png"] = testkit::SolidPicture(256, 64, 0xFFFFFFFFu);
        gfx.pictures["ui/column.png"] = testkit::SolidPicture(64, 256, 0xFFFFFFFFu);
        gfx.pictures["ui/icon.png"] = testkit::SolidPicture(32, 32, 0xFFFFFFFFu);
    }
    // Runs before the members are destroyed, so the registry never points at a dead set. The
    // deferral flag is global and is put back so that no test leaves it on for the next.
    ~SpriteSetTest() override
    {
        ui::SpriteRegistry::Install(nullptr);
        ui::DeferImageLoading = false;
    }

    // Wraps the entries in a Sprites table, stores it under the file name and loads it from there.
    // The set ignores a name it has already loaded, so a second call with the same name has an
    // effect only after Clear.
    void LoadTable(const std::string& file, const std::string& entries)
    {
        scripts.Put(file, "Sprites = {\n" + entries + "\n}\n");
        set.LoadSpriteSet(file);
    }

    // Members are destroyed in reverse order: the set goes first, while the graphics, the scripts
    // and the log it may still use exist.
    testkit::RecordingGraphics gfx{kScreenW, kScreenH};
    testkit::MemoryScriptSource scripts;
    testkit::LogCapture log;
    ui::SpriteSet set;
};

TEST_F(SpriteSetTest, TablesGiveFrameCountsRatesAndFlags)
{
    // Covers the signs and the gaps: a negative FrameTime counts as its absolute value, a negative
    // SpriteC means frames stacked downwards, and an entry without SpriteC or one that is no table
    // is passed over without stopping the rest.
    LoadTable("ui/sprites.lua", R"(
        { Name = "strip", ImageFile = "ui/strip.png", SpriteC = 4, FrameTime = -12, FlipU = true },
        { Name = "column", ImageFile = "ui/column.png", SpriteC = -4 },
        { Name = "skipped", ImageFile = "ui/icon.png" },
        "not a table",
        { Name = "icon", ImageFile = "ui/icon.png", SpriteC = 1, Force = true, ClipX = 2 },
    )");

    // Five entries, less "skipped" and the bare string.
    ASSERT_EQ(set.Count(), 3u);
    // The table says "strip": names are matched without regard to case.
    ui::SpriteInstance* strip = set.FindInstance("STRIP");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->frameCount, 4);
    EXPECT_EQ(strip->framesPerSecond, 12);
    EXPECT_TRUE(strip->Has(ui::SpriteInstance::kFlipU));
    EXPECT_TRUE(strip->Has(ui::SpriteInstance::kNoCrop));
    EXPECT_EQ(strip->setIndex, 0);
    ASSERT_NE(strip->page, nullptr);
    // A frame is 256 / 4 = 64 pixels wide, given as a fraction of the screen's width.
    EXPECT_FLOAT_EQ(strip->GetFrameSize().x, 64.0f / kScreenW);

    ui::SpriteInstance* column = set.FindInstance("column");
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->frameCount, 4);
    // No FrameTime in the entry, so the rate is the default of 10.
    EXPECT_EQ(column->framesPerSecond, 10);
    EXPECT_TRUE(column->Has(ui::SpriteInstance::kVertical));
    // Stacked frames keep the page's full width of 64 and divide its height, 256 / 4 = 64.
    EXPECT_FLOAT_EQ(column->GetFrameSize().x, 64.0f / kScreenW);
    EXPECT_FLOAT_EQ(column->GetFrameSize().y, 64.0f / kScreenH);

    ui::SpriteInstance* icon = set.FindInstance("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Has(ui::SpriteInstance::kForce));
    EXPECT_FALSE(icon->Has(ui::SpriteInstance::kNoCrop));
    EXPECT_TRUE(icon->page->GetSurface()->persistent);
    EXPECT_EQ(set.LoadedFiles(), std::vector<std::string>{"ui/sprites.lua"});
}

TEST_F(SpriteSetTest, NamesAndFilesKeepTheirLast63Characters)
{
    const std::string name63(63, 'n');
    // 64 characters, one too many. The odd first letter shows which end is cut: only the X may go.
    const std::string name64 = "X" + std::string(63, 'm');
    const std::string dir62 = std::string(53, 'd') + "/icon.png"; // 62 characters
    // Supplied with and without the leading slash, so that the page is found in either spelling;
    // an entry whose picture is missing would not be registered.
    gfx.pictures["/" + dir62] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
    gfx.pictures[dir62] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
    const std::string file63 = "/" + dir62;
    // Two characters and 62 make 64; without its first character it is exactly file63, which is
    // what the second instance must hold.
    const std::string file64 = "x/" + dir62;
    LoadTable("ui/long.lua", "{ Name = '" + name63 + "', ImageFile = '" + file63 + "', SpriteC = 1 },\n" +
                                 "{ Name = '" + name64 + "', ImageFile = '" + file64 + "', SpriteC = 1 },");

    ui::SpriteInstance* whole = set.FindInstance(name63);
    ASSERT_NE(whole, nullptr) << log.All();
    EXPECT_EQ(whole->name, name63);
    EXPECT_EQ(whole->file, file63);
    // The longer ones are stored (and so found) by their last 63 characters.
    ui::SpriteInstance* cut = set.FindInstance(name64.substr(1));
    ASSERT_NE(cut, nullptr) << log.All();
    EXPECT_EQ(cut->name, name64.substr(1));
    EXPECT_EQ(cut->file, file63);
}

TEST_F(SpriteSetTest, DuplicatesMissingImagesAndRepeatedFilesAreReported)
{
    LoadTable("ui/a.lua", R"(
        { Name = "icon", ImageFile = "ui/icon.png", SpriteC = 1 },
        { Name = "ICON", ImageFile = "ui/strip.png", SpriteC = 1 },
        { Name = "gone", ImageFile = "ui/gone.png", SpriteC = 1 },
        { Name = "gone_fr", ImageFile = "ui/gone.png", SpriteC = 1, Localized = true },
    )");
    // Of the four entries only the first stays. The duplicate differs in case alone and does not
    // replace it, and entries whose picture cannot be found are dropped when pages load at once.
    EXPECT_EQ(set.Count(), 1u);
    EXPECT_EQ(set.FindInstance("icon")->file, "ui/icon.png");
    EXPECT_TRUE(log.Contains("Duplicate sprite found ICON(ui/strip.png). Already exists as (ui/icon.png",
                             util::MSG_ERROR));
    EXPECT_TRUE(log.Contains("Missing Sprite gone : ui/gone.png", util::MSG_ERROR));
    EXPECT_TRUE(log.Contains("Missing Sprite gone_fr : ui/gone.png", util::MSG_ERROR));

    log.Clear();
    set.LoadSpriteSet("ui/a.lua");
    EXPECT_TRUE(log.Contains("Sprite set already loaded, ignoring: ui/a.lua", util::MSG_COMMENT));
    set.LoadSpriteSet("ui/none.lua");
    EXPECT_TRUE(log.Contains("Unable to load Sprite set ui/none.lua!", util::MSG_ERROR));
    // Neither the repeated file nor the one that could not be read adds to the list.
    EXPECT_EQ(set.LoadedFiles().size(), 1u);
    EXPECT_EQ(set.Count(), 1u);
}

TEST_F(SpriteSetTest, OnDemandPagesLoadWhenFound)
{
    // Has to be set before the table is loaded, because that is when pages are otherwise fetched.
    set.loadOnDemand = true;
    LoadTable("ui/lazy.lua", R"({ Name = "lazy", ImageFile = "ui/icon.png", SpriteC = 1 },
                                 { Name = "absent", ImageFile = "ui/gone.png", SpriteC = 1 },
                                 { Name = "now", ImageFile = "ui/strip.png", SpriteC = 1, Force = true },)");
    // "absent" counts too: its picture has not been asked for yet, so nothing is known to be wrong
    // with it.
    EXPECT_EQ(set.Count(), 3u);
    // Must be checked before the look-up below, which is what fetches the page.
    EXPECT_EQ(std::count(gfx.imagesRequested.begin(), gfx.imagesRequested.end(), "ui/icon.png"), 0);
    ui::SpriteInstance* lazy = set.FindInstance("lazy");
    ASSERT_NE(lazy->page, nullptr);
    ui::SpriteInstance* absent = set.FindInstance("absent");
    EXPECT_EQ(absent->page, nullptr);
    // The instance stays registered after the failure, and this flag is what marks it as already
    // tried.
    EXPECT_TRUE(absent->Has(ui::SpriteInstance::kLoadFailed));
    set.FindInstance("absent"); // a failed page is not tried again
    EXPECT_EQ(std::count(gfx.imagesRequested.begin(), gfx.imagesRequested.end(), "ui/gone.png"), 1);
}

TEST_F(SpriteSetTest, CropsAreCheckedAgainstThePage)
{
    // One crop and its outcome: the message and level expected in the log, the clip values left in
    // the instance, and the far texture edge that results.
    struct Case {
        int32_t clipX, clipY;
        uint32_t flags;
        const char* message; // "" for none
        int32_t level;
        int32_t keptX, keptY;
        float uMax, vMax;
    };
    // The page is 32 x 32, so a clip of 8, 4 leaves 24 / 32 and 28 / 32. A clip that is negative
    // or reaches the page's size is reported and set back to 0, restoring the full edge. A
    // localised sprite is reported as well but keeps its clip: 32 of 32 leaves a width of 0.
    const Case cases[] = {
        {0, 0, 0, "", 0, 0, 0, 1.0f, 1.0f},
        {8, 4, 0, "", 0, 8, 4, 24.0f / 32, 28.0f / 32},
        {32, 0, 0, "Error: ui/icon.png ClipX equal to or more than width!!", util::MSG_ERROR, 0, 0, 1.0f, 1.0f},
        {32, 0, ui::SpriteInstance::kLocalized, "ClipX equal to or more than width!!", util::MSG_ERROR, 32, 0, 0.0f,
         1.0f},
        {20, 0, 0, "", 0, 20, 0, 12.0f / 32, 1.0f}, // square page, clipY under half: no warning
        {20, 20, 0, "Warning: ui/icon.png ClipX more than half image width, could have cropped further!",
         util::MSG_WARNING, 20, 20, 12.0f / 32, 12.0f / 32},
        {0, -3, 0, "Error: ui/icon.png ClipY is negative!!", util::MSG_BADDATA, 0, 0, 1.0f, 1.0f},
        {0, 40, 0, "Error: ui/icon.png ClipY equal to or more than height!!", util::MSG_ERROR, 0, 0, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clipX) + "," + std::to_string(c.clipY));
        log.Clear();
        // A new instance for each case, since LoadPage changes the clip and the texture edges. It
        // is handed over directly and never registered in the set.
        ui::SpriteInstance instance;
        instance.file = "ui/icon.png";
        instance.clipX = c.clipX;
        instance.clipY = c.clipY;
        instance.flags = c.flags;
        // A localised page is looked up in the language folder under its bare file name, not in
        // "ui/".
        if (c.flags & ui::SpriteInstance::kLocalized)
            gfx.pictures["english/icon.png"] = testkit::SolidPicture(32, 32, 0xFFFFFFFFu);
        set.LoadPage(instance);
        ASSERT_NE(instance.page, nullptr);
        if (*c.message)
            EXPECT_TRUE(log.Contains(c.message, c.level)) << log.All();
        else
            EXPECT_FALSE(log.Contains("Clip")) << log.All();
        EXPECT_EQ(instance.clipX, c.keptX);
        EXPECT_EQ(instance.clipY, c.keptY);
        EXPECT_FLOAT_EQ(instance.uvMax.x, c.uMax);
        EXPECT_FLOAT_EQ(instance.uvMax.y, c.vMax);
        // Half a texel of the 32-pixel page, whatever the crop did.
        EXPECT_FLOAT_EQ(instance.inset.x, 0.5f / 32);
    }
}

TEST_F(SpriteSetTest, FramesAndTheClock)
{
    LoadTable("ui/frames.lua", R"(
        { Name = "strip", ImageFile = "ui/strip.png", SpriteC = 4, FrameTime = 8, ClipX = 64 },
        { Name = "flipped", ImageFile = "ui/icon.png", SpriteC = 1, FlipU = true },
    )");
    ui::SpriteInstance& strip = *set.FindInstance("strip");
    math::Vec2 uv0, uv1;
    // A clip of 64 on a page 256 wide leaves u from 0 to 0.75, shared by four frames of 0.1875
    // each. Frame 1 thus runs from 0.1875 to 0.375.
    strip.GetFrameUV(1, uv0, uv1);
    EXPECT_FLOAT_EQ(uv0.x, 0.75f * 0.25f);
    EXPECT_FLOAT_EQ(uv1.x, 0.75f * 0.5f);
    EXPECT_FLOAT_EQ(uv1.y, 1.0f);
    // 0.4 s at 8 frames a second is 3.2, so frame 3 shows, starting at u = 0.5625.
    strip.GetFrameUVAtTime(0.4f, uv0, uv1); // frame 3
    EXPECT_FLOAT_EQ(uv0.x, 0.75f * 0.75f);

    const ui::SpriteInstance& flipped = *set.FindInstance("flipped");
    // FlipU is done by exchanging the two u edges, so uvMin may be greater than uvMax.
    EXPECT_FLOAT_EQ(flipped.uvMin.x, 1.0f);
    EXPECT_FLOAT_EQ(flipped.uvMax.x, 0.0f);

    // Four frames at 8 per second, looping, by an eighth of a second.
    int32_t loops = 0;
    // Four frames at 8 a second last 0.5 s. Each fourth step reaches that end: Advance returns
    // false, adds a loop and starts again from 0. The step of 0.125 is exact in binary, so the sum
    // meets 0.5 without rounding.
    float time = 0.0f;
    std::vector<bool> results;
    for (int i = 0; i < 8; ++i)
        results.push_back(strip.Advance(loops, time, 0.125f, true));
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, false, true, true, true, false}));
    EXPECT_EQ(loops, 2);
    EXPECT_FLOAT_EQ(time, 0.0f);

    // Without looping the clock holds at the end.
    loops = 0;
    time = 0.0f;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(strip.Advance(loops, time, 0.125f, false));
    // The fourth step reaches 0.5 and returns false once. The next one returns true again, leaves
    // the clock at 0.5 and counts no further loop.
    EXPECT_FALSE(strip.Advance(loops, time, 0.125f, false));
    EXPECT_TRUE(strip.Advance(loops, time, 0.125f, false));
    EXPECT_FLOAT_EQ(time, 0.5f);
    EXPECT_EQ(loops, 1);
}

TEST_F(SpriteSetTest, SpritesBindInstancesThroughTheRegistry)
{
    LoadTable("ui/bound.lua", R"({ Name = "strip", ImageFile = "ui/strip.png", SpriteC = 4 },)");
    {
        // The inner block ends the sprite's life, so that the count after it shows its destructor
        // releasing the instance.
        ui::UISprite sprite;
        sprite.Create("strip", math::Vec2(0, 0), math::Vec2(1, 1), false);
        ASSERT_EQ(sprite.instance, set.FindInstance("strip"));
        EXPECT_EQ(sprite.instance->refCount, 1);
        // Create was given a size of (1, 1), yet the sprite takes the size of one frame of the
        // strip.
        EXPECT_FLOAT_EQ(sprite.size.x, 64.0f / kScreenW);
    }
    EXPECT_EQ(set.FindInstance("strip")->refCount, 0);
}

TEST_F(SpriteSetTest, BinaryFilesReadBackFieldByField)
{
    testkit::TempDir dir;
    Record strip{"strip", "ui/strip.png"};
    strip.uv[2] = 0.75f;
    strip.frames = 4;
    strip.fps = 8;
    strip.clipX = 64;
    strip.setIndex = 3;
    strip.refCount = 7;
    // FlipV must survive the reading and LoadFailed must not: it belongs to the run that wrote the
    // file, and keeping it would stop the page from being tried here.
    strip.flags = ui::SpriteInstance::kFlipV | ui::SpriteInstance::kLoadFailed;
    Record icon{"icon", "ui/icon.png"};
    icon.flags = ui::SpriteInstance::kForce;
    // Fills the name field to its last byte with no zero after it, so the reader has to end the
    // name itself, at 63 characters.
    Record unterminated{std::string(64, 'u'), "ui/icon.png"};
    ASSERT_TRUE(dir.WriteFile("sprites.bin", BinaryFile({strip, icon, unterminated})));

    ASSERT_TRUE(set.LoadBinary(dir.Join("sprites.bin"))) << log.All();
    EXPECT_EQ(set.Count(), 3u);
    const ui::SpriteInstance* read = set.FindInstance("strip");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->file, "ui/strip.png");
    EXPECT_FLOAT_EQ(read->uvMax.x, 0.75f);
    EXPECT_FLOAT_EQ(read->uvMax.y, 1.0f);
    EXPECT_EQ(read->frameCount, 4);
    EXPECT_EQ(read->framesPerSecond, 8);
    EXPECT_EQ(read->clipX, 64);
    EXPECT_EQ(read->setIndex, 3);
    EXPECT_EQ(read->refCount, 0);
    EXPECT_EQ(read->flags, static_cast<uint32_t>(ui::SpriteInstance::kFlipV));
    // The record held 0xDEADBEEF here; the reader ignores it, and a record that is not forced gets
    // no page on loading.
    EXPECT_EQ(read->page, nullptr);
    // Forced records load at once.
    EXPECT_NE(set.FindInstance("icon")->page, nullptr);
    EXPECT_NE(set.FindInstance(std::string(63, 'u')), nullptr);
}

TEST_F(SpriteSetTest, BinaryFilesKeepInstancesThatSpritesHold)
{
    testkit::TempDir dir;
    LoadTable("ui/held.lua", R"({ Name = "held", ImageFile = "ui/icon.png", SpriteC = 1 },
                                 { Name = "free", ImageFile = "ui/icon.png", SpriteC = 1 },)");
    // Holding "held" raises its count to 1, while "free" stays at 0; that is the only difference
    // between the two when the file is read.
    ui::UISprite sprite;
    sprite.Create("held", math::Vec2(0, 0), math::Vec2(1, 1), false);
    ui::SpriteInstance* held = set.FindInstance("held");

    ASSERT_TRUE(dir.WriteFile("a.bin", BinaryFile({{"held", "ui/strip.png"}, {"free", "ui/strip.png"},
                                                   {"new", "ui/column.png"}})));
    ASSERT_TRUE(set.LoadBinary(dir.Join("a.bin")));
    EXPECT_EQ(set.FindInstance("held"), held);
    // The file's record for a name in use is passed over, as replacing the instance would leave
    // the sprite with a dead pointer. "free" has no holder and takes the new record.
    EXPECT_EQ(held->file, "ui/icon.png");
    EXPECT_EQ(set.FindInstance("free")->file, "ui/strip.png");
    EXPECT_EQ(set.FindInstance("new")->file, "ui/column.png");
    EXPECT_EQ(sprite.instance, held);
}

// The end of a run empties the set while a sprite of a longer-lived owner
// may still hold an instance: that instance stays whole (without its page)
// until the sprite lets it go, and the next run's files register anew.
TEST_F(SpriteSetTest, ClearingKeepsTheInstancesThatSpritesStillHold)
{
    const char* const table = R"({ Name = "held", ImageFile = "ui/icon.png", SpriteC = 1 },
                                 { Name = "free", ImageFile = "ui/icon.png", SpriteC = 1 },)";
    LoadTable("ui/run.lua", table);
    ui::UISprite sprite;
    sprite.Create("held", math::Vec2(0, 0), math::Vec2(1, 1), false);
    ui::SpriteInstance* held = sprite.instance;
    ASSERT_NE(held, nullptr);

    // Forgets the loaded file names as well as the instances; otherwise the second LoadTable below
    // would be ignored as a repeat.
    set.Clear();
    EXPECT_EQ(set.Count(), 0u);
    EXPECT_EQ(set.FindInstance("held"), nullptr);
    ASSERT_EQ(sprite.instance, held);
    EXPECT_EQ(held->name, "held") << "the held instance is still whole";
    EXPECT_EQ(held->refCount, 1);
    EXPECT_EQ(held->page, nullptr) << "the finished run's page is gone";

    LoadTable("ui/run.lua", table);
    EXPECT_EQ(set.Count(), 2u) << "the next run reads its files again";
    ui::SpriteInstance* fresh = set.FindInstance("held");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, held);
    // The sprite still points at the old instance. Creating it again looks the name up anew, binds
    // the fresh one and gives back its count on the old.
    sprite.Create("held", math::Vec2(0, 0), math::Vec2(1, 1), false);
    EXPECT_EQ(sprite.instance, fresh);
    EXPECT_EQ(fresh->refCount, 1);
    EXPECT_EQ(held->refCount, 0) << "the sprite counted itself out of the kept one";
}

TEST_F(SpriteSetTest, DamagedBinaryFilesAreRefused)
{
    testkit::TempDir dir;
    const std::string good = BinaryFile({{"one", "ui/icon.png"}, {"two", "ui/icon.png"}});
    std::string countTooHigh = good;
    // Byte 8 is the lowest byte of the count, after four of magic and four of version: the header
    // now claims three records where two follow.
    countTooHigh[8] = 3;
    std::string hugeCount = good;
    // Byte 11 is the highest byte of the count, which becomes 0x7F000002. Multiplied by 184 bytes
    // a record it no longer fits 32 bits, so the size check must not wrap round.
    hugeCount[11] = '\x7f';
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header only cut", good.substr(0, 10)},
        {"wrong magic", BinaryFile({{"one", "ui/icon.png"}}, 0x24505449u)},
        {"wrong version", BinaryFile({{"one", "ui/icon.png"}}, ui::SpriteSet::kBinaryMagic, 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"one byte long", good + "x"},
        {"count above the records", countTooHigh},
        {"huge count", hugeCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        ASSERT_TRUE(dir.WriteFile("bad.bin", c.bytes));
        EXPECT_FALSE(set.LoadBinary(dir.Join("bad.bin")));
        // Nothing is registered even where the first record is whole, as in the file one byte
        // short: a file is taken completely or not at all.
        EXPECT_EQ(set.Count(), 0u);
        EXPECT_TRUE(log.Contains("Unable to load sprite binary", util::MSG_ERROR)) << log.All();
    }
    EXPECT_FALSE(set.LoadBinary(dir.Join("missing.bin")));
}

TEST_F(SpriteSetTest, LocalisedPagesComeFromTheLanguageFolderAndGoOnAChange)
{
    // The entry's path is "Ui\Flag.PNG": its folder gives way to the language's, and the name is
    // looked up in lower case.
    gfx.pictures["english/flag.png"] = testkit::SolidPicture(16, 16, 0xFFFFFFFFu);
    LoadTable("ui/loc.lua", R"({ Name = "flag", ImageFile = "Ui\\Flag.PNG", SpriteC = 1, Localized = true },)");
    ui::SpriteInstance* flag = set.FindInstance("flag");
    ASSERT_NE(flag, nullptr) << log.All();
    ASSERT_NE(flag->page, nullptr);
    // Only the page goes. The instance stays registered, so the pointer remains valid and LoadPage
    // can fetch the picture again.
    set.DropLocalizedPages();
    EXPECT_EQ(flag->page, nullptr);
    set.LoadPage(*flag);
    EXPECT_NE(flag->page, nullptr);
}

} // namespace
