/*
 * Each request is recorded first and then answered inside Send or queued, so a test can check what
 * was asked even while the reply is outstanding. The test class wires one API object and one team
 * service to the same transport and catalog, and collects the dialogs and server errors they raise
 * in plain lists. Its constructor empties the process-wide stores before building the data, and
 * its destructor empties them again, so tests do not see each other's state. The static helpers
 * build units and server records that match the filled master data.
 */
#pragma once
// The team, member-list, level-up and story services against a transport the test answers: a table of
// function name -> answer text (or a failure), answered at once or held until the test releases it.
// Master data of one fighter (300 hit points) and three cards, and a catalog of their items.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/backend/services/server_api_facade.h"
#include "game/data/catalog_item_def.h"
#include "game/data/inventory_index.h"
#include "game/data/inventory_item.h"
#include "game/data/stackable_item.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/backend/transport/api_message.h"
#include "game/backend/transport/i_cloud_script_transport.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "game/framework/service_locator.h"
#include "game/ui/system_dialog.h"
#include "tests/platform/core/runtime_fixture.h"
#include "tests/support/team_story_data.h"

// Callbacks run on the caller's stack when nothing is held, so code under test can receive its
// reply before Send has returned.
class AnsweringTransport : public ICloudScriptTransport {
public:
    struct Call {
        std::string function;
        nlohmann::ordered_json parameter;
        ResultCallback onSuccess;
        ApiErrorCallback onError;
    };

    void Send(const std::any& message, ResultCallback onSuccess, ApiErrorCallback onError,
              RetryPolicy) override {
        // The cast to a const reference avoids a copy and throws std::bad_any_cast if the message
        // holds another type than ApiMessage.
        const auto& call = std::any_cast<const ApiMessage&>(message);
        sent.push_back(call.get_FunctionName());
        parameters.push_back(call.get_Parameter());
        Call pending{call.get_FunctionName(), call.get_Parameter(), std::move(onSuccess), std::move(onError)};
        // A held call is already in sent and parameters, so Count includes it before its release.
        if (hold) {
            held.push_back(std::move(pending));
            return;
        }
        Answer(pending);
    }
    // The tables are read at answer time, not at send time, so a test may set the reply after the
    // call was held. Failures are looked up first: a function listed in both tables fails.
    void Answer(const Call& call) {
        if (failures.count(call.function)) {
            if (call.onError) call.onError(ApiError(failures.at(call.function), ApiError::kStatusOk));
            return;
        }
        // A function without an entry succeeds with an empty object, so a test needs to list only
        // the answers it cares about. Text that is not valid JSON throws from here.
        const auto it = answers.find(call.function);
        const nlohmann::ordered_json result = it == answers.end() ? nlohmann::ordered_json::object()
                                                                  : nlohmann::ordered_json::parse(it->second);
        if (call.onSuccess) call.onSuccess(result);
    }
    void ReleaseHeld() {
        // A callback may send again while hold is still true, which appends to held. Taking the
        // calls into a local first keeps this loop's vector unchanged, and the new calls wait for
        // the next release.
        std::vector<Call> calls = std::move(held);
        held.clear();
        for (const Call& call : calls) Answer(call);
    }
    int Count(const std::string& function) const {
        int count = 0;
        // The comparison adds 0 or 1: with sent holding a, b, a, Count of a gives 2.
        for (const auto& name : sent) count += name == function;
        return count;
    }

    std::map<std::string, std::string> answers;
    std::map<std::string, std::string> failures;
    // sent and parameters grow together, so the same index in both describes one request.
    std::vector<std::string> sent;
    std::vector<nlohmann::ordered_json> parameters;
    // Affects later sends only; setting it back to false does not answer what is already in held.
    bool hold = false;
    std::vector<Call> held;
};

// The friend slot item with that many remaining uses, as the whole inventory.
inline void SetFriendSlotUses(UserDataStore& userData, int uses) {
    auto index = std::make_shared<InventoryIndex>();
    auto definition = std::make_shared<CatalogItemDef>();
    definition->set_ItemId(ServerApiFacade::kSlotItemId);
    auto slots = std::make_shared<StackableItem>("slot-1", definition);
    slots->RemainingUses = uses;
    index->Add(slots);
    userData.Inventory.set_Value(index);
}

class TeamStoryTest : public platform::testing::RuntimeTest {
protected:
    static constexpr const char* kFighterItem = team_story_data::kFighterItem;

    TeamStoryTest() {
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
        IItemCatalog::Definitions definitions = team_story_data::Fill({10, 11, 12}, 8);
        // A card whose metadata id is a word and does not read as a number.
        definitions.push_back(Definition<CardItemDef>("card_bad", "twelve"));
        catalog = std::make_shared<ItemCatalog>(std::move(definitions));

        api.UserData = std::make_unique<UserDataStore>();
        api.UserData->Catalog = catalog;
        api.Transport = &transport;
        teams.set_Api(&api);
        teams.set_Transport(&transport);
        SystemDialog::Reset();
        // This recorder and the openers below capture the fixture, so they must not be called
        // after it is gone; the destructor resets the dialog and replaces the openers with null.
        SystemDialog::SetRecorder([this](const SystemDialog::Box& box) { boxes.push_back(box.title); });
        ModelDialogs::SetOpeners(
            [this](const std::string& e, std::function<void()>) { serverErrors.push_back(e); }, [] {});
    }
    ~TeamStoryTest() override {
        ModelDialogs::SetOpeners(nullptr, nullptr);
        SystemDialog::Reset();
        ServiceLocator::Clear();
        MasterDataStore::ResetInstance();
    }

    template <class T>
    static std::shared_ptr<CatalogItemDef> Definition(const std::string& itemId,
                                                      const std::string& metadataId) {
        return team_story_data::Definition<T>(itemId, metadataId);
    }
    static void SetDeckSize(int size) { team_story_data::SetDeckSize(size); }

    // One of the player's own fighters, in the roster.
    std::shared_ptr<OwnedUnitModel> AddOwned(const std::string& instanceId, int hp = 300) {
        auto unit = OwnedUnitModel::CreateOwned(MasterDataStore::Instance().Fighters.TryGet(1),
                                                std::make_shared<InventoryItem>(instanceId));
        unit->SetHealth(hp, 300);
        api.UserData->Units.Add(unit);
        return unit;
    }
    // Unlike AddOwned, this leaves the unit out of the roster. The second owner text is derived
    // from the first: owner bob gives bob-fighter.
    static std::shared_ptr<OwnedUnitModel> Unit(int kind, const std::string& owner, int hp = 300) {
        auto unit = std::make_shared<OwnedUnitModel>(MasterDataStore::Instance().Fighters.TryGet(1), kind);
        unit->SetOwner(owner, owner + "-fighter");
        unit->SetHealth(hp, 300);
        return unit;
    }

    // A server fighter record of the catalog's fighter.
    static nlohmann::ordered_json Fighter(const std::string& instanceId, int hp, int maxHp = 300) {
        // The knocked-out flag stays false even for hp 0, so a test that needs it set must change
        // the record. The decks value is spelled as array() because empty braces would not produce
        // an empty JSON array.
        return {{"productid", kFighterItem},
                {"instanceid", instanceId},
                {"decks", nlohmann::ordered_json::array()},
                {"characterInfo",
                 {{"health", {{"hp", hp}, {"isKnockedOut", false}, {"timeStamp", 0}}},
                  {"cachedInfo", {{"maxHp", maxHp}, {"regenRate", 1}}},
                  {"progression", {{"level", 3}, {"skillPoints", 2}}}}}};
    }
    static nlohmann::ordered_json Team(const std::string& guid,
                                       std::vector<nlohmann::ordered_json> attackers) {
        return {{"guid", guid}, {"playerTeam", {{"playerId", "me"}, {"attackers", attackers}}}};
    }

    // Members are destroyed in reverse order, so the transport outlives the API and the team
    // service, which were given its address.
    AnsweringTransport transport;
    std::shared_ptr<ItemCatalog> catalog;
    ApiService api;
    TeamService teams;
    std::vector<std::string> boxes;
    std::vector<std::string> serverErrors;
};
