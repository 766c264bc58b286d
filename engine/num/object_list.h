#pragma once
// An owning list of objects that its owner walks by index; additions and
// removals made during a walk wait until the walk ends.
#include <cstdint>
#include <utility>
#include <vector>

namespace num {

// The untyped list shared by every ObjectList instantiation.
class ObjectListBase {
public:
    ObjectListBase(const ObjectListBase&) = delete;
    ObjectListBase& operator=(const ObjectListBase&) = delete;

    void BeginWalk() { walking_ = true; }
    uint32_t Count() const { return static_cast<uint32_t>(items_.size()); }

    // Owners that pick or draw from the list read this; the list itself
    // does not.
    bool enabled = true;

protected:
    using Deleter = void (*)(void* item);

    explicit ObjectListBase(bool ownsItems) : ownsItems_(ownsItems) {}
    ~ObjectListBase() = default;

    void AddItem(void* item);
    bool RemoveItem(void* item, bool deleteItem, Deleter deleter);
    void ClearItems(Deleter deleter);
    void EndWalk(Deleter deleter);
    void* At(uint32_t index) const { return items_[index]; }

private:
    std::vector<void*> items_;
    std::vector<void*> queuedAdditions_;
    std::vector<std::pair<void*, bool>> queuedRemovals_;
    bool ownsItems_;
    bool walking_ = false;
};

// Holds T* items, deleted through T's (virtual) destructor when owned.
template <typename T> class ObjectList : public ObjectListBase {
public:
    explicit ObjectList(bool ownsItems) : ObjectListBase(ownsItems) {}
    ~ObjectList() { ClearItems(&Delete); }

    void Add(T* item) { AddItem(item); }
    // Searches from the last item; false when the item is not held.
    bool Remove(T* item, bool deleteItem) { return RemoveItem(item, deleteItem, &Delete); }
    void Clear() { ClearItems(&Delete); }
    // Applies the additions, then the removals, queued during the walk.
    void EndWalk() { ObjectListBase::EndWalk(&Delete); }

    T* operator[](uint32_t index) const { return static_cast<T*>(At(index)); }

private:
    static void Delete(void* item) { delete static_cast<T*>(item); }
};

} // namespace num
