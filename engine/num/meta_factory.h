#pragma once
// Creation of a family member from a string key (compared without regard to
// case). The first registration of a key wins unless a later one asks to
// replace it; the products belong to the caller.
#include <string>

#include "engine/num/named_set.h"

namespace num {

template <typename T, typename... Args> class MetaFactory {
public:
    using Creator = T* (*)(Args...);

    struct MetaData {
        std::string key;
        Creator create;
    };

    MetaFactory() = default;
    virtual ~MetaFactory() = default;

    // Returns the key's record; an existing one is returned unchanged, or
    // with the new creation function when asked to replace.
    MetaData* Register(const char* key, Creator create, bool replace = false)
    {
        if (MetaData* data = records_.Find(key)) {
            if (replace)
                data->create = create;
            return data;
        }
        auto* data = new MetaData{key ? key : "", create};
        records_.Add(key, data);
        return data;
    }
    MetaData* Register(const std::string& key, Creator create, bool replace = false)
    {
        return Register(key.c_str(), create, replace);
    }

    // Null for an unknown key or a record without a creation function.
    T* Create(const char* key, Args... args) const
    {
        const MetaData* data = records_.Find(key);
        return data && data->create ? data->create(static_cast<Args&&>(args)...) : nullptr;
    }
    T* Create(const std::string& key, Args... args) const
    {
        return Create(key.c_str(), static_cast<Args&&>(args)...);
    }

    // The registered records, as (key hash, record) pairs in the set's order.
    typename NamedSet<MetaData*>::Iterator begin() const { return records_.begin(); }
    typename NamedSet<MetaData*>::Iterator end() const { return records_.end(); }

private:
    NamedSet<MetaData*> records_{true, true, false};
};

template <typename T> using MetaFactory0 = MetaFactory<T>;
template <typename T, typename A1> using MetaFactory1 = MetaFactory<T, A1>;
template <typename T, typename A1, typename A2> using MetaFactory2 = MetaFactory<T, A1, A2>;
template <typename T, typename A1, typename A2, typename A3> using MetaFactory3 = MetaFactory<T, A1, A2, A3>;

} // namespace num
