// Subtitles in the real program: after chapter two's card in the garden,
// the chapter's opening clip plays over the whole screen with its two
// lines of "infos/subtitles.lua" in the video state's subtitle line, one
// after the other; the skip button then takes the player back to the
// garden with the line emptied. In the study the keeper's first words come
// into the dialog's bubble in two lines with his voice, the second staying
// once the voice has ended. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_vohelper.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/video/hom_video_state.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

constexpr const char* kFirst = "Every winter the garden kept its lamps alight.";
constexpr const char* kSecond = "This year they went dark, one by one.";

constexpr const char* kKeeperFirst = "The lamps went dark last night.";
constexpr const char* kKeeperSecond = "Not one of them would light again.";

class WyrSubtitlesTest : public GameRunTest {
protected:
    static std::string Bubble()
    {
        const ui::UIWidget* bubble = Widget("dialog_bubble_text");
        return bubble && bubble->IsVisibleInTree() ? bubble->GetText() : std::string();
    }
};

TEST_F(WyrSubtitlesTest, TheOpeningClipShowsItsLinesInTurnWithTheClip)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    auto music = std::make_shared<float>(-1.0f);
    player.Add("the chapter's card in full view", [music] {
        const hom::HOMChapterOverlay* card = ChapterCard();
        *music = MusicVolume();
        return card && card->panel && card->panel->IsVisible() && card->textAlpha >= 1.0f;
    });
    AddClick(player, "the chapter's card clicked", 0.5f, 0.3f);
    // Every line the subtitle widget shows while the clip plays, in turn,
    // with the clip's time when it came.
    auto shown = std::make_shared<std::vector<std::string>>();
    auto times = std::make_shared<std::vector<float>>();
    player.Add("the clip plays into its second line", [shown, times] {
        const HOMVideoState* state = PlayingVideo();
        if (!state || state->videoName != "garden_opening" || !state->subtitlesWidget)
            return false;
        const std::string line = state->subtitlesWidget->GetText();
        if (shown->empty() || shown->back() != line) {
            shown->push_back(line);
            times->push_back(state->time);
        }
        return line == kSecond;
    });
    AddOpeningClipSkipped(player, music);
    auto after = std::make_shared<std::string>("unread");
    player.Add("the line emptied once the clip has gone", [after] {
        const auto* state = dynamic_cast<HOMVideoState*>(Flow().Find(HOMVideoState::kStateName));
        if (!state || !state->subtitlesWidget)
            return false;
        *after = state->subtitlesWidget->GetText();
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning on the way";
    // The lines in turn, each first seen within its window of the clip's
    // time (the clip's time is read a frame later than the line was set).
    std::vector<std::string> lines;
    for (size_t i = 0; i < shown->size(); ++i) {
        const std::string& line = (*shown)[i];
        if (line.empty())
            continue;
        lines.push_back(line);
        if (line == kFirst) {
            EXPECT_GE((*times)[i], 0.2f);
            EXPECT_LT((*times)[i], 2.8f);
        }
        if (line == kSecond) {
            EXPECT_GE((*times)[i], 2.9f);
        }
    }
    std::string seen;
    for (size_t i = 0; i < shown->size(); ++i)
        seen += std::to_string((*times)[i]) + ": '" + (*shown)[i] + "'\n";
    EXPECT_EQ(lines, (std::vector<std::string>{kFirst, kSecond})) << seen;
    EXPECT_EQ(*after, "");
}

TEST_F(WyrSubtitlesTest, TheKeepersFirstWordsFollowHisVoiceInTheBubble)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddWait(player, "standing in the study", [] { return RoomName() == "study" && Settled(); });
    // The lantern's middle (data/study/study.lua) starts the keeper's talk.
    AddClick(player, "the keeper's lantern clicked", math::Vec2(448.0f / kWidth, 268.0f / kHeight));
    auto seen = std::make_shared<std::vector<std::string>>();
    auto note = [seen] {
        const std::string line = Bubble();
        if (!line.empty() && (seen->empty() || seen->back() != line))
            seen->push_back(line);
    };
    AddWait(player, "the second line with the voice", [note] {
        note();
        return Bubble() == kKeeperSecond && audio::VOHelper::Current();
    });
    AddWait(player, "the voice over, the line kept", [note] {
        note();
        return !audio::VOHelper::Current();
    });
    std::string kept;
    player.Add("the bubble read", [&kept] {
        kept = Bubble();
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning on the way";
    EXPECT_EQ(*seen, (std::vector<std::string>{kKeeperFirst, kKeeperSecond}));
    EXPECT_EQ(kept, kKeeperSecond);
}

} // namespace
