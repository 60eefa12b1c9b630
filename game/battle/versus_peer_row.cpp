/*
 * Fills a row's label with peer data passed through PeerText, and describes the row's fields to
 * the type registry.
 */
#include "game/battle/versus_peer_row.h"

#include "game/battle/peer_text.h"

void VersusPeerRow::RegisterType(platform::TypeRegistry& registry) {
    // Returning early here means repeated calls add the type only once.
    if (registry.find<VersusPeerRow>()) return;
    registry.add<VersusPeerRow>("VersusPeerRow")
        .base<platform::Behaviour>()
        .field("Label", &VersusPeerRow::Label)
        .field("Index", &VersusPeerRow::Index)
        .field("Owner", &VersusPeerRow::Owner);
}

void VersusPeerRow::SetPeerText(std::string_view data) {
    if (Label) Label->setText(PeerText::ForDisplay(data, PeerText::kRowLength));
}
