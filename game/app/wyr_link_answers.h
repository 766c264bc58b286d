#pragma once
// The application's answers to what the game's lower folders tell and ask:
// the save store's news (wyr_store_news.h) and the display's map button
// (WyrMapLink). The application installs them while it lives.
#include "game/data/wyr_store_news.h"
#include "game/hud/wyr_map_link.h"

// The application's answers to the store's news, heard while it lives.
class WyrStoreAnswers {
public:
    static void Subscribe();
    static void Unsubscribe();

private:
    // The menu shows the player now current, while it is the state shown.
    static void OnPlayerChanged(WyrGameRMS*, void*, void*);
    // In play the display shows the new subgame's map, locket and buttons.
    static void OnSubgameChanged(WyrGameRMS*, void*, void*);
};

class WyrMapAnswers : public WyrMapLink {
public:
    static WyrMapAnswers& Get();

    void OpenMap(bool zoomOut) override;
};
