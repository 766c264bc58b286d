// The sprite item on the recording renderer: which picture Init prefers
// (a localized sprite-set entry over the image file, with this game's
// switches, and an entry named without extension), the natural size for a layout without one, the warnings for
// a rectangle larger than its texture, the error for a picture that does
// not load, the texture window across image changes, the mask rules of the
// record, the uv sprite's named window, and the "sprite" kind that start-up
// registers for the layout loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/sprites/sprite_set.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// The registry holds the address of the member set, so SetUp installs it before an item is made
// and TearDown takes it out before the members are destroyed. A test adds entries to the set,
// makes items in the room, and reads the result from the item's picture and the captured log.
// Pixel sizes turn into fractions of the 1000 x 500 screen.
class SpriteItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kindskit::LoadTables();
        ui::SpriteRegistry::Install(&set);
        gfx.pictures["room/chest.png"] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
        // Differs from the chest's 100 x 50 on purpose: after a switch to the rug, a size of 0.1
        // can be the item's, while the rug's own width would be 40 / 1000 = 0.04.
        gfx.pictures["room/rug.png"] = testkit::SolidPicture(40, 20, 0xFFFFFFFFu);
        gfx.pictures["ui/sprites.png"] = testkit::SolidPicture(64, 32, 0xFFFFFFFFu);
        gfx.pictures["ui/flame.png"] = testkit::SolidPicture(128, 32, 0xFFFFFFFFu);
        // Localized pages come from the language's folder.
        gfx.pictures["english/sprites.png"] = testkit::SolidPicture(64, 32, 0xFFFFFFFFu);
        // Image file names are looked up under this folder, so "chest.png" is asked for as
        // "room/chest.png".
        room.folder = "room";
    }
    void TearDown() override { ui::SpriteRegistry::Install(nullptr); }

    // The default size equals that of chest.png, so no size warning appears unless a test asks for
    // another. The item then covers 0.01 to 0.11 across and 0.04 to 0.14 down, which the hit tests
    // below rely on.
    hom::HOMItemSprite* Make(const std::string& name, const std::string& image, int32_t w = 100, int32_t h = 50,
                             bool localized = false)
    {
        auto* item = new hom::HOMItemSprite(&room);
        // Has to be set before Init, because Init already chooses between the sprite-set entry and
        // the file by this flag.
        item->Localized = localized;
        item->Init(name, image, 10, 20, w, h, 0, "");
        room.AddItem(item);
        return item;
    }

    itemkit::ScreenSize screen{1000, 500};
    testkit::RecordingGraphics gfx{1000, 500};
    kindskit::KindServices services;
    ui::SpriteSet set;
    // Declared after the set and the graphics, so it is destroyed before them and its items never
    // outlive the entries their pictures point to.
    hom::HOMRoom room;
    testkit::LogCapture log;
};

TEST_F(SpriteItemTest, ALocalizedEntryIsPreferredOverTheImageFile)
{
    struct Case {
        bool entryLocalized;
        bool itemLocalized;
        bool usesEntry;
        bool reportsError;
    };
    int n = 0;
    // A localized entry wins over the file. An entry that isn't localized loses to it, silently
    // for a plain item, but with an error for a localized item, which then shows the file from the
    // language's folder.
    for (const Case& c : {Case{true, false, true, false}, Case{false, false, false, false},
                          Case{false, true, false, true}}) {
        SCOPED_TRACE(n);
        // The set keeps the entries of earlier passes, so each pass uses a name of its own:
        // chest0, chest1, chest2.
        const std::string entry = "chest" + std::to_string(n++);
        ASSERT_NE(set.AddInstance(entry, "ui/sprites.png", 1, 0, false, false, 0, 0, true, 0, c.entryLocalized),
                  nullptr);
        // Both candidate files exist in every pass, so a wrong choice shows up in the picture's
        // name rather than as a failed load.
        gfx.pictures["room/" + entry + ".png"] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
        gfx.pictures["english/" + entry + ".png"] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
        log.Clear();
        hom::HOMItemSprite* item = Make("chest", entry + ".png", 64, 32, c.itemLocalized);
        ASSERT_TRUE(item->IsLoaded());
        EXPECT_EQ(item->picture.instance != nullptr, c.usesEntry);
        EXPECT_EQ(log.Contains("   - chest : Preferring sprite '" + entry + "' over image '" + entry + ".png'..."),
                  c.usesEntry);
        EXPECT_EQ(log.Contains("ERROR!! Item 'chest' is localized, but sprite '" + entry + "' isn't localized!!"),
                  c.reportsError);
        if (!c.usesEntry) {
            EXPECT_EQ(item->picture.name, (c.itemLocalized ? "english/" : "room/") + entry + ".png");
        }
    }
}

TEST_F(SpriteItemTest, AMissingSizeTakesThePicturesAndALargerOneIsReported)
{
    // Zero width and height stand for a layout that gives no size.
    hom::HOMItemSprite* natural = Make("chest", "chest.png", 0, 0);
    EXPECT_FLOAT_EQ(natural->size.x, 0.1f) << "100 pixels of 1000";
    EXPECT_FLOAT_EQ(natural->size.y, 0.1f) << "50 pixels of 500";
    EXPECT_FALSE(log.Contains("is less than"));

    hom::HOMItemSprite* stretched = Make("chest", "chest.png", 120, 60);
    // Width and height are compared separately and each gets its own line, which names the file
    // with its folder.
    EXPECT_TRUE(log.Contains("room/chest.png: Image width(100) is less than Width(120) defined in the lua file"));
    EXPECT_TRUE(log.Contains("room/chest.png: Image height(50) is less than Height(60) defined in the lua file"));
    EXPECT_FLOAT_EQ(stretched->size.x, 0.12f) << "the larger rectangle is kept";

}

TEST_F(SpriteItemTest, ANameWithoutExtensionIsASpriteSetEntry)
{
    // The entry isn't localized and is still taken: the rule that prefers the file concerns names
    // with an extension, such as chest1.png above.
    ASSERT_NE(set.AddInstance("lever_up", "ui/sprites.png", 1, 0, false, false, 0, 0, true, 0, false), nullptr);
    hom::HOMItemSprite* lever = Make("lever", "lever_up", 64, 32);
    ASSERT_TRUE(lever->IsLoaded());
    EXPECT_NE(lever->picture.instance, nullptr) << "the entry, not a file room/lever_up";
    EXPECT_EQ(lever->picture.name, "lever_up");
    EXPECT_FALSE(log.Contains("has no picture"));
}

TEST_F(SpriteItemTest, APictureThatDoesNotLoadIsReportedWithItsItem)
{
    // A missing file, and a name without extension that no sprite-set entry
    // has (the file room/chest.png does not answer to it).
    for (const char* image : {"nowhere.png", "chest"}) {
        SCOPED_TRACE(image);
        log.Clear();
        hom::HOMItemSprite* missing = Make("lever", image, 0, 0);
        // A failed load doesn't stop the item from being made or from joining the room; IsLoaded
        // is how a caller finds out.
        EXPECT_FALSE(missing->IsLoaded());
        EXPECT_TRUE(log.Contains(std::string("Item 'lever' has no picture: '") + image +
                                 "' is neither a sprite nor an image file that loads!!"));
        EXPECT_FALSE(missing->HitTest({0.02f, 0.05f})) << "an empty picture is never hit";
    }
    log.Clear();
    Make("chest", "chest.png");
    EXPECT_FALSE(log.Contains("has no picture")) << "a picture that loads is not reported";
}

TEST_F(SpriteItemTest, ImageFilesKeepTheTextureWindowAndEntriesResetIt)
{
    // Four frames at eight a second last 4 / 8 = 0.5 seconds, and each frame is a quarter of the
    // texture wide, 0.25.
    ASSERT_NE(set.AddInstance("flame", "ui/flame.png", 4, 8, false, false, 0, 0, true, 0, false), nullptr);
    hom::HOMItemSprite* item = Make("chest", "chest.png");
    // A window that no load would produce, so finding it after SetImage proves that loading a file
    // left it alone.
    item->picture.uvMax = {0.5f, 1.0f};
    item->SetImage("rug.png");
    EXPECT_EQ(item->picture.name, "room/rug.png");
    EXPECT_FLOAT_EQ(item->picture.uvMax.x, 0.5f);
    EXPECT_FLOAT_EQ(item->picture.size.x, item->size.x) << "the picture takes the item's size";
    item->SetImage("flame");
    EXPECT_NE(item->picture.instance, nullptr);
    EXPECT_FLOAT_EQ(item->picture.uvMax.x, 0.25f) << "an entry's window is its first frame";
    EXPECT_TRUE(item->IsAnimated(0));
    // Values that a real animation can't return, so a call that reports success without writing
    // them would be noticed.
    float time = -1.0f, length = -1.0f;
    ASSERT_TRUE(item->GetAnimationTime(time, length));
    EXPECT_FLOAT_EQ(length, 0.5f);
    // At eight frames a second 0.3 seconds is 2.4 frames, so frame 2 shows, and its left edge is 2
    // x 0.25 = 0.5. No Tick runs in between.
    item->SetAnimationTime(0.3f);
    ASSERT_TRUE(item->GetAnimationTime(time, length));
    EXPECT_FLOAT_EQ(time, 0.3f);
    EXPECT_FLOAT_EQ(item->picture.uvMin.x, 0.5f) << "the frame follows the time at once";
    item->SetAnimationTime(9.0f);
    ASSERT_TRUE(item->GetAnimationTime(time, length));
    EXPECT_LE(time, 0.5f) << "clamped to the duration";
}

TEST_F(SpriteItemTest, TheRecordDecidesPointSamplingAndWhetherTheMaskCounts)
{
    hom::HOMItemSprite* painted = Make("painted", "chest.png");
    EXPECT_TRUE(painted->picture.pointSampling);
    EXPECT_EQ(painted->picture.mask, nullptr) << "DisableInteraction builds no mask";
    // Activation must not build the mask afterwards either. The point tested next lies inside the
    // rectangle, so the miss comes from the record and not from the position.
    painted->SetActive(true);
    EXPECT_EQ(painted->picture.mask, nullptr);
    EXPECT_FALSE(painted->HitTest({0.05f, 0.06f}));

    hom::HOMItemSprite* stencil = Make("stencil", "chest.png");
    // The mask is looked for after the drawing's preparation has run. The picture is solid white,
    // so a point inside the rectangle also lies on a set part of the mask.
    stencil->PreRender({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(stencil->picture.pointSampling);
    ASSERT_NE(stencil->picture.mask, nullptr);
    EXPECT_TRUE(stencil->HitTest({0.05f, 0.06f}));
    stencil->picture.FreeMask();
    EXPECT_FALSE(stencil->HitTest({0.05f, 0.06f})) << "IsMask without a mask is never hit";

    hom::HOMItemSprite* chest = Make("chest", "chest.png");
    chest->PreRender({0.0f, 0.0f}, 1.0f);
    EXPECT_FALSE(chest->picture.pointSampling);
    ASSERT_NE(chest->picture.mask, nullptr);
    EXPECT_TRUE(chest->HitTest({0.05f, 0.06f}));
    // The same step as for the stencil with the opposite result: an ordinary item falls back to
    // its rectangle, 0.01 to 0.11 across, so 0.05 hits and 0.2 misses.
    chest->picture.FreeMask();
    EXPECT_TRUE(chest->HitTest({0.05f, 0.06f})) << "without a mask the rectangle decides";
    EXPECT_FALSE(chest->HitTest({0.2f, 0.06f}));
}

TEST_F(SpriteItemTest, TheUvSpriteShowsTheWindowWrittenThroughItsNamedFields)
{
    auto* item = new hom::HOMItemUVSprite(&room);
    item->Init("window", "chest.png", 10, 20, 100, 50, 0, "");
    room.AddItem(item);
    EXPECT_TRUE(item->persistentUV);
    EXPECT_EQ(item->frameCount, 1);
    EXPECT_TRUE(item->HasNamedPart("UVSprite"));
    // Part names are matched without regard to case, and the item's own kind name leads back to
    // the item itself.
    EXPECT_EQ(item->GetNamedPart("uvsprite"), item);
    // The lookup returns an untyped pointer to the member itself, so the cast must match the
    // field's type. A write through it changes the item without passing a setter; the Tick below
    // carries the new window to the picture.
    auto* uv2 = static_cast<math::Vec2*>(item->GetNamedPart("uv2"));
    ASSERT_NE(uv2, nullptr);
    EXPECT_EQ(item->GetNamedPart("frame"), &item->frameCount);
    EXPECT_EQ(item->GetNamedPart("other"), nullptr);

    *uv2 = {0.5f, 0.5f};
    item->Tick(0.0f);
    EXPECT_FLOAT_EQ(item->picture.uvMax.x, 0.5f);
    math::Vec2 uvMin, uvMax;
    ASSERT_TRUE(item->GetUVRect(uvMin, uvMax));
    EXPECT_FLOAT_EQ(uvMax.y, 0.5f);
    item->SetImage("rug.png");
    EXPECT_FLOAT_EQ(item->picture.uvMax.x, 0.5f) << "PersistentUV keeps the window across images";
}

TEST_F(SpriteItemTest, TheUvWindowOfAnAnimatedEntryFollowsTheFrameShown)
{
    // Two frames side by side at one frame a second; the window lies inside
    // the frame, away from its corner.
    ASSERT_NE(set.AddInstance("flame", "ui/flame.png", 2, 1, false, false, 0, 0, true, 0, false), nullptr);
    auto* item = new hom::HOMItemUVSprite(&room);
    // The last argument names the entry. The graphics hold no room/flame.png, so the frame count
    // of 2 checked below can't come from an image file.
    item->Init("flame", "flame.png", 10, 20, 64, 32, 0, "flame");
    room.AddItem(item);
    ASSERT_EQ(item->frameCount, 2);
    math::Vec2 frame0Min, frame0Max, frame1Min, frame1Max;
    item->picture.instance->GetFrameUV(0, frame0Min, frame0Max);
    item->picture.instance->GetFrameUV(1, frame1Min, frame1Max);
    const math::Vec2 window{0.1f, 0.25f};
    const math::Vec2 extent{0.2f, 0.5f};
    // The fields hold texture coordinates within frame 0, not offsets from whichever frame is
    // shown. Across, they run from 0.1 to 0.3.
    item->uv1 = frame0Min + window;
    item->uv2 = frame0Min + window + extent;

    struct Case {
        float time;
        math::Vec2 frameMin;
    };
    // At one frame a second 0.25 falls in frame 0 and 1.25 in frame 1. That frame starts at 0.5,
    // so the window moves to 0.6 to 0.8 across and keeps its height range of 0.25 to 0.75.
    for (const Case& c : {Case{0.25f, frame0Min}, Case{1.25f, frame1Min}}) {
        SCOPED_TRACE(c.time);
        item->SetAnimationTime(c.time);
        // A frame runs the tick and then the drawing's preparation.
        item->Tick(0.0f);
        item->PreRender({0.0f, 0.0f}, 1.0f);
        EXPECT_NEAR(item->picture.uvMin.x, c.frameMin.x + window.x, 1e-5f);
        EXPECT_NEAR(item->picture.uvMin.y, c.frameMin.y + window.y, 1e-5f);
        EXPECT_NEAR(item->picture.uvMax.x, c.frameMin.x + window.x + extent.x, 1e-5f);
        EXPECT_NEAR(item->picture.uvMax.y, c.frameMin.y + window.y + extent.y, 1e-5f);
        // Drawn again without a tick, the window stays where it is.
        item->PreRender({0.0f, 0.0f}, 1.0f);
        // If the preparation added the frame's offset to its own last result, the second pass
        // would give 1.1 here instead of 0.6.
        EXPECT_NEAR(item->picture.uvMin.x, c.frameMin.x + window.x, 1e-5f);
    }
}

TEST_F(SpriteItemTest, StartUpRegistersTheSpriteKindForLayoutItems)
{
    {
        struct Policy : hom::HOMSysOpt {
            bool AllowsScriptReload() override { return false; }
        } policy;
        testkit::MemoryScriptSource files;
        policy.OnDataLoaded();
        // The kinds stay in the factory after the policy is shut down and destroyed at the end of
        // this block; the items below are made without it.
        policy.Shutdown();
    }
    log.Clear();
    struct Case {
        const char* spec;
        const char* name;
        const char* image;
    };
    // A bare name and one with a leading '#' both fall to the sprite kind, and the '#' is not part
    // of the name. Brackets name the kind outright.
    for (const Case& c : {Case{"chest", "chest", "chest.png"}, Case{"#rug", "rug", "rug.png"},
                          Case{"lamp[sprite]", "lamp", "chest.png"}}) {
        SCOPED_TRACE(c.spec);
        std::string name, kind, param;
        // CreateItem splits the specification into name, kind and parameter, and the item still
        // needs Init with those parts before it has a picture.
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(c.spec, &room, name, kind, param);
        ASSERT_NE(dynamic_cast<hom::HOMItemSprite*>(item), nullptr);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(item->GetKindName(), "sprite");
        item->Init(name, c.image, 0, 0, 0, 0, 1, param);
        room.AddItem(item);
        EXPECT_TRUE(static_cast<hom::HOMItemSprite*>(item)->IsLoaded());
    }
    EXPECT_FALSE(log.Contains("is not available"));
}

} // namespace
