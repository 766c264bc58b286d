#pragma once
// Registers the room furniture with the item factory: the kinds "book",
// "widget", "indicator", "indicatorset" and "indicatordist" (the action that
// sets an indicator is actions/kinds/indicator_action.h). The policy object
// does once its data is loaded.
namespace hom {

class HOMItemFactory;

void RegisterFurnitureKinds(HOMItemFactory& items);

} // namespace hom
