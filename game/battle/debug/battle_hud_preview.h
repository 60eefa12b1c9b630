#pragma once
// Shows the battle HUD and the versus intro panel without a battle: test values for both sides,
// each pushed into the HUD as its setter receives it, test setup records, the localization tables and
// the card pictures loaded by itself. Every reference is optional: one not set is taken from the active
// objects under the preview (a HUD panel placed there), and one still missing skips its pushes.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/bridge/battle_player_setup.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/object.h"

class BattleCardList;
class BattleCardSlotView;
class BattleHudView;
class BattleOpponentCardList;
class LocalizedLabel;
class VersusIntroPanel;

class BattleHudPreview : public platform::Behaviour {
public:
    static constexpr int kHudMode = 0;
    static constexpr int kIntroMode = 1;

    platform::Ref<BattleHudView> HudView;
    platform::Ref<VersusIntroPanel> IntroPanel;
    platform::Ref<BattleCardList> CardList;
    platform::Ref<BattleOpponentCardList> OpponentList;
    platform::Ref<LocalizedLabel> MessageLabel;
    platform::Ref<BattleCardSlotView> SlotView;

    BattleHudPreview();

    int get_Mode() const { return mode_; }

    const std::string& get_Name(int side) const { return names_[Side(side)]; }
    void set_Name(int side, const std::string& name);
    int32_t get_CharacterId(int side) const { return characterIds_[Side(side)]; }
    void set_CharacterId(int side, int32_t id);
    int32_t get_Variant(int side) const { return variants_[Side(side)]; }
    void set_Variant(int side, int32_t value);
    int32_t get_Rarity(int side) const { return rarities_[Side(side)]; }
    void set_Rarity(int side, int32_t value);
    int32_t get_Class(int side) const { return classes_[Side(side)]; }
    void set_Class(int side, int32_t value);
    int32_t get_Level(int side) const { return levels_[Side(side)]; }
    void set_Level(int side, int32_t value);
    float get_HpRatio(int side) const { return hpRatios_[Side(side)]; }
    void set_HpRatio(int side, float value);
    int32_t get_ComboDamage(int side) const { return comboDamages_[Side(side)]; }
    void set_ComboDamage(int side, int32_t value);
    int32_t get_WinMarks(int side) const { return winMarks_[Side(side)]; }
    void set_WinMarks(int side, int32_t value);
    bool get_SkillReady(int side) const { return skillReady_[Side(side)]; }
    void set_SkillReady(int side, bool value);
    float get_Time() const { return time_; }
    void set_Time(float value);
    bool get_GaugeFull() const { return gaugeFull_; }
    void set_GaugeFull(bool value);
    int32_t get_CardChoice(int k) const { return cardChoices_[Hand(k)]; }
    void set_CardChoice(int k, int32_t value);
    float get_CardCharge(int k) const { return cardCharges_[Hand(k)]; }
    void set_CardCharge(int k, float value);
    float get_OpponentCharge(int k) const { return opponentCharges_[Hand(k)]; }
    void set_OpponentCharge(int k, float value);
    int32_t get_DamageValue() const { return damageValue_; }
    void set_DamageValue(int32_t value) { damageValue_ = value; }
    const std::string& get_MessageKey() const { return messageKey_; }
    void set_MessageKey(const std::string& key);
    const std::string& get_Language() const { return language_; }
    void set_Language(const std::string& language);
    const std::map<int32_t, std::vector<int32_t>>& get_CardNumbers() const { return cardNumbers_; }

    void ShowHud();
    void ShowIntro();
    void Refresh(int side);
    void RefreshBoth();
    void PlayCardUsed(int side, int index);
    void ShowDamage();
    void CacheSprites();
    // How often a side was rebuilt.
    int get_RefreshCount(int side) const { return refreshCounts_[Side(side)]; }

    // The test record of a side.
    BattlePlayerSetup BuildRecord(int side) const;
    // Every language's term table found under the localization prefix, merged.
    static void LoadLocalization();
    // The three digits at characters 15 to 17 of a card sprite's name; none (warned) for a shorter
    // name or other characters there.
    static std::optional<int32_t> ParseCardNumber(std::string_view spriteName);
    // The end of the card-picture load: caches the new sprites under their names and keeps the card
    // numbers of the new ones for the character.
    void AddCardSprites(int32_t characterId, const std::vector<platform::Ref<platform::Object>>& sprites);
    platform::Routine LoadCardPictures(int32_t characterId);

protected:
    void Awake() override;
    void Start() override;

private:
    static size_t Side(int side) { return side == 1 ? 1 : 0; }
    static size_t Hand(int k) { return k >= 0 && k < 3 ? static_cast<size_t>(k) : 0; }
    void PushCard(int k);

    int mode_ = kHudMode;
    std::array<std::string, 2> names_;
    std::array<int32_t, 2> characterIds_;
    std::array<int32_t, 2> variants_{};
    std::array<int32_t, 2> rarities_{};
    std::array<int32_t, 2> classes_{};
    std::array<int32_t, 2> levels_{};
    std::array<float, 2> hpRatios_{1.0f, 1.0f};
    std::array<int32_t, 2> comboDamages_{};
    std::array<int32_t, 2> winMarks_{-1, -1};
    std::array<bool, 2> skillReady_{};
    float time_ = 99.0f;
    bool gaugeFull_ = false;
    std::array<int32_t, 3> cardChoices_;
    std::array<float, 3> cardCharges_{};
    std::array<float, 3> opponentCharges_{};
    int32_t damageValue_ = 0;
    std::string messageKey_;
    std::string language_;
    std::map<int32_t, std::vector<int32_t>> cardNumbers_;
    std::array<int, 2> refreshCounts_{};
};
