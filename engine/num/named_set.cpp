#include "engine/num/named_set.h"

#include "engine/util/log.h"

// The table is a doubly linked list of every entry, in iteration order, plus
// a bucket array that remembers where each bucket's run of entries starts and
// ends in that list. A run is contiguous and sorted by ascending key, so the
// iteration order follows from the sequence of insertions alone: buckets in
// the order they were first filled since the last growth or clear, keys
// ascending within a bucket. Saved data relies on that order.

namespace num {

namespace {

constexpr uint32_t kInitialBuckets = 8;
constexpr uint32_t kBucketCountLimit = 0x1FFFFFFF;

} // namespace

struct NamedSetTable::Bucket {
    Entry* first = nullptr; // null when the bucket is empty
    Entry* last = nullptr;
};

NamedSetTable::NamedSetTable(bool ownsValues, bool ignoreCase, bool reportDuplicates)
    : ownsValues_(ownsValues), ignoreCase_(ignoreCase), reportDuplicates_(reportDuplicates)
{
    ResetBuckets(kInitialBuckets);
}

NamedSetTable::~NamedSetTable()
{
    for (Entry* e = head_; e;) {
        Entry* next = e->next;
        delete e;
        e = next;
    }
    delete[] buckets_;
}

// The minimal standard generator's step (Schrage's method) scrambles the key
// before it is masked down to a bucket.
uint32_t NamedSetTable::BucketOf(uint32_t key) const
{
    const int32_t q = static_cast<int32_t>((key ^ 0xDEADBEEFu) & 0x7FFFFFFFu);
    int32_t r = 16807 * (q % 127773) - 2836 * (q / 127773);
    if (r < 0)
        r += 2147483647;
    return static_cast<uint32_t>(r) & (bucketCount_ - 1);
}

void NamedSetTable::ResetBuckets(uint32_t count)
{
    if (count != bucketCount_) {
        delete[] buckets_;
        buckets_ = new Bucket[count];
        bucketCount_ = count;
    } else {
        for (uint32_t i = 0; i < count; ++i)
            buckets_[i] = Bucket();
    }
}

NamedSetTable::Entry* NamedSetTable::Lookup(uint32_t key) const
{
    const Bucket& b = buckets_[BucketOf(key)];
    if (!b.first)
        return nullptr;
    for (Entry* e = b.first;; e = e->next) {
        if (e->key >= key)
            return e->key == key ? e : nullptr;
        if (e == b.last)
            return nullptr;
    }
}

// Places an unlinked entry: a new bucket starts at the end of the list, else
// the entry joins its bucket's run at its key's place.
void NamedSetTable::Link(Entry* entry)
{
    Bucket& b = buckets_[BucketOf(entry->key)];
    if (!b.first) {
        entry->prev = tail_;
        entry->next = nullptr;
        if (tail_)
            tail_->next = entry;
        else
            head_ = entry;
        tail_ = entry;
        b.first = b.last = entry;
        return;
    }
    for (Entry* p = b.last;; p = p->prev) {
        if (p->key < entry->key) {
            entry->prev = p;
            entry->next = p->next;
            if (p->next)
                p->next->prev = entry;
            else
                tail_ = entry;
            p->next = entry;
            if (p == b.last)
                b.last = entry;
            return;
        }
        if (p == b.first)
            break;
    }
    Entry* f = b.first;
    entry->next = f;
    entry->prev = f->prev;
    if (f->prev)
        f->prev->next = entry;
    else
        head_ = entry;
    f->prev = entry;
    b.first = entry;
}

// Takes the entry out of the list only; bucket bounds are the caller's job.
void NamedSetTable::Unlink(Entry* entry)
{
    if (entry->prev)
        entry->prev->next = entry->next;
    else
        head_ = entry->next;
    if (entry->next)
        entry->next->prev = entry->prev;
    else
        tail_ = entry->prev;
    entry->prev = entry->next = nullptr;
}

// Rebuilds the buckets by re-inserting entries from the front of the list
// until the one that was last has been placed again.
void NamedSetTable::Grow()
{
    uint32_t count = bucketCount_;
    for (int i = 0; i < 3 && count < kBucketCountLimit; ++i)
        count *= 2;
    ResetBuckets(count);
    Entry* const stop = tail_;
    Entry* e;
    do {
        e = head_;
        Unlink(e);
        Link(e);
    } while (e != stop);
}

bool NamedSetTable::Store(uint32_t key, void* value)
{
    if (Entry* e = Lookup(key)) {
        if (e->value)
            return false;
        e->value = value;
        return true;
    }
    Link(new Entry{nullptr, nullptr, key, value});
    ++count_;
    if (count_ > bucketCount_)
        Grow();
    return true;
}

bool NamedSetTable::AddName(const char* name, void* value)
{
    if (Store(KeyOf(name), value))
        return true;
    if (reportDuplicates_)
        LOG_MSG(util::MSG_BADDATA, "named_set") << "Duplicate named set entry: " << (name ? name : "");
    return false;
}

bool NamedSetTable::AddKey(uint32_t key, void* value)
{
    if (Store(key, value))
        return true;
    if (reportDuplicates_)
        LOG_MSG(util::MSG_BADDATA, "named_set") << "Duplicate named set key: " << static_cast<int32_t>(key);
    return false;
}

void* NamedSetTable::Find(uint32_t key) const
{
    const Entry* e = Lookup(key);
    return e ? e->value : nullptr;
}

void NamedSetTable::Remove(uint32_t key, bool deleteValue, Deleter deleter)
{
    Entry* e = Lookup(key);
    if (!e)
        return;
    Bucket& b = buckets_[BucketOf(key)];
    if (b.first == e && b.last == e)
        b = Bucket();
    else if (b.first == e)
        b.first = e->next;
    else if (b.last == e)
        b.last = e->prev;
    Unlink(e);
    --count_;
    void* value = e->value;
    delete e;
    // The value goes after its entry, so a destructor that reaches back into
    // the set finds a consistent table.
    if (deleteValue && ownsValues_ && value)
        deleter(value);
}

// The list is detached first, so value destructors that reach back into the
// set see it already empty.
void NamedSetTable::Clear(Deleter deleter)
{
    Entry* e = head_;
    head_ = tail_ = nullptr;
    count_ = 0;
    ResetBuckets(kInitialBuckets);
    while (e) {
        Entry* next = e->next;
        if (ownsValues_ && e->value)
            deleter(e->value);
        delete e;
        e = next;
    }
}

} // namespace num
