// The real program: walking from the hall into the study plays the game's
// inkblot change of room with the demo's row for it ("hall_to_study"): its
// inkblots spread on the study's door and desk, its drops of ink play over
// it, the hall fades out, and the player stands in the study at its end.
// On a clock that steps every frame by the same time, the frame read back
// half-way through is checked pixel by pixel against what the change must
// draw: where an inkblot has spread, the study at rest; elsewhere the hall
// at rest, faded to the change's alpha at that time over the black below.
// The play screen's panels, which the change draws without, are left out.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/data/wyr_data.h"
#include "game/hud/wyr_game_ui.h"
#include "game/transitions/wyr_room_transition_inkblot.h"
#include "hom/room_transitions/hom_room_transition_pair.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/stepped_clock.h"

namespace {

using namespace gametest;

// A fortieth of the change's length: one frame falls exactly half-way.
constexpr double kFrameSeconds = 0.035;
// A channel this far from the expected colour is a different pixel.
constexpr int kTolerance = 12;

// The incoming half of the game's inkblot change, while it runs.
const WyrRoomTransitionInkblot* InkblotRunningInkblot()
{
    const auto* play = dynamic_cast<const WyrGameState*>(Flow().GetCurrentState());
    const auto* pair = play ? dynamic_cast<const hom::RoomTransitionPair*>(play->roomTransition.get()) : nullptr;
    return pair ? dynamic_cast<const WyrRoomTransitionInkblot*>(pair->Running()) : nullptr;
}

// A rectangle of the screen, in screen fractions.
struct InkblotBox {
    math::Vec2 pos, size;
    bool Holds(float x, float y) const
    {
        return x >= pos.x && y >= pos.y && x < pos.x + size.x && y < pos.y + size.y;
    }
};

// The play screen's panels and message line as they show now.
std::vector<InkblotBox> HudBoxes()
{
    std::vector<InkblotBox> boxes;
    std::vector<const char*> names;
    for (int32_t i = 0; i < WyrGameUI::kPanelCount; ++i)
        names.push_back(WyrGameUI::GetPanelName(i));
    names.push_back(WyrGameUI::kTooltipPanel);
    for (const char* name : names)
        if (const ui::UIWidget* widget = Widget(name); widget && widget->IsVisibleInTree())
            boxes.push_back({widget->GetPos(), widget->GetSize()});
    return boxes;
}

// How the pixels of a frame of the change outside the boxes are explained
// by the two rooms at rest: as the study (an inkblot has spread there), as
// the hall faded to `alpha`, or not at all.
struct Explained {
    double study = 0.0;
    double hall = 0.0;
};

Explained Explain(const Shot& frame, const Shot& hall, const Shot& study, float alpha, const std::vector<InkblotBox>& left)
{
    const uint32_t pitch = static_cast<uint32_t>(frame.pixels.size() / frame.height);
    size_t asStudy = 0, asHall = 0, all = 0;
    for (uint32_t y = 0; y < frame.height; ++y)
        for (uint32_t x = 0; x < frame.width; ++x) {
            const float fx = (x + 0.5f) / frame.width, fy = (y + 0.5f) / frame.height;
            if (std::any_of(left.begin(), left.end(), [fx, fy](const InkblotBox& box) { return box.Holds(fx, fy); }))
                continue;
            ++all;
            const size_t at = size_t(y) * pitch + size_t(x) * frame.bytesPerPixel;
            bool isStudy = true, isHall = true;
            for (int c = 0; c < 3; ++c) {
                const int shown = frame.pixels[at + c];
                isStudy = isStudy && std::abs(shown - study.pixels[at + c]) <= kTolerance;
                isHall = isHall && std::abs(shown - hall.pixels[at + c] * alpha) <= kTolerance;
            }
            asStudy += isStudy ? 1 : 0;
            asHall += isHall && !isStudy ? 1 : 0;
        }
    return {static_cast<double>(asStudy) / all, static_cast<double>(asHall) / all};
}

class WyrInkblotTest : public GameRunTest {};

TEST_F(WyrInkblotTest, FromTheHallIntoTheStudyTheInkSpreads)
{
    std::string record;
    size_t splashes = 0;
    size_t pending = 99;
    bool video = false;
    float lowestAlpha = 1.0f;
    float length = 0.0f;
    Shot hall, study, halfway;
    bool askedHalfway = false;
    float halfwayAlpha = -1.0f, halfwayProgress = -1.0f;
    SteppedPlayer player(kFrameSeconds);
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    auto frames = std::make_shared<int>(0);
    player.Add("standing in the hall on our clock", [&player, frames] {
        if (RoomName() != "hall" || !Settled())
            return false;
        player.TakeClock();
        return ++*frames > 10;
    });
    std::vector<InkblotBox> hud;
    player.AddShotUntil("the hall at rest", hall, [&hud](const Shot&) {
        hud = HudBoxes();
        return true;
    });
    player.Add("the hall's chest is open, as its key would open it", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    player.Add("the door to the study clicked", [&player] {
        player.Click(kHallDoorX, kHallDoorY);
        return true;
    });
    player.Add("the inkblot change runs", [&] {
        const WyrRoomTransitionInkblot* inkblot = InkblotRunningInkblot();
        if (!inkblot || !inkblot->incoming || !inkblot->splash)
            return false;
        record = inkblot->Record() ? inkblot->Record()->Name : std::string("(none)");
        length = inkblot->phaseOne.duration;
        return true;
    });
    // The frame read back is drawn after one more frame's tick: the change's
    // state is the one in the step after the one that asks for the frame.
    player.Add("half-way through it", [&] {
        const WyrRoomTransitionInkblot* inkblot = InkblotRunningInkblot();
        if (!inkblot)
            return true;
        splashes = std::max(splashes, inkblot->splash ? inkblot->splash->Primitives().size() : size_t{0});
        video = video || inkblot->FrontVideo() != nullptr;
        lowestAlpha = std::min(lowestAlpha, inkblot->Alpha());
        pending = inkblot->Pending().size();
        if (askedHalfway && halfwayAlpha < 0.0f) {
            halfwayAlpha = inkblot->Alpha();
            halfwayProgress = inkblot->phaseOne.GetProgress();
        }
        const float next = inkblot->phaseOne.GetProgress() + static_cast<float>(kFrameSeconds) / length;
        if (!askedHalfway && std::abs(next - 0.5f) < 0.01f) {
            player.RequestShot(&halfway);
            askedHalfway = true;
        }
        return false;
    });
    AddInTheStudy(player);
    player.AddShotUntil("the study at rest", study, [&hud](const Shot&) {
        for (const InkblotBox& box : HudBoxes())
            hud.push_back(box);
        return true;
    });
    player.AddQuit();
    const auto lines = PlayLogged(player);
    EXPECT_EQ(record, "hall_to_study");
    EXPECT_FLOAT_EQ(length, 1.4f) << "the desk's inkblot runs on past the row's 1.2 s";
    EXPECT_EQ(pending, 0u) << "both inkblots placed";
    EXPECT_GE(splashes, 2u) << "one on the door, one on the desk (the blots throw droplets of their own)";
    EXPECT_TRUE(video) << "the drops of ink played over the change";
    EXPECT_LT(lowestAlpha, 0.5f) << "the hall faded out";
    EXPECT_EQ(TextsAt(lines, {util::MSG_BADDATA}).find("inkblot"), std::string::npos) << TextsAt(lines, {util::MSG_BADDATA});
    ASSERT_FALSE(halfway.pixels.empty()) << "a frame half-way through";
    ASSERT_FALSE(hall.pixels.empty());
    ASSERT_FALSE(study.pixels.empty());
    ASSERT_EQ(halfway.width, hall.width);
    ASSERT_EQ(study.width, hall.width);

    EXPECT_NEAR(halfwayProgress, 0.5f, 1e-3f);
    // Half-way the hall has faded an eighth: (0.7 - FadeDelay 0.6) / (1.4 - 0.6).
    EXPECT_NEAR(halfwayAlpha, 0.875f, 1e-3f);
    // Left unexplained: the drops of ink, and the study's own moving parts
    // (its clock, gears, pennant and window) at another moment of their play.
    // The drops are a clip whose frame on screen follows its decoder's
    // thread, so the share moves a little with the machine's load.
    const Explained seen = Explain(halfway, hall, study, halfwayAlpha, hud);
    EXPECT_GT(seen.study + seen.hall, 0.84) << "study " << seen.study << ", hall " << seen.hall;
    EXPECT_GT(seen.study, 0.8) << "half-way the inkblots have spread over nearly all the screen";
    EXPECT_LT(Explain(hall, hall, study, halfwayAlpha, hud).study, 0.5) << "the hall at rest does not pass for the study";
}

} // namespace
