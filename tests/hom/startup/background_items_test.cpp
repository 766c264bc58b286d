// Background-scene items as the program wires them: the policy's data
// stage installs the background scene cache behind "bgscene" items (beside
// the skeletal animation's kinds), so the item draws its scene, a click on
// a clickable one reaches the scene's element under the pointer, leaving
// the room gives the scene back to the cache, and the room's resource
// ageing frees it there.
#include <memory>
#include <string>

#include "engine/background/bg_editor.h"
#include "engine/background/bg_element.h"
#include "engine/background/bg_scene.h"
#include "engine/background/bg_scene_cache.h"
#include "engine/background/softbody_link.h"
#include "hom/items/engine_kinds/engine_kinds.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/startup/wiring_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace wirekit {
namespace {

// Twice the screen's width; a soft body stands in the middle of the screen.
constexpr const char* kMeadow = R"(
BGScene = {
  Info = { Width = 2, Height = 1, TileSize = { 1, 1 } },
  BackgroundTiles = { { Img = "bg/meadow.png" }, { Img = "bg/meadow.png" } },
  Background = { { Type = "softbody", Softbody = "bodies/jelly.lua", Pos = { 0.4, 0.4 } } },
}
)";

// The soft bodies as a double of their subsystem: bodies 0.2 x 0.2 that
// count their clicks.
class CountingBody : public background::SoftbodyBody {
public:
    // Takes a reference to the maker's counter, so clicks on different bodies add up and the total
    // outlasts a body that is freed with its scene.
    explicit CountingBody(int& clicks) : clicks_(clicks) {}
    bool Load(const std::string&) override { return true; }
    void Update(float) override {}
    void Draw(const math::Vec2&, float) override {}
    void DrawDebug(const math::Vec2&, float) override {}
    void Click() override { ++clicks_; }
    void ReloadImage() override {}
    math::Vec2 GetSize() const override { return {0.2f, 0.2f}; }
    float GetRotation() const override { return 0.0f; }

private:
    int& clicks_;
};

// Registers itself as the maker of soft bodies for as long as it lives and takes the registration
// back on destruction, so no pointer to a dead object stays behind. Bodies made through it share
// the counter clicks.
class CountingBodies : public background::SoftbodyMaker {
public:
    CountingBodies() { Install(this); }
    ~CountingBodies() override { Install(nullptr); }
    std::unique_ptr<background::SoftbodyBody> Create() override { return std::make_unique<CountingBody>(clicks); }

    int clicks = 0;
};

// The editor subsystem as a double: counts the presses it takes.
class CountingEditor : public background::BGEditor {
public:
    explicit CountingEditor(int& presses) : presses_(presses) {}
    void RegisterBrush(const std::string&, int32_t, background::BrushMaker) override {}
    void DropBrush() override {}
    background::BGScene* GetScene() override { return nullptr; }
    void Tick(float) override {}
    void Render(const math::Vec2&, float) override {}
    bool HidesScene() const override { return false; }
    bool ShowsOverlay() const override { return false; }
    // Takes the key without acting on it, so when the editor key closes the editor in the test
    // below, that is not this double's doing.
    bool OnKeyDown(int32_t) override { return true; }
    void OnKeyHeld(int32_t) override {}
    void OnMouseMove(const math::Vec2&, const math::Vec2&) override {}
    // Counts the press and returns true in one expression, since the count is above zero after the
    // increment. Releases and clicks are taken without being counted, so one press and release
    // adds exactly 1.
    bool OnMouseDown(int32_t, const math::Vec2&) override { return ++presses_ > 0; }
    bool OnMouseUp(int32_t, const math::Vec2&) override { return true; }
    bool OnClick(int32_t, const math::Vec2&) override { return true; }
    void OnWheel(int32_t, int32_t) override {}

private:
    int& presses_;
};

// Registers for its own lifetime like CountingBodies, but is not a fixture member: only the test
// that opens an editor creates one.
class CountingEditors : public background::BGEditorMaker {
public:
    CountingEditors() { Install(this); }
    ~CountingEditors() override { Install(nullptr); }
    std::unique_ptr<background::BGEditor> Create(background::BGScene&) override
    {
        return std::make_unique<CountingEditor>(presses);
    }

    int presses = 0;
};

// Adds a picture, a scene file and a room with one background item to the wired program. The
// bodies member keeps the soft-body double installed for the whole test, so scenes loaded on
// entering a room get counting bodies.
class BackgroundItemsTest : public WiredTest {
protected:
    BackgroundItemsTest()
    {
        graphics.pictures["bg/meadow.png"] = testkit::SolidPicture(64, 64, 0xFF40A040u);
        files.Put("backgrounds/meadow.lua", kMeadow);
        // In the layer name, view is the item's name and the brackets give its kind and scene:
        // bgscene:meadow is loaded from backgrounds/meadow.lua. The layer is 1600 wide, matching
        // the scene's two screen widths.
        files.Put("rooms/e.lua", "Layers = { { Name = 'view[bgscene:meadow]', Width = 1600, Height = 600, "
                                 "ImageWidth = 1600, ImageHeight = 600, LayerID = 10 } }");
        // Gives view the CanClick property, which the click tests depend on.
        homkit::ReadRows<hom::ItemData>("Items = { { Name = 'view', IsVisible = true, IsActive = true, Properties = 'CanClick' } }");
    }

    // The scene of the room's background item.
    background::BGScene* Scene() const
    {
        // Returns null without a room or without the item. The cast below does not check the kind,
        // so view must remain a bgscene item in the rooms these tests enter.
        hom::HOMItem* view = state->currentRoom ? state->currentRoom->FindItem("view", false, nullptr) : nullptr;
        return view ? static_cast<background::BGScene*>(view->GetKindData()) : nullptr;
    }

    testkit::RecordingGraphics graphics;
    CountingBodies bodies;
};

TEST_F(BackgroundItemsTest, TheItemDrawsItsSceneAndAClickReachesTheElementUnderThePointer)
{
    Enter("RoomE");
    ASSERT_NE(state->currentRoom, nullptr);
    background::BGScene* scene = Scene();
    ASSERT_NE(scene, nullptr) << "the policy installed the background scenes" << log.All();
    EXPECT_EQ(scene->GetPath(), "backgrounds/meadow.lua");
    EXPECT_EQ(state->currentRoom->GetCurrentBackground(), scene) << "the room lists it";

    // Drops what was recorded while entering, so that draws[0] is the first draw of this Render
    // call.
    graphics.ClearRecords();
    state->currentRoom->Render({0.0f, 0.0f}, 1.0f);
    // ASSERT rather than EXPECT, because the next line reads the first element.
    ASSERT_FALSE(graphics.draws.empty());
    EXPECT_EQ(graphics.draws[0].textures[0]->GetName(), "bg/meadow.png") << "its tiles drawn";

    hom::HOMRoom& room = *state->currentRoom;
    // A click is a pair of calls, 1 for the press and 0 for the release. The body covers 0.4 to
    // 0.6 on both axes, so 0.5 hits it and 0.1 does not.
    room.OnPointerButton(1, {0.5f, 0.5f});
    room.OnPointerButton(0, {0.5f, 0.5f});
    EXPECT_EQ(bodies.clicks, 1) << "the soft body under the pointer is pushed";
    room.OnPointerButton(1, {0.1f, 0.1f});
    room.OnPointerButton(0, {0.1f, 0.1f});
    EXPECT_EQ(bodies.clicks, 1) << "a click beside it reaches nothing";
}

TEST_F(BackgroundItemsTest, LeavingGivesTheSceneBackAndTheRoomsAgeingFreesIt)
{
    background::BGSceneCache& cache = background::BGSceneCache::Get();
    Enter("RoomE");
    ASSERT_NE(Scene(), nullptr) << log.All();
    state->SwapRoom("RoomA");
    // The pointer is kept over the room changes below. That relies on the cache keeping the record
    // itself even when its idle list is emptied.
    const background::BGSceneCache::SCENE_CACHE* record = cache.Find("backgrounds/meadow.lua");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->idle.size(), 1u) << "given back on leaving";

    // Three more rooms are loaded after RoomA: the fourth load flushes RoomE.
    state->SwapRoom("RoomB");
    state->SwapRoom("RoomC");
    // Checked just before the limit: RoomA, RoomB and RoomC are three loads since RoomE, and the
    // scene is still held.
    EXPECT_EQ(record->idle.size(), 1u);
    state->SwapRoom("RoomD");
    EXPECT_TRUE(record->idle.empty()) << "freed with RoomE's resources";

    state->SwapRoom("RoomE");
    EXPECT_NE(Scene(), nullptr);
    // One read for the first visit and one for the return. Had the idle scene been reused, the
    // count would still be 1.
    EXPECT_EQ(files.Reads("backgrounds/meadow.lua"), 2) << "read anew";
}

TEST_F(BackgroundItemsTest, WithEditorsAllowedTheRoomsInputReachesTheSelectedSceneAndItsEditor)
{
    // Installed before the room is entered, so the double is in place when the editor key asks for
    // an editor.
    CountingEditors editors;
    // Replaces the fixture's room file, which works only because the room has not been loaded yet.
    // Two background items are needed to have something to switch between.
    files.Put("rooms/e.lua", "Layers = { { Name = 'view[bgscene:meadow]', Width = 800, Height = 600, "
                             "ImageWidth = 800, ImageHeight = 600, LayerID = 10 }, "
                             "{ Name = 'sky[bgscene:meadow]', Width = 800, Height = 600, "
                             "ImageWidth = 800, ImageHeight = 600, LayerID = 20 } }");
    Enter("RoomE");
    hom::HOMRoom& room = *state->currentRoom;
    // A precondition: the switching and editor keys below are tested for a run that allows
    // editors.
    ASSERT_TRUE(policy.AllowsEditors()) << "a developer run";
    ASSERT_EQ(room.backgrounds.size(), 2u);
    EXPECT_EQ(room.GetCurrentBackground(), room.backgrounds[0]);
    room.OnKeyDown(33); // page up: the next scene
    EXPECT_EQ(room.GetCurrentBackground(), room.backgrounds[1]);
    room.OnKeyDown(188); // comma: the previous one
    EXPECT_EQ(room.GetCurrentBackground(), room.backgrounds[0]);

    room.OnKeyDown(113); // the scene's editor key
    ASSERT_TRUE(room.GetCurrentBackground()->IsEditorOpen());
    EXPECT_TRUE(room.IsEditing());
    // The same key that moved on to the second scene above must now leave the selection at the
    // first.
    room.OnKeyDown(33);
    EXPECT_EQ(room.GetCurrentBackground(), room.backgrounds[0]) << "no other scene while one is edited";
    room.OnPointerButton(1, {0.5f, 0.5f});
    room.OnPointerButton(0, {0.5f, 0.5f});
    EXPECT_EQ(editors.presses, 1) << "the editor takes the press";
    EXPECT_EQ(bodies.clicks, 0) << "and no item is clicked while the scene is edited";

    // The editor key works as a switch: pressed again, it closes the editor.
    room.OnKeyDown(113);
    EXPECT_FALSE(room.IsEditing());
    room.OnPointerButton(1, {0.5f, 0.5f});
    room.OnPointerButton(0, {0.5f, 0.5f});
    // The count goes from 0 to 1 with the same two calls that the editor took before, so closing
    // it gives the pointer back to the items.
    EXPECT_EQ(bodies.clicks, 1);
}

} // namespace
} // namespace wirekit
