#pragma once
// The collectibles room, the named state "collectibles" on
// "ui/achievements_scene.ui": the room "achievements_scene" holds an item
// for each collectible of "infos/collectibles.lua", shown when the player
// has found it and hidden while not; under the pointer the screen's
// "hint_text" tells how to find it, or that it was found. A counter
// collectible on a text item shows its count and target ("3/12"). The back
// button returns to the state it was opened from; from play, the player
// goes on in the saved room of the subgame the room was opened in.
#include <string>
#include <vector>

#include "hom/game_state/hom_game_state.h"

struct WyrCollectiblesInfo;

namespace hom {
class HOMItem;
}

class WyrCollectiblesState : public hom::HOMGameState {
public:
    static constexpr const char* kName = "collectibles";
    static constexpr const char* kScreenFile = "ui/achievements_scene.ui";
    static constexpr const char* kRoom = "achievements_scene";
    static constexpr const char* kBackButton = "back_btn";
    static constexpr const char* kHintWidget = "hint_text";
    static constexpr const char* kTransition = "fade";
    static constexpr const char* kTextKind = "text";

    WyrCollectiblesState(camera::FbCamera* camera, const std::string& file);

    std::string GetName() const override { return kName; }
    void OnEnter() override;
    // The room once, taken from the room cache; its items then follow the
    // collectibles. False when the room cannot be loaded.
    bool GoToRoom(const std::string& name) override;
    void OnTick(float dt, bool flag) override;
    std::string GetStateTransitionName() override { return kTransition; }

    // Each collectible's item shown or hidden by whether it was found.
    void RefreshCollectibles();
    // The back button's work.
    void GoBack();

    ui::UIWidget* hintText = nullptr;
    bool firstEnter = true;
    // The state the player came from, "game" from play.
    std::string returnState;
    // The collectibles' items, in the order of the table.
    std::vector<hom::HOMItem*> items;
    const WyrCollectiblesInfo* hoveredInfo = nullptr;
    // The profile's subgame when the room was loaded.
    std::string subgame;

private:
    // Whether the collectible counts as found; a counter on a text item
    // shows its count there and always counts.
    static bool IsFound(const WyrCollectiblesInfo& info, hom::HOMItem& item);
    void UpdateHint();
    void ShowHint(const std::string& key);
};

// From a hidden-object state: the collectibles room opens behind a fade and
// its back button leads back there.
void OpenCollectibles();
