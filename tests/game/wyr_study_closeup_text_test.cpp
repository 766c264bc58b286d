// The study's close-ups open clear of the study's texts: with the pointer
// resting on the note below the fireplace, and then on the cipher box above
// the old chest, the play screen's message line names the thing under it;
// a click opens its close-up, and that line goes with the study rather than
// staying over the close-up until its time runs out.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/hud/wyr_game_ui.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/chest_search_steps.h"

namespace {

using namespace gametest;

// The play screen's message line holds a text.
bool MessageShown()
{
    const WyrGameUI* hud = WyrGameUI::Get();
    return hud && hud->IsTooltipShown();
}

// A close-up of the study (data/study/study.lua) and the text that names it
// (its item's description in the string table).
struct CloseUp {
    const char* minigame;
    const char* name;
    float x, y;
};

// What the run saw of one close-up.
struct StudyCloseupTextSeen {
    std::string named;        // the room's text while the pointer rested on it
    bool textOnOpening = true; // the room's text shown as the close-up opened
    Shot opening;             // the close-up's first still frame
    Shot later;               // the close-up once no room text is left
    math::Vec2 line{0.0f, 0.0f}, lineSize{0.0f, 0.0f}; // the message line's place
};

class WyrStudyCloseUpTextTest : public GameRunTest {
protected:
    static void AddOpen(Player& player, const CloseUp& closeUp, StudyCloseupTextSeen& seen)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(std::string("the pointer rests on the ") + closeUp.minigame, [closeUp, &seen, frames] {
            if (*frames == 0)
                MoveTo(closeUp.x, closeUp.y);
            if (++*frames < 10 || !MessageShown())
                return false;
            const ui::UIWidget* line = Widget(WyrGameUI::kTooltipPanel);
            seen.named = Widget(WyrGameUI::kTooltipText)->GetText();
            seen.line = line->GetPos();
            seen.lineSize = line->GetSize();
            return true;
        });
        AddClick(player, std::string("the ") + closeUp.minigame + " clicked", closeUp.x, closeUp.y);
        auto asked = std::make_shared<bool>(false);
        player.Add(std::string("the ") + closeUp.minigame + " opens", [&player, closeUp, &seen, asked] {
            if (!*asked) {
                if (!Running(closeUp.minigame))
                    return false;
                seen.textOnOpening = MessageShown();
                player.RequestShot(&seen.opening);
                *asked = true;
            }
            return !seen.opening.pixels.empty();
        });
        auto later = std::make_shared<bool>(false);
        player.Add(std::string("the ") + closeUp.minigame + " without a room text", [&player, closeUp, &seen, later] {
            if (!*later) {
                if (!Running(closeUp.minigame) || MessageShown())
                    return false;
                player.RequestShot(&seen.later);
                *later = true;
            }
            return !seen.later.pixels.empty();
        });
    }
};

TEST_F(WyrStudyCloseUpTextTest, TheStudysItemNameGoesWhenACloseUpOpens)
{
    const std::vector<CloseUp> closeUps = {
        {"study_note", "A pinned note", 692.0f / kWidth, 488.0f / kHeight},
        {"study_cipher", "Cipher box", 1062.0f / kWidth, 378.0f / kHeight},
    };
    std::vector<StudyCloseupTextSeen> seen(closeUps.size());
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddInTheStudy(player);
    AddOpen(player, closeUps[0], seen[0]);
    AddLeaveCloseUp(player, "the note put down", "study_note");
    AddInTheStudy(player);
    AddOpen(player, closeUps[1], seen[1]);
    player.AddQuit();
    PlayLogged(player);
    ASSERT_FALSE(player.failed);

    for (size_t i = 0; i < closeUps.size(); ++i) {
        SCOPED_TRACE(closeUps[i].minigame);
        EXPECT_EQ(seen[i].named, closeUps[i].name) << "the study names the thing under the pointer";
        EXPECT_FALSE(seen[i].textOnOpening) << "the study's text is gone as the close-up opens";
        ASSERT_EQ(seen[i].opening.width, static_cast<uint32_t>(kWidth));
        ASSERT_EQ(seen[i].later.width, seen[i].opening.width);
        EXPECT_EQ(Changed(seen[i].opening, seen[i].later, seen[i].line.x, seen[i].line.y, seen[i].lineSize.x,
                          seen[i].lineSize.y),
                  0)
            << "nothing of the study's text line drawn over the opening close-up";
    }
}

} // namespace
