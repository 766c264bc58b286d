#include "engine/num/object_list.h"

#include <cstddef>

namespace num {

void ObjectListBase::AddItem(void* item)
{
    (walking_ ? queuedAdditions_ : items_).push_back(item);
}

bool ObjectListBase::RemoveItem(void* item, bool deleteItem, Deleter deleter)
{
    if (!item)
        return false;
    for (size_t i = items_.size(); i-- > 0;) {
        if (items_[i] != item)
            continue;
        if (walking_) {
            queuedRemovals_.emplace_back(item, deleteItem);
            return true;
        }
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        if (deleteItem && ownsItems_)
            deleter(item);
        return true;
    }
    return false;
}

// The items are taken out before they are deleted, so a destructor that
// reaches back into the list finds it already empty.
void ObjectListBase::ClearItems(Deleter deleter)
{
    std::vector<void*> items;
    items.swap(items_);
    if (!ownsItems_)
        return;
    for (void* item : items) {
        if (item)
            deleter(item);
    }
}

void ObjectListBase::EndWalk(Deleter deleter)
{
    if (!walking_)
        return;
    walking_ = false;
    items_.insert(items_.end(), queuedAdditions_.begin(), queuedAdditions_.end());
    queuedAdditions_.clear();
    std::vector<std::pair<void*, bool>> removals;
    removals.swap(queuedRemovals_);
    for (const auto& [item, deleteItem] : removals)
        RemoveItem(item, deleteItem, deleter);
}

} // namespace num
