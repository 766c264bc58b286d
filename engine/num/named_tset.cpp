#include "engine/num/named_tset.h"

#include <map>

namespace num {

struct NamedTSetTable::Map {
    std::map<int64_t, void*> entries;
};

NamedTSetTable::~NamedTSetTable()
{
    delete map_;
}

bool NamedTSetTable::Insert(int64_t key, void* value)
{
    if (!map_)
        map_ = new Map;
    void*& slot = map_->entries[key];
    if (slot)
        return false;
    slot = value;
    return true;
}

void* NamedTSetTable::Find(int64_t key) const
{
    if (!map_)
        return nullptr;
    auto it = map_->entries.find(key);
    return it == map_->entries.end() ? nullptr : it->second;
}

void NamedTSetTable::Remove(int64_t key, Deleter deleter)
{
    if (!map_)
        return;
    auto it = map_->entries.find(key);
    if (it == map_->entries.end())
        return;
    void* value = it->second;
    map_->entries.erase(it);
    if (ownsValues_ && value)
        deleter(value);
}

// Entries are taken out before their values are deleted, so a destructor
// that reaches back into the set sees it empty.
void NamedTSetTable::Clear(Deleter deleter)
{
    if (!map_)
        return;
    std::map<int64_t, void*> entries;
    entries.swap(map_->entries);
    if (!ownsValues_)
        return;
    for (auto& [key, value] : entries) {
        if (value)
            deleter(value);
    }
}

void NamedTSetTable::ForEach(Visitor visitor, void* context) const
{
    if (!map_)
        return;
    // Step by key rather than by iterator so that the visitor may change the
    // set without invalidating the walk.
    auto it = map_->entries.begin();
    while (it != map_->entries.end()) {
        const int64_t key = it->first;
        visitor(it->second, context);
        it = map_->entries.upper_bound(key);
    }
}

uint32_t NamedTSetTable::Count() const
{
    return map_ ? static_cast<uint32_t>(map_->entries.size()) : 0;
}

} // namespace num
