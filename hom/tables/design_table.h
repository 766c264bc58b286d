#pragma once
// The common form of the design tables: one file, one global table whose
// entries 1..n are the records. Most tables read the whole file at once;
// some read it record by record with a loading-bar step per table. Either
// way each entry that is a table reaches ReadEntry in file order, and the
// concrete table's constructor calls Build() so that its ReadEntry is the
// one that runs.
#include <string>

#include "engine/script/state_data_abstract.h"
#include "engine/util/log.h"
#include "hom/tables/pair_key.h"

namespace hom {

enum class TableRead { WholeFile, PerRecord };

template <typename T, typename Table> class DesignTable : public script::StateDataAbstract<T> {
public:
    static Table& Get()
    {
        static Table table;
        return table;
    }

    void LoadData() override
    {
        if (read_ == TableRead::PerRecord)
            this->LoadTable(file_, table_, true);
        else if (this->LoadScript(file_))
            this->ReadEntries(table_);
        // A file that runs but gives nothing usable (a typo in every record,
        // values where records belong) would otherwise pass unnoticed; an
        // empty table is a table meant to be empty.
        if (!this->GetState() || this->Records().Count() > 0)
            return;
        const luaplus::Value list = this->GetObject(table_);
        if (!list.IsTable() || list.Count() > 0)
            LOG_MSG(util::MSG_WARNING, "design_table") << file_ << ": the table " << table_ << " yields no records";
    }

protected:
    DesignTable(const char* file, const char* table, TableRead read) : file_(file), table_(table), read_(read) {}

    // The record of the name; without one, the record make() builds, added
    // under the name (null when the name is empty).
    template <typename Make> T* FindOrAdd(const std::string& name, Make make)
    {
        if (T* found = this->Find(name))
            return found;
        T* made = make();
        return this->AddRecord(name, made) ? made : nullptr;
    }

    // The record under the key of two names (see PairKey); null when either
    // name cannot be part of a key.
    T* FindPair(const std::string& first, const std::string& second) const
    {
        const std::string key = PairKey(first, second, file_.c_str());
        return key.empty() ? nullptr : this->Find(key);
    }

private:
    std::string file_;
    std::string table_;
    TableRead read_;
};

} // namespace hom
