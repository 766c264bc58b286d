// The current heads-up display: the newest one made, and none once the
// current one goes, whichever that was.
#include <memory>

#include <gtest/gtest.h>

#include "hom/game_state/hom_game_ui.h"

namespace {

class Display : public hom::HOMGameUI {
public:
    void OnEnter() override {}
    void Update(float) override {}
    void Load() override {}
};

TEST(GameUITest, TheNewestDisplayIsCurrentAndDestroyingOneLeavesNone)
{
    EXPECT_EQ(hom::HOMGameUI::Get(), nullptr);
    auto first = std::make_unique<Display>();
    EXPECT_EQ(hom::HOMGameUI::Get(), first.get());
    EXPECT_EQ(first->replay, 0);
    first.reset();
    EXPECT_EQ(hom::HOMGameUI::Get(), nullptr);

    // The game destroys the old display before it makes the new one; an
    // older one destroyed later still leaves none.
    auto older = std::make_unique<Display>();
    auto newer = std::make_unique<Display>();
    EXPECT_EQ(hom::HOMGameUI::Get(), newer.get());
    older.reset();
    EXPECT_EQ(hom::HOMGameUI::Get(), nullptr);
    newer.reset();
    EXPECT_EQ(hom::HOMGameUI::Get(), nullptr);
}

} // namespace
