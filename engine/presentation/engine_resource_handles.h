#pragma once
// Handles on host engine assets (stage, voice bank, character and item models). The engine only
// names an asset; the host loads it and answers with its asset id, which goes back to the host
// through the manager's release function once the last handle lets go.
#include <cstdint>
#include <cstdio>

#include "base/resource/resource_data.h"
#include "base/resource/resource_handle.h"
#include "base/resource/type_codes.h"

class EngineAssetHandle : public vesk::ResourceHandleBase<vesk::ResourceDataEngineResource> {
public:
    static constexpr int kPriority = 100;
    static constexpr size_t kNameSize = 64;

    // The host has answered with the asset.
    bool isReady() const { return getStatus() == vesk::ResourceData::kLoaded; }
    // The host's id of the asset; -1 while there is none.
    int getEngineAssetId() const { return get() ? get()->getEngineAssetId() : -1; }

protected:
    // Gives the held asset back, then holds the one of that name. True when the handle holds it.
    bool request(const char* name, uint32_t typeCode) { return Load(name, typeCode, kPriority) != 0; }
};

class StageResourceHandle : public EngineAssetHandle {
public:
    // "s%03d".
    bool load(int32_t stageId) {
        char name[16];
        std::snprintf(name, sizeof name, "s%03d", static_cast<int>(stageId));
        return request(name, vesk::kTypeStage);
    }
};

class VoiceResourceHandle : public EngineAssetHandle {
public:
    // "Sound_Voice_%03d".
    bool load(int32_t bankId) {
        char name[kNameSize];
        std::snprintf(name, sizeof name, "Sound_Voice_%03d", static_cast<int>(bankId));
        return request(name, vesk::kTypeVoice);
    }
};

class CharaModelResourceHandle : public EngineAssetHandle {
public:
    // "Char/Char_%03d", or "Char/Char_%03d_%02d" for a costume other than 0.
    bool load(int32_t characterId, int32_t costume) {
        char name[kNameSize];
        if (costume != 0) {
            std::snprintf(name, sizeof name, "Char/Char_%03d_%02d", static_cast<int>(characterId),
                          static_cast<int>(costume));
        } else {
            std::snprintf(name, sizeof name, "Char/Char_%03d", static_cast<int>(characterId));
        }
        return request(name, vesk::kTypeCharacterModel);
    }
    // A model asset named by its data (the customize items).
    bool loadNamed(const char* name) { return name && request(name, vesk::kTypeCharacterModel); }
};
