/*
 * Tells the type registry which analytics events exist, how they derive from each other and which
 * can be made from a name. The shared bases come first, each ahead of the types that name it, and
 * have no recordAs, so they serve only as links in the chain. The concrete events follow, each
 * with its direct base and with recordAs for AnalyticsEvent. A new event needs its header included
 * above and an entry here to be found by name.
 */
#include "game/backend/analytics/analytics_types.h"

#include "game/backend/analytics/achievement_completed_event.h"
#include "game/backend/analytics/action_event.h"
#include "game/backend/analytics/battle_result_event.h"
#include "game/backend/analytics/battle_start_event.h"
#include "game/backend/analytics/card_acquired_event.h"
#include "game/backend/analytics/chest_added_event.h"
#include "game/backend/analytics/chest_item_event.h"
#include "game/backend/analytics/context_pair_flow_event.h"
#include "game/backend/analytics/counter_event.h"
#include "game/backend/analytics/currency_gained_event1.h"
#include "game/backend/analytics/currency_gained_event2.h"
#include "game/backend/analytics/currency_gained_event3.h"
#include "game/backend/analytics/currency_spent_event1.h"
#include "game/backend/analytics/currency_spent_event2.h"
#include "game/backend/analytics/currency_spent_event3.h"
#include "game/backend/analytics/defence_unit_event.h"
#include "game/backend/analytics/fighter_acquired_event.h"
#include "game/backend/analytics/fighter_mastery_event.h"
#include "game/backend/analytics/granted_item_event.h"
#include "game/backend/analytics/inbox_event.h"
#include "game/backend/analytics/inbox_event_a.h"
#include "game/backend/analytics/inbox_event_b.h"
#include "game/backend/analytics/install_attribution_event.h"
#include "game/backend/analytics/item_count_event_a.h"
#include "game/backend/analytics/item_count_event_b.h"
#include "game/backend/analytics/item_flow_event.h"
#include "game/backend/analytics/load_times_event.h"
#include "game/backend/analytics/member_list_event.h"
#include "game/backend/analytics/mode_event.h"
#include "game/backend/analytics/player_info_entry_event.h"
#include "game/backend/analytics/slot_flow_event.h"
#include "game/backend/analytics/special_currency_gained_event.h"
#include "game/backend/analytics/special_currency_spent_event.h"
#include "game/backend/analytics/store_purchase_event.h"
#include "game/backend/analytics/team_member_event.h"
#include "game/backend/analytics/team_summary_event.h"
#include "game/backend/analytics/test_group_event.h"
#include "game/backend/analytics/wallet_snapshot_base.h"
#include "game/backend/analytics/wallet_snapshot_event.h"
#include "game/backend/analytics/wallet_snapshot_event_b.h"
#include "game/backend/analytics_event.h"
#include "platform/core/type_registry.h"

// The template argument picks the class and the string is the name it is looked up by. The two are
// written separately, so renaming a class does not rename its entry.
void RegisterAnalyticsTypes(platform::TypeRegistry& registry) {
    // The root of the hierarchy: the other entries reach it directly or through one or two shared
    // layouts.
    registry.add<AnalyticsEvent>("AnalyticsEvent");
    // The shared layouts, so that every event is seen as an AnalyticsEvent through its bases.
    registry.add<ItemFlowEvent>("ItemFlowEvent").base<AnalyticsEvent>();
    // Names only the direct base; the step from ItemFlowEvent to AnalyticsEvent is already
    // declared by the entry above.
    registry.add<SlotFlowEvent>("SlotFlowEvent").base<ItemFlowEvent>();
    // Adds Context3 and Context4 after the item flow fields, so events based on it carry both
    // layouts in one payload.
    registry.add<ContextPairFlowEvent>("ContextPairFlowEvent").base<ItemFlowEvent>();
    // Joins the two wallet snapshot events registered at the end of the list.
    registry.add<WalletSnapshotBase>("WalletSnapshotBase").base<AnalyticsEvent>();
    // Joins InboxEventA and InboxEventB, which name it as their base below.
    registry.add<InboxEvent>("InboxEvent").base<AnalyticsEvent>();
    // The events, made by name as AnalyticsEvent.
    registry.add<AchievementCompletedEvent>("AchievementCompletedEvent")
        .base<AnalyticsEvent>()
        .recordAs<AnalyticsEvent>();
    // Base and recordAs name the same class here because this event derives from AnalyticsEvent
    // directly; for events with a layout in between, the two differ.
    registry.add<ActionEvent>("ActionEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<BattleResultEvent>("BattleResultEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<BattleStartEvent>("BattleStartEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<CardAcquiredEvent>("CardAcquiredEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    // Three links lead to the root: ChestAddedEvent, SlotFlowEvent, ItemFlowEvent, AnalyticsEvent.
    // The recordAs type is still AnalyticsEvent, so a caller that makes events by name needs no
    // knowledge of the layouts.
    registry.add<ChestAddedEvent>("ChestAddedEvent").base<SlotFlowEvent>().recordAs<AnalyticsEvent>();
    registry.add<ChestItemEvent>("ChestItemEvent").base<SlotFlowEvent>().recordAs<AnalyticsEvent>();
    registry.add<CounterEvent>("CounterEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    // Of the three numbered gains this one alone uses the context pair layout, so its payload ends
    // with Context3 and Context4.
    registry.add<CurrencyGainedEvent1>("CurrencyGainedEvent1")
        .base<ContextPairFlowEvent>()
        .recordAs<AnalyticsEvent>();
    // Derives from the plain item flow layout, as its class does; the base given here has to
    // follow the class declaration when that changes.
    registry.add<CurrencyGainedEvent2>("CurrencyGainedEvent2")
        .base<ItemFlowEvent>()
        .recordAs<AnalyticsEvent>();
    registry.add<CurrencyGainedEvent3>("CurrencyGainedEvent3")
        .base<ItemFlowEvent>()
        .recordAs<AnalyticsEvent>();
    // All three numbered spending events use the context pair layout, unlike the gains, where only
    // the first does.
    registry.add<CurrencySpentEvent1>("CurrencySpentEvent1")
        .base<ContextPairFlowEvent>()
        .recordAs<AnalyticsEvent>();
    registry.add<CurrencySpentEvent2>("CurrencySpentEvent2")
        .base<ContextPairFlowEvent>()
        .recordAs<AnalyticsEvent>();
    registry.add<CurrencySpentEvent3>("CurrencySpentEvent3")
        .base<ContextPairFlowEvent>()
        .recordAs<AnalyticsEvent>();
    // Both inbox events share one layout and are told apart by their registered names, so the two
    // strings must stay distinct.
    registry.add<InboxEventA>("InboxEventA").base<InboxEvent>().recordAs<AnalyticsEvent>();
    registry.add<InboxEventB>("InboxEventB").base<InboxEvent>().recordAs<AnalyticsEvent>();
    registry.add<DefenceUnitEvent>("DefenceUnitEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<FighterAcquiredEvent>("FighterAcquiredEvent")
        .base<AnalyticsEvent>()
        .recordAs<AnalyticsEvent>();
    registry.add<FighterMasteryEvent>("FighterMasteryEvent")
        .base<AnalyticsEvent>()
        .recordAs<AnalyticsEvent>();
    registry.add<GrantedItemEvent>("GrantedItemEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<InstallAttributionEvent>("InstallAttributionEvent")
        .base<AnalyticsEvent>()
        .recordAs<AnalyticsEvent>();
    // The two item count events sit directly on the item flow layout, without the slot or context
    // pair step.
    registry.add<ItemCountEventA>("ItemCountEventA").base<ItemFlowEvent>().recordAs<AnalyticsEvent>();
    registry.add<ItemCountEventB>("ItemCountEventB").base<ItemFlowEvent>().recordAs<AnalyticsEvent>();
    registry.add<LoadTimesEvent>("LoadTimesEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<MemberListEvent>("MemberListEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<ModeEvent>("ModeEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<PlayerInfoEntryEvent>("PlayerInfoEntryEvent")
        .base<AnalyticsEvent>()
        .recordAs<AnalyticsEvent>();
    // The special currency pair uses the plain item flow layout for both the gain and the
    // spending.
    registry.add<SpecialCurrencyGainedEvent>("SpecialCurrencyGainedEvent")
        .base<ItemFlowEvent>()
        .recordAs<AnalyticsEvent>();
    registry.add<SpecialCurrencySpentEvent>("SpecialCurrencySpentEvent")
        .base<ItemFlowEvent>()
        .recordAs<AnalyticsEvent>();
    registry.add<StorePurchaseEvent>("StorePurchaseEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<TeamMemberEvent>("TeamMemberEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<TeamSummaryEvent>("TeamSummaryEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    registry.add<TestGroupEvent>("TestGroupEvent").base<AnalyticsEvent>().recordAs<AnalyticsEvent>();
    // Reaches AnalyticsEvent through WalletSnapshotBase, which was declared above without recordAs
    // and so is not offered as an event itself.
    registry.add<WalletSnapshotEvent>("WalletSnapshotEvent")
        .base<WalletSnapshotBase>()
        .recordAs<AnalyticsEvent>();
    registry.add<WalletSnapshotEventB>("WalletSnapshotEventB")
        .base<WalletSnapshotBase>()
        .recordAs<AnalyticsEvent>();
}
