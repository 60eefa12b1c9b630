/*
 * Keeps a row's fight definition and writes its round time behind a fixed prefix. A null
 * definition shows 0 seconds; without a label it is only stored.
 */
#include "game/screens/live_events/live_event_fight_item.h"

#include "game/screens/live_events/live_event_names.h"
#include "platform/core/text_format.h"

void LiveEventFightItem::set_FightDefinition(std::shared_ptr<LiveEventFightDefinition> definition) {
    fightDefinition_ = std::move(definition);
    if (!RoundTimeLabel) return;
    const float seconds = fightDefinition_ ? fightDefinition_->get_RoundTime() : 0.0f;
    RoundTimeLabel->setText(LiveEventNames::kRoundTimePrefix + platform::FormatArg(seconds).ToString());
}
