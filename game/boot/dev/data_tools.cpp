/*
 * Connects the controls of the data tools' document to the player's stored state. The flag editor
 * turns boolean blackboard variables into toggle rows at Start; a toggle changes the blackboard
 * object, and Save then serializes it into the value store and flushes the save store. The grant
 * tool lists fighters by a display text, turns the selected text back into a fighter and sends a
 * command for it. Saving, clearing, flushing and granting first pass DeveloperPanel::ActsHere,
 * while switching a toggle does not. The last function registers these and the other developer
 * component types by name.
 */
#include "game/boot/dev/data_tools.h"

#include <variant>

#include "game/backend/services/server_key_value_store.h"
#include "game/boot/dev/dev_tool_names.h"
#include "game/boot/dev/developer_panel.h"
#include "game/boot/dev/entry_scene.h"
#include "game/boot/dev/story_progress_editor.h"
#include "game/debug/effects/effect_viewer.h"
#include "game/debug/test_scene/test_scene_scripts.h"
#include "game/data/master_data_store.h"
#include "game/framework/debug_log.h"
#include "game/framework/save_data_store.h"
#include "game/framework/service_locator.h"
#include "platform/backend/title_contract.h"
#include "platform/core/text_format.h"
#include "platform/core/type_registry.h"

namespace {

// Does nothing while no save store is registered.
void FlushSaveStore() {
    if (SaveDataStore* const store = SaveDataStore::Registered()) store->Flush();
}

// A button of the tool's document calls the action while the tool lives.
template <class Tool, class Action>
void Bind(const platform::Ref<platform::Button>& button, Tool& tool, Action action) {
    // A button missing from the document is skipped, so callers bind without checking.
    if (!button) return;
    button->AddListener([self = platform::Ref<Tool>(&tool), action] {
        if (self) action(*self);
    });
}

}  // namespace

// May be called again to replace the callback: the listener is added once and reads callback_ at
// the moment of the change. Without a Toggle, bound_ stays false and a later call can still bind.
void BlackboardFlagRow::set_Callback(Changed callback) {
    callback_ = std::move(callback);
    if (bound_ || !Toggle) return;
    bound_ = true;
    Toggle->AddListener([this](bool on) {
        // The label's text serves as the variable's name, so a row whose label shows anything else
        // would report the wrong key.
        if (callback_) callback_(get_Name(), on);
    });
}

// The buttons are bound before the early return, so Flush still works without a blackboard or a
// row prefab.
void BlackboardFlagEditor::Start() {
    Bind(SaveButton, *this, [](BlackboardFlagEditor& editor) { editor.Save(); });
    Bind(ClearServerCopyButton, *this, [](BlackboardFlagEditor& editor) { editor.ClearServerCopy(); });
    Bind(FlushButton, *this, [](BlackboardFlagEditor& editor) { editor.Flush(); });
    Bind(AllOnButton, *this, [](BlackboardFlagEditor& editor) { editor.SetAll(true); });
    Bind(AllOffButton, *this, [](BlackboardFlagEditor& editor) { editor.SetAll(false); });
    store_ = ServerKeyValueStore::Instance();
    blackboard_ = store_ ? store_->get_Blackboard() : nullptr;
    if (!blackboard_ || !RowPrefab) return;
    // A copy: a row's handler may add nothing, but the list must not move under the walk.
    const std::vector<platform::bt::Blackboard::Variable> variables = blackboard_->Variables();
    for (const auto& variable : variables) {
        // Variables of other types get no row, but they stay in the blackboard and are serialized
        // by Save with the rest.
        if (!std::holds_alternative<bool>(variable.value)) continue;
        platform::Ref<BlackboardFlagRow> row = platform::Object::Instantiate(RowPrefab);
        if (!row) continue;
        rows_.push_back(row);
        // The toggle and label are filled before set_Callback adds the listener; in the other
        // order, showing the current value could already call OnRowChanged.
        if (row->Toggle) row->Toggle->setIsOn(std::get<bool>(variable.value));
        if (row->Label) row->Label->setText(variable.name);
        if (Container) row->transform().SetParent(Container.get(), false);
        row->set_Callback([this](const std::string& name, bool value) { OnRowChanged(name, value); });
    }
}

// Changes the blackboard only; the value store gets it when Save runs.
void BlackboardFlagEditor::OnRowChanged(const std::string& name, bool value) {
    if (!blackboard_ || !blackboard_->Get<bool>(name)) return;
    blackboard_->SetValue(name, value);
}

// Sets the toggles and not the blackboard, so the rows and the values stay in step: each change
// reaches the blackboard through the row's callback.
void BlackboardFlagEditor::SetAll(bool value) {
    for (const platform::Ref<BlackboardFlagRow>& row : rows_)
        if (row && row->Toggle) row->Toggle->setIsOn(value);
}

// Hands over the whole blackboard as one text, not just the changed flags. The flush comes last so
// that it follows the store's own save.
void BlackboardFlagEditor::Save() {
    if (!DeveloperPanel::ActsHere(DevToolNames::kFlagEditor) || !store_ || !blackboard_) return;
    store_->Save(blackboard_->Serialize());
    FlushSaveStore();
}

// Leaves blackboard_ and the rows as they are, so a later Save sends the current flags again.
void BlackboardFlagEditor::ClearServerCopy() {
    if (!DeveloperPanel::ActsHere(DevToolNames::kFlagEditor) || !store_) return;
    store_->Save(std::string());
    FlushSaveStore();
}

void BlackboardFlagEditor::Flush() {
    if (!DeveloperPanel::ActsHere(DevToolNames::kFlagEditor)) return;
    FlushSaveStore();
}

// The text is also the key of fighters_, and the id keeps fighters with equal keys and rarities
// apart. Key "wolf", id 7 and rarity 3 give "wolf (7) r3".
std::string FighterGrantTool::OptionText(const FighterDefinition& fighter) {
    return platform::Format(DevToolNames::kFighterOptionFormat, {fighter.Key, fighter.Id, fighter.Rarity});
}

// The id follows the prefix directly, so any separator has to be part of the constant.
std::string FighterGrantTool::GrantCommand(const FighterDefinition& fighter) {
    return std::string(platform::backend::title_contract::requests::kGrantFighterCommand) +
           std::to_string(fighter.Id);
}

void FighterGrantTool::Start() {
    Bind(GrantButton, *this, [](FighterGrantTool& tool) { tool.Grant(); });
    fighters_.clear();
    api_ = ServiceLocator::Find<ApiService>();
    std::vector<std::string> options;
    for (const auto& [id, fighter] : MasterDataStore::Instance().Fighters) {
        if (!fighter) continue;
        const std::string text = OptionText(*fighter);
        // Only a text that is new to the map becomes an option; for a repeated text the first
        // fighter stays. Options keep the master data's order while the map sorts by text, which
        // is why Grant looks up by text and not by index.
        if (fighters_.emplace(text, fighter).second) options.push_back(text);
    }
    if (!FighterList) return;
    FighterList->ClearOptions();
    FighterList->AddOptions(options);
    FighterList->RefreshShownValue();
}

void FighterGrantTool::Grant() {
    if (!DeveloperPanel::ActsHere(DevToolNames::kGrantTool)) return;
    const auto& options = FighterList ? FighterList->options() : std::vector<std::string>{};
    // With three options, 0 to 2 are looked up; -1 (no list) and 3 end at fighters_.end().
    const int selected = FighterList ? FighterList->value() : -1;
    const auto found = selected >= 0 && selected < static_cast<int>(options.size())
                           ? fighters_.find(options[static_cast<std::size_t>(selected)])
                           : fighters_.end();
    if (found == fighters_.end() || !api_) {
        DebugLog::Log(DevToolNames::kNoFighterSelected);
        return;
    }
    // The callback holds its own copy of the key, so it needs neither the tool nor the fighter to
    // be alive when it runs.
    const std::string key = found->second->Key;
    api_->SendTextRequest(GrantCommand(*found->second),
                          [key] { DebugLog::Log(DevToolNames::kGrantSentFormat, key); });
}

// The strings are the names under which documents refer to types and fields, so renaming one here
// breaks the documents that use it.
void RegisterDevToolTypes(platform::TypeRegistry& registry) {
    registry.add<BlackboardFlagRow>("BlackboardFlagRow")
        .base<BaseBehaviour>()
        .field("Label", &BlackboardFlagRow::Label)
        .field("Toggle", &BlackboardFlagRow::Toggle);
    registry.add<BlackboardFlagEditor>("BlackboardFlagEditor")
        .base<BaseBehaviour>()
        .field("RowPrefab", &BlackboardFlagEditor::RowPrefab)
        .field("Container", &BlackboardFlagEditor::Container)
        .field("SaveButton", &BlackboardFlagEditor::SaveButton)
        .field("ClearServerCopyButton", &BlackboardFlagEditor::ClearServerCopyButton)
        .field("FlushButton", &BlackboardFlagEditor::FlushButton)
        .field("AllOnButton", &BlackboardFlagEditor::AllOnButton)
        .field("AllOffButton", &BlackboardFlagEditor::AllOffButton);
    registry.add<FighterGrantTool>("FighterGrantTool")
        .base<BaseBehaviour>()
        .field("FighterList", &FighterGrantTool::FighterList)
        .field("GrantButton", &FighterGrantTool::GrantButton);
    EntryScene::RegisterType(registry);
    EffectViewer::RegisterType(registry);
    RegisterTestSceneTypes(registry);
    registry.add<StoryProgressEditor>("StoryProgressEditor")
        .base<BaseBehaviour>()
        .field("RowPrefab", &StoryProgressEditor::RowPrefab)
        .field("ArcContainer", &StoryProgressEditor::ArcContainer)
        .field("ChapterContainer", &StoryProgressEditor::ChapterContainer)
        .field("NodeContainer", &StoryProgressEditor::NodeContainer)
        .field("ArcLabel", &StoryProgressEditor::ArcLabel)
        .field("ChapterLabel", &StoryProgressEditor::ChapterLabel);
    // Only alwaysShown is registered; the dialog names keep the constructor's values unless code
    // sets them.
    registry.add<DeveloperPanel>("DeveloperPanel").base<BaseBehaviour>().field("alwaysShown",
                                                                               &DeveloperPanel::alwaysShown);
}
