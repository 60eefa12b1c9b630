#pragma once
// The battle's match link: where the two players' records and the stage come from, and how the two
// sides agree on moments of the battle. One process-wide instance at most.
#include <cstdint>
#include <memory>

class PlayerBattleInfo;

// One frame of one player's keys, as the versus link carries them.
struct KeyEntry {
    uint32_t frame = 0;
    uint32_t keys = 0;
};

class NetworkGameManager {
public:
    // The host's link callbacks, of the types the C interface declares for them.
    using StatusCallback = void (*)(int status);
    using ReceiveCallback = void (*)(const void* data, int size);
    using NotifyCallback = void (*)();

    // Manager types given to createInstance.
    static constexpr int32_t kTypeLocal = 0;
    static constexpr int32_t kTypeNetwork = 1;
    static constexpr int32_t kTypeLocalAlt = 2;

    // The global manager; null when none exists.
    static NetworkGameManager* getInstance();
    // When none exists: types 0 and 2 create a local manager, type 1 a network one, any other type
    // nothing. An existing manager is kept whatever the type. Returns the global manager.
    static NetworkGameManager* createInstance(int32_t type);
    // Deletes the global manager, if any, and clears the global.
    static void destroyInstance();

    virtual ~NetworkGameManager() = default;
    NetworkGameManager(const NetworkGameManager&) = delete;
    NetworkGameManager& operator=(const NetworkGameManager&) = delete;

    virtual bool IsConnected() const = 0;
    virtual bool IsDisconnected() const = 0;
    virtual void Disconnect() = 0;
    virtual std::shared_ptr<PlayerBattleInfo> GetLocalPlayerInfo() const = 0;
    virtual std::shared_ptr<PlayerBattleInfo> GetRemotePlayerInfo() const = 0;
    virtual int32_t GetLocalPlayerIndex() const = 0;
    virtual int32_t GetStageId() const = 0;
    virtual int32_t GetStageParam() const = 0;
    virtual void SendBattleInfo() = 0;
    virtual void Update() = 0;
    virtual void SendKeys(const KeyEntry* entries, int32_t count) = 0;
    virtual int32_t ReceiveKeys(KeyEntry* out, int32_t capacity) = 0;
    virtual void SendSync(int32_t syncId) = 0;
    virtual bool ConsumeSyncPoint(int32_t syncId) = 0;
    virtual void ClearSyncPoints() = 0;
    virtual void SetUserValue(int32_t value) { userValue_ = value; }
    virtual int32_t GetUserValue() const { return userValue_; }
    // The round flow passes its round index; the low 8 bits tag the key packets.
    virtual void SetKeyTag(int32_t tag) { keyTag_ = tag; }
    virtual int32_t GetKeyTag() const { return keyTag_; }
    // Registers the handlers of host messages 1 and 7 under the manager's fixed names.
    virtual void RegisterDelegate() = 0;
    // The handlers of host messages 1 (player set-up record) and 7 (stage id and parameter).
    virtual void onSetPlayer(const void* data, uint32_t size) = 0;
    virtual void onSetStage(const void* data, uint32_t size) = 0;

    // Versus-link operations the host reaches through the C entry points. The defaults are the
    // answers of a manager without a session, which is what the local managers are.
    virtual void Start(int32_t argument);
    virtual int32_t GetSessionState() const { return 0; }
    virtual int32_t GetPathState() const { return 0; }
    // Never null: an empty block and size 0 when there is nothing.
    virtual const void* GetPathData(int32_t index, int32_t* size);
    virtual void SetPathData(const void* /*bytes*/, int32_t /*length*/) {}
    virtual void BeginOperation(int32_t /*argument*/) {}
    virtual void EndOperation() {}
    virtual void ResetPaths() {}
    virtual void SendFreeString(const void* /*bytes*/, int32_t /*count*/) {}
    // Never null. The bytes stay valid until the following call.
    virtual const void* ReceiveFreeString(int32_t* flag, int32_t* size);
    virtual void SendRematch() {}
    virtual bool isRematchAgreed() { return false; }
    // Drops the host callbacks, then closes the session's paths.
    virtual void closeSession();

    int32_t managerType() const { return managerType_; }

    // Written by the host's entry points; read by the battle sequence.
    bool stopFlag = false;
    StatusCallback statusCallback = nullptr;
    ReceiveCallback dataCallback = nullptr;
    NotifyCallback matchEndCallback = nullptr;
    // Made by a battle for want of one from the host: the engine deletes it with itself, so a
    // later engine does not find a versus link left over from it.
    bool madeByBattle = false;

protected:
    NetworkGameManager() = default;

    // Registers onSetPlayer and onSetStage under the given fixed names.
    void registerMessageHandlers(const char* setPlayerName, const char* setStageName);

    // The one empty block every "nothing" answer points at.
    static const void* emptyBlock();

private:
    int32_t userValue_ = 0;
    int32_t keyTag_ = 0;
    int32_t managerType_ = kTypeLocal;
};
