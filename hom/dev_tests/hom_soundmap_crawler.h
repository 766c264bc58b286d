#pragma once
// The sound-map crawler: every sound name the item sounds use, together
// with the entries of the simple sound map, written as the CSV file the
// sound designers fill in. Names no entry has are marked new; entries no
// item sound uses can be dropped. The constructor collects and sorts;
// WriteCSV writes the file beside its final name and renames it into
// place, so a failed write leaves the previous file. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace hom {

struct SimpleSoundMapInfo;

class HOMSoundMapCrawler {
public:
    static constexpr const char* kFileName = "simplesoundmap.csv";
    // WriteCSV flags: entries without MapTo are written too; entries no
    // item sound uses are dropped.
    static constexpr int32_t kWriteUnmapped = 1;
    static constexpr int32_t kDropUnused = 2;

    struct SoundMapBank {
        SoundMapBank() = default;
        SoundMapBank(const SoundMapBank&) = delete;
        SoundMapBank& operator=(const SoundMapBank&) = delete;
        ~SoundMapBank();

        const SimpleSoundMapInfo* record = nullptr;
        bool used = false;
        bool ownsRecord = false;
        bool isNew = false;
    };

    HOMSoundMapCrawler();
    HOMSoundMapCrawler(const HOMSoundMapCrawler&) = delete;
    HOMSoundMapCrawler& operator=(const HOMSoundMapCrawler&) = delete;

    // False when the path is empty or the file cannot be written; the
    // previous file then stays.
    bool WriteCSV(const std::string& path, int32_t flags);

    // By name without regard to case.
    static bool BankNameLess(const SoundMapBank* a, const SoundMapBank* b);
    const std::vector<SoundMapBank*>& Order() const { return order_; }

private:
    void CollectMapEntries();
    void CollectItemSounds();
    void CollectSoundName(const std::string& name);

    num::NamedSet<SoundMapBank*> banks_{true, true, true};
    std::vector<SoundMapBank*> order_;
};

} // namespace hom
