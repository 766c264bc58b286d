// Items taken into the inventory in the real program, on a clock that
// steps every frame by the same time: the brass key found in the old
// chest's scene fades into its icon where it lay and then flies, turning,
// to its slot in the bar. A read-back frame of its hold and one half-way
// through its flight are checked pixel by pixel against the frame the
// transition must draw: the icon's picture from the program's archive laid,
// at the pose and alpha the transition has at that time of the clock, over
// the scene read back once the key has gone. Dropped on another carried
// item that it does not combine with, the hall's oil can makes the play
// screen's message line answer with one of the five texts for a refused
// combination.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/lang/str_man.h"
#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/file_data.h"
#include "game/hud/wyr_game_ui.h"
#include "game/rooms/wyr_room.h"
#include "game/transitions/wyr_item_transitions.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "platform/d3dx9/image_decode.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/stepped_clock.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// Every frame is this long once the clock is ours: a tenth of the flight,
// so that one frame shows the icon exactly half-way, upright after its
// first whole turn.
constexpr double kItemFlightsFrameSeconds = WyrItemTransitionGoInv::kFlightSeconds / 10.0;
constexpr const char* kItemFlightsKey = "chest_inside_brass_key";
// The key's inventory icon (data/ui/sprites.lua, data/images.txt).
constexpr const char* kIconFile = "icons/brass_key_lg.png";
// A channel this far from the expected colour is a different pixel. In the
// flight nearly every opaque pixel of the icon is as expected; in the hold
// the sparks running along the outline, thrown at random, cover up to a
// third of them. A wrong pose or alpha leaves a tenth or less.
constexpr int kItemFlightsTolerance = 12;
constexpr double kFlightMatching = 0.95;
constexpr double kHoldMatching = 0.6;

// A picture as its file holds it: B G R A, rows packed.
struct Picture {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> bgra;
};

Picture ArchivePicture(const std::string& path)
{
    Picture picture;
    vfs::Archive archive;
    vfs::FileData data;
    d3dx9::DecodedImage image;
    if (!archive.Load(std::string(QUILLFEN_BIN_DIR) + "/wy.arc") ||
        !archive.ReadEntry(num::HashString(path, true), data) ||
        d3dx9::Failed(d3dx9::DecodeImage(data.Data(), data.Size(), &image)) || image.surfaces.empty())
        return picture;
    const d3dx9::PixelLevel& level = image.At(0, 0);
    picture.width = level.width;
    picture.height = level.height;
    picture.bgra = level.bgra;
    return picture;
}

// Where and how the transition draws its icon in a frame: centred on
// `centre` (screen fractions), `size` across, upright, white with `alpha`,
// and, in the hold, drawn a second time adding its light.
struct Pose {
    math::Vec2 centre{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
    float alpha = 1.0f;
    bool added = false;
};

// The share of the icon's opaque pixels at the pose whose colour in `frame`
// is the icon's laid over `background` as the pose says; `considered`
// counts those pixels.
double MatchingShare(const Shot& frame, const Shot& background, const Picture& icon, const Pose& pose,
                     int* considered)
{
    const double left = (pose.centre.x - pose.size.x * 0.5) * frame.width;
    const double top = (pose.centre.y - pose.size.y * 0.5) * frame.height;
    const double w = pose.size.x * frame.width, h = pose.size.y * frame.height;
    const uint32_t pitch = static_cast<uint32_t>(frame.pixels.size() / frame.height);
    int inside = 0, matching = 0;
    for (int y = std::max(0, static_cast<int>(top)); y < std::min<int>(frame.height, static_cast<int>(top + h)); ++y)
        for (int x = std::max(0, static_cast<int>(left)); x < std::min<int>(frame.width, static_cast<int>(left + w));
             ++x) {
            // The picture is sampled where the pixel's whole coordinates
            // fall (the renderer's rule for pixel centres), between the
            // four texels of the bilinear filter.
            const double u = (x - left) / w * icon.width - 0.5;
            const double v = (y - top) / h * icon.height - 0.5;
            const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
            if (u0 < 0 || v0 < 0 || u0 + 1 >= static_cast<int>(icon.width) || v0 + 1 >= static_cast<int>(icon.height))
                continue;
            const auto texel = [&icon](int tx, int ty, int c) {
                return static_cast<double>(icon.bgra[(size_t(ty) * icon.width + tx) * 4 + c]);
            };
            bool opaque = true;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    opaque = opaque && texel(u0 + dx, v0 + dy, 3) >= 250.0;
            if (!opaque)
                continue;
            ++inside;
            const double fu = u - u0, fv = v - v0;
            const size_t at = size_t(y) * pitch + size_t(x) * frame.bytesPerPixel;
            bool same = true;
            for (int c = 0; c < 3; ++c) {
                const double colour = (texel(u0, v0, c) * (1 - fu) + texel(u0 + 1, v0, c) * fu) * (1 - fv) +
                                      (texel(u0, v0 + 1, c) * (1 - fu) + texel(u0 + 1, v0 + 1, c) * fu) * fv;
                double expected = background.pixels[at + c] * (1.0 - pose.alpha) + colour * pose.alpha;
                if (pose.added)
                    expected += colour * pose.alpha;
                expected = std::min(expected, 255.0);
                same = same && std::abs(frame.pixels[at + c] - expected) <= kItemFlightsTolerance;
            }
            matching += same ? 1 : 0;
        }
    if (considered)
        *considered = inside;
    return inside > 0 ? static_cast<double>(matching) / inside : 0.0;
}

class WyrItemFlightsTest : public GameRunTest {
protected:
    static hom::HOMItem* KeyInScene()
    {
        hom::HOMMinigameHO* scene = ChestSearch();
        return scene && scene->room ? hom::FindItemByName(scene->room->items, kItemFlightsKey) : nullptr;
    }
    static WyrItemTransitionGoInv* KeyFlight() { return dynamic_cast<WyrItemTransitionGoInv*>(FlightOf(KeyInScene())); }
    // The five texts of the string table, read in a step while the game runs.
    static std::set<std::string> CombineFailedTexts()
    {
        std::set<std::string> texts;
        for (int i = 1; i <= WyrRoom::kTextVariants; ++i)
            texts.insert(util::WideToUtf8(
                lang::StrMan::Instance().GetString("DEFAULT_COMBINE_FAILED_" + std::to_string(i), u"")));
        return texts;
    }
};

TEST_F(WyrItemFlightsTest, TheBrassKeyFoundInTheChestFadesIntoItsIconAndFliesToTheBar)
{
    SteppedPlayer player(kItemFlightsFrameSeconds);
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddChestUnlocked(player);
    player.Add("the chest's front clicked", [&player] {
        player.Click(988.0f / kWidth, 635.0f / kHeight);
        return true;
    });
    auto frames = std::make_shared<int>(0);
    player.Add("the chest's scene runs on our clock", [&player, frames] {
        if (!Running("chest_search") || !KeyInScene())
            return false;
        player.TakeClock();
        return ++*frames > 40;
    });
    player.Add("the key clicked", [&player] {
        const hom::HOMItem* key = KeyInScene();
        player.Click(key->pos.x + key->size.x / 2, key->pos.y + key->size.y / 2);
        return true;
    });
    bool flies = false;
    player.Add("its flight begun", [&flies] {
        flies = KeyFlight() != nullptr;
        return flies;
    });
    Shot holding, flying, landed;
    Pose holdPose, flightPose;
    // The frame read back is drawn after one more frame's tick: the pose is
    // the transition's in the step after the one that asks for the frame.
    player.Add("a frame of the hold", [&player, &holding] {
        WyrItemTransitionGoInv* flight = KeyFlight();
        if (!flight)
            return false;
        const float h = flight->hold.GetProgress() + static_cast<float>(kItemFlightsFrameSeconds) / flight->hold.duration;
        if (h < 0.7f || h >= 0.95f)
            return false;
        player.RequestShot(&holding);
        return true;
    });
    player.Add("the hold's frame read back", [&holding, &holdPose] {
        if (holdPose.size.x == 0.0f) {
            const WyrItemTransitionGoInv* flight = KeyFlight();
            holdPose = {flight->start, flight->icon.size * flight->iconScale, flight->hold.GetProgress(), true};
        }
        return !holding.pixels.empty();
    });
    player.Add("a frame half-way through the flight", [&player, &flying] {
        WyrItemTransitionGoInv* flight = KeyFlight();
        if (!flight || !flight->hold.IsExpired())
            return false;
        const float f = flight->flight.GetProgress() + static_cast<float>(kItemFlightsFrameSeconds) / flight->flight.duration;
        if (std::abs(f - 0.5f) > 0.01f)
            return false;
        player.RequestShot(&flying);
        return true;
    });
    float halfway = -1.0f;
    player.Add("the flight's frame read back", [&flying, &flightPose, &halfway] {
        if (halfway < 0.0f) {
            const WyrItemTransitionGoInv* flight = KeyFlight();
            halfway = flight->flight.GetProgress();
            const float scale = flight->iconScale + (flight->endScale - flight->iconScale) * halfway;
            flightPose = {flight->start + (flight->target - flight->start) * halfway, flight->icon.size * scale, 1.0f,
                          false};
        }
        return !flying.pixels.empty();
    });
    player.Add("the key in its slot", [] { return SlotOf(kItemFlightsKey) && Settled() && !KeyFlight(); });
    auto rest = std::make_shared<int>(0);
    player.Add("the sparks gone, the scene read back", [&player, &landed, rest] {
        if (++*rest == 45)
            player.RequestShot(&landed);
        return !landed.pixels.empty();
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_TRUE(flies) << "the key found goes to the bar through the game's flight into the inventory";
    EXPECT_NEAR(halfway, 0.5f, 1e-3f) << "half-way, the icon upright after one whole turn of two";
    ASSERT_EQ(landed.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(holding.width, landed.width);
    ASSERT_EQ(flying.width, landed.width);
    const Picture icon = ArchivePicture(kIconFile);
    ASSERT_GT(icon.width, 0u) << kIconFile << " in the archive";

    struct Frame {
        const char* what;
        const Shot& shot;
        const Pose& pose;
        double matching;
    };
    for (const Frame& f : {Frame{"the hold", holding, holdPose, kHoldMatching},
                           Frame{"the flight", flying, flightPose, kFlightMatching}}) {
        SCOPED_TRACE(f.what);
        int considered = 0;
        EXPECT_GE(MatchingShare(f.shot, landed, icon, f.pose, &considered), f.matching)
            << "alpha " << f.pose.alpha << " at (" << f.pose.centre.x << ", " << f.pose.centre.y << ")";
        EXPECT_GT(considered, 2000) << "the icon's opaque pixels, shown at least at its own size";
        EXPECT_LT(MatchingShare(landed, landed, icon, f.pose, nullptr), 0.3)
            << "the scene without the icon does not pass for the frame";
        Pose aside = f.pose;
        aside.centre.x += f.pose.size.x * 0.25f;
        EXPECT_LT(MatchingShare(f.shot, landed, icon, aside, nullptr), 0.5) << "nor the icon a quarter of it aside";
    }
    Pose full = holdPose;
    full.alpha = 1.0f;
    EXPECT_LT(MatchingShare(holding, landed, icon, full, nullptr), 0.3) << "in the hold the icon is still fading in";
}

TEST_F(WyrItemFlightsTest, ARefusedCombinationOfTwoCarriedItemsAnswersWithOneOfFiveTexts)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("in the hall", [] { return RoomInPlay() != nullptr; });
    AddPickUp(player, "hall_oil_can", kOilCanX, kOilCanY);
    AddPickUp(player, "hall_key_bow", kBowX, kBowY);
    AddUse(player, "hall_oil_can", [&player] { player.Click(SlotOf("hall_key_bow")->mainWidget); });
    std::string shown;
    player.Add("the refusal's text on the message line", [&shown] {
        const WyrGameUI* hud = WyrGameUI::Get();
        if (!hud || !hud->IsTooltipShown())
            return false;
        shown = util::WideToUtf8(hud->Tooltip().text);
        return true;
    });
    std::set<std::string> texts;
    player.Add("the string table's refusals", [&texts] {
        texts = CombineFailedTexts();
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(texts.size(), 5u) << "five different texts in the string table";
    EXPECT_EQ(texts.count(shown), 1u) << shown;
}

} // namespace
