// The gallery in the real program: entered as a door's GO_ROOM enters it,
// it holds an exhibit of each kind of room item, runs 120 frames with the
// pointer on each highlighted exhibit in turn and draws them, its film
// plays in its frame, and nothing on the way logs an error or a warning.
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The kinds the gallery shows, by their factory keys.
const std::set<std::string> kKinds = {
    "zoom",      "eyes",         "text",    "colormix",  "scroll",      "critter",     "softbody",
    "rope",      "graphfx",      "lightning", "smoke",   "book",        "indicator",   "indicatorset",
    "widget",    "indicatordist", "puzzle", "stream",    "animsprite",  "environment", "effect",
    "clickzone", "font",      "video",  "videoswitch", "biped",
};

// The highlight kinds its exhibits show, by their factory keys.
const std::set<std::string> kHighlights = {"throb",  "bobbing", "jiggle_click", "outline", "partfx",
                                           "sprite", "postcat", "animate",      "video"};

// Exhibits whose pictures must show on the wall, in room pixels.
struct Exhibit {
    const char* name;
    float x, y, width, height;
};
const Exhibit kDrawn[] = {
    {"gallery_film_frame", 320, 310, 120, 120},  {"gallery_switch_frame", 1120, 440, 120, 120},
    {"gallery_charm_sprite", 420, 480, 64, 64},  {"gallery_charm_postcat", 520, 480, 64, 64},
    {"gallery_scholar", 640, 378, 160, 210},     {"gallery_film", 330, 320, 100, 100},
};
// The film's own area, in room pixels.
constexpr float kFilmX = 330.0f, kFilmY = 320.0f, kFilmSide = 100.0f;
// Bare wall between the glint and the third row's charms: the room's
// picture changes only downwards, so a strip of the same rows here is what
// an exhibit's place shows without it.
constexpr float kBareX = 930.0f, kBareWidth = 80.0f;

class WyrGalleryTest : public GalleryRun {};

TEST_F(WyrGalleryTest, EveryKindLoadsRunsAndDraws)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    AddIntoGallery(player);
    std::set<std::string> kinds;
    std::set<std::string> highlights;
    std::vector<std::string> unpictured;
    player.Add("standing in the gallery", [&] {
        if (RoomName() != "gallery")
            return false;
        for (const hom::HOMItem* item : RoomInPlay()->items) {
            kinds.insert(item->kindKey);
            if (!item->defaultGlow)
                continue;
            const std::string highlight = item->defaultGlow->GetName();
            highlights.insert(highlight);
            // The highlights that show a picture of their own found it.
            if ((highlight == "sprite" || highlight == "postcat") && item->defaultGlow->GetImage().empty())
                unpictured.push_back(item->name);
        }
        return true;
    });
    // The pointer rests on each highlighted exhibit in turn, lighting its
    // highlight: the charms, the scholar and the film.
    auto frames = std::make_shared<int>(0);
    player.Add("120 frames run", [frames] {
        const math::Vec2 charms[] = {{1052, 372}, {1152, 372}, {1252, 372}, {252, 512},
                                     {352, 512},  {452, 512},  {552, 512},  {720, 480}, {380, 370}};
        const math::Vec2& at = charms[(*frames / 12) % std::size(charms)];
        MoveTo(at.x / kWidth, at.y / kHeight);
        return ++*frames >= 120;
    });
    Shot shot;
    player.AddShotUntil("a picture of the gallery", shot, [](const Shot&) { return true; });
    // The film plays: with the pointer off it, two pictures some frames
    // apart show its moon in different places.
    auto rested = std::make_shared<int>(0);
    player.Add("the pointer off the film", [rested] {
        MoveTo(kBareX / kWidth, 0.1f);
        return ++*rested >= 10;
    });
    Shot before, after;
    player.AddShotUntil("the film", before, [](const Shot&) { return true; });
    auto waited = std::make_shared<int>(0);
    player.Add("8 frames more", [waited] { return ++*waited >= 8; });
    player.AddShotUntil("the film later", after, [](const Shot&) { return true; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING}), "");
    for (const std::string& kind : kKinds)
        EXPECT_TRUE(kinds.count(kind)) << "no exhibit of the kind " << kind;
    for (const std::string& highlight : kHighlights)
        EXPECT_TRUE(highlights.count(highlight)) << "no exhibit with the highlight " << highlight;
    EXPECT_TRUE(unpictured.empty()) << unpictured.front();
    ASSERT_EQ(shot.width, static_cast<uint32_t>(kWidth));
    // The walls are drawn, and the exhibits on them: the plinths' row
    // differs from the bare wall above the exit band.
    const std::vector<double> wall = shot.Mean(0.0f, 0.74f, 1.0f, 0.02f);
    EXPECT_GT(Distance(shot.Mean(0.0f, 0.0f, 1.0f, 0.2f), wall), 10.0);
    for (const Exhibit& e : kDrawn) {
        const float top = e.y / kHeight, height = e.height / kHeight;
        const std::vector<double> bare = shot.Mean(kBareX / kWidth, top, kBareWidth / kWidth, height);
        EXPECT_GT(Distance(shot.Mean(e.x / kWidth, top, e.width / kWidth, height), bare), 10.0)
            << e.name << " does not show";
    }
    ASSERT_EQ(after.width, before.width);
    EXPECT_GT(Changed(before, after, kFilmX / kWidth, kFilmY / kHeight, kFilmSide / kWidth, kFilmSide / kHeight), 50)
        << "the film stands still";
}

} // namespace
