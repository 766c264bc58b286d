// The progress widget through the recording renderer: the full image's
// rectangle and fade for every type, flipped or not; the disabled look;
// the move toward a target; and its layout keys.
#include "engine/ui/widgets/ui_progress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/script/lua_readers.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

// A drawn rectangle in pixels, with the alpha of its corners.
struct Drawn {
    float left, top, right, bottom;
    uint32_t alpha;
};

// Draws one bar built in code, without a layout file, so each test can set its fields directly and
// then read back the quads that the recording renderer kept.
class ProgressTest : public uitest::UITest {
protected:
    ProgressTest()
    {
        AddPicture("full.png", 200, 40);
        AddPicture("empty.png", 200, 40);
        AddPicture("off.png", 200, 40);
        // With this position and size the bar spans x 100 to 300 and y 100 to 140; the expected
        // edges in the tests below are worked out from these numbers.
        bar.Init("Bar", Px(100, 100), Px(200, 40));
        bar.stateSprites[ui::UIProgress::kFullSprite].Create("full.png", bar.uv1, bar.uv2, false);
        bar.stateSprites[ui::UIProgress::kEmptySprite].Create("empty.png", bar.uv1, bar.uv2, false);
    }

    // The draws of an image in the last frame (text draws, which leave the
    // last image bound, have more than one quad).
    std::vector<Drawn> DrawsOf(int32_t sprite)
    {
        // Draws are told apart by their bound texture, which works because each state sprite has a
        // picture of its own.
        const Image* texture = bar.stateSprites[sprite].Texture();
        std::vector<Drawn> found;
        for (const auto& draw : gfx.draws) {
            // One quad is two triangles, so six vertices.
            if (draw.textures[0] != texture || draw.vertices.size() != 6)
                continue;
            const ScreenVertex* v = draw.vertices.data();
            // Vertex 1 is the top left corner, vertex 2 gives the right edge and vertex 0 the
            // bottom. Drawn positions lie half a pixel up and to the left, so adding 0.5 turns
            // 99.5 back into 100. The top byte of the colour is the alpha.
            found.push_back({v[1].x + 0.5f, v[1].y + 0.5f, v[2].x + 0.5f, v[0].y + 0.5f, v[0].colour >> 24});
        }
        return found;
    }
    std::optional<Drawn> Full()
    {
        const std::vector<Drawn> draws = DrawsOf(ui::UIProgress::kFullSprite);
        // Not fatal: with two draws the test is marked as failed but still goes on with the first.
        EXPECT_LE(draws.size(), 1u);
        return draws.empty() ? std::nullopt : std::optional<Drawn>(draws.front());
    }
    void Frame()
    {
        // The renderer's records pile up from frame to frame; without clearing them, DrawsOf would
        // also count quads of earlier frames.
        gfx.ClearRecords();
        bar.Render(false);
    }

    ui::UIProgress bar;
};

TEST_F(ProgressTest, TheFullImageIsCutOrFadedByTheValue)
{
    // Horizontally the left edge stays and the right one moves: 0.25 of 200 pixels ends at 150,
    // flipped at 250, because the share becomes 0.75. Vertically the bottom stays, and it is the
    // flipped bar that grows with the value: at 0.25 its top is 140 - 10 = 130, unflipped 140 - 30
    // = 110. Alpha is the value times 255 with the fraction cut off (0.25 gives 63.75, so 63), and
    // flipFade uses one minus the value.
    struct Case {
        int32_t type;
        bool flipped;
        bool flipFade;
        float value;
        bool drawn;
        // Compared only when drawn is true. A cut to zero width draws no quad, while a fade to
        // alpha 0 still does.
        Drawn full;
    };
    // The widget covers pixels 100..300 x 100..140.
    const Case cases[] = {
        {ui::UIProgress::kHorz, false, false, 0.25f, true, {100, 100, 150, 140, 255}},
        {ui::UIProgress::kHorz, true, false, 0.25f, true, {100, 100, 250, 140, 255}},
        {ui::UIProgress::kHorz, false, false, 0.0f, false, {}},
        {ui::UIProgress::kHorz, false, false, 1.0f, true, {100, 100, 300, 140, 255}},
        {ui::UIProgress::kVert, false, false, 0.25f, true, {100, 110, 300, 140, 255}},
        {ui::UIProgress::kVert, true, false, 0.25f, true, {100, 130, 300, 140, 255}},
        {ui::UIProgress::kFade, false, false, 0.5f, true, {100, 100, 300, 140, 127}},
        {ui::UIProgress::kFade, false, true, 1.0f, true, {100, 100, 300, 140, 0}},
        {ui::UIProgress::kFadeHorz, false, false, 0.25f, true, {100, 100, 150, 140, 63}},
        {ui::UIProgress::kFadeHorz, true, true, 0.25f, true, {100, 100, 250, 140, 191}},
        {ui::UIProgress::kFadeVert, false, false, 0.5f, true, {100, 120, 300, 140, 127}},
        {ui::UIProgress::kFadeVert, true, false, 0.75f, true, {100, 110, 300, 140, 191}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ui::UIProgress::TypeName(c.type)) + (c.flipped ? " flipped " : " ") +
                     std::to_string(c.value));
        bar.progressType = c.type;
        bar.flipped = c.flipped;
        bar.flipFade = c.flipFade;
        // True sets the shown value at once, so no Tick is needed before drawing.
        bar.SetValue(c.value, true);
        Frame();
        const std::vector<Drawn> empty = DrawsOf(ui::UIProgress::kEmptySprite);
        ASSERT_EQ(empty.size(), 1u);
        // The empty image keeps its whole width whatever the value.
        EXPECT_FLOAT_EQ(empty[0].right, 300.0f);
        const std::optional<Drawn> full = Full();
        ASSERT_EQ(full.has_value(), c.drawn);
        if (!full)
            continue;
        EXPECT_NEAR(full->left, c.full.left, 0.01f);
        EXPECT_NEAR(full->top, c.full.top, 0.01f);
        EXPECT_NEAR(full->right, c.full.right, 0.01f);
        EXPECT_NEAR(full->bottom, c.full.bottom, 0.01f);
        EXPECT_EQ(full->alpha, c.full.alpha);
    }
}

TEST_F(ProgressTest, ADisabledBarShowsItsDisabledImageAloneWithoutText)
{
    // A text is set so that its absence while disabled, and its return afterwards, can be seen in
    // the font's binds.
    bar.SetText("LOAD");
    bar.stateSprites[ui::UIWidget::kSpriteDisabled].Create("off.png", bar.uv1, bar.uv2, false);
    bar.SetValue(0.5f, true);
    bar.SetActive(false);
    Frame();
    EXPECT_EQ(DrawsOf(ui::UIWidget::kSpriteDisabled).size(), 1u);
    EXPECT_FALSE(Full().has_value());
    EXPECT_TRUE(DrawsOf(ui::UIProgress::kEmptySprite).empty());
    EXPECT_TRUE(font->binds.empty());
    // Active again, the bar and its text are back.
    bar.SetActive(true);
    Frame();
    EXPECT_TRUE(Full().has_value());
    EXPECT_FALSE(font->binds.empty());
}

TEST_F(ProgressTest, WithASpeedTheValueMovesToTheTargetAndStays)
{
    bar.speed = 0.5f;
    // False sets only the target; the shown value stays at 0 until Tick moves it.
    bar.SetValue(1.0f, false);
    EXPECT_FLOAT_EQ(bar.GetValue(true), 0.0f);
    float waited = 0.0f;
    // The limit of ten seconds ends the loop if the value never arrives.
    while (bar.GetValue(true) < 1.0f && waited < 10.0f) {
        EXPECT_FLOAT_EQ(bar.GetValue(false), 1.0f);
        bar.Tick(0.1f);
        waited += 0.1f;
    }
    // A distance of 1 at 0.5 a second takes 2 seconds. The tolerance allows one extra tick of 0.1,
    // since summed float steps may end just short of 1.
    EXPECT_NEAR(waited, 2.0f, 0.11f);
    bar.Tick(1.0f);
    EXPECT_FLOAT_EQ(bar.GetValue(true), 1.0f);
    // Values outside 0 to 1 are clamped.
    bar.SetValue(1.7f, true);
    EXPECT_FLOAT_EQ(bar.value, 1.0f);
    bar.SetValue(-0.2f, true);
    EXPECT_FLOAT_EQ(bar.value, 0.0f);
    bar.SetColorRGBA(1.0f, 0.0f, 0.0f, 0.5f);
    // One call tints both images.
    EXPECT_EQ(bar.fullColour, bar.color);
    EXPECT_EQ(bar.emptyColour, bar.color);
}

class ProgressFileTest : public uitest::ManagerTest {};

TEST_F(ProgressFileTest, LayoutsChooseTheTypeAndAVerticalBarStaysVertical)
{
    // Plain has no type keys and loads as vertical, though a bar made in code starts horizontal.
    // Odd has an unknown ProgressType, which gives horizontal even with HorizProgress = 0.
    ui::UIWidget* panel = Load("ui/bars.ui", R"lua(Panel = { Name = "Bars", Children = {
        { Name = "Plain", Type = "Progress" },
        { Name = "Horz", Type = "Progress", HorizProgress = 1, Progress = 0.5 },
        { Name = "Faded", Type = "Progress", ProgressType = "FADE_VERT", Flipped = 1, ProgressSpeed = 2 },
        { Name = "Odd", Type = "Progress", ProgressType = "sideways", HorizProgress = 0 },
    } })lua");
    ASSERT_NE(panel, nullptr);
    auto type = [&](const char* name) { return dynamic_cast<ui::UIProgress*>(panel->FindChild(name))->progressType; };
    EXPECT_EQ(type("Plain"), ui::UIProgress::kVert);
    EXPECT_EQ(type("Horz"), ui::UIProgress::kHorz);
    EXPECT_EQ(type("Faded"), ui::UIProgress::kFadeVert);
    EXPECT_EQ(type("Odd"), ui::UIProgress::kHorz);
    auto* faded = dynamic_cast<ui::UIProgress*>(panel->FindChild("Faded"));
    EXPECT_TRUE(faded->flipFade); // follows Flipped
    EXPECT_EQ(ui::UIProgress().progressType, ui::UIProgress::kHorz);

    auto* plain = dynamic_cast<ui::UIProgress*>(panel->FindChild("Plain"));
    uitest::LayoutTable back(uitest::SaveAsPanel(*plain));
    // The default of -1 tells a missing key from a written 0.
    EXPECT_EQ(script::GetInt(back.table, "HorizProgress", -1), 0);
    EXPECT_EQ(script::GetString(back.table, "ProgressType", ""), "vert");
    // Plain has neither a fade flip nor a speed, and both keys are left out.
    EXPECT_TRUE(script::GetField(back.table, "FlipFade").IsNil());
    EXPECT_TRUE(script::GetField(back.table, "ProgressSpeed").IsNil());
    uitest::LayoutTable fadedBack(uitest::SaveAsPanel(*faded));
    // Faded's layout had no FlipFade; the value taken from Flipped is saved under its own key.
    EXPECT_EQ(script::GetInt(fadedBack.table, "FlipFade", -1), 1);
    EXPECT_FLOAT_EQ(script::GetFloat(fadedBack.table, "ProgressSpeed", 0.0f), 2.0f);
    std::unique_ptr<ui::UIWidget> clone(faded->Clone());
    auto* copy = dynamic_cast<ui::UIProgress*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->progressType, ui::UIProgress::kFadeVert);
    EXPECT_FLOAT_EQ(copy->speed, 2.0f);
}

} // namespace
