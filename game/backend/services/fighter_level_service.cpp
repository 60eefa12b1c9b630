/*
 * Levels a fighter up through one server call and copies the new level, skill points and maximum
 * hit points from the answer into the shared fighter model. Init has to run first, and the
 * CloudScriptCaller has to be registered in the service locator before that.
 */
#include "game/backend/services/fighter_level_service.h"

#include <stdexcept>

#include "game/backend/api_service.h"
#include "game/data/fighter_state_record.h"
#include "game/backend/transport/cloud_script_caller.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "platform/backend/record_json.h"

namespace {

using Json = nlohmann::ordered_json;

// True only for a member that is itself an object. The order matters: on a const Json, operator[]
// must not be given a missing key, so contains has to come first.
bool Has(const Json& json, const char* member) {
    return json.is_object() && json.contains(member) && json[member].is_object();
}

}  // namespace

FighterLevelService& FighterLevelService::Instance() {
    return ServiceLocator::Get<FighterLevelService>();
}

void FighterLevelService::Init() {
    Transport = &ServiceLocator::Get<CloudScriptCaller>();
}

void FighterLevelService::LevelUp(const std::shared_ptr<OwnedUnitModel>& fighter, SuccessAction onSuccess,
                                  ErrorAction onError) {
    if (!Transport || !fighter) {
        if (onError) onError(kNoTransport);
        return;
    }
    Json parameter = Json::object();
    parameter[kInstanceMember] = fighter->get_InstanceId();
    ApiService::Send(
        *Transport, kFunction, std::move(parameter),
        [fighter, onSuccess](const Json& result) {
            if (result.is_null()) throw std::runtime_error(kNoState);
            // Checked whole before anything is set, so a short answer leaves the fighter as it was.
            if (!Has(result, "progression") || !Has(result, "cachedInfo"))
                throw std::runtime_error(kBadState);
            // The check above makes sure progression is an object, which is why the lines below
            // follow state.progression without testing it.
            const FighterStateRecord state = platform::backend::RecordJson::Read<FighterStateRecord>(result);
            fighter->set_Level(state.progression->level);
            fighter->set_SkillPoints(state.progression->skillPoints);
            fighter->set_MaxHp(state.cachedInfo.maxHp);
            if (onSuccess) onSuccess();
        },
        std::move(onError), ModelDialogs::ServerErrorPolicy());
}
