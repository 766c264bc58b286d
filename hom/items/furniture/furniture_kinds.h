#pragma once
// Registers the room furniture with the factories: the item kinds "book",
// "widget", "indicator", "indicatorset" and "indicatordist", and the action
// that sets an indicator. The policy object does once its data is loaded.
namespace hom {

class HOMActionFactory;
class HOMItemFactory;

void RegisterFurnitureKinds(HOMItemFactory& items, HOMActionFactory& actions);

} // namespace hom
