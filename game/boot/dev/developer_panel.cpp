/*
 * Draws a set of buttons through an immediate-mode callback and runs the handler of the one
 * pressed. Start requests the callback and OnDestroy cancels it; in between, OnGUI asks get_Shown
 * on each call before it draws. The handlers are public, so they check the build themselves
 * through ActsHere instead of relying on the panel being hidden. The API service, the save store
 * and the view stack are looked up at each press and skipped when absent.
 */
#include "game/boot/dev/developer_panel.h"

#include <filesystem>

#include "game/backend/api_service.h"
#include "game/boot/dev/dev_tool_names.h"
#include "game/data/data_cache_manager.h"
#include "game/framework/debug_log.h"
#include "game/framework/game_object_util.h"
#include "game/framework/save_data_store.h"
#include "game/framework/service_locator.h"
#include "game/services/scene_transition_service.h"
#include "game/ui/dialog_base.h"
#include "game/ui/settings/options_info_panel.h"
#include "game/ui/view_stack_manager.h"
#include "platform/core/application.h"
#include "platform/core/build_info.h"
#include "platform/core/caching.h"
#include "platform/core/text_format.h"
#include "platform/ui/immediate_gui.h"

DeveloperPanel::DeveloperPanel()
    : firstDialog(DevToolNames::kFirstDialog),
      unusedText(DevToolNames::kUnusedText),
      secondDialog(DevToolNames::kSecondDialog) {}

// Also guards the data tools' handlers. It logs on refusal, for example "FighterGrantTool:
// development builds only; nothing done".
bool DeveloperPanel::ActsHere(const char* tool) {
    if (platform::BuildInfo::isDebugBuild()) return true;
    DebugLog::LogWarning(DevToolNames::kNotDevelopmentBuild, tool);
    return false;
}

void DeveloperPanel::Start() {
    guiId_ = platform::ImmediateGui::Request([this] { OnGUI(); });
}

void DeveloperPanel::OnDestroy() {
    // The callback captures this, so it has to be cancelled before the panel goes. An id of -1
    // means nothing is requested, which makes a second call harmless.
    if (guiId_ >= 0) platform::ImmediateGui::Cancel(guiId_);
    guiId_ = -1;
    BaseBehaviour::OnDestroy();
}

void DeveloperPanel::Reload() {
    // Despite its name, kUnusedText is used: it is the tool name in the refusal log.
    if (!ActsHere(DevToolNames::kUnusedText)) return;
    // The two steps are independent: without an API service the save store is still flushed.
    if (ApiService* const api = ServiceLocator::Find<ApiService>()) api->ReloadAll();
    if (SaveDataStore* const store = SaveDataStore::Registered()) store->Flush();
}

void DeveloperPanel::Flush() {
    if (!ActsHere(DevToolNames::kUnusedText)) return;
    if (SaveDataStore* const store = SaveDataStore::Registered()) store->Flush();
}

void DeveloperPanel::Restart() {
    if (!ActsHere(DevToolNames::kUnusedText)) return;
    DebugLog::Log(DevToolNames::kRestartLog);
    SceneTransitionService::Get().LoadScene(SceneTransitionService::kBootScene, [](bool) {}, false, 0);
}

void DeveloperPanel::CleanCacheAndRestart() {
    if (!ActsHere(DevToolNames::kUnusedText)) return;
    // Checked before anything is deleted, so a cache that is not ready leaves both caches in place
    // and does not restart.
    if (!platform::Caching::ready()) {
        DebugLog::Log(DevToolNames::kCacheNotReady);
        return;
    }
    platform::Caching::CleanCache();
    // The data cache goes with it, on request of the restart path.
    const std::string data = platform::Application::dataPath();
    // With an empty path the folder name alone would remain, and remove_all would look for it
    // under the working directory.
    if (!data.empty()) {
        // The error_code overload reports file system errors instead of throwing, so a folder that
        // cannot be removed does not stop the restart.
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(data) / DataCacheManager::kCacheFolderText, ignored);
    }
    // Comes last, so the boot scene is requested only after the caches were cleaned.
    Restart();
}

void DeveloperPanel::OpenDialog(const std::string& name) {
    if (!ActsHere(DevToolNames::kUnusedText)) return;
    if (const platform::Ref<ViewStackManager> stack = ViewStackManager::Instance())
        stack->Open(name, [](DialogBase* dialog) {
            // The dialog pointer is tested because the callback may be given none.
            if (dialog) GameObjectUtil::SetActiveIfChanged(dialog->gameObject(), true);
        });
}

void DeveloperPanel::OpenFirstDialog() {
    OpenDialog(firstDialog);
}

void DeveloperPanel::OpenSecondDialog() {
    OpenDialog(secondDialog);
}

void DeveloperPanel::PlainCall() {
    if (!ActsHere(DevToolNames::kUnusedText)) return;
    if (ApiService* const api = ServiceLocator::Find<ApiService>()) api->SendSignal();
}

bool DeveloperPanel::get_Shown() const {
    // Asks the build directly and not through ActsHere, which would log a warning on every draw in
    // other builds.
    if (!isActiveAndEnabled() || !platform::BuildInfo::isDebugBuild()) return false;
    if (alwaysShown) return true;
    // The object search runs on each draw while alwaysShown is off; the first active panel ends
    // it.
    for (const platform::Ref<OptionsInfoPanel>& panel : platform::Object::FindObjectsOfType<OptionsInfoPanel>())
        if (panel->gameObject().activeInHierarchy()) return true;
    return false;
}

void DeveloperPanel::OnGUI() {
    // Returns before BeginArea, so each opened area is closed by the EndArea below.
    if (!get_Shown()) return;
    using platform::GUILayout;
    GUILayout::BeginArea(platform::Rect(DevToolNames::kPanelX, DevToolNames::kPanelY, DevToolNames::kPanelWidth,
                                        DevToolNames::kPanelHeight));
    // The table's order is the drawing order. A new button needs one row and a handler without
    // parameters.
    const std::pair<const char*, void (DeveloperPanel::*)()> buttons[] = {
        {DevToolNames::kReload, &DeveloperPanel::Reload},
        {DevToolNames::kFlush, &DeveloperPanel::Flush},
        {DevToolNames::kRestart, &DeveloperPanel::Restart},
        {DevToolNames::kCleanCacheAndRestart, &DeveloperPanel::CleanCacheAndRestart},
        {DevToolNames::kOpenFirstDialog, &DeveloperPanel::OpenFirstDialog},
        {DevToolNames::kOpenSecondDialog, &DeveloperPanel::OpenSecondDialog},
        {DevToolNames::kPlainCall, &DeveloperPanel::PlainCall},
    };
    for (const auto& [caption, action] : buttons)
        if (GUILayout::Button(caption)) (this->*action)();
    GUILayout::EndArea();
}
