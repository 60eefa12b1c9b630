#pragma once
// A fighter as the meta-game sees it: one of the player's own, an opponent, another player's, a
// borrowed one or a preview. Joins the fighter's master record with the server's state of it (health,
// progression, masteries, decks).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/card_deck.h"
#include "game/data/fighter_definition.h"
#include "game/data/item_model.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_mastery.h"
#include "game/data/stat_bonus_table.h"
#include "game/framework/observable_value.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

class CatalogItemDef;
class FighterAutoController;
class IItemCatalog;
class InventoryIndex;
class CardItem;
struct FighterDeckRecord;

class OwnedUnitModel : public ItemModel, public std::enable_shared_from_this<OwnedUnitModel> {
public:
    enum Kinds : int { Own = 0, Opponent = 1, OtherPlayers = 2, Borrowed = 3, Preview = 4 };

    static constexpr const char* kNoOwner = "<no owner>";
    static constexpr const char* kLevelWarning = "OwnedUnitModel: level below 1, repaired to ";
    static constexpr const char* kBadMetadataId = "OwnedUnitModel: metadata id is not a number: ";
    static constexpr const char* kNoDefinition = "OwnedUnitModel: no fighter definition";
    static constexpr const char* kNoRarity = "OwnedUnitModel: no rarity record for rarity ";
    static constexpr const char* kNoLevelMastery = "OwnedUnitModel: level record names an unknown mastery: ";
    // Base masteries of these stats go with the held ones into the battle's mastery list.
    static constexpr int kBattleListStats[] = {1, 8, 56};

    using MasteryList = std::vector<std::shared_ptr<OwnedMastery>>;

    // A bare model without a definition, for screens that only show decks.
    OwnedUnitModel();
    // std::runtime_error for a null definition or a rarity the rarity table does not hold.
    OwnedUnitModel(std::shared_ptr<const FighterDefinition> definition, int kind);

    // Null when the record's metadata id names no fighter or is not a number (then with one warning).
    static std::shared_ptr<OwnedUnitModel> FromServerRecord(const CatalogItemDef& record, int kind);
    static std::shared_ptr<OwnedUnitModel> CreateOwned(std::shared_ptr<const FighterDefinition> definition,
                                                       std::shared_ptr<InventoryItem> item);
    // A computer-controlled fighter: HP bonus on top, the preset deck made active, the preset's masteries.
    static std::shared_ptr<OwnedUnitModel> CreateOpponent(std::shared_ptr<const FighterDefinition> definition,
                                                          int deckPresetId, int masteryPresetId, int hpBonus);
    // Null when the catalog lacks the product or the master data the fighter.
    static std::shared_ptr<OwnedUnitModel> CreateForOtherPlayer(const IItemCatalog& catalog,
                                                                const std::string& productId,
                                                                std::string ownerId, std::string instanceId);
    static std::shared_ptr<OwnedUnitModel> CreateBorrowed(const IItemCatalog& catalog,
                                                          const std::string& productId, std::string ownerId,
                                                          std::string instanceId);
    void SetOwner(std::string ownerId, std::string instanceId) {
        OwnerId = std::move(ownerId);
        InstanceId = std::move(instanceId);
    }
    // Looks the fighter up again and replaces the definition when found.
    void RefreshDefinition();
    static void RefreshDefinitions(const std::vector<std::shared_ptr<OwnedUnitModel>>& units);

    // Health. get_Hp reads through the link chain; the rest is this model's own.
    int get_Hp() const { return HpSource().hp_; }
    void set_Hp(int hp);
    int get_MaxHp() const { return maxHp_; }
    void set_MaxHp(int maxHp);
    int get_RegenRate() const { return RegenRate; }
    void set_RegenRate(int rate) { RegenRate = rate; }
    double get_HpTimestamp() const { return HpTimestamp; }
    void set_HpTimestamp(double stamp) { HpTimestamp = stamp; }
    bool get_IsKnockedOut() const { return IsKnockedOut; }
    void set_IsKnockedOut(bool knockedOut) { IsKnockedOut = knockedOut; }
    float get_KnockOutRemaining() const { return KnockOutRemaining; }
    ObservableValue<bool>& get_HealthChanged() { return healthChanged_; }
    ObservableValue<bool>& get_DecksChanged() { return decksChanged_; }

    void SetHealth(int hp, int maxHp);
    void ResetHealth();
    // Full health at the current maximum, stamped now.
    void RestoreHealth() { SetHealth(maxHp_, maxHp_); }
    // The periodic step of an own fighter: knock-out timer, then regeneration.
    void UpdateHealth();

    bool get_CanFight() const { return !IsKnockedOut && get_Hp() > 0; }
    bool get_IsFullHealth() const { return get_Hp() >= maxHp_; }
    bool get_IsLinked() const { return Kind == Own && LinkSlot != -1; }
    void SetLink(int slot, std::shared_ptr<OwnedUnitModel> unit) {
        LinkSlot = slot;
        LinkedUnit = std::move(unit);
    }
    void ClearLink() { SetLink(-1, nullptr); }
    int get_LinkSlot() const { return LinkSlot; }
    const std::shared_ptr<OwnedUnitModel>& get_LinkedUnit() const { return LinkedUnit; }

    // Level and identity.
    int get_Level();
    void set_Level(int level);
    int get_MaxLevel() const { return Rarity * 15 + 15; }
    int get_SkillPoints() const { return SkillPoints; }
    void set_SkillPoints(int points) { SkillPoints = points; }
    int get_Rarity() const { return Rarity; }
    int get_FighterId() const { return FighterId; }
    int get_BaseCharacterId() const { return FighterId % 1000 + 1000; }
    const std::shared_ptr<const FighterDefinition>& get_Definition() const { return Definition; }
    const std::shared_ptr<InventoryItem>& get_InventoryInstance() const { return Data; }
    const std::string& get_InstanceId() const { return InstanceId; }
    const std::string& get_OwnerId() const { return OwnerId; }
    const std::string& get_CatalogItemId() const { return CatalogItemId; }
    int get_Kind() const { return Kind; }
    bool get_IsOwn() const { return Kind == Own; }
    bool get_IsOpponent() const { return Kind == Opponent; }
    bool get_IsOtherPlayers() const { return Kind == OtherPlayers; }
    bool get_IsBorrowed() const { return Kind == Borrowed; }
    std::int64_t GetBoostRemainingMs() const;
    // The text the fighter's auto-play record is stored under: its key and its rarity.
    static constexpr const char* kKeyAndRarityFormat = "{0}_{1}";
    std::string FormatKeyAndRarity() const;

    // Masteries.
    // Replaces the held masteries; ids that are not numbers or name no mastery are skipped.
    void SetMasteries(const std::vector<std::string>& ids, std::string guid);
    // A mastery id text as the server sends it (blanks around an optionally signed decimal; an empty
    // text is 0), or nullopt.
    static std::optional<int> ParseMasteryId(std::string_view text);
    void AddMastery(int id);
    void RemoveMastery(const OwnedMastery& mastery);
    int get_MasteryTier() const { return MasteryTier; }
    const std::string& get_MasterySource() const { return MasterySource; }
    const MasteryList& get_BaseMasteries() const { return BaseMasteries; }
    const MasteryList& get_LevelBonuses() const { return LevelBonuses; }
    StatBonusTable& get_BonusTable() { return BonusTable; }
    // The held mastery of that id, or null.
    std::shared_ptr<OwnedMastery> FindMastery(int id) const;
    // The held masteries in the order they were first added.
    MasteryList HeldMasteries() const;
    int GetSpentMasteryPoints() const;
    MasteryList GetMasteriesForStat(int stat) const;
    // The two texts the battle set-up hands to the engine.
    std::string GetMasteryListJson() const;
    std::string GetBaseMasteryJson() const;
    static std::string MasteryJson(const MasteryList& masteries);

    // Decks.
    static constexpr const char* kNoActiveDeck = "OwnedUnitModel: the fighter has no active deck";
    static constexpr const char* kOnlyDeck = "OwnedUnitModel: the fighter's only deck cannot be deleted";
    static constexpr const char* kNotOwnDecks =
        "OwnedUnitModel: decks are saved for own fighters only, not kind ";
    static constexpr const char* kNoInstance =
        "OwnedUnitModel: the fighter has no inventory item to save decks of";
    static constexpr const char* kNoMemberList = "OwnedUnitModel: no member-list service";
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& message)>;

    // The first active deck, or null.
    std::shared_ptr<CardDeck> GetActiveDeck() const {
        for (const std::shared_ptr<CardDeck>& deck : Decks) {
            if (deck && deck->get_IsActive()) return deck;
        }
        return nullptr;
    }
    // -1 without an active deck; else the first deck named as the active one.
    int GetActiveDeckIndex() const;
    // A deck of the record's identity holding the card table's cards of those ids, appended to Decks.
    void AddDeckFromRecord(const std::vector<int>& cardIds, const FighterDeckRecord& record);
    void LoadDecks(const InventoryIndex& index);
    void SetCardPool(const std::vector<std::shared_ptr<CardItem>>& items);
    const std::vector<platform::Ref<OwnedCardModel>>& get_CardPool() const { return CardPool; }
    void BuildDecks(const InventoryItem& item);
    // Makes that deck (by DeckId) the only active one; saves only when a flag changed.
    void SelectDeck(const CardDeck& deck, const Callback& onSuccess, const ErrorCallback& onError);
    // The fighter's only deck is refused through onError and stays.
    void DeleteActiveDeck(const Callback& onSuccess, const ErrorCallback& onError);
    // std::logic_error when there is no deck.
    void ActivateFirstDeck();
    void SaveDecks(const Callback& onSuccess, const ErrorCallback& onError);
    bool get_DeckState() const { return DeckState; }
    void ClearDeckState() { DeckState = false; }

    // Power.
    static constexpr const char* kPowerBaseParameter = "FighterPowerBase";
    int GetPowerAtLevel(int level) const;
    int GetPower() { return GetPowerAtLevel(get_Level()); }
    static int GetTeamPower(const std::vector<std::shared_ptr<OwnedUnitModel>>& team);
    // The first power band, in table order, with lower < power < upper writes its upper bound and its
    // grade; without one both keep the caller's values.
    static void GetPowerBand(int power, int& max, int& grade);
    // The first catalog range that holds the power strictly inside its bounds gives the two outputs;
    // without one they keep what they held.
    static void GetPowerTier(int power, int& upperBound, int& tier);
    static int GetAverageRarity(const std::vector<std::shared_ptr<OwnedUnitModel>>& units);

    // Auto-play: the controller a battle uses for this fighter, from the registered auto-play source;
    // without one the controller stays as it is.
    void PrepareBattleData();
    ObservableValue<std::shared_ptr<FighterAutoController>>& get_AutoController() { return autoController_; }
    // The controller a battle uses for this fighter, or null.
    std::shared_ptr<FighterAutoController> GetAutoController() const { return autoController_.get_Value(); }

    // Portraits.
    static constexpr const char* kPortraitBundle = "portraits";
    static constexpr const char* kPortraitAsset = "portraits";
    static constexpr const char* kDefaultPortraitPath = "Sprites/DefaultPortrait";
    static constexpr const char* kPortraitWarning = "OwnedUnitModel: portrait {0} of {1} is not loaded";
    // The fighter's portrait once loaded (then cached), the default portrait until then.
    platform::Ref<platform::Sprite> get_Portrait();
    // Loads the asset's sprites from the portrait bundle into the dictionary, then calls back.
    static void LoadPortraits(const std::string& assetName, Callback onDone);
    static std::map<std::string, platform::Ref<platform::Sprite>, std::less<>>& get_PortraitSprites();
    // Forgets the loaded portraits and the default one (tests and restarts).
    static void ResetPortraits();

    int FighterId = 0;
    // The character the fighter plays (from its definition).
    int CharacterId = 0;
    int RegenRate = 0;
    double HpTimestamp = 0;
    bool IsKnockedOut = false;
    float KnockOutRemaining = 0;
    std::string BoostId;
    std::int64_t BoostEndTime = 0;
    int SkillPoints = 0;
    std::shared_ptr<const FighterDefinition> Definition;
    MasteryList BaseMasteries;
    MasteryList LevelBonuses;
    StatBonusTable BonusTable;
    int MasteryTier = -1;
    std::string MasterySource;
    int Rarity = 0;
    std::string CatalogItemId;
    std::string OwnerId = kNoOwner;
    std::string InstanceId;
    int Kind = Own;
    int LinkSlot = -1;
    std::shared_ptr<OwnedUnitModel> LinkedUnit;
    bool DeckState = false;
    // Held masteries by id, in the order they were first added.
    std::vector<std::pair<int, std::shared_ptr<OwnedMastery>>> Masteries;
    std::vector<std::shared_ptr<CardDeck>> Decks;
    std::vector<platform::Ref<OwnedCardModel>> CardPool;

private:
    // The model whose HP this one reports: linked own copies read through to the fighter they copy.
    const OwnedUnitModel& HpSource() const;
    void RebuildLevelBonuses();
    void BuildBaseMasteries();
    static int TierOf(const MasteryDefinition& definition);

    ObservableValue<bool> decksChanged_;
    platform::Ref<platform::Sprite> portrait_;
    ObservableValue<std::shared_ptr<FighterAutoController>> autoController_;
    ObservableValue<bool> healthChanged_;
    int hp_ = 0;
    int maxHp_ = 0;
    int level_ = 1;
};
