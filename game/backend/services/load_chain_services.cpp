/*
 * Creates the services and registers them in the service locator, but initialises none of them;
 * the host object carries the ones made with AddComponent.
 */
#include "game/backend/services/load_chain_services.h"

#include "game/backend/api_service.h"
#include "game/backend/services/achievement_service.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/fighter_level_service.h"
#include "game/backend/services/flow_step_ticker.h"
#include "game/backend/services/main_data_service.h"
#include "game/backend/services/member_list_service.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "game/framework/service_locator.h"
#include "game/backend/services/live_event_service.h"

// Registration has to precede the services' own Init, which looks partners up in the locator.
// LiveEventService::Init(), for example, asks for TeamService, registered here, and for
// CloudScriptCaller, which this method does not add and which must be registered by then.
std::shared_ptr<ApiService> LoadChainServices::Register(platform::GameObject& host) {
    ServiceLocator::Register(host.AddComponent<StoryService>());
    ServiceLocator::Register(std::make_shared<ChallengeService>());
    ServiceLocator::Register(std::make_shared<TeamService>());
    ServiceLocator::Register(host.AddComponent<LiveEventService>());
    ServiceLocator::Register(std::make_shared<MemberListService>());
    ServiceLocator::Register(std::make_shared<AchievementService>());
    ServiceLocator::Register(host.AddComponent<MainDataService>());
    ServiceLocator::Register(host.AddComponent<FlowStepTicker>());
    ServiceLocator::Register(host.AddComponent<FighterLevelService>());
    return ServiceLocator::Register(std::make_shared<ApiService>());
}
