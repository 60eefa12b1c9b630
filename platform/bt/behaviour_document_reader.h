#pragma once
// The reading context of one behaviour document: tracks the place being read for error texts and
// makes the registered task types a node names, with the node's serialised fields read onto the
// constructor defaults. A kind's reader (see BehaviourDocumentLoader) uses it for every node.
//
// A task type registers as a record handed out as its kit base, fields by their own names:
//
//     registry.add<WaitSeconds>("WaitSeconds").base<ActionTask>().recordAs<ActionTask>()
//         .field("Seconds", &WaitSeconds::Seconds);
//
// Task types derive from their kit base first (single inheritance), as the fields are read through it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/field_context.h"

namespace platform::bt {

class ActionTask;
class ConditionTask;

class BehaviourDocumentReader final : public ReadContext {
public:
    // Nodes (of any kind) one document may hold.
    static constexpr std::size_t kMaxNodes = 10000;

    explicit BehaviourDocumentReader(std::string documentName) : document_(std::move(documentName)) {}

    // The registered action or condition type named by `node`'s "task" member, with its "fields" (an
    // object, optional). DocumentError for a missing or unknown type, a type of the other kit base,
    // or a field value of the wrong kind; an unknown field is logged and skipped.
    std::shared_ptr<ActionTask> makeAction(const Json& node);
    std::shared_ptr<ConditionTask> makeCondition(const Json& node);

    // Counts one more node; DocumentError past kMaxNodes.
    void countNode();
    // DocumentError naming the current place.
    [[noreturn]] void fail(std::string_view what) const;
    // The member, or null when absent; DocumentError when `value` is not a JSON object.
    const Json* member(const Json& value, const char* key) const;
    // The string member; DocumentError when absent or not a string.
    const std::string& text(const Json& value, const char* key) const;

    // ReadContext: documents have no local ids; assets load by resource path.
    void resolveLocal(std::int64_t id, std::function<void(Object*)> assign) override;
    Object* loadAsset(std::string_view path, const std::type_info& wanted) override;
    std::string place() const override;
    void enter(std::string_view part) override { places_.emplace_back(part); }
    void leave() override { places_.pop_back(); }
    void warnUnknown(std::string_view what) override;

private:
    template <class Base>
    std::shared_ptr<Base> makeTask(const Json& node, const char* baseName);

    std::string document_;
    std::vector<std::string> places_;
    std::size_t nodes_ = 0;
};

}  // namespace platform::bt
