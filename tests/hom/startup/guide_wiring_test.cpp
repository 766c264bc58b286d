// The guide's entry table as the program wires it: the policy's script
// reload reads it again, and a page that the guide shows lets go of the old
// entries first (engine/guide has the page's side).
#include "engine/guide/guide_data.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

class GuideWiringTest : public WiredTest {
protected:
    ~GuideWiringTest() override
    {
        files.Put(guide::GuideEntryData::kFile, "GuideEntries = {}");
        guide::GuideEntryData::Get().Reload();
    }
};

TEST_F(GuideWiringTest, TheScriptReloadReadsTheGuideEntriesAgain)
{
    int reloads = 0;
    guide::GuideEntryData& entries = guide::GuideEntryData::Get();
    entries.reloaded.Subscribe(
        &reloads, [](guide::GuideEntryData*, void* count, void*) { ++*static_cast<int*>(count); }, nullptr);
    files.Put(guide::GuideEntryData::kFile,
              "GuideEntries = { { Name = 'well', Chapter = 'Garden', Layout = 'plain', Text = 'old' } }");
    policy.ReloadScripts();
    ASSERT_NE(entries.Find("well"), nullptr);
    EXPECT_EQ(entries.Find("well")->text, "old");

    files.Put(guide::GuideEntryData::kFile,
              "GuideEntries = { { Name = 'well', Chapter = 'Garden', Layout = 'plain', Text = 'new' } }");
    policy.ReloadScripts();
    EXPECT_EQ(entries.Find("well")->text, "new");
    EXPECT_EQ(reloads, 2);
    entries.reloaded.Unsubscribe(&reloads);
}

} // namespace
} // namespace wirekit
