/*
 * Holds one row per path index, so the size of Rows is also the next index to fetch. Refresh
 * empties the list and starts a loop that calls AddRows, which compares the client's path count
 * with that size and appends the difference.
 */
#include "game/battle/versus_peer_list.h"

#include "game/battle/versus/network_match_client.h"
#include "game/battle/versus_peer_row.h"

void VersusPeerList::Clear() {
    for (const platform::Ref<platform::GameObject>& row : Rows) {
        if (row) Destroy(row);
    }
    Rows.clear();
    StopCoroutine(std::string_view(kRefreshLoop));
}

void VersusPeerList::Refresh() {
    // Clear also stops the previous loop, so two loops never add rows side by side.
    Clear();
    StartCoroutine(kRefreshLoop, RefreshLoop());
}

void VersusPeerList::Resize() {
    if (!Content) return;
    const platform::Vector2 size = Content->sizeDelta();
    // The width is kept; three rows give a height of 3 * 108 = 324.
    Content->setSizeDelta({size.x, static_cast<float>(Rows.size()) * kRowHeight});
}

void VersusPeerList::AddRows() {
    const int32_t found = NetworkMatchClient::GetPathState();
    if (!RowPrefab || found <= static_cast<int32_t>(Rows.size())) return;
    // With 2 rows and 5 paths found, this adds the rows for indices 2, 3 and 4.
    for (int32_t index = static_cast<int32_t>(Rows.size()); index < found; ++index) {
        const platform::Ref<platform::GameObject> row =
            Content ? Instantiate(RowPrefab, Content.get()) : Instantiate(RowPrefab);
        if (const platform::Ref<VersusPeerRow> peer = row->GetComponent<VersusPeerRow>()) {
            peer->SetPeerText(NetworkMatchClient::GetPathData(index));
            peer->Index = index;
            peer->Owner = Owner;
        }
        // Stored even when the prefab has no VersusPeerRow, so that row count and path index stay
        // in step.
        Rows.push_back(row);
    }
    Resize();
}

platform::Routine VersusPeerList::RefreshLoop() {
    for (;;) {
        AddRows();
        co_await platform::WaitForSeconds(kRefreshSeconds);
    }
}
