#pragma once
// The common form of the companion's data tables: one file in "infos" whose
// global table of the same name lists the rows, read once on first use.
//
// The developer command "Reload scripts" reads them again, while creatures
// may still point at rows of the tables they were made from. A reload
// therefore builds a new table and keeps the one it replaces (with its
// rows) until no creature is alive any more (pet_tables.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/script/state_data_abstract.h"
#include "engine/util/log.h"

namespace pet {

template <typename Row, typename Store> class PetStore : public script::StateDataAbstract<Row> {
public:
    // The table in use, read on first use.
    static Store& Get()
    {
        Slot& slot = TheSlot();
        if (!slot.current)
            slot.current = std::make_unique<Store>();
        return *slot.current;
    }

    // A new table read from the file becomes the one in use; the old one
    // stays alive until DropRetired.
    static void Reload()
    {
        Slot& slot = TheSlot();
        if (slot.current)
            slot.retired.push_back(std::move(slot.current));
        slot.current = std::make_unique<Store>();
    }

    // Deletes the tables that reloads replaced. Only when no creature holds
    // one of their rows.
    static void DropRetired() { TheSlot().retired.clear(); }

    // A file that does not run is logged by LoadScript; one without its
    // table is said here.
    void LoadData() override
    {
        if (!this->LoadScript(file_))
            return;
        if (!this->ReadEntries(table_))
            LOG_MSG(util::MSG_BADDATA, "pet_tables") << file_ << " has no table " << table_;
        this->NotifyLoadProgress();
    }

protected:
    // The concrete table's constructor calls Build() once it is complete,
    // so that its own ReadEntry reads the rows.
    PetStore(const char* file, const char* table) : file_(file), table_(table) {}

    const std::string& FileName() const { return file_; }

private:
    struct Slot {
        std::unique_ptr<Store> current;
        std::vector<std::unique_ptr<Store>> retired;
    };
    static Slot& TheSlot()
    {
        static Slot slot;
        return slot;
    }

    std::string file_;
    std::string table_;
};

} // namespace pet
