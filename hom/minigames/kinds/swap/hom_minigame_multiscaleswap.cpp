/*
 * Shows the weight of each scale group on one indicator item of the room. SetupPieces picks that
 * item from the list entries without CustomData and sums the weights into totalWeight. After a
 * change, RecomputeGroups either refreshes the display at once or leaves it to Tick, which waits
 * for the moving pieces. ShowGroupValue turns a weight into a fraction and hands it to the part of
 * the indicator that bears the group's name.
 */
#include "hom/minigames/kinds/swap/hom_minigame_multiscaleswap.h"

#include <algorithm>

#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_dial.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_multiscaleswap";
// The widget kinds of a slider and a vertical slider.
constexpr int32_t kSliderKind = 3;
constexpr int32_t kVerSliderKind = 4;

} // namespace

void RegisterMultiScaleSwap(HOMMinigameFactory& factory)
{
    factory.Register("multiscaleswap", &MakeMinigame<HOMMinigameMultiScaleSwap>, true);
}

HOMMinigameMultiScaleSwap::HOMMinigameMultiScaleSwap(HOMRoom* playRoom) : HOMMinigameScaleSwap(playRoom) {}

HOMMinigameMultiScaleSwap::~HOMMinigameMultiScaleSwap() = default;

void HOMMinigameMultiScaleSwap::ReadSettings()
{
    HOMMinigameScaleSwap::ReadSettings();
    const float weight = GetCustomValue("MaxWeight", -1.0f);
    // 0 stands for no maximum, and is also the result for values below 1 and NaN. The upper bound
    // is the largest float below 2^31, so the cast cannot overflow; fractions are cut, 12.7 giving
    // 12.
    maxWeight = weight >= 1.0f ? static_cast<int32_t>(std::min(weight, 2147483520.0f)) : 0;
    normalize = unbalancedGroups && GetCustomFlag("Normalize");
    // Set after the base class has read its settings, so it holds whatever they say.
    sameGroupSwap = true;
    // Normalize wins over MaxWeight when both are given.
    if (normalize && maxWeight >= 1) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "MaxWeight and Normalize parameters do not work together!!";
        maxWeight = 0;
    }
}

void HOMMinigameMultiScaleSwap::SetupPieces()
{
    // Forgotten before each setup, or the item of an earlier one would make the first indicator
    // entry look like a duplicate.
    indicator = nullptr;
    indicatorIsSet = false;
    HOMMinigameScaleSwap::SetupPieces();
    if (itemList)
        for (const ItemListEntry& entry : itemList->entries) {
            if (!entry.customData.empty())
                continue;
            // The first usable item is kept. An entry that is not found or has the wrong kind
            // leaves indicator null, so a later entry can still fill the role.
            if (indicator) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: More than one indicator item '" << entry.item
                                                 << "' exists in itemlist data!!";
                continue;
            }
            HOMItem* item = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
            if (!item) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Could not find itemlist item '" << entry.item
                                                 << "' in room!!";
                continue;
            }
            const std::string kind = item->GetKindName();
            if (util::EqualsNoCase(kind, "widget") || util::EqualsNoCase(kind, "indicatorset")) {
                indicator = item;
                indicatorIsSet = util::EqualsNoCase(kind, "indicatorset");
            } else {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Item '" << entry.item
                                                 << "' is not a correct indicator object, should be 'widget' or "
                                                    "'indicatorset' only!!";
            }
        }
    // Summed in 64 bits and then capped, so many large weights cannot overflow. With no positive
    // total the result is 1, which keeps it usable as a divisor.
    int64_t total = 0;
    for (int32_t weight : weights)
        total += weight;
    totalWeight = total > 0 ? static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)) : 1;
}

void HOMMinigameMultiScaleSwap::RecomputeGroups()
{
    HOMMinigameScaleSwap::RecomputeGroups();
    // With animations, the groups already hold the new weights while the pieces are still on their
    // way, so the display is held back.
    if (itemAnim)
        updatePending = true;
    else
        UpdateIndicators();
}

// The values change once the pieces have arrived.
void HOMMinigameMultiScaleSwap::Tick(float dt)
{
    HOMMinigameScaleSwap::Tick(dt);
    if (!updatePending)
        return;
    // One piece still moving puts off the update of all groups; updatePending stays set and the
    // next Tick tries again.
    for (SWAPPIECE_INFO* piece : pieces)
        if (piece->item && itemAnim && itemAnim->IsAnimatingItem(piece->item, 0))
            return;
    UpdateIndicators();
    updatePending = false;
}

void HOMMinigameMultiScaleSwap::UpdateIndicators()
{
    for (auto item : groups)
        ShowGroupValue(item.value, item.value->currentWeight);
}

void HOMMinigameMultiScaleSwap::ShowGroupValue(SCALEGROUPSWAP_INFO* group, int32_t value)
{
    if (!indicator || !group || group->name.empty())
        return;
    int64_t divisor = totalWeight;
    // Twice the target puts a balanced group in the middle of the scale: with a target of 6,
    // weight 6 shows 0.5 and weight 9 shows 0.75. The doubling is done in 64 bits to avoid
    // overflow.
    if (normalize && group->targetWeight > 0)
        divisor = 2 * static_cast<int64_t>(group->targetWeight);
    else if (maxWeight > 0)
        divisor = maxWeight;
    const float shown = divisor > 0 ? static_cast<float>(static_cast<double>(value) / static_cast<double>(divisor))
                                    : 0.0f;
    if (indicatorIsSet) {
        if (auto* set = dynamic_cast<HOMItemIndicatorSet*>(indicator))
            set->SetValue(group->name, shown, arranging);
        return;
    }
    auto* widget = dynamic_cast<HOMItemWidget*>(indicator);
    // Each group needs a child of its own name in the panel; a group without one is simply not
    // shown.
    ui::UIWidget* child = widget && widget->panel ? widget->panel->FindChild(group->name) : nullptr;
    if (!child)
        return;
    // The casts below are unchecked and rely on the kind alone, so a new case must pair a kind
    // with its own class. Other kinds are left untouched.
    switch (child->GetKind()) {
    case ui::UIProgress::kKind:
        static_cast<ui::UIProgress*>(child)->SetValue(shown, false);
        break;
    case kSliderKind:
    case kVerSliderKind:
        static_cast<ui::UISliderBase*>(child)->SetValue(shown);
        break;
    case ui::UIDialWidget::kKind:
        // The dial is given arranging as well, like the indicator set above; progress bars and
        // sliders get the value without it.
        static_cast<ui::UIDialWidget*>(child)->SetValue(shown, arranging);
        break;
    default:
        break;
    }
}

} // namespace hom
