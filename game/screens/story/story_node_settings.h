#pragma once
// What the story fight set-up reads of a node's master-data row: its strength factor, its opponent's
// auto-play preset, the CPU action-set and management-group overrides and the match kind.
#include <string>

#include "game/data/story_node_definition.h"

struct StoryNodeSettings {
    static float Strength(const StoryNodeDefinition& node) { return node.NodeValue; }
    static const std::string& PresetName(const StoryNodeDefinition& node) { return node.RefA; }
    static int ActionSet(const StoryNodeDefinition& node) { return node.ValueA; }
    static int ManagementGroup(const StoryNodeDefinition& node) { return node.ValueB; }
    static int MatchKind(const StoryNodeDefinition& node) { return node.ValueC; }
};
