// The "minigame" and "minigame_type" tutorial conditions against the
// minigame overlay on top of the stack, opened and closed by the program's
// own actions.
#include <gtest/gtest.h>

#include <string>

#include "engine/tutorial/tutorial_conditions.h"
#include "hom/tutorial/hom_tutorial_conditions.h"
#include "tests/hom/minigames/holder/holder_kit.h"

namespace homtut {
namespace {

// Asks the registered tutorial conditions by type name and data string while a minigame is opened
// and closed through the named actions a room would run. The same table of cases is checked before
// opening, while open and after closing, so a condition that stays true once the overlay has gone
// is caught as well as one that never holds.
class TutorialMinigameTest : public holderkit::HolderTest {
protected:
    TutorialMinigameTest() { hom::RegisterTutorialKinds(); }
    static bool Holds(const std::string& type, const std::string& data)
    {
        return tutorial::TutorialConditionTester::Get().Test(type, data, nullptr, false);
    }
};

TEST_F(TutorialMinigameTest, TheConditionsNameTheOpenMinigameAndItsKind)
{
    struct Case {
        const char* type;
        const char* data;
        bool whileOpen;
    };
    // While open, "OPENER" matches because case is ignored, but "a" and "" match nothing, so empty
    // data does not mean any minigame. "minigame_type" compares the kind, which is why the name
    // "opener" fails there.
    const Case cases[] = {
        {"minigame", "opener", true},          {"minigame", "OPENER", true},
        {"minigame", "a", false},              {"minigame", "", false},
        {"minigame_type", "holder_kind", true}, {"minigame_type", "opener", false},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Holds(c.type, c.data)) << "nothing open: " << c.type << "[" << c.data << "]";

    Row("start", "START_MINIGAME", "opener");
    Row("stop", "CLOSE_MINIGAME", "");
    room.RunNamedActions("start", nullptr);
    ASSERT_TRUE(TickUntil([&] { return Open() && Open()->holder->started; }));
    for (const Case& c : cases)
        EXPECT_EQ(Holds(c.type, c.data), c.whileOpen) << c.type << "[" << c.data << "]";

    room.RunNamedActions("stop", nullptr);
    ASSERT_TRUE(TickUntil([&] { return !Open(); }));
    for (const Case& c : cases)
        EXPECT_FALSE(Holds(c.type, c.data)) << "closed: " << c.type << "[" << c.data << "]";
}

} // namespace
} // namespace homtut
