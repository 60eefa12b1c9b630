/*
 * Sets up the shared state a dojo fight reads: the static service locator and master data store
 * are emptied, then filled with the team size, one stage, the challenge service and a recording
 * match host. Three own fighters and three defenders are built, but the attack team is not yet in
 * the service; a test that needs one calls UseTeam before it shows a screen. Results are written
 * straight to the opponent model, which the screens share by pointer. The destructor empties the
 * hub, the locator and the store again, so nothing passes from one test to the next.
 */
#pragma once
// The dojo's attack for the fight set-up and screen controller tests: a team size, the player's attack
// team in the challenge service, an opponent with its defenders, a stage, and the match host.
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/challenge_service.h"
#include "game/backend/services/team_service.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/dojo_team.h"
#include "game/data/master_data_store.h"
#include "game/data/master_param.h"
#include "game/data/stage_definition.h"
#include "game/framework/message_hub.h"
#include "game/framework/service_locator.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas_group.h"
#include "tests/game/screens/match_fighters.h"
#include "tests/game/services/preview_fakes.h"
#include "tests/platform/core/runtime_fixture.h"

namespace dojo_fight {

using Members = std::vector<std::shared_ptr<OwnedUnitModel>>;

class DojoFightTest : public platform::testing::RuntimeTest {
protected:
    static constexpr int kTeamSize = 3;

    // The clearing comes first, because the rows and services added below go into those same
    // static stores.
    DojoFightTest() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        match_fighters::AddRarities(3);
        SetTeamSize(kTeamSize);
        StageRow stage;
        stage.id = 4;
        stage.stageRef = "s004";
        // The one stage this fixture adds. A stored match is expected to name it by its reference,
        // s004, and not by its id 4.
        MasterDataStore::Instance().Stages.Set(4, std::make_shared<StageDefinition>(stage));
        challenges.set_Teams(&teams);
        ServiceLocator::Register(challenges);
        ServiceLocator::Register(host);
        // The sides get separate ids, 10 to 12 for own0 to own2 and 20 to 22 for the defenders, so
        // a unit from the wrong side cannot pass for the right one.
        for (int i = 0; i < kTeamSize; ++i) {
            team.push_back(Fighter("own" + std::to_string(i), 10 + i));
            opponent->Fighters.push_back(Fighter("defender" + std::to_string(i), 20 + i));
        }
        opponent->DisplayName = "Rival dojo";
    }
    // The registered services are members of this fixture and are destroyed after this body, so
    // the locator is emptied while they still exist.
    ~DojoFightTest() override {
        MessageHub::Cleanup();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    // The parameter is held as a list of floats, here with the size as its only value; the int
    // constant converts on the call.
    static void SetTeamSize(float size) {
        MasterDataStore::Instance().GameParameters.Set(
            DojoTeam::kTeamSizeKey, std::make_shared<MasterParam<float>>(DojoTeam::kTeamSizeKey, std::vector{size}));
    }
    // Equal rarities keep the lists in team order.
    static std::shared_ptr<OwnedUnitModel> Fighter(const std::string& instanceId, int id) {
        auto unit = match_fighters::Member(id, 1, "Striker");
        // An attack record names its attacker by this id, so a record for own0 belongs to team[0].
        unit->InstanceId = instanceId;
        return unit;
    }
    // A cell with its win and loss marks, both at a value no mark sets.
    static platform::Ref<UnitDetailView> Cell(const char* name) {
        const platform::Ref<platform::GameObject> object = platform::GameObject::Create(name);
        const platform::Ref<UnitDetailView> cell = object->AddComponent<UnitDetailView>();
        cell->WinGroup = platform::GameObject::Create("Win")->AddComponent<platform::CanvasGroup>();
        cell->LossGroup = platform::GameObject::Create("Loss")->AddComponent<platform::CanvasGroup>();
        cell->WinGroup->alpha = cell->LossGroup->alpha = 0.5f;
        return cell;
    }
    void SetResults(const std::vector<AttackRecord>& results) { opponent->Results = results; }
    void UseTeam(const Members& members) { challenges.SetTeam(members); }
    // Overwrites the saved slot with an empty one, which takes back what UseTeam stored.
    void ClearTeam() { teams.SetSlot(ChallengeService::kMode, FighterTeamSlot()); }

    // Declared before the challenge service, which is given a pointer to it: members are destroyed
    // in reverse order, so the pointer stays valid for as long as that service lives.
    TeamService teams;
    ChallengeService challenges;
    preview_fakes::RecordingMatchHost host;
    Members team;
    std::shared_ptr<DojoOpponentModel> opponent = std::make_shared<DojoOpponentModel>();
};

}  // namespace dojo_fight
