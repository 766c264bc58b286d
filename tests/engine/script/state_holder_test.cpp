// Holders and data tables: loading, lookups with and without a state, the
// records a table keeps (first of a name, tables only, defaults for what is
// missing or mistyped) and the loading-bar steps.
#include "engine/script/state_holder.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/script/load_progress.h"
#include "engine/script/lua_readers.h"
#include "engine/script/state_data_abstract.h"
#include "engine/util/log.h"
#include "tests/engine/script/progress_count.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// The member initialisers differ on purpose from the defaults that ReadEntry passes: 0 against 7,
// 0.0 against 1.0, false against true, empty against "none". A test that sees 7 therefore knows
// the reader supplied it.
struct Item {
    std::string name;
    int32_t count = 0;
    float scale = 0.0f;
    bool visible = false;
    std::string label;
    math::Vec2 pos;
};

class ItemTable : public script::StateDataAbstract<Item> {
public:
    // Build() runs in this class's own constructor body, when file_ is set and virtual calls
    // already reach ItemTable's overrides. From a base constructor they would not.
    explicit ItemTable(std::string file) : file_(std::move(file)) { Build(); }

    void LoadData() override { loaded_ = LoadTable(file_, "Items", true); }
    bool Loaded() const { return loaded_; }

protected:
    void ReadEntry(const luaplus::Value& entry) override
    {
        auto* item = new Item;
        item->name = script::GetString(entry, "Name", "");
        item->count = script::GetInt(entry, "Count", 7);
        item->scale = script::GetFloat(entry, "Scale", 1.0f);
        item->visible = script::GetBool(entry, "Visible", true);
        item->label = script::GetString(entry, "Label", "none");
        item->pos = script::GetVec2(entry, "Pos", {0.5f, 0.5f});
        // The raw pointer is handed over here and not touched again, whether or not the name leads
        // to a record.
        AddRecord(item->name, item);
    }

private:
    std::string file_;
    bool loaded_ = false;
};

// Eight entries give three records: Lamp, Bare and Odd. The string and the number are not tables,
// "lamp" repeats "Lamp" in another case, and the last two have no name.
constexpr const char* kItems = R"(
Items = {
   { Name = "Lamp", Count = 3, Scale = 2.5, Visible = false, Label = "lit", Pos = { 0.1, 0.2 } },
   "a string entry",
   42,
   { Name = "lamp", Count = 99 },
   { Name = "Bare" },
   { Name = "Odd", Count = "3", Scale = "big", Visible = "yes", Label = 12, Pos = { 1 } },
   { Count = 5 },
   { Name = "" },
}
Settings = { Fullscreen = true, Width = 800, Title = "Quillfen" }
)";

using scripttest::CountProgress;
using scripttest::g_progress;

class StateHolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter is a global shared by the tests, so it starts again from 0 before a table is
        // built.
        g_progress = 0;
        script::SetLoadProgressReporter(&CountProgress);
        files_.Put("infos/items.lua", kItems);
    }
    // The reporter is global too. Left installed, it would go on counting for tests outside this
    // fixture.
    void TearDown() override { script::SetLoadProgressReporter(nullptr); }

    testkit::MemoryScriptSource files_;
    testkit::LogCapture log_;
};

TEST_F(StateHolderTest, TableKeepsFirstOfANameAndOnlyTableEntries)
{
    ItemTable table("infos/items.lua");
    EXPECT_TRUE(table.Loaded());
    EXPECT_EQ(table.GetState(), nullptr) << "a built table keeps only its records";
    EXPECT_EQ(table.Records().Count(), 3u);
    EXPECT_EQ(g_progress, 1);

    // Lookups ignore case, while the record keeps its spelling "Lamp". A count of 3 and not 99
    // shows that the first entry won.
    const Item* lamp = table.Find("LAMP");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->name, "Lamp");
    EXPECT_EQ(lamp->count, 3);
    EXPECT_EQ(lamp->scale, 2.5f);
    EXPECT_FALSE(lamp->visible);
    EXPECT_EQ(lamp->label, "lit");
    EXPECT_EQ(lamp->pos.x, 0.1f);
    EXPECT_EQ(lamp->pos.y, 0.2f);

    // The message carries the spelling of the rejected entry, not that of the kept one.
    EXPECT_EQ(log_.Count("Duplicate named set entry: lamp", util::MSG_BADDATA), 1) << log_.All();
    // The string and number entries, and the nameless ones, leave no message.
    EXPECT_EQ(log_.Count("", util::MSG_BADDATA), 1) << log_.All();
    EXPECT_EQ(log_.Count("", util::MSG_WARNING) + log_.Count("", util::MSG_ERROR), 0) << log_.All();
    EXPECT_EQ(table.Find(""), nullptr);
}

TEST_F(StateHolderTest, MissingAndMistypedFieldsGetDefaults)
{
    ItemTable table("infos/items.lua");
    // Bare lacks the fields and Odd has each with a wrong type. Lua itself would turn the string
    // "3" into a number, but the reader does not, so the count is 7. A Pos with one number takes
    // the whole default and not (1, 0.5).
    for (const char* name : {"Bare", "Odd"}) {
        const Item* item = table.Find(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->count, 7) << name;
        EXPECT_EQ(item->scale, 1.0f) << name;
        EXPECT_TRUE(item->visible) << name;
        EXPECT_EQ(item->label, "none") << name;
        EXPECT_EQ(item->pos.x, 0.5f) << name;
        EXPECT_EQ(item->pos.y, 0.5f) << name;
    }
}

TEST_F(StateHolderTest, AbsentFileBuildsAnEmptyTable)
{
    ItemTable table("infos/missing.lua");
    EXPECT_FALSE(table.Loaded());
    EXPECT_EQ(table.Records().Count(), 0u);
    EXPECT_EQ(table.Find("Lamp"), nullptr);
    EXPECT_TRUE(log_.Contains("Unable to load Script from infos/missing.lua!", util::MSG_ERROR)) << log_.All();
    EXPECT_EQ(g_progress, 1) << "the loading bar advances for a missing file too";
}

TEST_F(StateHolderTest, LoadTableReportsWhetherRecordsWereAdded)
{
    ItemTable table("infos/items.lua");
    // Construction has already counted one step, so the counter is cleared to measure the calls
    // below alone.
    g_progress = 0;
    // With false the records stay, so all three names are already taken and nothing is added.
    EXPECT_FALSE(table.LoadTable("infos/items.lua", "Items", false)) << "only names already present";
    EXPECT_EQ(table.Records().Count(), 3u);
    EXPECT_EQ(g_progress, 1);

    // With true the old records go even though the named table is then not found.
    EXPECT_FALSE(table.LoadTable("infos/items.lua", "NoSuchTable", true));
    EXPECT_EQ(table.Records().Count(), 0u) << "cleared first";
    EXPECT_EQ(g_progress, 1) << "no step without a top-level table";

    EXPECT_TRUE(table.LoadTable("infos/items.lua", "Items", true));
    EXPECT_EQ(table.Records().Count(), 3u);
    // Calling LoadTable directly keeps the state, unlike construction, after which GetState() is
    // null.
    EXPECT_NE(table.GetState(), nullptr) << "the state stays until released";
}

TEST_F(StateHolderTest, LookupsWithAndWithoutAState)
{
    script::StateHolder holder;
    ASSERT_TRUE(holder.LoadScript("infos/items.lua"));
    EXPECT_TRUE(holder.GetObject("Items").IsTable());
    EXPECT_TRUE(holder.GetObject("Nothing").IsNil());
    EXPECT_TRUE(holder.GetTableBool("Settings", "Fullscreen", false));
    EXPECT_EQ(holder.GetTableInt("Settings", "Width", 1), 800);
    EXPECT_EQ(holder.GetTableString("Settings", "Title", "x"), "Quillfen");
    // Title is a string, so reading it as an integer gives the passed default.
    EXPECT_EQ(holder.GetTableInt("Settings", "Title", 1), 1);
    // While a state exists, an absent global or a mistyped field is no cause for a warning.
    EXPECT_EQ(log_.Count("", util::MSG_WARNING), 0);

    holder.ReleaseState();
    // Without a state the lookup warns and returns an invalid Value, which the readers accept and
    // answer with their default.
    const luaplus::Value object = holder.GetObject("Items");
    EXPECT_TRUE(log_.Contains("Unable to find Object Items : Invalid script file", util::MSG_WARNING))
        << log_.All();
    EXPECT_FALSE(object.IsValid());
    EXPECT_EQ(script::GetInt(object, "Width", 5), 5);
    EXPECT_FALSE(holder.GetTableBool("Settings", "Fullscreen", false));
    EXPECT_EQ(holder.GetTableInt("Settings", "Width", 1), 1);
    EXPECT_EQ(holder.GetTableString("Settings", "Title", "x"), "x");
}

TEST_F(StateHolderTest, AScriptThatFailsLeavesNoState)
{
    files_.Put("broken.lua", "Items = {");
    script::StateHolder holder;
    // A good script is loaded first, so the null state below shows that a failed load also drops
    // the earlier state.
    ASSERT_TRUE(holder.LoadScript("infos/items.lua"));
    EXPECT_FALSE(holder.LoadScript("broken.lua"));
    EXPECT_EQ(holder.GetState(), nullptr);
    EXPECT_TRUE(log_.Contains("Unable to load Script from broken.lua!", util::MSG_ERROR)) << log_.All();
}

} // namespace
