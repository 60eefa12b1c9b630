#pragma once
// A byte pipe to the versus peer with a connection state and a few lobby operations of its own.
#include <cstdint>

namespace ORVO {

class INetworkPath {
public:
    virtual ~INetworkPath() = default;
    INetworkPath(const INetworkPath&) = delete;
    INetworkPath& operator=(const INetworkPath&) = delete;

    virtual bool IsConnected() = 0;
    virtual bool IsDisconnected() = 0;
    // Bit 0 of the answer: the bytes were accepted.
    virtual bool Send(const uint8_t* bytes, uint16_t length) = 0;
    // Bytes delivered into the buffer; 0 when nothing is waiting.
    virtual uint16_t Receive(uint8_t* buffer, uint16_t capacity) = 0;
    // The path's periodic work; false when it is not connected.
    virtual bool Update() = 0;
    // True when already disconnected.
    virtual bool Disconnect() = 0;
    virtual intptr_t GetState() = 0;
    // Never null.
    virtual const void* GetPeerData(int32_t index, int32_t* size) = 0;
    virtual void SetLocalData(const void* bytes, int32_t length) = 0;
    virtual void BeginOperation(int32_t argument) = 0;
    // Never null; flag 1 means the bytes are new data for the host.
    virtual const void* PollData(int32_t* flag, int32_t* size) = 0;
    virtual void EndOperation() = 0;
    virtual void Reset() = 0;
    // -1 when there is nothing to report.
    virtual int32_t GetErrorCode() = 0;
    virtual void Close() = 0;
    virtual int32_t GetSessionState() = 0;
    virtual void Start() = 0;

protected:
    INetworkPath() = default;
};

// The lobby side of the paths that have no lobby: the answers of the fixed Bluetooth path.
class LobbylessPath : public INetworkPath {
public:
    intptr_t GetState() override { return 0; }
    const void* GetPeerData(int32_t index, int32_t* size) override;
    void SetLocalData(const void* /*bytes*/, int32_t /*length*/) override {}
    void BeginOperation(int32_t /*argument*/) override {}
    const void* PollData(int32_t* flag, int32_t* size) override;
    void EndOperation() override {}
    void Reset() override {}
    int32_t GetErrorCode() override { return -1; }
    void Start() override {}
    int32_t GetSessionState() override { return 1; }
};

}  // namespace ORVO
