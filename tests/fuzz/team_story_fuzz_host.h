#pragma once
// The master data, catalog and player data the team, member-list, level-up and story targets share:
// one fighter (300 hit points), three cards, a story of two arcs, an API service whose transport
// answers from a table, and the team service on it.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/backend/api_service.h"
#include "game/data/inventory_item.h"
#include "game/backend/playfab/item_catalog.h"
#include "game/backend/services/team_service.h"
#include "game/backend/services/user_data_store.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/data/owned_unit_model.h"
#include "platform/core/runtime.h"
#include "tests/fuzz/scripted_transport.h"
#include "tests/support/team_story_data.h"

class TeamStoryFuzzHost {
public:
    static TeamStoryFuzzHost& Get() {
        static TeamStoryFuzzHost host;
        return host;
    }

    // A fresh roster of two own fighters (ids "inst-a", "inst-b") and fresh teams for every input.
    void Reset() {
        transport.answers.clear();
        transport.sent.clear();
        api.UserData->Units.Clear();
        for (const char* id : {"inst-a", "inst-b"}) {
            auto unit = OwnedUnitModel::CreateOwned(MasterDataStore::Instance().Fighters.TryGet(1),
                                                    std::make_shared<InventoryItem>(id));
            unit->SetHealth(300, 300);
            api.UserData->Units.Add(unit);
        }
        teams = std::make_unique<TeamService>();
        teams->set_Api(&api);
        teams->set_Transport(&transport);
    }

    platform::Runtime runtime;
    ScriptedTransport transport;
    ApiService api;
    std::unique_ptr<TeamService> teams;

private:
    TeamStoryFuzzHost() {
        IItemCatalog::Definitions definitions = team_story_data::Fill({10, 11, 12}, 2);
        MasterDataStore& store = MasterDataStore::Instance();
        // Arcs 1 and 2: chapters 101 (tier 0) -> 102 (tier 3) -> 201; nodes c1 -> c2.
        for (const int arcId : {1, 2}) {
            StoryArcRow arc;
            arc.id = arcId;
            store.StoryArcs.Set(arcId, std::make_shared<StoryArcDefinition>(arc));
        }
        const int chapters[][4] = {{101, 1, 0, 102}, {102, 1, 3, 201}, {201, 2, 0, 999}};
        for (const auto& spec : chapters) {
            ChapterRow chapter;
            chapter.id = spec[0];
            chapter.arcId = spec[1];
            chapter.tier = spec[2];
            chapter.followingChapterIds = {spec[3]};
            store.Chapters.Set(spec[0], std::make_shared<ChapterDefinition>(chapter));
            for (const int step : {1, 2}) {
                StoryNodeRow node;
                node.nodeId = spec[0] * 10 + step;
                node.chapterId = spec[0];
                node.opponentFighterId = 1;
                if (step == 1) node.followingNodeIds = {spec[0] * 10 + 2};
                store.StoryNodes.Set(node.nodeId, std::make_shared<StoryNodeDefinition>(node));
            }
        }
        definitions.push_back(team_story_data::Definition<CardItemDef>("card_bad", "x"));
        api.UserData = std::make_unique<UserDataStore>();
        api.UserData->Catalog = std::make_shared<ItemCatalog>(std::move(definitions));
        api.Transport = &transport;
        // A failed exchange would open the server-error box; none opens here.
        ModelDialogs::SetOpeners([](const std::string&, std::function<void()>) {}, [] {});
        Reset();
    }
};
