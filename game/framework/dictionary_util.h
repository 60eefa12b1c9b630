#pragma once

// Merging dictionaries into a new one.

class DictionaryUtil {
public:
    DictionaryUtil() = delete;

    // A new dictionary with the entries of each argument in order; an equal key takes the later value.
    template <class Dictionary, class... More>
    static Dictionary Merge(const Dictionary& first, const More&... more) {
        Dictionary merged;
        for (const auto& [key, value] : first) merged.insert_or_assign(key, value);
        (MergeInto(merged, more), ...);
        return merged;
    }

private:
    template <class Dictionary, class Other>
    static void MergeInto(Dictionary& merged, const Other& other) {
        for (const auto& [key, value] : other) merged.insert_or_assign(key, value);
    }
};
