// The travel map laid over a fixture map room: which of each area's items
// show as the area is current, open, locked or hidden, the new-area effect,
// the progress gauge, the hover calls and the start of a visit.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/hom_item.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/map/hom_map.h"
#include "hom/map/hom_map_data.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/profile_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/map/map_kit.h"
#include "tests/hom/support/effect_kit.h"
#include "tests/support/memory_script_source.h"

namespace maptest {
namespace {

constexpr const char* kItems = R"(Items = {
  { Name = "hall", Description = "HALL_LABEL", IsVisible = 1, IsActive = 1 },
  { Name = "hall_here", IsVisible = 1, IsActive = 1 },
  { Name = "hall_tasks", IsVisible = 1, IsActive = 1 },
  { Name = "hall_gauge", IsVisible = 1, IsActive = 1 },
  { Name = "study", IsVisible = 1, IsActive = 1 },
  { Name = "study_locked", IsVisible = 1, IsActive = 1 },
  { Name = "study_tasks", IsVisible = 1, IsActive = 1 },
  { Name = "study_gauge", IsVisible = 1, IsActive = 1 },
  { Name = "garden", IsVisible = 1, IsActive = 1 },
  { Name = "garden_here", IsVisible = 1, IsActive = 1 },
  { Name = "garden_locked", IsVisible = 1, IsActive = 1 },
  { Name = "cellar", IsVisible = 1, IsActive = 1 },
})";

// Each row sets up one case. The hall is the profile's room, and the study waits for k_study. The
// garden names a plain item as its ItemText and has a first StartRoom entry whose condition never
// holds. The cellar has an empty StartRoom, and the last row lies on another map and must not be
// laid out.
constexpr const char* kAreas = R"(
  { Name = "Hall", Map = "m", Item = "hall", ItemCurrent = "hall_here", ItemTasks = "hall_tasks",
    ItemProgress = "hall_gauge", ItemText = "hall_name", StartRoom = "hall" },
  { Name = "Study", Map = "m", Unlock = "k_study", Item = "study", ItemLocked = "study_locked",
    ItemTasks = "study_tasks", ItemProgress = "study_gauge", StartRoom = "study" },
  { Name = "Garden", Map = "m", Item = "garden", ItemCurrent = "garden_here", ItemLocked = "garden_locked",
    ItemText = "garden", StartRoom = "garden[k_never], garden" },
  { Name = "Cellar", Map = "m", Item = "cellar", StartRoom = "" },
  { Name = "Elsewhere", Map = "other", Item = "hall", StartRoom = "hall" })";

// The hall counts four checkpoints, so two done read as 0.5. The study has c1 alone, so completing
// it ends the area's only task.
constexpr const char* kTasks = R"(
  { Name = "Hall", ProgressCheckpoints = "c1, c2, c3, c4" },
  { Name = "Study", ProgressCheckpoints = "c1" })";

// The gauge of an indicator item.
constexpr const char* kGauge = R"(
Panel = { Name = "gauge", Pos = { 0, 0 }, Size = { 0.1, 0.1 },
  Children = { { Name = "indicator", Type = "Progress", Pos = { 0, 0 }, Size = { 0.1, 0.1 } } } })";

// Stands for a text item: it reports the kind "text" and keeps what SetImage receives, so a test
// can read the label the map wrote.
class TextItem : public Plain {
public:
    using Plain::Plain;
    std::string GetKindName() const override { return "text"; }
    void SetImage(const std::string& shown) override { text = shown; }
    std::string text;
};

// Runs the real layout, hover and visit code of the base class, but replaces its ways out.
// Loading, zooming and changing rooms are only recorded, and the game's answers about an area come
// from three sets of area names. With the sets empty, each area is allowed, not new and visible.
class TestMap : public hom::HOMMapObj {
public:
    explicit TestMap(hom::HOMRoom* mapRoom) : HOMMapObj(nullptr), room(mapRoom) {}
    hom::HOMRoom* GetMapRoom() override { return room; }
    // The map is set before the nested Refresh, which needs a current map to lay out.
    hom::HOMRoom* LoadMap(const hom::MapInfo* map) override
    {
        loads.push_back(map->Name);
        currentMap = map;
        Refresh(true);
        return room;
    }
    // Records the area and the first three characters of the zoom, so 1.5, printed as "1.500000",
    // is kept as "1.5"; a null area is written "out". The result tells the caller whether a zoom
    // has begun: on false it must change rooms itself.
    bool ZoomTo(const math::Vec2& target, float zoom, const hom::MapAreaInfo* area, std::optional<math::Vec2>,
                std::optional<float>) override
    {
        zooms.push_back((area ? area->Name : std::string("out")) + " " + std::to_string(zoom).substr(0, 3));
        zoomTarget = target;
        return zoomsOn;
    }
    bool GoToRoom(const std::string& name) override
    {
        rooms.push_back(name);
        return true;
    }
    bool IsAreaUnlocked(const hom::MapAreaInfo* area) override { return !refused.count(area->Name); }
    bool IsAreaNew(const hom::MapAreaInfo* area) override { return fresh.count(area->Name) != 0; }
    bool IsAreaVisible(const hom::MapAreaInfo* area) override { return !hidden.count(area->Name); }
    // The call is recorded first and then passed on, so the base class still does its own hover
    // work.
    void OnHover(const MapEntry* entry, hom::HOMItem* item) override
    {
        hovers.push_back(entry ? entry->area->Name : "none");
        HOMMapObj::OnHover(entry, item);
    }

    hom::HOMRoom* room;
    std::vector<std::string> loads, zooms, rooms, hovers;
    std::set<std::string> refused, fresh, hidden;
    math::Vec2 zoomTarget;
    bool zoomsOn = false;
};

class MapObjTest : public MapTest {
protected:
    // The tables and the gauge's panel file are put in place before the items are made and before
    // a test first refreshes the map, as the layout draws on them.
    MapObjTest()
    {
        homkit::ReadRows<hom::ItemData>(kItems);
        Areas(kAreas);
        Tasks(kTasks);
        files_.Put("ui/gauge.ui", kGauge);
        // Each area's items side by side, a tenth of the screen apart.
        float x = 0.0f;
        // x grows before it is used, so "hall" starts at 0.1 and the tenth item, "cellar", at 1.0.
        // Items are 0.05 wide, which leaves a gap of 0.05 between neighbours, and the centre of
        // one never falls on another.
        for (const char* name : {"hall", "hall_here", "hall_tasks", "study", "study_locked", "study_tasks",
                                 "garden", "garden_here", "garden_locked", "cellar"})
            Add(new Plain(&room), name, x += 0.1f);
        hallText = static_cast<TextItem*>(Add(new TextItem(&room), "hall_name", 0.05f));
        // These are real indicator items, as the tests read their value through GetValue. They sit
        // near the bottom at the left edge, away from the points the hover test uses.
        for (const char* gauge : {"hall_gauge", "study_gauge"}) {
            auto* item = new hom::HOMItemIndicator(&room);
            item->InitInRect(gauge, "", {0.0f, 0.9f}, {0.05f, 0.05f}, 5, "gauge");
            room.AddItem(item);
        }
        // The profile's current room decides which area is current: with "hall" it is the Hall.
        hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
        profile->SetSubgame("main");
        profile->SetCurrentRoom("hall", false);
        homkit::ReadRows<hom::HOMMapData>(R"(Maps = { { Name = "m", Room = "r" }, { Name = "n", Room = "s" } })");
        // Set directly and not through LoadMap, so the list of loads starts empty and no layout
        // has run before the test's own Refresh.
        map.currentMap = hom::HOMMapData::Get().Find("m");
    }
    // The items go while the map, the effects and the files still exist, since members are
    // destroyed only after this body.
    ~MapObjTest() override { room.Clear(); }

    hom::HOMItem* Add(hom::HOMItem* item, const char* name, float x)
    {
        item->InitInRect(name, "", {x, 0.5f}, {0.05f, 0.05f}, 10, "");
        room.AddItem(item);
        return item;
    }
    hom::HOMItem* Item(const char* name) { return room.FindItem(name, false, nullptr); }
    // The name must be that of an item in the room, as the result of the lookup is used without a
    // check.
    bool Shown(const char* name) { return Item(name)->IsVisible(); }
    // The names of the items shown, out of the given ones.
    std::vector<std::string> ShownOf(std::initializer_list<const char*> names)
    {
        // The result keeps the order of the given names, so an expected list has to follow that
        // order too.
        std::vector<std::string> shown;
        for (const char* name : names)
            if (Shown(name))
                shown.push_back(name);
        return shown;
    }
    // The items that a running spawned effect follows.
    std::vector<std::string> Marked()
    {
        std::vector<std::string> marked;
        // An effect counts only while it has a running effect and an item to follow. The order is
        // that of the room's items, which puts effects in the order they were added.
        for (hom::HOMItem* item : room.items)
            if (auto* effect = dynamic_cast<hom::HOMItemEffect*>(item); effect && effect->effect && effect->followed)
                marked.push_back(effect->name + " on " + effect->followed->name);
        return marked;
    }
    // Items are squares of 0.05, so half of that on each axis leads from the corner to the middle.
    math::Vec2 Centre(const char* name) { return Item(name)->GetPos(true) + math::Vec2(0.025f, 0.025f); }

    testkit::MemoryScriptSource files_;
    effectkit::TestEffects effects_;
    // Declared before the map, which keeps its address: the room is built first and destroyed
    // last.
    hom::HOMRoom room;
    TextItem* hallText = nullptr;
    TestMap map{&room};
};

TEST_F(MapObjTest, EachAreaShowsTheItemsOfItsState)
{
    // The garden has no Unlock keyword, so only the game's refusal can lock it. The study is the
    // opposite case, locked by its keyword alone.
    map.refused.insert("Garden");
    map.Refresh(true);
    ASSERT_EQ(map.entries.size(), 4u) << "the areas of the map, not of the other";
    EXPECT_EQ(map.entries[0].state, hom::HOMMapObj::kCurrent);
    EXPECT_EQ(map.entries[1].state, hom::HOMMapObj::kLocked) << "its Unlock keyword does not hold";
    EXPECT_EQ(map.entries[2].state, hom::HOMMapObj::kLocked) << "the game refuses it";
    EXPECT_EQ(map.entries[3].state, hom::HOMMapObj::kOpen);

    // The current area: its current, tasks and progress items, not its item.
    EXPECT_EQ(ShownOf({"hall", "hall_here", "hall_tasks", "hall_gauge", "hall_name"}),
              (std::vector<std::string>{"hall_here", "hall_tasks", "hall_gauge", "hall_name"}));
    // None of the four checkpoints is done, yet the gauge shows, at 0. It is hidden only when
    // there is nothing to count.
    EXPECT_FLOAT_EQ(static_cast<hom::HOMItemIndicator*>(Item("hall_gauge"))->GetValue(), 0.0f);
    EXPECT_EQ(hallText->text, "Hall");
    // A locked area: only its locked item.
    EXPECT_EQ(ShownOf({"study", "study_locked", "study_tasks", "study_gauge"}),
              (std::vector<std::string>{"study_locked"}));
    // The garden's ItemText names a plain item. The map logs it and leaves the text item null, but
    // the area keeps its entry and its state.
    EXPECT_TRUE(log_.Contains("Error!! Map item garden is not a valid text item!!", util::MSG_BADDATA));
    EXPECT_EQ(map.entries[2].textItem, nullptr);
    EXPECT_TRUE(map.IsAreaLocked(hom::HOMMapAreaData::Get().Find("Garden")));

    // A failing Unlock locks even when the game says yes; once it holds the
    // area opens, and the hall's gauge shows two of four checkpoints done.
    map.refused.clear();
    SetKeyword("k_study");
    // c1 and c2 are two of the hall's four checkpoints, 2/4 = 0.5. c1 is also the study's whole
    // task, so its tasks item hides, while its gauge stays with 1 of 1 counted.
    Complete("c1");
    Complete("c2");
    map.Refresh(false);
    EXPECT_EQ(map.entries[1].state, hom::HOMMapObj::kOpen);
    EXPECT_EQ(ShownOf({"study", "study_locked", "study_tasks", "study_gauge"}),
              (std::vector<std::string>{"study", "study_gauge"}))
        << "its only task is done";
    // An open area that is not the current one shows its plain item only, so "garden_here" stays
    // hidden.
    EXPECT_EQ(ShownOf({"garden", "garden_here", "garden_locked"}), (std::vector<std::string>{"garden"}));
    ASSERT_TRUE(Shown("hall_gauge"));
    EXPECT_FLOAT_EQ(static_cast<hom::HOMItemIndicator*>(Item("hall_gauge"))->GetValue(), 0.5f);


    // A hidden area hides all but its progress item.
    map.hidden.insert("Study");
    map.Refresh(false);
    EXPECT_EQ(map.entries[1].state, hom::HOMMapObj::kHidden);
    EXPECT_EQ(ShownOf({"study", "study_locked", "study_tasks", "study_gauge"}),
              (std::vector<std::string>{"study_gauge"}));
    EXPECT_FALSE(map.IsAreaLocked(hom::HOMMapAreaData::Get().Find("Study")));

    // Without counted checkpoints the gauge is hidden.
    Tasks(R"({ Name = "Hall", Checkpoint = "c3" })");
    map.Refresh(false);
    EXPECT_FALSE(Shown("hall_gauge"));
}

TEST_F(MapObjTest, NewAreasAreMarkedOnTheItemTheyShow)
{
    // The mark follows the item that stands for the area's state: "hall_here" for the current
    // hall, and the plain item for the study, which the keyword opens, and for the cellar.
    map.fresh = {"Hall", "Study", "Cellar"};
    SetKeyword("k_study");
    map.Refresh(false);
    EXPECT_EQ(Marked(), (std::vector<std::string>{"vfx_newarea on hall_here", "vfx_newarea on study",
                                                  "vfx_newarea on cellar"}));

    // On a first refresh the effects of the last layout end first.
    map.fresh = {"Garden"};
    // Only the garden's mark is left. Without the clean-up, the three marks of the previous layout
    // would still be in the list.
    map.Refresh(true);
    EXPECT_EQ(Marked(), (std::vector<std::string>{"vfx_newarea on garden"}));
}

TEST_F(MapObjTest, TheHoverIsCalledOncePerAreaAndOnceForNone)
{
    map.Refresh(false);
    // This point is near the top of the screen, while the areas' items lie at a height of 0.5, so
    // it hits none of them.
    const math::Vec2 away(0.5f, 0.05f);
    // Seven points give four calls. The first three touch two items of the same area and count as
    // one hover, the two points away give a single "none", and returning to the cellar is a new
    // hover.
    for (const math::Vec2& point : {Centre("hall_here"), Centre("hall_tasks"), Centre("hall_here"), Centre("cellar"),
                                    away, away, Centre("cellar")})
        map.UpdateHover(point, false);
    EXPECT_EQ(map.hovers, (std::vector<std::string>{"Hall", "Cellar", "none", "Cellar"}));
    map.UpdateHover(Centre("cellar"), true);
    EXPECT_EQ(map.hovers.back(), "Cellar") << "forced: told again";
    EXPECT_EQ(map.hovers.size(), 5u);
    // Any item of an area leads to its entry, here the tasks item to entry 0, the hall. A null
    // item gives -1.
    EXPECT_EQ(map.FindEntryByItem(Item("hall_tasks")), 0);
    EXPECT_EQ(map.FindEntryByItem(nullptr), -1);
}

TEST_F(MapObjTest, AVisitZoomsIntoItsItemOrGoesAtOnceAndAnEmptyStartRoomStays)
{
    map.Refresh(false);
    const hom::HOMMapAreaData& areas = hom::HOMMapAreaData::Get();

    // An empty StartRoom ends the visit before anything happens: neither a zoom nor a room change
    // is recorded.
    map.StartArea(areas.Find("Cellar"), Item("cellar"));
    EXPECT_TRUE(log_.Contains("Cannot start area Cellar, StartRoom is empty!!", util::MSG_WARNING));
    EXPECT_TRUE(map.zooms.empty());
    EXPECT_TRUE(map.rooms.empty());

    // ZoomTo is asked first and answers false, so the room changes at once. The entry
    // "garden[k_never]" fails its condition and the plain "garden" after it is chosen.
    map.StartArea(areas.Find("Garden"), Item("garden"));
    EXPECT_EQ(map.zooms, (std::vector<std::string>{"Garden 1.5"}));
    EXPECT_EQ(map.rooms, (std::vector<std::string>{"garden"})) << "no zoom effect: at once, to the selected room";

    // Now ZoomTo answers true, so StartArea leaves the room change to the zoom and the list still
    // holds only the garden.
    map.zoomsOn = true;
    map.StartArea(areas.Find("Hall"), Item("hall"));
    EXPECT_EQ(map.rooms.size(), 1u) << "the zoom's end takes it there";
    // The zoom aims at the middle of the item, not at its corner.
    EXPECT_FLOAT_EQ(map.zoomTarget.x, Centre("hall").x);
    // Zooming is still on, but without an item there is no point to aim at, so the visit goes
    // straight to the room.
    map.StartArea(areas.Find("Hall"), nullptr);
    EXPECT_EQ(map.rooms.back(), "hall") << "without an item no zoom";
}

TEST_F(MapObjTest, APendingMapOtherThanTheOneShownIsLoadedAndNoMapLogs)
{
    const hom::HOMMapData& maps = hom::HOMMapData::Get();
    // With no map shown and one pending, Refresh loads the pending map, then clears the request so
    // that it is not loaded again.
    map.currentMap = nullptr;
    map.pendingMap = maps.Find("n");
    map.Refresh(false);
    EXPECT_EQ(map.loads, (std::vector<std::string>{"n"}));
    EXPECT_EQ(map.pendingMap, nullptr);

    // The request names the map LoadMap made current above, so the count of loads stays at one.
    map.pendingMap = maps.Find("n");
    map.Refresh(false);
    EXPECT_EQ(map.loads.size(), 1u) << "the map shown already";

    // With neither a current nor a pending map there is nothing to lay out, and Refresh reports it
    // in the log.
    map.currentMap = nullptr;
    map.Refresh(false);
    EXPECT_TRUE(log_.Contains("Map state has no loaded map!!", util::MSG_FATAL));
}

} // namespace
} // namespace maptest
