#pragma once
// A set of objects kept in ascending order of a signed 64-bit key.
#include <cstdint>

#include "engine/num/erased_value.h"

namespace num {

// The untyped ordered map shared by every NamedTSet instantiation.
class NamedTSetTable {
public:
    using Deleter = void (*)(void* value);
    using Visitor = void (*)(void* value, void* context);

    explicit NamedTSetTable(bool ownsValues) : ownsValues_(ownsValues) {}
    ~NamedTSetTable();
    NamedTSetTable(const NamedTSetTable&) = delete;
    NamedTSetTable& operator=(const NamedTSetTable&) = delete;

    bool Insert(int64_t key, void* value);
    void* Find(int64_t key) const;
    void Remove(int64_t key, Deleter deleter);
    void Clear(Deleter deleter);
    void ForEach(Visitor visitor, void* context) const;
    uint32_t Count() const;

private:
    struct Map;

    Map* map_ = nullptr; // made on first insertion
    bool ownsValues_;
};

template <typename K, typename P> class NamedTSet;

// Holds T* values under keys of type K; instantiate as NamedTSet<int64_t, Foo*>.
template <typename K, typename T> class NamedTSet<K, T*> {
    static_assert(sizeof(K) == 8 && K(-1) < K(0), "NamedTSet keys are signed 64-bit integers");

public:
    using Callback = void (*)(T* value, void* user);

    explicit NamedTSet(bool ownsValues) : table_(ownsValues) {}
    virtual ~NamedTSet() { table_.Clear(&Delete); }

    // False when the key already holds a value; a null value counts as none.
    bool Insert(K key, T* value) { return table_.Insert(key, EraseValue(value)); }
    T* Find(K key) const { return static_cast<T*>(table_.Find(key)); }
    void Remove(K key) { table_.Remove(key, &Delete); }
    void Clear() { table_.Clear(&Delete); }
    uint32_t Count() const { return table_.Count(); }

    // Visits in ascending key order. The callback may insert or remove
    // entries: the walk resumes after the last visited key.
    void ForEach(Callback callback, void* user) const
    {
        Forward forward{callback, user};
        table_.ForEach(&Visit, &forward);
    }

private:
    struct Forward {
        Callback callback;
        void* user;
    };

    static void Visit(void* value, void* context)
    {
        auto* forward = static_cast<Forward*>(context);
        forward->callback(static_cast<T*>(value), forward->user);
    }
    static void Delete(void* value) { delete static_cast<T*>(value); }

    NamedTSetTable table_;
};

} // namespace num
