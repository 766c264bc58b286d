// The video widget drawing a real video entry on an offscreen device
// (64 x 64 pixels), read back: the clip moved to where the widget stands,
// left at its own coordinates with RenderAtPos, kept where it was pinned,
// always over the widget's image and under the widget's children.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/ui/effect_entries.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_audio.h"

namespace {

using image_test::kScreen;

using testkit::kBlack;
using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;

using image_test::Px;

// A red 8 x 8 square held still at the design point (8, 8) of the 64 x 64
// screen.
constexpr const char* kDot = R"(
VideoSettings = { NativeWidth = 64, NativeHeight = 64 }
VideoObjects = {
   { Type = "sprite", Name = "dot", ID = 0, Vis = "sprite", VisImage = "vid_red.png",
     Timeline = { { Frame = 0, Pos = { 0.125, 0.125 }, Image = "vid_red.png" },
                  { Frame = 30, Pos = { 0.125, 0.125 }, Image = "vid_red.png" } } },
}
)";

// The smallest rectangle holding every pixel of the colour, in pixels.
struct Box {
    int left = kScreen, top = kScreen, right = -1, bottom = -1;
};
Box BoxOf(const testkit::Picture& picture, uint32_t colour)
{
    Box box;
    for (uint32_t y = 0; y < picture.height; ++y)
        for (uint32_t x = 0; x < picture.width; ++x)
            if ((picture.At(x, y) | 0xFF000000u) == colour) {
                box.left = std::min(box.left, static_cast<int>(x));
                box.top = std::min(box.top, static_cast<int>(y));
                box.right = std::max(box.right, static_cast<int>(x));
                box.bottom = std::max(box.bottom, static_cast<int>(y));
            }
    return box;
}

class VideoOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        Write("vid_red.png", testkit::MakePng(Solid(8, 8, kRed), testkit::PngOptions()));
        Write("vid_green.png", testkit::MakePng(Solid(16, 16, kGreen), testkit::PngOptions()));
        Write("vid_blue.png", testkit::MakePng(Solid(8, 8, kBlue), testkit::PngOptions()));
        files_.Put("cutscenes/dot.lua", kDot);
        ui::EffectEntrySource::Install(&cutscene::VFXEntrySource::Get());
        gameflow::GameFlowManager::Get().SetBackends(&audio_, nullptr);
    }
    void TearDown() override
    {
        delete widget_;
        widget_ = nullptr;
        cutscene::VFXEntryCacheSet::Get().Clear(false);
        gameflow::GameFlowManager::Get().SetBackends(nullptr, nullptr);
        ui::EffectEntrySource::Install(nullptr);
        ImageEnv::TearDown();
    }
    static testkit::Picture Solid(uint32_t width, uint32_t height, uint32_t colour)
    {
        testkit::Picture picture;
        picture.width = width;
        picture.height = height;
        picture.argb.assign(static_cast<size_t>(width) * height, colour);
        return picture;
    }

    // The widget at pixels (32, 16) to (48, 32) with its green image, the
    // clip, and a blue child over the widget's right half.
    ui::UIVideoWidget& Make()
    {
        widget_ = new ui::UIVideoWidget();
        widget_->Init("V", Px(32, 16), Px(16, 16));
        widget_->SetImage(0, "vid_green.png");
        auto* child = new ui::UIWidget();
        child->Init("C", Px(8, 0), Px(8, 16));
        child->SetImage(0, "vid_blue.png");
        EXPECT_TRUE(widget_->AddChild(child));
        child->SetLocalPos(Px(8, 0));
        widget_->SetVideo("dot");
        EXPECT_NE(widget_->video, nullptr);
        widget_->Tick(1.0f / 30.0f);
        return *widget_;
    }
    testkit::Picture Frame()
    {
        if (!Begin(kBlack))
            return {};
        widget_->Render(false);
        End();
        return dev_.Read();
    }

    testkit::MemoryScriptSource files_;
    testkit::RecordingAudio audio_;
    ui::UIVideoWidget* widget_ = nullptr;
};

TEST_F(VideoOffscreenTest, TheClipIsDrawnAtTheWidgetOrWhereItWasAuthoredAndTheChildrenOverIt)
{
    ui::UIVideoWidget& widget = Make();

    // At its own coordinates: where the file puts it, away from the widget.
    widget.renderAtPos = true;
    const testkit::Picture own = Frame();
    const Box authored = BoxOf(own, kRed);
    ASSERT_GE(authored.right, authored.left) << "the clip is drawn";
    EXPECT_EQ(authored.right - authored.left, 7);
    EXPECT_EQ(authored.bottom - authored.top, 7);
    EXPECT_LT(authored.right, 16);
    EXPECT_LT(authored.bottom, 16);

    // Moved to the widget: the same square, shifted by the widget's corner,
    // over the widget's green image; the blue child covers its right part.
    widget.renderAtPos = false;
    const testkit::Picture moved = Frame();
    const Box atWidget = BoxOf(moved, kRed);
    EXPECT_EQ(atWidget.left, authored.left + 32);
    EXPECT_EQ(atWidget.top, authored.top + 16);
    EXPECT_EQ(atWidget.right, 39) << "the child hides the rest of the square";
    EXPECT_EQ(moved.At(authored.left + 32 + 1, authored.top + 17) | 0xFF000000u, kRed) << "over the image";
    EXPECT_EQ(moved.At(authored.right + 32, authored.top + 17) | 0xFF000000u, kBlue) << "under the child";
    EXPECT_EQ(moved.At(33, 31) | 0xFF000000u, kGreen) << "the image beside the clip";
    EXPECT_EQ(moved.At(authored.left + 1, authored.top + 1) | 0xFF000000u, kBlack) << "nothing at the file's place";

    // Pinned, the clip stays where the widget stood when the widget moves.
    widget.SetPinned(true);
    widget.SetScreenPos(Px(0, 40));
    const testkit::Picture pinned = Frame();
    const Box kept = BoxOf(pinned, kRed);
    EXPECT_EQ(kept.left, atWidget.left);
    EXPECT_EQ(kept.top, atWidget.top);
    EXPECT_EQ(pinned.At(1, 41) | 0xFF000000u, kGreen) << "the widget itself moved";
}

} // namespace
