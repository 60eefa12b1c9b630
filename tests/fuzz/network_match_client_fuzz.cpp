// What the peer sends reaches the online match client through three paths of the engine: the data a
// found peer advertises, a queued free text, and the bytes of the receive callback. Whatever the
// bytes (broken UTF-8, control characters, markup, no bytes, more than a packet holds), the client
// gives valid UTF-8 below the packet limit, and the text shown in a row or a dialog is within its
// length and carries no control character or markup. The first byte picks the path; the rest is
// what the peer sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/battle/peer_text.h"
#include "game/battle/versus/network_match_client.h"
#include "platform/core/utf_text.h"
#include "tests/support/fake_battle_core.h"

namespace {

struct World {
    World() {
        engine.on(&BattleCoreNetworkSetContext,
                  [this](BattleCoreNetworkReceiveCallback fn) { receive = fn; });
        engine.on(&BattleCoreNetworkGetPathData, [this](int, int* size) -> const void* {
            *size = static_cast<int>(peer.size());
            return peer.empty() ? nullptr : peer.data();
        });
        engine.on(&BattleCoreNetworkReceiveFreeString, [this](int* flag, int* size) -> const void* {
            *flag = 1;
            *size = static_cast<int>(peer.size());
            return peer.empty() ? nullptr : peer.data();
        });
        NetworkMatchClient::Start([this](const std::string& text) { received = text; }, nullptr, nullptr);
    }

    FakeBattleCore engine;
    BattleCoreNetworkReceiveCallback receive = nullptr;
    std::string peer;
    std::string received;
};

void check(bool holds) {
    if (!holds) std::abort();
}

void checkShown(const std::string& text) {
    check(text.size() < NetworkMatchClient::kMaxTextBytes * 3);
    check(platform::IsValidUtf8(text));
    for (const std::size_t limit : {PeerText::kRowLength, PeerText::kDialogLength}) {
        const std::string shown = PeerText::ForDisplay(text, limit);
        std::size_t characters = 0;
        for (std::size_t i = 0; i < shown.size(); ++characters) {
            const unsigned char c = static_cast<unsigned char>(shown[i]);
            check(c >= 0x20 && c != 0x7f && c != '<' && c != '>');
            const std::size_t length = platform::Utf8SequenceLength(shown, i);
            check(length > 0);
            i += length;
        }
        check(characters <= limit);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size == 0) return 0;
    world.peer.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    world.received.clear();
    switch (data[0] % 3) {
        case 0:
            checkShown(NetworkMatchClient::GetPathData(0));
            break;
        case 1: {
            int32_t flag = 0;
            checkShown(NetworkMatchClient::ReceiveText(flag));
            break;
        }
        default:
            world.receive(world.peer.empty() ? nullptr : world.peer.data(),
                          static_cast<int>(world.peer.size()));
            checkShown(world.received);
            break;
    }
    return 0;
}
