#pragma once
// A character's body hit data ("HHD") turned into hit groups. The data is a bare run of 32-bit words:
// a group count, then per group its id, type code, shape count and shape records, each a shape code
// and the words that code takes. A first word with a non-zero top byte marks data written in the other
// byte order. Nothing in it gives a size, so every count and record is checked against the end of the
// data: data that runs past its end builds no group at all.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"

class CHitGroup;

class HumanHitDataResourceHandle : public vesk::ResourceHandleBase<vesk::ResourceDataGeneral> {
public:
    using ResourceHandleBase::ResourceHandleBase;
};

class CHumanHitDataHandler {
public:
    // The words each shape record takes after its code, and the words of a group's header.
    static constexpr uint32_t kSphereWords = 5;        // x, y, z, radius, bone
    static constexpr uint32_t kCylinderWords = 6;      // x, y, z, radius, height, bone
    static constexpr uint32_t kSoftCylinderWords = 8;  // ... height, second radius, soft value, bone
    static constexpr uint32_t kBoxWords = 7;           // x, y, z, size x, y, z, bone (both boxes)
    static constexpr uint32_t kPlaneWords = 7;         // x, y, z, normal x, y, z, bone
    static constexpr uint32_t kPillarWords = 6;        // x, y, z, radius x, radius z, angle; no bone
    static constexpr uint32_t kCapsuleWords = 6;       // x, y, z, radius, height, bone
    static constexpr uint32_t kGroupHeaderWords = 3;   // id, type code, shape count

    CHumanHitDataHandler();
    CHumanHitDataHandler(const CHumanHitDataHandler&) = delete;
    CHumanHitDataHandler& operator=(const CHumanHitDataHandler&) = delete;
    // Deletes the groups and gives the resource back.
    virtual ~CHumanHitDataHandler();

    // Holds the handle's resource unless it holds it already; a new resource drops the built groups.
    void setResource(const HumanHitDataResourceHandle& handle);
    // Builds the groups once the resource has finished loading. True when they are built (now or
    // before); false while there is nothing to build from: no resource, still loading, failed, or
    // data that does not hold the records it announces (refused for good).
    bool createGroups();

    uint32_t getGroupCount() const { return static_cast<uint32_t>(groups_.size()); }
    // Null when i is not below the count. The groups stay the handler's.
    CHitGroup* getGroup(uint32_t i) const;

    bool isLoadPending() const { return loadPending_ != 0; }
    bool isBuilt() const { return built_ != 0; }
    // The held data was read and refused.
    bool isRefused() const { return refused_ != 0; }

private:
    void dropGroups();

    std::vector<std::unique_ptr<CHitGroup>> groups_;
    uint8_t loadPending_ = 0;
    uint8_t built_ = 0;
    uint8_t refused_ = 0;
    HumanHitDataResourceHandle handle_;
};
