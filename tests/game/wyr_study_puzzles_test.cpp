// The study's puzzles as a player meets them, by clicks through the window:
// the note below the fireplace opens as a close-up whose lines tell the
// cipher box's order, counts as read, and its back button puts it down;
// the cipher box above the chest takes its keys one by one, each key
// flipping to its lit face and showing in the next window, keeps a wrong
// code in its windows until the clear button blanks them, and opens to the
// note's order. The old chest's lock solved leads on to the chest's search;
// played through both its rounds, the search ends in sparks and a run of
// notes and hands over the locket through the reward popup, and the locket
// lands in the inventory bar; the brass key, found in both rounds, is in
// the bar once. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/minigames/enddelay/hom_minigame_end_kinds.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/minigames/kinds/selection/hom_minigame_codesequence.h"
#include "hom/overlays/story/hom_reward_popup.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "platform/bass/bass.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// In the study (data/study/study.lua): the note below the fireplace, the
// cipher box above the old chest and the chest's lock.
constexpr float kNoteX = 692.0f / kWidth;
constexpr float kNoteY = 488.0f / kHeight;
constexpr float kCipherBoxX = 1062.0f / kWidth;
constexpr float kCipherBoxY = 378.0f / kHeight;

// The cipher box's keys and its clear button (data/study_cipher/study_cipher.lua).
struct CipherKey {
    const char* name;
    float x, y;
};
constexpr CipherKey kMoon{"study_cipher_moon", 507.0f / kWidth, 484.0f / kHeight};
constexpr CipherKey kStar{"study_cipher_star", 683.0f / kWidth, 484.0f / kHeight};
constexpr CipherKey kSun{"study_cipher_sun", 859.0f / kWidth, 484.0f / kHeight};
constexpr CipherKey kClear{"study_cipher_clear", 1032.0f / kWidth, 484.0f / kHeight};

class WyrStudyPuzzlesTest : public GameRunTest {
protected:
    // The sound device is the capture device: a sound started stays
    // playing until the game stops it.
    WyrStudyPuzzlesTest() { bass::SetCaptureDefault(true); }
    ~WyrStudyPuzzlesTest() override { bass::SetCaptureDefault(false); }

    static hom::HOMItem* ItemOf(const hom::HOMMinigameBase* game, const char* name)
    {
        return game && game->room ? hom::FindItemByName(game->room->items, name) : nullptr;
    }
    static std::string ImageOf(const char* game, const char* item)
    {
        const hom::HOMItem* found = ItemOf(hom::HOMMinigameEventHub::Get().FindByName(game), item);
        return found ? found->image : std::string();
    }
    static std::vector<std::string> Windows()
    {
        return {ImageOf("study_cipher", "cipher_window1"), ImageOf("study_cipher", "cipher_window2"),
                ImageOf("study_cipher", "cipher_window3")};
    }
    // A key of the cipher box pressed once the box is still; the step
    // then waits until the box has taken it (its flip over).
    static void AddPress(Player& player, const CipherKey& key)
    {
        auto pressed = std::make_shared<bool>(false);
        player.Add(std::string("the ") + key.name + " pressed", [&player, key, pressed] {
            hom::HOMMinigameBase* box = Running("study_cipher");
            if (!box)
                return false;
            if (!*pressed) {
                if (box->itemAnim && box->itemAnim->IsBusy())
                    return false;
                player.Click(key.x, key.y);
                *pressed = true;
                return false;
            }
            return !box->itemAnim || !box->itemAnim->IsBusy();
        });
    }
    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL});
    }
};

TEST_F(WyrStudyPuzzlesTest, TheNoteTellsTheCipherBoxsOrderAndTheBoxOpensToIt)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddInTheStudy(player);

    // ---- The note.
    AddClick(player, "the note clicked", kNoteX, kNoteY);
    std::vector<std::string> lines;
    bool isNote = false;
    player.Add("the note's lines", [&] {
        hom::HOMMinigameBase* note = Running("study_note");
        if (!note)
            return false;
        isNote = note->data && note->data->Type == "note";
        for (const char* name : {"study_note_line_a", "study_note_line_b"})
            if (auto* line = dynamic_cast<hom::HOMItemText*>(ItemOf(note, name)))
                lines.push_back(util::WideToUtf8(line->text.displayText));
        return true;
    });
    bool read = false;
    player.Add("the note counts as read", [&read] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return read = store && store->TestKeywords("note_read", false, nullptr);
    });
    AddLeaveCloseUp(player, "the note put down", "study_note");
    AddInTheStudy(player);

    // ---- The cipher box: a wrong code first.
    AddClick(player, "the cipher box clicked", kCipherBoxX, kCipherBoxY);
    std::vector<std::string> blankAtOpen;
    bool flips = false;
    std::string litFace;
    player.Add("the cipher box runs", [&] {
        if (!Running("study_cipher"))
            return false;
        blankAtOpen = Windows();
        return true;
    });
    player.Add("the star pressed first", [&player] {
        player.Click(kStar.x, kStar.y);
        return true;
    });
    player.Add("the star flips to its lit face", [&] {
        hom::HOMMinigameBase* box = Running("study_cipher");
        hom::HOMItem* star = ItemOf(box, "study_cipher_star");
        if (!box || !star || ImageOf("study_cipher", "cipher_window1").empty() ||
            ImageOf("study_cipher", "cipher_window1") == "cipher_blank")
            return false;
        flips = box->itemAnim && box->itemAnim->IsAnimatingItem(star, 0);
        litFace = star->image;
        return true;
    });
    AddPress(player, kMoon);
    AddPress(player, kSun);
    std::vector<std::string> wrongCode;
    player.Add("the wrong code stays", [&] {
        wrongCode = Windows();
        return true;
    });
    AddPress(player, kMoon);
    std::vector<std::string> afterFourth;
    bool openAfterWrong = false;
    player.Add("a fourth key is refused", [&] {
        afterFourth = Windows();
        openAfterWrong = Running("study_cipher") != nullptr;
        return true;
    });
    auto cleared = std::make_shared<bool>(false);
    player.Add("the clear button blanks the windows", [&player, cleared] {
        if (!*cleared) {
            player.Click(kClear.x, kClear.y);
            *cleared = true;
            return false;
        }
        for (const std::string& window : Windows())
            if (window != "cipher_blank")
                return false;
        return true;
    });
    // ---- The note's order.
    AddPress(player, kMoon);
    AddPress(player, kStar);
    AddPress(player, kSun);
    player.Add("the box open, back in the study", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return Gone("study_cipher") && RoomName() == "study" && store &&
               store->TestKeywords("study_cipher_open", false, nullptr);
    });
    player.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(player)), "");
    ASSERT_FALSE(player.failed);

    EXPECT_TRUE(isNote);
    EXPECT_TRUE(read) << "the story's step of reading the note is done";
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("moon, then the star, then the sun"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "- E.");

    EXPECT_EQ(blankAtOpen, (std::vector<std::string>{"cipher_blank", "cipher_blank", "cipher_blank"}));
    EXPECT_TRUE(flips) << "a pressed key flips to its lit face";
    EXPECT_EQ(litFace, "study_cipher_star_lit");
    EXPECT_EQ(wrongCode, (std::vector<std::string>{"study_cipher_star", "study_cipher_moon", "study_cipher_sun"}));
    EXPECT_EQ(afterFourth, wrongCode) << "the windows are full";
    EXPECT_TRUE(openAfterWrong) << "a wrong code does not open the box";
}

TEST_F(WyrStudyPuzzlesTest, TheChestsLockLeadsToItsSearchWhichEndsInSparksAndHandsOverTheLocket)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddInTheStudy(player);
    AddClick(player, "the chest's lock clicked", kChestLockX, kChestLockY);
    AddWorkTheChestLock(player);
    player.Add("the chest's scene runs", [] { return Running("chest_search") != nullptr; });

    auto rounds = std::make_shared<int>(0);
    auto found = std::make_shared<int>(0);
    AddFindListed(player, "every listed item found", LastRoundOver, rounds, found);
    ChestSearchEnd end;
    AddChestSearchEffect(player, end);
    AddChestSearchReward(player, end);
    bool sceneGone = false;
    int32_t keys = -1;
    player.Add("back in the study", [&] {
        sceneGone = Gone("chest_search");
        keys = hom::HOMInventory::Current().GetCount("chest_inside_brass_key", false);
        return RoomName() == "study" && Settled();
    });
    player.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(player)), "");
    ASSERT_FALSE(player.failed);

    EXPECT_EQ(*rounds, 2) << "two rounds";
    EXPECT_EQ(keys, 1) << "the brass key, found in both rounds, is in the bar once";
    EXPECT_GE(*found, 3) << "at least three finds over the two rounds";
    EXPECT_TRUE(end.sparks) << "the search ends with its sparks";
    EXPECT_TRUE(end.heard) << "and a rising run of notes";
    EXPECT_EQ(end.offered, "Silver locket");
    EXPECT_TRUE(sceneGone);
}

} // namespace
