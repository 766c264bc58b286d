/*
 * Shows the hovered map area's picture by cross-fading between two sprites, front_ for the picture
 * shown and back_ for the next. WyrMapPreview picks the picture's name and passes it to the helper
 * widget, where it waits in pending_ until Tick acts on it. Tick does one thing at a time: it
 * finishes a fade, then waits out the clearing delay, then takes up the pending name. Requests
 * made meanwhile overwrite each other, so the latest wins.
 */
#include "game/states/wyr_map_preview.h"

#include "engine/math/colour.h"
#include "engine/util/string_utils.h"
#include "hom/map/hom_map_data.h"
#include "hom/map/hom_map_state.h"

namespace {

// Counters wait at -1 while they are not running.
constexpr float kIdle = -1.0f;

void Stop(math::Counter& counter) { counter.duration = counter.remaining = kIdle; }
// A counter at exactly 0 still counts as running, so Tick gets to see it expire before stopping
// it.
bool Running(const math::Counter& counter) { return counter.remaining >= 0.0f; }

} // namespace

WyrMapPreviewHelper::WyrMapPreviewHelper() : UIWidget(nullptr, kName)
{
    Stop(fade_);
    Stop(clearDelay_);
}

WyrMapPreviewHelper::~WyrMapPreviewHelper() = default;

void WyrMapPreviewHelper::SetPreviewImage(const std::string& name)
{
    if (!name.empty()) {
        pending_ = name;
        // If the pointer leaves an area and reaches the next after 0.4 s, the 1 s delay is dropped
        // here and the new picture replaces the pending clear.
        Stop(clearDelay_);
        return;
    }
    pending_ = kNoPicture;
    clearDelay_.Start(kClearDelay);
}

void WyrMapPreviewHelper::Load(ui::UISprite& sprite, std::string& slot, const std::string& name)
{
    slot = name;
    if (name.empty())
        sprite.Release();
    else
        sprite.Create(name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
}

bool WyrMapPreviewHelper::Tick(float dt)
{
    const bool shown = UIWidget::Tick(dt);
    if (Running(fade_)) {
        fade_.Advance(dt);
        if (fade_.IsExpired()) {
            // The names move with their sprites. The old picture now sits in back_, which is not
            // drawn outside a fade, until the next Load replaces it.
            std::swap(front_, back_);
            std::swap(frontName_, backName_);
            Stop(fade_);
        }
    } else if (Running(clearDelay_)) {
        clearDelay_.Advance(dt);
        if (clearDelay_.IsExpired())
            Stop(clearDelay_);
    } else if (!pending_.empty()) {
        if (pending_ == kNoPicture) {
            Load(back_, backName_, "");
            fade_.Start(kFadeTime);
        } else if (!util::EqualsNoCase(pending_, frontName_)) {
            Load(back_, backName_, pending_);
            fade_.Start(kFadeTime);
        }
        // Also drops a request for the picture already in front, which needs no fade.
        pending_.clear();
    }
    front_.Tick(dt);
    back_.Tick(dt);
    return shown;
}

void WyrMapPreviewHelper::ApplyMapView()
{
    if (!map_)
        return;
    // A map scale of 0 or less is not used; the widget keeps the scale it has.
    SetRenderTransform(map_->position, map_->scale > 0.0f ? map_->scale : renderScale);
}

void WyrMapPreviewHelper::DrawPicture(ui::UISprite& sprite, float alpha)
{
    if (!sprite.HasImage() || alpha <= 0.0f)
        return;
    DrawStateSprite(sprite, math::MakeARGB(1.0f, 1.0f, 1.0f, alpha), GetPos());
}

void WyrMapPreviewHelper::DrawBackground()
{
    ApplyMapView();
    if (Running(fade_)) {
        // At a progress of 0.25 the old picture is drawn at 0.75 and the new one at 0.25.
        const float p = fade_.GetProgress();
        DrawPicture(front_, 1.0f - p);
        DrawPicture(back_, p);
        return;
    }
    DrawPicture(front_, 1.0f);
}

WyrMapPreview::WyrMapPreview(hom::HOMMapState* map) : HOMMapPreview(map), map_(map) {}

// The helper can outlive this object in the widget tree, so its map pointer is cleared first.
WyrMapPreview::~WyrMapPreview() { UnbindWidget(); }

void WyrMapPreview::BindWidget(ui::UIWidget* panel)
{
    ui::UIWidget* place = panel ? panel->FindChild("map_preview") : nullptr;
    if (!place)
        return;
    helper_ = dynamic_cast<WyrMapPreviewHelper*>(place->FindChild(WyrMapPreviewHelper::kName));
    if (!helper_) {
        auto* made = new WyrMapPreviewHelper();
        made->Init(WyrMapPreviewHelper::kName, math::Vec2(0.0f, 0.0f), place->GetSize());
        // Once added, the widget belongs to the tree; if refused, it is still ours to delete.
        if (!place->AddChild(made)) {
            delete made;
            return;
        }
        // Made at the screen's corner: it covers its place from there on.
        made->SetLocalPos(math::Vec2(0.0f, 0.0f));
        helper_ = made;
    }
    // The place stays shown: an empty picture draws nothing.
    place->SetVisible(true);
    helper_->SetMap(map_);
    Refresh();
}

void WyrMapPreview::UnbindWidget()
{
    if (helper_)
        helper_->SetMap(nullptr);
    helper_ = nullptr;
}

void WyrMapPreview::Refresh()
{
    if (!helper_)
        return;
    const hom::MapAreaInfo* area = Current();
    std::string picture;
    // A locked area without a locked picture falls through to its normal one. With no area the
    // name stays empty, which starts the delayed clearing.
    if (area && Owner()->IsAreaLocked(area))
        picture = area->PreviewLocked.Select();
    if (area && picture.empty())
        picture = area->Preview.Select();
    helper_->SetPreviewImage(picture);
}

void WyrMapPreview::Update(float /*dt*/)
{
    if (helper_)
        helper_->ApplyMapView();
}
