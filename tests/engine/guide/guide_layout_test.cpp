// The page layouts: loaded once into the page, their element widgets found
// by name, one shown at a time, elements filled from texts and body lines,
// and clicks on body lines turned into links.
#include "engine/guide/guide_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/guide/guide_data.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "tests/engine/guide/guide_kit.h"
#include "tests/support/log_capture.h"

namespace {

using guide::GuideBodyText;
using guide::GuideLayoutInfo;
using guide::GuideLayoutManager;

// The layout manager is one shared object that outlives each test, while the layouts belong to the
// page panel made for the test. The constructor opens the guide so that the page loads them, then
// keeps pointers to the two that the fixture tables name and that have a panel file.
class GuideLayoutTest : public guidetest::GuideTest {
protected:
    GuideLayoutTest()
    {
        guide.Open(); // the page loads the layouts
        // FindLayout answers for the current root, so the root is set to the page before the two
        // lookups.
        layouts.SetRoot(manager.FindPanel(kPage));
        plain = layouts.FindLayout("guide_plain");
        wide = layouts.FindLayout("guide_wide");
    }

    // Gives null when the widget is missing or is not a list, and Rows then returns no rows, which
    // fails the comparison in the calling test.
    ui::UIListWidget* Body() { return dynamic_cast<ui::UIListWidget*>(Widget(kPage, "guide_plain_body")); }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        if (ui::UIListWidget* list = Body())
            for (const auto& row : list->rows)
                rows.push_back(util::WideToUtf8(row->text));
        return rows;
    }
    // Clicks the middle of a row of the plain layout's body list.
    void ClickRow(int32_t row) { Click(0.2f, 0.1f + 0.06f * static_cast<float>(row) + 0.025f); }

    // The pointers below are borrowed from this manager and are good only while the page panel
    // lives. A test that removes the page has to look its layouts up again.
    GuideLayoutManager& layouts = GuideLayoutManager::Get();
    GuideLayoutInfo* plain = nullptr;
    GuideLayoutInfo* wide = nullptr;
};

TEST_F(GuideLayoutTest, EachLayoutIsLoadedOnceIntoThePageWithTheWidgetsItHas)
{
    testkit::LogCapture log;
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(wide, nullptr);
    // Three entries share the plain layout, under two spellings.
    EXPECT_EQ(files.Reads("ui/guide_plain.ui"), 1);
    // An entry names this layout, but no panel file exists for it, so loading it left nothing
    // behind.
    EXPECT_EQ(layouts.FindLayout("guide_missing"), nullptr);
    EXPECT_EQ(plain->panel->GetParent(), Widget(kPage, "layouts"));
    EXPECT_FALSE(plain->panel->IsVisible());
    // A loaded layout hangs under the page's "layouts" widget and is no longer a panel of its own,
    // so the UI manager does not find it by name.
    EXPECT_EQ(manager.FindPanel("guide_plain"), nullptr);
    // An element's widget is found by layout name, underscore and element name: "body" in
    // guide_plain is the widget guide_plain_body. The element name is matched without regard to
    // case.
    EXPECT_EQ(plain->FindWidget("BODY")->widget, Body());
    EXPECT_EQ(wide->FindWidget("caption"), nullptr);

    // The repeated name is recognised in spite of its capitals, and the file is not read again.
    layouts.AddLayouts({"GUIDE_PLAIN"});
    EXPECT_EQ(files.Reads("ui/guide_plain.ui"), 1);
    EXPECT_TRUE(log.Contains("Not adding layout GUIDE_PLAIN, already exists in panel guide_page !!", util::MSG_COMMENT))
        << log.All();
}

TEST_F(GuideLayoutTest, AMissingElementWidgetIsReportedAndTheRestStillWork)
{
    // The layout of the other tests was loaded before this log listened.
    testkit::LogCapture log;
    // Layout names are unique per root, not overall. Under a second root guide_wide is loaded once
    // more, as a separate object with its own widgets.
    ui::UIWidget* root = manager.CreateWidget("second_root");
    layouts.SetRoot(root);
    layouts.AddLayout("guide_wide");
    GuideLayoutInfo* second = layouts.FindLayout("guide_wide");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, wide);
    EXPECT_TRUE(log.Contains("Error!! Layout UI guide_wide does not contain widget guide_wide_caption !!",
                             util::MSG_ERROR))
        << log.All();
    // The layout has no caption widget, so this text is dropped without harm and the title set
    // next still arrives.
    layouts.SetElementText(second, "caption", "nowhere");
    layouts.SetElementText(second, "title", "Shown");
    EXPECT_EQ(second->FindWidget("title")->widget->GetText(), "Shown");
}

// An unknown name and an empty name both return null but act differently: the unknown one leaves
// the shown layout alone, the empty one hides it.
TEST_F(GuideLayoutTest, OneLayoutOfTheRootIsShownAtATime)
{
    EXPECT_EQ(layouts.ActivateLayout("Guide_Plain"), plain);
    EXPECT_TRUE(plain->panel->IsVisible());
    // A layout never loaded changes nothing.
    EXPECT_EQ(layouts.ActivateLayout("guide_missing"), nullptr);
    EXPECT_TRUE(plain->panel->IsVisible());
    EXPECT_EQ(layouts.ActivateLayout("guide_wide"), wide);
    EXPECT_FALSE(plain->panel->IsVisible());
    EXPECT_TRUE(wide->panel->IsVisible());
    EXPECT_EQ(layouts.ActivateLayout(""), nullptr);
    EXPECT_FALSE(wide->panel->IsVisible());
}

TEST_F(GuideLayoutTest, AnImageListSetsUpToThreeStateImages)
{
    ui::UIWidget* image = plain->FindWidget("image")->widget;
    // The cases run in this order on one widget. "d.png" comes after three images and so shows
    // that states 1 and 2 are cleared, not left over. In "a.png,,b.png" the empty piece is
    // dropped, which puts b.png in state 1, not state 2.
    const struct {
        const char* text;
        const char* states[3];
    } cases[] = {
        {"a.png, b.png ,c.png", {"a.png", "b.png", "c.png"}},
        {"d.png", {"d.png", "", ""}},
        {"a.png,,b.png", {"a.png", "b.png", ""}},
    };
    for (const auto& c : cases) {
        layouts.SetElementText(plain, "image", c.text);
        for (int32_t state = 0; state < 3; ++state) {
            const ui::UISprite& sprite = image->stateSprites[state];
            EXPECT_EQ(sprite.HasImage() ? sprite.name : "", c.states[state]) << c.text << " state " << state;
        }
    }
}

TEST_F(GuideLayoutTest, ListElementsTakeRowsAndOtherWidgetsAreWarnedAbout)
{
    testkit::LogCapture log;
    // SetElementText also cuts at a colon, which ParseBodyText keeps for its links, so this text
    // gives four rows.
    layouts.SetElementText(plain, "body", "one, two: three|four");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"one", "two", "three", "four"}));

    // The wide layout's body is a plain widget: the text shows as its text.
    ui::UIWidget* wideBody = wide->FindWidget("body")->widget;
    layouts.SetElementText(wide, "body", "one, two");
    EXPECT_EQ(wideBody->GetText(), "one, two");
    EXPECT_EQ(log.Count("Warning!! Expected widget guide_wide_body to be a list, but it is not!!", util::MSG_WARNING),
              1);
    // Body lines only warn and leave it as it was.
    std::vector<GuideBodyText> lines = guide::ParseBodyText("five,six");
    // The count goes from one to two because each call on the plain body widget warns again.
    // Unlike SetElementText, ApplyBodyText does not fall back to showing the text in the widget.
    layouts.ApplyBodyText(wide, "body", lines);
    EXPECT_EQ(wideBody->GetText(), "one, two");
    EXPECT_EQ(log.Count("Warning!! Expected widget guide_wide_body to be a list, but it is not!!", util::MSG_WARNING),
              2);
    layouts.ApplyBodyText(plain, "title", lines);
    EXPECT_TRUE(log.Contains("Cannot apply body text data to widget title, must be a UIListWidget or UIScrollList!!",
                             util::MSG_ERROR))
        << log.All();
    // Nothing happens without a layout or a widget for the element.
    layouts.SetElementText(nullptr, "body", "x");
    layouts.ApplyBodyText(wide, "caption", lines);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"one", "two", "three", "four"}));
}

// The event hands over the address of the caller's own body line, as the comparison with &lines[1]
// shows. The vector must therefore stay alive and must not be resized while the list shows it.
TEST_F(GuideLayoutTest, OnlyLinkedBodyLinesFireWhenClicked)
{
    std::vector<GuideBodyText> lines = guide::ParseBodyText("Plain line, Linked[page:letter], Last");
    std::vector<const GuideBodyText*> fired;
    // The address of fired serves twice: the callback gets it back as its second argument and
    // casts it to the vector, and Unsubscribe uses it to find the subscription. The lambda
    // captures nothing and needs it passed in this way.
    layouts.bodyTextEvent.Subscribe(
        &fired, [](GuideBodyText* line, void* out, void*) { static_cast<decltype(fired)*>(out)->push_back(line); },
        nullptr);
    // Page and layout are both made visible first, because the clicks go through the interface by
    // position and have to land on the shown list.
    manager.FindPanel(kPage)->SetVisible(true);
    layouts.ActivateLayout("guide_plain");
    layouts.ApplyBodyText(plain, "body", lines);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Plain line", "Linked", "Last"}));
    ClickRow(0);
    ClickRow(2);
    EXPECT_TRUE(fired.empty());
    ClickRow(1);
    EXPECT_EQ(fired, std::vector<const GuideBodyText*>{&lines[1]});
    // Below the rows.
    ClickRow(4);
    EXPECT_EQ(fired.size(), 1u);
    // The event belongs to the shared manager and fired is a local, so the subscription has to go
    // before the test returns.
    layouts.bodyTextEvent.Unsubscribe(&fired);
}

TEST_F(GuideLayoutTest, LayoutsGoWithTheirPanels)
{
    // Removing the page takes its layouts along and clears the root. From here on plain and wide
    // point at nothing usable, which is why the test looks everything up by name.
    manager.RemovePanel(manager.FindPanel(kPage), true);
    EXPECT_EQ(layouts.GetRoot(), nullptr);
    EXPECT_EQ(layouts.ActivateLayout("guide_plain"), nullptr);
    // A new page panel loads them afresh.
    ui::UIWidget* page = manager.LoadPanel("ui/guide_page.ui");
    ASSERT_NE(page, nullptr);
    layouts.SetRoot(page);
    // The new page has the same name as the old one but starts without layouts; nothing is carried
    // over from the earlier panel.
    EXPECT_EQ(layouts.FindLayout("guide_plain"), nullptr);
    layouts.AddLayout("guide_plain");
    ASSERT_NE(layouts.FindLayout("guide_plain"), nullptr);
    EXPECT_EQ(layouts.FindLayout("guide_plain")->panel->GetParent(), page->FindChild("layouts"));
}

TEST_F(GuideLayoutTest, ALayoutNeedsARootThatDoesNotHangBelowIt)
{
    testkit::LogCapture log;
    // Without a root the call logs a fatal assert and returns, so the test can go on.
    layouts.SetRoot(nullptr);
    layouts.AddLayout("guide_plain");
    EXPECT_TRUE(log.Contains("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL)) << log.All();

    ui::UIWidget* outer = manager.CreateWidget("outer");
    auto* inner = new ui::UIWidget(nullptr, "inner");
    ASSERT_TRUE(outer->AddChild(inner));
    // The root is now a child of the panel to be added. Putting outer below inner would close a
    // ring of parents, so AddLayout has to refuse it.
    layouts.SetRoot(inner);
    // By its name, or by the panel its file names.
    files.Put("ui/sneaky.ui", "Panel = { Name = 'outer' }");
    for (const char* layout : {"outer", "sneaky"}) {
        // Cleared in each round, so that the second layout cannot pass on the message logged for
        // the first.
        log.Clear();
        layouts.AddLayout(layout);
        EXPECT_TRUE(log.Contains("Bad circular panel insertion is bad!!", util::MSG_BADDATA)) << layout << log.All();
        EXPECT_EQ(layouts.FindLayout(layout), nullptr);
        // The refusal must also leave things as they were: outer is still a panel of the manager
        // and inner still hangs below it.
        EXPECT_TRUE(manager.HasPanel(outer));
        EXPECT_EQ(inner->GetParent(), outer);
    }
}

} // namespace

namespace {

// A game may show bodies in scroll lists: the lines become items whose row
// widgets take their text, and clicked linked items fire like list rows.
class GuideScrollBodyTest : public GuideLayoutTest {
protected:
    GuideScrollBodyTest()
    {
        // The element kind is changed before guide_notes is loaded, so that its body is taken as a
        // scroll list. The guide_plain and guide_wide layouts were loaded earlier by the base
        // constructor, with the kind in force then.
        layouts.AddElement("body", guide::GuideElementType::ScrollList, true);
        // The widget name guide_notes_body follows the layout and element pattern, and Sample
        // names note_row as the model for the item rows.
        files.Put("ui/guide_notes.ui", R"lua(Panel = { Name = "guide_notes", Size = { 1, 1 }, Children = {
            { Name = "note_row", Size = { 0.3, 0.05 } },
            { Name = "guide_notes_body", Type = "ScrollList", Pos = { 0.1, 0.1 }, Size = { 0.3, 0.3 },
              CanScrollVert = 1, ColC = 1, Sample = "note_row" },
        } })lua");
        layouts.AddLayout("guide_notes");
        notes = layouts.FindLayout("guide_notes");
        page = manager.FindPanel(kPage);
        page->SetVisible(true);
        layouts.ActivateLayout("guide_notes");
    }
    // The element table lives in the shared manager, so the kind is set back to List; otherwise
    // later tests would load their bodies as scroll lists.
    ~GuideScrollBodyTest() override { layouts.AddElement("body", guide::GuideElementType::List, true); }

    // Hides the Body of the base class, which is not virtual: the inherited Rows still reads the
    // plain layout's list. It uses notes unchecked, so a test has to assert that notes is not null
    // first.
    ui::UIScrollList* Body() { return dynamic_cast<ui::UIScrollList*>(notes->FindWidget("body")->widget); }
    std::vector<std::string> ItemTexts()
    {
        // A tick of zero seconds lets the list bring its row widgets up to date without time
        // passing. The pointers are collected after it.
        page->Tick(0.0f);
        std::vector<ui::UIWidget*> rows;
        Body()->CollectItemWidgets(rows);
        std::vector<std::string> texts;
        for (const ui::UIWidget* row : rows)
            texts.push_back(row->GetText());
        return texts;
    }

    GuideLayoutInfo* notes = nullptr;
    ui::UIWidget* page = nullptr;
};

TEST_F(GuideScrollBodyTest, LinesBecomeItemsAndLinkedOnesAnswerClicks)
{
    ASSERT_NE(notes, nullptr);
    ASSERT_NE(Body(), nullptr);
    std::vector<GuideBodyText> lines = guide::ParseBodyText("Plain line, Linked[page:letter]");
    std::vector<const GuideBodyText*> fired;
    layouts.bodyTextEvent.Subscribe(
        &fired, [](GuideBodyText* line, void* out, void*) { static_cast<decltype(fired)*>(out)->push_back(line); },
        nullptr);
    layouts.ApplyBodyText(notes, "body", lines);
    // This call also ticks the page, so it has to come before the rows are collected and their
    // positions used for clicking.
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"Plain line", "Linked"}));
    std::vector<ui::UIWidget*> rows;
    Body()->CollectItemWidgets(rows);
    ASSERT_EQ(rows.size(), 2u);
    // Each click lands 0.01 inside the row's corner, well within the 0.3 by 0.05 of the sample
    // row. Both rows are clicked, but just the linked one may fire.
    for (const ui::UIWidget* row : rows)
        Click(row->GetPos().x + 0.01f, row->GetPos().y + 0.01f);
    EXPECT_EQ(fired, std::vector<const GuideBodyText*>{&lines[1]});
    layouts.bodyTextEvent.Unsubscribe(&fired);

    // A text makes items of its own, which the list lets go of.
    layouts.SetElementText(notes, "body", "one: two|three");
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"one", "two", "three"}));
    // ReleaseBodies takes the page, not a layout, and empties the scroll list of the layout below
    // it, so the count falls from three to zero.
    layouts.ReleaseBodies(page);
    EXPECT_EQ(Body()->ItemCount(), 0);
}

} // namespace
