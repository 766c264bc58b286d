#pragma once
// The game's strategy guide: the hidden-object guide as it stands, opened
// where the player is by the play screen's guide button, ticked while one
// of its screens is the top popup. Outside the rooms (the bonus menu opens
// it over the main menu) the player is in the room the profile continues
// in, so the guide opens at that room's page rather than its contents. The
// play screen's help button opens the help screen at the topic of the
// puzzle being played, or at its first topic. One
// guide per process, opened when the game's data are loaded and closed at
// shut-down.
#include <string>

#include "hom/guide/hom_strategy_guide.h"

namespace gameflow {
class GameState;
class UIPopup;
} // namespace gameflow

class WyrGuide : public hom::HOMStrategyGuide {
public:
    static constexpr const char* kGuideButton = "guide_btn";
    static constexpr const char* kHelpButton = "help_btn";

    static WyrGuide& Get();

    // The play state's guide and help buttons.
    static void BindOpenButtons(gameflow::GameState* play);
    // The guide at the page that fits the player's progress, as the play
    // screen's button and the bonus menu open it.
    static void OpenAtProgress();

    // Each screen's popup ticks the guide.
    guide::GuideUI* CreateUI(const std::string& layoutName, const std::string& kind) override;
    // The active room; without one, the current profile's room.
    std::string GetRoomName(bool bottom) override;

private:
    static void Tick(gameflow::UIPopup* popup, void* self);
};
