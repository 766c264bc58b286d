// The demo screen of the widget kinds, as the program's data holds it,
// loads through the UI manager with a widget of each kind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/widgets/ui_dial.h"
#include "engine/ui/widgets/ui_graph.h"
#include "engine/ui/widgets/ui_polyline.h"
#include "engine/ui/widgets/ui_roller.h"
#include "engine/vfx/widgets/ui_banner_widget.h"
#include "engine/vfx/widgets/ui_coverflow.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/vfx/installed_kinds.h"

namespace {

// Feeds the program's real screen file to the UI manager and inspects the widget tree that comes
// back. The text is read from disk and handed to Load, then the children are looked up by name,
// first for their kind number and then as their concrete class for the contents. The installed
// kinds are a fixture member, so they exist before the test body loads anything.
class WidgetsDemoTest : public uitest::ManagerTest {
protected:
    vfxtest::InstalledKinds kinds; // as the program installs them
};

TEST_F(WidgetsDemoTest, TheDemoScreenHasAWidgetOfEachKind)
{
    // The path climbs two levels from the test data folder; a failed open stops here instead of
    // passing empty text to Load.
    std::ifstream file(std::string(QUILLFEN_TEST_DATA) + "/../../data/ui/widgets.ui");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    ui::UIWidget* panel = Load("ui/widgets.ui", text.str());
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* name;
        int32_t kind;
    };
    // The kinds are plain numbers, so renumbering a kind fails here under the widget's name.
    for (const Case& c : {Case{"Days", 14}, Case{"Chart", 15}, Case{"Path", 16}, Case{"Effect", 17},
                          Case{"Bar", 20}, Case{"Reel", 21}, Case{"Gauge", 24}, Case{"Level", 4},
                          Case{"Slides", 13}, Case{"Covers", 25}}) {
        ui::UIWidget* widget = panel->FindChild(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->GetKind(), c.kind) << c.name;
    }
    auto* chart = dynamic_cast<ui::UIGraph*>(panel->FindChild("Chart"));
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->area.valid);
    EXPECT_EQ(chart->nodes.size(), 8u);
    EXPECT_EQ(dynamic_cast<ui::UIRollerWidget*>(panel->FindChild("Reel"))->Count(), 4);
    EXPECT_EQ(dynamic_cast<ui::UIPolyLine*>(panel->FindChild("Path"))->linePoints.size(), 6u);
    EXPECT_NEAR(dynamic_cast<ui::UIDialWidget*>(panel->FindChild("Gauge"))->GetValue(true), 0.3f, 1e-4f);
    auto* slides = dynamic_cast<ui::UIBannerWidget*>(panel->FindChild("Slides"));
    EXPECT_EQ(slides->images.size(), 4u);
    EXPECT_EQ(slides->layers.size(), 2u); // the slideshow runs
    auto* covers = dynamic_cast<ui::UICoverflow*>(panel->FindChild("Covers"));
    EXPECT_EQ(covers->strip.Count(), 7);
    // The cover checks follow one tick. With 7 covers the indices run 0 to 6, so target 6 is the
    // last.
    manager.Tick(0.02f);
    EXPECT_NEAR(covers->strip.entrySize.x, 0.1f, 1e-6f); // from its sample
    EXPECT_FLOAT_EQ(covers->strip.target, 6.0f); // the last cover first
}

} // namespace
