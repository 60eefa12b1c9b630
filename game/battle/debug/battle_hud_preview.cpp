/*
 * Feeds the battle HUD or the versus intro with values held in this component, so that they can be
 * viewed and changed one at a time. Setters of player record values go through Refresh, which
 * rebuilds the side's whole record and pushes it to the views of the current mode; display values
 * such as time or win marks go straight to the HUD. Card pictures load in a coroutine into the
 * cache held by BattleSceneController. The first hand slot can show a card only once that load has
 * listed the character's card numbers.
 */
#include "game/battle/debug/battle_hud_preview.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/debug/hud_preview_names.h"
#include "game/battle/hud/battle_card_list.h"
#include "game/battle/hud/battle_card_slot_view.h"
#include "game/battle/hud/battle_hud_view.h"
#include "game/battle/hud/battle_opponent_card_list.h"
#include "game/battle/hud/versus_intro_panel.h"
#include "game/data/asset_bundle_loader.h"
#include "game/data/asset_load_operation.h"
#include "game/framework/localization.h"
#include "game/framework/localization_languages.h"
#include "game/ui/localized_label.h"
#include "platform/core/debug.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"

namespace {

std::string Format(const char* format, int32_t value) {
    char text[64];
    // The result is cut to 63 characters plus the terminator. The format must hold a single
    // conversion, for an int.
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void SetActive(platform::Behaviour* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

std::string Lower(std::string text) {
    // Passing a negative char to tolower is undefined, hence the step through unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

BattleHudPreview::BattleHudPreview()
    : names_{HudPreviewNames::kDefaultNames[0], HudPreviewNames::kDefaultNames[1]},
      characterIds_(HudPreviewNames::kDefaultCharacterIds),
      cardChoices_(HudPreviewNames::kDefaultCardChoices),
      language_(HudPreviewNames::kDefaultLanguage) {}

void BattleHudPreview::Awake() {
    LoadLocalization();
    // Comes after the texts are loaded; if Localization reports none, its language is left alone.
    if (Localization::get_Loaded()) Localization::set_Language(HudPreviewNames::kDefaultLanguage);
}

void BattleHudPreview::Start() {
    if (CardList) {
        if (auto* const rect = dynamic_cast<platform::RectTransform*>(&CardList->transform())) {
            rect->setAnchorMin({1.0f, 0.0f});
            rect->setAnchorMax({1.0f, 0.0f});
            // Read after both anchors are at (1, 0), so the offset uses the size that results. A
            // list of 100 by 40 is placed at (-250, 20).
            const platform::Rect area = rect->rect();
            rect->setAnchoredPosition({-2.5f * area.width, 0.5f * area.height});
        }
    }
    // The HUD wins when both views are set; with neither, no mode is entered and nothing is
    // refreshed.
    if (HudView)
        ShowHud();
    else if (IntroPanel)
        ShowIntro();
}

void BattleHudPreview::LoadLocalization() {
    for (const LanguageEntry& language : LocalizationLanguages::GetAll()) {
        // The code is lowercased to form the resource name. A language without a resource is
        // skipped and the others still load.
        const auto asset = platform::Resources::Load<platform::TextAsset>(
            HudPreviewNames::kLocalizationPrefix + Lower(language.Code));
        if (asset) Localization::LoadCsv(asset->bytes(), true);
    }
}

void BattleHudPreview::ShowHud() {
    // Refresh picks its target by mode_, so this must be set before RefreshBoth.
    mode_ = kHudMode;
    SetActive(HudView.get(), true);
    SetActive(CardList.get(), true);
    SetActive(OpponentList.get(), true);
    SetActive(IntroPanel.get(), false);
    RefreshBoth();
}

void BattleHudPreview::ShowIntro() {
    mode_ = kIntroMode;
    SetActive(IntroPanel.get(), true);
    SetActive(HudView.get(), false);
    SetActive(CardList.get(), false);
    SetActive(OpponentList.get(), false);
    RefreshBoth();
    // Started last, so that both sides' records have been given to the panel before it plays.
    if (IntroPanel) IntroPanel->PlayIntro(0);
}

// Builds the record afresh from the side's stored values. HP is fixed at 1 of 1; the ratio given
// to set_HpRatio is not part of it.
BattlePlayerSetup BattleHudPreview::BuildRecord(int side) const {
    const size_t s = Side(side);
    BattlePlayerSetup record;
    record.PlayerIndex = static_cast<int32_t>(s);
    record.CharacterId = characterIds_[s];
    record.FighterParam = variants_[s];
    record.Grade = rarities_[s];
    record.FighterClass = classes_[s];
    record.Level = levels_[s];
    record.Hp = 1.0f;
    record.MaxHp = 1.0f;
    record.Param48 = HudPreviewNames::kTestParam48;
    record.FighterKey = names_[s];
    // Every slot starts as a default card, then the leading ones get the ids 1, 2, 3 and so on.
    // The second loop bound keeps the writes inside the record should the test count exceed
    // kCardCount.
    record.Cards.assign(BattlePlayerSetup::kCardCount, BattleCardSetup{});
    for (int32_t k = 0; k < HudPreviewNames::kTestCardCount && k < static_cast<int32_t>(record.Cards.size());
         ++k)
        record.Cards[static_cast<size_t>(k)].CardId = k + 1;
    return record;
}

void BattleHudPreview::Refresh(int side) {
    const size_t s = Side(side);
    ++refreshCounts_[s];
    const BattlePlayerSetup record = BuildRecord(side);
    if (mode_ == kHudMode) {
        if (HudView) HudView->BindSide(static_cast<int>(s), record);
        // Each list serves one side, CardList side 0 and OpponentList side 1. They are given the
        // character and the capacity, not the record's test cards.
        if (s == 0 && CardList) CardList->Init(characterIds_[0], HudPreviewNames::kHandCapacity, 0);
        if (s == 1 && OpponentList) OpponentList->Init(characterIds_[1], HudPreviewNames::kHandCapacity);
    } else if (IntroPanel) {
        IntroPanel->FillFromRecord(static_cast<int>(s), record);
    }
    // Runs in both modes. Setup does not wait for the pictures: when the load has to await its
    // request, the card numbers arrive later.
    if (s == 0 && SlotView) {
        StartCoroutine(LoadCardPictures(characterIds_[0]));
        SlotView->Setup(characterIds_[0], 0, false);
    }
}

void BattleHudPreview::RefreshBoth() {
    Refresh(0);
    Refresh(1);
}

void BattleHudPreview::PlayCardUsed(int side, int index) {
    if (HudView) HudView->PlaySpecialCardUsed(index);
    // The side is compared as given, without Side, so a value other than 0 or 1 removes no card
    // although the HUD call above is still made.
    if (side == 0 && CardList) CardList->RemoveCard(index);
    if (side == 1 && OpponentList) OpponentList->RemoveCard(index);
}

void BattleHudPreview::ShowDamage() {
    if (HudView) HudView->ShowDamageNumber(damageValue_, {0.0f, 0.0f, 0.0f});
}

void BattleHudPreview::CacheSprites() {
    auto& cache = BattleSceneController::get_CardPictureCache();
    // The marker name stands for the whole folder: once it is cached, nothing is loaded again. It
    // is not added separately, so it has to be the name of one of the sprites.
    if (cache.count(HudPreviewNames::kSpriteMarker)) return;
    const std::vector<platform::Object*> sprites =
        platform::Resources::LoadAll(HudPreviewNames::kSpriteFolder, typeid(platform::Sprite));
    platform::Debug::Log(HudPreviewNames::kCachedLog + std::to_string(sprites.size()));
    // Objects that are not sprites are dropped, and try_emplace keeps a picture already cached
    // under the same name.
    for (platform::Object* const object : sprites)
        if (auto* const sprite = dynamic_cast<platform::Sprite*>(object))
            cache.try_emplace(sprite->name(), sprite);
}

// -- Setters: each stores and pushes. --

void BattleHudPreview::set_Name(int side, const std::string& name) {
    // An unchanged value stops here, which spares rebuilding the side and, on side 0, starting
    // another picture load. The other record setters below do the same.
    if (names_[Side(side)] == name) return;
    names_[Side(side)] = name;
    Refresh(side);
}

void BattleHudPreview::set_CharacterId(int side, int32_t id) {
    if (characterIds_[Side(side)] == id) return;
    characterIds_[Side(side)] = id;
    // On side 0 this also starts loading the new character's pictures, provided SlotView is set.
    Refresh(side);
}

void BattleHudPreview::set_Variant(int side, int32_t value) {
    if (variants_[Side(side)] == value) return;
    variants_[Side(side)] = value;
    Refresh(side);
}

void BattleHudPreview::set_Rarity(int side, int32_t value) {
    if (rarities_[Side(side)] == value) return;
    rarities_[Side(side)] = value;
    Refresh(side);
}

void BattleHudPreview::set_Class(int side, int32_t value) {
    if (classes_[Side(side)] == value) return;
    classes_[Side(side)] = value;
    Refresh(side);
}

void BattleHudPreview::set_Level(int side, int32_t value) {
    if (levels_[Side(side)] == value) return;
    levels_[Side(side)] = value;
    Refresh(side);
}

void BattleHudPreview::set_HpRatio(int side, float value) {
    // Pushed even when unchanged, so a caller can send the ratio again after Refresh has rebound
    // the side; Refresh itself does not push it. Combo damage, win marks and skill readiness work
    // the same way.
    hpRatios_[Side(side)] = value;
    if (HudView) HudView->SetHpRatio(static_cast<int>(Side(side)), value);
}

void BattleHudPreview::set_ComboDamage(int side, int32_t value) {
    comboDamages_[Side(side)] = value;
    if (HudView) HudView->SetComboDamage(static_cast<int>(Side(side)), value);
}

void BattleHudPreview::set_WinMarks(int side, int32_t value) {
    winMarks_[Side(side)] = value;
    if (HudView) HudView->SetWinMarks(static_cast<int>(Side(side)), value);
}

void BattleHudPreview::set_SkillReady(int side, bool value) {
    skillReady_[Side(side)] = value;
    if (HudView) HudView->SetSkillReady(static_cast<int>(Side(side)), value);
}

void BattleHudPreview::set_Time(float value) {
    time_ = value;
    if (HudView) HudView->SetTime(value);
}

void BattleHudPreview::set_GaugeFull(bool value) {
    // A value equal to the stored one is not sent, even on the first call.
    if (gaugeFull_ == value) return;
    gaugeFull_ = value;
    if (HudView) HudView->SetGaugeFull(value);
}

void BattleHudPreview::set_CardChoice(int k, int32_t value) {
    if (cardChoices_[Hand(k)] == value) return;
    cardChoices_[Hand(k)] = value;
    PushCard(k);
}

void BattleHudPreview::set_CardCharge(int k, float value) {
    // A new charge sends the slot's card again through PushCard, together with its stored choice.
    if (cardCharges_[Hand(k)] == value) return;
    cardCharges_[Hand(k)] = value;
    PushCard(k);
}

void BattleHudPreview::PushCard(int k) {
    const size_t h = Hand(k);
    // For slots other than the first, the choice itself is passed as the card id, without a
    // lookup.
    if (h != 0) {
        if (CardList)
            CardList->SetCard(static_cast<int>(h), cardChoices_[h], -1, -1, -1, false, cardCharges_[h]);
        return;
    }
    // The first slot shows a loaded card picture: the choice indexes the character's card numbers.
    const auto numbers = cardNumbers_.find(characterIds_[0]);
    const int32_t choice = cardChoices_[0];
    // With card numbers 101, 102 and 103, choice 2 shows 103 and choice 3 only logs a warning, as
    // does any choice before the numbers are listed. The views are then left untouched, but the
    // choice stays stored.
    if (numbers == cardNumbers_.end() || choice < 0 ||
        static_cast<size_t>(choice) >= numbers->second.size()) {
        platform::Debug::LogWarning(HudPreviewNames::kBadChoiceLog + std::to_string(choice));
        return;
    }
    const int32_t id = numbers->second[static_cast<size_t>(choice)];
    // The list and the slot view get the same id and charge, so the two show the same card.
    if (CardList) CardList->SetCard(0, id, -1, -1, -1, false, cardCharges_[0]);
    if (SlotView) SlotView->SetCard(id, 0, -1, -1, false, nullptr, cardCharges_[0]);
}

void BattleHudPreview::set_OpponentCharge(int k, float value) {
    if (opponentCharges_[Hand(k)] == value) return;
    opponentCharges_[Hand(k)] = value;
    // Sends the charge alone; no card is set again on the opponent's side.
    if (OpponentList) OpponentList->UpdateCardCharge(static_cast<int>(Hand(k)), value);
}

void BattleHudPreview::set_MessageKey(const std::string& key) {
    messageKey_ = key;
    if (MessageLabel) MessageLabel->SetLocalizedText(key);
}

void BattleHudPreview::set_Language(const std::string& language) {
    language_ = language;
    Localization::set_Language(language);
}

// -- Card pictures. --

std::optional<int32_t> BattleHudPreview::ParseCardNumber(std::string_view spriteName) {
    constexpr size_t offset = HudPreviewNames::kCardNumberOffset;
    constexpr size_t digits = HudPreviewNames::kCardNumberDigits;
    // The length is tested before any character is read, so a name that is too short skips the
    // loop.
    bool found = spriteName.size() >= offset + digits;
    int32_t number = 0;
    // With an offset of 5 and 3 digits, for example, "card_042" would build 0, 4, then 42. The
    // first non-digit ends the loop and the partial number is discarded; text after the digits is
    // ignored.
    for (size_t i = offset; found && i < offset + digits; ++i) {
        const char c = spriteName[i];
        found = c >= '0' && c <= '9';
        number = number * 10 + (c - '0');
    }
    if (found) return number;
    platform::Debug::LogWarning(HudPreviewNames::kNoCardNumberLog + std::string(spriteName));
    return std::nullopt;
}

void BattleHudPreview::AddCardSprites(int32_t characterId,
                                      const std::vector<platform::Ref<platform::Object>>& sprites) {
    platform::Debug::Log(HudPreviewNames::kSpritesLog + std::to_string(sprites.size()));
    auto& cache = BattleSceneController::get_CardPictureCache();
    std::vector<int32_t> numbers;
    for (const auto& object : sprites) {
        const auto sprite = object.as<platform::Sprite>();
        // A non-sprite or an already cached name adds neither a picture nor a number. A new sprite
        // without a readable number is cached but left out of the list.
        if (!sprite || cache.count(sprite->name())) continue;
        cache.emplace(sprite->name(), object);
        if (const auto number = ParseCardNumber(sprite->name())) numbers.push_back(*number);
    }
    // Replaces the character's former list. The numbers keep the order of the sprites, and the
    // first slot's choice is an index into that order.
    cardNumbers_[characterId] = std::move(numbers);
}

// The id is passed by value and so lives in the coroutine: changing the character while the load
// is pending does not alter which character it is filed under.
platform::Routine BattleHudPreview::LoadCardPictures(int32_t characterId) {
    auto& cache = BattleSceneController::get_CardPictureCache();
    // One cached picture under this key counts as the character's sheet being present, so no
    // request is made.
    if (cache.count(Format(HudPreviewNames::kCardCacheKeyFormat, characterId))) co_return;
    const std::string bundle = Format(HudPreviewNames::kCardBundleFormat, characterId);
    const std::string asset = Format(HudPreviewNames::kCardSheetFormat, characterId);
    const auto request =
        AssetBundleLoader::LoadAssetWithSubAssetsAsync(bundle, asset, typeid(platform::Sprite));
    // Without a request the character's number list is left as it was.
    if (!request) {
        platform::Debug::LogError(HudPreviewNames::kNoRequestLog + std::to_string(characterId));
        co_return;
    }
    co_await *request;
    std::vector<platform::Ref<platform::Object>> sprites;
    // Rewraps the sprites as references to the base type, which AddCardSprites takes and the cache
    // stores.
    for (const auto& sprite : request->GetAssets<platform::Sprite>()) sprites.emplace_back(sprite.get());
    AddCardSprites(characterId, sprites);
}
