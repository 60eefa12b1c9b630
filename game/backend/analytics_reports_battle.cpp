// The progression, battle, team and start-up reports of AnalyticsReports.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/backend/analytics/achievement_completed_event.h"
#include "game/backend/analytics/action_event.h"
#include "game/backend/analytics/card_acquired_event.h"
#include "game/backend/analytics/context_event.h"
#include "game/backend/analytics/counter_event.h"
#include "game/backend/analytics/defence_unit_event.h"
#include "game/backend/analytics/fighter_acquired_event.h"
#include "game/backend/analytics/fighter_mastery_event.h"
#include "game/backend/analytics/granted_item_event.h"
#include "game/backend/analytics/inbox_event_a.h"
#include "game/backend/analytics/inbox_event_b.h"
#include "game/backend/analytics/load_times_event.h"
#include "game/backend/analytics/player_info_entry_event.h"
#include "game/backend/analytics_reports.h"
#include "game/backend/analytics_tracker.h"
#include "game/backend/playfab/i_segment_info_source.h"
#include "game/backend/playfab/segment_info_record.h"
#include "game/backend/services/challenge_service.h"
#include "game/backend/services/live_event_service.h"
#include "game/backend/services/story_service.h"
#include "game/backend/services/team_service.h"
#include "game/data/battle_player_controllers.h"
#include "game/data/battle_player_entry.h"
#include "game/data/battle_result.h"
#include "game/data/card_deck.h"
#include "game/data/card_definition.h"
#include "game/data/catalog_item_def.h"
#include "game/data/catalog_item_definition.h"
#include "game/data/chapter_definition.h"
#include "game/data/dojo_opponent_model.h"
#include "game/data/dojo_state.h"
#include "game/data/dojo_team.h"
#include "game/data/fighter_definition.h"
#include "game/data/inbox_message_definition.h"
#include "game/data/inbox_message_model.h"
#include "game/data/inbox_payload.h"
#include "game/data/item_type.h"
#include "game/data/live_event_definition.h"
#include "game/data/live_event_fight.h"
#include "game/data/live_event_fight_definition.h"
#include "game/data/live_event_model.h"
#include "game/data/master_data_convert.h"
#include "game/data/owned_card_model.h"
#include "game/data/owned_unit_model.h"
#include "game/data/saturating_int.h"
#include "game/data/story_chapter.h"
#include "game/data/story_node.h"
#include "game/data/story_node_definition.h"
#include "game/data/unique_id.h"
#include "game/framework/json_util.h"
#include "game/framework/load_time_profiler.h"
#include "game/framework/service_locator.h"
#include "platform/backend/record_json.h"

namespace {

// A value the report cannot go without; its absence becomes the report's one error line.
template <class T>
T& Need(T* value, const char* what) {
    // The returned reference owns nothing, so whatever holds the object must keep it alive while
    // the report reads it. Call this inside a callback given to Send; elsewhere the exception
    // would reach the game.
    if (!value) throw std::runtime_error(what);
    return *value;
}

const FighterDefinition& DefinitionOf(const OwnedUnitModel& fighter) {
    return Need(fighter.get_Definition().get(), "a fighter has no definition");
}

// A mode without a team id gets the placeholder text, so the start, summary, member and mode
// events carry a text either way. ReportBattleResult asks the service itself, because its TeamId
// may be without a value.
std::string TeamIdOf(TeamService& teams, int mode) {
    return teams.GetTeamId(mode).value_or(BattleResultEvent::kPlaceholder);
}

bool IsOwnedByOther(const OwnedUnitModel& fighter) {
    return fighter.get_OwnerId() != TeamService::kOwnOwner;
}

// Hit points over their maximum; 0 when the maximum is not above 0, so no NaN or infinity reaches the
// server, which refuses a batch holding one.
float HpRatioOf(const OwnedUnitModel& fighter) {
    // Both sides are converted before the division: 50 of 200 hit points gives 0.25, where integer
    // division would give 0.
    return fighter.get_MaxHp() > 0
               ? static_cast<float>(fighter.get_Hp()) / static_cast<float>(fighter.get_MaxHp())
               : 0.0f;
}

// Holds one static event per type for the life of the program. A field that a report does not
// assign still has the value of the report before, so a reused event needs each field set or
// cleared.
template <class T>
T& Kept() {
    static T event;
    return event;
}

// The pointer cast does no check at run time. Call this just for a match of mode 0, since another
// object in that place would be read as a StoryNode.
const StoryNode& StoryNodeOf(const BattlePlayerControllers& match) {
    // A story match holds its StoryNode, as the story service reads it.
    return Need(std::static_pointer_cast<StoryNode>(match.get_StoryNode()).get(),
                "the story match has no node");
}

// As with StoryNodeOf, the cast is unchecked, so the match must be a live-event one.
const LiveEventModel& LiveEventOf(const BattlePlayerControllers& match) {
    return Need(std::static_pointer_cast<LiveEventModel>(match.get_LiveEvent()).get(),
                "the live-event match has no event");
}

// Sets the opponent's reference and name and the mode's detail text from the object that belongs
// to the mode. Whatever is neither 0 nor 1 is read as a live event, so the caller has to check the
// mode's range first.
void FillOpponent(BattleStartEvent& event, const BattlePlayerControllers& match, int mode) {
    if (mode == 0) {
        const StoryNode& node = StoryNodeOf(match);
        // The definition's id is preferred; a node without a definition falls back to its own id.
        // The opponent, the chapter and the chapter's definition have no such fallback, and
        // lacking one of them drops the report.
        event.OpponentRef =
            std::to_string(node.get_Definition() ? node.get_Definition()->NodeId : node.get_NodeId());
        event.OpponentName =
            DefinitionOf(Need(node.get_Opponent().get(), "the story node has no opponent")).Key;
        const StoryChapter& chapter = Need(node.get_Chapter(), "the story node has no chapter");
        event.ModeDetail = Need(chapter.get_Definition().get(), "the story chapter has no definition").Name;
    } else if (mode == 1) {
        const DojoOpponentModel& opponent =
            Need(match.get_DojoOpponent().get(), "the challenge match has no opponent");
        event.OpponentRef = opponent.Guid;
        event.OpponentName = opponent.DisplayName;
        // An opponent without a rating reward is normal and gives an empty text, while a missing
        // opponent is an error.
        event.ModeDetail = opponent.GetRatingRewardItemId().value_or(std::string());
    } else {
        const LiveEventModel& live = LiveEventOf(match);
        const LiveEventFight& fight = Need(live.get_CurrentFight(), "the live event has no current fight");
        event.OpponentRef =
            std::to_string(Need(fight.get_Definition().get(), "the live-event fight has no definition").Id);
        event.OpponentName =
            DefinitionOf(Need(fight.get_Opponent().get(), "the live-event fight has no opponent")).Key;
        if (const auto reward = live.GetCurrentReward()) event.ModeDetail = reward->ItemId;
    }
}

const BattlePlayerEntry& EntryOf(const BattlePlayerControllers& match, std::size_t index) {
    // The size is tested before the index is used, and the entry before its fighter. Callers can
    // therefore dereference get_Unit() on the result without testing it again.
    if (match.Entries.size() <= index || !match.Entries[index] || !match.Entries[index]->get_Unit())
        throw std::runtime_error(AnalyticsReports::kNoPlayerEntry);
    return *match.Entries[index];
}

// Turns an empty text into no value, for optional event fields where "nothing known" must differ
// from a text.
std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Card 7 becomes "0007" and card 42 "0042", so 7 sorts first; unpadded, "42" would come before
// "7". The width is a minimum, so 12345 is written in full. A card that is not an OwnedCardModel
// has no number to pad and gives its CardId unchanged.
std::string CardIdText(const OwnedCard& card) {
    const auto* model = dynamic_cast<const OwnedCardModel*>(&card);
    if (!model) return card.CardId;
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", AnalyticsReports::kCardIdWidth, model->get_CardId());
    return text;
}

}  // namespace

// ReportBattleResult reads the battle id from this same object, which is how a result is tied to
// its start.
BattleStartEvent& AnalyticsReports::KeptBattleStart() {
    return Kept<BattleStartEvent>();
}

void AnalyticsReports::ReportBattleStart(const BattlePlayerControllers& match) {
    Send(kBattleStartEvent, [&](AnalyticsTracker& tracker) {
        const int mode = match.get_MatchType();
        TeamService* const teams = ServiceLocator::Find<TeamService>();
        // Without the team service the report ends quietly, with no error line, unlike
        // ReportTeamForMode and ReportModeEvent, which treat the same gap as a failure.
        if (!teams) return;
        // Debug battles run in other modes; the kept event is left as it was.
        if (mode < 0 || mode >= TeamService::kModeCount)
            throw std::invalid_argument(kNoBattleMode + std::to_string(mode));
        BattleStartEvent& event = KeptBattleStart();
        event.TeamId = TeamIdOf(*teams, mode);
        event.BattleId = UniqueId::Make(event.OpponentRef);
        FillOpponent(event, match, mode);
        // Entry 0 is the player. The opponent's entry is not needed here, since FillOpponent reads
        // the opponent from the story node, the challenge opponent or the live event.
        const BattlePlayerEntry& player = EntryOf(match, 0);
        const OwnedUnitModel& fighter = *player.get_Unit();
        event.HpRatio = HpRatioOf(fighter);
        // The fighter's own active deck goes first, and the deck of the match entry stands in when
        // there is none. With neither, the event gets an empty text for the deck.
        const std::shared_ptr<CardDeck> deck =
            fighter.GetActiveDeck() ? fighter.GetActiveDeck() : player.get_Deck();
        event.DeckGuid = deck ? deck->get_Guid() : std::string();
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportBattleResult(const BattleResult& result) {
    Send(kBattleResultEvent, [&](AnalyticsTracker& tracker) {
        const BattlePlayerControllers& match = Need(result.get_Match().get(), "the result has no match");
        // Entry 0 is the player and entry 1 the opponent. Both must be there with a fighter, so a
        // match with one entry drops the report.
        const BattlePlayerEntry& playerEntry = EntryOf(match, 0);
        const BattlePlayerEntry& opponentEntry = EntryOf(match, 1);
        const OwnedUnitModel& player = *playerEntry.get_Unit();
        const OwnedUnitModel& opponent = *opponentEntry.get_Unit();
        BattleResultEvent event;
        const FighterDefinition& definition = DefinitionOf(player);
        event.FighterId = std::to_string(definition.Id);
        event.FighterKey = definition.Key;
        event.SpentMasteryPoints = player.GetSpentMasteryPoints();
        event.HpRatio = HpRatioOf(player);
        const int outcome = result.get_Winner();
        // Adding 1 turns the code into an array index: -1 gives "None", 0 "Win", 1 "Lose" and 2
        // "Draw". The range test has to come first, because a code such as 3 would read past the
        // four names.
        event.Result = outcome >= -1 && outcome <= 2 ? kResultNames[outcome + 1] : kUnknownResult;
        // Damage is the drop from the starting hit points: 1000 at the start and 250 now gives
        // 750. The subtraction is done in 64 bits, so it cannot overflow before the result is
        // brought into range. A fighter that ends above its starting points gives a negative
        // number.
        event.DamageDealt = SaturateToInt32(std::int64_t{opponentEntry.get_StartHp()} - opponent.get_Hp());
        event.DamageTaken = SaturateToInt32(std::int64_t{playerEntry.get_StartHp()} - player.get_Hp());
        // The hit points are cut off at 0 here but not in the damage above: an opponent that
        // started with 1000 and stands at -30 is sent as 0 hit points and 1030 damage.
        event.OpponentHp = std::max(0, opponent.get_Hp());
        event.MatchValue = SaturateToInt32(static_cast<double>(match.get_RoundTime()));
        event.IsOwnedByOther = IsOwnedByOther(player);
        const int mode = match.get_MatchType();
        // Cleared first, so that a mode outside the team modes, or a missing team service, sends
        // no team id. Neither case drops the result.
        event.TeamId.reset();
        if (TeamService* const teams = ServiceLocator::Find<TeamService>();
            teams && mode >= 0 && mode < TeamService::kModeCount)
            event.TeamId = teams->GetTeamId(mode);
        // Just one of these fields is set per battle: the opponent's id for a challenge, the
        // chapter's tier for a story. Other modes set neither. A chapter of tier 0 is sent as 1.
        if (mode == 1) {
            event.OpponentId =
                Need(match.get_DojoOpponent().get(), "the challenge match has no opponent").Guid;
        } else if (mode == 0) {
            const StoryChapter& chapter =
                Need(StoryNodeOf(match).get_Chapter(), "the story node has no chapter");
            event.ChapterTierPlusOne =
                Need(chapter.get_Definition().get(), "the story chapter has no definition").Tier + 1;
        }
        // This is the id the last start report made. While no start has set one, the field has no
        // value instead of an empty text.
        event.BattleId = UnlessEmpty(KeptBattleStart().BattleId);
        // Only the deck of the match entry counts here; the fighter's active deck is not
        // consulted. Without a deck the field has no value.
        event.DeckGuid = playerEntry.get_Deck()
                             ? std::optional<std::string>(playerEntry.get_Deck()->get_Guid())
                             : std::nullopt;
        event.MasterySource = UnlessEmpty(player.get_MasterySource());
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportTeamForMode(int mode) {
    Send(kTeamForModeEvent, [&](AnalyticsTracker& tracker) {
        TeamService& teams = Need(ServiceLocator::Find<TeamService>(), kNoTeamService);
        TeamSummaryEvent& summary = Kept<TeamSummaryEvent>();
        // The team id is set before the loop because each member event copies it from the summary,
        // which lets the events of one team be matched.
        summary.TeamId = TeamIdOf(teams, mode);
        summary.Mode = mode;
        // The lookups for the mode come before the loop, so a missing service, event, chapter or
        // definition ends the report before a member is sent.
        if (mode == 2) {
            const LiveEventService& live =
                Need(ServiceLocator::Find<LiveEventService>(), "the live-event service is missing");
            const LiveEventDefinition& definition =
                Need(Need(live.get_CurrentEvent().get(), "no live event is running").get_Definition().get(),
                     "the live event has no definition");
            summary.ModeRef = std::to_string(definition.Id);
            summary.ModeName = definition.Name;
        } else if (mode == 1) {
            // A challenge has no chapter or event to name. The summary is a kept object, so
            // without clearing, these two fields would still show the story chapter or live event
            // of an earlier report.
            summary.ModeRef.clear();
            summary.ModeName.clear();
        } else if (mode == 0) {
            const StoryService& story = Need(StoryService::Instance(), "the story service is missing");
            const ChapterDefinition& definition = Need(
                Need(story.get_CurrentChapter().get(), "no story chapter is current").get_Definition().get(),
                "the story chapter has no definition");
            summary.ModeRef = std::to_string(definition.Id);
            summary.ModeName = definition.Name;
        }
        // Members are handed to the tracker one by one and the summary after them. A fighter
        // without a definition throws here, which ends the report before its summary; the members
        // ahead of it have already gone to the tracker.
        for (const std::shared_ptr<OwnedUnitModel>& fighter : teams.GetTeam(mode)) {
            if (!fighter) continue;  // an empty slot
            TeamMemberEvent member;
            member.TeamId = summary.TeamId;
            member.MasterySource = fighter->get_MasterySource();
            member.FighterId = std::to_string(DefinitionOf(*fighter).Id);
            member.FighterKey = DefinitionOf(*fighter).Key;
            member.SpentMasteryPoints = fighter->GetSpentMasteryPoints();
            member.IsOwnedByOther = IsOwnedByOther(*fighter);
            AnalyticsTracker::TrackEvent(tracker, member);
        }
        AnalyticsTracker::TrackEvent(tracker, summary);
    });
}

void AnalyticsReports::ReportModeEvent(int mode, bool flag) {
    Send(kModeEvent, [&](AnalyticsTracker& tracker) {
        TeamService& teams = Need(ServiceLocator::Find<TeamService>(), kNoTeamService);
        ModeEvent& event = Kept<ModeEvent>();
        event.TeamId = TeamIdOf(teams, mode);
        event.Flag = flag;
        if (mode == 2) {
            // The live-event service may be missing here without dropping the report. Progress is
            // read just while the current event has started and not yet ended.
            const LiveEventService* const live = ServiceLocator::Find<LiveEventService>();
            const LiveEventModel* const current = live ? live->get_CurrentEvent().get() : nullptr;
            if (current && current->HasStarted() && !current->HasEnded())
                event.LiveEventProgress = current->GetProgress();
        }
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportMemberList(const OwnedUnitModel& fighter, const CardDeck& deck) {
    Send(kMemberListEvent, [&](AnalyticsTracker& tracker) {
        MemberListEvent event;
        event.FighterId = std::to_string(fighter.get_FighterId());
        event.FighterSubtitle = DefinitionOf(fighter).Subtitle;
        event.DeckGuid = deck.get_Guid();
        std::vector<std::string> ids;
        // Count and weight per card type, in the event's field order of types 1, 3, 0, 4, 2.
        std::map<int, std::pair<std::int32_t*, std::int32_t*>> byType = {
            {1, {&event.Type1Count, &event.Type1Weight}},
            {3, {&event.Type3Count, &event.Type3Weight}},
            {0, {&event.Type0Count, &event.Type0Weight}},
            {4, {&event.Type4Count, &event.Type4Weight}},
            {2, {&event.Type2Count, &event.Type2Weight}}};
        // Sets all ten fields to 0 through the table, so a card type the deck lacks is sent as 0.
        // The table holds pointers into the local event, which must stay in place until the loop
        // below is done.
        for (auto& [type, fields] : byType) *fields.first = *fields.second = 0;
        for (const platform::Ref<OwnedCard>& card : deck.get_Cards()) {
            if (!card) continue;
            // The id is listed before the checks below, so a card without a model, a definition or
            // a known type still appears in the id list, though it adds to no count or weight.
            ids.push_back(CardIdText(*card));
            const auto* model = dynamic_cast<const OwnedCardModel*>(card.get());
            if (!model || !model->get_Definition()) continue;
            const auto found = byType.find(static_cast<int>(model->get_Definition()->CardType));
            // Each card adds 1 to its type's count and its rarity plus 1 to the weight, so a card
            // of rarity 0 still weighs something. Two cards of type 1 with rarities 0 and 2 give a
            // count of 2 and a weight of 1 + 3 = 4.
            if (found == byType.end()) continue;
            *found->second.first += 1;
            *found->second.second += model->get_Definition()->Rarity + 1;
        }
        // Sorting makes the text independent of the order in the deck: the same cards placed
        // differently give the same list, such as "0007,0042".
        std::sort(ids.begin(), ids.end());
        for (const std::string& id : ids)
            event.CardIds += (event.CardIds.empty() ? "" : kCardIdSeparator) + id;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportLoadTimes(const std::map<std::string, std::int32_t>& timings) {
    Send(LoadTimesEvent::kEventName, [&](AnalyticsTracker& tracker) {
        // The profiler's results are gathered into a local map, and the given timings are added to
        // it.
        std::map<std::string, std::int32_t> blocks = LoadTimeProfiler::GetResults();
        std::int64_t total = 0;
        for (const auto& [name, milliseconds] : timings) {
            // emplace does not overwrite, so a name already taken by a profiler block is found
            // here, and the report fails instead of losing one of the two times.
            if (!blocks.emplace(name, milliseconds).second)
                throw std::invalid_argument(kDuplicateLoadTime + name);
            total += milliseconds;
        }
        // The total covers the given timings and not the profiler's blocks: timings of 300 and 450
        // give 750, whatever the profiler measured. It is summed in 64 bits and then brought into
        // range. Its name is reserved, so a block or timing called "Total" fails the report.
        if (!blocks.emplace(kLoadTimesTotal, SaturateToInt32(total)).second)
            throw std::invalid_argument(std::string(kDuplicateLoadTime) + kLoadTimesTotal);
        // Looked up after the merge, so the boot time may come from the profiler or from the given
        // timings. When it is absent the report ends without an error line.
        const auto boot = blocks.find(kBootBlock);
        if (boot == blocks.end()) return;
        LoadTimesEvent event;
        event.Label = kLoadTimesLabel;
        event.TimingsJson = JsonUtil::Serialize(nlohmann::ordered_json(blocks));
        event.BootTime = boot->second;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportPlayerInfoEntries(const ISegmentInfoSource& info) {
    Send(PlayerInfoEntryEvent::kEventName, [&](AnalyticsTracker& tracker) {
        // The record is null until the segment information is there, so calling this too early
        // drops the report with an error line.
        const SegmentInfoRecord& record = Need(info.SegmentInfo(), "the segment information has not arrived");
        // Pairs a pointer to each list with the name sent for it, so neither list is copied. An
        // empty list sends no event.
        for (const auto& [list, name] :
             {std::pair{&record.segments, kSegmentsList}, std::pair{&record.traits, kTraitsList}}) {
            for (const SegmentEntry& entry : *list) {
                PlayerInfoEntryEvent event;
                event.EntryKey = entry.key;
                event.EntryValue = entry.value;
                event.ListName = name;
                AnalyticsTracker::TrackEvent(tracker, event);
            }
        }
    });
}

void AnalyticsReports::ReportAchievementCompleted(const std::string& id, const std::string& title) {
    Send(AchievementCompletedEvent::kEventName, [&](AnalyticsTracker& tracker) {
        AchievementCompletedEvent event;
        event.AchievementId = id;
        event.Title = title;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportAction(const std::string& actionName) {
    Send(ActionEvent::kEventName, [&](AnalyticsTracker& tracker) {
        ActionEvent event;
        // The category is fixed, so actions differ by name alone.
        event.Category = kActionCategory;
        event.ActionName = actionName;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

// Created empty on first use and shared by ReportContext, which writes it, and get_CurrentContext,
// which hands out a reference to it. That reference therefore shows later changes too.
std::string& AnalyticsReports::CurrentContext() {
    static std::string context;
    return context;
}

void AnalyticsReports::ReportContext(const std::string& context) {
    // Stored outside Send, so the context is kept even when there is no tracker or the event
    // fails.
    CurrentContext() = context;
    Send(ContextEvent::kEventName, [&](AnalyticsTracker& tracker) {
        ContextEvent event;
        event.Context = context;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportCounter(std::int32_t count, bool flag, const std::string& label,
                                     const std::string& subject, const std::string& category,
                                     const std::string& detail) {
    Send(CounterEvent::kEventName, [&](AnalyticsTracker& tracker) {
        CounterEvent event;
        event.Count = count;
        event.Flag = flag;
        event.Label = label;
        event.Subject = subject;
        event.Category = category;
        event.Detail = detail;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportFighterAcquired(const OwnedUnitModel& fighter, const std::string& source) {
    Send(FighterAcquiredEvent::kEventName, [&](AnalyticsTracker& tracker) {
        FighterAcquiredEvent event;
        event.FighterId = std::to_string(fighter.get_FighterId());
        // The key comes from the definition, so a fighter without one drops the report although
        // its id is known.
        event.FighterKey = DefinitionOf(fighter).Key;
        event.Source = source;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportFighterMastery(const OwnedUnitModel& fighter,
                                            const nlohmann::ordered_json& details) {
    Send(FighterMasteryEvent::kEventName, [&](AnalyticsTracker& tracker) {
        FighterMasteryEvent event;
        const FighterDefinition& definition = DefinitionOf(fighter);
        event.FighterId = std::to_string(definition.Id);
        event.FighterKey = definition.Key;
        event.SpentMasteryPoints = fighter.GetSpentMasteryPoints();
        event.MasterySource = fighter.get_MasterySource();
        event.Details = JsonUtil::Serialize(details);
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportCardAcquired(const OwnedCardModel& card, const std::string& source) {
    Send(CardAcquiredEvent::kEventName, [&](AnalyticsTracker& tracker) {
        CardAcquiredEvent event;
        // The id is not padded here: card 42 is sent as "42", while the member list writes "0042".
        event.CardId = std::to_string(card.get_CardId());
        event.CardName = Need(card.get_Definition().get(), "a card has no definition").Name;
        event.Source = source;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

void AnalyticsReports::ReportDefenceUnit(const OwnedUnitModel& fighter) {
    Send(DefenceUnitEvent::kEventName, [&](AnalyticsTracker& tracker) {
        ChallengeService& challenge =
            Need(ServiceLocator::Find<ChallengeService>(), "the challenge service is missing");
        DefenceUnitEvent event;
        // The team id is read from the challenge service's current state, not from the fighter.
        // Nothing here checks that the fighter belongs to that team, so the caller must pass one
        // of its members and the team must already be set.
        event.DefenceTeamId =
            Need(challenge.get_State().DefenceTeam.get(), "there is no defence team").get_Id();
        const FighterDefinition& definition = DefinitionOf(fighter);
        event.FighterId = std::to_string(definition.Id);
        event.FighterKey = definition.Key;
        event.SpentMasteryPoints = fighter.GetSpentMasteryPoints();
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

namespace {

// Both granted item reports end here and send the same event class under the same name. As this is
// a free function, it needs AnalyticsReports::Send to stay public.
void SendGrantedItem(const CatalogItemDef& definition, std::int32_t value, const std::string& data) {
    AnalyticsReports::Send(GrantedItemEvent::kEventName, [&](AnalyticsTracker& tracker) {
        GrantedItemEvent event;
        event.ItemId = definition.get_ItemId();
        event.DisplayName = definition.get_DisplayName();
        event.ItemType = ItemTypeName(definition.get_ItemType());
        event.Value = value;
        event.Data = data;
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

// One body serves both inbox events. The event class supplies the name and must have the four
// fields set below, so a change to them has to be made in InboxEventA and InboxEventB alike.
template <class Event>
void SendInbox(const InboxMessageModel& message) {
    AnalyticsReports::Send(Event::kEventName, [&](AnalyticsTracker& tracker) {
        const InboxMessageDefinition& definition =
            Need(message.get_Definition().get(), "an inbox message has no definition");
        Event event;
        event.MessageId = definition.Id;
        event.MessageKey = definition.TextA;
        event.MessageType = MasterDataConvert::NameOf(definition.Kind);
        // A reward not yet taken is sent as the payload's own JSON text.
        const std::optional<InboxPayload>& payload = message.get_Payload();
        // A message without a payload, or with one already claimed, leaves PayloadText at the
        // event's default.
        if (payload && payload->Claimed == 0)
            event.PayloadText = platform::backend::RecordJson::Write(*payload).dump();
        AnalyticsTracker::TrackEvent(tracker, event);
    });
}

}  // namespace

void AnalyticsReports::ReportGrantedItemA(const CatalogItemDef& definition, std::int32_t value,
                                          const std::string& data) {
    SendGrantedItem(definition, value, data);
}

void AnalyticsReports::ReportGrantedItemB(const CatalogItemDef& definition, std::int32_t value,
                                          const std::string& data) {
    SendGrantedItem(definition, value, data);
}

void AnalyticsReports::ReportInboxA(const InboxMessageModel& message) {
    SendInbox<InboxEventA>(message);
}

void AnalyticsReports::ReportInboxB(const InboxMessageModel& message) {
    SendInbox<InboxEventB>(message);
}
