#pragma once
// The variables a behaviour tree shares, on the scene object that runs the tree: named values of four
// kinds (bool, int, float, text). The whole set is written to one JSON text and read back from it.
// Reading accepts only these four kinds: a text that names any other kind, or that is not such a
// document, raises BlackboardError and leaves the variables as they were.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform::bt {

class BlackboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Blackboard : public Component {
public:
    using Value = std::variant<bool, std::int32_t, float, std::string>;
    struct Variable {
        std::string name;
        Value value;
    };

    // The kind names in the text, in the variant's order.
    static constexpr const char* kKindNames[] = {"bool", "int", "float", "text"};
    // A text longer than this is refused before it is parsed.
    static constexpr std::size_t kMaxTextBytes = 256 * 1024;

    // Adds the variable, or replaces the value (and kind) of the one of that name.
    void SetValue(std::string_view name, Value value);
    const Value* Find(std::string_view name) const;
    template <class T>
    std::optional<T> Get(std::string_view name) const {
        const Value* value = Find(name);
        if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
        return std::get<T>(*value);
    }
    const std::vector<Variable>& Variables() const { return variables_; }
    // Every bool variable takes the value.
    void SetAllBools(bool value);
    // Object references (panels, scene objects, assets) kept beside the values; they have no text form.
    void SetObject(std::string_view name, const Ref<Object>& object);
    // None for a name never set or an object destroyed since.
    Ref<Object> GetObject(std::string_view name) const;

    std::string Serialize() const;
    // Replaces every variable with the text's; BlackboardError naming the fault otherwise.
    void Deserialize(std::string_view text);

private:
    std::vector<Variable> variables_;
    std::vector<std::pair<std::string, Ref<Object>>> objects_;
};

}  // namespace platform::bt
