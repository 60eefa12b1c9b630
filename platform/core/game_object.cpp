/*
 * Creates scene objects, finds them by name, path or tag, switches them on and off, walks their
 * hierarchy and calls methods on their behaviours by name. The transform is owned by the component
 * list like other components, and transform_ is a plain pointer to it that must be moved along
 * when the transform is replaced. Parent and child links live on the transforms, so walks step
 * between transforms and reach the objects through gameObject(). Lookups and change notices use
 * the current Runtime and give an empty result or do nothing without one, whereas Create requires
 * it.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/layer_mask.h"
#include "platform/core/runtime.h"
#include "platform/core/scratch_list.h"
#include "platform/core/transform.h"
#include "platform/core/type_registry.h"

namespace platform {

GameObject::GameObject(std::string name, int sceneHandle)
    : name_(std::move(name)), sceneHandle_(sceneHandle) {
    // The transform is wired by hand because attach reads transform_, which is still null here.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->typeSlot_ = Component::TypeSlot(typeid(Transform));
    // The raw pointer has to be taken before the move below empties the unique_ptr.
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name) {
    return Ref<GameObject>(Runtime::require().createGameObject(std::move(name)));
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    Runtime* runtime = Runtime::current();
    if (!runtime) return nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (GameObject* object : runtime->allGameObjects()) {
            if (object->name_ == nameOrPath && object->activeInHierarchy() && !object->destroying_)
                return object;
        }
        return nullptr;
    }
    // The slash still matters after it is dropped: "/a" matches a root named "a", while plain "a"
    // took the loop above and matches at any depth.
    if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (GameObject* object : runtime->allGameObjects()) {
        // Roots may share a name, so a path that fails under one root is tried under the next.
        if (object->transform().parent() || object->name_ != rootName || object->destroying_) continue;
        // For "/a" or "a/" the rest is empty and the root itself is the answer.
        Transform* found = rest.empty() ? &object->transform() : object->transform().Find(rest);
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

void GameObject::setLayer(int layer) {
    // Layers are used as bit positions in a 32-bit mask, so layer_ has to stay in that range.
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        Debug::LogError("GameObject: layer " + std::to_string(layer) + " of '" + name_ +
                        "' is outside 0-31; the layer is unchanged");
        return;
    }
    layer_ = layer;
}

void GameObject::setTag(std::string tag) {
    tag_ = tag.empty() ? std::string(kUntagged) : std::move(tag);
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    Runtime* runtime = Runtime::current();
    if (!runtime) return nullptr;
    for (GameObject* object : runtime->allGameObjects()) {
        if (object->tag_ == tag && object->activeInHierarchy() && !object->destroying_) return object;
    }
    return nullptr;
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    Runtime* runtime = Runtime::current();
    if (!runtime) return found;
    for (GameObject* object : runtime->allGameObjects()) {
        if (object->tag_ == tag && object->activeInHierarchy() && !object->destroying_)
            found.emplace_back(object);
    }
    return found;
}

// Walks up from this object and stops at the first own flag that is off, so the cost grows with
// the depth.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Looks at this transform and its direct children, not at deeper descendants. The note is made
    // before the hierarchy test below, so it also goes out when an inactive parent hides the
    // change.
    bool laysOut = transform_->laysOut();
    for (int i = 0; !laysOut && i < transform_->childCount(); ++i)
        laysOut = transform_->GetChild(i).laysOut();
    if (laysOut) Transform::NoteLayoutChange();
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent both readings are false: the new flag is stored and takes effect
    // once the parent is switched on, but nobody is notified now.
    if (before == activeInHierarchy()) return;
    if (Runtime* runtime = Runtime::current()) runtime->activeInHierarchyChanged(*this);
}

Scene GameObject::scene() const {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->sceneOf(sceneHandle_) : Scene{};
}

// The owner and type slot are set before the runtime hears of the component, so its handlers find
// them in place. The reference outlives the move into the list, since the list holds pointers and
// its growth does not move the component itself.
void GameObject::attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& attached = *component;
    // typeid on a reference yields the dynamic type, so a derived component gets its own slot and
    // not that of Component.
    component->typeSlot_ = Component::TypeSlot(typeid(attached));
    components_.push_back(std::move(component));
    if (transform_->laysOut()) Transform::NoteLayoutChange();
    if (Runtime* runtime = Runtime::current()) runtime->attached(attached);
}

namespace {

// The object and its descendants, depth first, into `out`; `stack` is the walk's own storage.
template <class Out>
void CollectBelow(const GameObject& root, bool includeInactive, std::vector<Out>& out,
                  std::vector<const Transform*>& stack) {
    stack.clear();
    stack.push_back(&root.transform());
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject& object = t->gameObject();
        // Skipping an object here also skips its subtree, as its children are not pushed; they
        // would be inactive in the hierarchy too.
        if (!includeInactive && !object.activeInHierarchy()) continue;
        out.emplace_back(const_cast<GameObject*>(&object));
        // Pushed last to first so that the first child is popped first: with children A and B, A
        // and its whole subtree come out before B.
        for (int i = t->childCount() - 1; i >= 0; --i) stack.push_back(&t->GetChild(i));
    }
}

}  // namespace

std::vector<const GameObject*> GameObject::hierarchyBelow(bool includeInactive) const {
    std::vector<const GameObject*> out;
    ScratchList<const Transform*> stack;
    CollectBelow(*this, includeInactive, out, *stack);
    return out;
}

// An inactive object is left out without ending the walk, because an active parent can stand above
// an inactive child.
std::vector<const GameObject*> GameObject::hierarchyAbove(bool includeInactive) const {
    std::vector<const GameObject*> out;
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (includeInactive || object.activeInHierarchy()) out.push_back(&object);
    }
    return out;
}

// Returns how many behaviours have the method. One that rejects the argument or throws still
// counts, as the count goes up before the call.
int GameObject::deliver(std::string_view method, const std::any& argument) {
    if (!activeInHierarchy() || destroying_) return 0;
    int taken = 0;
    // Borrowed, so a message on a per-frame path asks nothing of the heap.
    ScratchList<Ref<Behaviour>> receivers;
    // The receivers are listed before the first call, so a method that adds or removes components
    // does not disturb the loop; handles that have become null are passed over.
    GetComponents(*receivers);
    for (auto& receiver : *receivers) {
        if (!receiver) continue;
        const TypeInfo* type = TypeRegistry::instance().findFor(*receiver);
        const MethodInfo* found = type ? type->findMethod(method, kInstance | kPublic | kNonPublic) : nullptr;
        if (!found) continue;
        ++taken;
        try {
            if (!found->invoke(receiver.get(), argument))
                Debug::LogError("SendMessage: the argument of '" + std::string(method) + "' on '" + name_ +
                                "' has the wrong type");
        } catch (const std::exception& e) {
            // Logging here lets the remaining receivers get the message after one has thrown.
            Debug::LogException(e);
        }
    }
    return taken;
}

void GameObject::SendMessage(std::string_view method, const std::any& argument, SendMessageOptions options) {
    const int taken = deliver(method, argument);
    if (taken == 0 && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver on '" + name_ + "'");
}

void GameObject::BroadcastMessage(std::string_view method, const std::any& argument,
                                  SendMessageOptions options) {
    // Targets are collected before the first delivery, so objects added below during the broadcast
    // are not reached. An object switched off by an earlier receiver gets nothing, because deliver
    // tests the active state again.
    int taken = 0;
    ScratchList<Ref<GameObject>> targets;
    {
        // The inner scope ends the loan of the walk's stack before receivers run, as they may
        // start walks of their own.
        ScratchList<const Transform*> stack;
        CollectBelow(*this, false, *targets, *stack);
    }
    for (auto& target : *targets) {
        if (target) taken += target->deliver(method, argument);
    }
    if (taken == 0 && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("BroadcastMessage " + std::string(method) + " has no receiver on '" + name_ + "'");
}

void GameObject::replaceTransform(std::unique_ptr<Transform> replacement) {
    Transform& old = *transform_;
    replacement->gameObject_ = this;
    const Transform& replacing = *replacement;
    replacement->typeSlot_ = Component::TypeSlot(typeid(replacing));
    replacement->parent_ = old.parent_;
    // The child list moves whole, gaps included, so the children's slot numbers and the head and
    // hole counters copied below still fit it.
    replacement->children_ = std::move(old.children_);
    replacement->childHead_ = old.childHead_;
    replacement->childHoles_ = old.childHoles_;
    replacement->slot_ = old.slot_;
    replacement->localPosition_ = old.localPosition_;
    replacement->localRotation_ = old.localRotation_;
    replacement->localScale_ = old.localScale_;
    for (Transform* child : replacement->children_) {
        if (child) child->parent_ = replacement.get();
    }
    // Overwriting the parent's entry in place keeps the sibling order.
    if (old.parent_) old.parent_->children_[old.slot_] = replacement.get();
    // transform_ must point to the new transform before the loop below frees the old one; after
    // that assignment the reference old is dangling.
    transform_ = replacement.get();
    if (transform_->laysOut()) Transform::NoteLayoutChange();
    for (auto& component : components_) {
        if (component.get() == &old) {
            component = std::move(replacement);  // frees the old transform
            break;
        }
    }
}

}  // namespace platform
