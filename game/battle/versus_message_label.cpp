/*
 * Cuts the received text through PeerText before adding the suffix, so the suffix comes on top of
 * the length limit.
 */
#include "game/battle/versus_message_label.h"

#include <string>

#include "game/battle/peer_text.h"

void VersusMessageLabel::SetMessage(std::string_view message) {
    if (Label) Label->setText(PeerText::ForDisplay(message, PeerText::kMessageLength) + kSuffix);
}
