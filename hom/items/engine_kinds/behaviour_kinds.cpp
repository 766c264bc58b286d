#include "hom/items/engine_kinds/behaviour_kinds.h"

#include "hom/items/engine_kinds/hom_item_animsprite.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_click_zone.h"
#include "hom/items/kinds/hom_item_colormix.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/items/kinds/hom_item_eyes.h"
#include "hom/items/kinds/hom_item_scroll.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/items/kinds/hom_item_zoom.h"

namespace hom {

namespace {

template <typename Kind> HOMItem* Make(HOMRoom* room) { return new Kind(room); }

} // namespace

void RegisterBehaviourKinds(HOMItemFactory& factory)
{
    factory.AddKind("clickzone", &Make<HOMItemClickZone>);
    factory.AddKind("effect", &Make<HOMItemEffect>);
    factory.AddKind("animsprite", &Make<HOMItemAnimSprite>);
    factory.AddKind("zoom", &Make<HOMItemZoom>);
    factory.AddKind("text", &Make<HOMItemText>);
    factory.AddKind("font", &Make<HOMItemText>);
    factory.AddKind("colormix", &Make<HOMItemColorMix>);
    factory.AddKind("eyes", &Make<HOMItemEyes>);
    factory.AddKind("scroll", &Make<HOMItemScroll>);
}

} // namespace hom
