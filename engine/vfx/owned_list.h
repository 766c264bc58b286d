#pragma once
// Lists of owned effect parts (shapes, lights, handles) that their owner
// takes single parts out of by address.
#include <algorithm>
#include <memory>
#include <vector>

namespace vfx {

template <typename T> auto FindOwned(const std::vector<std::unique_ptr<T>>& list, const T* entry)
{
    return std::find_if(list.begin(), list.end(),
                        [entry](const std::unique_ptr<T>& held) { return held.get() == entry; });
}

template <typename T> bool HoldsOwned(const std::vector<std::unique_ptr<T>>& list, const T* entry)
{
    return FindOwned(list, entry) != list.end();
}

// Deletes the list's entry of that address; false when it holds none.
template <typename T> bool EraseOwned(std::vector<std::unique_ptr<T>>& list, const T* entry)
{
    const auto found = FindOwned(list, entry);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace vfx
