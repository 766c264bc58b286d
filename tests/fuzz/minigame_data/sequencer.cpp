// The sequencer kinds' texts in the minigame data fuzz target: each line of
// the input is the bracketed data of a keypad's password, keys, displays
// and triggers, and of a music staff's melody name and guides. Whatever
// the lines say, every node stands for a room item, the input holds only
// nodes, the keypad's password index names a password or none, clicks on
// every item, hints, ticks and the skip keep it so, and a closed or
// destroyed staff leaves no input lock behind.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_musicnotes.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_password.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"

namespace {

using Node = hom::HOMMinigameSequencerBase::Node;

// Each line plays six games, two kinds with three parameter texts each, so an input plays at most
// 48.
constexpr int kMaxLines = 8;
// At 0.05 a tick this is 6.0 of game time after the skip, and half of it, 3.0, after each pass of
// clicks.
constexpr int kFrames = 120;

// The one melody there is. Its guides g1 and g2 are items of the room and entries of the staff's
// list, so the fixed entry "notes[tune]" can find both, while a fuzzed name may match nothing.
constexpr const char* kMelodies = R"(
MusicNotes = {
  { Name = "tune", Sequence = { { Guide = "g1", Time = 0.1 }, { Guide = "g2", Time = 0.1 } } },
}
)";

class PlainItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// Compares pointers, so a node left over from an earlier set-up fails even if it looks the same. A
// node may stand in the sequence more than once, as only its membership is checked.
void CheckNodes(const hom::HOMMinigameSequencerBase& game, const hom::HOMRoom& room)
{
    for (const Node* node : game.nodes)
        if (!node->item || std::find(room.items.begin(), room.items.end(), node->item) == room.items.end())
            std::abort();
    for (const Node* node : game.sequence)
        if (std::find(game.nodes.begin(), game.nodes.end(), node) == game.nodes.end())
            std::abort();
    // -1 stands for no password, so with two passwords -1, 0 and 1 pass. The size is cast to a
    // signed type because a comparison with an unsigned one would turn -1 into a huge number.
    if (const auto* pad = dynamic_cast<const hom::HOMMinigamePassword*>(&game))
        if (pad->currentPassword < -1 || pad->currentPassword >= static_cast<int32_t>(pad->passwords.size()))
            std::abort();
}

// Plays one game from set-up to destruction. The inner block ends the game's life before the lock
// is looked at, and the row outside it outlives the game.
void Play(const char* key, const hom::ItemListInfo& list, const std::string& parameters, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = key;
    row.Rounds = 2;
    row.params.Parse(parameters, true);
    {
        std::unique_ptr<hom::HOMMinigameBase> made(
            hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
        auto* game = dynamic_cast<hom::HOMMinigameSequencerBase*>(made.get());
        if (!game)
            std::abort();
        // The list must be set before InitFromItemList, which builds from it, and both come before
        // Open.
        game->itemList = &list;
        game->InitFromItemList();
        game->Open();
        CheckNodes(*game, room);
        for (int pass = 0; pass < 2; ++pass) {
            // The room holds the items of both kinds, so each game is also clicked on items that
            // its own list does not name, such as n1 for the keypad.
            for (hom::HOMItem* item : room.items) {
                hom::HOMGameItem click(item);
                game->OnItemClick(&click);
                game->Tick(0.05f);
                // The answer is dropped; the call is there for the work it may do between ticks,
                // and the nodes are checked after it.
                game->IsRoundComplete();
                CheckNodes(*game, room);
            }
            const int32_t hint = game->ShowHint(0);
            if (hint != 0 && hint != 2 && hint != hom::HOMMinigameBase::kClickSwallowed)
                std::abort();
            // Sends the trigger signal without a click, so this path runs even when no entry
            // became a trigger.
            game->OnSignal("trigger", "", nullptr);
            for (int frame = 0; frame < kFrames / 2; ++frame) {
                game->Tick(0.05f);
                game->IsRoundComplete();
            }
            CheckNodes(*game, room);
        }
        game->Complete();
        for (int frame = 0; frame < kFrames; ++frame) {
            game->Tick(0.05f);
            game->IsRoundComplete();
        }
        CheckNodes(*game, room);
        // Half the games go while they may still play.
        if (parameters.empty())
            game->Close();
    }
    // The game is destroyed by now, after a Close only if its parameters were empty. In both cases
    // the item lock must be free, or it would carry over to the next game.
    if (hom::HOMInteractionManager::Get().IsLocked(hom::HOMInteractionManager::kLockItems))
        std::abort();
}

// Entries that give no rounds carry -1 in both bounds. The lists below mix them with entries bound
// to round 1 or 2, and the row has two rounds.
hom::ItemListEntry Entry(const std::string& item, const std::string& customData, int32_t roundMin = -1,
                         int32_t roundMax = -1)
{
    hom::ItemListEntry entry;
    entry.item = item;
    entry.customData = customData;
    entry.roundMin = roundMin;
    entry.roundMax = roundMax;
    return entry;
}

void CheckSequencerTexts(const std::string& text)
{
    testkit::MemoryScriptSource files;
    files.Put("infos/musicnotes.lua", kMelodies);
    hom::HOMRoom room;
    // The items stand 0.07 apart on a diagonal and are 0.05 wide, so none overlaps another; the
    // twelfth is at 0.77.
    float x = 0.0f;
    for (const char* name : {"k1", "k2", "k3", "d1", "d2", "back", "enter", "n1", "n2", "g1", "g2", "go"}) {
        auto* item = new PlainItem(&room);
        item->name = name;
        item->size = {0.05f, 0.05f};
        item->SetPos({x, x}, true);
        x += 0.07f;
        room.AddItem(item);
    }
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    int checked = 0;
    for (const std::string& line : lines) {
        if (++checked > kMaxLines)
            break;
        hom::ItemListInfo pad{"fuzzed", {}};
        // Fixed entries stand beside the fuzzed ones, so a line without meaning still leaves a
        // password and nodes to play with. "code" is no item of the room and must not become a
        // node. k1 comes twice, the second time with the bare line, to try a repeated item.
        pad.entries = {Entry("code", "password[" + line + "]", 1, 1), Entry("code", "password[1,2]"),
                       Entry("k1", "node[" + line + "]"),           Entry("k2", "node[id['2']]", 2, 2),
                       Entry("k3", "node[id[" + line + "]]"),       Entry("d1", "disp[" + line + "]"),
                       Entry("d2", "display"),                      Entry("back", "trigger[" + line + "]"),
                       Entry("enter", "trigger"),                   Entry("k1", line)};
        for (const char* parameters : {"", "AutoTrigger,ReverseDisplay", "FullTriggerOnly,ResetOnWrong"})
            Play("password", pad, parameters, room);
        hom::ItemListInfo staff{"fuzzed", {}};
        staff.entries = {Entry("code", "notes[" + line + "]", 1, 1), Entry("code", "notes[tune]"),
                         Entry("n1", "node"),                        Entry("n2", "node[" + line + "]"),
                         Entry("g1", "guide[" + line + "]"),         Entry("g2", "guide"),
                         Entry("go", "trigger"),                     Entry("n1", line)};
        // The proximity is given as zero and as a negative number, the edges of its range, beside
        // the run without parameters.
        for (const char* parameters : {"", "Vertical,CorrectProximity[0]", "AlignBottom,CorrectProximity[-5]"})
            Play("musicnotes", staff, parameters, room);
    }
}

// The check is added while this constant is initialised, before any input is run.
static const int registered = fuzzkit::AddFamilyCheck("sequencer", &CheckSequencerTexts);

} // namespace
