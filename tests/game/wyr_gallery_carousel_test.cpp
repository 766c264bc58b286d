// The gallery's carousel in the real program: a click on it opens its
// close-up, whose flex interface takes one of the HUD's minigame panels and
// shows it alone, with the instructions button; the five figures fly out of
// the stand's middle and then turn round it, each moving along the stand,
// near ones drawn larger and in front of far ones, the picture changing as
// they go; each figure clicked as it passes is found, and the last one
// found closes the close-up with the carousel counted as done, the HUD's
// panel given back and the inventory bar in its place. Nothing on the way
// logs an error.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "game/animations/wyr_orbit3d_anim.h"
#include "game/flex/wyr_flex_ui.h"
#include "game/hud/hud_panel.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The carousel's middle in the gallery (data/gallery/gallery.lua).
constexpr float kCarouselX = 420.0f / kWidth;
constexpr float kCarouselY = 645.0f / kHeight;
// The band the figures turn in (data/gallery_carousel/gallery_carousel.lua).
constexpr float kBandX = 283.0f / kWidth, kBandY = 300.0f / kHeight;
constexpr float kBandW = 800.0f / kWidth, kBandH = 160.0f / kHeight;
constexpr size_t kFigures = 5;

class WyrGalleryCarouselTest : public GalleryRun {
protected:
    static hom::HOMMinigameHO* Carousel()
    {
        return dynamic_cast<hom::HOMMinigameHO*>(hom::HOMMinigameEventHub::Get().FindByName("gallery_carousel"));
    }
    static WyrOrbit3DAnim* Orbit()
    {
        hom::HOMMinigameHO* game = Carousel();
        return game ? dynamic_cast<WyrOrbit3DAnim*>(game->itemAnim) : nullptr;
    }
};

TEST_F(WyrGalleryCarouselTest, TheFiguresTurnRoundTheStandAndAreFoundAsTheyPass)
{
    struct Seen {
        size_t orbits = 0;
        int32_t dir = 1;
        std::vector<float> startX;
        bool allMoved = false;
        bool layersDiffer = false;
        bool scalesDiffer = false;
        int changed = 0;
        bool done = false;
        int32_t hostPanel = WyrGameUI::kNoPanel;
        bool taken = false;
        bool shownAlone = false;
        bool instructionsShown = false;
        std::string listed;
        bool released = false;
        bool inventoryBack = false;
        bool instructionsHidden = false;
    } seen;
    Shot before, after;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    AddIntoGallery(player);
    AddGalleryClick(player, "the carousel clicked", kCarouselX, kCarouselY);
    AddWait(player, "its close-up open, the figures out of the middle", [] {
        const hom::HOMMinigameHO* game = Carousel();
        WyrOrbit3DAnim* orbit = Orbit();
        return game && !game->closing && Settled() && orbit && !orbit->layoutPending && !orbit->IsBusy() &&
               orbit->orbits.size() == kFigures;
    });
    player.Add("the HUD's panels looked at", [&] {
        const auto* flex = dynamic_cast<const WyrFlexUI*>(Carousel()->ui);
        const WyrGameUI* hud = WyrGameUI::Get();
        if (!flex || !hud)
            return true;
        seen.hostPanel = hud->FindPanelIndex(flex->panel);
        seen.taken = flex->taken;
        seen.shownAlone = hud->GetPanelState(seen.hostPanel) == HudPanel::kShown &&
                          hud->GetPanelState(WyrGameUI::kInventoryPanel) == HudPanel::kHidden;
        seen.instructionsShown = Shown(WyrGameUI::kInstructionsButton);
        if (const ui::UIWidget* line = flex->panel ? flex->panel->FindChild("ho_text") : nullptr)
            seen.listed = line->GetDisplayText();
        return true;
    });
    player.Add("where the figures stand", [&] {
        WyrOrbit3DAnim* orbit = Orbit();
        seen.orbits = orbit->orbits.size();
        seen.dir = orbit->settings.dir;
        for (const auto& entry : orbit->orbits)
            seen.startX.push_back(entry->item->GetCenter(true).x);
        return true;
    });
    AddShot(player, "the carousel at first", {kCarouselX, kCarouselY}, before);
    player.Add("every figure moved along the stand", [&] {
        WyrOrbit3DAnim* orbit = Orbit();
        if (!orbit || orbit->orbits.size() != kFigures)
            return false;
        std::vector<int32_t> layers;
        std::vector<float> scales;
        bool moved = true;
        for (size_t i = 0; i < kFigures; ++i) {
            const hom::HOMItem* item = orbit->orbits[i]->item;
            moved = moved && std::abs(item->GetCenter(true).x - seen.startX[i]) > 0.02f;
            layers.push_back(item->layer);
            scales.push_back(item->scale);
        }
        // Looked at in every frame of the turn: in one frame the figures
        // can stand level, a frame a loaded machine may well land on.
        seen.layersDiffer = seen.layersDiffer ||
                            std::adjacent_find(layers.begin(), layers.end(), std::not_equal_to<>()) != layers.end();
        seen.scalesDiffer = seen.scalesDiffer || *std::max_element(scales.begin(), scales.end()) -
                                                         *std::min_element(scales.begin(), scales.end()) >
                                                     0.05f;
        seen.allMoved = moved;
        return moved;
    });
    AddShot(player, "the carousel turned on", {kCarouselX, kCarouselY}, after);
    player.Add("the pictures compared", [&] {
        seen.changed = Changed(before, after, kBandX, kBandY, kBandW, kBandH);
        return true;
    });
    // The front figure clicked as it passes, one after another.
    auto clicked = std::make_shared<const hom::HOMItem*>(nullptr);
    auto wait = std::make_shared<int>(0);
    player.Add("every figure found", [&player, clicked, wait] {
        hom::HOMMinigameHO* game = Carousel();
        if (!game || game->done)
            return true;
        if (!Settled() || game->IsBusy() || (*clicked && ++*wait < 20))
            return false;
        const hom::HOMItem* front = nullptr;
        for (const hom::HOItemEntry& entry : game->items)
            if (!entry.found && entry.item && entry.item->IsVisible() && (!front || entry.item->layer > front->layer))
                front = entry.item;
        if (!front)
            return false;
        const math::Vec2 centre = front->GetCenter(true);
        player.Click(centre.x, centre.y);
        *clicked = front;
        *wait = 0;
        return false;
    });
    player.Add("the close-up gone", [] { return !Carousel() && RoomName() == "gallery" && Settled(); });
    player.Add("the carousel counted as done, its panel given back", [&seen] {
        HOMGameRMS* store = HOMGameRMS::Get();
        seen.done = store && store->GetKeywordLevel("gallery_carousel_done") > 0;
        WyrGameUI* hud = WyrGameUI::Get();
        if (!hud || hud->IsPanelSliding())
            return false;
        seen.inventoryBack = hud->GetPanelState(WyrGameUI::kInventoryPanel) == HudPanel::kShown;
        seen.instructionsHidden = !Shown(WyrGameUI::kInstructionsButton);
        // The first free flex panel is the one the carousel had.
        ui::UIWidget* free = hud->TakeFlexPanel();
        seen.released = free && hud->FindPanelIndex(free) == seen.hostPanel;
        hud->ReleaseFlexPanel(free);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(seen.hostPanel, WyrGameUI::kFirstFlexPanel) << "the first of the HUD's minigame panels";
    EXPECT_TRUE(seen.taken);
    EXPECT_TRUE(seen.shownAlone);
    EXPECT_TRUE(seen.instructionsShown);
    for (const char* figure : {"Bird", "Cat", "Star", "Gear", "Leaf"})
        EXPECT_NE(seen.listed.find(figure), std::string::npos) << "the bar's line names " << figure << ": " << seen.listed;
    EXPECT_EQ(seen.orbits, kFigures) << "every figure on the carousel";
    EXPECT_EQ(seen.dir, 0) << "the row's settings read";
    EXPECT_TRUE(seen.allMoved);
    EXPECT_TRUE(seen.layersDiffer) << "near ones in front of far ones";
    EXPECT_TRUE(seen.scalesDiffer) << "near ones larger";
    EXPECT_GT(seen.changed, 500) << "the picture changes as they turn";
    EXPECT_TRUE(seen.done);
    EXPECT_TRUE(seen.released) << "closing the close-up gives its panel back";
    EXPECT_TRUE(seen.inventoryBack);
    EXPECT_TRUE(seen.instructionsHidden);
}

} // namespace
