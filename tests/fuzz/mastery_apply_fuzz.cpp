// The mastery purchase answer read and applied to a fighter: any bytes give an answer, and the fighter's
// masteries are either left as they were (no id list) or replaced whole by the ids that read and that
// the master data knows; nothing raises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master_data_store.h"
#include "game/data/mastery_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/services/mastery_purchase_answer.h"

namespace {

constexpr int kKnown[] = {1, 3, 5, 7, 12};

void LoadMasteries() {
    static const bool loaded = [] {
        for (const int id : kKnown) {
            MasteryRow row;
            row.id = id;
            row.nodeKind = "Stat";
            row.target = id == 1 ? "Main" : "Option";
            row.stat = "Power";
            row.bonusKind = "Flat";
            row.prerequisites = id == 1 ? std::vector<int>{} : std::vector<int>{1};
            row.enabled = "true";
            MasterDataStore::Instance().Masteries.Set(id, std::make_shared<MasteryDefinition>(row));
        }
        return true;
    }();
    (void)loaded;
}

std::map<int, int> Ranks(const OwnedUnitModel& unit) {
    std::map<int, int> ranks;
    for (const auto& held : unit.HeldMasteries()) ranks[held->get_Definition()->Id] += held->get_Count();
    return ranks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LoadMasteries();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const MasteryPurchaseAnswer answer = MasteryPurchaseAnswer::Parse(nlohmann::ordered_json(text));
    OwnedUnitModel fighter;
    fighter.SetMasteries({"3", "3", "7"}, "g");
    const std::map<int, int> before = Ranks(fighter);
    if (!answer.MasteryIds) {
        if (Ranks(fighter) != before) std::abort();
        return 0;
    }
    MasteryPurchaseAnswer::ApplyTo(fighter, *answer.MasteryIds);
    // Whole replacement: each known id holds as many ranks as the list names it, nothing else is held.
    std::map<int, int> expected;
    for (const std::string& id : *answer.MasteryIds) {
        const auto parsed = OwnedUnitModel::ParseMasteryId(id);
        if (!parsed) continue;
        for (const int known : kKnown)
            if (known == *parsed) ++expected[known];
    }
    if (Ranks(fighter) != expected || fighter.get_MasterySource() != "g") std::abort();
    return 0;
}
