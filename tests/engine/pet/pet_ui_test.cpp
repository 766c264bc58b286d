// The companion's radial menu on a test panel: nothing without a panel,
// the creature drawn in its holder and its name shown, a ring of six
// buttons over eight pages with its arrows, a page opened while scrolled,
// actions started from a page, a page whose actions the creature's keyword
// test refuses, the exit pressed while the panel slides in, and a panel
// that outlives its creature.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/pet/pet_ui.h"
#include "engine/pet/pet_widget.h"
#include "engine/util/string_utils.h"
#include "tests/engine/pet/pet_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

using pettest::MakePet;
using pettest::TestPet;

// MenuActions has to name exactly this many pages, case aside. With eight pages and six buttons
// the greatest page offset is 8 - 6 = 2, a value the scrolling tests rely on.
constexpr int kPages = 8;
constexpr int kRing = 6;

// Eight pages: "page2" with nine actions (and one for a keyword the
// creature lacks), the others with one each; "page8" lists only actions
// for keywords the creature lacks.
std::string MenuActions()
{
    // The default action has no Menu, so it adds no page to the eight.
    std::string text = "pet_actions = {\n{ Name = 'default', PlayAnimation = 'default' },\n";
    // Page 2 is left out because the next loop makes it; pages 7 and 8 get their own lines further
    // down.
    for (int page : {1, 3, 4, 5, 6})
        text += "{ Name = 'only" + std::to_string(page) + "', Menu = 'Page" + std::to_string(page) +
                "', PlayAnimation = 'default' },\n";
    // Nine entries outnumber the ring: even at offset 2 the six buttons show indices 2 to 7, so a
    // page opened while scrolled is still full.
    for (int i = 1; i <= 9; ++i)
        text += "{ Name = 'first" + std::to_string(i) + "', Menu = 'Page2', PlayAnimation = 'happy' },\n";
    text += "{ Name = 'wear_a', Type = 'wear', CustomInfo = 'pt_hat_a', Menu = 'page7', PlayAnimation = 'default' },\n";
    // The two entries need different keywords, so granting key_found alone lists secret2 and still
    // holds back secret1.
    text += "{ Name = 'secret1', Menu = 'page8', HasKeyword = 'door_found' },\n";
    text += "{ Name = 'secret2', Menu = 'page8', HasKeyword = 'key_found' },\n";
    // This entry spells its page in lower case where the nine say Page2, which must not make a
    // ninth page. Its keyword keeps it out of the nine actions that page lists.
    text += "{ Name = 'PAGE2_again', Menu = 'page2', HasKeyword = 'key_found' },\n";
    return text + "}";
}

// The index of the page, its name compared without regard to case.
int IndexOf(const std::vector<std::string>& pages, const std::string& page)
{
    // Tests look a page up rather than assume where the menu puts it. A missing page is a
    // non-fatal failure and yields 0, so the caller runs on with the first page's index.
    for (size_t i = 0; i < pages.size(); ++i)
        if (util::EqualsNoCase(pages[i], page))
            return static_cast<int>(i);
    ADD_FAILURE() << page << " is no page";
    return 0;
}

// Each test gets a fresh creature, its menu and a panel, but the menu is not given the panel until
// Open is called, so a test can first change the panel or do without it.
class PetMenuTest : public uitest::UITest {
protected:
    PetMenuTest()
    {
        // The action table is put in place and read before the creature is made, and the loop
        // below takes its icon names from the records read here.
        world_.tables.Put(pet::PetActionInfoStore::kFile, MenuActions());
        world_.tables.Read();
        creature_ = MakePet();
        menu_ = creature_->GetMenu();
        BuildPanel();
        // Every action name and page name gets an off and an on picture, matching the names the
        // ring tests expect, such as icon_only1_off. Names repeat, as Page2 does over nine
        // actions, so a picture already registered is passed over, and so is the empty Menu of the
        // default action.
        for (const auto& row : pet::PetActionInfoStore::Get().Records())
            for (const std::string& name : {row.value->Name, row.value->Menu})
                for (const char* state : {"_off", "_on"})
                    if (!name.empty() && !registry.FindInstance("icon_" + name + state))
                        registry.Add("icon_" + name + state, testkit::SolidPicture(8, 8, 0xFF00FF00u));
        registry.Add(pet::PetUI::kEmptyImage, testkit::SolidPicture(8, 8, 0xFF808080u));
    }
    ~PetMenuTest() override
    {
        // The creature goes first because its end clears the callbacks it set on the panel's
        // widgets, which must still exist then. Left to member order, panel_ would be destroyed
        // before creature_.
        creature_.reset();
        panel_.reset();
    }

    ui::UIWidget* AddWidget(ui::UIWidget* parent, const std::string& name, math::Vec2 pos, math::Vec2 size)
    {
        // The test never deletes the widget itself; it is handed to the parent, and the returned
        // pointer serves just to hang further children below it.
        auto* widget = new ui::UIWidget(parent, name);
        widget->Init(name, pos, size);
        parent->AddChild(widget);
        return widget;
    }

    // The panel of the menu's table: the creature's holder, its name, the
    // arrows, exit and back, and six ring buttons.
    void BuildPanel()
    {
        panel_ = std::make_unique<ui::UIWidget>(nullptr, "pet_panel");
        panel_->Init("pet_panel", {0.3f, 0.2f}, {0.4f, 0.6f});
        ui::UIWidget* holder = AddWidget(panel_.get(), "pet_bg", {0.1f, 0.1f}, {0.2f, 0.3f});
        AddWidget(holder, "petname_txt", {0.0f, 0.25f}, {0.2f, 0.05f});
        AddWidget(panel_.get(), "arrow_left", {0.0f, 0.5f}, {0.05f, 0.05f});
        AddWidget(panel_.get(), "arrow_right", {0.35f, 0.5f}, {0.05f, 0.05f});
        AddWidget(panel_.get(), "radial_exit", {0.35f, 0.0f}, {0.05f, 0.05f});
        AddWidget(panel_.get(), "back_button", {0.0f, 0.0f}, {0.05f, 0.05f});
        // Names count from 1 to 6. The x positions run from 0.05 to 0.30 in steps of 0.05 with a
        // width of 0.04, so the buttons stand side by side between the two arrows.
        for (int i = 1; i <= kRing; ++i)
            AddWidget(panel_.get(), "radial_item" + std::to_string(i), {0.05f * i, 0.45f}, {0.04f, 0.04f});
    }

    // The panel handed to the menu, wired and opened on the page level.
    void Open()
    {
        // The order matters: Bind gathers the buttons from the panel and finds none without it,
        // and the pages must be built before Show puts them on the ring.
        menu_->SetPanel(panel_.get());
        menu_->Bind();
        menu_->BuildTopMenus();
        menu_->Show();
    }

    // Gives null when no widget has the name, which the test without a holder relies on.
    ui::UIWidget* Find(const std::string& name) { return panel_->FindChild(name); }
    // The event is fired straight at the widget, with no pointer involved. The result of Find is
    // not checked, so the name must exist on the panel.
    void Release(const std::string& name) { Find(name)->FireEvent(ui::kEventLmbRelease); }
    // Takes an index from 0 while the widgets count from 1: Ring(0) is radial_item1.
    ui::UIWidget* Ring(int i) { return Find("radial_item" + std::to_string(i + 1)); }

    // The pages in the menu's order.
    std::vector<std::string> Pages() const
    {
        std::vector<std::string> pages;
        for (const auto& page : menu_->GetTopMenus())
            pages.push_back(page.value->name);
        return pages;
    }
    // Each ring button's off image, with "-" for an inactive one.
    std::vector<std::string> RingImages()
    {
        // Activity and image are folded into one string per button, so a whole ring can be
        // compared at once and a mismatch prints all six.
        std::vector<std::string> images;
        for (int i = 0; i < kRing; ++i)
            images.push_back((Ring(i)->IsActive() ? "" : "-") + Ring(i)->stateSprites[0].name);
        return images;
    }

    // Declared ahead of the creature so that the tables outlive it.
    pettest::PetWorld world_{gfx};
    std::unique_ptr<TestPet> creature_;
    // Obtained from the creature and not owned here, so it must not be used after creature_ is
    // reset.
    pet::PetUI* menu_ = nullptr;
    std::unique_ptr<ui::UIWidget> panel_;
};

TEST_F(PetMenuTest, WithoutAPanelTheMenuDoesNothing)
{
    ASSERT_NE(menu_, nullptr);
    menu_->Bind();
    menu_->Show();
    menu_->Hide();
    menu_->BuildTopMenus();
    creature_->Update(0.1f);
    EXPECT_EQ(menu_->GetPanel(), nullptr);
    EXPECT_TRUE(menu_->GetItems().empty());
    // The pages come from the action table, so they are built even though there is no panel and no
    // button to show them.
    EXPECT_EQ(menu_->GetTopMenus().Count(), static_cast<uint32_t>(kPages));
}

TEST_F(PetMenuTest, BindingDrawsTheCreatureInItsHolderAndNamesIt)
{
    // The hat is put on before drawing so that there is a garment to find on the screen and take
    // off by a release.
    creature_->WearClothing("pt_hat_a");
    Open();
    EXPECT_EQ(menu_->GetItems().size(), static_cast<size_t>(kRing)) << "radial_item1 .. radial_item6";
    auto* helper = dynamic_cast<pet::PetWidget*>(Find(pet::PetUI::kHelperName));
    ASSERT_NE(helper, nullptr);
    ui::UIWidget* holder = Find("pet_bg");
    EXPECT_EQ(helper->GetParent(), holder);
    EXPECT_EQ(helper->pet, creature_.get());
    EXPECT_FLOAT_EQ(helper->drawScale, 1.4f);
    EXPECT_FLOAT_EQ(helper->GetPos().x, holder->GetPos().x);
    EXPECT_FLOAT_EQ(helper->GetSize().y, holder->GetSize().y);
    EXPECT_EQ(Find("petname_txt")->GetText(), "tp");

    // Drawn, the creature stands in the middle of its holder, at 1.4 times.
    panel_->Tick(1.0f);
    // The panel starts outside the screen, hence the second ticked first. The records are then
    // cleared so that the hat is looked for in this one render.
    gfx.ClearRecords();
    panel_->Render(false);
    const math::Vec2 middle = holder->GetPos() + holder->GetSize() * 0.5f;
    EXPECT_FLOAT_EQ(creature_->position.x, middle.x);
    EXPECT_FLOAT_EQ(creature_->body.position.y, middle.y);
    EXPECT_FLOAT_EQ(creature_->body.scale, 1.4f);
    // Screen positions run from 0 to 1, so a negative value means that no hat was drawn.
    math::Vec2 hat{-1.0f, -1.0f};
    for (const auto& draw : gfx.draws)
        if (draw.textures[0] && draw.textures[0]->GetName() == "pt_hat_a.png" && !draw.vertices.empty()) {
            // The sum must start at zero rather than at the marker value. Each vertex is turned
            // from pixels into screen fractions and adds its share, a quarter for four vertices,
            // which gives the hat's centre.
            hat = {};
            for (const ScreenVertex& v : draw.vertices)
                hat += math::Vec2(v.x / uitest::kScreenW, v.y / uitest::kScreenH) /
                       static_cast<float>(draw.vertices.size());
        }
    ASSERT_GE(hat.x, 0.0f) << "the hat is drawn";

    // A release on the creature takes off what shows under the pointer.
    input::Mouse::Instance().pointers[0].position = hat;
    // The event carries no position; the creature's widget goes by the pointer, which is why that
    // was placed on the hat first.
    helper->FireEvent(ui::kEventLmbRelease);
    EXPECT_FALSE(creature_->IsWearing("pt_hat_a"));
    // The mouse is one shared instance, so a position left here would reach later tests.
    input::Mouse::Instance().pointers[0] = input::PointerState();

    // Bound again, the helper is not made twice.
    menu_->Bind();
    std::vector<ui::UIWidget*> all;
    // The helper hangs below pet_bg and not directly below the panel, so the listing has to
    // include deeper children.
    panel_->GetChildren(all, true);
    int helpers = 0;
    for (ui::UIWidget* widget : all)
        helpers += widget->GetName() == pet::PetUI::kHelperName;
    EXPECT_EQ(helpers, 1);
}

TEST_F(PetMenuTest, APanelWithoutAHolderForTheCreatureSaysSoAndWorksOtherwise)
{
    // This takes petname_txt away as well, since it is a child of the holder. It must happen
    // before Open, because Bind is what looks for the holder and logs its absence.
    panel_->RemoveChild(Find("pet_bg"), true);
    testkit::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains("The companion's menu panel pet_panel has no pet_bg", util::MSG_BADDATA)) << log.All();
    EXPECT_EQ(Find(pet::PetUI::kHelperName), nullptr);
    EXPECT_EQ(menu_->GetItems().size(), static_cast<size_t>(kRing));
    Release("arrow_right");
    EXPECT_EQ(menu_->GetOffset(), 1u);
}

TEST_F(PetMenuTest, ARingOfSixOverEightPagesScrollsOneEntryAtATime)
{
    Open();
    const std::vector<std::string> pages = Pages();
    ASSERT_EQ(pages.size(), static_cast<size_t>(kPages)) << "page2 and Page2 are one page";
    struct Step {
        uint32_t offset;
        bool left;
        bool right;
    };
    // Offset 0 shows pages 0 to 5 and offset 2 shows pages 2 to 7, so each end switches off the
    // arrow that would lead past it.
    const Step steps[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE("offset " + std::to_string(step.offset));
        EXPECT_EQ(menu_->GetOffset(), step.offset);
        EXPECT_EQ(Find("arrow_left")->IsActive(), step.left);
        EXPECT_EQ(Find("arrow_right")->IsActive(), step.right);
        EXPECT_FALSE(Find("back_button")->IsVisible()) << "no way back from the page level";
        for (int i = 0; i < kRing; ++i) {
            EXPECT_TRUE(Ring(i)->IsActive());
            EXPECT_EQ(Ring(i)->stateSprites[0].name, "icon_" + pages[step.offset + i] + "_off");
            EXPECT_EQ(Ring(i)->stateSprites[1].name, "icon_" + pages[step.offset + i] + "_on");
        }
        // The release in the third round is made at offset 2, where the ring already ends on the
        // last page; the check after the loop shows that it changed nothing.
        Release("arrow_right");
    }
    EXPECT_EQ(menu_->GetOffset(), 2u) << "nothing lies beyond the last page";
    // The second 0 is a release at the first page, which must stay put and not wrap below zero.
    for (uint32_t expected : {1u, 0u, 0u}) {
        Release("arrow_left");
        EXPECT_EQ(menu_->GetOffset(), expected);
    }
}

TEST_F(PetMenuTest, APageOpenedWhileScrolledKeepsTheOffsetAndStartsItsActions)
{
    Open();
    // Scrolled as far as the ring goes, page2 still on it.
    const std::vector<std::string> pages = Pages();
    const int page2 = IndexOf(pages, "page2");
    // Stops at page2's own index so that it never scrolls off the left. An index of 5 gives offset
    // 2 and button 3, which is radial_item4; an index of 1 gives offset 1 and button 0.
    for (int i = 0; i < page2 && i < 2; ++i)
        Release("arrow_right");
    const uint32_t offset = menu_->GetOffset();
    EXPECT_GT(offset, 0u) << "the pages' order puts page2 at " << page2 << ": " << ::testing::PrintToString(pages);
    const int button = page2 - static_cast<int>(offset);
    ASSERT_LT(button, kRing);
    Release("radial_item" + std::to_string(button + 1));

    EXPECT_FALSE(menu_->IsTopLevel());
    EXPECT_EQ(menu_->GetOffset(), offset);
    const std::vector<const pet::PetActionInfo*>& actions = menu_->GetActions();
    ASSERT_EQ(actions.size(), 9u);
    EXPECT_TRUE(Find("back_button")->IsVisible());
    for (int i = 0; i < kRing; ++i) {
        // The offset kept from the page level now counts into the actions: at offset 2 the first
        // button shows actions[2].
        const uint32_t k = offset + i;
        EXPECT_EQ(Ring(i)->IsActive(), k < 9u) << i;
        EXPECT_EQ(Ring(i)->stateSprites[0].name,
                  k < 9u ? "icon_" + actions[k]->Name + "_off" : std::string(pet::PetUI::kEmptyImage))
            << i;
    }

    // A button starts its action; the menu stays as it is.
    Release("radial_item1");
    ASSERT_NE(creature_->GetAction(), nullptr);
    // The first button starts the action at the offset, not the one at index 0.
    EXPECT_EQ(creature_->GetAction()->info->Name, actions[offset]->Name);
    // All nine actions play the same animation, so this holds whichever of them the offset picked.
    EXPECT_EQ(pettest::Playing(*creature_), "pt_wag");
    EXPECT_FALSE(menu_->IsTopLevel());

    Release("back_button");
    EXPECT_TRUE(menu_->IsTopLevel());
    EXPECT_EQ(menu_->GetOffset(), 0u);
    EXPECT_FALSE(Find("back_button")->IsVisible());
}

TEST_F(PetMenuTest, AWearActionFromTheMenuPutsOnAndTakesOff)
{
    Open();
    const std::vector<std::string> pages = Pages();
    const uint32_t page7 = static_cast<uint32_t>(IndexOf(pages, "page7"));
    // The smallest offset that brings page7 onto the ring: index 7 gives 7 - 6 + 1 = 2 and the
    // sixth button, while index 3 needs no scrolling and is the fourth button.
    const uint32_t offset = page7 >= kRing ? page7 - kRing + 1 : 0;
    for (uint32_t i = 0; i < offset; ++i)
        Release("arrow_right");
    Release("radial_item" + std::to_string(page7 - offset + 1));
    ASSERT_EQ(menu_->GetActions().size(), 1u);
    EXPECT_EQ(menu_->GetOffset(), offset);
    for (int i = 0; i < kRing; ++i)
        EXPECT_EQ(Ring(i)->IsActive(), offset + i < 1u) << "the page's one action is at its index 0";
    // At any offset above 0 the single action lies left of the ring, so it has to be scrolled back
    // before radial_item1 can start it.
    while (menu_->GetOffset() > 0)
        Release("arrow_left");

    Release("radial_item1");
    EXPECT_TRUE(creature_->IsWearing("pt_hat_a"));
    Release("radial_item1");
    EXPECT_FALSE(creature_->IsWearing("pt_hat_a")) << "started again, the action takes it off";
}

TEST_F(PetMenuTest, APageWhoseActionsTheKeywordTestRefusesListsNothing)
{
    Open();
    // Upper case is deliberate: the name is matched without regard to case, so the empty list here
    // comes from the keywords and not from an unknown page.
    menu_->SelectMenu("PAGE8");
    EXPECT_TRUE(menu_->GetActions().empty());
    // The keywords are tested when a page is selected, so the page is selected again after the
    // change.
    creature_->keywords.push_back("key_found");
    menu_->SelectMenu("page8");
    ASSERT_EQ(menu_->GetActions().size(), 1u);
    EXPECT_EQ(menu_->GetActions()[0]->Name, "secret2");
    // Without the keyword the page lists nothing again, as the second half needs.
    creature_->keywords.clear();

    // Opened from the ring: every button empty and inactive.
    const std::vector<std::string> pages = Pages();
    const int page8 = IndexOf(pages, "page8");
    // Scrolls no further than needed: for index 7, 0 + 6 and 1 + 6 are not above 7, so it stops at
    // offset 2 and page8 is on the sixth button.
    while (static_cast<int>(menu_->GetOffset()) + kRing <= page8)
        Release("arrow_right");
    Release("radial_item" + std::to_string(page8 - static_cast<int>(menu_->GetOffset()) + 1));
    EXPECT_FALSE(menu_->IsTopLevel());
    EXPECT_TRUE(menu_->GetActions().empty());
    const std::string empty = std::string("-") + pet::PetUI::kEmptyImage;
    EXPECT_EQ(RingImages(), std::vector<std::string>(kRing, empty));
    // Even an empty page can be scrolled back when it was opened at an offset, while nothing ever
    // lies to its right.
    EXPECT_EQ(Find("arrow_left")->IsActive(), menu_->GetOffset() != 0);
    EXPECT_FALSE(Find("arrow_right")->IsActive());
}

TEST_F(PetMenuTest, ExitDuringTheSlideInClosesOnceThePanelStopsMoving)
{
    Open();
    const math::Vec2 size = panel_->GetSize();
    // With a width of 0.4 this is 1.2, and the height of 0.6 gives 1.3 for y at the end.
    EXPECT_FLOAT_EQ(panel_->GetPos().x, 1.0f + size.x * 0.5f) << "it starts outside the bottom-right corner";
    panel_->Tick(0.2f);
    creature_->Update(0.01f);
    // Were the panel already at rest, the exit below would not be pressed during the slide and the
    // test would prove nothing.
    ASSERT_TRUE(panel_->HasMovers()) << "still sliding in";
    Release("radial_exit");
    EXPECT_TRUE(menu_->IsCloseRequested());

    // Starts from the 0.2 seconds already ticked. The limit of 5 keeps a panel that never stops
    // from hanging the test.
    float slid = 0.2f;
    bool closedWhileMoving = false;
    while (panel_->HasMovers() && slid < 5.0f) {
        creature_->Update(0.01f);
        // Closing empties the pages, so a count of 0 inside the loop would mean that the menu
        // closed while the panel was still moving.
        closedWhileMoving = closedWhileMoving || menu_->GetTopMenus().Count() == 0;
        panel_->Tick(0.05f);
        slid += 0.05f;
    }
    EXPECT_FALSE(closedWhileMoving);
    EXPECT_GE(slid, 1.0f) << "in, then out again";
    // The panel has stopped but is not hidden yet; it takes the creature's next update to finish
    // the close.
    EXPECT_TRUE(panel_->IsVisible());
    creature_->Update(0.01f);
    EXPECT_FALSE(menu_->IsCloseRequested());
    EXPECT_EQ(menu_->GetTopMenus().Count(), 0u);
    EXPECT_TRUE(menu_->GetActions().empty());
    EXPECT_FALSE(panel_->IsVisible());
    EXPECT_FLOAT_EQ(panel_->GetPos().y, 1.0f + size.y * 0.5f) << "it ends outside";

    // Opened again, it slides in on the page level.
    menu_->BuildTopMenus();
    menu_->Show();
    EXPECT_TRUE(panel_->IsVisible());
    // The close dropped the pages, which is why they were built again before Show.
    EXPECT_EQ(menu_->GetTopMenus().Count(), static_cast<uint32_t>(kPages));
}

TEST_F(PetMenuTest, APanelThatOutlivesItsCreatureNoLongerCallsIt)
{
    Open();
    auto* helper = dynamic_cast<pet::PetWidget*>(Find(pet::PetUI::kHelperName));
    ASSERT_NE(helper, nullptr);
    creature_.reset();
    // The helper belongs to the panel and lives on, so its pointer has to be cleared or the next
    // render would follow it to a destroyed creature.
    EXPECT_EQ(helper->pet, nullptr);
    for (const char* name : {"arrow_left", "arrow_right", "radial_exit", "back_button", "radial_item1",
                             pet::PetUI::kHelperName})
        EXPECT_FALSE(Find(name)->codeCallbacks[ui::kEventLmbRelease].IsSet()) << name;
    // Drawing the panel with the helper still on it must work without a creature.
    panel_->Render(false);
}

} // namespace
