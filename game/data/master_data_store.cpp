#include "game/data/master_data_store.h"

#include "game/data/player_options.h"
#include "game/framework/debug_log.h"
#include "platform/core/type_registry.h"

namespace {

std::unique_ptr<MasterDataStore>& StoreSlot() {
    static std::unique_ptr<MasterDataStore> store;
    return store;
}

// The field of a formula kind: read and written as the base, kept only when the formula is of the kind.
template <class Kind>
auto FormulaGetter(std::shared_ptr<Kind> MasterDataStore::*field) {
    return [field](const MasterDataStore& store) { return std::shared_ptr<FormulaDefinition>(store.*field); };
}
template <class Kind>
auto FormulaSetter(std::shared_ptr<Kind> MasterDataStore::*field) {
    return [field](MasterDataStore& store, const std::shared_ptr<FormulaDefinition>& formula) {
        if (auto kind = std::dynamic_pointer_cast<Kind>(formula)) store.*field = std::move(kind);
    };
}

const platform::TypeInfo& StoreType() {
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    if (const platform::TypeInfo* info = registry.find<MasterDataStore>()) return *info;
    MasterDataStore::RegisterType(registry);
    return *registry.find<MasterDataStore>();
}

}  // namespace

MasterDataStore& MasterDataStore::Instance() {
    std::unique_ptr<MasterDataStore>& store = StoreSlot();
    if (!store) store = std::make_unique<MasterDataStore>();
    return *store;
}

void MasterDataStore::ResetInstance() {
    StoreSlot().reset();
}

void MasterDataStore::RegisterType(platform::TypeRegistry& registry) {
    using FormulaPointer = std::shared_ptr<FormulaDefinition>;
    registry.add<MasterDataStore>(kTypeName)
        .property<FormulaPointer>(LevelFormula::kTypeName, FormulaGetter(&MasterDataStore::LevelFormula),
                                  FormulaSetter(&MasterDataStore::LevelFormula))
        .property<FormulaPointer>(RarityFormula::kTypeName, FormulaGetter(&MasterDataStore::RarityFormula),
                                  FormulaSetter(&MasterDataStore::RarityFormula));
}

void MasterDataStore::AssignFormulas(const std::vector<std::shared_ptr<FormulaDefinition>>& formulas) {
    const platform::TypeInfo& type = StoreType();
    for (const auto& formula : formulas) {
        if (!formula) continue;
        const platform::FieldInfo* field =
            type.findField(formula->GetTypeName(), platform::kInstance | platform::kPublic);
        if (field) field->set(this, std::any(formula));
    }
}

void MasterDataStore::RegisterFormulas(const std::vector<std::shared_ptr<FormulaDefinition>>& formulas) {
    for (const auto& formula : formulas) {
        if (!formula) continue;
        // A duplicate is a data fault, not a reason to stop the boot.
        if (!Formulas.TryAdd(formula->Id, formula)) DebugLog::LogError(kDuplicateFormula, formula->Id);
    }
}

void MasterDataStore::ClearFighterAndCardTables() {
    Fighters.Clear();
    Cards.Clear();
}

std::shared_ptr<PlayerOptions> MasterDataStore::CreatePlayerOptions() const {
    return TrackedObject::Create<PlayerOptions>();
}
