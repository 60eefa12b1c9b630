#pragma once
// The engine-wide holder of the battle data that belongs to no one fighter: five pack lists loaded
// together at initialisation, the common resources bound out of them once loaded, and the CPU AI
// tables that the host fills.
#include <memory>

#include "base/resource/camera_param_data_file_handle.h"
#include "base/resource/event_sequence_data_resource.h"
#include "base/resource/resource_handle.h"
#include "base/resource/resource_list.h"
#include "fighter/buff_table.h"
#include "fighter/motion/motion_head_data.h"
#include "fighter/yarare_data.h"
#include "presentation/anim/bone_resource_data.h"
#include "presentation/item_connect_source.h"

class CpuAIDataResource;

class CommonResourceSet final : public ItemConnectSource {
public:
    static constexpr const char* kMotionList0Path = "packfile/000/chrmot000";
    static constexpr const char* kMotionList1Path = "packfile/001/chrmot001";
    static constexpr const char* kCommonListPath = "packfile/common";
    static constexpr const char* kItemConnectListPath = "packfile/customize_items_connect_data";
    static constexpr const char* kCommonCharacterListPath = "packfile/000/chrcmn000";

    // The global set; null when none exists.
    static CommonResourceSet* getInstance();
    // Creates the global set when absent and returns it.
    static CommonResourceSet* createInstance();
    static void destroyInstance();
    // What makes the empty CPU AI tables that binding provides; the CPU layer above installs it.
    using CpuAiDataFactory = std::shared_ptr<CpuAIDataResource> (*)();
    static void setCpuAiDataFactory(CpuAiDataFactory make);

    // Every list and handle empty; the CPU AI data is made when first needed.
    CommonResourceSet();
    ~CommonResourceSet();
    CommonResourceSet(const CommonResourceSet&) = delete;
    CommonResourceSet& operator=(const CommonResourceSet&) = delete;

    // Unloads, then queues the five lists; requested tells whether all five were queued.
    void load();
    // Drops the lists and gives the bound resources back; the CPU AI tables stay.
    void unload();
    // True once the lists have loaded and the common resources are bound out of them. A failed list
    // keeps it false.
    bool checkLoadComplete() override;
    const vesk::ResourceList& itemConnects() const override { return itemConnectList; }

    vesk::ResourceList motionList0;
    vesk::ResourceList motionList1;
    PlayerYarareResourceHandle hitReaction;                    // "common" ("YRD")
    CameraParamDataResourceHandle cameraParam;                 // "camera_param"
    vesk::BoneResourceHandle cameraBone;                       // "camerabone"
    EventSequenceResourceHandle eventSequence;                 // "evseq_char_000"
    std::shared_ptr<CpuAIDataResource> cpuAiData;
    BuffTableResourceHandle buffTable;                         // "buff_table" ("BFTB")
    vesk::ResourceList itemConnectList;
    CharacterMotHeadResourceHandle commonMotion;  // "000" ("MHD")
    // Dropped once everything is bound out of them.
    vesk::ResourceList commonList;
    vesk::ResourceList commonCharacterList;
    bool complete = false;
    bool requested = false;
};
