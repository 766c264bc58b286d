#pragma once
// The records a minigame holds by owning pointer in a list: each deleted,
// then the list emptied.
namespace hom {

template <typename List> void DeleteOwned(List& owned)
{
    for (auto* record : owned)
        delete record;
    owned.clear();
}

} // namespace hom
