#pragma once
// One mastery a fighter holds, with how many times it holds it.
#include <memory>
#include <string>
#include <utility>

#include "game/data/mastery_definition.h"

class OwnedMastery {
public:
    static constexpr const char* kTextPrefix = "OwnedMastery ";

    explicit OwnedMastery(std::shared_ptr<const MasteryDefinition> definition)
        : Definition(std::move(definition)) {}

    const std::shared_ptr<const MasteryDefinition>& get_Definition() const { return Definition; }
    void set_Definition(std::shared_ptr<const MasteryDefinition> definition) {
        Definition = std::move(definition);
    }
    int get_Count() const { return Count; }
    void set_Count(int count) { Count = count; }

    // For logs: the name and the number of option nodes.
    std::string ToString() const {
        const std::size_t options = Definition ? Definition->Options.size() : 0;
        return std::string(kTextPrefix) + (Definition ? Definition->Name : std::string()) + " (" +
               std::to_string(options) + ")";
    }

    std::shared_ptr<const MasteryDefinition> Definition;
    int Count = 1;
};
