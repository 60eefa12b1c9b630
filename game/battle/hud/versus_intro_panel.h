#pragma once
// The matchup panel before a fight: both fighters side by side (engine player 0 on the left), with
// name, deck, class, grade, level, a fighter number, icon, background and cards (face up for player 0,
// face down for player 1), and an intro animation whose variant comes from the two classes.
#include <array>
#include <memory>

#include "game/battle/bridge/battle_player_setup.h"
#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_hud_names.h"
#include "game/ui/digit_number_view.h"
#include "game/ui/sprite_switcher.h"
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class BattlePlayerControllers;
class BattlePlayerEntry;
class BattlePlayerProxy;

namespace platform {
class TypeRegistry;
}

class VersusIntroPanel : public platform::Behaviour {
public:
    template <class T>
    using Pair = std::array<platform::Ref<T>, 2>;

    Pair<platform::Text> NameLabels{};
    Pair<platform::Text> NumberLabels{};
    Pair<platform::Image> Icons{};
    Pair<DigitNumberView> LevelDigits{};
    Pair<platform::Text> DeckNameLabels{};
    Pair<platform::GameObject> CardListParents{};
    Pair<SpriteSwitcher> ClassIcons{};
    Pair<SpriteSwitcher> GradeIcons{};
    Pair<platform::GameObject> Backgrounds{};
    platform::Ref<platform::GameObject> CardListPrefab;
    platform::Ref<platform::Animator> Animator;
    std::array<int, 49> MatchupTable = BattleHudNames::kMatchupTable;

    static void RegisterType(platform::TypeRegistry& registry);
    // The fighter number shown for a character: the same id always gives the same number.
    static int FighterNumber(int characterId);

    void Awake() override;
    void ShowBoth(int first, int second, const std::array<std::shared_ptr<BattlePlayerProxy>, 2>& proxies,
                  const std::array<BattlePlayerSetup, 2>& records, const BattlePlayerControllers* match);
    void FillFromEntry(int side, const BattlePlayerSetup& record, const BattlePlayerEntry& entry);
    void FillFromRecord(int side, const BattlePlayerSetup& record);
    void PlayIntro(int showIds);
    void PlayOut();
    void SetBackground(const std::string& sprite, int side);

    const Pair<BattleCardList>& get_CardLists() const { return cardLists_; }
    int get_ShowIds() const { return showIds_; }

private:
    // The steps both fills share; returns the new card list (none without a prefab).
    platform::Ref<BattleCardList> fillCommon(int side, const BattlePlayerSetup& record, bool showIds);

    Pair<BattleCardList> cardLists_{};
    int showIds_ = 0;
};
