#pragma once
// The record lists of the item animations whose records may wait on one
// another: a record names the one that starts when it ends. Erasing a
// record lets go of whoever waited on it.
#include <cstddef>
#include <memory>
#include <vector>

namespace hom {

class HOMItem;

// Waiting is the record's pointer to the record that waits on it.
template <auto Waiting, class Record>
void EraseChained(std::vector<std::unique_ptr<Record>>& records, size_t at)
{
    const Record* gone = records[at].get();
    for (auto& record : records)
        if ((*record).*Waiting == gone)
            (*record).*Waiting = nullptr;
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
}

// The item's first record erased; false when it has none.
template <auto Waiting, class Record>
bool EraseFirstChained(std::vector<std::unique_ptr<Record>>& records, const HOMItem* item)
{
    for (size_t at = 0; at < records.size(); ++at) {
        if (records[at]->item == item) {
            EraseChained<Waiting>(records, at);
            return true;
        }
    }
    return false;
}

} // namespace hom
