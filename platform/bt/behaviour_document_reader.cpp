/*
 * Builds tasks from JSON nodes while keeping a stack of place parts, so that a failure or warning
 * can say where it arose. A node's task type is looked up in the type registry, and each field is
 * then read with this object as its context. On paths that return, enter and leave must pair up; a
 * throw leaves the stack as it stands, which suits a reader made for one document.
 */
#include "platform/bt/behaviour_document_reader.h"

#include <utility>

#include "platform/bt/action_task.h"
#include "platform/bt/condition_task.h"
#include "platform/core/debug.h"
#include "platform/core/document_error.h"
#include "platform/core/resources.h"
#include "platform/core/type_registry.h"

namespace platform::bt {

template <class Base>
std::shared_ptr<Base> BehaviourDocumentReader::makeTask(const Json& node, const char* baseName) {
    const std::string& typeName = text(node, "task");
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type) fail("unknown task type \"" + typeName + "\"");
    std::shared_ptr<Base> task = type->createRecordAs<Base>();
    // The type is registered but does not come out as Base, for example a condition named in an
    // action node.
    if (!task) fail("\"" + typeName + "\" is not " + baseName);
    // Fields the node leaves out keep the values the constructor gave them.
    if (const Json* fields = member(node, "fields")) {
        enter("fields");
        if (!fields->is_object()) fail("must be a JSON object");
        for (const auto& [name, value] : fields->items()) {
            enter(name);
            // The record's address is its base's: task types derive from the kit base first.
            if (const FieldInfo* field = type->findField(name, kInstance | kPublic | kNonPublic)) {
                field->read(task.get(), value, *this);
            } else {
                warnUnknown("unknown field");
            }
            // Runs for unknown fields too, or the next field's place would be nested under this
            // one.
            leave();
        }
        leave();
    }
    return task;
}

std::shared_ptr<ActionTask> BehaviourDocumentReader::makeAction(const Json& node) {
    return makeTask<ActionTask>(node, "an action task");
}

std::shared_ptr<ConditionTask> BehaviourDocumentReader::makeCondition(const Json& node) {
    return makeTask<ConditionTask>(node, "a condition task");
}

// Raised before the test, so node 10000 passes and node 10001 fails; the count covers the whole
// document, not one list.
void BehaviourDocumentReader::countNode() {
    if (++nodes_ > kMaxNodes) fail("more than " + std::to_string(kMaxNodes) + " nodes");
}

void BehaviourDocumentReader::fail(std::string_view what) const {
    throw DocumentError(place() + ": " + std::string(what));
}

// The pointer leads into `value` and lasts no longer than it. A member holding JSON null is still
// found, so "fields": null fails as a non-object and does not count as absent.
const Json* BehaviourDocumentReader::member(const Json& value, const char* key) const {
    if (!value.is_object()) fail("must be a JSON object");
    const auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
}

const std::string& BehaviourDocumentReader::text(const Json& value, const char* key) const {
    const Json* found = member(value, key);
    if (!found || !found->is_string()) fail(std::string("\"") + key + "\" must be a string");
    return found->get_ref<const std::string&>();
}

void BehaviourDocumentReader::resolveLocal(std::int64_t, std::function<void(Object*)>) {
    fail("a behaviour document has no local ids");
}

Object* BehaviourDocumentReader::loadAsset(std::string_view path, const std::type_info& wanted) {
    return Resources::LoadObject(path, wanted);
}

// For document "battle" with the parts root, children, [0], fields, Seconds the text is "battle:
// root/children[0]/fields/Seconds": an index joins without a slash.
std::string BehaviourDocumentReader::place() const {
    std::string text = document_;
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const bool element = places_[i].starts_with('[');
        text += (i == 0 ? ": " : element ? "" : "/") + places_[i];
    }
    return text;
}

void BehaviourDocumentReader::warnUnknown(std::string_view what) {
    Debug::LogError(place() + ": " + std::string(what) + "; skipped");
}

}  // namespace platform::bt
