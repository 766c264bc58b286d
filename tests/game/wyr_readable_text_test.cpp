// Texts on the cream pages of the journal and the guide can be read, in
// pictures of the real program: in the journal's goals tab and on the
// guide's page of the hall, the text's darkest stroke stands out from the
// page behind it by a contrast of at least 4.5 to 1 (the ratio of the two
// relative luminances, each plus 0.05). The guide's page layout stands
// within the page.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/guide/guide_ui.h"
#include "game/hud/wyr_game_ui.h"
#include "game/journal/wyr_guide.h"
#include "game/journal/wyr_journal_ui.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

double Linear(uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The contrast between the most common luminance of the widget's rectangle
// (the page) and the luminance farthest from it (the text's core).
double TextContrast(const Shot& shot, const ui::UIWidget* widget)
{
    const uint32_t pitch = static_cast<uint32_t>(shot.pixels.size() / shot.height);
    const uint32_t x0 = static_cast<uint32_t>(widget->GetPos().x * shot.width);
    const uint32_t y0 = static_cast<uint32_t>(widget->GetPos().y * shot.height);
    const uint32_t x1 = std::min(shot.width, static_cast<uint32_t>((widget->GetPos().x + widget->GetSize().x) * shot.width));
    const uint32_t y1 = std::min(shot.height, static_cast<uint32_t>((widget->GetPos().y + widget->GetSize().y) * shot.height));
    std::vector<double> luminances;
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = x0; x < x1; ++x) {
            const uint8_t* p = &shot.pixels[y * pitch + x * shot.bytesPerPixel];
            luminances.push_back(0.2126 * Linear(p[2]) + 0.7152 * Linear(p[1]) + 0.0722 * Linear(p[0]));
        }
    if (luminances.empty())
        return 0.0;
    std::vector<double> sorted = luminances;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double page = sorted[sorted.size() / 2];
    double text = page;
    for (double l : luminances)
        if (std::abs(l - page) > std::abs(text - page))
            text = l;
    return (std::max(page, text) + 0.05) / (std::min(page, text) + 0.05);
}

struct ReadableTextRect {
    float x0, y0, x1, y1;
};

ReadableTextRect ReadableTextRectOf(const ui::UIWidget* widget)
{
    return {widget->GetPos().x, widget->GetPos().y, widget->GetPos().x + widget->GetSize().x,
            widget->GetPos().y + widget->GetSize().y};
}

bool Within(const ui::UIWidget* inner, const ui::UIWidget* outer)
{
    const ReadableTextRect a = ReadableTextRectOf(inner), b = ReadableTextRectOf(outer);
    constexpr float kPixel = 1.0f / kHeight;
    return a.x0 >= b.x0 - kPixel && a.y0 >= b.y0 - kPixel && a.x1 <= b.x1 + kPixel && a.y1 <= b.y1 + kPixel;
}

// The journal's widget of that name (the play screen has a "goal_list" too).
ui::UIWidget* JournalWidget(const char* name)
{
    ui::UIWidget* journal = ui::UIManager::Get().FindPanel("journal");
    return journal ? journal->FindChild(name) : nullptr;
}

// The guide's page screen's widget of that name, null before it shows.
ui::UIWidget* ReadableTextPageWidget(const char* name)
{
    guide::GuideUI* page = WyrGuide::Get().FindUI("guide_page");
    return page && page->GetPanel() && page->GetPanel()->IsVisible() ? page->GetPanel()->FindChild(name) : nullptr;
}

class WyrReadableTextTest : public GameRunTest {
protected:
    static void AddButton(Player& player, const std::string& what, const char* name)
    {
        player.Add(what, [&player, name] {
            ui::UIWidget* button = Widget(name);
            if (!button || !button->IsVisibleInTree() || button->HasMoversInTree() || !Settled() ||
                WyrGameUI::Get()->IsPanelSliding())
                return false;
            player.Click(button);
            return true;
        });
    }
};

TEST_F(WyrReadableTextTest, TheJournalsGoalsAndTheGuidesPageReadDarkOnTheirCreamPages)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("in the hall", [] { return RoomName() == "hall" && NoGoalBanner(); });

    AddButton(player, "the journal's button", WyrJournalUI::kOpenButton);
    AddButton(player, "the goals tab", "show_goals");
    Shot goals;
    player.AddShotUntil("a picture of the goals", goals, [](const Shot&) {
        const ui::UIWidget* list = JournalWidget("goal_list");
        return list && list->IsVisibleInTree() && !list->HasMoversInTree() && Settled();
    });
    double goalContrast = 0.0;
    player.Add("the goals' contrast", [&] {
        goalContrast = TextContrast(goals, JournalWidget("goal_list"));
        return true;
    });
    AddButton(player, "the journal closed", "close_btn2");
    player.Add("back in the hall", [] {
        const ui::UIWidget* list = JournalWidget("goal_list");
        return RoomName() == "hall" && !(list && list->IsVisibleInTree());
    });

    AddButton(player, "the guide's button", WyrGuide::kGuideButton);
    Shot page;
    player.AddShotUntil("a picture of the guide's page", page, [](const Shot&) {
        const ui::UIWidget* body = ReadableTextPageWidget("guide_text_body");
        return body && body->IsVisibleInTree() && !body->HasMoversInTree() && Settled();
    });
    double bodyContrast = 0.0, titleContrast = 0.0;
    bool titleWithin = false, imageWithin = false;
    player.Add("the page's contrast", [&] {
        bodyContrast = TextContrast(page, ReadableTextPageWidget("guide_text_body"));
        titleContrast = TextContrast(page, ReadableTextPageWidget("guide_text_title"));
        const ui::UIWidget* sheet = ReadableTextPageWidget("page_bg");
        titleWithin = Within(ReadableTextPageWidget("guide_text_title"), sheet);
        imageWithin = Within(ReadableTextPageWidget("guide_text_image"), sheet);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);

    EXPECT_GE(goalContrast, 4.5) << "the goal's steps on the journal's page";
    EXPECT_GE(bodyContrast, 4.5) << "the guide's lines";
    EXPECT_GE(titleContrast, 4.5) << "the guide page's title";
    EXPECT_TRUE(titleWithin) << "the title on the page";
    EXPECT_TRUE(imageWithin) << "the picture on the page";
}

} // namespace
