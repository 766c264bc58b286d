/*
 * Steers eyes between the pointer and a minigame's clickable items. SetEyes reads the parameters
 * and starts the timer; Update runs it down and, once it expires, gathers the items, picks a
 * target and calls Look, which restarts the timer with the wait before the next choice. The two
 * registered makers differ in whether hidden items are left out.
 */
#include "game/minigames/wyr_crazy_eyes.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"

namespace {

constexpr const char* kLog = "wyr_crazy_eyes";

vfx::VFXEyeBehavior* MakeAll() { return new WyrCrazyEyes(false); }
vfx::VFXEyeBehavior* MakeShown() { return new WyrCrazyEyes(true); }

// The number under the key, else the fallback; what is there but no
// finite number, or outside the bounds, is logged and gives the fallback.
float ReadNumber(const num::ParamSet& params, const std::string& text, const char* key, float fallback, float floor,
                 float ceiling)
{
    const num::ParamSet::ParamSetData* entry = params.Find(key);
    if (!entry)
        return fallback;
    const bool number = entry->type == num::ParamSet::ParamSetData::kNumber && std::isfinite(entry->number);
    if (number && entry->number >= floor && entry->number <= ceiling)
        return entry->number;
    LOG_MSG(util::MSG_BADDATA, kLog) << "eye setting " << key << " = '"
                                     << (number ? std::to_string(entry->number) : entry->text) << "' in '" << text
                                     << "' cannot be used; " << fallback << " is used";
    return fallback;
}

float Distance(const math::Vec2& a, const math::Vec2& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

void RegisterCrazyEyes()
{
    vfx::VFXEyeBehaviorFactory& factory = vfx::VFXEyeBehaviorFactory::Get();
    factory.Register(WyrCrazyEyes::kKey, &MakeAll);
    factory.Register(WyrCrazyEyes::kSelectionKey, &MakeShown);
}

WyrCrazyEyes::~WyrCrazyEyes() = default;

void WyrCrazyEyes::ReadParams(const std::string& text)
{
    const num::ParamSet params(text);
    // A rate too small to wait on is the data's slip for the default.
    rate = ReadNumber(params, text, "rate", kDefaultRate, -std::numeric_limits<float>::max(), kLongestRate);
    // The lower bound given above lets small and negative numbers through to this test: rate 0 or
    // -3 ends here and becomes 2. A rate of 61 is already refused by the upper bound and becomes 2
    // there.
    if (rate < kSmallestRate) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "eye setting rate = '" << rate << "' in '" << text
                                         << "' cannot be used; " << kDefaultRate << " is used";
        rate = kDefaultRate;
    }
    threshold = ReadNumber(params, text, "threshold", kDefaultThreshold, -std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::max());
}

void WyrCrazyEyes::SetEyes(vfx::VFXEyes* eyes)
{
    Eyes = eyes;
    // Params is read at this point, so it has to be filled in before the eyes are set. The timer
    // comes after it because it runs for the rate just read.
    ReadParams(Params);
    Timer.Start(rate);
}

void WyrCrazyEyes::Look(const math::Vec2& point, float wait)
{
    if (Eyes)
        Eyes->LookAt(point, false);
    // The timer restarts even without eyes, so Update keeps its pace and does not choose again on
    // every frame.
    Timer.Start(wait);
}

void WyrCrazyEyes::Update(float dt)
{
    if (!minigame)
        return;
    Timer.Advance(dt);
    if (Timer.remaining > 0.0f)
        return;
    const math::Vec2 pointer = input::Mouse::Instance().pointers[0].position;
    std::vector<hom::HOMItem*> items;
    minigame->GetItems(items, hom::HOMMinigameBase::kItemClickable, true,
                       skipHidden ? hom::HOMMinigameBase::kItemLeftOut : 0);
    if (items.empty()) {
        Look(pointer, rate);
        return;
    }
    hom::HOMItem* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (hom::HOMItem* item : items) {
        const float d = Distance(item->GetCenter(true), pointer);
        // The first item in list order under the pointer wins, even if another item's centre is
        // nearer. The wait is then the plain rate, not scaled by distance.
        if (item->HitTest(pointer)) {
            Look(item->GetCenter(true), rate);
            return;
        }
        if (!nearest || d < nearestDistance) {
            nearest = item;
            nearestDistance = d;
        }
    }
    // Half the average of the item's two sides stands for its radius. An item of 0.2 by 0.1 has a
    // reach of 0.075, so with the default threshold the pointer counts as near up to 0.175 from
    // its centre.
    const float reach = (nearest->size.x + nearest->size.y) * 0.25f;
    // With rate 2 and a distance of 0.5 the next choice comes after one second.
    const float wait = rate * nearestDistance;
    if (nearestDistance > threshold + reach) {
        // One index more than there are items stands for the pointer: with three items, 0 to 2
        // pick an item and 3 picks the pointer.
        const size_t pick = static_cast<size_t>(math::CrtRand()) % (items.size() + 1);
        Look(pick < items.size() ? items[pick]->GetCenter(true) : pointer, wait);
        return;
    }
    Look(math::CrtRand() % 2 == 0 ? pointer : nearest->GetCenter(true), wait);
}
