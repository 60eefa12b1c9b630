/*
 * Copies hierarchies and scriptable objects in two steps: create the clones, then copy their
 * registered fields. Both steps share clones_, which createNode fills with pairs of original and
 * clone for game objects, transforms and components. While fields are copied, the cloner passes
 * itself as the context, and map uses those pairs to redirect references. Entries are never
 * removed, so a cloner is best used for one copy.
 */
#include "platform/core/object_cloner.h"

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scriptable_object.h"
#include "platform/core/transform.h"
#include "platform/core/type_name.h"
#include "platform/core/type_registry.h"

namespace platform {

// A reference to something outside the copied hierarchy has no entry and comes back unchanged, and
// so does null.
Object* ObjectCloner::map(Object* original) const {
    Object* clone = cloneOf(original);
    return clone ? clone : original;
}

Object* ObjectCloner::cloneOf(const Object* original) const {
    const auto found = clones_.find(original);
    return found == clones_.end() ? nullptr : found->second;
}

// Creates one node without its children and leaves registered fields for later, since they may
// refer to nodes that do not exist yet. The parent's clone must already exist.
GameObject& ObjectCloner::createNode(const GameObject& original, Transform* parent, int sceneHandle) {
    Runtime& runtime = Runtime::require();
    GameObject& clone = runtime.createGameObject(original.name(), sceneHandle);
    clones_[&original] = &clone;
    // Inactive before anything is attached, so nothing of an inactive original wakes.
    if (!original.activeSelf()) clone.SetActive(false);
    clone.setLayer(original.layer());
    clone.setTag(original.tag());

    const Transform& from = original.transform();
    const TypeRegistry& registry = TypeRegistry::instance();
    // A new game object starts with a plain transform, so a derived type has to be added through
    // the registry.
    if (typeid(from) != typeid(Transform)) {
        const TypeInfo* type = registry.findFor(from);
        if (type && type->addComponent) {
            type->addComponent(clone);
        } else {
            Debug::LogError("Instantiate: the transform type of '" + original.name() + "' is not registered");
        }
    }
    // Fetched only after the step above, so that it names the transform the clone ends up with.
    Transform& to = clone.transform();
    clones_[&from] = &to;
    // Attached first and without keeping the world pose; the local values set next then give the
    // same placement relative to the new parent.
    if (parent) to.SetParent(parent, false);
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
    to.setLocalScale(from.localScale());

    for (const auto& component : original.GetComponents<Component>()) {
        // The transform was dealt with above; adding it again would be a second one.
        if (component.get() == &from) continue;
        const Component& part = *component;
        const TypeInfo* type = registry.findFor(part);
        if (!type || !type->addComponent) {
            Debug::LogError("Instantiate: component type '" + TypeName(typeid(part)) + "' of '" +
                            original.name() + "' is not registered; it is not copied");
            // No entry is made in clones_, so copyFields is not run for this component and
            // references to it stay on the original.
            continue;
        }
        Component* copy = type->addComponent(clone);
        if (!copy) continue;
        clones_[component.get()] = copy;
        if (auto* behaviour = dynamic_cast<Behaviour*>(copy))
            behaviour->setEnabled(static_cast<const Behaviour&>(*component).enabled());
    }
    return clone;
}

// Copies just the fields flagged kInstance. An unregistered type has no field list, so its clone
// keeps the values it was created with.
void ObjectCloner::copyFields(const Object& original, Object& clone) {
    const TypeInfo* type = TypeRegistry::instance().findFor(original);
    if (!type) return;
    for (const FieldInfo* field : type->fields()) {
        if (field->flags & kInstance)
            field->copy(static_cast<Object*>(&clone), static_cast<const Object*>(&original), *this);
    }
}

// Walks the tree with an explicit stack rather than recursion, so deep hierarchies do not use up
// the call stack. The stack starts with one entry, so root is set in the first round and is valid
// at the return.
GameObject& ObjectCloner::cloneHierarchy(const GameObject& original, bool asTemplate) {
    const int sceneHandle = asTemplate ? Runtime::kTemplateHandle : 0;
    // Parents first; each node is created before its children so the tree is built top down.
    struct Pending {
        const GameObject* original;
        Transform* parent;
    };
    std::vector<Pending> stack{{&original, nullptr}};
    std::vector<const GameObject*> order;
    GameObject* root = nullptr;
    while (!stack.empty()) {
        const Pending next = stack.back();
        stack.pop_back();
        GameObject& clone = createNode(*next.original, next.parent, sceneHandle);
        if (!root) root = &clone;
        order.push_back(next.original);
        const Transform& t = next.original->transform();
        // Children are pushed last to first because the stack reverses them. With children B and C
        // under A, C is pushed, then B; B is popped and attached first, so siblings keep their
        // order.
        for (int i = t.childCount() - 1; i >= 0; --i) stack.push_back({&t.GetChild(i).gameObject(), &clone.transform()});
    }
    // Runs only once the whole tree exists: a field on the root may refer to a component on the
    // last leaf, and map would otherwise find no clone and keep the original.
    for (const GameObject* node : order) {
        for (const auto& component : node->GetComponents<Component>()) {
            if (Object* copy = cloneOf(component.get())) copyFields(*component, *copy);
        }
    }
    return *root;
}

ScriptableObject* ObjectCloner::cloneScriptableObject(const ScriptableObject& original) {
    const TypeInfo* type = TypeRegistry::instance().findFor(original);
    if (!type || !type->createScriptableObject) {
        Debug::LogError("Instantiate: scriptable object type '" + TypeName(typeid(original)) +
                        "' is not registered");
        return nullptr;
    }
    std::unique_ptr<ScriptableObject> copy = type->createScriptableObject();
    // Recorded before the fields are copied, so an asset that refers to itself gives a copy that
    // refers to itself.
    clones_[&original] = copy.get();
    copyFields(original, *copy);
    copy->setName(original.name());
    // Ownership leaves the local pointer here; the caller gets a plain pointer and must not delete
    // it.
    return &ScriptableObject::Adopt(std::move(copy), false);
}

}  // namespace platform
