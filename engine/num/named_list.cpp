/*
 * Keeps hashed names and untyped values in a doubly linked list. Additions at either end or in the
 * middle all go through LinkBefore, which maintains the links, both ends and the count. Values are
 * destroyed only through the deleter that the caller passes to Remove or Clear, as the table does
 * not know their type.
 */
#include "engine/num/named_list.h"

namespace num {

NamedListTable::~NamedListTable()
{
    // Frees the entries but not their values; the owner has to call Clear first, as NamedList's
    // destructor does.
    for (Entry* e = head_; e;) {
        Entry* next = e->next;
        delete e;
        e = next;
    }
}

NamedListTable::Entry* NamedListTable::Lookup(uint32_t key) const
{
    for (Entry* e = head_; e; e = e->next) {
        if (e->key == key)
            return e;
    }
    return nullptr;
}

void* NamedListTable::Find(const char* name) const
{
    const Entry* e = Lookup(HashString(name, ignoreCase_));
    return e ? e->value : nullptr;
}

// Links a new entry in front of `next`, or at the back when `next` is null.
void NamedListTable::LinkBefore(Entry* entry, Entry* next)
{
    entry->next = next;
    // In an empty list both neighbours are null, so the entry becomes head and tail at once.
    entry->prev = next ? next->prev : tail_;
    if (entry->prev)
        entry->prev->next = entry;
    else
        head_ = entry;
    if (next)
        next->prev = entry;
    else
        tail_ = entry;
    ++count_;
}

bool NamedListTable::AddBack(const char* name, void* value)
{
    return InsertBefore(name, value, nullptr);
}

bool NamedListTable::AddFront(const char* name, void* value)
{
    if (Find(name))
        return false;
    LinkBefore(new Entry{nullptr, nullptr, value, HashString(name, ignoreCase_)}, head_);
    return true;
}

bool NamedListTable::InsertBefore(const char* name, void* value, const char* otherName)
{
    if (Find(name))
        return false;
    // A null name hashes like an empty one, so without this test it could match an entry named "".
    Entry* next = otherName ? Lookup(HashString(otherName, ignoreCase_)) : nullptr;
    LinkBefore(new Entry{nullptr, nullptr, value, HashString(name, ignoreCase_)}, next);
    return true;
}

void NamedListTable::Remove(const char* name, bool deleteValue, Deleter deleter)
{
    Entry* e = Lookup(HashString(name, ignoreCase_));
    if (!e)
        return;
    if (e->prev)
        e->prev->next = e->next;
    else
        head_ = e->next;
    if (e->next)
        e->next->prev = e->prev;
    else
        tail_ = e->prev;
    --count_;
    // The value is deleted last, so a destructor that reaches back into the list finds it
    // consistent and without this entry.
    void* value = e->value;
    delete e;
    if (deleteValue && ownsValues_ && value)
        deleter(value);
}

// The list is detached first, so value destructors that reach back into it
// see it already empty.
void NamedListTable::Clear(Deleter deleter)
{
    Entry* e = head_;
    head_ = tail_ = nullptr;
    count_ = 0;
    while (e) {
        Entry* next = e->next;
        if (ownsValues_ && e->value)
            deleter(e->value);
        delete e;
        e = next;
    }
}

} // namespace num
