/*
 * Builds a language table as two parts kept in step, a vector of entries in the given order and a
 * hash index from key to position; a lookup goes through the index into the vector.
 */
#include "text/tables/TextTable.h"

DuplicateTextKeyError::DuplicateTextKeyError(std::string_view key)
    : std::logic_error("text key given twice: " + std::string(key)), key_(key) {}

const std::string* TextDict::Find(std::string_view key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &entries_[found->second].text;
}

TextDict MakeTextDict(std::span<const TextEntry> entries) {
    TextDict dict;
    dict.entries_.reserve(entries.size());
    dict.index_.reserve(entries.size());
    for (const TextEntry& entry : entries) {
        // The size before push_back is the position the entry is about to take: the third key gets
        // 2.
        const auto [slot, added] = dict.index_.try_emplace(std::string(entry.key), dict.entries_.size());
        if (!added) {
            throw DuplicateTextKeyError(entry.key);
        }
        dict.entries_.push_back({std::string(entry.key), std::string(entry.text)});
    }
    return dict;
}

TextDict MakeTextDict(std::initializer_list<TextEntry> entries) {
    return MakeTextDict(std::span<const TextEntry>(entries.begin(), entries.size()));
}
