// The scroll-list workload: two lists of one layout (a column of cells,
// five in view), one of 10 items and one of 10,000, scrolled by half a row
// every frame, back to the top at the end, and drawn. A list
// shows its items through a few recycled slots, so the work per frame
// (draw calls, slots refilled, CPU time) must not grow with the item
// count: the list of 10 is the floor the big one is compared with.
//
// Drawing goes to a renderer that only counts what it is asked to draw,
// so the figures are the engine's own work, without a driver's.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_widget.h"
#include "tools/bench/bench.h"

namespace {

constexpr int kRounds = 3;
constexpr int kFrames = 3000;
constexpr float kFrameTime = 1.0f / 60.0f;

// Draw calls and triangles asked for; every image loads as a 64 x 64
// picture with no pixels.
class CountingGraphics : public Graphics {
public:
    CountingGraphics()
    {
        SetSize(1366, 768);
        SetInstance(this);
    }
    ~CountingGraphics() override { SetInstance(nullptr); }

    bool InitAPI() override { return true; }
    bool InitDevice(uint32_t, uint32_t, bool, int32_t) override { return true; }
    void InitSurfaces() override {}
    void* GetPlatformHandle() const override { return nullptr; }
    void SelectWideResolution(uint32_t&, uint32_t&, bool) override {}
    void Select4x3Resolution(uint32_t&, uint32_t&, bool) override {}
    bool Shutdown() override { return true; }
    bool ReleaseDevice() override { return true; }
    bool ResetDevice(uint32_t, uint32_t, bool) override { return true; }
    bool BeginScene() override { return true; }
    void EndScene() override {}
    void Clear(uint32_t, float, uint32_t, bool, bool, bool) override {}
    bool Present() override { return true; }
    void SetDefaultStates() override {}
    void SetDefaultTextureStages() override {}
    void SetStageState(uint32_t, uint32_t, uint32_t) override {}
    void SetRenderState(uint32_t, uint32_t) override {}
    void SetTexture(uint32_t, Image*) override {}
    void SetAddressMode(uint32_t, bool, bool) override {}
    void SetTransform(uint32_t, const math::Matrix4&) override {}
    void SetViewport(const Viewport&) override {}
    void DrawArray(ScreenVertex*, uint32_t count, uint32_t) override { Count(count); }
    void DrawIndexed(ScreenVertex*, uint32_t, const uint16_t*, uint32_t indexCount, uint32_t) override
    {
        Count(indexCount);
    }
    void DrawIndexedTwoTextures(ScreenVertex2*, uint32_t, const uint16_t*, uint32_t indexCount, uint32_t) override
    {
        Count(indexCount);
    }
    void DrawArrayUP(SceneVertex*, uint32_t count, uint32_t) override { Count(count); }
    void DrawIndexedUP(SceneVertex*, uint32_t, const uint16_t*, uint32_t indexCount, uint32_t) override
    {
        Count(indexCount);
    }
    void SetStencil(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void DisableStencil() override {}
    Image* LoadImage(const std::string&) override
    {
        auto* image = new Image();
        image->width = image->height = 64;
        return image;
    }
    Image* LoadImageFromMemory(const uint8_t*, uint32_t) override { return nullptr; }
    DynamicImage* CreateDynamicImage(uint32_t, uint32_t, uint32_t) override { return nullptr; }
    Font* CreateFont(const std::string&) override { return nullptr; }
    TheoraStream* CreateVideoImage(const std::string&) override { return nullptr; }

private:
    void Count(uint32_t vertices)
    {
        ++frameDrawCalls;
        framePrimitives += vertices / 3;
    }
};

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double cpuPerFrame = 0.0; // seconds
    double drawCalls = 0.0;   // per frame
    double fills = 0.0;       // slots refilled per frame
    double setup = 0.0;       // seconds to add the items and lay out
};

// One round: a list of `count` items in a panel, scrolled and drawn.
Figures Round(int32_t count)
{
    std::vector<int> values(static_cast<size_t>(count));
    int64_t fills = 0;
    ui::UIWidget root;
    root.Init("Root", math::Vec2(), math::Vec2(1.0f, 1.0f));
    auto* cell = new ui::UIWidget();
    cell->Init("Cell", math::Vec2(), math::Vec2(0.2f, 0.05f));
    cell->SetImage(ui::UIWidget::kMouseNone, "cell.png");
    root.AddChild(cell);
    auto* list = new ui::UIScrollList(nullptr, "",
                                      ui::UIScrollList::kCanScrollVert | ui::UIScrollList::kSmoothScroll);
    list->Init("List", math::Vec2(0.1f, 0.1f), math::Vec2(0.2f, 0.25f));
    root.AddChild(list);
    list->colC = 1;
    list->SetControlName(ui::UIScrollList::kSample, "Cell");
    list->SetItemCallback(
        ui::UIScrollList::kFill,
        [](ui::UIScrollList*, ui::UIWidget* slot, void* value, void* counter) {
            ++*static_cast<int64_t*>(counter);
            slot->SetTextFormat("%d", *static_cast<int*>(value));
        },
        &fills);

    Figures figures;
    const double setupStart = CpuSeconds();
    for (int& value : values)
        list->AddItem(&value, -1, nullptr);
    list->Tick(0.0f);
    figures.setup = CpuSeconds() - setupStart;

    Graphics* graphics = Graphics::Get();
    const float halfRow = 0.5f * (list->CellSize().y + list->Spacing().y);
    const float range = std::max(list->ScrollRange().y, halfRow);
    float offset = 0.0f;
    int64_t drawCalls = 0;
    fills = 0;
    const double start = CpuSeconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        offset = offset + halfRow > range ? 0.0f : offset + halfRow;
        list->SetVertPosition(offset / range, true);
        root.Tick(kFrameTime);
        graphics->frameDrawCalls = 0;
        root.Render(false);
        drawCalls += graphics->frameDrawCalls;
    }
    figures.cpuPerFrame = (CpuSeconds() - start) / kFrames;
    figures.drawCalls = static_cast<double>(drawCalls) / kFrames;
    figures.fills = static_cast<double>(fills) / kFrames;
    return figures;
}

int RunScrollList(const std::vector<std::string>&)
{
    CountingGraphics graphics;
    const int32_t counts[] = {10, 10000};
    Figures medians[2];
    for (int which = 0; which < 2; ++which) {
        std::vector<double> cpu, calls, fills, setup;
        for (int round = 0; round < kRounds; ++round) {
            const Figures f = Round(counts[which]);
            cpu.push_back(f.cpuPerFrame);
            calls.push_back(f.drawCalls);
            fills.push_back(f.fills);
            setup.push_back(f.setup);
        }
        medians[which] = {Median(cpu), Median(calls), Median(fills), Median(setup)};
        std::printf("scrolllist: %5d items: %.2f us cpu, %.1f draw calls, %.2f slots refilled per frame; "
                    "%.2f ms to add the items (medians of %d, %d frames)\n",
                    counts[which], medians[which].cpuPerFrame * 1e6, medians[which].drawCalls,
                    medians[which].fills, medians[which].setup * 1e3, kRounds, kFrames);
    }
    std::printf("scrolllist: 10,000 items cost %.2f of the 10-item floor per frame (cpu), %.2f (draw calls)\n",
                medians[1].cpuPerFrame / medians[0].cpuPerFrame, medians[1].drawCalls / medians[0].drawCalls);
    return 0;
}

const bench::Registrar kScrollList("scrolllist",
                                   "scroll lists of 10 and 10,000 items, beside each other, work per frame",
                                   &RunScrollList);

} // namespace
