/*
 * Checks how Tick counts queued commands down in the order they were added and runs at most one
 * per call. A handler on a separate console records what is executed, so no script is needed.
 */
#include "engine/console/delayed_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/console.h"

namespace {

using Commands = std::vector<std::string>;

// Returning true takes the command, so it goes no further than this record.
bool Note(const std::string& command, void* user)
{
    static_cast<Commands*>(user)->push_back(command);
    return true;
}

TEST(DelayedCommands, OneCommandPerFrameOnceItsDelayFallsBelowZero)
{
    console::Console console;
    Commands run;
    console.AddHandler(&run, &Note, &run);
    console::DelayedCommands delayed(console);
    delayed.Add(0.5f, "first");
    delayed.Add(0.1f, "second");
    delayed.Add(0.0f, "third");

    struct Frame {
        float time;
        Commands run;
    };
    // The run lists are cumulative. Entries ahead of the one that runs are still reduced: "first"
    // drops to 0.4 in the frame that runs "third".
    const Frame frames[] = {
        // "second" is down to exactly 0: not below, so "third" gets its turn.
        {0.1f, {"third"}},
        // "second" goes; "first" waits at 0.3, then 0.1, then 0.05.
        {0.1f, {"third", "second"}},
        {0.2f, {"third", "second"}},
        {0.05f, {"third", "second"}},
        {0.1f, {"third", "second", "first"}},
        {1.0f, {"third", "second", "first"}},
    };
    for (const Frame& f : frames) {
        delayed.Tick(f.time);
        EXPECT_EQ(run, f.run) << f.time;
    }
}

TEST(DelayedCommands, EntriesAfterTheOneThatRunsWaitForTheNextFrame)
{
    console::Console console;
    Commands run;
    console.AddHandler(&run, &Note, &run);
    console::DelayedCommands delayed(console);
    delayed.Add(0.05f, "a");
    delayed.Add(0.05f, "b");
    delayed.Tick(0.1f); // "a" runs; "b" is not reduced this frame
    EXPECT_EQ(run, Commands{"a"});
    // Had the first tick reduced "b" as well, it would stand at -0.05 and run here.
    delayed.Tick(0.04f); // "b" at 0.01
    EXPECT_EQ(run, Commands{"a"});
    delayed.Tick(0.02f);
    EXPECT_EQ(run, (Commands{"a", "b"}));
}

} // namespace
