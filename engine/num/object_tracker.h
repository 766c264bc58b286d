#pragma once
// A list of distinct pointers; derived classes hear of every pointer that is
// added or removed.
#include <cstddef>
#include <vector>

namespace num {

// T is a pointer type.
template <typename T> class ObjectTracker {
public:
    ObjectTracker() = default;
    ObjectTracker(const ObjectTracker&) = delete;
    ObjectTracker& operator=(const ObjectTracker&) = delete;
    virtual ~ObjectTracker() = default;

    void Track(T item)
    {
        if (LastIndexOf(item) != kNone)
            return;
        items_.push_back(item);
        OnTracked(item);
    }

    void Untrack(T item)
    {
        if (LastIndexOf(item) == kNone)
            return;
        OnUntracked(item);
        // Searched again: the hook may have changed the list.
        const size_t index = LastIndexOf(item);
        if (index != kNone)
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }

    const std::vector<T>& Items() const { return items_; }

protected:
    virtual void OnTracked(T) {}
    virtual void OnUntracked(T) {}

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    size_t LastIndexOf(T item) const
    {
        for (size_t i = items_.size(); i-- > 0;) {
            if (items_[i] == item)
                return i;
        }
        return kNone;
    }

    std::vector<T> items_;
};

} // namespace num
