#pragma once
// What reading and copying registered fields needs from its caller: the document loader resolves
// local ids and asset paths; Instantiate maps originals to their clones.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

class Object;

class ReadContext {
public:
    virtual ~ReadContext() = default;
    // Calls `assign` with the object of that local id once every object of the document exists.
    virtual void resolveLocal(std::int64_t id, std::function<void(Object*)> assign) = 0;
    // The asset at a resource path, or null (an error is then reported by the caller).
    virtual Object* loadAsset(std::string_view path, const std::type_info& wanted) = 0;
    // Whether the document at that path was there but failed to load, its error already reported: a
    // field referring to it stays null and the rest of the document loads.
    virtual bool leftOut(std::string_view) const { return false; }
    // The place being read ("document: object path: component.field"), for error texts.
    virtual std::string place() const = 0;
    virtual void enter(std::string_view part) = 0;
    virtual void leave() = 0;
    // An unknown field or type: logged with the place, the rest loads.
    virtual void warnUnknown(std::string_view what) = 0;
};

class CopyContext {
public:
    virtual ~CopyContext() = default;
    // The clone of an object inside the copied hierarchy, or the object itself.
    virtual Object* map(Object* original) const = 0;
};

using RefVisitor = std::function<void(Object*)>;

}  // namespace platform
