#pragma once
// The way into the gallery, as one of its doors leads there, and clicks on
// the gallery's things once the room is up and settled.
#include <string>

#include "tests/game/game_run.h"

namespace gametest {

// A game run that goes into the gallery; its steps serve other runs too
// (the developer's).
class GalleryRun : public GameRunTest {
public:
    static void AddIntoGallery(Player& player, const std::string& from = "hall")
    {
        player.Add("into the gallery from the " + from, [from] {
            if (RoomName() != from)
                return false;
            dynamic_cast<WyrGameState*>(Flow().GetCurrentState())->SetNextRoom("gallery", 0.0f, true);
            return true;
        });
    }

    // A click at (x, y), screen fractions, once the gallery is in play and settled.
    static void AddGalleryClick(Player& player, const std::string& what, float x, float y)
    {
        player.Add(what, [&player, x, y] {
            if (RoomName() != "gallery" || !Settled())
                return false;
            player.Click(x, y);
            return true;
        });
    }
};

} // namespace gametest
