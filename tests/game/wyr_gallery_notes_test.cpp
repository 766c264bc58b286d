// The gallery's music stand in the real program, played through the
// window: the stand opens its sheet with two notes scattered over three
// columns; the pointer slides each note onto its column of the first
// melody and rings the bell, the melody plays back and the second round
// begins; the game is quit there. Started again, the stand's sheet opens
// by itself in its second round. Nothing on the way logs an error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_musicnotes.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The upper part of the music stand in the gallery (data/gallery/gallery.lua),
// clear of the band back to the study.
constexpr float kStandX = 90.0f / kWidth;
constexpr float kStandY = 575.0f / kHeight;
constexpr int kGalleryNotesCarrySteps = 8;

class WyrGalleryNotesTest : public GalleryRun {
protected:
    static hom::HOMMinigameMusicNotes* Stand()
    {
        return dynamic_cast<hom::HOMMinigameMusicNotes*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_notes"));
    }
    static void AddToTheStand(Player& player, const char* from)
    {
        AddIntoGallery(player, from);
        AddGalleryClick(player, "the stand clicked", kStandX, kStandY);
        AddWait(player, "its sheet open", [] {
            const hom::HOMMinigameMusicNotes* game = Stand();
            return game && game->nodes.size() == 6 && Settled() && !game->closing;
        });
    }
    // The note pressed, carried across in steps onto the column's middle and let go.
    static void AddSlide(Player& player, const std::string& note, const std::string& column)
    {
        struct Carry {
            int phase = 0;
            int frames = 0;
            math::Vec2 from;
            math::Vec2 to;
        };
        auto carry = std::make_shared<Carry>();
        player.Add(note + " slid onto " + column, [carry, note, column] {
            hom::HOMMinigameMusicNotes* game = Stand();
            if (!game)
                return false;
            Carry& c = *carry;
            if (c.phase == 0) {
                const auto* n = game->FindNodeByItemName(note);
                const auto* g = game->FindNodeByItemName(column);
                if (!Settled() || game->IsBusy() || !n || !g)
                    return false;
                c.from = n->item->GetCenter(true);
                c.to = {g->item->GetCenter(true).x, c.from.y};
                MoveTo(c.from.x, c.from.y);
                c.phase = 1;
                return false;
            }
            if (c.phase == 1) {
                if (++c.frames < 3)
                    return false;
                Button(c.from.x, c.from.y, true);
                c.phase = 2;
                c.frames = 0;
                return false;
            }
            if (c.phase == 2) {
                ++c.frames;
                const math::Vec2 at = c.from + (c.to - c.from) * (static_cast<float>(c.frames) / kGalleryNotesCarrySteps);
                MoveTo(at.x, at.y);
                if (c.frames == kGalleryNotesCarrySteps) {
                    c.phase = 3;
                    c.frames = 0;
                }
                return false;
            }
            if (++c.frames < 3)
                return false;
            Button(c.to.x, c.to.y, false);
            return true;
        });
    }
};

TEST_F(WyrGalleryNotesTest, TheStandLeftInItsSecondRoundOpensThereAfterARestart)
{
    std::string placed;
    int32_t left = 0;
    {
        Player player;
        ThroughBootToMenu(player);
        AddProfileSteps(player, "Ada");
        AddPlay(player);
        AddToTheStand(player, "hall");
        AddSlide(player, "gallery_notes_note_1", "gallery_notes_low");
        AddSlide(player, "gallery_notes_note_2", "gallery_notes_high");
        AddWait(player, "both notes on their columns", [&placed] {
            hom::HOMMinigameMusicNotes* game = Stand();
            if (!game || !Settled() || game->IsBusy() || game->sequence.size() != 2)
                return false;
            placed.clear();
            for (const auto* note : game->sequence)
                placed += (placed.empty() ? "" : " ") + game->GuideOf(note)->item->name;
            return placed == "gallery_notes_low gallery_notes_high";
        });
        player.Add("the bell rung", [&player] {
            hom::HOMMinigameMusicNotes* game = Stand();
            const auto* bell = game ? game->FindNodeByItemName("gallery_notes_bell") : nullptr;
            if (!bell || !Settled())
                return false;
            const math::Vec2 centre = bell->item->GetCenter(true);
            player.Click(centre.x, centre.y);
            return true;
        });
        AddWait(player, "the melody played and the second round begun", [&left] {
            hom::HOMMinigameMusicNotes* game = Stand();
            if (!game || game->IsPlaying() || game->round != 1)
                return false;
            left = game->GetRound();
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(placed, "gallery_notes_low gallery_notes_high");
    ASSERT_EQ(left, 2);

    int32_t found = 0;
    {
        Player player;
        ThroughBootToMenu(player);
        AddPlay(player);
        player.Add("standing in the gallery again", [] { return RoomName() == "gallery" && Settled(); });
        // The sheet the first run was quit in opens again by itself.
        AddWait(player, "its sheet open again", [&found] {
            hom::HOMMinigameMusicNotes* game = Stand();
            if (!game || game->nodes.size() != 6 || !Settled() || game->closing)
                return false;
            found = game->GetRound();
            return true;
        });
        player.AddQuit();
        EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    }
    EXPECT_EQ(found, 2) << "the stand is found in its second round";
}

} // namespace
