#pragma once
// A set of objects found by name through the 32-bit name hash. Only the hash
// is kept, so two names with the same hash are one key. Iteration order is
// part of the observable behaviour (data and saves are written in it), so the
// table layout below is fixed: see named_set.cpp.
#include <cstdint>
#include <string>

#include "engine/num/erased_value.h"
#include "engine/num/hash_string.h"

namespace num {

// The untyped table shared by every NamedSet instantiation.
class NamedSetTable {
public:
    using Deleter = void (*)(void* value);

    struct Entry {
        Entry* prev;
        Entry* next;
        uint32_t key;
        void* value;
    };

    NamedSetTable(bool ownsValues, bool ignoreCase, bool reportDuplicates);
    ~NamedSetTable();
    NamedSetTable(const NamedSetTable&) = delete;
    NamedSetTable& operator=(const NamedSetTable&) = delete;

    bool AddName(const char* name, void* value);
    bool AddKey(uint32_t key, void* value);
    void* Find(uint32_t key) const;
    void Remove(uint32_t key, bool deleteValue, Deleter deleter);
    void Clear(Deleter deleter);

    uint32_t KeyOf(const char* name) const { return HashString(name, ignoreCase_); }
    uint32_t Count() const { return count_; }
    uint32_t BucketCount() const { return bucketCount_; }
    const Entry* Front() const { return head_; }

private:
    struct Bucket;

    Entry* Lookup(uint32_t key) const;
    uint32_t BucketOf(uint32_t key) const;
    void Link(Entry* entry);
    void Unlink(Entry* entry);
    void Grow();
    void ResetBuckets(uint32_t count);
    bool Store(uint32_t key, void* value);

    Entry* head_ = nullptr;
    Entry* tail_ = nullptr;
    Bucket* buckets_ = nullptr;
    uint32_t bucketCount_ = 0;
    uint32_t count_ = 0;
    bool ownsValues_;
    bool ignoreCase_;
    bool reportDuplicates_;
};

template <typename P> class NamedSet;

// Holds T* values; instantiate as NamedSet<Foo*>.
template <typename T> class NamedSet<T*> {
public:
    struct Item {
        uint32_t key;
        T* value;
    };

    class Iterator {
    public:
        explicit Iterator(const NamedSetTable::Entry* entry) : entry_(entry) {}
        Item operator*() const { return {entry_->key, static_cast<T*>(entry_->value)}; }
        Iterator& operator++()
        {
            entry_ = entry_->next;
            return *this;
        }
        bool operator==(const Iterator& other) const { return entry_ == other.entry_; }
        bool operator!=(const Iterator& other) const { return entry_ != other.entry_; }

    private:
        const NamedSetTable::Entry* entry_;
    };

    NamedSet(bool ownsValues, bool ignoreCase, bool reportDuplicates)
        : table_(ownsValues, ignoreCase, reportDuplicates)
    {
    }
    virtual ~NamedSet() { table_.Clear(&Delete); }

    bool Add(const char* name, T* value) { return table_.AddName(name, EraseValue(value)); }
    bool Add(const std::string& name, T* value) { return table_.AddName(name.c_str(), EraseValue(value)); }
    bool AddByKey(uint32_t key, T* value) { return table_.AddKey(key, EraseValue(value)); }

    T* Find(const char* name) const { return FindByKey(table_.KeyOf(name)); }
    T* Find(const std::string& name) const { return Find(name.c_str()); }
    T* FindByKey(uint32_t key) const { return static_cast<T*>(table_.Find(key)); }

    bool Has(const char* name) const { return Find(name) != nullptr; }
    bool Has(const std::string& name) const { return Find(name.c_str()) != nullptr; }

    void Remove(const char* name, bool deleteValue) { table_.Remove(table_.KeyOf(name), deleteValue, &Delete); }
    void Remove(const std::string& name, bool deleteValue) { Remove(name.c_str(), deleteValue); }
    void Clear() { table_.Clear(&Delete); }

    uint32_t Count() const { return table_.Count(); }
    uint32_t BucketCount() const { return table_.BucketCount(); }

    Iterator begin() const { return Iterator(table_.Front()); }
    Iterator end() const { return Iterator(nullptr); }

private:
    static void Delete(void* value) { delete static_cast<T*>(value); }

    NamedSetTable table_;
};

} // namespace num
