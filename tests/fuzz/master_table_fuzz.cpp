// A downloaded master-data table: the first byte picks the table, the rest is its text. Any text is
// parsed and filled, or refused with the table left as it was; nothing escapes the table step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/catalog_item_row.h"
#include "game/data/master_data_loader.h"
#include "game/data/master_data_store.h"
#include "game/data/parameter_row.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace {

// Stands in for the loader's text cache. It ignores the table name it is asked for, so whichever
// table is parsed gets the bytes of the current input.
class OneText final : public CachedTextSource {
public:
    std::optional<std::string> LoadCachedText(std::string_view) override { return text; }
    bool HasCachedData() const override { return true; }
    std::string text;
};

// Loads one input into one table and checks the outcome. The store's tables live on between
// inputs, so the table is emptied first: after a refusal, "left as it was" then simply means
// empty, and rows from an earlier input cannot blur the check.
template <class Row, class K, class V>
void Load(MasterDataLoader& loader, MasterTable<K, V>& table) {
    table.Clear();
    const bool filled = loader.TryParseTable<Row>(table, "Fuzzed");
    if (!filled && !table.empty()) std::abort();  // a refused table is left as it was
    // Runs after a refusal too, but the table is empty by then; after a fill, every key must hold
    // a definition.
    for (const auto& entry : table) {
        if (!entry.second) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // These statics are built once, in this order, on the first input: the runtime exists before
    // the loader's game object is created, and the source before it is handed to the loader.
    static platform::Runtime runtime;
    static const auto source = std::make_shared<OneText>();
    static MasterDataLoader& loader = []() -> MasterDataLoader& {
        auto host = platform::GameObject::Create("MasterData");
        auto component = host->AddComponent<MasterDataLoader>();
        component->set_Cache(source);
        return *component;
    }();
    // Must come before the reads below: with no bytes there is no table byte, and size - 1 would
    // wrap round to a huge length.
    if (size == 0) return 0;
    source->text.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    MasterDataStore& store = MasterDataStore::Instance();
    // Remainders 0 to 10 pick a table of the store and 11 falls to the default. A first byte of 51
    // gives 3, so the rest is read as GameParameters.
    switch (data[0] % 12) {
        case 0:
            Load<FighterRow>(loader, store.Fighters);
            break;
        case 1:
            Load<CardRow>(loader, store.Cards);
            break;
        case 2:
            Load<MasteryRow>(loader, store.Masteries);
            break;
        case 3:
            Load<ParameterRow>(loader, store.GameParameters);
            break;
        case 4:
            Load<ParameterRow>(loader, store.TextParameters);
            break;
        case 5:
            Load<CatalogItemRow>(loader, store.CatalogItems);
            break;
        case 6:
            Load<ProgressTierRow>(loader, store.ProgressTiers);
            break;
        case 7:
            Load<StoryNodeRow>(loader, store.StoryNodes);
            break;
        case 8:
            Load<CpuAiActionRow>(loader, store.CpuAiActions);
            break;
        case 9:
            Load<EquipmentRow>(loader, store.Equipment);
            break;
        case 10:
            Load<FighterClassRow>(loader, store.FighterClasses);
            break;
        // Formulas go into a local table, so none outlive the input. Load has already aborted on a
        // null entry, so each formula can be dereferenced; it is evaluated with its own id, and
        // only an escaping exception or a crash counts, not the result.
        default: {
            MasterTable<std::int32_t, FormulaDefinition> formulas;
            Load<FormulaRow>(loader, formulas);
            for (const auto& [id, formula] : formulas) (void)formula->Evaluate(id);
        }
    }
    return 0;
}
