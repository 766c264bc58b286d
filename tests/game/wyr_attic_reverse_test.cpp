// The attic's shelf in the real program: up through the garden's hatch, a
// click on the empty shelf opens its close-up, whose list shows the icons
// of the cup, the candle and the book in a row. A hint asked by the HUD's
// button marks the place of one of them and also flies a "vfx_hint" from
// that thing's icon to its place, and marks the icon with a
// "vfx_hint_indirect" of 80 by 60 pixels. Nothing on the way logs an error
// or a warning.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/screen_metrics.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/util/log.h"
#include "game/minigames/wyr_minigame_horeverse.h"
#include "game/rooms/wyr_room.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/ui/hom_minigame_ho_ui.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;

// The empty shelf's middle in the attic (data/attic/attic.lua).
constexpr float kShelfX = 670.0f / kWidth;
constexpr float kShelfY = 650.0f / kHeight;

const std::vector<std::string>& Things()
{
    static const std::vector<std::string> names = {"attic_reverse_cup", "attic_reverse_candle",
                                                   "attic_reverse_book"};
    return names;
}

class WyrAtticReverseTest : public AtticRun {
protected:
    // The shelf's scene once it has started and settled, null before.
    static WyrMinigameHOReverse* Scene()
    {
        auto* scene =
            dynamic_cast<WyrMinigameHOReverse*>(hom::HOMMinigameEventHub::Get().FindByName("attic_reverse"));
        return scene && scene->holder && scene->holder->started && !scene->closing && Settled() ? scene : nullptr;
    }
    static hom::HOMHOUI* List(WyrMinigameHOReverse& scene) { return dynamic_cast<hom::HOMHOUI*>(scene.ui); }
    // Each thing's icon centre as the list answers it, for those it shows
    // with a picture.
    static std::map<std::string, math::Vec2> Icons(WyrMinigameHOReverse& scene)
    {
        std::map<std::string, math::Vec2> icons;
        hom::HOMHOUI* list = List(scene);
        if (!list || !list->list)
            return icons;
        const int32_t columns = list->list->GetColumnCount();
        for (int32_t column = 0; column < columns; ++column) {
            const auto* entry = static_cast<const hom::HOListEntry*>(list->list->GetItemData(0, column));
            const ui::UISprite* icon = list->list->GetItemIcon(0, column);
            math::Vec2 centre;
            if (entry && icon && icon->HasImage() && list->GetItemListPosition(entry->name, centre))
                icons[entry->name] = centre;
        }
        return icons;
    }
    static bool Near(const math::Vec2& a, const math::Vec2& b) { return math::Dot(a - b, a - b) < 1e-8f; }
};

TEST_F(WyrAtticReverseTest, AHintFliesFromTheThingsIconInTheListToItsPlace)
{
    std::map<std::string, math::Vec2> icons;
    std::string hinted;
    math::Vec2 trailFrom, trailTo, placeOf, markCentre, markSize;
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the shelf clicked", kShelfX, kShelfY);
    AddWait(player, "its close-up open, the list's icons shown", [&icons] {
        WyrMinigameHOReverse* scene = Scene();
        if (!scene)
            return false;
        icons = Icons(*scene);
        return icons.size() == Things().size();
    });
    player.Add("a hint asked", [&player] {
        if (!Scene() || !HintButtonReady())
            return false;
        player.Click(Widget(WyrGameUI::kHintButton));
        return true;
    });
    AddWait(player, "a hint trail from an icon, and the icon marked", [&] {
        WyrMinigameHOReverse* scene = Scene();
        if (!scene)
            return false;
        const hom::HOMEffectMove* trail = nullptr;
        const hom::HOMEffect* mark = nullptr;
        for (const hom::HOMEffect* effect : hom::HOMEffectManager::Get().Effects()) {
            if (const auto* move = dynamic_cast<const hom::HOMEffectMove*>(effect))
                trail = move;
            else if (effect->name == WyrRoom::kIndirectHintEffect)
                mark = effect;
        }
        if (!trail || !mark)
            return false;
        trailFrom = trail->from;
        trailTo = trail->to;
        markSize = mark->size;
        markCentre = mark->position + mark->size * 0.5f;
        for (const auto& [name, centre] : icons)
            if (Near(centre, trailFrom))
                hinted = name;
        const hom::HOMItem* item = hinted.empty() ? nullptr : hom::FindItemByName(scene->room->items, hinted);
        if (item)
            placeOf = item->GetPos(true);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}),
              "");
    ASSERT_FALSE(player.failed) << player.failedStep;

    ASSERT_FALSE(hinted.empty()) << "the trail starts at an icon of the list: " << trailFrom.x << "," << trailFrom.y;
    EXPECT_TRUE(Near(trailTo, placeOf)) << hinted << "'s place";
    EXPECT_TRUE(Near(markCentre, trailFrom)) << "the mark is centred on the icon";
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    EXPECT_NEAR(markSize.x, 80.0f * screen.invWidth, 1e-5f);
    EXPECT_NEAR(markSize.y, 60.0f * screen.invHeight, 1e-5f);
    // The icons stand side by side in one row.
    ASSERT_EQ(icons.size(), 3u);
    const math::Vec2 cup = icons["attic_reverse_cup"], candle = icons["attic_reverse_candle"],
                     book = icons["attic_reverse_book"];
    EXPECT_FLOAT_EQ(cup.y, candle.y);
    EXPECT_FLOAT_EQ(cup.y, book.y);
    EXPECT_GT(std::min({std::abs(cup.x - candle.x), std::abs(cup.x - book.x), std::abs(candle.x - book.x)}),
              80.0f * screen.invWidth)
        << "apart by more than an icon's mark";
}

} // namespace
