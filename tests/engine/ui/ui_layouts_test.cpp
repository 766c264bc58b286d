// Switchable layouts under the real UI manager, with layout files in
// memory: loading into the host's container, which layout shows, look-ups
// by short and prefixed names, and the per-layout caches of found and
// missing names.
#include "engine/ui/ui_layouts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ui/ui_manager_kit.h"

namespace {

// A layout file whose root panel has that name, holding a text "<prefix>title"
// and a picture "<prefix>picture".
std::string LayoutText(const std::string& root, const std::string& prefix)
{
    return "Panel = { Name = \"" + root + "\", Size = { 1, 1 }, Children = { { Name = \"" + prefix +
           "title\", Pos = { 0.1, 0.1 }, Size = { 0.5, 0.1 } }, { Name = \"" + prefix +
           "picture\", Pos = { 0.1, 0.3 }, Size = { 0.3, 0.3 } } } }";
}

class LayoutsTest : public uitest::ManagerTest {
protected:
    LayoutsTest()
    {
        files.Put("ui/help_a.ui", LayoutText("help_a", ""));
        files.Put("ui/help_b.ui", LayoutText("help_b", ""));
        files.Put("ui/page2.ui", LayoutText("page2", "page2_"));
        files.Put("ui/other_name.ui", LayoutText("help_a", ""));
        host = Add("Help", {0, 0}, {1, 1});
        Add("Pages", {0.1f, 0.1f}, {0.8f, 0.8f}, host);
    }

    ui::UIWidget* host = nullptr;
};

TEST_F(LayoutsTest, LoadedLayoutsJoinTheContainerAndTheFirstShows)
{
    ui::UILayouts layouts(host, "pages", false);
    EXPECT_EQ(layouts.Container(), host->FindChild("Pages"));
    ASSERT_TRUE(layouts.Load("help_a"));
    ASSERT_TRUE(layouts.Load("help_b"));
    ui::UIWidget* a = layouts.Container()->FindChild("help_a");
    ui::UIWidget* b = layouts.Container()->FindChild("help_b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetParent(), layouts.Container());
    EXPECT_EQ(manager.FindPanel("help_a"), nullptr); // no longer a panel of its own
    EXPECT_TRUE(a->IsVisible());
    EXPECT_FALSE(b->IsVisible());
    EXPECT_EQ(layouts.FindWidget("title"), nullptr); // nothing is current before Show

    // The same layout by file name, with or without its extension.
    EXPECT_TRUE(layouts.Load("help_a.ui"));
    EXPECT_TRUE(layouts.Load("ui/help_a.ui"));
    EXPECT_EQ(layouts.Container()->Count(), 2u);
    // Another file with a root of a taken name cannot join the container.
    EXPECT_FALSE(layouts.Load("other_name"));
    EXPECT_EQ(layouts.Container()->Count(), 2u);
    EXPECT_FALSE(layouts.Load("absent"));
    EXPECT_EQ(layouts.layouts.Count(), 2u);

    // Without the named container the host takes the layouts.
    ui::UILayouts onHost(host, "nowhere", false);
    EXPECT_EQ(onHost.Container(), host);
}

TEST_F(LayoutsTest, ShowMakesOneLayoutVisibleAndForceSetsItAgain)
{
    ui::UILayouts layouts(host, "Pages", false);
    ASSERT_TRUE(layouts.Load("help_a") && layouts.Load("help_b"));
    ui::UIWidget* a = layouts.Container()->FindChild("help_a");
    ui::UIWidget* b = layouts.Container()->FindChild("help_b");

    layouts.Show("HELP_B", false);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_TRUE(b->IsVisible());
    ASSERT_NE(layouts.FindWidget("title"), nullptr);
    EXPECT_EQ(layouts.FindWidget("title")->GetParent(), b);

    a->Show();
    layouts.Show("help_b", false); // current already: nothing
    EXPECT_TRUE(a->IsVisible());
    layouts.Show("help_b", true);
    EXPECT_FALSE(a->IsVisible());
    layouts.Show("", true);
    layouts.Show("unknown", true);
    EXPECT_EQ(layouts.Current()->root, b);
}

TEST_F(LayoutsTest, PrefixedNamesAndTheCachesOfFoundAndMissingNames)
{
    ui::UILayouts layouts(host, "Pages", true);
    ASSERT_TRUE(layouts.Load("page2"));
    layouts.Show("page2", false);
    EXPECT_TRUE(layouts.SetText("title", "Chapter two"));
    ui::UIWidget* title = layouts.Container()->FindChild("page2_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Chapter two");
    AddPicture("images/page.png", 8, 8);
    EXPECT_TRUE(layouts.SetImage("Picture", "images/page.png"));
    EXPECT_EQ(layouts.Container()->FindChild("page2_picture")->stateSprites[0].name, "images/page.png");

    // A missing name is remembered as missing, even once such a widget exists.
    EXPECT_FALSE(layouts.SetText("caption", "x"));
    Add("page2_caption", {0, 0}, {0.1f, 0.1f}, layouts.Current()->root);
    EXPECT_FALSE(layouts.SetText("caption", "x"));
    EXPECT_EQ(layouts.FindWidget("CAPTION"), nullptr);
    // A found one is remembered under its short name.
    EXPECT_EQ(layouts.Current()->found.Find("title"), title);
    EXPECT_EQ(layouts.FindWidget("TITLE"), title);
}

} // namespace
