/*
 * Runs a debug screen on which two characters, their variants, grades, options and a stage are
 * picked and a battle is started with them. Controls are looked up by object name at each use, and
 * a missing one gives a default or is skipped. CharacterIds, Variants and EditedSide hold the
 * picks; ReadControls joins them with the control values into a BattleLaunchSetup that StartBattle
 * hands to the sub-scene loader, and RestoreFromLoader puts a saved setup back on the controls.
 * QuickStart instead starts from static settings that OpenQuickStart filled. Portraits and card
 * pictures arrive by coroutine in the caches of BattleSceneController.
 */
#include "game/battle/debug/debug_battle_launcher.h"

#include "game/battle/battle_native_bridge.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "game/battle/battle_scene_controller.h"
#include "game/battle/battle_sub_scene_loader.h"
#include "game/battle/debug/build_info_markup.h"
#include "game/battle/debug/costume_list.h"
#include "game/battle/debug/debug_battle_names.h"
#include "game/battle/debug/debug_variant_panel.h"
#include "game/battle/game_manager.h"
#include "game/data/asset_bundle_loader.h"
#include "game/data/asset_load_operation.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/bundle_loader.h"
#include "game/data/master_data_store.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"
#include "game/ui/debug/card_selection_screen.h"
#include "platform/core/player_prefs.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/text_asset.h"
#include "platform/core/transform.h"
#include "platform/math/quaternion.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Names = DebugBattleNames;
using platform::GameObject;
using platform::Ref;

namespace {

// Null means either that no object of that name was found or that it has no T, so callers need
// just one test.
template <class T>
Ref<T> Control(const std::string& name) {
    const Ref<GameObject> object = GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The format must take exactly one int. Results longer than 63 characters are cut by snprintf.
std::string Format(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Format(const char* format, int a, int b) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// The whole text must be a number that fits an int: "12" gives 12 and "-3" gives -3, while "12a",
// " 12", "+5", an empty text and an overflowing number give none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// 0 for a missing field or a text that is not a number.
int InputValue(const char* name, int missing) {
    // An absent field gives `missing`, but a present field with unreadable text gives 0.
    // StartBattle therefore gets kDefaultBaseHp only when the HP field does not exist; an empty
    // one yields 0 HP.
    const auto field = Control<platform::InputField>(name);
    if (!field) return missing;
    return ParseInt(field->text()).value_or(0);
}

bool ToggleOn(const char* name) {
    const auto toggle = Control<platform::Toggle>(name);
    return toggle && toggle->isOn();
}

void SetToggle(const char* name, bool on) {
    if (const auto toggle = Control<platform::Toggle>(name)) toggle->setIsOn(on);
}

int DropdownValue(const char* name) {
    const auto list = Control<platform::Dropdown>(name);
    return list ? list->value() : 0;
}

void SetDropdown(const char* name, int value) {
    if (const auto list = Control<platform::Dropdown>(name)) {
        list->setValue(value);
        list->RefreshShownValue();
    }
}

// A value that is not in the table gives 0, the same as the first entry, so an unknown saved id or
// stage selects the first choice.
template <class Table, class Value>
int IndexIn(const Table& table, const Value& value) {
    const auto found = std::find(table.begin(), table.end(), value);
    return found == table.end() ? 0 : static_cast<int>(found - table.begin());
}

Ref<BattleSubSceneLoader> FindLoader() {
    return Control<BattleSubSceneLoader>(Names::kSubSceneLoader);
}

// Null covers both a loader that is not registered and one that is not initialized yet; callers
// then skip their loading.
BundleLoader* ReadyBundleLoader() {
    BundleLoader* const loader = ServiceLocator::Find<BundleLoader>();
    return loader && loader->get_IsInitialized() ? loader : nullptr;
}

void SetTextsUnder(GameObject& object, const std::string& text) {
    for (const auto& label : object.GetComponentsInChildren<platform::Text>(true)) label->setText(text);
}

// The strings and the callback are taken by value because the coroutine outlives the call:
// references to a caller's temporaries, such as a Format result, would dangle after the co_await.
// When no request can be made, `done` is not called.
platform::Routine LoadSheet(std::string bundle, std::string asset,
                            std::function<void(const std::vector<Ref<platform::Object>>&)> done) {
    const auto request =
        AssetBundleLoader::LoadAssetWithSubAssetsAsync(bundle, asset, typeid(platform::Sprite));
    if (!request) co_return;
    co_await *request;
    std::vector<Ref<platform::Object>> assets;
    for (const auto& sprite : request->GetAssets<platform::Sprite>()) assets.emplace_back(sprite.get());
    done(assets);
}

// A function static, so the overlay is shared by all launchers and one launcher can remove what
// another one created.
Ref<GameObject>& OverlayInstance() {
    static Ref<GameObject> instance;
    return instance;
}

}  // namespace

// One set of settings for the whole process: OpenQuickStart writes it and QuickStart reads it,
// whichever launcher instance each runs on.
DebugBattleLauncher::QuickStartSettings& DebugBattleLauncher::get_QuickStart() {
    static QuickStartSettings settings;
    return settings;
}

Ref<GameObject>& DebugBattleLauncher::get_QuickStartPanel() {
    static Ref<GameObject> panel;
    return panel;
}

int DebugBattleLauncher::ClassValue(int characterId) {
    switch (characterId) {
        case 203:
            return 4;
        case 204:
            return 3;
        case 205:
            return 2;
        case 209:
            return 1;
        default:
            return 0;  // 206, 207, 208 and any other id
    }
}

// Grades count from 1 and the table from 0, so grade 1 reads element 0. Grades outside the table
// get the default instead of an out-of-range read.
int DebugBattleLauncher::BaseHpForGrade(int grade) {
    if (grade < 1 || grade > static_cast<int>(Names::kBaseHpByGrade.size())) return Names::kDefaultBaseHp;
    return Names::kBaseHpByGrade[static_cast<size_t>(grade - 1)];
}

// Fills the grid row by row: the remainder picks the column and the quotient the row. With
// kCostumeColumns at c, index c - 1 ends the first row and index c starts the second at column 0.
platform::Vector3 DebugBattleLauncher::CostumeButtonPosition(int index) {
    return {Names::kCostumeFirstX + Names::kCostumeStepX * static_cast<float>(index % Names::kCostumeColumns),
            Names::kCostumeFirstY + Names::kCostumeStepY * static_cast<float>(index / Names::kCostumeColumns),
            0.0f};
}

// The list counts from 0 and grades from 1: value 2 is grade 3, and a missing list means grade 1.
// RestoreFromLoader subtracts the 1 again.
int DebugBattleLauncher::ReadGrade(int side) {
    const auto list = Control<platform::Dropdown>(Format(Names::kGradeListFormat, side));
    return list ? list->value() + 1 : 1;
}

// No markup, markup that does not parse, and a missing or empty version all give the default text.
// A missing build node only leaves its part of the text empty.
std::string DebugBattleLauncher::BuildInfoText(const std::optional<std::string>& markup) {
    if (!markup) return Names::kBuildInfoDefault;
    const auto root = BuildInfoMarkup::Parse(*markup);
    if (!root) return Names::kBuildInfoDefault;
    const MarkupNode* const version = root->Find(Names::kBuildInfoVersionNode);
    if (!version || version->Text.empty()) return Names::kBuildInfoDefault;
    const MarkupNode* const build = root->Find(Names::kBuildInfoBuildNode);
    char text[256];
    // snprintf cuts the result at 255 characters, however long the texts in the markup are.
    std::snprintf(text, sizeof text, Names::kBuildInfoFormat, version->Text.c_str(),
                  build ? build->Text.c_str() : "");
    return text;
}

void DebugBattleLauncher::RestoreFromLoader() {
    // The sheets are loaded only while the portrait cache is empty. Each has its own coroutine and
    // they may finish in either order, since StorePortraits adds to the cache and replaces
    // nothing.
    if (ReadyBundleLoader() && BattleSceneController::get_PortraitCache().empty()) {
        for (int sheet = 1; sheet <= 2; ++sheet)
            StartCoroutine(LoadSheet(Names::kPortraitBundle,
                                     Names::kPortraitSheetPrefix + std::to_string(sheet),
                                     &DebugBattleLauncher::StorePortraits));
    }
    if (const auto loader = FindLoader(); loader && loader->get_SavedSetup()) {
        const BattleLaunchSetup& saved = *loader->get_SavedSetup();
        SetDropdown(Names::kCharacterLists[0], IndexIn(Names::kCharacterIds, saved.unitId1));
        SetDropdown(Names::kCharacterLists[1], IndexIn(Names::kCharacterIds, saved.unitId2));
        CharacterIds = {saved.unitId1, saved.unitId2};
        Side1Options = saved.list1;
        Side2Options = saved.list2;
        // The switch has to be set before RefreshStageList, which reads it into ShortStageList and
        // fills the matching stage list. The stage can only be chosen after that, because the
        // refresh resets the selection.
        SetToggle(Names::kShortListToggle, saved.debugSwitch);
        RefreshStageList();
        // The saved label is looked up in the table that belongs to the list now shown, so that
        // the index fits the dropdown.
        const int stage = ShortStageList ? IndexIn(Names::kShortStages, std::string_view(saved.label))
                                         : IndexIn(Names::kFullStages, std::string_view(saved.label));
        SetDropdown(Names::kStageList, stage);
        SetDropdown(Names::kLaunchKindList, IndexIn(Names::kLaunchKinds, saved.engineMode));
        SetDropdown(Names::kOptionLists[0], saved.Side1OptionValue);
        SetDropdown(Names::kOptionLists[1], saved.Side2OptionValue);
        SetDropdown(Format(Names::kGradeListFormat, 1).c_str(), saved.grade1 - 1);
        SetDropdown(Format(Names::kGradeListFormat, 2).c_str(), saved.grade2 - 1);
        SetToggle(Names::kSideSwitches[0], saved.option1);
        SetToggle(Names::kSideSwitches[1], saved.option2);
        SetToggle(Names::kExtraSwitch, saved.sceneFlag);
        SetToggle(Names::kCpuOption, saved.CpuOption);
        // Reverses ReadControls, which writes kNoTimeLimit into battleParam when this toggle is
        // on.
        SetToggle(Names::kNoTimeLimit, saved.battleParam == BattleLaunchSetup::kNoTimeLimit);
        if (const Ref<GameObject> list = GameObject::Find(Names::kScrollList))
            list->transform().setLocalPosition(saved.offset);
    }
    // Done with or without a saved setup.
    if (const auto text = Control<platform::Text>(Names::kBuildInfoText)) {
        const auto resource = platform::Resources::Load<platform::TextAsset>(Names::kBuildInfoResource);
        text->setText(BuildInfoText(resource ? std::optional<std::string>(resource->text()) : std::nullopt));
    }
    // Shows both characters, restored or not, on their portraits. The order matters: the second
    // call leaves EditedSide at 2, so the next SelectCharacter changes side 2.
    SelectSide(CharacterIds[0], 1);
    SelectSide(CharacterIds[1], 2);
}

// Without a sprite the portrait keeps the picture it has. Side 2 maps to index 1 and any other
// value to index 0, as everywhere in this class.
void DebugBattleLauncher::SetPortrait(int side, const std::string& sprite, bool hasSprite) {
    const Ref<GameObject> portrait = GameObject::Find(Names::kPortraits[side == 2 ? 1 : 0]);
    if (!portrait) return;
    if (hasSprite)
        if (const auto image = portrait->GetComponent<platform::Image>()) image->setSprite(sprite);
}

// The common end of the character selections: it records the id, writes it on the portrait's
// labels and starts loading the card pictures. The id is stored even when there is no portrait
// object.
void DebugBattleLauncher::ChooseCharacter(int side, int characterId) {
    const int s = side == 2 ? 1 : 0;
    CharacterIds[static_cast<size_t>(s)] = characterId;
    if (const Ref<GameObject> portrait = GameObject::Find(Names::kPortraits[static_cast<size_t>(s)]))
        SetTextsUnder(*portrait, std::to_string(characterId));
    PreloadCardPictures(characterId);
}

namespace {

// The picture of a character's button, or none when there is no such button.
std::optional<std::string> ButtonPicture(int characterId) {
    const auto image = Control<platform::Image>(Names::kCharacterButtonPrefix + std::to_string(characterId));
    if (!image) return std::nullopt;
    return image->sprite();
}

}  // namespace

// Unlike the other selections, this one also makes `side` the edited side. An id without a button
// is logged but still chosen.
void DebugBattleLauncher::SelectSide(int characterId, int side) {
    EditedSide = side;
    const auto picture = ButtonPicture(characterId);
    if (!picture) DebugLog::LogWarning(Names::kNoButtonLog + std::to_string(characterId));
    SetPortrait(side, picture.value_or(std::string()), picture.has_value());
    ChooseCharacter(side, characterId);
}

// Changes whichever side was edited last; EditedSide is set by SelectSide, EditSide and
// OpenCostumeGrid.
void DebugBattleLauncher::SelectCharacter(int characterId) {
    const auto picture = ButtonPicture(characterId);
    if (!picture) DebugLog::LogWarning(Names::kNoButtonLog + std::to_string(characterId));
    SetPortrait(EditedSide, picture.value_or(std::string()), picture.has_value());
    ChooseCharacter(EditedSide, characterId);
}

void DebugBattleLauncher::SelectTypedCharacter() {
    const auto field = Control<platform::InputField>(Names::kCharacterInput);
    if (!field) return;
    const auto id = ParseInt(field->text());
    // Text that is not a whole number leaves the selection as it was. A number without a button is
    // accepted, and the portrait then keeps its old picture.
    if (!id) return;
    const auto picture = ButtonPicture(*id);
    SetPortrait(EditedSide, picture.value_or(std::string()), picture.has_value());
    ChooseCharacter(EditedSide, *id);
}

// Takes the picture from the portrait cache instead of a button, so it also works for characters
// without one. If the cache has no sprite for the id, only the picture stays unchanged; the
// character is still chosen.
void DebugBattleLauncher::SelectCachedCharacter(int characterId) {
    const auto& portraits = BattleSceneController::get_PortraitCache();
    const auto found = portraits.find(characterId);
    const auto sprite = found != portraits.end() ? found->second.as<platform::Sprite>() : nullptr;
    SetPortrait(EditedSide, sprite ? sprite->name() : std::string(), static_cast<bool>(sprite));
    ChooseCharacter(EditedSide, characterId);
}

void DebugBattleLauncher::PreloadCardPictures(int characterId) {
    BundleLoader* const loader = ReadyBundleLoader();
    if (!loader) return;
    BattleSceneController::get_CardPictureCache();
    // The coroutine is started on the loader and its callback captures just the id, not this
    // launcher, so the result does not depend on the launcher still being there.
    loader->StartCoroutine(LoadSheet(Format(Names::kCardBundleFormat, characterId),
                                     Format(Names::kCardSheetFormat, characterId),
                                     [characterId](const std::vector<Ref<platform::Object>>& assets) {
                                         DebugLog::Log(Names::kCardPicturesLog + std::to_string(characterId) +
                                                       ": " + std::to_string(assets.size()));
                                         // try_emplace keeps the entry already stored under a
                                         // sprite name, so choosing the same character again does
                                         // not replace its pictures.
                                         auto& cache = BattleSceneController::get_CardPictureCache();
                                         for (const auto& asset : assets)
                                             if (const auto sprite = asset.as<platform::Sprite>())
                                                 cache.try_emplace(sprite->name(), asset);
                                     }));
}

// Files each sprite under the number in the first three characters of its name: "203_a" goes to
// key 203. For a repeated number the first sprite stays.
void DebugBattleLauncher::StorePortraits(const std::vector<Ref<platform::Object>>& assets) {
    auto& portraits = BattleSceneController::get_PortraitCache();
    for (const auto& asset : assets) {
        const auto sprite = asset.as<platform::Sprite>();
        if (!sprite) continue;
        const std::string& name = sprite->name();
        // Skips names that do not start with three digits. This must come before std::stoi, which
        // would throw on a name without leading digits.
        if (name.size() < 3 ||
            !std::all_of(name.begin(), name.begin() + 3, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        portraits.try_emplace(std::stoi(name.substr(0, 3)), asset);
    }
}

void DebugBattleLauncher::EditSide(int side) {
    EditedSide = side;
    // The variant returns to 0 as soon as editing begins, so it stays 0 when there is no panel or
    // nothing is picked in it.
    Variants[side == 2 ? 1 : 0] = 0;
    if (!VariantPanelPrefab) return;
    const auto panel = platform::Object::Instantiate(VariantPanelPrefab, Grandparent());
    // The picker answers through this callback, so its choice takes the same path as a click in
    // the costume grid.
    if (const auto picker = panel->GetComponent<DebugVariantPanel>())
        picker->Initialize(side, [this](int s, int variant) { SetVariant(s, variant); });
}

// The end of both ways to pick a variant, the panel and the grid. It closes the grid too, which
// has no effect on a grid that is not open.
void DebugBattleLauncher::SetVariant(int side, int variant) {
    Variants[side == 2 ? 1 : 0] = variant;
    DebugLog::Log(Names::kVariantLog + std::to_string(side) + ", " + std::to_string(variant));
    CloseCostumeGrid();
}

// Undoes OpenCostumeGrid and LoadCostumeModels. The references are tested before Destroy because
// an object may already be gone, and the lists are emptied afterwards so that a second call finds
// nothing to destroy.
void DebugBattleLauncher::CloseCostumeGrid() {
    if (CostumeTemplateClone) platform::Object::Destroy(CostumeTemplateClone);
    CostumeTemplateClone = nullptr;
    for (const auto& button : CostumeButtons)
        if (button) platform::Object::Destroy(button);
    for (const auto& item : CostumeItems)
        if (item) platform::Object::Destroy(item);
    CostumeButtons.clear();
    CostumeItems.clear();
    if (CostumePanel) CostumePanel->SetActive(false);
}

// The quick start panel is only hidden and its reference kept, so OpenQuickStart can show the same
// panel again.
void DebugBattleLauncher::ClosePanel() {
    CloseCostumeGrid();
    if (const Ref<GameObject>& panel = get_QuickStartPanel()) panel->SetActive(false);
}

void DebugBattleLauncher::OpenCostumeGrid(int side) {
    EditedSide = side;
    GridCharacter = CharacterIds[side == 2 ? 1 : 0];
    // A second call while the panel is showing closes it, so one button can open and close the
    // grid. The edited side and GridCharacter have been updated by then in both cases.
    if (CostumePanel && CostumePanel->activeSelf()) {
        CloseCostumeGrid();
        return;
    }
    if (CostumePanel) CostumePanel->SetActive(true);
    const auto list = platform::Object::FindObjectOfType<CostumeList>();
    // Without a costume list, or for a character not in it, this is empty and no buttons are made.
    const std::vector<CostumeEntry> entries =
        list ? list->Get(std::to_string(GridCharacter)) : std::vector<CostumeEntry>{};
    const Ref<GameObject> templateButton = GameObject::Find(Names::kCostumeTemplate);
    const Ref<GameObject> grid = GameObject::Find(Names::kCostumeGrid);
    if (!templateButton || !grid) return;
    SetTextsUnder(*templateButton, std::to_string(side));
    std::vector<Ref<GameObject>> parents;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto button = platform::Object::Instantiate(templateButton, &grid->transform());
        button->setName(Names::kCostumeButtonPrefix + std::to_string(i + 1));
        button->transform().setLocalScale(platform::Vector3::one());
        button->transform().setLocalPosition(CostumeButtonPosition(static_cast<int>(i)));
        SetTextsUnder(*button, entries[i].Name);
        // Copied out for the listener, because `entries` is a local that no longer exists when the
        // click comes.
        const int variant = entries[i].Variant;
        if (const auto click = button->GetComponent<platform::Button>()) {
            // Clears the listeners first so that a click runs the handler added next, with this
            // button's own variant.
            click->RemoveAllListeners();
            click->AddListener([this, side, variant] { SetVariant(side, variant); });
        }
        // Each button is noted twice: CostumeButtons lets CloseCostumeGrid destroy it, and
        // `parents` tells the coroutine where its model goes.
        CostumeButtons.push_back(button);
        parents.push_back(button);
    }
    // Models are loaded only if no object with the name of model 0 is found and the bundle loader
    // is ready. Otherwise the buttons show their texts alone.
    if (!GameObject::Find(Format(Names::kCostumeModelFormat, GridCharacter, 0)) && ReadyBundleLoader())
        StartCoroutine(LoadCostumeModels(GridCharacter, std::move(parents)));
}

// The local values are set after SetParent because they are relative to the new parent. The model
// gets a half turn about the y axis and 100 times its size.
void DebugBattleLauncher::PlaceCostumeModel(GameObject& model, platform::Transform& parent) {
    model.transform().SetParent(&parent, false);
    model.transform().setLocalPosition({0.0f, 42.0f, 0.0f});
    model.transform().setLocalRotation(platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    model.transform().setLocalScale({100.0f, 100.0f, 100.0f});
}

// Loads the models one after another, waiting for each. `parents` is taken by value because the
// coroutine goes on after OpenCostumeGrid has returned.
platform::Routine DebugBattleLauncher::LoadCostumeModels(int characterId,
                                                         std::vector<Ref<GameObject>> parents) {
    // Runs one past the number of buttons, since model 0 has none: three buttons mean models 0 to
    // 3, with model 3 under parents[2].
    for (size_t i = 0; i <= parents.size(); ++i) {
        const std::string name = Format(Names::kCostumeModelFormat, characterId, static_cast<int>(i));
        const auto request = AssetBundleLoader::LoadAssetAsync(
            Format(Names::kCostumeBundleFormat, characterId), name, typeid(GameObject));
        // A model that cannot be requested, or that comes back empty, is skipped and the rest
        // still load.
        if (!request) continue;
        co_await *request;
        const auto loaded = request->GetAssets<GameObject>();
        if (loaded.empty()) continue;
        const auto model = platform::Object::Instantiate(loaded.front());
        // Model 0 is the grid's own; the others go under their buttons.
        if (i == 0) {
            if (const Ref<GameObject> grid = GameObject::Find(Names::kCostumeGrid))
                PlaceCostumeModel(*model, grid->transform());
            // Remembered apart from CostumeItems, so that CloseCostumeGrid can destroy it too.
            CostumeTemplateClone = model;
        } else if (parents[i - 1]) {
            PlaceCostumeModel(*model, parents[i - 1]->transform());
            CostumeItems.push_back(model);
        }
    }
}

// Falls back to the parent and then to this object's own transform, so the result is never null
// and can be passed to Instantiate directly.
platform::Transform* DebugBattleLauncher::Grandparent() {
    platform::Transform* const parent = transform().parent();
    platform::Transform* const grand = parent ? parent->parent() : nullptr;
    return grand ? grand : (parent ? parent : &transform());
}

void DebugBattleLauncher::OpenDeckView() {
    if (!DeckPanelPrefab) return;
    const auto panel = platform::Object::Instantiate(DeckPanelPrefab, Grandparent());
    // The screen is set up once for the edited side's character at this moment; a later change of
    // character does not reach it from here.
    if (const auto deck = panel->GetComponent<CardSelectionScreen>())
        deck->Setup(CharacterIds[EditedSide == 2 ? 1 : 0]);
}

// Clamping makes any index valid: -1 gives the first stage and a too large one the last. The index
// comes from the stage dropdown, so kShortStageOptions, which that list shows, must keep the same
// order as kShortStages.
std::string DebugBattleLauncher::StageAt(int index) const {
    if (ShortStageList)
        return Names::kShortStages[static_cast<size_t>(
            std::clamp(index, 0, static_cast<int>(Names::kShortStages.size()) - 1))];
    return Names::kFullStages[static_cast<size_t>(
        std::clamp(index, 0, static_cast<int>(Names::kFullStages.size()) - 1))];
}

void DebugBattleLauncher::RefreshStageList() {
    // If the toggle is missing, ShortStageList keeps its value and the list is still rebuilt from
    // it.
    if (const auto toggle = Control<platform::Toggle>(Names::kShortListToggle))
        ShortStageList = toggle->isOn();
    const auto list = Control<platform::Dropdown>(Names::kStageList);
    if (!list) return;
    list->ClearOptions();
    if (ShortStageList) {
        list->AddOptions({Names::kShortStageOptions.begin(), Names::kShortStageOptions.end()});
        // The value is set without notifying, so rebuilding the list does not look like a choice
        // by the user. The short list starts on its first entry and the full list on its second.
        list->SetValueWithoutNotify(0);
    } else {
        list->AddOptions({Names::kFullStages.begin(), Names::kFullStages.end()});
        list->SetValueWithoutNotify(1);
    }
    list->RefreshShownValue();
}

// Each call lowers the list by 5 units. ReadControls saves the position and RestoreFromLoader puts
// it back.
void DebugBattleLauncher::MoveListDown() {
    if (const Ref<GameObject> list = GameObject::Find(Names::kScrollList))
        list->transform().setLocalPosition(list->transform().localPosition() +
                                           platform::Vector3{0.0f, -5.0f, 0.0f});
}

// Takes a snapshot of the screen without changing anything. Characters, variants and the stage
// list kind come from the fields; the rest is read from the controls, with defaults for missing
// ones.
BattleLaunchSetup DebugBattleLauncher::ReadControls(int kindIndex) const {
    BattleLaunchSetup settings;
    settings.CpuOption = ToggleOn(Names::kCpuOption);
    // With the CPU option off both values are kNoCpu, whatever the input fields contain. With it
    // on, a missing or unreadable field counts as 0.
    settings.param0 = settings.CpuOption ? InputValue(Names::kCpuLevelInput, 0) : BattleLaunchSetup::kNoCpu;
    settings.param1 =
        settings.CpuOption ? InputValue(Names::kCpuSecondInput, 0) : BattleLaunchSetup::kNoCpu;
    settings.unitId1 = CharacterIds[0];
    settings.variant1 = Variants[0];
    // The same dropdown value is stored twice, here as a list of one entry and below as a plain
    // number; RestoreFromLoader sets the dropdown from the plain one.
    settings.list1 = {DropdownValue(Names::kOptionLists[0])};
    settings.Side1Class = ClassValue(CharacterIds[0]);
    settings.Side1OptionValue = DropdownValue(Names::kOptionLists[0]);
    settings.grade1 = ReadGrade(1);
    settings.option1 = ToggleOn(Names::kSideSwitches[0]);
    settings.unitId2 = CharacterIds[1];
    settings.variant2 = Variants[1];
    settings.list2 = {DropdownValue(Names::kOptionLists[1])};
    settings.Side2Class = ClassValue(CharacterIds[1]);
    settings.Side2OptionValue = DropdownValue(Names::kOptionLists[1]);
    settings.grade2 = ReadGrade(2);
    settings.option2 = ToggleOn(Names::kSideSwitches[1]);
    settings.label = StageAt(DropdownValue(Names::kStageList));
    // The index is clamped to 0 to 2, so kLaunchKinds needs at least three entries; an index of 5
    // would use the last of these.
    settings.engineMode = Names::kLaunchKinds[static_cast<size_t>(std::clamp(kindIndex, 0, 2))];
    settings.sceneFlag = ToggleOn(Names::kExtraSwitch);
    if (const Ref<GameObject> list = GameObject::Find(Names::kScrollList)) {
        const platform::Vector3 at = list->transform().localPosition();
        settings.offset = {at.x, at.y, at.z};
    }
    settings.battleParam =
        ToggleOn(Names::kNoTimeLimit) ? BattleLaunchSetup::kNoTimeLimit : BattleLaunchSetup::kRoundSeconds;
    settings.debugSwitch = ShortStageList;
    return settings;
}

std::shared_ptr<BattlePlayerControllers> DebugBattleLauncher::BuildTestMatch(
    const BattleLaunchSetup& settings, bool cpu, int cpuLevel, const std::shared_ptr<OwnedUnitModel>& unit1,
    const std::shared_ptr<OwnedUnitModel>& unit2) {
    // Stays at -1 when no CPU plays; otherwise it is the level divided by the master data scale.
    float strength = -1.0f;
    if (cpu) {
        const auto parameter = MasterDataStore::Instance().GameParameters.TryGet(Names::kCpuLevelParameter);
        // A missing or empty parameter counts as 1, and the next line also replaces a scale of 0
        // by 1 to avoid dividing by zero. Level 50 with scale 100 gives 0.5, and with no parameter
        // 50.
        const float scale = parameter && !parameter->get_Values().empty() ? parameter->GetFirst() : 1.0f;
        strength = static_cast<float>(cpuLevel) / (scale != 0.0f ? scale : 1.0f);
    }
    return BattleNativeBridge::BuildMatchFromSetup(settings, true, strength, unit1, unit2);
}

void DebugBattleLauncher::StartBattleFromCpuOption() {
    const auto toggle = Control<platform::Toggle>(Names::kCpuOption);
    // A missing toggle counts as switched on and gives kind index 2; only a toggle that is off
    // gives 0.
    StartBattle(!toggle || toggle->isOn() ? 2 : 0);
}

// Without a loader nothing is read or created. Otherwise the controls are read once, so the units,
// the match and the stored setup all rest on the same values.
void DebugBattleLauncher::StartBattle(int kindIndex) {
    const auto loader = FindLoader();
    if (!loader) return;
    const BattleLaunchSetup settings = ReadControls(kindIndex);
    // The HP here is what was typed and does not follow the grade, unlike side 1 in QuickStart.
    const int hp1 = InputValue(Names::kHpInputs[0], Names::kDefaultBaseHp);
    const int hp2 = InputValue(Names::kHpInputs[1], Names::kDefaultBaseHp);
    const auto unit1 = BattleSceneController::CreateUnitModel(settings.unitId1, hp1,
                                                              settings.grade1, settings.variant1);
    const auto unit2 = BattleSceneController::CreateUnitModel(settings.unitId2, hp2,
                                                              settings.grade2, settings.variant2);
    // The returned match is not kept here; the call is made for what it does on the native side.
    BuildTestMatch(settings, settings.CpuOption, settings.param0, unit1, unit2);
    // Tests the engine mode taken from kLaunchKinds, not the index passed in. The marker is
    // created before the setup is stored.
    if (settings.engineMode == 2) GameObject::Create(Names::kLaunchMarker);
    loader->Store(settings);
}

// Copies the current choices into the static settings. Changes made on the launcher afterwards do
// not reach QuickStart until this runs again.
void DebugBattleLauncher::OpenQuickStart() {
    QuickStartSettings& quick = get_QuickStart();
    quick.Side1Character = CharacterIds[0];
    quick.Side2Character = CharacterIds[1];
    quick.Side1Grade = ReadGrade(1);
    quick.Side2Grade = ReadGrade(2);
    quick.Side1Variant = Variants[0];
    quick.Side2Variant = Variants[1];
    quick.StageName = StageAt(DropdownValue(Names::kStageList));
    quick.Side1Options = {DropdownValue(Names::kOptionLists[0])};
    quick.Side2Options = {DropdownValue(Names::kOptionLists[1])};
    // A reference to the static, so that the assignment below is remembered. An existing panel is
    // shown again rather than created twice, and without a prefab only the settings are updated.
    Ref<GameObject>& panel = get_QuickStartPanel();
    if (panel) {
        panel->SetActive(true);
    } else if (QuickStartPrefab) {
        panel = platform::Object::Instantiate(QuickStartPrefab, Grandparent());
    }
}

// Starts a battle from the static settings alone and reads no controls. Members of the setup that
// are not assigned here, such as the CPU and switch values, keep their defaults.
void DebugBattleLauncher::QuickStart() {
    const auto loader = FindLoader();
    if (!loader) return;
    const QuickStartSettings& quick = get_QuickStart();
    BattleLaunchSetup settings;
    settings.unitId1 = quick.Side1Character;
    settings.variant1 = quick.Side1Variant;
    settings.list1 = quick.Side1Options;
    settings.Side1Class = ClassValue(quick.Side1Character);
    settings.grade1 = quick.Side1Grade;
    settings.unitId2 = quick.Side2Character;
    settings.variant2 = quick.Side2Variant;
    settings.list2 = quick.Side2Options;
    settings.Side2Class = ClassValue(quick.Side2Character);
    settings.grade2 = quick.Side2Grade;
    settings.label = quick.StageName;
    settings.engineMode = 2;
    settings.battleParam = BattleLaunchSetup::kRoundSeconds;
    DebugLog::Log(Names::kGradeLog + std::to_string(quick.Side1Grade));
    // Side 1 gets the HP of its grade from the table, while side 2 gets kDefaultBaseHp at every
    // grade.
    const auto unit1 = BattleSceneController::CreateUnitModel(
        quick.Side1Character, BaseHpForGrade(quick.Side1Grade), quick.Side1Grade, quick.Side1Variant);
    const auto unit2 = BattleSceneController::CreateUnitModel(quick.Side2Character, Names::kDefaultBaseHp,
                                                              quick.Side2Grade, quick.Side2Variant);
    BattleNativeBridge::BuildMatchFromSetup(settings, false, 0.0f, unit1, unit2);
    if (Ref<GameObject>& panel = get_QuickStartPanel()) {
        // Here the panel is destroyed, not hidden as in ClosePanel. Clearing the static reference
        // makes the next OpenQuickStart create a new one.
        platform::Object::Destroy(panel);
        panel = nullptr;
    }
    loader->Store(settings);
    GameObject::Create(Names::kLaunchMarker);
}

void DebugBattleLauncher::LoadLauncherScene() {
    platform::SceneManager::LoadSceneAsync(Names::kLauncherScene);
}

void DebugBattleLauncher::LoadFixedSubScene() {
    if (const auto loader = FindLoader()) loader->LoadFixedScene();
}

// Whether the key exists is the on/off state; its value is not read. If the key is there but no
// overlay was created in this process, the call only removes the key.
void DebugBattleLauncher::ToggleDebugOverlay() {
    Ref<GameObject>& overlay = OverlayInstance();
    if (platform::PlayerPrefs::HasKey(Names::kOverlayKey)) {
        if (overlay) platform::Object::Destroy(overlay);
        overlay = nullptr;
        platform::PlayerPrefs::DeleteKey(Names::kOverlayKey);
    } else {
        // The key is set before the prefab is loaded, so the state counts as on even when there is
        // no prefab to show.
        platform::PlayerPrefs::SetInt(Names::kOverlayKey, 1);
        if (const auto prefab = platform::Resources::Load<GameObject>(Names::kOverlayPrefab))
            overlay = platform::Object::Instantiate(prefab);
    }
    // Saves after either branch, so that the switch keeps its state for the next run.
    platform::PlayerPrefs::Save();
}
