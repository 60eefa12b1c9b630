/*
 * Builds fighter models from the master-data tables and keeps their health, level bonuses and
 * masteries up to date. The factories go through the constructor that takes a definition, which
 * reads the rarity, level and mastery tables at once, so the store must be filled before one is
 * called. HP is written through set_Hp and set_MaxHp, which signal healthChanged_, while a read of
 * HP may be answered by a linked model. Held, level and base masteries live in separate lists that
 * are joined only for a stat query or for the battle's JSON texts.
 */
#include "game/data/owned_unit_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "game/data/card_deck_presets.h"
#include "game/data/catalog_item_def.h"
#include "game/data/i_item_catalog.h"
#include "game/data/master_data_store.h"
#include "game/data/unix_time.h"
#include "game/framework/debug_log.h"
#include "platform/core/text_format.h"

namespace {

// An id text as the server sends it: optional blanks around an optionally signed decimal. An absent
// (empty) text is 0; anything else that is not a whole 32-bit number is nullopt.
std::optional<int> ParseIdText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;
    // from_chars accepts a minus sign but no plus, so the plus is dropped by hand: " +12 " gives
    // 12, while "12a" stops before the end and gives nullopt.
    if (text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The float as its shortest decimal text reads, so 2.7f goes out as 2.7 and not 2.700000047683716.
double ShortestDouble(float value) {
    char buffer[32];
    // Without a precision to_chars writes the fewest digits that read back as the same float;
    // parsing them as a double then gives the double nearest to that text.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc()) return value;
    double result = value;
    std::from_chars(buffer, end, result);
    return result;
}

// Milliseconds from the stamp to now. Server stamps are clamped far beyond any real time first, so an
// absurd one cannot overflow the conversion or the difference.
std::int64_t ElapsedSince(double stamp, std::int64_t now) {
    constexpr double kLimit = 4611686018427387904.0;  // 2^62
    // NaN is replaced first, because clamp would let it through and converting it to an integer is
    // undefined.
    const double clamped = std::isnan(stamp) ? 0.0 : std::clamp(stamp, -kLimit, kLimit);
    const std::int64_t from = static_cast<std::int64_t>(clamped);
    constexpr std::int64_t kSpan = std::int64_t{1} << 62;
    return std::clamp(now, -kSpan, kSpan) - from;
}

bool IsBattleListStat(int stat) {
    return std::find(std::begin(OwnedUnitModel::kBattleListStats), std::end(OwnedUnitModel::kBattleListStats),
                     stat) != std::end(OwnedUnitModel::kBattleListStats);
}

}  // namespace

OwnedUnitModel::OwnedUnitModel() = default;

OwnedUnitModel::OwnedUnitModel(std::shared_ptr<const FighterDefinition> definition, int kind) {
    if (!definition) throw std::runtime_error(kNoDefinition);
    const MasterDataStore& store = MasterDataStore::Instance();
    Definition = std::move(definition);
    FighterId = Definition->Id;
    CharacterId = Definition->CharacterId;
    set_Hp(Definition->BaseHp);
    set_MaxHp(Definition->BaseHp);
    Rarity = Definition->Rarity;
    const std::shared_ptr<RarityDefinition> rarity = store.Rarities.TryGet(Rarity);
    // RegenRate comes from the rarity record, so a fighter without one cannot be built.
    if (!rarity) throw std::runtime_error(kNoRarity + std::to_string(Rarity));
    RegenRate = rarity->RegenPerMinute;
    level_ = 1;
    // Reads level_, so the level must be set first. It throws when the level record names an
    // unknown mastery, and that leaves the constructor too.
    RebuildLevelBonuses();
    DeckState = false;
    OwnerId = kNoOwner;
    LinkedUnit = nullptr;
    Kind = kind;
    LinkSlot = -1;
    // Dereferences Definition, which is why the null check stands at the top of the constructor.
    BuildBaseMasteries();
    BonusTable = StatBonusTable();
}

std::shared_ptr<OwnedUnitModel> OwnedUnitModel::FromServerRecord(const CatalogItemDef& record, int kind) {
    const std::string text = record.GetMetadataId();
    const std::optional<int> id = ParseIdText(text);
    if (!id) {
        // One bad record must not stop the build of the other fighters.
        DebugLog::LogWarning(kBadMetadataId + text + " (" + record.ItemId + ")");
        return nullptr;
    }
    // An empty metadata id was parsed as 0, so it is looked up as fighter 0 and gives null without
    // a warning if the table has none.
    const std::shared_ptr<FighterDefinition> definition = MasterDataStore::Instance().Fighters.TryGet(*id);
    if (!definition) return nullptr;
    // The constructor's exceptions are not caught here: a missing rarity record still reaches the
    // caller.
    auto unit = std::make_shared<OwnedUnitModel>(definition, kind);
    unit->CatalogItemId = record.ItemId;
    return unit;
}

std::shared_ptr<OwnedUnitModel> OwnedUnitModel::CreateOwned(
    std::shared_ptr<const FighterDefinition> definition, std::shared_ptr<InventoryItem> item) {
    auto unit = std::make_shared<OwnedUnitModel>(std::move(definition), Own);
    unit->SetData(std::move(item));
    if (unit->Data) unit->InstanceId = unit->Data->InstanceId;
    unit->PrepareBattleData();
    return unit;
}

std::shared_ptr<OwnedUnitModel> OwnedUnitModel::CreateOpponent(
    std::shared_ptr<const FighterDefinition> definition, int deckPresetId, int masteryPresetId, int hpBonus) {
    auto unit = std::make_shared<OwnedUnitModel>(std::move(definition), Opponent);
    // The bonus goes on both numbers so that the opponent starts at full health: base 500 with a
    // bonus of 200 gives 700 of 700.
    unit->set_Hp(unit->get_Hp() + hpBonus);
    unit->set_MaxHp(unit->get_MaxHp() + hpBonus);
    // Decks is still empty here, so only the definition is looked up again; the HP with its bonus
    // is not touched.
    unit->RefreshDefinition();
    if (deckPresetId > 0) {
        const std::shared_ptr<CardDeck> deck = CardDeckFromPreset(deckPresetId);
        deck->set_IsActive(true);
        unit->Decks.push_back(deck);
    }
    if (masteryPresetId > 0) {
        // An unknown preset id is no error: the opponent is then returned without held masteries.
        if (const std::shared_ptr<MasteryPresetDefinition> preset =
                MasterDataStore::Instance().MasteryPresets.TryGet(masteryPresetId))
            unit->SetMasteries(preset->MasteryIds, std::string());
    }
    return unit;
}

namespace {

// The shared path of the other-player and borrowed factories, which differ only in the kind. The
// owner is set last, over the kNoOwner the constructor wrote.
std::shared_ptr<OwnedUnitModel> FromCatalog(const IItemCatalog& catalog, const std::string& productId,
                                            int kind, std::string ownerId, std::string instanceId) {
    const std::shared_ptr<CatalogItemDef> record = catalog.FindById(productId);
    if (!record) return nullptr;
    std::shared_ptr<OwnedUnitModel> unit = OwnedUnitModel::FromServerRecord(*record, kind);
    if (unit) unit->SetOwner(std::move(ownerId), std::move(instanceId));
    return unit;
}

}  // namespace

std::shared_ptr<OwnedUnitModel> OwnedUnitModel::CreateForOtherPlayer(const IItemCatalog& catalog,
                                                                     const std::string& productId,
                                                                     std::string ownerId,
                                                                     std::string instanceId) {
    return FromCatalog(catalog, productId, OtherPlayers, std::move(ownerId), std::move(instanceId));
}

std::shared_ptr<OwnedUnitModel> OwnedUnitModel::CreateBorrowed(const IItemCatalog& catalog,
                                                               const std::string& productId,
                                                               std::string ownerId, std::string instanceId) {
    return FromCatalog(catalog, productId, Borrowed, std::move(ownerId), std::move(instanceId));
}

// Only the definition pointers are renewed. HP, rarity, regeneration rate and base masteries were
// copied or built at construction and stay as they are, and a fighter no longer in the table keeps
// its old definition.
void OwnedUnitModel::RefreshDefinition() {
    if (const std::shared_ptr<FighterDefinition> definition =
            MasterDataStore::Instance().Fighters.TryGet(FighterId))
        Definition = definition;
    for (const std::shared_ptr<CardDeck>& deck : Decks) {
        if (deck) deck->RefreshCardDefinitions();
    }
}

void OwnedUnitModel::RefreshDefinitions(const std::vector<std::shared_ptr<OwnedUnitModel>>& units) {
    for (const std::shared_ptr<OwnedUnitModel>& unit : units) {
        if (unit) unit->RefreshDefinition();
    }
}

const OwnedUnitModel& OwnedUnitModel::HpSource() const {
    const OwnedUnitModel* model = this;
    // A chain that loops back would never end: stop at the first model seen twice.
    std::vector<const OwnedUnitModel*> seen;
    // Only an own model with a slot and a linked unit passes the question on. For A linked to B
    // linked to an unlinked C the answer is C; for A to B and back to A the walk stops at B.
    while (model->Kind == Own && model->LinkSlot != -1 && model->LinkedUnit) {
        seen.push_back(model);
        const OwnedUnitModel* next = model->LinkedUnit.get();
        if (std::find(seen.begin(), seen.end(), next) != seen.end()) break;
        model = next;
    }
    return *model;
}

void OwnedUnitModel::set_Hp(int hp) {
    // Compares with the stored hp_ and not with get_Hp, which may report another model's HP. An
    // unchanged number sends no signal.
    if (hp == hp_) return;
    hp_ = hp;
    healthChanged_.set_Value(true);
}

void OwnedUnitModel::set_MaxHp(int maxHp) {
    if (maxHp == maxHp_) return;
    maxHp_ = maxHp;
    healthChanged_.set_Value(true);
}

void OwnedUnitModel::SetHealth(int hp, int maxHp) {
    set_MaxHp(maxHp);
    set_Hp(hp);
    // Stamped even when neither number changed, because UpdateHealth counts both the knock-out and
    // the regeneration from here.
    HpTimestamp = static_cast<double>(UnixTime::NowMilliseconds());
    IsKnockedOut = hp < 1;
}

void OwnedUnitModel::ResetHealth() {
    // Goes back to the definition's base HP, so a bonus added on top is lost. Without a definition
    // both numbers become 0 and the model counts as knocked out.
    const int base = Definition ? Definition->BaseHp : 0;
    SetHealth(base, base);
}

// The knock-out is settled before the regeneration, since a fighter regains nothing while its
// timer runs. The method changes state only when called, so it works out the whole time since
// HpTimestamp at once, however long ago the last call was.
void OwnedUnitModel::UpdateHealth() {
    if (Kind != Own) return;
    const std::int64_t now = UnixTime::NowMilliseconds();
    if (IsKnockedOut) {
        const std::shared_ptr<RarityDefinition> rarity = MasterDataStore::Instance().Rarities.TryGet(Rarity);
        const std::int64_t duration = static_cast<std::int64_t>(rarity ? rarity->KnockOutSeconds : 0) * 1000;
        // In whole milliseconds: a float of a Unix time is some 131 s coarse.
        const std::int64_t remaining = duration - ElapsedSince(HpTimestamp, now);
        KnockOutRemaining = static_cast<float>(remaining);
        if (remaining > 0) return;
        // Moves the stamp to the moment the knock-out ended, so the time after it counts as
        // regeneration. With a knock-out of 600 s and 900 s gone, remaining is -300000 and five
        // minutes are left to regenerate in.
        HpTimestamp += static_cast<double>(duration);
        IsKnockedOut = false;
    }
    const int hp = get_Hp();
    if (hp < maxHp_) {
        // Only whole minutes count: 150 s at a rate of 5 per minute give 2 * 5 = 10 HP.
        const double minutes = std::floor(static_cast<double>(ElapsedSince(HpTimestamp, now)) / 60000.0);
        // In double: a stamp far in the past must not overflow the gain.
        const double gain = std::max(minutes * static_cast<double>(RegenRate), 0.0);
        // Capped at the maximum and never below 1, so a fighter whose knock-out has just ended
        // stands up with 1 HP even before its first full minute.
        const int newHp = static_cast<int>(
            std::max(1.0, std::min(static_cast<double>(hp) + gain, static_cast<double>(maxHp_))));
        if (newHp != hp) set_Hp(newHp);
        // The stamp stays when nothing was gained. Moving it on every call would restart the
        // minute each time, and a caller that polls every second would never see any regeneration.
        if (gain > 0.0) HpTimestamp = static_cast<double>(now);
    }
    IsKnockedOut = get_Hp() < 1;
}

int OwnedUnitModel::get_Level() {
    // set_Level stores any number, so a level below 1 is repaired here, on reading; that is why
    // this getter is not const.
    if (level_ < 1) {
        DebugLog::LogWarning(std::string(kLevelWarning) + "1");
        level_ = 1;
    }
    return level_;
}

void OwnedUnitModel::set_Level(int level) {
    level_ = level;
    // The bonuses depend on the level alone, so they are rebuilt with each change of it.
    RebuildLevelBonuses();
}

std::int64_t OwnedUnitModel::GetBoostRemainingMs() const {
    // BoostEndTime is a Unix time in milliseconds. One that has passed, like the initial 0, gives
    // 0 and not a negative rest.
    return std::max<std::int64_t>(BoostEndTime - UnixTime::NowMilliseconds(), 0);
}

std::string OwnedUnitModel::FormatKeyAndRarity() const {
    // A key "wolf" of rarity 2 gives "wolf_2". A bare model has an empty key and falls back on its
    // own Rarity field.
    return platform::Format(kKeyAndRarityFormat,
                            {platform::FormatArg(Definition ? Definition->Key : std::string()),
                             platform::FormatArg(Definition ? Definition->Rarity : Rarity)});
}

int OwnedUnitModel::TierOf(const MasteryDefinition& definition) {
    // An option node counts one tier lower than its depth, so an option at depth 3 shares tier 2
    // with a node of another target at depth 2.
    return definition.Target == MasteryTarget::Option ? definition.Depth - 1 : definition.Depth;
}

void OwnedUnitModel::RebuildLevelBonuses() {
    LevelBonuses.clear();
    const MasterDataStore& store = MasterDataStore::Instance();
    const std::shared_ptr<LevelDefinition> record = store.Levels.TryGet(level_);
    // The list was cleared above, so a level without a record has no bonuses rather than those of
    // the level before.
    if (!record) return;
    for (const int id : {record->MasteryIdA, record->MasteryIdB, record->MasteryIdC}) {
        const std::shared_ptr<MasteryDefinition> definition = store.Masteries.TryGet(id);
        // All three ids must name a mastery; a record has no way to leave one out.
        if (!definition) throw std::runtime_error(kNoLevelMastery + std::to_string(id));
        LevelBonuses.push_back(std::make_shared<OwnedMastery>(definition));
    }
}

void OwnedUnitModel::BuildBaseMasteries() {
    BaseMasteries.clear();
    const MasterDataStore& store = MasterDataStore::Instance();
    std::vector<int> presetIds;
    if (const std::shared_ptr<MasteryPresetDefinition> preset =
            store.MasteryPresets.TryGet(Definition->MasteryPresetId)) {
        for (const std::string& text : preset->MasteryIds) {
            // Texts that are not numbers are passed over without a warning, unlike in
            // SetMasteries.
            if (const std::optional<int> id = ParseIdText(text)) presetIds.push_back(*id);
        }
    }
    // In table order; an id the preset lists twice gives one entry.
    for (const auto& [id, definition] : store.Masteries) {
        if (std::find(presetIds.begin(), presetIds.end(), definition->Id) != presetIds.end())
            BaseMasteries.push_back(std::make_shared<OwnedMastery>(definition));
    }
}

std::shared_ptr<OwnedMastery> OwnedUnitModel::FindMastery(int id) const {
    // A linear search, because Masteries is a vector that keeps the order of first adding.
    for (const auto& [key, mastery] : Masteries) {
        if (key == id) return mastery;
    }
    return nullptr;
}

OwnedUnitModel::MasteryList OwnedUnitModel::HeldMasteries() const {
    MasteryList held;
    held.reserve(Masteries.size());
    for (const auto& entry : Masteries) held.push_back(entry.second);
    return held;
}

std::optional<int> OwnedUnitModel::ParseMasteryId(std::string_view text) { return ParseIdText(text); }

void OwnedUnitModel::SetMasteries(const std::vector<std::string>& ids, std::string guid) {
    MasterySource = std::move(guid);
    Masteries.clear();
    // Reset along with the list, since AddMastery only ever raises the tier.
    MasteryTier = -1;
    for (const std::string& text : ids) {
        const std::optional<int> id = ParseIdText(text);
        if (!id) {
            DebugLog::LogWarning(std::string("OwnedUnitModel: mastery id is not a number: ") + text);
            continue;
        }
        // A repeated id raises the count: "7", "x", "7" gives one entry for 7 with Count 2 and one
        // warning for "x".
        AddMastery(*id);
    }
    // Done once, after the loop, because AddMastery leaves the bonus table alone. Code that calls
    // AddMastery directly has to rebuild the table itself if it needs the new bonuses.
    BonusTable.Rebuild(HeldMasteries());
}

void OwnedUnitModel::AddMastery(int id) {
    const std::shared_ptr<MasteryDefinition> definition = MasterDataStore::Instance().Masteries.TryGet(id);
    if (!definition) return;
    if (const std::shared_ptr<OwnedMastery> held = FindMastery(definition->Id)) {
        ++held->Count;
        return;
    }
    Masteries.emplace_back(definition->Id, std::make_shared<OwnedMastery>(definition));
    // Only a first copy can raise the tier; further copies have returned above.
    MasteryTier = std::max(MasteryTier, TierOf(*definition));
}

void OwnedUnitModel::RemoveMastery(const OwnedMastery& mastery) {
    const int id = mastery.Definition->Id;
    // The whole entry goes, whatever its Count.
    std::erase_if(Masteries, [id](const auto& entry) { return entry.first == id; });
    if (const int tier = TierOf(*mastery.Definition); tier == MasteryTier) MasteryTier = tier - 1;
}

int OwnedUnitModel::GetSpentMasteryPoints() const {
    int points = 0;
    for (const auto& [id, mastery] : Masteries) {
        // Each copy of a Main mastery is one point and other targets are free: Main masteries with
        // counts 3 and 1 beside an option with count 2 make 4.
        if (mastery->Definition->Target == MasteryTarget::Main) points += mastery->Count;
    }
    return points;
}

// Held masteries come first, then base ones; level bonuses are not searched. An entry appears once
// whatever its Count, so a caller that sums values has to multiply by it.
OwnedUnitModel::MasteryList OwnedUnitModel::GetMasteriesForStat(int stat) const {
    MasteryList found;
    for (const auto& [id, mastery] : Masteries) {
        if (static_cast<int>(mastery->Definition->Stat) == stat) found.push_back(mastery);
    }
    for (const std::shared_ptr<OwnedMastery>& mastery : BaseMasteries) {
        if (static_cast<int>(mastery->Definition->Stat) == stat) found.push_back(mastery);
    }
    return found;
}

std::string OwnedUnitModel::GetMasteryListJson() const {
    MasteryList list;
    for (const auto& [id, mastery] : Masteries) {
        // The JSON entry has no count field, so a mastery held three times is written three times.
        for (int i = 0; i < mastery->Count; ++i) list.push_back(mastery);
    }
    list.insert(list.end(), LevelBonuses.begin(), LevelBonuses.end());
    for (const std::shared_ptr<OwnedMastery>& mastery : BaseMasteries) {
        if (IsBattleListStat(static_cast<int>(mastery->Definition->Stat))) list.push_back(mastery);
    }
    return MasteryJson(list);
}

std::string OwnedUnitModel::GetBaseMasteryJson() const {
    MasteryList list;
    for (const std::shared_ptr<OwnedMastery>& mastery : BaseMasteries) {
        // The exact opposite of the test in GetMasteryListJson, so each base mastery lands in one
        // of the two texts and never in both: stat 8 goes there, stat 9 here. Changing one test
        // alone would lose or double a bonus.
        if (!IsBattleListStat(static_cast<int>(mastery->Definition->Stat))) list.push_back(mastery);
    }
    return MasteryJson(list);
}

std::string OwnedUnitModel::MasteryJson(const MasteryList& masteries) {
    // The ordered kind of JSON keeps the keys in the order they are added below; the plain one
    // would sort them. An empty list gives "[]".
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const std::shared_ptr<OwnedMastery>& mastery : masteries) {
        // Each entry must be non-null and have a definition; neither is checked here.
        const MasteryDefinition& definition = *mastery->Definition;
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["Name"] = definition.Name;
        entry["EffectCategory"] = static_cast<int>(definition.Stat);
        entry["EffectMath"] = static_cast<int>(definition.BonusKind);
        // Widening the float directly would write its binary rounding error into the text.
        entry["EffectValue"] = ShortestDouble(definition.Value);
        array.push_back(std::move(entry));
    }
    // Names from the master data may hold any bytes: replace what is not UTF-8 rather than throw.
    return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The caller has to set max and grade beforehand, because a power that no band contains returns
// without writing either.
void OwnedUnitModel::GetPowerBand(const int power, int& max, int& grade) {
    for (const auto& entry : MasterDataStore::Instance().PowerBands) {
        const auto& band = entry.second;
        // Null bands are skipped, and the first match ends the search, so table order decides
        // where bands overlap.
        if (!band || !band->Contains(power)) continue;
        max = band->Upper;
        grade = band->Grade;
        return;
    }
}
