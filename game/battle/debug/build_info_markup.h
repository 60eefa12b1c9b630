#pragma once
// A small reader of the build-information markup: elements with their text, the five predefined
// entities and comments; attributes are skipped. Depth and size are bounded; anything else is an
// error and the caller keeps its default text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MarkupNode {
    std::string Name;
    std::string Text;
    std::vector<MarkupNode> Children;

    // The first element of that name at any depth below (or this one), or null.
    const MarkupNode* Find(std::string_view name) const;
};

class BuildInfoMarkup {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr int kMaxDepth = 16;

    // The root element, or none with `error` naming what was wrong.
    static std::optional<MarkupNode> Parse(std::string_view text, std::string* error = nullptr);
};
