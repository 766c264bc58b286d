/*
 * Keeps one companion creature on a widget and drives its animation by mood. A record name reaches
 * SetKind from a caller or, through LoadFromSave, from the profile, and replaces the creature.
 * When an action ends, the callback picks the next mood from the enabled flag and the display's
 * hint state, so a single action needs no follow-up call.
 */
#include "game/hud/wyr_elsin_widget.h"

#include "engine/pet/pet.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "game/data/wyr_tunables.h"
#include "game/hud/wyr_elsin.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/save/hom_game_rms.h"

namespace {

constexpr const char* kLogTag = "wyr_elsin";
constexpr const char* kIdleAction = "idle";
constexpr const char* kInactiveAction = "inactive";
constexpr const char* kCastingAction = "casting";

// Set by the newest widget built, even while an older one is still alive.
WyrElsinWidget* current = nullptr;

bool HasProfile(HOMGameRMS* store) { return store && store->GetCurrentProfile(); }

} // namespace

WyrElsinWidget* WyrElsinWidget::Get() { return current; }

WyrElsinWidget::WyrElsinWidget(ui::UIWidget* parent, const std::string& name)
    : UIWidget(parent, name), scale_(WyrTunables::GetHintPetScale())
{
    current = this;
}

WyrElsinWidget::~WyrElsinWidget()
{
    // A newer widget may have taken the pointer already; the older one must not clear it.
    if (current == this)
        current = nullptr;
    companion_.reset();
}

bool WyrElsinWidget::Tick(float dt)
{
    if (!UIWidget::Tick(dt))
        return false;
    if (companion_)
        companion_->Update(frozen ? 0.0f : dt);
    return true;
}

bool WyrElsinWidget::Render(bool force)
{
    const bool drawn = UIWidget::Render(force);
    if (!drawn || !companion_)
        return drawn;
    // A widget at (100, 50) of size 40 by 60 puts the feet at (120, 110).
    const math::Vec2 foot(GetPos().x + GetSize().x * 0.5f, GetPos().y + GetSize().y);
    companion_->position = foot;
    companion_->body.position = foot;
    companion_->Render({0.0f, 0.0f}, scale_);
    return true;
}

bool WyrElsinWidget::ContainsPoint(const math::Vec2& point)
{
    return UIWidget::ContainsPoint(point) || (companion_ && companion_->HitTest(point));
}

void WyrElsinWidget::SetKind(const std::string& recordName)
{
    // The old creature goes first, so an unknown name ends with no companion and not with the old
    // one.
    companion_.reset();
    if (!util::EqualsNoCase(recordName, kNone)) {
        companion_.reset(pet::Pet::CreatePet(recordName));
        if (!companion_) {
            LOG_MSG(util::MSG_BADDATA, kLogTag)
                << "The companion \"" << recordName << "\" (" << kSaveSet << "/" << kSaveKey
                << ") names no companion record of a known class: no companion";
        } else {
            // The callback is set before SetMood starts the first action, so that action's end is
            // heard too.
            companion_->SetAnimationCallback(&OnAnimationEnd, this);
            companion_->SetMode(0);
            SetMood(enabled_ ? kIdle : kInactive);
        }
    }
    StoreKind(recordName);
}

void WyrElsinWidget::StoreKind(const std::string& recordName)
{
    if (HOMGameRMS* store = HOMGameRMS::Get(); HasProfile(store))
        store->GetStringData().Set(kSaveSet, kSaveKey, recordName, {});
}

void WyrElsinWidget::LoadFromSave(bool enabled)
{
    std::string name = kNone;
    if (HOMGameRMS* store = HOMGameRMS::Get(); HasProfile(store)) {
        std::string saved;
        if (store->GetStringData().Get(kSaveSet, kSaveKey, &saved, nullptr, nullptr, GenStringData::kKeep))
            name = saved;
    }
    // Must come before SetKind, which picks the first mood from it.
    enabled_ = enabled;
    // SetKind writes the name back: a profile without an entry holds "none" afterwards.
    SetKind(name);
}

void WyrElsinWidget::StartAction(const std::string& name)
{
    // Needs a companion; SetMood and PlayAction check for one before they call.
    companion_->StartAction(name, nullptr, 0, false);
    companion_->Update(0.0f);
}

void WyrElsinWidget::SetMood(int32_t mood)
{
    // Kept even without a companion or when out of range, so GetMood tells the last mood asked
    // for, not what is playing.
    mood_ = mood;
    if (!companion_ || mood < kIdle || mood > kCasting)
        return;
    // A creature of another class gives null here and plays its moods without head tracking.
    auto* elsin = dynamic_cast<WyrElsin*>(companion_.get());
    if (mood == kIdle) {
        // Turned on, tracking keeps the head's turn: an idle companion
        // looking at the pointer goes on looking.
        if (elsin)
            elsin->SetHeadTracking(true);
        StartAction(kIdleAction);
        return;
    }
    if (elsin)
        elsin->SetHeadTracking(false);
    StartAction(mood == kInactive ? kInactiveAction : kCastingAction);
}

void WyrElsinWidget::PlayAction(const std::string& name, bool tracking)
{
    if (!companion_)
        return;
    if (auto* elsin = dynamic_cast<WyrElsin*>(companion_.get()))
        elsin->SetHeadTracking(tracking);
    StartAction(name);
}

// The action playing has ended: back to idle while a hint waits, else to
// the recharging look.
bool WyrElsinWidget::OnAnimationEnd(std::string /*actionName*/, void* self)
{
    auto* widget = static_cast<WyrElsinWidget*>(self);
    const WyrGameUI* hud = WyrGameUI::Get();
    widget->SetMood(widget->enabled_ && hud && hud->IsHintReady() ? kIdle : kInactive);
    return true;
}
