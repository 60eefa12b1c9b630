/*
 * Holds one global resource set and takes it through its life cycle. After createInstance, load
 * queues five pack lists, and checkLoadComplete is polled until all five report loaded. It then
 * binds the typed handles out of two of them, releases those two and sets complete, so later polls
 * return at once. unload drops the lists and handles, and load runs it first, so loading again
 * starts from empty handles.
 */
#include "fighter/common_resource_set.h"

#include "base/game_parameter_source.h"
#include "base/resource/type_codes.h"

namespace {
CommonResourceSet* g_commonResourceSet = nullptr;
CommonResourceSet::CpuAiDataFactory g_cpuAiDataFactory = nullptr;

constexpr int kPriority = 100;
}  // namespace

CommonResourceSet* CommonResourceSet::getInstance() {
    return g_commonResourceSet;
}

void CommonResourceSet::setCpuAiDataFactory(CpuAiDataFactory make) {
    g_cpuAiDataFactory = make;
}

CommonResourceSet* CommonResourceSet::createInstance() {
    if (!g_commonResourceSet) {
        g_commonResourceSet = new CommonResourceSet();
        ItemConnectSource::install(g_commonResourceSet);
    }
    return g_commonResourceSet;
}

void CommonResourceSet::destroyInstance() {
    // The source is withdrawn before the delete, so the installed pointer never refers to a
    // destroyed set.
    ItemConnectSource::install(nullptr);
    delete g_commonResourceSet;
    g_commonResourceSet = nullptr;
}

CommonResourceSet::CommonResourceSet() = default;
// Members end in reverse order, each handle giving its resource back through the manager.
CommonResourceSet::~CommonResourceSet() = default;

void CommonResourceSet::load() {
    unload();
    // Every list is asked for, even after one could not be queued.
    int queued = motionList0.Load(kMotionList0Path, 0, kPriority);
    queued &= motionList1.Load(kMotionList1Path, 0, kPriority);
    queued &= commonList.Load(kCommonListPath, 0, kPriority);
    queued &= itemConnectList.Load(kItemConnectListPath, 0, kPriority);
    queued &= commonCharacterList.Load(kCommonCharacterListPath, 0, kPriority);
    // The results are combined bit by bit, so one 0 among them, as in 1, 1, 0, 1, 1, makes this
    // false.
    requested = queued == 1;
}

void CommonResourceSet::unload() {
    motionList0.Release();
    motionList1.Release();
    hitReaction.reset();
    cameraParam.reset();
    cameraBone.reset();
    eventSequence.reset();
    buffTable.reset();
    itemConnectList.Release();
    commonMotion.reset();
    commonList.Release();
    commonCharacterList.Release();
    complete = false;
}

bool CommonResourceSet::checkLoadComplete() {
    // A finished set must not go through the state test again, because two of the lists tested
    // below were released when it completed.
    if (complete) return true;
    for (const vesk::ResourceList* list :
         {&motionList0, &motionList1, &commonList, &itemConnectList, &commonCharacterList}) {
        // Nothing is bound until the last list is ready, so a false answer leaves the handles as
        // they were.
        if (list->GetState() != vesk::ResourceList::kLoaded) return false;
    }

    // A missing name binds an empty handle; nothing fails here.
    hitReaction.bind(commonList.GetResource(vesk::kTypeHitReaction, "common"));
    cameraParam.bind(commonList.GetResource(vesk::kTypeCameraParam, "camera_param"));
    cameraBone.bind(commonList.GetResource(vesk::kTypeBone, "camerabone"));
    eventSequence.bind(commonList.GetResource(vesk::kTypeEventSequence, "evseq_char_000"));
    buffTable.bind(commonList.GetResource(vesk::kTypeBuffTable, "buff_table"));
    // Made at most once per set: unload keeps the tables, so a reload finds them here. Without a
    // factory the pointer stays null.
    if (!cpuAiData && g_cpuAiDataFactory) cpuAiData = g_cpuAiDataFactory();
    if (GameParameterSource* parameters = GameParameterSource::installed())
        parameters->applyCommonData(commonList);
    commonMotion.bind(commonCharacterList.GetResource(vesk::kTypeMotionHead, "000"));

    // The bound resources stay alive through their handles.
    commonList.Release();
    commonCharacterList.Release();
    complete = true;
    requested = false;
    return true;
}
