/*
 * Reads a number from the row and hands it to the action's item, as a single indicator or as a
 * set, reporting the row when either the number or the item does not fit.
 */
#include "hom/actions/kinds/indicator_action.h"

#include <cmath>
#include <cstdlib>

#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/items/furniture/hom_item_widget.h"

namespace hom {

void HOMActionSetIndicator::Execute()
{
    done = true;
    const char* begin = row->Var1.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    // Text without a leading number leaves end at begin. "0.5x" passes as 0.5, while "nan", "inf"
    // and numbers too large for a float are refused.
    if (Refused(end == begin || !std::isfinite(value), *row, " Set Indicator needs a number in Var1!"))
        return;
    const bool instant = IsYes(row->Var3);
    // A missing item fails both casts as well and ends in the report below.
    if (auto* indicator = dynamic_cast<HOMItemIndicator*>(item))
        indicator->SetValue(value, instant);
    else if (auto* set = dynamic_cast<HOMItemIndicatorSet*>(item))
        set->SetValue(row->Var2, value, instant);
    else
        ReportRow(*row, " Set Indicator needs an indicator item!");
}

void RegisterIndicatorAction(HOMActionFactory& factory)
{
    factory.RegisterAction("SET_INDICATOR", &MakeKind<HOMActionSetIndicator>, true);
}

} // namespace hom
