#pragma once
// The host callback types, keyed by their place in the host's callback table, and the three
// callback types of the versus link. Each is a plain C function pointer, as the engine stores it.
#include "battle_core.h"

using HostMessageCallback = BattleCoreMessageCallback;                          // key 0
using ReleaseDataCallback = BattleCoreReleaseDataCallback;                      // key 1
using LoadResourceCallback = BattleCoreLoadResourceCallback;                    // key 2
using ReleaseEngineResourceCallback = BattleCoreReleaseEngineResourceCallback;  // key 3
using GetInputCallback = BattleCoreGetInputCallback;                            // key 4
using NotifyCallbackA = BattleCoreNotify3Callback;                              // key 5
using NotifyCallbackB = BattleCoreNotify3Callback;                              // key 6
using NotifyCallbackC = BattleCoreNotify3Callback;                              // key 7
using NotifyCallbackD = BattleCoreNotify2Callback;                              // key 8
using FrameBeginCallback = BattleCoreFrameCallback;                             // key 9
using FrameEndCallback = BattleCoreFrameCallback;                               // key 10
using NamedValueCallback = BattleCoreNamedValueCallback;                        // key 11
using NamedValue2Callback = BattleCoreNamedValue2Callback;                      // key 12
using UnusedCallback = BattleCoreUnusedCallback;                                // key 13
using EventCallback = BattleCoreEventCallback;                                  // key 14

using NetworkStatusCallback = BattleCoreNetworkStatusCallback;
using NetworkReceiveCallback = BattleCoreNetworkReceiveCallback;
using NetworkNotifyCallback = BattleCoreNetworkNotifyCallback;

// Keys of the host's callback table, in registration order.
enum class HostCallbackKey {
    Message,
    ReleaseData,
    LoadResource,
    ReleaseEngineResource,
    GetInput,
    NotifyA,
    NotifyB,
    NotifyC,
    NotifyD,
    FrameBegin,
    FrameEnd,
    NamedValue,
    NamedValue2,
    Unused,
    Event,
};
inline constexpr int kHostCallbackCount = 15;
