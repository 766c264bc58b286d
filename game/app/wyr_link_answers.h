#pragma once
// The application's answers to the links that the game's lower folders own:
// the save store's news (WyrStoreNews) and the display's map button
// (WyrMapLink). The application installs them while it lives.
#include "game/data/wyr_store_news.h"
#include "game/hud/wyr_map_link.h"

class WyrStoreAnswers : public WyrStoreNews {
public:
    static WyrStoreAnswers& Get();

    // The menu shows the player now current, while it is the state shown.
    void OnPlayerChanged() override;
    // In play the display shows the new subgame's map, locket and buttons.
    void OnSubgameChanged() override;
};

class WyrMapAnswers : public WyrMapLink {
public:
    static WyrMapAnswers& Get();

    void OpenMap(bool zoomOut) override;
};
