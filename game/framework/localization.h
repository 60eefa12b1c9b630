#pragma once

// Localised texts by key. Until the game's text tables load, a key without an entry reads as itself.

#include <map>
#include <string>
#include <string_view>

class Localization {
public:
    static std::string Get(std::string_view key) {
        const auto found = table().find(key);
        return found == table().end() ? std::string(key) : found->second;
    }
    static void Set(std::string key, std::string text) { table()[std::move(key)] = std::move(text); }
    static void Clear() { table().clear(); }

private:
    static std::map<std::string, std::string, std::less<>>& table() {
        static std::map<std::string, std::string, std::less<>> texts;
        return texts;
    }
};
