// The hall's words as a player meets them, by clicks through the window
// only: an item under the pointer says what it is, the stuck door says why
// it does not open and an item used where it does not fit says so, each on
// the play screen's message line until its time has passed; a
// message is not pushed aside by the pointer resting on an item. The hint
// button answers at every step of the hall: the find, the chest or the lamp
// it points at glows, and once the hall has nothing left it says that the
// way on is open. The texts are checked in the widget and on screenshots.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "game/hud/wyr_game_ui.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// The play screen's message line (data/ui/game_screen.ui).
constexpr const char* kTextWidget = WyrGameUI::kTooltipText;
constexpr const char* kDoorStuck = "The door is stuck. Perhaps the chest holds what frees it.";
// The room answers a refused use with one of five texts, drawn at random.
const std::set<std::string> kCombineFailed = {"That does not work.", "These two do not go together.",
                                              "Nothing happens.", "That will not help here.", "No, not like that."};
constexpr const char* kBladeName = "Blade of a key";
constexpr const char* kWayOpen = "The chest is open: nothing holds the door to the study any more.";

// Places in the hall, in the scene's pixels (data/hall/hall.lua).
constexpr float kDoorX = 1180.0f / kWidth, kDoorY = 376.0f / kHeight;
constexpr float kOilCanX = 808.0f / kWidth, kOilCanY = 568.0f / kHeight;
constexpr float kWallX = 27.0f / kWidth, kWallY = 15.0f / kHeight;

// More pixels than this changed in the message line: a text is drawn.
constexpr int kLetterPixels = 200;

class WyrHallTextsTest : public GameRunTest {
protected:
    // The text the line shows; empty while it is hidden.
    static std::string TextShown()
    {
        const ui::UIWidget* widget = Widget(kTextWidget);
        return widget && widget->IsVisibleInTree() ? widget->GetDisplayText() : std::string();
    }

    // The line's letters drawn: a few hundred of its pixels changed.
    static bool LineChanged(const Shot& shot, const Shot& quiet, const ui::UIWidget& line)
    {
        return Changed(shot, quiet, line.GetPos().x, line.GetPos().y, line.GetSize().x, line.GetSize().y) > kLetterPixels;
    }
    // The share of the line's pixels on a shot that are bright (its letters).
    static double BrightShare(const Shot& shot, const ui::UIWidget& line)
    {
        const uint32_t x0 = static_cast<uint32_t>(line.GetPos().x * shot.width);
        const uint32_t y0 = static_cast<uint32_t>(line.GetPos().y * shot.height);
        const uint32_t x1 = static_cast<uint32_t>((line.GetPos().x + line.GetSize().x) * shot.width);
        const uint32_t y1 = static_cast<uint32_t>((line.GetPos().y + line.GetSize().y) * shot.height);
        const uint32_t pitch = static_cast<uint32_t>(shot.pixels.size() / shot.height);
        uint32_t bright = 0;
        for (uint32_t y = y0; y < y1; ++y)
            for (uint32_t x = x0; x < x1; ++x) {
                const uint8_t* p = &shot.pixels[y * pitch + x * shot.bytesPerPixel];
                if (p[0] + p[1] + p[2] > 450)
                    ++bright;
            }
        return static_cast<double>(bright) / static_cast<double>((x1 - x0) * (y1 - y0));
    }

    // The hint button, once the glow of the hint before has faded, the
    // orbs are charged again and nothing is carried; the name of the item hinted then, once it glows.
    static void AddHint(Player& player, const std::string& stage, std::string& glowing)
    {
        player.Add("the hint button " + stage, [&player] {
            hom::HOMRoom* room = RoomInPlay();
            if (!room || !Carried().empty() || !HintButtonReady())
                return false;
            for (const hom::HOMItem* item : room->items)
                if (item->glowForced)
                    return false;
            player.Click(Widget("hintbtn"));
            return true;
        });
        player.Add("the hinted item glows " + stage, [&glowing] {
            hom::HOMRoom* room = RoomInPlay();
            if (!room)
                return false;
            const auto last = room->lastHinted.find(room->GetName());
            if (last == room->lastHinted.end())
                return false;
            const hom::HOMItem* item = hom::FindItemByName(room->items, last->second);
            if (!item || !item->glowForced)
                return false;
            glowing = last->second;
            return true;
        });
    }
};

TEST_F(WyrHallTextsTest, TheStuckDoorAWrongPairingAndEveryHintAnswerThePlayer)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    auto frames = std::make_shared<int>(0);
    Shot quiet;
    player.Add("a shot of the hall with the pointer on the wall", [&player, &quiet, frames] {
        if (!RoomInPlay())
            return false;
        if (*frames == 0)
            MoveTo(kWallX, kWallY);
        if (++*frames == 10)
            player.RequestShot(&quiet);
        return !quiet.pixels.empty();
    });
    bool quietAtFirst = false;
    player.Add("no text at first", [&quietAtFirst] {
        quietAtFirst = TextShown().empty();
        return true;
    });

    // An item under the pointer names itself.
    player.Add("the pointer over the key's blade", [] {
        MoveTo(kBladeX, kBladeY);
        return true;
    });
    player.Add("the blade's name shown", [] { return TextShown() == kBladeName; });

    // The door sticks while the chest is shut, and says so.
    player.Add("the pointer back on the wall", [] {
        MoveTo(kWallX, kWallY);
        return true;
    });
    AddClick(player, "the stuck door clicked", kDoorX, kDoorY);
    std::string doorText;
    player.Add("the door's text shown", [&doorText] {
        doorText = TextShown();
        return doorText == kDoorStuck;
    });
    Shot door;
    double doorLetters = 0.0;
    player.AddShotUntil("a shot of the door's text", door, [&quiet, &doorLetters](const Shot& shot) {
        const ui::UIWidget* line = Widget(kTextWidget);
        if (!line || !LineChanged(shot, quiet, *line))
            return false;
        doorLetters = BrightShare(shot, *line);
        return true;
    });
    // The pointer resting on an item does not push the message aside.
    player.Add("the pointer over the blade again", [] {
        MoveTo(kBladeX, kBladeY);
        return true;
    });
    auto rested = std::make_shared<int>(0);
    std::string whileResting;
    player.Add("the message stays while the pointer rests", [&whileResting, rested] {
        whileResting = TextShown();
        return ++*rested == 10;
    });
    player.Add("the door's text gone once its time has passed", [] { return TextShown() != kDoorStuck; });

    // The oil can used on the chest, which it does not open.
    AddClick(player, "the oil can clicked", kOilCanX, kOilCanY);
    player.Add("the oil can in its slot", [] { return SlotOf("hall_oil_can") && Settled(); });
    AddUse(player, "hall_oil_can", [&player] { player.Click(kHallChestX, kHallChestY); });
    std::string wrongText;
    player.Add("the failure's text shown", [&wrongText] {
        wrongText = TextShown();
        return kCombineFailed.count(wrongText) > 0;
    });
    Shot wrong;
    double wrongLetters = 0.0;
    player.AddShotUntil("a shot of the failure's text", wrong, [&quiet, &wrongLetters](const Shot& shot) {
        const ui::UIWidget* line = Widget(kTextWidget);
        if (!line || !LineChanged(shot, quiet, *line))
            return false;
        wrongLetters = BrightShare(shot, *line);
        return true;
    });

    // The hint button at each step of the hall.
    std::vector<std::string> hinted(4);
    AddHint(player, "with the key's halves on the floor", hinted[0]);
    AddClick(player, "the bow clicked", kBowX, kBowY);
    player.Add("the bow in its slot", [] { return SlotOf("hall_key_bow") && Settled(); });
    AddClick(player, "the blade clicked", kBladeX, kBladeY);
    player.Add("the blade in its slot", [] { return SlotOf("hall_key_blade") && Settled(); });
    AddHint(player, "with every find in the bar", hinted[1]);
    AddUse(player, "hall_key_bow", [&player] { player.Click(SlotOf("hall_key_blade")->mainWidget); });
    player.Add("the chest's key made", [] { return SlotOf("chest_key") && Carried().empty() && Settled(); });
    AddHint(player, "with the chest's key made", hinted[2]);
    AddUse(player, "chest_key", [&player] { player.Click(kHallChestX, kHallChestY); });
    player.Add("the chest open", [] { return !SlotOf("chest_key") && Carried().empty() && Settled(); });
    AddHint(player, "with the chest open", hinted[3]);
    AddUse(player, "hall_oil_can", [&player] { player.Click(kHallLampX, kHallLampY); });
    player.Add("the lamp lit", [] { return !SlotOf("hall_oil_can") && Carried().empty() && Settled(); });
    player.Add("the hint button with nothing left in the hall", [&player] {
        if (!HintButtonReady())
            return false;
        player.Click(Widget("hintbtn"));
        return true;
    });
    std::string lastHint;
    // The way on is a global hint: the display's tooltip shows it.
    player.Add("the hint's text shown", [&lastHint] {
        const ui::UIWidget* tooltip = Widget(WyrGameUI::kTooltipText);
        lastHint = tooltip && tooltip->IsVisibleInTree() ? tooltip->GetDisplayText() : std::string();
        return lastHint == kWayOpen;
    });
    player.AddQuit();

    const std::string errors = TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_BADDATA});
    EXPECT_EQ(errors, "");
    ASSERT_FALSE(player.failed);
    EXPECT_TRUE(quietAtFirst);
    EXPECT_EQ(doorText, kDoorStuck);
    EXPECT_EQ(whileResting, kDoorStuck) << "a hover text waits for the message";
    EXPECT_EQ(kCombineFailed.count(wrongText), 1u) << wrongText;
    EXPECT_EQ(hinted, (std::vector<std::string>{"hall_key_bow", "hall_lamp", "hall_chest", "hall_lamp"}))
        << "the checkpoint's find, the lamp the oil can lights, the chest the key opens, the lamp again";
    EXPECT_EQ(lastHint, kWayOpen);
    // On screen the line stands out from the hall behind it (the shot
    // steps wait for that), its letters bright over darker ground.
    for (double letters : {doorLetters, wrongLetters}) {
        EXPECT_GT(letters, 0.003) << "letters are drawn";
        EXPECT_LT(letters, 0.5) << "over darker ground that sets them off";
    }
}

} // namespace
