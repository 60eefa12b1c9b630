// Relocated data files of any shape are refused or read whole: never a crash or a read or write
// outside the buffer. Every reader gets the same bytes; what attaches is then walked end to end.
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/resource/camera_param_data_file_handle.h"
#include "base/resource/customize_item_connect_data_resource.h"
#include "base/resource/data_file_container.h"
#include "base/resource/swing_bone_ignore_data_file_handle.h"
#include "battle/game_parameter_manager.h"
#include "presentation/battle_camera_param.h"

namespace {

// An exact-size copy, so that any access past the end is caught.
std::shared_ptr<uint8_t[]> copyOf(const uint8_t* data, size_t size) {
    std::shared_ptr<uint8_t[]> bytes(new uint8_t[size]);
    std::memcpy(bytes.get(), data, size);
    return bytes;
}

void touch(const char* text) {
    volatile size_t length = std::strlen(text);
    (void)length;
}

// Hit-reaction records, and a small layout whose string fields sit next to each other.
constexpr uint32_t kReactionFields[] = {8, 16, 24, 32, 40};
constexpr uint32_t kPairFields[] = {0, 8};

void readContainer(const uint8_t* data, size_t size, const vesk::RecordLayout& layout) {
    vesk::DataFileContainer file;
    if (!file.attach(copyOf(data, size), size, layout)) return;
    for (uint32_t i = 0; i < file.recordCount(); ++i) {
        for (uint32_t field : layout.stringFields) {
            if (const char* text = vesk::relocatedString(file.record(i) + field)) touch(text);
        }
    }
    for (const auto& [name, index] : file.nameIndex()) {
        if (file.findRecord(name) != file.record(index)) __builtin_trap();
    }
}

void readSwingBones(const uint8_t* data, size_t size) {
    SwingBoneIgnoreDataFileHandle file;
    if (!file.attach(copyOf(data, size), size)) return;
    for (const SwingBoneIgnoreDataFileHandle::Record& record : file.records()) {
        volatile uint32_t sum = 0;
        for (uint32_t j = 0; j < record.count; ++j) sum = sum + static_cast<uint32_t>(record.word(j));
        if (record.name) touch(record.name);
    }
}

void readItemConnect(const uint8_t* data, size_t size) {
    CustomizeItemConnectDataResource file;
    if (!file.attach(copyOf(data, size), size)) return;
    // Every name that attaches ends inside its field, so it fits the item's asset name.
    for (const CustomizeItemConnectRecord& record : file.records) {
        if (std::strlen(record.modelName()) >= CustomizeItemConnectRecord::kNameSize) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    readContainer(data, size, {48, kReactionFields, 8, std::nullopt});
    readContainer(data, size, {16, kPairFields, 0, 8});
    readSwingBones(data, size);
    readItemConnect(data, size);
    CameraParamDataFileHandle camera;
    if (camera.attach(copyOf(data, size), size)) {
        // Any accepted block evaluates every curve without trouble, whatever its floats hold.
        BattleCameraParam block;
        block.setDefaults();
        block.load(camera.getData(), camera.getSize());
        for (const float x : {0.0f, 2.0f, 7.0f, 50.0f}) {
            block.sideDistance(x);
            block.positionWindow(x);
            block.heightWindow(x);
            block.heightResponse(x, 2.0f, 3);
            block.slotCurve(5, x, 202);
            block.patternCurve(6, x, 9);
        }
    }
    GameParameterResourceData parameters;
    parameters.attach(copyOf(data, size), size);
    return 0;
}
