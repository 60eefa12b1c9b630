/*
 * Teaches the resource loader and asset bundles to build sprites from JSON. RegisterAssetKinds
 * installs three callbacks, which share ReadRect and NameOf to check and convert the entries. The
 * two helpers report bad data by throwing: the ".sprite" loader turns that into a null result,
 * while the bundle callbacks let it pass to their caller.
 */
#include "platform/render/sprite.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "platform/core/asset_bundle.h"
#include "platform/core/resources.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// A missing rect is allowed and gives an all-zero one; a rect that is present must be exactly four
// numbers.
SpriteRect ReadRect(const Json& entry) {
    SpriteRect rect;
    const auto it = entry.find("rect");
    if (it == entry.end()) return rect;
    if (!it->is_array() || it->size() != 4) throw std::runtime_error("\"rect\" is not [x, y, w, h]");
    for (const auto& v : *it)
        if (!v.is_number()) throw std::runtime_error("\"rect\" is not [x, y, w, h]");
    rect = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    return rect;
}

std::string NameOf(const Json& entry) {
    const auto it = entry.find("name");
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty())
        throw std::runtime_error("a sprite has no name");
    return it->get<std::string>();
}

}  // namespace

void Sprite::RegisterAssetKinds() {
    // The static's initialiser runs once per process, which is what makes repeated calls harmless.
    static const bool registered = [] {
        Resources::RegisterLoader(
            typeid(Sprite), {".sprite"},
            [](const std::string& bytes, std::string_view path) -> std::unique_ptr<Object> {
                // Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole
                // path is the name; "ui/a.sprite" gives "a.sprite".
                const std::string name(path.substr(path.find_last_of('/') + 1));
                if (bytes.empty()) return std::make_unique<Sprite>(name);
                // With exceptions switched off, a syntax error comes back as a discarded value,
                // tested next.
                const Json json = Json::parse(bytes, nullptr, false);
                if (json.is_discarded() || !json.is_object()) return nullptr;
                try {
                    return std::make_unique<Sprite>(name, ReadRect(json));
                } catch (const std::exception&) {
                    return nullptr;
                }
            });
        AssetBundle::RegisterKind("sprite", [](const Json& entry, const std::string&) {
            std::vector<std::unique_ptr<Object>> made;
            made.push_back(std::make_unique<Sprite>(NameOf(entry), ReadRect(entry)));
            return made;
        });
        AssetBundle::RegisterKind("sheet", [](const Json& entry, const std::string&) {
            std::vector<std::unique_ptr<Object>> made;
            // The sheet goes in first and its sprites follow in JSON order. One bad sprite throws
            // and drops the whole sheet.
            made.push_back(std::make_unique<SpriteSheet>(NameOf(entry)));
            const auto sprites = entry.find("sprites");
            if (sprites == entry.end() || !sprites->is_array())
                throw std::runtime_error("a sheet has no \"sprites\"");
            for (const Json& sprite : *sprites) {
                if (!sprite.is_object()) throw std::runtime_error("a sheet sprite is not an object");
                made.push_back(std::make_unique<Sprite>(NameOf(sprite), ReadRect(sprite)));
            }
            return made;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace platform
