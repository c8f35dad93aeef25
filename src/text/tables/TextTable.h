#pragma once

// A language's key -> text table: built once from its entries, in the table's own
// order, and never changed afterwards.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TextEntry {
    std::string_view key;
    std::string_view text;
};

// Raised while building a table that names a key twice; the table is not built.
class DuplicateTextKeyError : public std::logic_error {
public:
    explicit DuplicateTextKeyError(std::string_view key);
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

class TextDict {
public:
    struct Entry {
        std::string key;
        std::string text;
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    TextDict() = default;

    // nullptr when the table has no such key; keys match character for character.
    const std::string* Find(std::string_view key) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    friend TextDict MakeTextDict(std::span<const TextEntry> entries);

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };

    std::vector<Entry> entries_;
    // Owns copies of the keys, so a moved table never points into a moved-from string.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

// Adds the entries one by one in the given order; throws DuplicateTextKeyError on
// the first key given a second time.
TextDict MakeTextDict(std::span<const TextEntry> entries);
TextDict MakeTextDict(std::initializer_list<TextEntry> entries);
