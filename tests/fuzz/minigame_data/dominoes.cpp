// The minigame data fuzz target's checks of the tabbed jigsaws and the
// dominoes: each line of the input as the names in "tab:", "trig:" and
// piece texts, and as the values ("a|b") and Params (Count) of domino
// tiles. The kinds are set up, played through their operations and closed;
// the checks abort on a broken link between tabs, triggers, tiles and
// pieces, a piece left outside the room, or a dealt tile left behind.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_dominoes.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_tabbedjigsaw.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"

namespace {

// Read by the domino games through LoadLayout("dom_tray"). Waypoint 4 differs from the others by
// its Type, and the one volume runs from 0 to 1 on both axes.
constexpr const char* kTray = R"(
Settings = { OrigWidth = 800, OrigHeight = 600 }
Waypoints = {
  { UID = 1, Pos = { 0.1, 0.2 } }, { UID = 2, Pos = { 0.1, 0.4 } },
  { UID = 3, Pos = { 0.1, 0.6 } }, { UID = 4, Pos = { 0.1, 0.8 }, Type = 1 },
}
Volumes = { { From = { 0.0, 0.0 }, To = { 1.0, 1.0 } } }
)";

// An item without a picture, so nothing here needs a renderer.
class FuzzPiece : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// Every sprite is an 80 x 40 picture: the dealt tiles lie.
class TileSprites : public ui::SpriteRegistry {
public:
    // The registry in use is a single global pointer. The destructor clears it, or later lookups
    // would go through a destroyed object.
    TileSprites() { Install(this); }
    ~TileSprites() override { Install(nullptr); }
    // Never answers null: an unknown name gets a new instance, and the same name gives the same
    // instance afterwards. Sprite names made from fuzzed text therefore always resolve.
    ui::SpriteInstance* FindInstance(const std::string& name) override
    {
        for (auto& instance : instances)
            if (instance->name == name)
                return instance.get();
        auto instance = std::make_unique<ui::SpriteInstance>();
        instance->name = name;
        instance->file = "tile.png";
        instance->frameCount = 1;
        instance->uvMax = math::Vec2(1.0f, 1.0f);
        instance->page =
            std::make_unique<testkit::PictureImage>(instance->file, testkit::SolidPicture(80, 40, 0xFFFFFFFFu));
        instances.push_back(std::move(instance));
        return instances.back().get();
    }
    // Owns the instances. Each sits behind its own pointer, so addresses already handed out stay
    // valid when the vector grows.
    std::vector<std::unique_ptr<ui::SpriteInstance>> instances;
};

// Null counts as not in the room. The item is compared by address and not dereferenced, so a
// pointer to an item that is already gone can still be asked about.
bool InRoom(const hom::HOMRoom& room, const hom::HOMItem* item)
{
    return item && std::find(room.items.begin(), room.items.end(), item) != room.items.end();
}

hom::HOMItem* AddItem(hom::HOMRoom& room, const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto* item = new FuzzPiece(&room);
    item->Init(name, "", x, y, w, h, 10, "");
    item->SetActive(true);
    room.AddItem(item);
    return item;
}

hom::ItemListEntry Entry(const std::string& item, const std::string& customData, const std::string& params = "")
{
    hom::ItemListEntry entry;
    entry.item = item;
    entry.customData = customData;
    entry.params = params;
    return entry;
}

// Creates the kind through the factory, as the minigame chesslike check does, and aborts if the
// key gives another class. Ownership moves by hand: release() must come before the new unique_ptr
// takes the object, or both would delete it.
template <typename Game> std::unique_ptr<Game> Make(const char* key, const hom::MinigameInfo& row, hom::HOMRoom& room)
{
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    auto* game = dynamic_cast<Game*>(made.get());
    if (!game)
        std::abort();
    made.release();
    return std::unique_ptr<Game>(game);
}

int32_t Click(hom::HOMMinigameBase& game, hom::HOMItem* item)
{
    hom::HOMGameItem click(item);
    return game.OnItemClick(&click);
}

// --- Tabbed jigsaws ------------------------------------------------------------------------------

void CheckTabs(hom::HOMMinigameGenTabbedJigsaw& game, const hom::HOMRoom& room, size_t tabEntries)
{
    // The order must hold each tab once and no more. With two tabs, current may be -1 (none), 0 or
    // 1.
    if (game.tabs.Count() > tabEntries || game.order.size() != game.tabs.Count())
        std::abort();
    if (game.current < -1 || game.current >= static_cast<int32_t>(game.order.size()))
        std::abort();
    // Looking a tab up by its own name must give that same tab, so two tabs sharing one name fail
    // here.
    for (const auto* tab : game.order)
        if (!InRoom(room, tab->item) || game.FindTab(tab->name) != tab)
            std::abort();
    for (const auto* trigger : game.triggers)
        if (!InRoom(room, trigger->item))
            std::abort();
    for (const hom::JigsawPiece* piece : game.pieces)
        if (!InRoom(room, piece->item))
            std::abort();
}

// Plays one line through three kinds with two parameter sets, six rounds in the same room, so each
// round has to hand the items back as it found them.
void CheckTabbedTexts(const std::string& line, hom::HOMRoom& room)
{
    hom::ItemListInfo list{"fuzzed", {}};
    list.entries = {Entry("t1", "tab:" + line), Entry("t2", "tab:" + line + "2"), Entry("t3", line),
                    Entry("g1", "trig:" + line), Entry("g2", "trigger:" + line + "2"), Entry("g3", "trig:next"),
                    Entry("p1", "p:" + line),    Entry("p2", "piece:" + line + "2"), Entry("p3", line)};
    // The limit covers t1, t2 and t3. If the line itself starts with "tab:", t3 and p3 carry the
    // same text and so the same tab name; they may add one tab between them, not two.
    const size_t tabEntries = 3;
    for (const char* key : {"tabbed_jigsaw", "scroll_jigsaw", "cube_jigsaw"})
        for (const char* parameters : {"", "HidePieces,DisableLoop,HideTriggers,CustomCorrectSprite"}) {
            hom::MinigameInfo row;
            row.Name = "fuzzed";
            row.Type = key;
            row.params.Parse(parameters, true);
            auto game = Make<hom::HOMMinigameGenTabbedJigsaw>(key, row, room);
            game->ReadSettings();
            game->itemList = &list;
            game->inSetup = true;
            game->SetupPieces();
            game->inSetup = false;
            game->Open();
            CheckTabs(*game, room, tabEntries);
            // A copy, so that a click that changes the room's own list can't upset this loop.
            const std::vector<hom::HOMItem*> items = room.items;
            for (hom::HOMItem* item : items) {
                const int32_t answer = Click(*game, item);
                if (answer != 0 && answer != 1 && answer != hom::HOMMinigameBase::kClickSwallowed)
                    std::abort();
                game->Tick(0.05f);
                CheckTabs(*game, room, tabEntries);
            }
            const int32_t hint = game->ShowHint(0);
            if (hint != 0 && hint != 2)
                std::abort();
            // Lets running animations play for up to 60 ticks, 3.0 of game time. Any still running
            // are left for OnComplete to meet, which is a case worth covering.
            for (int frame = 0; frame < 60 && !game->automators.empty(); ++frame)
                game->Tick(0.05f);
            game->OnComplete();
            // After completion every piece that is no decoy must be correct, and one that belongs
            // to a tab must hang from that tab's item.
            for (const hom::JigsawPiece* piece : game->pieces) {
                const auto* tab = game->TabOf(piece);
                if (!piece->decoy && !piece->correct)
                    std::abort();
                if (!piece->decoy && tab && tab->item && piece->item->parent != tab->item)
                    std::abort();
            }
            game->Reset(nullptr);
            CheckTabs(*game, room, tabEntries);
            game->Close();
            if (game->tabs.Count() != 0 || !game->triggers.empty() || !game->order.empty())
                std::abort();
            // The room keeps its items for the next kind, shown, loose and where they were laid out.
            for (hom::HOMItem* item : room.items) {
                // Completion parented pieces to tab items. A link kept from this round could
                // satisfy the next round's parent check without that round having attached
                // anything.
                item->RemoveAllChildren();
                item->TempInvisible = false;
                item->SetVisible(true);
                item->SetActive(true);
                item->SetPos(item->homePos, true);
            }
        }
}

// --- Dominoes ---------------------------------------------------------------------------------------

void CheckTiles(hom::HOMMinigameDominoes& game, const hom::HOMRoom& room)
{
    // The piece is looked up by address in the game's list before its item is read, so a stale
    // piece pointer aborts here instead of being followed.
    for (const auto& held : game.tiles) {
        const hom::DominoTile* tile = held.get();
        if (std::find(game.pieces.begin(), game.pieces.end(), tile->piece) == game.pieces.end())
            std::abort();
        if (!InRoom(room, tile->piece->item))
            std::abort();
        if (game.OnBoard(tile) && game.InHand(tile))
            std::abort();
        if (game.OnBoard(tile) && !tile->piece->correct)
            std::abort();
        if (tile->fixed && !game.OnBoard(tile))
            std::abort();
        // Neighbour links must run both ways through opposite sides: a tile on side 1 points back
        // through (1 + 2) % 4 = 3, and one on side 3 through side 1.
        for (int32_t side = 0; side < 4; ++side) {
            const hom::DominoTile* other = tile->neighbours[side];
            if (other && other->neighbours[(side + 2) % 4] != tile)
                std::abort();
        }
        // Zero means the tile holds no tray waypoint. Otherwise the layout must name this tile's
        // item as the one standing there.
        if (tile->trayWaypoint && game.layout && game.layout->GetWaypointItem(tile->trayWaypoint) != tile->piece->item)
            std::abort();
    }
    for (const hom::DominoTile* tile : game.hand)
        if (!game.TileOf(tile->piece))
            std::abort();
}

// Ticks until no piece has a drop pending. The flags are read before each tick, so a drop has to
// resolve within 99 ticks, 4.95 of game time, or the run aborts.
void Settle(hom::HOMMinigameDominoes& game)
{
    for (int frame = 0; frame < 100; ++frame) {
        const bool pending = std::any_of(game.pieces.begin(), game.pieces.end(), [](const hom::JigsawPiece* piece) {
            return piece->correctDropPending || piece->wrongDropPending;
        });
        if (!pending)
            return;
        game.Tick(0.05f);
    }
    std::abort();
}

void CheckDominoTexts(const std::string& line, hom::HOMRoom& room)
{
    // Taken before either round. Only s1 and s2 are in the room; pool_a and pool_b have no item
    // there, so whatever is dealt from them raises the count until Close removes it.
    const size_t itemsBefore = room.items.size();
    hom::ItemListInfo list{"fuzzed", {}};
    list.entries = {Entry("s1", line), Entry("s2", "2|" + line), Entry("pool_a", line, line),
                    Entry("pool_b", "x[" + line + "]", "Count[" + line + "]")};
    for (const char* parameters : {"", "CustomCorrectSprite,ShuffleWaypoints[2],HintImage['x']"}) {
        hom::MinigameInfo row;
        row.Name = "fuzzed";
        row.Type = "dominoes";
        row.params.Parse(parameters, true);
        auto game = Make<hom::HOMMinigameDominoes>("dominoes", row, room);
        game->ReadSettings();
        game->itemList = &list;
        game->LoadLayout("dom_tray");
        game->SetupPieces();
        game->Open();
        CheckTiles(*game, room);
        // Every hand tile tried at every free attach point of the board, as dropped there.
        const std::vector<hom::DominoTile*> hand = game->hand;
        // Works on a copy of the hand, because a drop that fits takes the tile out of game->hand.
        // The points are gathered anew for each tile, since earlier drops may have enlarged the
        // board, and copied before dropping for the same reason.
        for (hom::DominoTile* tile : hand) {
            std::vector<math::Vec2> points;
            for (const hom::DominoTile* placed : game->board)
                for (const hom::DominoAttachPoint& point : placed->attachPoints)
                    points.push_back(point.position);
            for (const math::Vec2& point : points) {
                if (!game->InHand(tile))
                    break;
                // SetPos takes the corner, so half the size is subtracted to centre the tile on
                // the point: for a size of 0.1 by 0.06 and a point at (0.5, 0.5) the corner goes
                // to (0.45, 0.47).
                tile->piece->item->SetPos(point - tile->piece->item->size * 0.5f, true);
                game->DropPiece(tile->piece, 0);
                // DropPiece may leave its outcome pending, so the links are checked only once it
                // has been carried out.
                Settle(*game);
                CheckTiles(*game, room);
            }
        }
        for (hom::DominoTile* tile : std::vector<hom::DominoTile*>(game->board))
            if (game->CanMovePiece(tile->piece)) {
                game->RotatePiece(tile->piece, nullptr, 1);
                CheckTiles(*game, room);
                break;
            }
        // Picked up as the drag session allows: a tile the dominoes let move.
        for (hom::DominoTile* tile : std::vector<hom::DominoTile*>(game->board))
            if (game->CanMovePiece(tile->piece)) {
                game->OnItemPicked(tile->piece->item);
                break;
            }
        CheckTiles(*game, room);
        // Comes while a tile may still be picked up, so Reset also has to cope with an unfinished
        // drag. Afterwards only fixed tiles may lie on the board.
        game->Reset(nullptr);
        CheckTiles(*game, room);
        for (const hom::DominoTile* tile : game->board)
            if (!tile->fixed)
                std::abort();
        game->OnComplete();
        for (const hom::JigsawPiece* piece : game->pieces)
            if (!piece->decoy && !piece->correct)
                std::abort();
        game->IsRoundComplete();
        game->Close();
        if (room.items.size() != itemsBefore)
            std::abort();
        // Drops, turns and completion may have moved s1 and s2, so the second parameter set and
        // the next line start from the home places again.
        for (hom::HOMItem* item : room.items) {
            item->SetActive(true);
            item->SetRotation(0.0f, false);
            item->SetPos(item->homePos, true);
        }
    }
}

// The script source and sprites are declared before the rooms and so are destroyed after them; the
// domino games need both, for the tray layout and the tile pictures.
void CheckTabsAndDominoes(const std::string& text)
{
    hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
    testkit::MemoryScriptSource files;
    files.Put("layouts/dom_tray.lua", kTray);
    TileSprites sprites;
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);

    hom::HOMRoom tabRoom;
    // The first letter picks the place: tabs share a 300 x 300 area at (300, 200), pieces are 50 x
    // 50 inside it at (320, 200), and triggers stand apart at (700, 500).
    for (const char* name : {"t1", "t2", "t3", "g1", "g2", "g3", "p1", "p2", "p3"})
        AddItem(tabRoom, name, name[0] == 't' ? 300 : (name[0] == 'g' ? 700 : 320), name[0] == 'g' ? 500 : 200,
                name[0] == 't' ? 300 : 50, name[0] == 't' ? 300 : 50);
    hom::HOMRoom dominoRoom;
    // One tile lies and one stands, both centred on y = 320 with a gap of 40 between them.
    AddItem(dominoRoom, "s1", 400, 300, 80, 40);
    AddItem(dominoRoom, "s2", 520, 280, 40, 80);
    for (const std::string& line : lines) {
        CheckTabbedTexts(line, tabRoom);
        CheckDominoTexts(line, dominoRoom);
    }
    dominoRoom.Clear();
}

// The initializer does the registering before main starts; the value itself is never read.
[[maybe_unused]] static const int registered = fuzzkit::AddFamilyCheck("dominoes", &CheckTabsAndDominoes);

} // namespace
