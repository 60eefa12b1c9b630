/*
 * Brings up the online match screen in preset mode and keeps the current setup reachable through
 * get_Instance. Awake loads portraits and sprites, creates the screen from its prefab, gives it a
 * profile state and then reads the preset fighters into that state. A missing prefab or an
 * unreadable preset text is logged and does not stop the setup.
 */
#include "game/battle/versus/versus_scene_setup.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "game/battle/versus/online_match_screen.h"
#include "game/data/owned_unit_model.h"
#include "game/data/profile_state.h"
#include "game/data/resource_cache.h"
#include "game/framework/debug_log.h"
#include "game/framework/text_data_util.h"
#include "platform/core/resources.h"
#include "platform/core/text_asset.h"
#include "platform/core/transform.h"

// The preset text's members, read leniently: a missing one keeps its default.
void from_json(const nlohmann::json& json, ProfileState::PresetFighter& fighter) {
    // A missing key gives 0, but a value of the wrong type still throws. These overloads stay
    // outside the unnamed namespace because the JSON library finds them by argument-dependent
    // lookup, next to ProfileState.
    fighter.fighterId = json.value("fighterId", 0);
    fighter.variant = json.value("variant", 0);
    fighter.level = json.value("level", 0);
    fighter.fighterClass = json.value("fighterClass", 0);
}

void from_json(const nlohmann::json& json, ProfileState::PresetRecord& record) {
    // Here the key is required: at() throws when "fighters" is absent, and LoadPresets catches it.
    record.fighters = json.at("fighters").get<std::vector<ProfileState::PresetFighter>>();
}

namespace {

platform::Ref<VersusSceneSetup>& instance() {
    // Null until the first Awake, and again after the registered setup is destroyed.
    static platform::Ref<VersusSceneSetup> setup;
    return setup;
}

}  // namespace

platform::Ref<VersusSceneSetup> VersusSceneSetup::get_Instance() {
    return instance();
}

void VersusSceneSetup::Awake() {
    instance() = platform::Ref<VersusSceneSetup>(this);
    OwnedUnitModel::LoadPortraits(kPortraitGroup, [] {});
    ResourceCache::LoadSprites([] {});
    if (const platform::Ref<platform::GameObject> prefab =
            platform::Resources::Load<platform::GameObject>(kScreenPrefabPath)) {
        Screen = Instantiate(prefab, &transform())->GetComponent<OnlineMatchScreen>();
    } else {
        DebugLog::LogError(std::string("VersusSceneSetup: no screen prefab at ") + kScreenPrefabPath);
    }
    if (Screen) {
        Screen->Show();
        // A state the screen already has is kept; a new one is made only when there is none.
        if (!Screen->MatchState) Screen->MatchState = std::make_shared<ProfileState>();
        Screen->MatchState->set_UsesPresetData(true);
    }
    // Moved last among its siblings after the screen was added under this transform, since later
    // siblings draw on top.
    if (Overlay) Overlay->transform().SetAsLastSibling();
    // Has to follow the block above, because the records are written into the screen's MatchState.
    LoadPresets();
}

void VersusSceneSetup::LoadPresets() {
    const platform::Ref<platform::TextAsset> text =
        platform::Resources::Load<platform::TextAsset>(kPresetTextPath);
    if (!text || !Screen || !Screen->MatchState) return;
    try {
        TextDataUtil::ParseIfContains(text->text(), Screen->MatchState->PresetRecords, kPresetMarker);
    } catch (const std::exception& e) {
        DebugLog::LogError(std::string("VersusSceneSetup: the preset text does not load: ") + e.what());
    }
}

void VersusSceneSetup::OnDestroy() {
    // Only the registered setup clears the reference: if a newer one has already taken over in its
    // Awake, destroying the older must not unregister it.
    if (instance().get() == this) instance() = nullptr;
}

void VersusSceneSetup::RefreshScreen() {
    // Goes through the screen's own instance, not through the Screen member that Back uses.
    if (const platform::Ref<OnlineMatchScreen> screen = OnlineMatchScreen::get_Instance()) screen->Refresh();
}

void VersusSceneSetup::Back() {
    if (Screen) Screen->GoBack();
}

void VersusSceneSetup::LoadSecondPortraits() {
    OwnedUnitModel::LoadPortraits(kSecondPortraitGroup, [] {});
}
