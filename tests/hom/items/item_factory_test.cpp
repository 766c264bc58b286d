// The item spec grammar and the factory: kinds by key, markers with their
// kind names, items left out by version tags and room tags, and an
// unregistered kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ui_version_replacer.h"
#include "engine/util/log.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_spec.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace {

TEST(ItemSpecTest, TheGrammarTable)
{
    struct Case {
        const char* spec;
        const char* name;
        const char* kind;
        const char* param;
    };
    // The marker needs text before its opening bracket and a closing bracket after it, otherwise
    // the whole spec is the name, as with "[x]" and "a[b". A colon splits kind from parameter only
    // when a kind stands before it, so "a[:p]" has the kind ":p". Text after the closing bracket
    // is dropped.
    const Case cases[] = {
        {"lamp", "lamp", "sprite", "given"},
        {"#lamp", "lamp", "sprite", "given"},
        {"$forest", "forest", "bgscene", "given"},
        {"crow[critter]", "crow", "critter", "given"},
        {"beam[axis:door+lid]", "beam", "axis", "door+lid"},
        {"a[b:c:d]", "a", "b", "c:d"},
        {"a[b]tail", "a", "b", "given"},
        {"a[:p]", "a", ":p", "given"},
        {"[x]", "[x]", "sprite", "given"},
        {"$", "", "bgscene", "given"},
        {"a[b", "a[b", "sprite", "given"},
    };
    for (const Case& c : cases) {
        // The parameter starts with a value to show that a spec without one leaves the caller's
        // string untouched.
        std::string name, kind, param = "given";
        hom::ParseItemSpec(c.spec, name, kind, param);
        EXPECT_EQ(name, c.name) << c.spec;
        EXPECT_EQ(kind, c.kind) << c.spec;
        EXPECT_EQ(param, c.param) << c.spec;
    }
}

TEST(ItemSpecTest, BracketedNamesSplitAtTheFirstOpeningAndTheLastClosingBracket)
{
    std::string name, param;
    hom::SplitBracketed("mask[door[1]]", name, param);
    EXPECT_EQ(name, "mask");
    EXPECT_EQ(param, "door[1]");
    // The strings still hold the results of the call before, so the empty parameter shows that
    // this function clears it, unlike ParseItemSpec.
    hom::SplitBracketed("circle", name, param);
    EXPECT_EQ(name, "circle");
    EXPECT_EQ(param, "");
}

class ItemFactoryTest : public ::testing::Test {
protected:
    void SetUp() override { itemkit::LoadItemTable(); }

    std::unique_ptr<hom::HOMItem> Create(const std::string& spec)
    {
        // The three strings are outputs that outlive the call, so they are emptied first: a value
        // left by the previous spec can't pass for a result of this one.
        name.clear(), kind.clear(), param.clear();
        return std::unique_ptr<hom::HOMItem>(hom::HOMItemFactory::Get().CreateItem(spec, &room, name, kind, param));
    }

    hom::HOMRoom room;
    std::string name, kind, param;
};

TEST_F(ItemFactoryTest, TheSceneCoreKindsAreMadeByTheirKeys)
{
    struct Case {
        const char* spec;
        const char* kindName;
    };
    // The key in the spec and the name a kind reports may differ: "waterfx" makes "water", and
    // both "hitpos" and "hitarea" make "hitpos". That is why the loop compares kindKey with the
    // parsed key and not with the kind name.
    const Case cases[] = {
        {"$forest", "bgscene"},     {"man[biped]", "biped"},   {"flag[vanim]", "vanim"},
        {"guide[character]", "character"}, {"pond[waterfx]", "water"}, {"pin[axis:lid]", "axis"},
        {"spot[hitpos]", "hitpos"}, {"area[hitarea]", "hitpos"}, {"wp[waypointlayer]", "waypointlayer"},
        {"fr[frame:gold]", "framemarker"}, {"hs[HOTSPOT:door]", "hotspot"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<hom::HOMItem> item = Create(c.spec);
        ASSERT_NE(item, nullptr) << c.spec;
        EXPECT_EQ(item->GetKindName(), c.kindName) << c.spec;
        EXPECT_EQ(item->kindKey, kind) << "the key as parsed: " << c.spec;
        EXPECT_EQ(item->room, &room);
    }
    EXPECT_EQ(Create("fr[frame:gold]")->kindKey, "frame");
    // The item above is already destroyed; the parameter survives in the fixture's string.
    EXPECT_EQ(param, "gold");
    EXPECT_EQ(Create(""), nullptr);
}

TEST_F(ItemFactoryTest, TheFirstRegistrationOfAKeyWins)
{
    hom::HOMItemFactory& factory = hom::HOMItemFactory::Get();
    const hom::HOMItemFactory::ITEM_FUNC* axis = factory.Find("axis");
    ASSERT_NE(axis, nullptr);
    // The creator is copied before the second registration, so the comparison does not depend on
    // the entry staying where it was.
    const auto before = axis->create;
    // If this replaced the entry, the last check would report "test" instead of "axis", and the
    // change would last for the whole process, as the factory is shared.
    factory.AddKind("axis", [](hom::HOMRoom* room) -> hom::HOMItem* { return new itemkit::TestItem(room); });
    EXPECT_EQ(factory.Find("axis")->create, before);
    EXPECT_EQ(Create("a[axis]")->GetKindName(), "axis");
}

TEST_F(ItemFactoryTest, RoomTagsAndTheRoomsItemListLeaveItemsOut)
{
    EXPECT_EQ(Create("tagged[axis]"), nullptr) << "a room without the tags";
    hom::RoomInfo record;
    // The record of "tagged" asks for "dark, wet", so "Wet" matches its second tag and "dark" may
    // be missing.
    record.roomTagList = {"Wet"};
    room.info = &record;
    EXPECT_NE(Create("tagged[axis]"), nullptr) << "one tag of the list is enough, in any case";
    // The record is a local while the room belongs to the fixture, so the pointer is taken back
    // before the record goes out of scope. The same holds for the item list below.
    room.info = nullptr;

    hom::ItemListInfo list;
    list.entries.emplace_back();
    // A name in the room's own list is refused. Neither "pin" nor "pen" has a record in the item
    // table, so the list alone makes the difference.
    list.entries.back().item = "pin";
    room.itemList = &list;
    EXPECT_EQ(Create("pin[axis]"), nullptr);
    EXPECT_NE(Create("pen[axis]"), nullptr);
    room.itemList = nullptr;
}

// Cases that change what the whole process sees (version tags, the kind
// table) run in processes of their own.
class ItemFactoryProcessTest : public ItemFactoryTest {};

TEST_F(ItemFactoryProcessTest, VersionTagsLeaveItemsOut)
{
    EXPECT_EQ(Create("newer[axis]"), nullptr) << "Version ce without the tag";
    // The tag goes into a process-wide object and is not removed, so a later test in the same
    // process would no longer see the first refusal.
    UIVersionReplacer::Get().AddTag("ce", false);
    EXPECT_NE(Create("newer[axis]"), nullptr);
}

TEST_F(ItemFactoryProcessTest, WithoutASpriteKindPictureItemsAreReportedOnceAndNotCreated)
{
    testkit::LogCapture log;
    // This holds only while no sprite kind is registered, which the next test changes for its
    // whole process.
    EXPECT_EQ(Create("lamp"), nullptr);
    EXPECT_EQ(Create("lamp2"), nullptr);
    EXPECT_EQ(Create("chair[nokind]"), nullptr);
    EXPECT_EQ(log.Count("Item kind 'sprite' is not available: its items are not created", util::MSG_ERROR), 1)
        << log.All();
    // The report is made once for each missing key, not for each item: two lamps gave one message,
    // and a new key gives its own.
    EXPECT_EQ(log.Count("Item kind 'nokind' is not available"), 1);
}

TEST_F(ItemFactoryProcessTest, AnUnregisteredKindFallsBackToTheSpriteCreatorAndKeepsItsKey)
{
    // Here the sprite creator makes a TestItem, so the kind name "test" shows which creator ran,
    // while kindKey still holds the ":p" that no kind is registered for.
    hom::HOMItemFactory::Get().AddKind("sprite", [](hom::HOMRoom* r) -> hom::HOMItem* {
        return new itemkit::TestItem(r);
    });
    std::unique_ptr<hom::HOMItem> item = Create("a[:p]");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetKindName(), "test");
    EXPECT_EQ(item->kindKey, ":p");
    EXPECT_EQ(Create("lamp")->kindKey, "sprite");
}

} // namespace
