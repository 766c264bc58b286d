// The gear trains' table: one train per global table, its defaults, keys of
// the wrong type, names that clash, and a missing file.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "hom/tables/effects/complex_gears_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// One script covers a train with its keys set, trains that lean on defaults, a train of bad values
// and globals that give no train. The table takes no argument, so the script source and the log
// capture must both exist before it is built. The closing totals tie the cases together: a new
// global or a new bad value in the script changes them.
TEST(ComplexGearsTablesTest, EachGlobalTableIsATrainOfGearsInOrder)
{
    testkit::MemoryScriptSource files;
    // Key lookups, type checks and the clash of names are driven from this text alone. In Lua 1/0
    // is infinity rather than an error, which makes RotateTime a number that still has to be
    // refused.
    files.Put(hom::ComplexGearsData::kFile, R"(
Clock = {
  RotateSpeed = 30, RotateTime = 2, StepC = 2, StepRatio = 0.5, StepSound = "tick", KeywordDone = "clock_fixed",
  Persistent = true,
  Gears = {
    { Item = "wheel", KeywordStart = "wind_up", KeywordStop = "jam", AutoStart = 1 },
    { Item = "pinion", Link = "wheel", GearRatio = -2 },
    "not a gear",
    { Item = "idler", Link = "pinion", AutoStart = false },
  },
}
Mill = { Gears = { { Item = "sail" } } }
Bare = {}
Broken = {
  RotateSpeed = "fast", RotateTime = 1/0, StepC = "two", StepRatio = {}, StepSound = 4, Persistent = "yes",
  Gears = { { Item = 7, GearRatio = "x", AutoStart = "no" } },
}
Loose = { Gears = "wheel" }
clock = { RotateSpeed = 1 }
Number = 12
)");
    // Declared ahead of the table, so lines logged while the table is being built are captured
    // too.
    testkit::LogCapture log;
    const hom::ComplexGearsData table;

    // The lookup ignores case, while the record keeps the spelling of the script: CLOCK finds the
    // train whose Name is "Clock".
    const hom::GearTrainInfo* clock = table.Find("CLOCK");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Name, "Clock");
    EXPECT_FLOAT_EQ(clock->RotateSpeed, 30.0f);
    EXPECT_FLOAT_EQ(clock->RotateTime, 2.0f);
    EXPECT_EQ(clock->StepC, 2);
    EXPECT_FLOAT_EQ(clock->StepRatio, 0.5f);
    EXPECT_EQ(clock->StepSound, "tick");
    EXPECT_EQ(clock->KeywordDone, "clock_fixed");
    EXPECT_TRUE(clock->Persistent);
    // Gears holds four elements, and the text in third place is dropped without leaving a gap. The
    // idler, fourth in the script, is therefore Gears[2] below.
    ASSERT_EQ(clock->Gears.size(), 3u) << "elements that are no tables are skipped";
    EXPECT_EQ(clock->Gears[0].Item, "wheel");
    EXPECT_EQ(clock->Gears[0].KeywordStart, "wind_up");
    EXPECT_EQ(clock->Gears[0].KeywordStop, "jam");
    EXPECT_TRUE(clock->Gears[0].AutoStart) << "a number 1 is true";
    // The wheel sets no GearRatio, so this is the default of 1; the pinion's -2 shows that a
    // negative ratio is kept as it stands.
    EXPECT_FLOAT_EQ(clock->Gears[0].GearRatio, 1.0f);
    EXPECT_EQ(clock->Gears[1].Link, "wheel");
    EXPECT_FLOAT_EQ(clock->Gears[1].GearRatio, -2.0f);
    EXPECT_EQ(clock->Gears[2].Link, "pinion");
    EXPECT_FALSE(clock->Gears[2].AutoStart);

    // Defaults for every key left out.
    for (const char* name : {"Mill", "Bare"}) {
        // Mill has only Gears and Bare has nothing, so both must show the same defaults for the
        // train's own keys.
        const hom::GearTrainInfo* train = table.Find(name);
        ASSERT_NE(train, nullptr) << name;
        EXPECT_FLOAT_EQ(train->RotateSpeed, 360.0f);
        EXPECT_FLOAT_EQ(train->RotateTime, 1.0f);
        EXPECT_EQ(train->StepC, 0);
        EXPECT_FLOAT_EQ(train->StepRatio, 0.25f);
        EXPECT_EQ(train->StepSound, "");
        EXPECT_FALSE(train->Persistent);
    }
    EXPECT_EQ(table.Find("Mill")->Gears.size(), 1u);
    // An empty Lua table still makes a train, one without gears, rather than being passed over.
    EXPECT_TRUE(table.Find("Bare")->Gears.empty());

    // Values of the wrong type take their defaults, each with a line naming
    // the file, the train (and the gear) and the key.
    const hom::GearTrainInfo* broken = table.Find("broken");
    // A train with bad values is kept, and each bad key falls back to the default it would have
    // had if left out.
    ASSERT_NE(broken, nullptr);
    EXPECT_FLOAT_EQ(broken->RotateSpeed, 360.0f);
    EXPECT_FLOAT_EQ(broken->RotateTime, 1.0f);
    EXPECT_EQ(broken->StepC, 0);
    EXPECT_FLOAT_EQ(broken->StepRatio, 0.25f);
    EXPECT_EQ(broken->StepSound, "");
    EXPECT_FALSE(broken->Persistent);
    // The gear survives although three of its values are refused. Dropping it would shift the
    // position of later gears in a train.
    ASSERT_EQ(broken->Gears.size(), 1u);
    EXPECT_EQ(broken->Gears[0].Item, "");
    EXPECT_FLOAT_EQ(broken->Gears[0].GearRatio, 1.0f);
    EXPECT_FALSE(broken->Gears[0].AutoStart);
    // Six lines belong to the train, three to its gear and one to Loose. Gears are numbered from 1
    // in the log, so "gear 1" is Gears[0] here. StepSound = 4 is refused although Lua itself would
    // turn a number into text.
    for (const char* line : {"infos/complex_gears.lua row Broken: RotateSpeed is not a number",
                             "infos/complex_gears.lua row Broken: RotateTime is not a finite number",
                             "infos/complex_gears.lua row Broken: StepC is not a number",
                             "infos/complex_gears.lua row Broken: StepRatio is not a number",
                             "infos/complex_gears.lua row Broken: StepSound is not a string",
                             "infos/complex_gears.lua row Broken: Persistent is not a boolean",
                             "infos/complex_gears.lua row Broken gear 1: Item is not a string",
                             "infos/complex_gears.lua row Broken gear 1: GearRatio is not a number",
                             "infos/complex_gears.lua row Broken gear 1: AutoStart is not a boolean",
                             "infos/complex_gears.lua row Loose: Gears is not a table"})
        EXPECT_EQ(log.Count(line, util::MSG_BADDATA), 1) << line << "\n" << log.All();
    EXPECT_TRUE(table.Find("Loose")->Gears.empty());

    // Of two names that differ in case the first in byte order keeps it.
    EXPECT_EQ(log.Count("Duplicate named set key: clock (infos/complex_gears.lua train clock is dropped; Clock keeps "
                        "the key)",
                        util::MSG_BADDATA),
              1)
        << log.All();
    EXPECT_EQ(table.Find("Number"), nullptr);
    // Clock, Mill, Bare, Broken and Loose make five. The second clock lost its key, and Number is
    // no table.
    EXPECT_EQ(table.Records().Count(), 5u);
    // Ten lines for wrong types plus one for the duplicate name. The total also shows that "not a
    // gear" and Number are passed over without a bad data line.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA).size(), 11u) << log.All();
}

TEST(ComplexGearsTablesTest, AMissingFileGivesNoTrains)
{
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    const hom::ComplexGearsData table;
    // Nothing was put in the source, so the load fails; the table is still usable and simply holds
    // no records, with the file named in the log.
    EXPECT_EQ(table.Records().Count(), 0u);
    EXPECT_TRUE(log.Contains("infos/complex_gears.lua")) << log.All();
}

} // namespace
