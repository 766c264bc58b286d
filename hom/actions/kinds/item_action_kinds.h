#pragma once
// The item action kinds: fades, scales and glows; attributes, states and
// animations; motion, motion effects and gear trains. Registered with the
// action factory at start-up, before the first action list runs.
namespace hom {

void RegisterItemActionKinds();

} // namespace hom
