// The strategy guide and the help in the real program: standing in the
// garden, the player opens the guide with the play screen's button and
// lands on the garden's page, clicks the line that links to the study's
// page and sees it, and closes the guide. After a quit and a new start the
// profile still names the study's page as the last one read, the guide
// opens again at the garden's page, and the help button opens the help at
// its first topic, in the topic's layout. Every topic of the help reads in
// words and shows nothing off the help's panel. Nothing on the way logs an
// error or a warning.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/guide/guide_data.h"
#include "engine/guide/guide_ui_page.h"
#include "engine/util/log.h"
#include "game/journal/wyr_guide.h"
#include "hom/guide/hom_help_ui.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/story/help_data.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

class WyrGuideTest : public GameRunTest {};

// The entry of the guide's page while it is the top screen and settled.
std::string PageShown()
{
    WyrGuide& guide = WyrGuide::Get();
    if (guide.GetActive().empty() || !Settled())
        return "";
    auto* page = dynamic_cast<guide::GuideUIPage*>(guide.GetActive().back());
    ui::UIWidget* panel = page ? page->GetPanel() : nullptr;
    return panel && panel->IsVisible() && page->GetEntry() ? page->GetEntry()->name : "";
}

ui::UIWidget* PageWidget(const char* name)
{
    guide::GuideUI* page = WyrGuide::Get().FindUI("guide_page");
    return page && page->GetPanel() ? page->GetPanel()->FindChild(name) : nullptr;
}

std::string LastRead()
{
    std::string value;
    HOMGameRMS* store = HOMGameRMS::Get();
    if (store)
        store->GetStringData().Get("_HOMSGuide", "LastAccess", &value, nullptr, nullptr, GenStringData::kKeep);
    return value;
}

void AddGuideOpened(Player& player)
{
    player.Add("the guide's button clicked", [&player] {
        if (!Shown(WyrGuide::kGuideButton) || !Settled())
            return false;
        player.Click(Widget(WyrGuide::kGuideButton));
        return true;
    });
}

TEST_F(WyrGuideTest, TheGuideOpensAtTheRoomsPageFollowsALinkAndIsRememberedAcrossARestart)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    player.Add("in the garden", [] { return RoomName() == "garden"; });
    AddChapterCardAway(player);
    AddGuideOpened(player);
    player.Add("the guide open at the garden's page", [] { return PageShown() == "guide_garden"; });
    // The body's second line, "GUIDE_TO_STUDY[page:guide_study]": rows 0.06
    // high and 0.01 apart (data/ui/guide_text.ui).
    player.Add("the line linking to the study clicked", [&player] {
        const ui::UIWidget* body = PageWidget("guide_text_body");
        if (!body)
            return false;
        player.Click(body->GetPos().x + 0.05f, body->GetPos().y + 0.07f + 0.03f);
        return true;
    });
    player.Add("the study's page shown", [] { return PageShown() == "guide_study"; });
    std::string readFirst;
    player.Add("the guide's cross clicked", [&] {
        readFirst = LastRead();
        player.Click(PageWidget("shutdown_btn"));
        return true;
    });
    player.Add("the guide closed, the garden in play", [] {
        return WyrGuide::Get().GetActive().empty() && Settled() && RoomName() == "garden";
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING}),
              "");
    ASSERT_FALSE(player.failed);
    EXPECT_EQ(readFirst, "guide_study");

    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    std::string readAfterRestart;
    second.Add("back in the garden", [&] {
        if (RoomName() != "garden" || !Settled())
            return false;
        readAfterRestart = LastRead();
        return true;
    });
    AddGuideOpened(second);
    second.Add("the guide open at the garden's page again", [] { return PageShown() == "guide_garden"; });
    second.Add("the guide's cross clicked", [&second] {
        second.Click(PageWidget("shutdown_btn"));
        return true;
    });
    second.Add("the guide closed", [] { return WyrGuide::Get().GetActive().empty() && Settled(); });
    std::string helpTitle, helpStep;
    second.Add("the help's button clicked", [&second] {
        if (!Shown(WyrGuide::kHelpButton) || !Settled())
            return false;
        second.Click(Widget(WyrGuide::kHelpButton));
        return true;
    });
    second.Add("the help open at its first topic", [&] {
        hom::HOMHelpUI* help = hom::HOMHelpUI::Get();
        ui::UIWidget* root = help ? help->GetRoot() : nullptr;
        if (!root || !root->IsVisible() || !Settled())
            return false;
        helpTitle = root->FindChild("title")->GetText();
        helpStep = root->FindChild("text2")->GetText();
        return true;
    });
    // Each topic in turn: its title and texts read in words, and what it
    // shows lies on the help's panel.
    std::vector<std::string> unfit;
    size_t topics = 0;
    second.Add("every topic looked at", [&] {
        hom::HOMHelpUI* help = hom::HOMHelpUI::Get();
        ui::UIWidget* root = help->GetRoot();
        const ui::UIWidget* panel = root->FindChild("help_bg");
        const math::Vec2 low = panel->GetPos(), high = panel->GetPos() + panel->GetSize();
        topics = help->GetPages().size();
        for (int32_t index = 0; index < static_cast<int32_t>(topics); ++index) {
            help->Open(index);
            const std::string title = help->GetPages()[static_cast<size_t>(index)]->Title;
            std::vector<ui::UIWidget*> shown;
            root->GetChildren(shown, true);
            for (const ui::UIWidget* widget : shown) {
                const bool text = !widget->GetText().empty();
                if (!widget->IsVisibleInTree() || (!text && !widget->stateSprites[0].HasImage()))
                    continue;
                if (text && widget->GetDisplayText() == widget->GetText() && widget->GetText().find('_') != std::string::npos)
                    unfit.push_back(title + ": " + widget->GetName() + " shows its key " + widget->GetText());
                const math::Vec2 from = widget->GetPos(), to = widget->GetPos() + widget->GetSize();
                if (widget != panel && (from.x < low.x - 1e-3f || from.y < low.y - 1e-3f || to.x > high.x + 1e-3f ||
                                        to.y > high.y + 1e-3f))
                    unfit.push_back(title + ": " + widget->GetName() + " off the panel");
            }
        }
        help->Close();
        return true;
    });
    second.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(second), {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING}),
              "");
    EXPECT_EQ(unfit, std::vector<std::string>{});
    EXPECT_GT(topics, 0u);
    ASSERT_FALSE(second.failed);
    EXPECT_EQ(readAfterRestart, "guide_study") << "the last page read is kept with the profile";
    EXPECT_FALSE(helpTitle.empty());
    EXPECT_FALSE(helpStep.empty()) << "the first topic's second row, in its layout";
}

} // namespace
