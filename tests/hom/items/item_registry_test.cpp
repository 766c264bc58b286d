// The live-item registry: items joining and leaving with their events, the
// highlight list and its events, and the two name look-ups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hom/items/hom_item_registry.h"
#include "tests/hom/items/item_kit.h"

namespace {

using hom::HOMItemRegistry;
using itemkit::TestItem;

// Records "channel:name" for the channels it listens to, while alive.
class Listener {
public:
    // The listener's address identifies the subscription, and the channel number travels as the
    // second user pointer, so one static callback can serve all channels.
    explicit Listener(std::vector<HOMItemRegistry::Channel> channels) : channels_(std::move(channels))
    {
        for (HOMItemRegistry::Channel channel : channels_)
            HOMItemRegistry::Get().Event(channel).Subscribe(this, &Heard, reinterpret_cast<void*>(channel));
    }
    // The registry outlives the listener, so each subscription has to be removed here; otherwise a
    // later event would call Heard with a dead object.
    ~Listener()
    {
        for (HOMItemRegistry::Channel channel : channels_)
            HOMItemRegistry::Get().Event(channel).Unsubscribe(this);
    }
    // The registry holds this object's address. A copy would live at another address that was
    // never subscribed and would hear nothing.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    std::vector<std::string> heard;

private:
    // Turns the two user pointers back into the listener and the channel number, so an event on
    // channel 1 for an item named lamp is stored as "1:lamp".
    static void Heard(hom::HOMItem* item, void* self, void* channel)
    {
        static_cast<Listener*>(self)->heard.push_back(std::to_string(reinterpret_cast<intptr_t>(channel)) + ":" +
                                                      item->name);
    }
    // Kept so that the destructor unsubscribes from the same channels the constructor subscribed
    // to.
    std::vector<HOMItemRegistry::Channel> channels_;
};

TEST(ItemRegistryTest, AnItemIsLiveFromItsConstructionToItsDestruction)
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    // Highlight off is listened to in order to prove that it does not fire when a highlighted item
    // is destroyed.
    Listener listener({HOMItemRegistry::kCreated, HOMItemRegistry::kDestroyed, HOMItemRegistry::kHighlightOff});
    // After the block this is used as an address to look up and is never dereferenced, since the
    // item is gone by then.
    const TestItem* seen = nullptr;
    {
        TestItem item(nullptr);
        seen = &item;
        EXPECT_TRUE(registry.Contains(&item));
        item.name = "lamp";
        registry.SetHighlighted(&item, true);
    }
    EXPECT_FALSE(registry.Contains(seen));
    EXPECT_FALSE(registry.IsHighlighted(seen));
    EXPECT_FALSE(registry.Contains(nullptr));
    // Created fires before the name is set; a highlighted item that goes
    // away fires destroyed without highlight off.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"0:", "1:lamp"}));
}

TEST(ItemRegistryTest, TheHighlightListAndItsEvents)
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    hom::HOMRoom hall, attic;
    // Declared after the rooms, the items are destroyed before them, so their room pointers stay
    // valid to the end.
    TestItem a(&hall), b(&attic), c(&hall);
    a.name = "a", b.name = "b", c.name = "c";
    Listener listener({HOMItemRegistry::kHighlightOn, HOMItemRegistry::kHighlightOff});
    registry.SetHighlighted(&a, true);
    registry.SetHighlighted(&a, true);
    registry.SetHighlighted(&b, true);
    registry.SetHighlighted(&c, true);
    registry.SetHighlighted(nullptr, true);
    // The registry is shared by the whole process, so this count also relies on earlier tests
    // leaving no highlighted item behind. The repeated call for a and the null item add neither an
    // entry nor an event.
    EXPECT_EQ(registry.Highlighted().size(), 3u) << "listed once";
    // The list is a, b, c, and a and c are in the hall. It is walked from the end, so c is
    // reported before a, and b in the attic stays.
    registry.RemoveHighlightsOfRoom(&hall, true);
    EXPECT_EQ(registry.Highlighted(), (std::vector<hom::HOMItem*>{&b}));
    registry.SetHighlighted(&a, true);
    // A null room means every room, and false keeps the removal silent: neither a nor b appears in
    // the expected events for it.
    registry.RemoveHighlightsOfRoom(nullptr, false);
    EXPECT_TRUE(registry.Highlighted().empty());
    registry.SetHighlighted(&a, false);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"3:a", "3:b", "3:c", "4:c", "4:a", "3:a"}))
        << "last entry first; emptying without notify is silent, and so is taking off an unlisted item";
}

TEST(ItemRegistryTest, NameLookUps)
{
    itemkit::LoadItemTable();
    TestItem older(nullptr), newer(nullptr), recorded(nullptr);
    older.name = newer.name = "lamp";
    recorded.Init("Plain", "", 0, 0, 1, 1, 0, "");
    // Renaming the item after Init makes its own name differ from its record's name, so the two
    // kinds of look-up below can be told apart.
    recorded.name = "renamed";
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    // Both lamps match regardless of case, and the registry answers with the older one.
    // FindItemByName below prefers the opposite end of its list.
    EXPECT_EQ(registry.FindByName("LAMP", false), &older);
    EXPECT_EQ(registry.FindByName("plain", true), &recorded) << "by the record's name";
    EXPECT_EQ(registry.FindByName("plain", false), nullptr);
    const std::vector<hom::HOMItem*> list = {&older, &recorded, &newer};
    EXPECT_EQ(hom::FindItemByName(list, "Lamp"), &newer) << "the later item of the vector";
    EXPECT_EQ(hom::FindItemByName(list, "none"), nullptr);
}

} // namespace
