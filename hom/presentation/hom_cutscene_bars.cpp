#include "hom/presentation/hom_cutscene_bars.h"

#include <algorithm>

#include "engine/math/colour.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_text.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/tables/noninteractive_scenes_data.h"

namespace hom {

namespace {

// Above this the newest request's texts show.
constexpr float kTextLevel = 0.95f;
// The band between these counts as fully shown.
constexpr float kShownLow = 0.99999f;
constexpr float kShownHigh = 1.00001f;

std::unique_ptr<ui::UIText> MakeText()
{
    auto text = std::make_unique<ui::UIText>();
    text->SetFont(NonInteractiveScenesInfo::kDefaultFont);
    text->hAlign = ui::UIText::kHCentre;
    text->vAlign = ui::UIText::kVCentre;
    // The scene table's texts are shown as they are written.
    text->localize = false;
    return text;
}

// Draws a band's text, given its font, rectangle and text afresh every frame.
void DrawText(ui::UIText* element, const std::string& text, const std::string& font, const math::Vec2& position,
              const math::Vec2& size)
{
    if (!element || text.empty())
        return;
    element->SetFont(font);
    element->SetRect(position, size);
    element->SetText(util::Utf8ToWide(text));
    element->Render(math::Vec2(0.0f, 0.0f), 1.0f);
}

} // namespace

HOMCutsceneBars& HOMCutsceneBars::Get()
{
    static HOMCutsceneBars bars;
    return bars;
}

HOMCutsceneBars::HOMCutsceneBars() = default;

HOMCutsceneBars::~HOMCutsceneBars() = default;

void HOMCutsceneBars::Add(HOMItem* requester, const NonInteractiveScenesInfo* scene)
{
    const auto listed = [requester](const Request& r) { return r.requester == requester; };
    if (std::any_of(requests.begin(), requests.end(), listed))
        return;
    requests.push_back({scene, requester});
    if (scene && !scene->TextTop.empty() && !topText)
        topText = MakeText();
    if (scene && !scene->TextBottom.empty() && !bottomText)
        bottomText = MakeText();
}

void HOMCutsceneBars::Remove(const HOMItem* requester)
{
    std::erase_if(requests, [requester](const Request& r) { return r.requester == requester; });
}

void HOMCutsceneBars::Reset()
{
    requests.clear();
    fadeLevel = 0.0f;
    holdLeft_ = 0.0f;
}

void HOMCutsceneBars::Update(float dt)
{
    if (!requests.empty()) {
        holdLeft_ = holdTime;
        fadeLevel = std::min(fadeLevel + fadeRate * dt, 1.0f);
        return;
    }
    if (holdLeft_ > 0.0f) {
        holdLeft_ -= dt;
        return;
    }
    fadeLevel = std::max(fadeLevel - 2.0f * fadeRate * dt, 0.0f);
}

void HOMCutsceneBars::Render()
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !(fadeLevel > 0.0f))
        return;
    const math::Vec2 size(1.0f, barHeight);
    const math::Vec2 top(0.0f, 0.0f);
    const math::Vec2 bottom(0.0f, 1.0f - barHeight);
    if (drawBars) {
        const uint32_t colour = math::MakeARGB(0.0f, 0.0f, 0.0f, fadeLevel);
        const math::Vec2 uv0(0.0f, 0.0f);
        const math::Vec2 uv1(1.0f, 1.0f);
        Graphics::BuildQuad(top, size, uv0, uv1, colour, vertices_);
        Graphics::BuildQuad(bottom, size, uv0, uv1, colour, vertices_ + Graphics::kQuadVertexCount);
        graphics->SetTexture(0, nullptr);
        graphics->DrawArray(vertices_, 2 * Graphics::kQuadVertexCount, kPrimTriangleList);
    }
    if (!(fadeLevel > kTextLevel) || requests.empty())
        return;
    const NonInteractiveScenesInfo* scene = requests.back().scene;
    if (!scene)
        return;
    DrawText(topText.get(), scene->TextTop, scene->FontTop, top, size);
    DrawText(bottomText.get(), scene->TextBottom, scene->FontBottom, bottom, size);
}

void HOMCutsceneBars::SkipVideos(bool force)
{
    // The list is read again after each request.
    for (size_t i = 0; i < requests.size(); ++i) {
        HOMItem* item = requests[i].requester;
        if (!HOMItemRegistry::Get().Contains(item) || !util::EqualsNoCase(item->GetKindName(), "video"))
            continue;
        VideoSkipFlags* player = CutsceneBarVideos::Current().Player(item);
        if (player && (player->canSkip || force))
            player->skipRequested = true;
    }
}

void HOMCutsceneBars::SkipWhenShown()
{
    if (!requests.empty() && fadeLevel >= kShownLow && fadeLevel <= kShownHigh)
        SkipVideos(forceSkip);
}

bool HOMCutsceneBars::OnKey(uint32_t key)
{
    if (!anyKeySkips && (skipKey == 0 || skipKey != key))
        return false;
    SkipWhenShown();
    return true;
}

bool HOMCutsceneBars::OnClick()
{
    if (!clickSkips)
        return false;
    SkipWhenShown();
    return true;
}

} // namespace hom
