#pragma once
// The base of every data table: a Lua file whose top-level table lists
// records, each a Lua table with a name. A concrete table's constructor
// calls Build(), which reads the file through its LoadData (usually with
// LoadTable and its ReadEntry) and then drops the Lua state, so a built
// table holds only its records, found by name without regard to case.
#include <cstdint>
#include <string>

#include "engine/num/named_set.h"
#include "engine/script/state_holder.h"
#include "platform/luaplus/lua_value.h"

namespace script {

template <typename T> class StateDataAbstract : public StateHolder {
public:
    StateDataAbstract() = default;
    ~StateDataAbstract() override = default;

    T* Find(const std::string& name) const { return records_.Find(name); }
    const num::NamedSet<T*>& Records() const { return records_; }

    // Runs the file and hands every entry of its top-level table that is a
    // table to ReadEntry; other entries are skipped without a message. True
    // when the set gained records. The state stays until ReleaseState.
    bool LoadTable(const std::string& fileName, const std::string& tableName, bool clearFirst)
    {
        if (clearFirst)
            records_.Clear();
        const uint32_t before = records_.Count();
        if (!LoadScript(fileName)) {
            NotifyLoadProgress();
            return false;
        }
        if (!ReadEntries(tableName))
            return false;
        NotifyLoadProgress();
        return records_.Count() > before;
    }

protected:
    // Hands every entry of the loaded script's global table that is a table
    // to ReadEntry, in position order. False when the global is no table.
    bool ReadEntries(const std::string& tableName)
    {
        const luaplus::Value table = GetObject(tableName);
        if (!table.IsTable())
            return false;
        // Every key counts, so named keys stretch the walk over the
        // positional entries; the nils they add are skipped like any other
        // entry that is not a table.
        const int32_t count = table.Count();
        for (int32_t i = 1; i <= count; ++i) {
            const luaplus::Value entry = table.Entry(i);
            entryPosition_ = i;
            if (entry.IsTable())
                ReadEntry(entry);
        }
        return true;
    }

    // Builds one record from one entry of the top-level table and adds it
    // with AddRecord.
    virtual void ReadEntry(const luaplus::Value& /*entry*/) {}
    // The 1-based position in the top-level table of the entry being read.
    int32_t EntryPosition() const { return entryPosition_; }

    // Reads the data, then drops the Lua state.
    void Build()
    {
        LoadData();
        ReleaseState();
    }

    // Stores a new record under its name. A record with an empty name, or one
    // whose name is taken (the set logs the duplicate; the first record
    // stays), is deleted; false then.
    bool AddRecord(const std::string& name, T* record)
    {
        if (!name.empty() && records_.Add(name, record))
            return true;
        delete record;
        return false;
    }

    // Stores a record under a number of the table's own choosing; deleted,
    // and false, when the number is taken.
    bool AddRecordByKey(uint32_t key, T* record)
    {
        if (records_.AddByKey(key, record))
            return true;
        delete record;
        return false;
    }

private:
    num::NamedSet<T*> records_{true, true, true};
    int32_t entryPosition_ = 0;
};

} // namespace script
