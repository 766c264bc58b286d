// The credits screen under the real UI manager: the line table of the
// credits file, the columns spread over the scroll time and climbing from
// the bottom edge to above the top, the list handed out again and again,
// and the colours of lines without fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/fb_camera.h"
#include "engine/gameflow/credit_state.h"
#include "engine/gameflow/credit_tag_manager.h"
#include "engine/math/colour.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

using gameflow::CreditState;

const char* const kLayout = R"lua(Panel = { Name = "Credits", Size = { 1, 1 }, Children = {
    { Name = "Credits0", Pos = { 0.1, 0.5 }, Size = { 0.8, 0.2 } },
    { Name = "Credits1", Pos = { 0.1, 0.5 }, Size = { 0.8, 0.1 } },
    { Name = "Credits2", Pos = { 0.1, 0.5 }, Size = { 0.8, 0.05 } },
    { Name = "Credits4", Pos = { 0.1, 0.5 }, Size = { 0.8, 0.5 } },
    { Name = "ReturnWidget", Pos = { 0.8, 0.9 }, Size = { 0.1, 0.05 } },
    { Name = "TimePlayed", Pos = { 0.1, 0.9 }, Size = { 0.1, 0.05 }, Text = "old" },
} })lua";

const char* const kCredits = R"lua(
CREDITS = { "#Credits", "*Programming", "Ann", "Bob[!demo]", "[Team]", 42 }
AUDIO = { Sting = "", Music = "" }
)lua";

class CountingCredits : public CreditState {
public:
    using CreditState::CreditState;
    void OnListHandedOut() override { ++handedOut; }
    void OnLastLineGone() override { ++lastGone; }
    void OnReturn(int32_t, ui::UIWidget*) override { ++returns; }
    int handedOut = 0;
    int lastGone = 0;
    int returns = 0;
};

class CreditStateTest : public uitest::ManagerTest {
protected:
    CreditStateTest()
    {
        files.Put(CreditState::kPanelFile, kLayout);
        files.Put(CreditState::kCreditsFile, kCredits);
        credits = std::make_unique<CountingCredits>(&camera);
    }

    std::string Text(int column) const { return credits->columns[column]->widget->GetText(); }
    uint32_t Colour(int column) const { return credits->columns[column]->widget->text.colour; }
    float Y(int column) const { return credits->columns[column]->widget->GetPos().y; }

    camera::FbCamera camera{math::Vector3D(0, 0, 0), math::Vector3D(0, 0, 1), math::Vector3D(0, 1, 0), 60.0f, 1.0f,
                            math::Vec2(1.0f, 5000.0f)};
    std::unique_ptr<CountingCredits> credits;
};

std::u16string Year(const std::string& argument, void*) { return u"(c) " + std::u16string(argument.begin(), argument.end()); }

TEST_F(CreditStateTest, LinesTakeTheirStyleVersionAndTag)
{
    ASSERT_TRUE(gameflow::CreditTagManager::Get().Register("year", &Year, nullptr));
    struct Case {
        const char* source;
        bool kept;
        const char* text;
        int32_t style;
        std::u16string display;
    } cases[] = {
        {"#Credits", true, "Credits", CreditState::kBigHeader, u""},
        {"*Programming", true, "Programming", CreditState::kSmallHeader, u""},
        {"Ann", true, "Ann", CreditState::kDefault, u""},
        {"Bob[!demo]", true, "Bob", CreditState::kDefault, u""},
        {"[Team]", true, "[Team]", CreditState::kDefault, u""},
        {"Cy[demo]", false, "", 0, u""},
        {"year:2026", true, "year:2026", CreditState::kDefault, u"(c) 2026"},
        {"*year", true, "year", CreditState::kSmallHeader, u"(c) "},
        {"month:5", true, "month:5", CreditState::kDefault, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        CreditState::CreditLine line;
        ASSERT_EQ(CreditState::ParseLine(c.source, line), c.kept);
        if (!c.kept)
            continue;
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.style, c.style);
        EXPECT_EQ(line.displayText, c.display);
    }
    UIVersionReplacer demo;
    demo.AddTag("demo", false);
    CreditState::CreditLine line;
    EXPECT_FALSE(CreditState::ParseLine("Bob[!demo]", line, demo));
    EXPECT_TRUE(CreditState::ParseLine("Cy[demo]", line, demo));
    gameflow::CreditTagManager::Get().Unregister("year");
}

TEST_F(CreditStateTest, ColumnsAreStaggeredAndClimbFromTheBottomToAboveTheTop)
{
    credits->OnEnter();
    // "Credits3" is missing: the search stops there.
    ASSERT_EQ(credits->columns.size(), 3u);
    ASSERT_EQ(credits->lines.size(), 6u);
    EXPECT_EQ(credits->lines[5].text, ""); // not a string
    EXPECT_FLOAT_EQ(credits->endHeight, -0.2f);
    EXPECT_EQ(credits->playTimeWidget->GetText(), "00:00");
    EXPECT_FLOAT_EQ(credits->columns[0]->counter.remaining, 0.0f);
    EXPECT_FLOAT_EQ(credits->columns[1]->counter.remaining, 7.0f / 3.0f);
    EXPECT_FLOAT_EQ(credits->columns[2]->counter.remaining, 14.0f / 3.0f);
    EXPECT_EQ(Text(0), "Credits");
    EXPECT_EQ(Text(1), "Programming");
    EXPECT_EQ(Text(2), "Ann");
    EXPECT_FALSE(credits->columns[0]->widget->text.pixelSnap);
    // No fonts: headers yellow, default lines white.
    EXPECT_EQ(Colour(0), math::MakeARGB(1.0f, 1.0f, 0.5f, 1.0f));
    EXPECT_EQ(Colour(1), math::MakeARGB(1.0f, 1.0f, 0.5f, 1.0f));
    EXPECT_EQ(Colour(2), 0xFFFFFFFFu);

    // Column 0 ends its run at once and starts at the bottom with the next line;
    // the others stand two thirds and a third of the way up.
    credits->Tick(0.0001f);
    EXPECT_EQ(Text(0), "Bob");
    EXPECT_NEAR(Y(0), 1.0f, 1e-3f);
    EXPECT_NEAR(Y(1), 1.0f - 2.0f / 3.0f * 1.2f, 1e-3f);
    EXPECT_NEAR(Y(2), 1.0f - 1.0f / 3.0f * 1.2f, 1e-3f);

    // A little over every 7/3 s one column starts again at the bottom with
    // the next line, and the list goes round.
    EXPECT_EQ(credits->handedOut, 0);
    std::vector<std::string> handed;
    int restarted = 0;
    for (int i = 0; i < 6; ++i) {
        credits->Tick(7.0f / 3.0f + 0.001f);
        for (int c = 0; c < 3; ++c)
            if (Y(c) > Y(restarted))
                restarted = c;
        EXPECT_NEAR(Y(restarted), 1.0f, 1e-6f);
        handed.push_back(Text(restarted));
    }
    EXPECT_EQ(handed, (std::vector<std::string>{"[Team]", "", "Credits", "Programming", "Ann", "Bob"}));
    EXPECT_EQ(credits->handedOut, 1);
    EXPECT_EQ(credits->loops, 1);
    EXPECT_EQ(credits->lastGone, 1); // the column with the empty line came round again

    // Half a run later that column is halfway from y 1.0 to y -0.2.
    credits->Tick(3.5f);
    EXPECT_NEAR(Y(restarted), 0.4f, 1e-3f);

    // Leaving starts the list over at the next entry.
    credits->OnExit();
    EXPECT_EQ(credits->nextLine, 0);
    credits->OnEnter();
    EXPECT_EQ(Text(0), "Credits");
    EXPECT_EQ(credits->columns.size(), 3u); // the set-up ran once
}

TEST_F(CreditStateTest, FontsGiveTheStylesAndTheReturnWidgetCallsBack)
{
    files.Put(CreditState::kCreditsFile, R"lua(
CREDITS = { "#Big", "plain" }
FONTS = { BigHeader = { Font = "fixed", Scale = 2, Color = { 0, 1, 0, 1 } }, Default = { Font = "fixed" } }
)lua");
    credits->OnEnter();
    EXPECT_EQ(Colour(0), math::MakeARGB(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(credits->columns[0]->widget->GetFontScale(), 2.0f);
    EXPECT_EQ(Colour(1), 0xFFFFFFFFu);
    credits->returnWidget->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(credits->returns, 1);
}

TEST_F(CreditStateTest, ABrokenCreditsFileIsAnErrorAndTheColumnsStayEmpty)
{
    files.Put(CreditState::kCreditsFile, "CREDITS = {");
    testkit::LogCapture log;
    credits->OnEnter();
    EXPECT_TRUE(log.Contains("Unable to load Credits !", util::MSG_ERROR));
    EXPECT_TRUE(credits->lines.empty());
    EXPECT_EQ(Text(0), "");
}

} // namespace
