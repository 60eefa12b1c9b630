/*
 * Builds a dojo backend inside the test process, so that a picker can be opened, answered and
 * checked without a server. The DojoScreensTest constructor restarts the runtime, registers types
 * and services, and fills the master data and the sprite cache. A test then sets answers by
 * function name on the shared transport, before the action that asks for them, and adds the rows
 * its case needs. Child and Preview build the object tree by hand and return components, whose
 * objects are reached through gameObject().
 */
#pragma once
// The dojo screens against a transport the test answers: the challenge service with a team size of 3,
// the player's fighters, rank reward rows, power bands and reward bands of chosen bounds, catalog items
// whose icons the sprite cache holds, and the sample dialog prefab for the confirmations.
#include <memory>
#include <string>
#include <vector>

#include "game/backend/services/challenge_service.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/dojo_rank_reward_definition.h"
#include "game/data/dojo_reward_definition.h"
#include "game/data/dojo_team.h"
#include "game/data/power_band_definition.h"
#include "game/data/resource_cache.h"
#include "game/screens/dojo/dojo_list_types.h"
#include "game/screens/dojo/dojo_reward_preview.h"
#include "game/ui/animated_number_text.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "game/ui/ui_types.h"
#include "game/ui/unit_detail_view.h"
#include "platform/core/type_registry.h"
#include "tests/game/backend/team_story_fixture.h"
#include "tests/game/screens/dojo/dojo_rows.h"
#include "tests/game/ui/dialog_root.h"

namespace dojo_screens {

// A new object under the parent, carrying a T.
template <class T>
platform::Ref<T> Child(const platform::Ref<platform::GameObject>& parent, const std::string& name) {
    // The object gets its parent before the component is added, so the component attaches to an
    // object that already has its place in the tree.
    const platform::Ref<platform::GameObject> object = platform::GameObject::Create(name);
    object->transform().SetParent(&parent->transform());
    return object->AddComponent<T>();
}

// A reward preview under the parent, with its icon, label and an amount that shows its value at once.
inline platform::Ref<DojoRewardPreview> Preview(const platform::Ref<platform::GameObject>& parent) {
    const platform::Ref<DojoRewardPreview> preview = Child<DojoRewardPreview>(parent, "Preview");
    // Child takes a Ref to the parent object, while the preview is a component, so its object is
    // wrapped in a Ref first.
    const platform::Ref<platform::GameObject> object(&preview->gameObject());
    preview->Icon = Child<platform::Image>(object, "Icon");
    preview->Label = Child<platform::Text>(object, "Label");
    preview->Amount = Child<AnimatedNumberText>(object, "Amount");
    preview->Amount->Instant = true;
    return preview;
}

}  // namespace dojo_screens

class DojoScreensTest : public TeamStoryTest {
protected:
    static constexpr int kTeamSize = 3;

    DojoScreensTest() {
        // The restart comes first, so the dialog root and the registrations below are made in the
        // run that has the sample resources.
        restart(testing_ui::WithSampleResources(options()));
        RegisterUiTypes(platform::TypeRegistry::instance());
        // Registers the view only when the shared registry has no entry for it yet, since an
        // earlier fixture in the same process may have added it.
        if (!platform::TypeRegistry::instance().find<UnitDetailView>())
            UnitDetailView::RegisterType(platform::TypeRegistry::instance());
        RegisterDojoListTypes(platform::TypeRegistry::instance());
        testing_ui::CreateDialogRoot();
        stack = ViewStackManager::Instance();
        // The parameter holds a list of floats; the braces make a list with the single element 3,
        // not a list of three elements.
        MasterDataStore::Instance().GameParameters.Set(
            DojoTeam::kTeamSizeKey,
            std::make_shared<MasterParam<float>>(DojoTeam::kTeamSizeKey, std::vector<float>{kTeamSize}));
        ServiceLocator::Register(api);
        ServiceLocator::Register(teams);
        challenges.Init(transport, teams);
        ServiceLocator::Register(challenges);
        facade.Init(api);
        facade.Transport = &transport;
        ServiceLocator::Register(facade);
        // Saving the attack team renews the opponents.
        transport.answers[ChallengeService::kOpponentsFunction] = "[]";
        // Emptied before loading, so the cache starts with these three sprites whatever ran
        // before; the destructor empties it again for the next test.
        ResourceCache::Reset();
        ResourceCache::LoadSprites(std::vector<std::string>{"icon_low", "icon_high", "icon_band"});
        for (const char* id : {"reward_low", "reward_high", "reward_band"}) {
            auto item = std::make_shared<CatalogItemDefinition>(id);
            // Adding 7 to the pointer skips the seven characters of "reward_", so "reward_low"
            // gets the icon "icon_low". An id added to this loop must start with that prefix and
            // needs its sprite in the list above.
            item->IconName = std::string("icon_") + (id + 7);
            MasterDataStore::Instance().CatalogItems.Set(id, item);
        }
    }
    ~DojoScreensTest() override { ResourceCache::Reset(); }

    // Owns the fighters "own-0" to "own-2" and returns them in slot order, which makes a full
    // team.
    ChallengeService::Team OwnTeam() {
        ChallengeService::Team team;
        for (int i = 0; i < kTeamSize; ++i) team.push_back(AddOwned("own-" + std::to_string(i)));
        return team;
    }
    static void AddRankRow(int id, int min, int max, int order, const std::string& reward = "reward_low") {
        dojo_rows::AddRankRow(id, min, max, order, reward);
    }
    static void AddPowerBand(int id, int lower, int upper, int grade, const std::string& reward = "reward_band") {
        dojo_rows::AddPowerBand(id, lower, upper, grade, reward);
    }
    // The label also picks the icon: "high" gives "icon_high", so a label should match one of the
    // loaded sprites if the icon is checked.
    static void AddRewardBand(int id, int min, int max, const std::string& label) {
        dojo_rows::AddRewardBand(id, min, max, "icon_" + label, label);
    }
    // The dojo status answer.
    void AnswerStatus(int current, int pending, int maximum, bool isMax = false) {
        // The answer is stored as JSON text and replaces the previous one, so it takes effect the
        // next time a picker asks for the status. The defending wins are fixed at 7, which the
        // gauge test reads back as the level text.
        transport.answers[ChallengeService::kStatusFunction] =
            nlohmann::ordered_json{{"accumulatedPoints", current},
                                   {"damagePoints", pending},
                                   {"maxPoint", maximum},
                                   {"isMax", isMax},
                                   {"defendingWins", 7}}
                .dump();
    }
    // The challenge counters answer: fights, wins and damage.
    void AnswerStats(int fights, int wins, int damage) {
        namespace challenge = platform::backend::title_contract::challenge;
        // The damage travels under the renewals key; the preview test reads it back as the damage
        // of the reward.
        transport.answers[ChallengeService::kCountsFunction] =
            nlohmann::ordered_json{
                {challenge::kCounts,
                 {{challenge::kFightsKey, fights}, {challenge::kWinsKey, wins}, {challenge::kRenewalsKey, damage}}}}
                .dump();
    }
    std::size_t OpenDialogs() const { return stack->OpenDialogs().size(); }
    // Hands the dialog helper a callback that runs two frames; callers assert the result before
    // they look at what the answer changed.
    bool Answer(bool yes) {
        return testing_ui::AnswerMessageDialog(*stack, yes, [this] { tick(2); });
    }

    ChallengeService challenges;
    ServerApiFacade facade;
    platform::Ref<ViewStackManager> stack;
};
