// The puzzle item in a small open room with a scripted mouse: what it
// loads, the pointer and the frame handed to its puzzle in order (not
// while hidden, no updates while paused, one release when it goes
// inactive under a held button), its hit test, the puzzle test of the
// logic actions, and the item visual, which shares a room item of the name
// and removes only an item it made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzzle_vis.h"
#include "hom/actions/logic_links.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/items/kinds/puzzle_vis_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

constexpr float kFrame = 0.02f;

constexpr const char* kPuzzleItems = R"(
Items = {
  { Name = "board", IsVisible = 1, IsActive = 1 },
  { Name = "gem", IsVisible = 1, IsActive = 1 },
  { Name = "made_gem.png", IsVisible = 1, IsActive = 1 },
}
)";

// Two pickups: one at (0.3, 0.3), one at (0.7, 0.7) that a test may make
// unpickable, with a volume that the first belongs in.
constexpr const char* kBoard = R"(
Volumes = { { ID = 0, Volumes = { { Min = { 0.45, 0.05 }, Max = { 0.55, 0.25 } } } } }
Paths = {}
Objects = {
  { Type = "pickup", Pos = { 0.3, 0.3 }, Vis = "sprite", idle = "tile.png", Volumes = { { ID = 0, Correct = 1 } } },
  { Type = "pickup", Pos = { 0.7, 0.7 }, Vis = "sprite", idle = "tile.png" },
}
)";

// Pieces shown by room items: one by an item made for it, two by the
// room's gem.
constexpr const char* kItemPieces = R"(
Volumes = {}
Paths = {}
Objects = {
  { Type = "pickup", Pos = { 0.6, 0.6 }, Vis = "item", idle = "made_gem.png" },
  { Type = "pickup", Pos = { 0.3, 0.3 }, Vis = "item", idle = "gem", moving = "gem_moving.png" },
  { Type = "pickup", Pos = { 0.4, 0.4 }, Vis = "item", idle = "gem" },
}
)";

// Records what reaches the puzzle, then does it.
class RecordingPuzzle : public puzzle::Puzzle {
public:
    void Update(float dt) override
    {
        journal.push_back("update");
        Puzzle::Update(dt);
    }
    void OnMouseDown(int32_t button, const math::Vec2& point) override
    {
        journal.push_back("down");
        Puzzle::OnMouseDown(button, point);
    }
    void OnMouseUp(int32_t button, const math::Vec2& point) override
    {
        journal.push_back("up");
        Puzzle::OnMouseUp(button, point);
    }
    void OnMouseMove(const math::Vec2& from, const math::Vec2& to) override
    {
        journal.push_back("move");
        Puzzle::OnMouseMove(from, to);
    }

    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

class PuzzleItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        homkit::ReadRows<hom::ItemData>(kPuzzleItems);
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        graphics_.pictures["tile.png"] = testkit::SolidPicture(64, 64, 0xFFFFFFFFu);
        graphics_.pictures["room/gem.png"] = testkit::SolidPicture(32, 32, 0xFFFFFFFFu);
        graphics_.pictures["room/made_gem.png"] = testkit::SolidPicture(64, 32, 0xFFFFFFFFu);
        files_.Put("puzzle/board.lua", kBoard);
        files_.Put("puzzle/gems.lua", kItemPieces);
        room_ = hom::HOMRoomCache::Get().AcquireRoom(nullptr, false);
        ASSERT_NE(room_, nullptr);
        room_->folder = "room";
        ResetMouse();
    }
    void TearDown() override
    {
        hom::HOMRoomCache::Get().Shutdown();
        ResetMouse();
    }

    static void ResetMouse()
    {
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
    }

    // A puzzle item of the room made as the layout loader makes it, its
    // puzzle recording what reaches it.
    hom::HOMItemPuzzle* AddPuzzle(const std::string& name, const std::string& image = "",
                                  const std::string& param = "")
    {
        auto* item = new hom::HOMItemPuzzle(room_);
        item->puzzle = std::make_unique<RecordingPuzzle>();
        item->Init(name, image, 0, 0, 1366, 768, 10, param);
        room_->AddItem(item);
        return item;
    }
    static Journal& JournalOf(hom::HOMItemPuzzle* item)
    {
        return static_cast<RecordingPuzzle*>(item->puzzle.get())->journal;
    }

    // The mouse as the window feeds it, and one tick of the item.
    static void Move(hom::HOMItemPuzzle* item, float x, float y)
    {
        input::Mouse::Instance().Move({x, y});
        item->Tick(kFrame);
    }
    static void Button(hom::HOMItemPuzzle* item, bool down)
    {
        if (down)
            input::Mouse::Instance().ButtonDown(0);
        else
            input::Mouse::Instance().ButtonUp(0);
        item->Tick(kFrame);
    }

    testkit::RecordingGraphics graphics_;
    testkit::MemoryScriptSource files_;
    hom::HOMSysOpt policy_;
    hom::HOMRoom* room_ = nullptr;
};

TEST_F(PuzzleItemTest, ItLoadsTheFirstOfItsParameterImageAndName)
{
    struct Case {
        std::string name, image, param;
    };
    for (const Case& c : {Case{"board", "", ""}, Case{"gem", "board", ""}, Case{"gem", "gem.png", "board"}}) {
        SCOPED_TRACE(c.name + "|" + c.image + "|" + c.param);
        hom::HOMItemPuzzle* item = AddPuzzle(c.name, c.image, c.param);
        EXPECT_EQ(item->puzzle->objects.Count(), 2u);
        EXPECT_EQ(item->GetKindName(), "puzzle");
        EXPECT_EQ(item->GetKindData(), item->puzzle.get());
    }
    EXPECT_EQ(files_.Reads("puzzle/.lua"), 0);

    // Another name adds to the puzzle; a reset empties it.
    hom::HOMItemPuzzle* item = AddPuzzle("board");
    item->SetImage("board");
    EXPECT_EQ(item->puzzle->objects.Count(), 4u);
    EXPECT_EQ(item->image, "");
    item->ResetPuzzle();
    EXPECT_EQ(item->puzzle->objects.Count(), 0u);

    // The developer room test loads no puzzle: the item has none and is never hit.
    hom::RoomTestLoadsNoAssets = true;
    auto* bare = new hom::HOMItemPuzzle(room_);
    bare->Init("board", "", 0, 0, 10, 10, 0, "");
    room_->AddItem(bare);
    hom::RoomTestLoadsNoAssets = false;
    EXPECT_EQ(bare->puzzle, nullptr);
    EXPECT_FALSE(bare->HitTest({0.3f, 0.3f}));
    bare->Tick(kFrame);
    EXPECT_FALSE(bare->IsSolved());
}

TEST_F(PuzzleItemTest, PressesMovesAndReleasesReachThePuzzleInOrder)
{
    hom::HOMItemPuzzle* item = AddPuzzle("board");
    item->Tick(kFrame);
    Move(item, 0.3f, 0.3f);
    Button(item, true);
    Move(item, 0.35f, 0.32f);
    Button(item, false);
    item->Tick(kFrame);
    EXPECT_EQ(JournalOf(item), (Journal{"update", "move", "update", "down", "update", "move", "update", "up",
                                        "update", "update"}));
    EXPECT_NEAR(item->puzzle->objects[1]->pos.x, 0.35f, 1e-5f) << "the piece taken was dragged (and raised)";
}

TEST_F(PuzzleItemTest, PausedItPassesThePointerButThePiecesStay)
{
    hom::HOMItemPuzzle* item = AddPuzzle("board");
    item->Paused = true;
    Move(item, 0.3f, 0.3f);
    Button(item, true);
    Move(item, 0.35f, 0.32f);
    Button(item, false);
    EXPECT_EQ(JournalOf(item), (Journal{"move", "down", "move", "up"}));
    EXPECT_FLOAT_EQ(item->puzzle->objects[0]->pos.x, 0.3f);
}

TEST_F(PuzzleItemTest, HiddenItPassesNothingAndDoesNotUpdate)
{
    hom::HOMItemPuzzle* item = AddPuzzle("board");
    item->Visible = false;
    Move(item, 0.3f, 0.3f);
    Button(item, true);
    Button(item, false);
    EXPECT_TRUE(JournalOf(item).empty());
}

TEST_F(PuzzleItemTest, AButtonHeldAcrossDeactivationIsReleasedOnceAndNotPressedAgain)
{
    hom::HOMItemPuzzle* item = AddPuzzle("board");
    Move(item, 0.3f, 0.3f);
    Button(item, true);
    EXPECT_TRUE(item->IsHolding());
    JournalOf(item).clear();

    item->Active = false;
    item->Tick(kFrame);
    EXPECT_FALSE(item->IsHolding());
    Move(item, 0.4f, 0.4f);
    item->Tick(kFrame);
    EXPECT_EQ(JournalOf(item), (Journal{"up", "update", "update", "update"}));
    EXPECT_FLOAT_EQ(item->puzzle->objects[1]->pos.x, 0.3f) << "the piece stays where it was let go";

    // Active again, it follows the button as it finds it: let go, then pressed.
    item->Active = true;
    JournalOf(item).clear();
    Button(item, false);
    Button(item, true);
    EXPECT_EQ(JournalOf(item), (Journal{"update", "down", "update"}));
}

TEST_F(PuzzleItemTest, ItIsHitOverPickablePiecesAndEverywhereWhileOneIsHeld)
{
    hom::HOMItemPuzzle* item = AddPuzzle("board");
    item->Tick(kFrame);
    item->puzzle->objects[1]->SetHitTestable(false);
    EXPECT_TRUE(item->HitTest({0.3f, 0.3f}));
    EXPECT_FALSE(item->HitTest({0.7f, 0.7f})) << "a piece that is not hit-testable";
    EXPECT_FALSE(item->HitTest({0.5f, 0.1f}));

    Move(item, 0.3f, 0.3f);
    Button(item, true);
    EXPECT_TRUE(item->HitTest({0.5f, 0.1f}));
    EXPECT_TRUE(item->HitTest({0.95f, 0.95f}));
    Button(item, false);
    EXPECT_FALSE(item->HitTest({0.95f, 0.95f}));

    item->puzzle->objects.enabled = false;
    EXPECT_FALSE(item->HitTest({0.3f, 0.3f}));
    item->puzzle->objects.enabled = true;
    item->Visible = false;
    EXPECT_FALSE(item->HitTest({0.3f, 0.3f}));
}

TEST_F(PuzzleItemTest, TheLogicTestsAskTheItemsPuzzle)
{
    hom::HOMItemPuzzle* item = AddPuzzle("board");
    hom::LogicLinks& links = hom::LogicLinks::Current();
    EXPECT_FALSE(links.IsPuzzleSolved(item));
    // The first piece dragged into its volume; the second belongs nowhere.
    Move(item, 0.3f, 0.3f);
    Button(item, true);
    Move(item, 0.4f, 0.2f);
    Move(item, 0.5f, 0.15f);
    Button(item, false);
    EXPECT_FALSE(links.IsPuzzleSolved(item)) << "a piece without a volume is never correct";
    // Raised when taken, the first piece is now the last; the other goes.
    item->puzzle->objects[0]->dead = true;
    item->Tick(kFrame);
    EXPECT_TRUE(item->IsSolved());
    EXPECT_TRUE(links.IsPuzzleSolved(item));
    hom::HOMItem* other = itemkit::AddTestItem(*room_, "gem", 0, 0, 10, 10);
    EXPECT_FALSE(links.IsPuzzleSolved(other));
    EXPECT_FALSE(links.IsPuzzleSolved(nullptr));
}

TEST_F(PuzzleItemTest, ItemPiecesShareARoomItemAndRemoveOnlyTheOneTheyMade)
{
    auto* gem = new hom::HOMItemSprite(room_);
    gem->Init("gem", "gem.png", 100, 100, 32, 32, 20, "");
    room_->AddItem(gem);
    hom::HOMItemPuzzle* item = AddPuzzle("board", "", "gems");
    ASSERT_EQ(item->puzzle->objects.Count(), 3u);
    auto* third = dynamic_cast<puzzle::PuzzleVisItem*>(item->puzzle->objects[0]->visual);
    auto* first = dynamic_cast<puzzle::PuzzleVisItem*>(item->puzzle->objects[1]->visual);
    auto* second = dynamic_cast<puzzle::PuzzleVisItem*>(item->puzzle->objects[2]->visual);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->item, gem);
    EXPECT_EQ(second->item, gem);
    EXPECT_FALSE(first->created);
    EXPECT_EQ(first->savedLayer, 20);
    ASSERT_NE(third->item, nullptr);
    EXPECT_TRUE(third->created);
    hom::HOMItem* made = third->item;
    EXPECT_EQ(made->name, "made_gem.png");
    EXPECT_EQ(made->layer, 1);
    EXPECT_NEAR(made->pos.x + made->size.x / 2.0f, 0.6f, 1e-5f) << "centred on its piece";
    EXPECT_NEAR(item->puzzle->objects[0]->size.x, 64.0f / 1366.0f, 1e-6f) << "the piece takes the item's size";

    // The piece takes the item's size and shows each state's own image.
    EXPECT_FLOAT_EQ(item->puzzle->objects[2]->size.x, gem->size.x);
    item->puzzle->objects[1]->SetState(3);
    EXPECT_EQ(gem->image, "gem_moving.png");
    item->puzzle->objects[1]->SetState(4);
    EXPECT_EQ(gem->image, "") << "no fall-back to the idle image";

    // Held and raised, the item comes up to layer 0; the piece it displaced
    // from the top shows its idle look at its own layer.
    Move(item, 0.6f, 0.6f);
    Button(item, true);
    EXPECT_EQ(made->layer, 0);
    EXPECT_EQ(gem->layer, 20);
    EXPECT_EQ(gem->image, "gem");
    Button(item, false);

    room_->RemoveItem(item, true);
    EXPECT_EQ(hom::FindItemByName(room_->items, "made_gem.png"), nullptr);
    EXPECT_EQ(hom::FindItemByName(room_->items, "gem"), gem);
}

TEST_F(PuzzleItemTest, WithoutAnActiveRoomAnItemPieceHasNoItem)
{
    hom::HOMRoom bare;
    hom::HOMRoomCache::Get().Shutdown();
    room_ = &bare;
    hom::HOMItemPuzzle* item = AddPuzzle("gems");
    for (uint32_t i = 0; i < item->puzzle->objects.Count(); ++i)
        EXPECT_EQ(dynamic_cast<puzzle::PuzzleVisItem*>(item->puzzle->objects[i]->visual)->item, nullptr);
    EXPECT_FALSE(item->HitTest({0.3f, 0.3f}));
}

} // namespace
