#pragma once
// An ordered list of named objects (the children of a screen widget). Names
// are kept as their hash; lookups walk the list from its front and take the
// first entry with the key.
#include <cstdint>
#include <string>

#include "engine/num/erased_value.h"
#include "engine/num/hash_string.h"

namespace num {

// The untyped list shared by every NamedList instantiation.
class NamedListTable {
public:
    using Deleter = void (*)(void* value);

    struct Entry {
        Entry* prev;
        Entry* next;
        void* value;
        uint32_t key;
    };

    NamedListTable(bool ownsValues, bool ignoreCase) : ownsValues_(ownsValues), ignoreCase_(ignoreCase) {}
    ~NamedListTable();
    NamedListTable(const NamedListTable&) = delete;
    NamedListTable& operator=(const NamedListTable&) = delete;

    bool AddBack(const char* name, void* value);
    bool AddFront(const char* name, void* value);
    bool InsertBefore(const char* name, void* value, const char* otherName);
    void Remove(const char* name, bool deleteValue, Deleter deleter);
    void* Find(const char* name) const;
    // Empties the list, deleting the values when it owns them.
    void Clear(Deleter deleter);

    uint32_t Count() const { return count_; }
    const Entry* Front() const { return head_; }
    const Entry* Back() const { return tail_; }

private:
    Entry* Lookup(uint32_t key) const;
    void LinkBefore(Entry* entry, Entry* next);

    Entry* head_ = nullptr;
    Entry* tail_ = nullptr;
    uint32_t count_ = 0;
    bool ownsValues_;
    bool ignoreCase_;
};

template <typename P> class NamedList;

// Holds T* values; instantiate as NamedList<Foo*>. Iterates front to back,
// or back to front with rbegin / rend.
template <typename T> class NamedList<T*> {
public:
    template <bool Reverse> class Walker {
    public:
        explicit Walker(const NamedListTable::Entry* entry) : entry_(entry) {}
        T* operator*() const { return static_cast<T*>(entry_->value); }
        Walker& operator++()
        {
            entry_ = Reverse ? entry_->prev : entry_->next;
            return *this;
        }
        bool operator==(const Walker& other) const { return entry_ == other.entry_; }
        bool operator!=(const Walker& other) const { return entry_ != other.entry_; }

    private:
        const NamedListTable::Entry* entry_;
    };
    using Iterator = Walker<false>;
    using ReverseIterator = Walker<true>;

    NamedList(bool ownsValues, bool ignoreCase) : table_(ownsValues, ignoreCase) {}
    virtual ~NamedList() { table_.Clear(&Delete); }

    // Adding a name already present (with a value) is refused silently.
    bool AddBack(const char* name, T* value) { return table_.AddBack(name, EraseValue(value)); }
    bool AddBack(const std::string& name, T* value) { return table_.AddBack(name.c_str(), EraseValue(value)); }
    bool AddFront(const char* name, T* value) { return table_.AddFront(name, EraseValue(value)); }
    bool AddFront(const std::string& name, T* value) { return table_.AddFront(name.c_str(), EraseValue(value)); }
    // Goes before the other name's first entry, or to the back when it is absent.
    bool InsertBefore(const char* name, T* value, const char* otherName)
    {
        return table_.InsertBefore(name, EraseValue(value), otherName);
    }
    void Remove(const char* name, bool deleteValue) { table_.Remove(name, deleteValue, &Delete); }
    void Remove(const std::string& name, bool deleteValue) { Remove(name.c_str(), deleteValue); }
    T* Find(const char* name) const { return static_cast<T*>(table_.Find(name)); }
    T* Find(const std::string& name) const { return Find(name.c_str()); }
    bool Has(const char* name) const { return Find(name) != nullptr; }
    bool Has(const std::string& name) const { return Find(name.c_str()) != nullptr; }

    // Empties the list, deleting the values when it owns them.
    void Clear() { table_.Clear(&Delete); }

    uint32_t Count() const { return table_.Count(); }
    Iterator begin() const { return Iterator(table_.Front()); }
    Iterator end() const { return Iterator(nullptr); }
    ReverseIterator rbegin() const { return ReverseIterator(table_.Back()); }
    ReverseIterator rend() const { return ReverseIterator(nullptr); }

private:
    static void Delete(void* value) { delete static_cast<T*>(value); }

    NamedListTable table_;
};

} // namespace num
