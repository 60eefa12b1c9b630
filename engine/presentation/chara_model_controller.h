#pragma once
// A fighter's visible model on the host side. The engine draws nothing: it loads the model as a host
// asset plus the pack list with its bone data, asks the host to instance it for a player, and keeps
// what the host reads every frame: bone matrices, bone hierarchy and names, scale, display flags.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/resource/resource_list.h"
#include "presentation/anim/anim_math.h"
#include "presentation/anim/bone_resource_data.h"
#include "presentation/engine_resource_handles.h"

class CharaModelController {
public:
    static constexpr int kPriority = 100;
    static constexpr uint32_t kNoParent = 0x0FFFFFFF;
    // The bone whose bind scale is the model's scale.
    static constexpr const char* kScaleBone = "EXTRA05";
    static constexpr const char* kInstanceEvent = "gamesys_instance_chara";
    static constexpr const char* kUninstanceEvent = "gamesys_uninstance_chara";

    CharaModelController() = default;
    // Un-instances the model and gives the asset and the pack list back.
    ~CharaModelController();
    CharaModelController(const CharaModelController&) = delete;
    CharaModelController& operator=(const CharaModelController&) = delete;

    // Requests the model asset ("Char/Char_%03d[_%02d]") and its pack list
    // ("packfile/%03d/chrmdl%03d[_%02d]"). False for id -1, or when a request could not be made.
    bool loadModel(int32_t characterId, int32_t costume);
    // The asset and the pack list have both loaded.
    bool isModelLoaded() const;

    // Asks the host to instance the model for the player ("gamesys_instance_chara" with the asset
    // id). Nothing without an event queue or without a requested asset.
    void instance(int32_t playerIndex);
    // Asks the host to drop the instance; the model is then hidden.
    void uninstance();
    // -1 while the host holds no instance.
    int32_t instancedPlayer() const { return instancedPlayer_; }

    // Copies count matrices; the buffer grows when needed and never shrinks. Nothing for a count of 0
    // or less or no matrices.
    void setBoneMatrices(int count, const kvAnimation::vgMatrix44* matrices);
    // The first count matrices of a buffer that keeps its values while held, held instead of copied
    // until the next set or share. Nothing for a count of 0 or less, a buffer shorter than count or none.
    void shareBoneMatrices(int count, std::shared_ptr<const std::vector<kvAnimation::vgMatrix44>> matrices);
    // The matrices set last; count gets their number when given.
    const kvAnimation::vgMatrix44* getBoneMatrices(int* count) const;

    // One parent index per bone, kNoParent kept as -1.
    void setBoneMap(const std::vector<uint32_t>& parents);
    // Copies at most capacity parent indexes (-1 for a root) and answers the map's full length.
    int getBoneMap(int* buffer, int capacity) const;

    // The bone's name from the model's bone data; null until the pack list has loaded with one, and
    // for an index outside the skeleton.
    const char* getBoneName(int index);
    // The bind scale x of the model's "EXTRA05" bone once the bone data has it; 1.0 until then.
    float getModelScale();

    // The model's pack list; the animation component takes the skeleton from it.
    const vesk::ResourceList& resourceList() const { return packList_; }
    // The first bone data of the loaded pack list; empty while it is loading or has none.
    vesk::BoneResourceHandle findBoneResource() const;

    // Read and written directly by the fighter and the player interface.
    uint8_t visible = 0;
    uint8_t flag2 = 0;
    std::array<float, 4> highlight{};
    std::array<float, 4> bounds{};

private:
    CharaModelResourceHandle model_;
    vesk::ResourceList packList_;
    std::vector<kvAnimation::vgMatrix44> matrices_;
    // When set, the matrices answered instead of matrices_.
    std::shared_ptr<const std::vector<kvAnimation::vgMatrix44>> shared_;
    int32_t matrixCount_ = 0;
    std::vector<int32_t> boneMap_;
    std::vector<std::string> boneNames_;
    int32_t instancedPlayer_ = -1;
    // Negative until read from the bone data.
    float modelScale_ = -1.0f;
};
