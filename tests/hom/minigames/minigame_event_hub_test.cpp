// The event hub and its stack of open minigames: what is announced when a
// minigame goes from the top or from below it, that a minigame whose set-up
// failed still passes through the stack, and the look-ups.
#include <gtest/gtest.h>

#include "hom/minigames/hom_minigame_event_hub.h"
#include "tests/hom/minigames/minigame_kit.h"

namespace {

using minikit::Heard;
using minikit::Journal;
using Hub = hom::HOMMinigameEventHub;

// Writes the stack channels into the journal while it lives.
class StackListener {
public:
    StackListener()
    {
        Hub& hub = Hub::Get();
        // The text travels as the subscriber's user pointer, a void*, hence the cast; Note only
        // reads it back as const char*. Passing this as the key lets the destructor remove both
        // subscriptions.
        hub.Removed.SubscribeEx(this, &Note, const_cast<char*>("removed"));
        hub.Uncovered.SubscribeEx(this, &Note, const_cast<char*>("uncovered"));
    }
    ~StackListener()
    {
        Hub::Get().Removed.Unsubscribe(this);
        Hub::Get().Uncovered.Unsubscribe(this);
    }
    // The hub knows the subscription by this object's address, so a copy would unsubscribe under
    // an address that never subscribed.
    StackListener(const StackListener&) = delete;
    StackListener& operator=(const StackListener&) = delete;

private:
    // Only "uncovered" brings a second minigame: single and three give "uncovered single with
    // three", while a null second leaves just "removed three". The destructor of the test kind has
    // already run when "removed" arrives, so nothing of the derived class may be used here.
    static void Note(hom::HOMMinigameBase* first, hom::HOMMinigameBase* second, void*, void* what)
    {
        Heard().push_back(std::string(static_cast<const char*>(what)) + " " + first->GetName() +
                          (second ? " with " + second->GetName() : std::string()));
    }
};

class MinigameEventHubTest : public minikit::MinigameTest {
protected:
    // Built after the base fixture has emptied the journal, and destroyed after the minigames
    // local to a test body, so their departures still reach it.
    StackListener listener;
};

TEST_F(MinigameEventHubTest, WhatIsAnnouncedWhenAMinigameGoes)
{
    struct Case {
        const char* what;
        int goes; // 0 the lower, 1 the upper
        Journal heard;
    };
    const Case cases[] = {
        {"the top goes: the one below comes back",
         1,
         {"destroyed three", "removed three", "shows its interface again single after three",
          "uncovered single with three"}},
        {"the lower one goes: only removed", 0, {"destroyed single", "removed single"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Braced initialisers run left to right, so "single" is pushed first and "three" ends on
        // top; the index in goes relies on that order.
        std::unique_ptr<minikit::TestMinigame> games[2] = {Create("single"), Create("three")};
        ASSERT_EQ(Hub::Get().Top(), games[1].get());
        Heard().clear();
        games[c.goes].reset();
        EXPECT_EQ(Heard(), c.heard);
        Heard().clear();
        // With goes = 1 this destroys games[0], "single". Nothing lies below it, so an "uncovered"
        // line would show up as a third entry.
        games[1 - c.goes].reset();
        EXPECT_EQ(Heard().back(), "removed " + std::string(c.goes ? "single" : "three")) << "the only one: removed";
        EXPECT_EQ(Heard().size(), 2u);
        EXPECT_EQ(Hub::Get().Top(), nullptr);
    }
}

TEST_F(MinigameEventHubTest, AMinigameWhoseSetUpFailedStillPassesThroughTheStack)
{
    std::unique_ptr<minikit::TestMinigame> open = Create("single");
    // The row's "fail" parameter makes ReadSettings set initFailed; the factory still hands the
    // object over.
    std::unique_ptr<minikit::TestMinigame> failed = Create("failing");
    ASSERT_TRUE(failed->initFailed);
    EXPECT_EQ(Hub::Get().Top(), failed.get()) << "pushed when constructed";
    Heard().clear();
    failed.reset(); // what the holder does with it
    EXPECT_EQ(Heard(), (Journal{"destroyed failing", "removed failing",
                                "shows its interface again single after failing", "uncovered single with failing"}));
    EXPECT_EQ(Hub::Get().Top(), open.get());
}

TEST_F(MinigameEventHubTest, LookUps)
{
    // Both rooms are declared before the minigames, so they outlive them.
    hom::HOMRoom parent;
    hom::HOMRoom attic;
    room.SetParentRoom(&parent);
    std::unique_ptr<minikit::TestMinigame> below = Create("single", nullptr, &parent);
    std::unique_ptr<minikit::TestMinigame> middle = Create("three");
    std::unique_ptr<minikit::TestMinigame> top = Create("three");
    std::unique_ptr<minikit::TestMinigame> other = Create("flagged", nullptr, &attic);
    // From the bottom the stack is now below (parent, family 1), middle (room), top (room, family
    // 1), other (attic).
    below->familyCode = 1;
    top->familyCode = 1;
    const Hub& hub = Hub::Get();

    // The search starts at other, which is passed over because it belongs to the attic.
    EXPECT_EQ(hub.FindByOwner(&room, -1, nullptr), top.get()) << "from the top";
    EXPECT_EQ(hub.FindByOwner(&room, 0, nullptr), middle.get()) << "from the bottom";
    EXPECT_EQ(hub.FindByOwner(&room, -1, top.get()), middle.get()) << "the skipped one";
    EXPECT_EQ(hub.FindByFamily(1, 0, nullptr), below.get());
    EXPECT_EQ(hub.FindByFamily(1, -1, nullptr), top.get());
    EXPECT_EQ(hub.FindByFamily(-1, -1, nullptr), other.get()) << "any family";
    EXPECT_EQ(hub.FindByFamily(4, -1, nullptr), nullptr);

    EXPECT_EQ(hub.Above(middle.get()), top.get());
    EXPECT_EQ(hub.Below(middle.get()), below.get());
    EXPECT_EQ(hub.Above(other.get()), nullptr) << "the top";
    EXPECT_EQ(hub.Below(below.get()), nullptr) << "the bottom";

    EXPECT_EQ(hub.FindInParentRooms(top.get(), 1), below.get()) << "the parent room's minigame";
    EXPECT_EQ(hub.FindInParentRooms(top.get(), 3), nullptr) << "of another family";
    // Family -1 would match anything, so the null comes from the attic alone.
    EXPECT_EQ(hub.FindInParentRooms(other.get(), -1), nullptr) << "a room without a parent";

    EXPECT_TRUE(hub.IsOpen(minikit::Row("three")));
    EXPECT_FALSE(hub.IsOpen(minikit::Row("open_ended")));
    EXPECT_EQ(hub.FindByName("THREE"), middle.get()) << "the first from the bottom";
    EXPECT_EQ(hub.FindByName("open_ended"), nullptr) << "a row not open";
    EXPECT_EQ(hub.FindByName("no_row"), nullptr);

    std::vector<hom::HOMMinigameBase*> found;
    EXPECT_EQ(hub.CollectByName("Three", found), 2);
    EXPECT_EQ(found, (std::vector<hom::HOMMinigameBase*>{middle.get(), top.get()}));
    EXPECT_EQ(hub.CollectByName("three", found), 0) << "nothing twice";
    // The fixture's room outlives the local parent, so the link is cut before parent goes.
    room.SetParentRoom(nullptr);
}

} // namespace
