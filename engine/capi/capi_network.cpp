// The versus-link entry points: thin adapters over the process-wide network game manager, each
// answering its default when there is no manager (or, for the network-only ones, when the manager
// is a local one).
#include "battle/battle_sequencer.h"
#include "capi/battle_core.h"
#include "versus/network_game_manager.h"
#include "versus/network_game_manager_network.h"
#include "versus/network_session.h"

namespace {

// Passes the host's versus-link calls to the current network game manager, looked up again on each
// call so that a replaced or destroyed one is noticed. manager() accepts any kind,
// networkManager() the network kind alone. Callbacks and the stop flag are written into the
// manager itself, so they can be set only after it is created; the path choice and the wait limit
// go elsewhere and need no manager.
NetworkGameManager* manager() {
    return NetworkGameManager::getInstance();
}

// A manager of another kind counts as none, so callers need a single null test.
NetworkGameManager* networkManager() {
    NetworkGameManager* current = NetworkGameManager::getInstance();
    if (current == nullptr || current->managerType() != NetworkGameManager::kTypeNetwork) return nullptr;
    return current;
}

// What the data entries point at when there is nothing to hand out.
const unsigned char kEmptyBlock[1] = {0};

}  // namespace

extern "C" {

// Bluetooth is the starting choice and stays for any other kind, and also for the host transport
// kind with a null transport. The fields are copied, so the transport struct itself is needed only
// during the call.
void BattleCoreNetworkSetPathKind(int kind, const BattleCoreNetworkTransport* transport) {
    NetworkPathConfig paths;
    paths.kinds = {NetworkPathConfig::kBluetooth};
    if (kind == NetworkPathConfig::kHostTransport && transport != nullptr) {
        NetworkHostTransport host;
        host.context = transport->context;
        host.send = transport->send;
        host.receive = transport->receive;
        host.update = transport->update;
        host.close = transport->close;
        // An incomplete host transport leaves the earlier path choice untouched; it does not fall
        // back to Bluetooth.
        if (!host.complete()) return;
        paths.kinds = {NetworkPathConfig::kHostTransport};
        paths.hostTransport = host;
    }
    NetworkGameManagerNetwork::choosePaths(paths);
}

void BattleCoreNetworkCreateManager(void) {
    // Removes any manager left from before, whatever its kind, so that the creation below starts
    // from none.
    NetworkGameManager::destroyInstance();
    NetworkGameManager::createInstance(NetworkGameManager::kTypeNetwork);
}

void BattleCoreNetworkDestroyManager(void) {
    NetworkGameManager* current = manager();
    if (current == nullptr) return;
    // The session has to be closed while the manager that runs it still exists.
    current->closeSession();
    NetworkGameManager::destroyInstance();
}

void BattleCoreNetworkStart(int unused) {
    if (NetworkGameManager* current = manager()) current->Start(unused);
}

void BattleCoreNetworkUpdate(void) {
    if (NetworkGameManager* current = networkManager()) current->Update();
}

// 0 covers both a missing manager and one that is not connected; the two cannot be told apart
// here.
int BattleCoreNetworkIsConnected(int /*unused*/) {
    NetworkGameManager* current = manager();
    if (current == nullptr) return 0;
    if (current->IsConnected()) return 1;
    // The closed check is still made; only its answer is dropped.
    static_cast<void>(current->IsDisconnected());
    return 0;
}

int BattleCoreNetworkGetSessionState(void) {
    NetworkGameManager* current = networkManager();
    return current != nullptr ? current->GetSessionState() : 0;
}

int BattleCoreNetworkGetPathState(void) {
    NetworkGameManager* current = manager();
    return current != nullptr ? current->GetPathState() : 0;
}

// Without a manager the result is not null but the address of a static byte with size 0, so the
// host must go by the size and not by the pointer.
const void* BattleCoreNetworkGetPathData(int index, int* size_out) {
    if (NetworkGameManager* current = manager()) return current->GetPathData(index, size_out);
    if (size_out != nullptr) *size_out = 0;
    return kEmptyBlock;
}

void BattleCoreNetworkSetPathData(const void* bytes, int length) {
    if (NetworkGameManager* current = manager()) current->SetPathData(bytes, length);
}

void BattleCoreNetworkBeginOperation(int argument) {
    if (NetworkGameManager* current = manager()) current->BeginOperation(argument);
}

void BattleCoreNetworkEndOperation(void) {
    if (NetworkGameManager* current = manager()) current->EndOperation();
}

void BattleCoreNetworkResetPaths(void) {
    if (NetworkGameManager* current = manager()) current->ResetPaths();
}

void BattleCoreNetworkSendFreeString(const void* bytes, int length) {
    if (NetworkGameManager* current = manager()) current->SendFreeString(bytes, length);
}

// Follows the same rule as the path data: no manager gives a valid address with flag and length 0.
const void* BattleCoreNetworkReceiveFreeString(int* flag_out, int* length_out) {
    if (NetworkGameManager* current = manager()) return current->ReceiveFreeString(flag_out, length_out);
    if (flag_out != nullptr) *flag_out = 0;
    if (length_out != nullptr) *length_out = 0;
    return kEmptyBlock;
}

void BattleCoreNetworkSendRematch(void) {
    if (NetworkGameManager* current = networkManager()) current->SendRematch();
}

int BattleCoreNetworkIsRematchAgreed(void) {
    NetworkGameManager* current = networkManager();
    return current != nullptr && current->isRematchAgreed() ? 1 : 0;
}

int BattleCoreNetworkGetStageId(void) {
    NetworkGameManager* current = manager();
    return current != nullptr ? current->GetStageId() : 0;
}

void BattleCoreNetworkCancel(void) {
    NetworkGameManager* current = networkManager();
    if (current == nullptr) return;
    // Set before the close, so that whatever runs during the close already sees the stop.
    current->stopFlag = true;
    current->closeSession();
}

// Takes the same steps as the cancel entry, but on a manager of any kind; cancel leaves a local
// one alone.
void BattleCoreNetworkDisconnect(void) {
    NetworkGameManager* current = manager();
    if (current == nullptr) return;
    current->stopFlag = true;
    current->closeSession();
}

void BattleCoreNetworkSetStatusCallback(BattleCoreNetworkStatusCallback fn) {
    NetworkGameManager* current = manager();
    if (current == nullptr) return;
    current->statusCallback = fn;
    // The new callback is called at once with 4, on the caller's thread and before this entry
    // returns, so the host must be ready for it when registering. Passing null clears the slot
    // without a call.
    if (fn != nullptr) fn(4);
}

// The function goes into the dataCallback slot, whatever the entry's name suggests; null clears
// it.
void BattleCoreNetworkSetContext(BattleCoreNetworkReceiveCallback fn) {
    if (NetworkGameManager* current = manager()) current->dataCallback = fn;
}

// Fills matchEndCallback, not the dataCallback slot, which the entry above sets.
void BattleCoreNetworkSetDataCallback(BattleCoreNetworkNotifyCallback fn) {
    if (NetworkGameManager* current = manager()) current->matchEndCallback = fn;
}

// The limit belongs to the battle sequencer class, so it can be set before a manager exists.
void BattleCoreNetworkSetWaitLimit(int milliseconds) {
    BattleSequencer::setPeerWaitLimit(milliseconds);
}

}  // extern "C"
