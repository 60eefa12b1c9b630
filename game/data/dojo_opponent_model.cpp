/*
 * Builds dojo opponents from server records and tracks how far the attack on each has come.
 * BuildOpponents takes the attacking team from the challenge source, builds the defenders and
 * applies the record's results, which set the indexes of the current attacker and the current
 * defender. GetRatingRewardItemId works apart from that, from the rating and the master data.
 */
#include "game/data/dojo_opponent_model.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "game/data/dojo_team.h"
#include "game/data/fighter_deck_cards.h"
#include "game/data/i_challenge_team_source.h"
#include "game/data/i_team_sync.h"
#include "game/data/master_data_store.h"
#include "game/data/model_dialogs.h"
#include "game/framework/debug_log.h"
#include "game/framework/service_locator.h"

std::unique_ptr<std::vector<std::shared_ptr<DojoOpponentModel>>> DojoOpponentModel::BuildOpponents(
    const std::vector<DojoOpponentRecord>& records, const IItemCatalog& catalog) {
    auto opponents = std::make_unique<std::vector<std::shared_ptr<DojoOpponentModel>>>();
    IChallengeTeamSource* challenges = ServiceLocator::Find<IChallengeTeamSource>();
    for (const DojoOpponentRecord& record : records) {
        // The team is asked for inside the loop, so an empty record list gives an empty list, not
        // null, even when there is no team.
        const IChallengeTeamSource::Team* team = challenges ? challenges->GetTeam() : nullptr;
        if (!team) return nullptr;
        if (!record.dojo || !record.resultsAugmented) {
            // The team above came from challenges, so the pointer is known to be set here.
            challenges->ResetTeam(nullptr, nullptr);
            return nullptr;
        }
        DojoOpponentModel::FighterList defenders;
        for (const FighterRecord& fighter : record.dojo->fighters) {
            try {
                // A null from BuildFighter is stored and counts toward the team size; a fighter
                // that throws is left out. Code that walks Fighters must therefore expect nulls.
                defenders.push_back(BuildFighter(catalog, fighter));
            } catch (const std::exception& e) {
                DebugLog::LogWarning(std::string(kFighterFailed) + e.what());
            }
        }
        const int size = DojoTeam::GetTeamSize();
        if (static_cast<int>(defenders.size()) != size) {
            DebugLog::LogWarning(kTeamSizeMismatch, record.playerid, static_cast<int>(defenders.size()),
                                 size);
            // Only this opponent is dropped: with a team size of 3 and 2 defenders built, the loop
            // goes on to the next record.
            continue;
        }
        auto model = std::make_shared<DojoOpponentModel>();
        model->Guid = record.dojo->guid;
        // The player id stands in only when the name is absent; a name that is present but empty
        // is kept.
        model->DisplayName = record.dojo->name ? *record.dojo->name : record.playerid;
        model->PlayerId = record.playerid;
        model->Rating = record.dojorating;
        model->DefendingWins = record.defendingWins;
        model->TeamDefendingDamages = record.currentTeamDefendingDamages;
        model->TeamDefendingFights = record.currentTeamDefendingFights;
        model->ApplyResults(*team, record);
        model->Fighters = std::move(defenders);
        opponents->push_back(std::move(model));
    }
    return opponents;
}

std::shared_ptr<OwnedUnitModel> DojoOpponentModel::BuildFighter(const IItemCatalog& catalog,
                                                                const FighterRecord& record) {
    const auto product = catalog.FindById(record.productid);
    if (!product) return nullptr;
    auto model = OwnedUnitModel::FromServerRecord(*product, OwnedUnitModel::Opponent);
    if (!model) return nullptr;
    model->SetHealth(record.characterInfo.health.hp, record.characterInfo.cachedInfo.maxHp);
    if (!record.decks.empty()) {
        const auto active = std::find_if(record.decks.begin(), record.decks.end(),
                                         [](const auto& deck) { return deck.active; });
        // The deck is copied because the record is const and the active flag has to be set even
        // when no deck was marked and the first one is taken.
        FighterDeckRecord deck = active != record.decks.end() ? *active : record.decks.front();
        deck.active = true;
        AddFighterDeckCards(*model, deck);
    }
    if (record.masteryInfo && !record.masteryInfo->masteryIds.empty())
        model->SetMasteries(record.masteryInfo->masteryIds, record.masteryInfo->guid);
    return model;
}

void DojoOpponentModel::ApplyResults(const FighterList& attackingTeam, const DojoOpponentRecord& record) {
    if (!record.resultsAugmented) return;
    const auto& results = *record.resultsAugmented;
    // Results of -1, -1, -1 mean no fight has been settled, and the model stays as it was; 0, -1,
    // -1 puts the opponent under attack.
    if (std::none_of(results.begin(), results.end(), [](const auto& r) { return r.IsSettled(); })) return;
    IsInProgress = true;
    Results = results;
    ApplyResults(attackingTeam, Results);
    UpdateCurrentFighter(Results);
}

void DojoOpponentModel::ApplyResults(const FighterList& attackingTeam,
                                     const std::vector<AttackRecord>& results) {
    if (attackingTeam.size() != results.size()) {
        if (ITeamSync* teams = ServiceLocator::Find<ITeamSync>()) teams->Sync({}, {});
        DebugLog::LogError(kResultsMismatch, static_cast<int>(attackingTeam.size()),
                           static_cast<int>(results.size()));
        // The box does not block: the index below is still filled in.
        ModelDialogs::ShowFatalErrorAndQuit();
    }
    for (std::size_t i = 0; i < attackingTeam.size(); ++i) {
        const auto& fighter = attackingTeam[i];
        // A member counts as having attacked when its instance id appears in the results, whatever
        // the result value. For a team A, B, C and a single attacker id A in the results, the
        // index becomes 1. A null member counts as not having attacked, and if all have attacked
        // the index keeps its value.
        const bool attacked = fighter && std::any_of(results.begin(), results.end(), [&](const auto& r) {
                                  return r.attackerId == fighter->get_InstanceId();
                              });
        if (!attacked) {
            CurrentAttackerIndex = static_cast<int>(i);
            break;
        }
    }
}

void DojoOpponentModel::UpdateCurrentFighter(const std::vector<AttackRecord>& results) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        // The position of the first open result is used as the defender's index: 1, 0, -1 gives 2.
        if (!results[i].IsSettled()) {
            CurrentFighterIndex = static_cast<int>(i);
            return;
        }
    }
}

std::optional<std::string> DojoOpponentModel::GetRatingRewardItemId() const {
    std::shared_ptr<CatalogLinkDefinition> best;
    for (const auto& [key, link] : MasterDataStore::Instance().CatalogLinks) {
        (void)key;
        // Both bounds are exclusive: a link from 1000 to 2000 matches 1001 to 1999, but neither
        // 1000 nor 2000.
        if (!link || !(link->ValueA < Rating && Rating < link->ValueB)) continue;
        // The strict comparison keeps the link met first when two share the same ValueC.
        if (!best || link->ValueC < best->ValueC) best = link;
    }
    if (best) {
        if (const auto item = best->GetCatalogItem()) return item->ItemId;
        // A link matched but its catalog item was not found, so the error for an unmatched rating
        // is not logged.
        return std::nullopt;
    }
    DebugLog::LogError(kNoRatingReward, Rating);
    return std::nullopt;
}
