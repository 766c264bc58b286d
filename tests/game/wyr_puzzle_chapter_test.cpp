// The puzzle chapter in the real program, played through the window as a
// player plays it: up through the garden's hatch into the attic, where the
// torn picture is put right by exchanges, left half done when the game is
// quit and found as it was left once the game is started again, and
// finished; a slide tile and a jigsaw piece dragged home, the sign painted
// board by board, and the trunk's code typed. Then down through the garden
// and the study into the gallery: one crossing of the tangle undone, one
// star joined, the square traced, one card played and one tangram piece
// laid. Every close-up the player would give up on is finished by its
// skip. Each step is looked at on the screen, each move the puzzle counts
// right is heard on the capture device, every puzzle's object shows it
// solved, and nothing on the way logs an error.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/drawing/hom_minigame_traceline.h"
#include "hom/minigames/kinds/drop/hom_minigame_colordropper.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw.h"
#include "hom/minigames/kinds/links/hom_minigame_untangle.h"
#include "hom/minigames/kinds/nodes/hom_minigame_nodepath.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_password.h"
#include "hom/minigames/kinds/slide/hom_minigame_pictureslide.h"
#include "hom/minigames/kinds/swap/hom_minigame_swapbase.h"
#include "hom/minigames/kinds/tabletop/hom_item_tabletop.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tripeaks.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_tile.h"
#include "hom/minigames/kinds/tangram/hom_minigame_tanagram.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_element_set.h"
#include "hom/rooms/hom_layout.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/attic_steps.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/game/steps/puzzle_moves.h"

namespace {

using namespace gametest;

// A puzzle's object in its room (data/attic/attic.lua,
// data/gallery/gallery.lua), in pixels at the design size; the minigame it
// opens and the keyword the solved minigame leaves.
struct PuzzleChapterExhibit {
    const char* item;
    const char* minigame;
    const char* keyword;
    float x, y, width, height;

    float ClickX() const { return (x + width / 2) / kWidth; }
    float ClickY() const { return (y + height / 2) / kHeight; }
};

const PuzzleChapterExhibit kPicture{"attic_torn_picture", "attic_picture", "attic_picture_whole", 880, 80, 200, 200};
const PuzzleChapterExhibit kSlideBox{"attic_slide_box", "attic_slide", "attic_slide_done", 1130, 430, 150, 110};
const PuzzleChapterExhibit kJigsawBox{"attic_jigsaw_box", "jigsaw", "attic_jigsaw_done", 400, 440, 160, 110};
const PuzzleChapterExhibit kSign{"attic_sign", "attic_paint", "attic_sign_painted", 40, 250, 160, 110};
// The trunk's upper part, clear of the band back down at the bottom.
const PuzzleChapterExhibit kTrunk{"attic_trunk", "attic_keypad", "attic_trunk_open", 760, 540, 170, 40};
const PuzzleChapterExhibit kStrings{"gallery_strings", "gallery_untangle", "gallery_untangle_done", 700, 190, 120, 100};
const PuzzleChapterExhibit kStarChart{"gallery_star_chart", "gallery_stars", "gallery_stars_done", 470, 320, 110, 100};
const PuzzleChapterExhibit kOutline{"gallery_outline", "gallery_trace", "gallery_trace_done", 1160, 200, 90, 90};
const PuzzleChapterExhibit kCardTable{"gallery_card_table", "gallery_cards", "gallery_cards_won", 640, 600, 130, 90};
const PuzzleChapterExhibit kTangramTray{"gallery_tangram", "gallery_tangram", "gallery_tangram_done", 200, 600, 120, 90};

// Where the pointer rests for a look: the top left corner, clear of the
// rooms' things and of every close-up's pieces.
const math::Vec2 kPuzzleChapterRest{8.0f / kWidth, 8.0f / kHeight};
// The attic's shutter, which lets the daylight into the dark loft.
const math::Vec2 kShutter{680.0f / kWidth, 160.0f / kHeight};
// The way back down from the attic and out of the garden: the bands along
// the bottom, above the play screen's bar; the archway's sign at the study's bottom left.
const math::Vec2 kBand{683.0f / kWidth, 620.0f / kHeight};
// The attic's band where no thing of the attic stands over it.
const math::Vec2 kAtticBand{1300.0f / kWidth, 650.0f / kHeight};
const math::Vec2 kGalleryDoor{210.0f / kWidth, 629.0f / kHeight};
// The sound of an item the puzzle counts right, and of a round won.
const std::string kCorrect = "GENERIC_ITEM_CORRECT";
const std::string kRoundWon = "success";

template <typename Kind> Kind* RunningFor(const PuzzleChapterExhibit& exhibit)
{
    return dynamic_cast<Kind*>(hom::HOMMinigameEventHub::Get().FindByName(exhibit.minigame));
}

// What the capture device heard of a sound: mixed with it, and the same
// length at once after it was stopped.
struct Heard {
    bool started = false;
    double with = 0.0;
    double without = 0.0;
    bool Clear() const { return started && with > 1e-6 && with > 4.0 * without; }
};

// Pixels that changed in the exhibit's rectangle between two looks.
int ChangedAt(const Shot& a, const Shot& b, const PuzzleChapterExhibit& e)
{
    if (a.pixels.empty() || a.width != b.width || a.height != b.height)
        return -1;
    return Changed(a, b, e.x / kWidth, e.y / kHeight, e.width / kWidth, e.height / kHeight);
}
int Area(const PuzzleChapterExhibit& e) { return static_cast<int>(e.width * e.height); }

// What one puzzle of the chapter showed and played.
struct Visit {
    Shot room;     // the room before the object was clicked
    Shot open;     // the close-up, open
    Shot moved;    // the close-up after the move
    Shot solved;   // the room once the close-up has gone
    Heard heard;
    bool moveSeen = false;
    int32_t keyword = 0;
};

class WyrPuzzleChapterTest : public AtticRun {
protected:
    // The sound device is the capture device: a sound started stays at its
    // start until the test mixes it.
    WyrPuzzleChapterTest() { bass::SetCaptureDefault(true); }
    ~WyrPuzzleChapterTest() override { bass::SetCaptureDefault(false); }

    static bool InRoomAtRest(const char* room) { return RoomName() == room && Settled(); }

    // A look at the screen once the pointer has rested clear of everything.
    static void AddLook(Player& player, const std::string& what, Shot& shot, std::function<bool()> ready)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(what, [&player, &shot, frames, ready] {
            if (*frames == 0 && (!NoGoalBanner() || !ready()))
                return false;
            if (*frames == 0)
                MoveTo(kPuzzleChapterRest.x, kPuzzleChapterRest.y);
            if (++*frames == 12)
                player.RequestShot(&shot);
            return !shot.pixels.empty();
        });
    }

    // The music and every sound stopped and what was mixed so far thrown
    // away, so that the next sound heard is one the next move starts.
    static void AddHush(Player& player)
    {
        player.Add("every sound stopped", [] {
            audio::AudioManager& audio = audio::AudioManager::Get();
            audio.StopMusicNow();
            audio.StopAllSounds();
            Hear(0.1);
            return true;
        });
    }

    // Waits for the sound to start, then listens to half a second of it, a
    // frame's share at a time as a device plays it while the game runs,
    // and, stopped, to what is left.
    static void AddHeard(Player& player, const std::string& what, const std::string& sound, Heard& heard)
    {
        auto samples = std::make_shared<std::vector<float>>();
        player.Add(what, [sound, &heard, samples] {
            audio::AudioManager& audio = audio::AudioManager::Get();
            if (!heard.started && !audio.IsSoundPlaying(sound))
                return false;
            heard.started = true;
            const std::vector<float> frame = Hear(1.0 / 30);
            samples->insert(samples->end(), frame.begin(), frame.end());
            if (samples->size() < static_cast<size_t>(Rate()))
                return false;
            heard.with = Power(*samples);
            audio.StopSound(sound);
            Hear(1.0 / 30);
            heard.without = Power(Hear(0.25));
            return true;
        });
    }

    // The room looked at, the object clicked, and the close-up looked at
    // once `open` says it is up and still.
    static void AddOpened(Player& player, const char* room, const PuzzleChapterExhibit& exhibit, Visit& visit,
                          std::function<bool()> open)
    {
        AddLook(player, std::string("the ") + room + " before " + exhibit.item, visit.room,
                [room] { return InRoomAtRest(room); });
        AddClick(player, std::string(exhibit.item) + " clicked", exhibit.ClickX(), exhibit.ClickY());
        AddLook(player, std::string(exhibit.minigame) + " open", visit.open, [open] { return Settled() && open(); });
    }

    // The close-up skipped as a player who gives up skips it, and gone; the
    // room looked at again and the keyword noted.
    template <typename Kind>
    static void AddSkipped(Player& player, const char* room, const PuzzleChapterExhibit& exhibit, Visit& visit)
    {
        player.Add(std::string(exhibit.minigame) + " skipped", [&player, &exhibit] {
            // The skip of this close-up's own panel: the panels of the
            // close-ups left before keep theirs, hidden.
            if (!hom::HOMMinigameEventHub::Get().FindByName(exhibit.minigame))
                return true; // solved by the last move
            Kind* game = RunningFor<Kind>(exhibit);
            hom::HOMMinigameUIBase* face = game && Settled() ? game->GetUI() : nullptr;
            ui::UIWidget* skip = face && face->panel ? face->panel->FindChild("minigame_skip") : nullptr;
            if (!skip || !skip->IsVisibleInTree())
                return false;
            player.Click(skip);
            return true;
        });
        AddClosed(player, room, exhibit, visit);
    }
    static void AddClosed(Player& player, const char* room, const PuzzleChapterExhibit& exhibit, Visit& visit)
    {
        player.Add(std::string(exhibit.minigame) + " gone", [room, &exhibit, &visit] {
            if (hom::HOMMinigameEventHub::Get().FindByName(exhibit.minigame) || RoomName() != room)
                return false;
            HOMGameRMS* store = HOMGameRMS::Get();
            visit.keyword = store ? store->GetKeywordLevel(exhibit.keyword) : 0;
            return true;
        });
        AddLook(player, std::string(exhibit.item) + " solved", visit.solved, [room] { return InRoomAtRest(room); });
    }

    // Presses on the picture's pieces, each once the one before has been
    // dealt with, until `enough` holds or the picture is whole.
    static void AddPicturePresses(Player& player, const std::string& what, std::function<bool()> enough)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(what, [&player, frames, enough] {
            auto* game = RunningFor<hom::HOMMinigameSwapBase>(kPicture);
            if (!game)
                return false;
            if (++*frames < 8 || !Settled() || !PicturePiecesStill(*game))
                return false;
            hom::HOMItem* item = NextPress(*game);
            if (!item || enough())
                return true;
            const math::Vec2 centre = item->GetCenter(true);
            player.Click(centre.x, centre.y);
            *frames = 0;
            return false;
        });
    }
    static bool PictureOpen()
    {
        auto* game = RunningFor<hom::HOMMinigameSwapBase>(kPicture);
        return game && game->pieces.size() == 9 && !game->closing && !game->IsBusy();
    }
    // A click on the middle of a close-up's item, once the close-up is still.
    template <typename Kind>
    static void AddClickOn(Player& player, const PuzzleChapterExhibit& exhibit, const std::string& name,
                           std::function<hom::HOMItem*(Kind&)> find)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(name + " clicked", [&player, &exhibit, name, find, frames] {
            Kind* game = RunningFor<Kind>(exhibit);
            if (!game || ++*frames < 4 || !Settled() || game->IsBusy())
                return false;
            hom::HOMItem* item = find(*game);
            if (!item)
                return false;
            const math::Vec2 centre = item->GetCenter(true);
            player.Click(centre.x, centre.y);
            return true;
        });
    }

    // Up into the attic, and its shutter opened: the daylight comes in and
    // the loft's darkness fades away.
    void AddUpAndIn(Player& player)
    {
        ThroughBootToMenu(player);
        AddIntoStudy(player);
        AddUpToTheAttic(player);
        AddClick(player, "the shutter clicked", kShutter);
        AddWait(player, "the shutter open", [] {
            HOMGameRMS* store = HOMGameRMS::Get();
            return store && store->GetKeywordLevel("attic_shutter_open") > 0;
        });
        player.AddShotUntil("the torn picture seen in the daylight", daylight_, [](const Shot& shot) {
            const std::vector<double> mean = shot.Mean(kPicture.x / kWidth, kPicture.y / kHeight,
                                                       kPicture.width / kWidth, kPicture.height / kHeight);
            return mean.size() >= 3 && mean[0] + mean[1] + mean[2] > 60.0;
        });
    }

    // ---- The attic ----

    void AddSlide(Player& player, Visit& visit)
    {
        auto move = std::make_shared<SlideMove>();
        AddOpened(player, "attic", kSlideBox, visit, [move] {
            auto* game = RunningFor<hom::HOMMinigamePictureSlide>(kSlideBox);
            return game && !game->closing && FindSlideMove(game, *move);
        });
        AddCarry(
            player, "the tile beside the empty cell",
            [move](math::Vec2& from, math::Vec2& to) {
                from = move->from;
                to = move->to;
                return true;
            },
            [] {
                auto* game = RunningFor<hom::HOMMinigamePictureSlide>(kSlideBox);
                return game && game->dragged && game->dragStarted;
            });
        // A deal one slide from whole is finished by this one, and closes.
        AddLook(player, "the tile on the empty cell", visit.moved, [move, &visit] {
            auto* game = RunningFor<hom::HOMMinigamePictureSlide>(kSlideBox);
            visit.moveSeen = !game || (!game->dragged && move->tile->column == move->column &&
                                       move->tile->row == move->row);
            return visit.moveSeen;
        });
        AddSkipped<hom::HOMMinigamePictureSlide>(player, "attic", kSlideBox, visit);
    }

    void AddJigsaw(Player& player, Visit& visit)
    {
        AddOpened(player, "attic", kJigsawBox, visit, [] {
            auto* game = RunningFor<hom::HOMMinigameJigsaw>(kJigsawBox);
            return game && game->pieces.size() == 9 && !game->closing && !game->IsBusy();
        });
        AddHush(player);
        AddCarry(
            player, "the first piece",
            [](math::Vec2& from, math::Vec2& to) {
                auto* game = RunningFor<hom::HOMMinigameJigsaw>(kJigsawBox);
                if (!game || game->pieces.empty())
                    return false;
                const hom::JigsawPiece* piece = game->pieces.front();
                from = piece->item->GetCenter(true);
                to = piece->targetPos + piece->item->size * 0.5f;
                return true;
            },
            [] {
                auto* game = RunningFor<hom::HOMMinigameJigsaw>(kJigsawBox);
                return game && game->AnySlotHolding();
            });
        AddHeard(player, "the piece heard laid right", kCorrect, visit.heard);
        AddLook(player, "the piece on its place", visit.moved, [&visit] {
            auto* game = RunningFor<hom::HOMMinigameJigsaw>(kJigsawBox);
            const hom::JigsawPiece* piece = game ? game->pieces.front() : nullptr;
            visit.moveSeen = piece && piece->correct && !piece->correctDropPending;
            return visit.moveSeen;
        });
        AddSkipped<hom::HOMMinigameJigsaw>(player, "attic", kJigsawBox, visit);
    }

    static hom::HOMItem* SignItem(hom::HOMMinigameColorDropper& game, const std::string& name)
    {
        for (hom::HOMMinigameDropBase::DROP_ITEMSET* record : game.records)
            if (record->item && record->item->name == name)
                return record->item;
        return nullptr;
    }
    static std::string BoardPaint(const std::string& board)
    {
        auto* game = RunningFor<hom::HOMMinigameColorDropper>(kSign);
        if (!game)
            return std::string();
        for (const hom::HOMMinigameDropBase::DROP_ITEMSET* record : game->records)
            if (record->item && record->item->name == board)
                return record->current;
        return std::string();
    }

    void AddPaint(Player& player, Visit& visit)
    {
        AddOpened(player, "attic", kSign, visit, [] {
            auto* game = RunningFor<hom::HOMMinigameColorDropper>(kSign);
            return game && game->records.size() == 7 && !game->closing && !game->IsBusy();
        });
        AddHush(player);
        AddClickOn<hom::HOMMinigameColorDropper>(player, kSign, "the red pot", [](hom::HOMMinigameColorDropper& game) {
            return SignItem(game, "attic_paint_pot_red");
        });
        AddClickOn<hom::HOMMinigameColorDropper>(player, kSign, "the first board",
                                                 [](hom::HOMMinigameColorDropper& game) {
                                                     return SignItem(game, "attic_paint_board_1");
                                                 });
        AddHeard(player, "the board heard painted right", kCorrect, visit.heard);
        AddLook(player, "the first board red", visit.moved, [&visit] {
            visit.moveSeen = BoardPaint("attic_paint_board_1") == "red";
            return visit.moveSeen;
        });
        // The other boards painted their own colours; the last one closes the sign.
        for (const auto& [pot, board] : std::vector<std::pair<std::string, std::string>>{
                 {"yellow", "2"}, {"blue", "3"}, {"red", "4"}}) {
            AddClickOn<hom::HOMMinigameColorDropper>(player, kSign, "the " + pot + " pot",
                                                     [pot](hom::HOMMinigameColorDropper& game) {
                                                         return SignItem(game, "attic_paint_pot_" + pot);
                                                     });
            AddClickOn<hom::HOMMinigameColorDropper>(player, kSign, "board " + board,
                                                     [board](hom::HOMMinigameColorDropper& game) {
                                                         return SignItem(game, "attic_paint_board_" + board);
                                                     });
            AddWait(player, "board " + board + " painted", [board, pot] {
                return !RunningFor<hom::HOMMinigameColorDropper>(kSign) ||
                       BoardPaint("attic_paint_board_" + board) == pot;
            });
        }
        AddClosed(player, "attic", kSign, visit);
    }

    void AddKeypad(Player& player, Visit& visit)
    {
        AddOpened(player, "attic", kTrunk, visit, [] {
            auto* game = RunningFor<hom::HOMMinigamePassword>(kTrunk);
            return game && game->nodes.size() == 12 && !game->closing && !game->IsBusy();
        });
        AddHush(player);
        const auto key = [](const std::string& name) {
            return [name](hom::HOMMinigamePassword& game) -> hom::HOMItem* {
                const auto* node = game.FindNodeByItemName(name);
                return node ? node->item : nullptr;
            };
        };
        AddClickOn<hom::HOMMinigamePassword>(player, kTrunk, "key 4", key("attic_keypad_key_4"));
        AddHeard(player, "the first key heard right", kCorrect, visit.heard);
        AddLook(player, "the first key in its window", visit.moved, [&visit] {
            auto* game = RunningFor<hom::HOMMinigamePassword>(kTrunk);
            visit.moveSeen = game && game->sequence.size() == 1;
            return visit.moveSeen;
        });
        for (const char* rest : {"attic_keypad_key_2", "attic_keypad_key_6", "attic_keypad_key_1", "attic_keypad_enter"})
            AddClickOn<hom::HOMMinigamePassword>(player, kTrunk, rest, key(rest));
        AddClosed(player, "attic", kTrunk, visit);
    }

    // ---- The way to the gallery ----

    static void AddDownToTheGallery(Player& player)
    {
        AddClick(player, "the attic's band down clicked", kAtticBand);
        AddWait(player, "back in the garden", [] { return InRoomAtRest("garden"); });
        AddClick(player, "the garden's band back clicked", kBand);
        AddWait(player, "back in the study", [] { return InRoomAtRest("study"); });
        AddClick(player, "the archway's sign clicked", kGalleryDoor);
        AddWait(player, "in the gallery", [] { return InRoomAtRest("gallery"); });
    }

    // ---- The gallery ----

    void AddUntangle(Player& player, Visit& visit)
    {
        AddOpened(player, "gallery", kStrings, visit, [] {
            auto* game = RunningFor<hom::HOMMinigameUntangle>(kStrings);
            return game && !game->closing && !game->IsBusy() && game->round == 0 && game->nodes.size() == 4;
        });
        AddHush(player);
        auto carry = std::make_shared<KnotCarry>();
        player.Add("the crossing knot dragged out", [carry] {
            return carry->Step(RunningFor<hom::HOMMinigameUntangle>(kStrings), kTangleKnot, kTangleKnotTo);
        });
        AddHeard(player, "the round heard won", kRoundWon, visit.heard);
        AddLook(player, "the next round up", visit.moved, [&visit] {
            auto* game = RunningFor<hom::HOMMinigameUntangle>(kStrings);
            visit.moveSeen = game && game->round == 1 && !game->IsBusy();
            return visit.moveSeen;
        });
        AddSkipped<hom::HOMMinigameUntangle>(player, "gallery", kStrings, visit);
    }

    static hom::WaypointInfo* Star(hom::HOMMinigameConnectTheDots& game, int32_t uid)
    {
        return game.layout ? game.layout->FindWaypointByUID(uid) : nullptr;
    }

    void AddStars(Player& player, Visit& visit)
    {
        AddOpened(player, "gallery", kStarChart, visit, [] {
            auto* game = RunningFor<hom::HOMMinigameConnectTheDots>(kStarChart);
            return game && game->nodes.size() == 6 && !game->IsBusy();
        });
        // The first star picked is a move the chart counts right as well:
        // its sound is stopped before the join, so that the sound heard is
        // the join's.
        const auto clickStar = [&player](int32_t uid) {
            return [&player, uid] {
                auto* game = RunningFor<hom::HOMMinigameConnectTheDots>(kStarChart);
                hom::WaypointInfo* place = game && Settled() && !game->IsBusy() ? Star(*game, uid) : nullptr;
                if (!place)
                    return false;
                const math::Vec2 at = place->GetPos();
                player.Click(at.x, at.y);
                return true;
            };
        };
        player.Add("star 1 clicked", clickStar(1));
        AddWait(player, "star 1 picked", [] {
            auto* game = RunningFor<hom::HOMMinigameConnectTheDots>(kStarChart);
            return game && game->startNode;
        });
        AddHush(player);
        player.Add("star 2 clicked", clickStar(2));
        AddHeard(player, "the star heard joined", kCorrect, visit.heard);
        AddLook(player, "the first line drawn", visit.moved, [&visit] {
            auto* game = RunningFor<hom::HOMMinigameConnectTheDots>(kStarChart);
            hom::HOMMinigameNodepathBase::Path* path = game ? game->GetCurrentPath() : nullptr;
            visit.moveSeen = path && path->links.size() == 1;
            return visit.moveSeen;
        });
        AddSkipped<hom::HOMMinigameConnectTheDots>(player, "gallery", kStarChart, visit);
    }

    void AddTrace(Player& player, Visit& visit)
    {
        AddOpened(player, "gallery", kOutline, visit, [] {
            auto* game = RunningFor<hom::HOMMinigameTraceLine>(kOutline);
            return game && !game->closing && game->segment == 0 && !game->targets.empty();
        });
        AddHush(player);
        AddTraced(player, kTraceSquare);
        AddHeard(player, "the figure heard traced", kRoundWon, visit.heard);
        AddLook(player, "the chalk along the square", visit.moved, [&visit] {
            auto* game = RunningFor<hom::HOMMinigameTraceLine>(kOutline);
            visit.moveSeen = game && !game->IsDrawing() && game->segment == 1;
            return visit.moveSeen;
        });
        AddSkipped<hom::HOMMinigameTraceLine>(player, "gallery", kOutline, visit);
    }

    static hom::HOMTripeaksTable* Table()
    {
        auto* game = RunningFor<hom::HOMMinigameTripeaks>(kCardTable);
        return game ? game->GetTripeaksTable() : nullptr;
    }

    void AddCards(Player& player, Visit& visit)
    {
        auto played = std::make_shared<hom::HOMTripeaksTile*>(nullptr);
        // A dealt game may have no move at first: the game draws for the
        // player until one is there.
        AddOpened(player, "gallery", kCardTable, visit, [played] {
            hom::HOMTripeaksTable* table = Table();
            if (!table || !table->IsIdle() || table->needsRecount || !table->deck || table->playable.empty())
                return false;
            *played = table->playable.front();
            return true;
        });
        const auto centre = [played] {
            const hom::HOMTripeaksTile* card = *played;
            return card->GetScreenPosition() + card->table->CellsToSize(1, 1) * 0.5f;
        };
        player.Add("the pointer on a card that can be played", [centre] {
            const math::Vec2 at = centre();
            MoveTo(at.x, at.y);
            return true;
        });
        player.Add("the card clicked", [&player, played, centre] {
            auto* game = RunningFor<hom::HOMMinigameTripeaks>(kCardTable);
            if (!game || game->tableItem->hovered != *played)
                return false;
            const math::Vec2 at = centre();
            player.Click(at.x, at.y);
            return true;
        });
        AddLook(player, "the card on the pile", visit.moved, [played, &visit] {
            const hom::HOMTripeaksTable* table = Table();
            visit.moveSeen = table && !table->pile.empty() && table->pile.front() == *played && !table->needsRecount;
            return visit.moveSeen;
        });
        AddSkipped<hom::HOMMinigameTripeaks>(player, "gallery", kCardTable, visit);
    }

    // The tray's single square (tangram/gallery_tangram.lua): the second piece.
    static hom::TngPiece* Square()
    {
        auto* game = RunningFor<hom::HOMMinigameTangram>(kTangramTray);
        return game && game->pieces.size() == 7 ? game->pieces[1] : nullptr;
    }

    void AddTangram(Player& player, Visit& visit)
    {
        AddOpened(player, "gallery", kTangramTray, visit, [] {
            auto* game = RunningFor<hom::HOMMinigameTangram>(kTangramTray);
            return game && Square() && !game->closing;
        });
        AddCarry(
            player, "the square",
            [](math::Vec2& from, math::Vec2& to) {
                hom::TngPiece* square = Square();
                if (!square)
                    return false;
                from = square->centre;
                to = square->home + square->size * 0.5f;
                return true;
            },
            [] {
                auto* game = RunningFor<hom::HOMMinigameTangram>(kTangramTray);
                return game && game->dragged == Square();
            });
        AddLook(player, "the square on its place", visit.moved, [&visit] {
            auto* game = RunningFor<hom::HOMMinigameTangram>(kTangramTray);
            hom::TngPiece* square = Square();
            visit.moveSeen = game && square && !game->dragged && square->placed;
            return visit.moveSeen;
        });
        AddSkipped<hom::HOMMinigameTangram>(player, "gallery", kTangramTray, visit);
    }

    Shot daylight_;

    static std::string Errors(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA});
    }
};

// The close-up drew over the room, the move showed in the close-up, the
// object looks solved in the room and its keyword is set.
void ExpectVisit(const Visit& visit, const PuzzleChapterExhibit& exhibit, bool heard)
{
    SCOPED_TRACE(exhibit.minigame);
    ASSERT_FALSE(visit.room.pixels.empty());
    EXPECT_GT(Changed(visit.room, visit.open, 0.0f, 0.0f, 1.0f, 0.75f), 100000) << "the close-up is drawn";
    EXPECT_TRUE(visit.moveSeen);
    EXPECT_GT(Changed(visit.open, visit.moved, 0.0f, 0.0f, 1.0f, 0.75f), 200) << "the move is drawn";
    EXPECT_GT(ChangedAt(visit.room, visit.solved, exhibit), Area(exhibit) / 8) << "the object shows it solved";
    EXPECT_GE(visit.keyword, 1);
    if (heard)
        EXPECT_TRUE(visit.heard.Clear()) << "with " << visit.heard.with << ", without " << visit.heard.without;
}

TEST_F(WyrPuzzleChapterTest, EveryPuzzleOfTheAtticAndTheGalleryAcrossAQuitInTheTornPicture)
{
    // ---- First run: up into the attic, the torn picture half put right.
    Arrangement left;
    Visit picture;
    Heard pictureHeard;
    {
        Player player;
        AddUpAndIn(player);
        AddOpened(player, "attic", kPicture, picture, PictureOpen);
        AddHush(player);
        AddPicturePresses(player, "pieces exchanged until one is put right",
                          [] { return audio::AudioManager::Get().IsSoundPlaying(kCorrect); });
        AddHeard(player, "the piece heard put right", kCorrect, pictureHeard);
        AddLook(player, "the picture half done", picture.moved, [&left] {
            auto* game = RunningFor<hom::HOMMinigameSwapBase>(kPicture);
            if (!game || !PicturePiecesStill(*game))
                return false;
            left = Look(*game);
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(Errors(PlayLogged(player)), "") << "the first run";
    }
    ASSERT_EQ(left.places.size(), 9u);
    EXPECT_TRUE(pictureHeard.Clear()) << "with " << pictureHeard.with << ", without " << pictureHeard.without;
    EXPECT_GT(Changed(picture.open, picture.moved, 0.0f, 0.0f, 1.0f, 0.75f), 200) << "the exchanges are drawn";
    Arrangement home;
    for (int n = 1; n <= 9; ++n) {
        home.places.push_back("attic_picture_" + std::to_string(n));
        home.turns.push_back(0);
    }
    ASSERT_NE(left, home) << "quit half-way";

    // ---- Second run: the picture as left and finished, the attic's other
    // puzzles, the way to the gallery and its puzzles.
    Arrangement back;
    Shot backShot;
    std::string wallImage;
    Visit pictureAgain, slide, jigsaw, paint, keypad, untangle, stars, trace, cards, tangram;
    {
        Player player;
        ThroughBootToMenu(player);
        AddPlay(player);
        AddOpened(player, "attic", kPicture, pictureAgain, PictureOpen);
        player.Add("the pieces as found", [&back] {
            back = Look(*RunningFor<hom::HOMMinigameSwapBase>(kPicture));
            return true;
        });
        AddPicturePresses(player, "the rest pressed right", [] { return false; });
        AddClosed(player, "attic", kPicture, pictureAgain);
        player.Add("the picture on the wall", [&wallImage] {
            const hom::HOMItem* item = ItemInPlay(kPicture.item);
            wallImage = item ? item->image : std::string();
            return true;
        });
        AddSlide(player, slide);
        AddJigsaw(player, jigsaw);
        AddPaint(player, paint);
        AddKeypad(player, keypad);
        AddDownToTheGallery(player);
        AddUntangle(player, untangle);
        AddStars(player, stars);
        AddTrace(player, trace);
        AddCards(player, cards);
        AddTangram(player, tangram);
        player.AddQuit();
        EXPECT_EQ(Errors(PlayLogged(player)), "") << "the second run";
    }
    EXPECT_EQ(back, left) << "the picture as it was left";
    ASSERT_EQ(pictureAgain.open.width, picture.moved.width);
    EXPECT_LT(Changed(picture.moved, pictureAgain.open, 0.2f, 0.1f, 0.6f, 0.6f), 5000)
        << "the picture looks as it was left";
    EXPECT_NE(wallImage.find("whole_picture"), std::string::npos) << wallImage;
    EXPECT_GT(ChangedAt(pictureAgain.room, pictureAgain.solved, kPicture), Area(kPicture) / 3)
        << "the picture hangs whole";
    EXPECT_GE(pictureAgain.keyword, 1);

    // The slide, the tangram and the card table play no sound for a move
    // they count right: a slide tile let go is only marked home, a tangram
    // piece laid is only placed, and a card played only flies to the pile.
    ExpectVisit(slide, kSlideBox, false);
    ExpectVisit(jigsaw, kJigsawBox, true);
    ExpectVisit(paint, kSign, true);
    ExpectVisit(keypad, kTrunk, true);
    ExpectVisit(untangle, kStrings, true);
    ExpectVisit(stars, kStarChart, true);
    ExpectVisit(trace, kOutline, true);
    ExpectVisit(cards, kCardTable, false);
    ExpectVisit(tangram, kTangramTray, false);
}

} // namespace
