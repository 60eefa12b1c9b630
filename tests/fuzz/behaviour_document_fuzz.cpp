// Behaviour documents as the tutorial and scene flows load them: any text builds a tree or is refused
// with a document error; a built tree starts, ticks and stops without leaving a task running.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/bt/action_task.h"
#include "platform/bt/behaviour_document_loader.h"
#include "platform/bt/behaviour_tree.h"
#include "platform/bt/condition_task.h"
#include "platform/core/document_error.h"
#include "platform/core/type_registry.h"

namespace {

using platform::bt::ActionTask;
using platform::bt::ConditionTask;

// Stands in for a timed task: each execution loads the countdown from Updates, and each update
// takes one off. With Updates at 3 the third update ends it, so it stays running across the first
// two.
class FuzzAction : public ActionTask {
public:
    int Updates = 0;
    bool Succeed = true;

protected:
    void OnExecute() override {
        left_ = Updates;
        // Zero or a negative count ends the task within its own start, without waiting for an
        // update.
        if (left_ <= 0) EndAction(Succeed);
    }
    void OnUpdate() override {
        if (--left_ <= 0) EndAction(Succeed);
    }

private:
    int left_ = 0;
};

class FuzzCondition : public ConditionTask {
public:
    int Every = 2;

protected:
    // The test for a positive Every comes first, so a document's 0 never reaches the remainder.
    // With Every at 2 the checks answer false, true, false, true.
    bool OnCheck() override { return Every > 0 && ++checks_ % Every == 0; }

private:
    int checks_ = 0;
};

bool Register() {
    platform::TypeRegistry& registry = platform::TypeRegistry::instance();
    registry.add<FuzzAction>("FuzzAction")
        .base<ActionTask>()
        .recordAs<ActionTask>()
        .field("Updates", &FuzzAction::Updates)
        .field("Succeed", &FuzzAction::Succeed);
    registry.add<FuzzCondition>("FuzzCondition")
        .base<ConditionTask>()
        .recordAs<ConditionTask>()
        .field("Every", &FuzzCondition::Every);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser registers the two types once per process, before the first load,
    // however many inputs follow.
    static const bool registered = Register();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<platform::bt::BehaviourTree> tree;
    try {
        tree = platform::bt::BehaviourDocumentLoader::LoadTree(text, "fuzz");
    } catch (const platform::DocumentError&) {
        return 0;
    }
    tree->Start();
    // Eight ticks bound the run, since a larger Updates leaves the tree still running; Stop must
    // then end its tasks itself, which the loops below check.
    for (int i = 0; i < 8 && tree->status() == platform::bt::TaskStatus::Running; ++i) tree->Tick();
    tree->Stop();
    for (const auto& action : tree->actions())
        if (action->isRunning()) std::abort();
    for (const auto& condition : tree->conditions())
        if (condition->isEnabled()) std::abort();
    return 0;
}
