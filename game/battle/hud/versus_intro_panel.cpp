/*
 * Fills the two sides of the panel and plays its animations. ShowBoth sends each side to
 * FillFromEntry when the match has an entry for it, else to FillFromRecord. Both set their own
 * labels, then call fillCommon for the shared parts and a new card list, which they fill.
 * PlayIntro reads the class indexes that the fills put on ClassIcons, so it belongs after them;
 * the showIds it stores serves later record fills.
 */
#include "game/battle/hud/versus_intro_panel.h"

#include "game/battle/battle_scene_controller.h"
#include "game/battle/bridge/battle_player_proxy.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/card_deck.h"
#include "game/data/fighter_definition.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/random_source.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"

namespace names = BattleHudNames;

namespace {

bool validSide(int side) { return side == 0 || side == 1; }

// The side must be checked first, since the cast would turn -1 into a huge index.
std::size_t at(int side) { return static_cast<std::size_t>(side); }

// Returns the sprite's name, or nothing when the load fails, so a caller can try another path or
// keep the old picture.
std::optional<std::string> loadSprite(const std::string& path) {
    if (const auto sprite = platform::Resources::Load<platform::Sprite>(path)) return sprite->name();
    return std::nullopt;
}

}  // namespace

void VersusIntroPanel::RegisterType(platform::TypeRegistry& registry) {
    registry.add<VersusIntroPanel>("VersusIntroPanel")
        .base<platform::Behaviour>()
        .field("NameLabels", &VersusIntroPanel::NameLabels)
        .field("NumberLabels", &VersusIntroPanel::NumberLabels)
        .field("Icons", &VersusIntroPanel::Icons)
        .field("LevelDigits", &VersusIntroPanel::LevelDigits)
        .field("DeckNameLabels", &VersusIntroPanel::DeckNameLabels)
        .field("CardListParents", &VersusIntroPanel::CardListParents)
        .field("ClassIcons", &VersusIntroPanel::ClassIcons)
        .field("GradeIcons", &VersusIntroPanel::GradeIcons)
        .field("Backgrounds", &VersusIntroPanel::Backgrounds)
        .field("CardListPrefab", &VersusIntroPanel::CardListPrefab);
}

// A new generator is seeded with the id on each call, so its first draw depends on the id alone; a
// shared one would depend on earlier draws.
int VersusIntroPanel::FighterNumber(int characterId) {
    RandomSource random(static_cast<std::uint32_t>(characterId));
    return random.Range(0, names::kNumberRange);
}

void VersusIntroPanel::Awake() {
    if (!Animator) Animator = GetComponent<platform::Animator>();
}

void VersusIntroPanel::ShowBoth(int first, int second, const std::array<std::shared_ptr<BattlePlayerProxy>, 2>& proxies,
                                const std::array<BattlePlayerSetup, 2>& records, const BattlePlayerControllers* match) {
    for (int i = 0; i < 2; ++i) {
        // first and second are sides, while i is the place in the match's entries. With first 1
        // and second 0, side 1 takes entry 0 and side 0 takes entry 1; proxies and records go by
        // side.
        const int c = i == 0 ? first : second;
        // The proxy is only tested for presence: a side without one is skipped and keeps what it
        // showed before.
        if (!validSide(c) || !proxies[at(c)]) continue;
        const BattlePlayerEntry* const entry =
            match && at(i) < match->Entries.size() ? match->Entries[at(i)].get() : nullptr;
        if (entry)
            FillFromEntry(c, records[at(c)], *entry);
        else
            FillFromRecord(c, records[at(c)]);
    }
}

// Relies on its callers to have checked the side. A null result tells them to skip the cards.
platform::Ref<BattleCardList> VersusIntroPanel::fillCommon(int side, const BattlePlayerSetup& record, bool showIds) {
    const std::size_t s = at(side);
    if (ClassIcons[s]) ClassIcons[s]->SetIndex(record.FighterClass);
    if (NumberLabels[s]) NumberLabels[s]->setText(names::kNumberPrefix + std::to_string(FighterNumber(record.CharacterId)));
    if (Icons[s]) {
        if (const auto icon = loadSprite(names::kIconPrefix + std::to_string(record.CharacterId))) Icons[s]->setSprite(*icon);
    }
    // The ref is cleared before the early return below, so cardLists_ does not keep a destroyed
    // list when no new one can be made.
    if (cardLists_[s]) platform::Object::Destroy(&cardLists_[s]->gameObject());
    cardLists_[s] = nullptr;
    if (!CardListPrefab || !CardListParents[s]) return nullptr;
    const auto copy = platform::Object::Instantiate(CardListPrefab, &CardListParents[s]->transform(), false);
    if (auto* const rect = dynamic_cast<platform::RectTransform*>(&copy->transform())) {
        rect->setAnchorMin({0.5f, 0.0f});
        rect->setAnchorMax({0.5f, 0.0f});
    }
    platform::Transform& placed = copy->transform();
    const platform::Vector3 p = placed.localPosition();
    // 2 * side - 1 is -1 for side 0 and 1 for side 1, so x moves by -10 or +10, while y moves by
    // +10 on both sides.
    placed.setLocalPosition({p.x + static_cast<float>(2 * side - 1) * 10.0f, p.y + 10.0f, p.z});
    const platform::Vector3 scale = placed.localScale();
    // Each fill starts from a new copy of the prefab, so the 0.9 does not build up over repeated
    // fills.
    placed.setLocalScale({scale.x * 0.9f, scale.y * 0.9f, scale.z * 0.9f});
    const platform::Ref<BattleCardList> list = copy->GetComponent<BattleCardList>();
    if (list) list->Init(record.CharacterId, static_cast<int32_t>(record.Cards.size()), showIds ? 1 : 0);
    cardLists_[s] = list;
    return list;
}

void VersusIntroPanel::FillFromEntry(int side, const BattlePlayerSetup& record, const BattlePlayerEntry& entry) {
    if (!validSide(side)) return;
    const std::size_t s = at(side);
    if (NameLabels[s]) NameLabels[s]->setText(entry.get_DisplayName());
    if (DeckNameLabels[s]) DeckNameLabels[s]->setText(entry.get_Deck() ? entry.get_Deck()->get_Name() : std::string());
    if (const auto& unit = entry.get_Unit()) {
        // The index is one above the rarity, so Rarity 2 picks index 3; a record's Grade is used
        // as it is.
        if (GradeIcons[s] && unit->get_Definition()) GradeIcons[s]->SetIndex(unit->get_Definition()->Rarity + 1);
        if (LevelDigits[s]) LevelDigits[s]->SetValue(unit->get_Level());
    }
    const platform::Ref<BattleCardList> list = fillCommon(side, record, false);
    if (!list) return;
    list->SetDeck(entry.get_Deck());
    // Side 1 gets -1 in place of each card id, so this loop gives it only the number of cards.
    for (std::size_t i = 0; i < record.Cards.size(); ++i)
        list->SetCard(static_cast<int>(i), side == 0 ? record.Cards[i].CardId : -1, -1, -1, -1, false, 1.0f);
}

void VersusIntroPanel::FillFromRecord(int side, const BattlePlayerSetup& record) {
    if (!validSide(side)) return;
    const std::size_t s = at(side);
    // The key serves as both the name and the deck name; a record without one empties both labels.
    const std::string key = record.FighterKey.value_or(std::string());
    if (NameLabels[s]) NameLabels[s]->setText(key);
    if (DeckNameLabels[s]) DeckNameLabels[s]->setText(key);
    if (GradeIcons[s]) GradeIcons[s]->SetIndex(record.Grade);
    if (LevelDigits[s]) LevelDigits[s]->SetValue(record.Level);
    // The sources are tried in order: the portrait cache, the right-hand sprite for side 1, then
    // the left-hand sprite. If none gives a sprite, the old background stays.
    std::optional<std::string> background;
    const auto& cache = BattleSceneController::get_PortraitCache();
    if (const auto found = cache.find(record.CharacterId); found != cache.end()) {
        if (const auto sprite = found->second.as<platform::Sprite>()) background = sprite->name();
    }
    const std::string path = names::kBackgroundPrefix + std::to_string(record.CharacterId);
    if (!background && side == 1) background = loadSprite(path + names::kRightSuffix);
    if (!background) background = loadSprite(path + names::kLeftSuffix);
    if (background) SetBackground(*background, side);
    // showIds_ holds what the last PlayIntro stored, or 0 before the first.
    const platform::Ref<BattleCardList> list = fillCommon(side, record, showIds_ != 0);
    if (!list) return;
    list->SetDeck(nullptr);
    for (std::size_t i = 0; i < record.Cards.size(); ++i)
        list->SetCard(static_cast<int>(i), side == 0 ? record.Cards[i].CardId : -1, record.Cards[i].CardType,
                      record.Cards[i].Rarity, -1, false, 1.0f);
}

void VersusIntroPanel::PlayIntro(int showIds) {
    if (Animator) {
        const int left = ClassIcons[0] ? ClassIcons[0]->get_Index() : 0;
        const int right = ClassIcons[1] ? ClassIcons[1]->get_Index() : 0;
        // The left class picks the row and the right class the column. If kClassCount is 7, which
        // fits the table's 49 entries, left 2 and right 3 read entry 17.
        const int index = left * names::kClassCount + right;
        // Checking the index alone would not do: with 7 classes, left 0 and right 9 would read row
        // 1. A class out of range leaves the variant unchanged, and the intro still plays.
        if (left >= 0 && left < names::kClassCount && right >= 0 && right < names::kClassCount)
            Animator->SetInteger(names::kIntroVariant, MatchupTable[static_cast<std::size_t>(index)]);
        Animator->SetTrigger(names::kIntroTrigger);
    }
    showIds_ = showIds;
}

void VersusIntroPanel::PlayOut() {
    if (Animator) Animator->SetTrigger(names::kOutTrigger);
}

void VersusIntroPanel::SetBackground(const std::string& sprite, int side) {
    if (!validSide(side) || !Backgrounds[at(side)]) return;
    // Inactive images get the sprite too, so one switched on later already has it.
    for (const auto& image : Backgrounds[at(side)]->GetComponentsInChildren<platform::Image>(true))
        image->setSprite(sprite);
}
