#pragma once
// Copies a game object hierarchy (or a scriptable object): every object and component is created
// first, then registered fields are copied, with references into the copied hierarchy re-pointed to
// the clones and all others kept. Runs inside a build, so nothing wakes before the copy is complete.
#include <unordered_map>

#include "platform/core/field_context.h"

namespace platform {

class GameObject;
class Object;
class ScriptableObject;
class Transform;

class ObjectCloner final : public CopyContext {
public:
    // The clone's root, in the active (or building) scene, or among the templates with asTemplate.
    // Inactive originals give inactive clones.
    GameObject& cloneHierarchy(const GameObject& original, bool asTemplate);
    // A copy of an asset's registered fields, handed to the runtime and woken.
    ScriptableObject* cloneScriptableObject(const ScriptableObject& original);

    Object* map(Object* original) const override;
    // The clone of an object of the copied hierarchy, or null.
    Object* cloneOf(const Object* original) const;

private:
    GameObject& createNode(const GameObject& original, Transform* parent, int sceneHandle);
    void copyFields(const Object& original, Object& clone);

    std::unordered_map<const Object*, Object*> clones_;
};

}  // namespace platform
