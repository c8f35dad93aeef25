#pragma once

// The JSON form of the saved records, written and read by walking each
// record's VisitFields list, so the field order and names of the save text are
// the declaration order and names of the records themselves.
//
// Writing, plain form: every field under its name, no whitespace, floats in
// plain notation with a point, an absent record as an object of zero values,
// an absent list as [], an absent text as "".
// Writing, compact form: the same with short keys, ^T/^F for booleans and the
// nine floats cut. Both forms can blank the gear texts (names and descriptions
// of owned rods, reels, baits, lures and groundbaits) in the text only.
// Reading: a fresh record with its constructor defaults, set from the members
// present under either key; unknown members are ignored.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/SaveCipher.h"
#include "persistence/SaveKeys.h"
#include "persistence/SaveText.h"

namespace persistence {

// Floats parse straight to single precision, so a value reads back exactly as
// the shortest text the writer gave it, with no detour through double.
using SaveJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, float>;

namespace detail {

struct NameCollector {
  std::vector<std::string_view>* names;
  template <class F>
  void operator()(std::string_view name, F&&) const {
    names->push_back(name);
  }
};

template <class T>
concept Record = requires(T& t) { T::VisitFields(t, NameCollector{nullptr}); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsOwningPointer : std::false_type {};
template <class T, class D>
struct IsOwningPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsOwningPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsFixedArray : std::false_type {};
template <class T, size_t N>
struct IsFixedArray<std::array<T, N>> : std::true_type {};

template <class T>
concept GrowableList = !std::same_as<T, std::string> && requires(T& t) {
  typename T::value_type;
  t.clear();
  t.emplace_back();
  t.begin();
  t.end();
};

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

// A key as written, with room to copy it in one fixed-size move: most keys
// are shorter than the array, and the writer always has that much room.
struct KeyToken {
  static constexpr size_t kFast = 32;
  std::string text;
  std::array<char, kFast> fast{};

  explicit KeyToken(std::string written = {}) : text(std::move(written)) {
    text.copy(fast.data(), std::min(text.size(), kFast));
  }
  // Writes the key at `at` (at least kFast characters of room) and returns its end.
  char* WriteAt(char* at) const {
    if (text.size() <= kFast) {
      std::memcpy(at, fast.data(), kFast);
    } else {
      std::memcpy(at, text.data(), text.size());
    }
    return at + text.size();
  }
};

// One field's keys, worked out once per record type.
struct FieldKeys {
  KeyToken plainToken;    // "Name":
  KeyToken compactToken;  // "N":
  KeyToken plainNext;     // ,"Name": for every field after the first
  KeyToken compactNext;   // ,"N":
  std::string_view plainName;
  std::string_view compactName;
  int cutLength = 0;
  bool blanksElementTexts = false;  // the owned-gear lists
  bool isGearText = false;          // Name and Description
};

template <Record R>
const std::vector<FieldKeys>& KeysOf() {
  static const std::vector<FieldKeys> keys = [] {
    std::vector<std::string_view> names;
    R sample{};
    R::VisitFields(sample, NameCollector{&names});
    std::vector<FieldKeys> result;
    for (auto name : names) {
      FieldKeys field;
      field.plainName = name;
      field.compactName = CompactKeyOf(name);
      const std::string plain = "\"" + std::string(name) + "\":";
      const std::string compact = "\"" + std::string(field.compactName) + "\":";
      field.plainToken = KeyToken(plain);
      field.compactToken = KeyToken(compact);
      field.plainNext = KeyToken("," + plain);
      field.compactNext = KeyToken("," + compact);
      field.cutLength = CutLengthOf(field.compactName);
      field.blanksElementTexts =
          name == "aRods" || name == "aReels" || name == "aNazhivka" || name == "aLure" || name == "aPrikorm";
      field.isGearText = name == "Name" || name == "Description";
      result.push_back(std::move(field));
    }
    return result;
  }();
  return keys;
}

}  // namespace detail

struct WriteOptions {
  bool compact = false;
  bool blankGearTexts = false;
};

// Writes through a raw cursor into a buffer it keeps: every token first makes
// sure of its room (one compare), then is written without the bookkeeping of
// a string append. The game saves after nearly every action, so this is the
// game thread's share of a save.
class SaveWriter {
 public:
  explicit SaveWriter(WriteOptions options, size_t reserve = 0) : options_(options) { Grow(reserve); }
  // The cursor points into the writer's own buffer.
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  template <detail::Record R>
  void Write(const R& record) {
    WriteRecord(record, false, false);
  }

  std::string Take() {
    std::string text(Text());
    Clear();
    return text;
  }
  // The text written so far; Clear starts again with the buffer kept.
  std::string_view Text() const { return {buffer_.get(), static_cast<size_t>(at_ - buffer_.get())}; }
  void Clear() { at_ = buffer_.get(); }
  // Hands the text over in `buffer` (its storage reused when large enough)
  // and starts again with this writer's own buffer kept.
  void SwapText(std::string& buffer) {
    buffer.assign(Text());
    Clear();
  }

 private:
  // Room for any key, the widest number, or a short token.
  static constexpr size_t kTokenRoom = detail::KeyToken::kFast + kFloatRoom;

  // Makes sure `room` characters can be written at the cursor.
  void Room(size_t room) {
    if (static_cast<size_t>(end_ - at_) < room) [[unlikely]] Grow(room);
  }

  // Rare (the buffer is kept between saves): out of line, so Room stays small.
  [[gnu::noinline]] void Grow(size_t room) {
    const size_t used = static_cast<size_t>(at_ - buffer_.get());
    const size_t capacity = std::max({used + room, 2 * static_cast<size_t>(end_ - buffer_.get()), kTokenRoom});
    auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
    if (used > 0) std::memcpy(bigger.get(), buffer_.get(), used);
    buffer_ = std::move(bigger);
    at_ = buffer_.get() + used;
    end_ = buffer_.get() + capacity;
  }

  void Put(char c) {
    Room(1);
    *at_++ = c;
  }

  void PutKey(const detail::KeyToken& key) {
    Room(key.text.size() + kTokenRoom);
    at_ = key.WriteAt(at_);
  }

  template <detail::Record R>
  void WriteRecord(const R& record, bool zero, bool blankTexts) {
    const auto& keys = detail::KeysOf<R>();
    Put('{');
    size_t index = 0;
    R::VisitFields(record, [&](std::string_view, const auto& field) {
      const detail::FieldKeys& key = keys[index];
      // The comma goes with the key: one write a field. Every key leaves
      // room behind it for a number or a short token.
      if (index++ > 0) {
        PutKey(options_.compact ? key.compactNext : key.plainNext);
      } else {
        PutKey(options_.compact ? key.compactToken : key.plainToken);
      }
      if (blankTexts && key.isGearText) {
        std::memcpy(at_, "\"\"", 2);
        at_ += 2;
        return;
      }
      WriteValue(field, key, zero, options_.blankGearTexts && key.blanksElementTexts);
    });
    Put('}');
  }

  template <detail::Record R>
  void WriteZeroRecord() {
    static const R sample{};
    WriteRecord(sample, true, false);
  }

  template <class T>
  void WriteValue(const T& value, const detail::FieldKeys& key, bool zero, bool blankElements) {
    if constexpr (std::same_as<T, bool>) {
      const bool on = !zero && value;
      Room(kTokenRoom);
      if (options_.compact) {
        std::memcpy(at_, on ? "^T" : "^F", 2);
        at_ += 2;
      } else {
        std::memcpy(at_, on ? "true" : "false", on ? 4 : 5);
        at_ += on ? 4 : 5;
      }
    } else if constexpr (detail::Integer<T>) {
      Room(kTokenRoom);
      at_ = std::to_chars(at_, end_, zero ? T{} : value).ptr;
    } else if constexpr (std::same_as<T, float>) {
      const float v = zero ? 0.0f : value;
      Room(kTokenRoom);
      at_ = options_.compact && key.cutLength > 0 ? WriteCutFloat(at_, v, key.cutLength) : WriteFloat(at_, v);
    } else if constexpr (std::same_as<T, std::string>) {
      if (zero) {
        Room(kTokenRoom);
        std::memcpy(at_, "\"\"", 2);
        at_ += 2;
      } else {
        Room(JsonStringRoom(value));
        at_ = WriteJsonString(at_, value);
      }
    } else if constexpr (detail::Record<T>) {
      WriteRecord(value, zero, false);
    } else if constexpr (detail::IsOptional<T>::value || detail::IsOwningPointer<T>::value) {
      using Inner = std::remove_cvref_t<decltype(*value)>;
      if (!zero && value) {
        WriteValue(*value, key, false, blankElements);
      } else if constexpr (detail::Record<Inner>) {
        WriteZeroRecord<Inner>();
      } else {
        WriteValue(Inner{}, key, true, false);
      }
    } else if constexpr (detail::IsFixedArray<T>::value || detail::GrowableList<T>) {
      Put('[');
      if (!zero || detail::IsFixedArray<T>::value) {
        bool first = true;
        for (const auto& element : value) {
          if (!first) Put(',');
          first = false;
          WriteElement(element, key, zero, blankElements);
        }
      }
      Put(']');
    } else {
      static_assert(sizeof(T) == 0, "a saved field of a type the save form does not know");
    }
  }

  template <class E>
  void WriteElement(const E& element, const detail::FieldKeys& key, bool zero, bool blankTexts) {
    if constexpr (detail::Record<E>) {
      WriteRecord(element, zero, blankTexts);
    } else if constexpr (detail::IsOwningPointer<E>::value) {
      using Inner = std::remove_cvref_t<decltype(*element)>;
      if (element) {
        WriteElement(*element, key, zero, blankTexts);
      } else {
        WriteElement(Inner{}, key, true, false);
      }
    } else {
      WriteValue(element, key, zero, false);
    }
  }

  WriteOptions options_;
  std::unique_ptr<char[]> buffer_;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

// Sets `record`'s fields from the members of `object` (see above). Throws
// SaveFormatError for a member of the wrong kind or out of range.
template <detail::Record R>
void ReadRecord(const SaveJson& object, R& record);

namespace detail {

[[noreturn]] inline void WrongKind(std::string_view name, std::string_view expected) {
  throw SaveFormatError("save member \"" + std::string(name) + "\" is not " + std::string(expected));
}

template <Integer T>
T ReadInteger(const SaveJson& value, std::string_view name) {
  constexpr auto kMin = std::numeric_limits<T>::min();
  constexpr auto kMax = std::numeric_limits<T>::max();
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) WrongKind(name, "a whole number in range");
    return static_cast<T>(v);
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(kMin) || v > static_cast<std::int64_t>(kMax)) {
      WrongKind(name, "a whole number in range");
    }
    return static_cast<T>(v);
  }
  if (value.is_number_float()) {
    // A whole value written with a point, as a plain JSON text may hold it.
    // Checked on the double before it is converted: converting a value out of
    // range (1e30, an infinity) is undefined. kMax + 1 is a power of two, so
    // the upper bound is exact even where kMax itself has no double.
    const double v = value.get<float>();
    if (!std::isfinite(v) || v != std::trunc(v) || v < static_cast<double>(kMin) ||
        v >= static_cast<double>(kMax) + 1.0) {
      WrongKind(name, "a whole number in range");
    }
    return static_cast<T>(v);
  }
  WrongKind(name, "a number");
}

template <class T>
void ReadValue(const SaveJson& value, T& field, std::string_view name);

template <class E>
void ReadElement(const SaveJson& value, E& element, std::string_view name) {
  if constexpr (IsOwningPointer<E>::value) {
    using Inner = std::remove_cvref_t<decltype(*element)>;
    element.reset(new Inner{});
    ReadValue(value, *element, name);
  } else {
    ReadValue(value, element, name);
  }
}

template <class T>
void ReadValue(const SaveJson& value, T& field, std::string_view name) {
  if constexpr (std::same_as<T, bool>) {
    if (!value.is_boolean()) WrongKind(name, "true or false");
    field = value.get<bool>();
  } else if constexpr (Integer<T>) {
    field = ReadInteger<T>(value, name);
  } else if constexpr (std::same_as<T, float>) {
    if (!value.is_number()) WrongKind(name, "a number");
    // A text too large for a float reads as an infinity, which the game's
    // sums and conversions to whole numbers cannot take.
    if (value.is_number_float() && !std::isfinite(value.get<float>())) WrongKind(name, "a finite number");
    field = value.is_number_float() ? value.get<float>()
            : value.is_number_unsigned() ? static_cast<float>(value.get<std::uint64_t>())
                                         : static_cast<float>(value.get<std::int64_t>());
  } else if constexpr (std::same_as<T, std::string>) {
    if (!value.is_string()) WrongKind(name, "a text");
    field = value.get_ref<const std::string&>();
  } else if constexpr (Record<T>) {
    if (!value.is_object()) WrongKind(name, "an object");
    field = T{};
    ReadRecord(value, field);
  } else if constexpr (IsOptional<T>::value || IsOwningPointer<T>::value) {
    using Inner = std::remove_cvref_t<decltype(*field)>;
    if (value.is_null()) {
      field.reset();
    } else {
      Inner inner{};
      ReadValue(value, inner, name);
      if constexpr (IsOptional<T>::value) {
        field = std::move(inner);
      } else {
        field.reset(new Inner(std::move(inner)));
      }
    }
  } else if constexpr (IsFixedArray<T>::value) {
    if (!value.is_array()) WrongKind(name, "a list");
    if (value.size() != field.size()) {
      WrongKind(name, "a list of " + std::to_string(field.size()) + " values");
    }
    for (size_t i = 0; i < field.size(); ++i) ReadElement(value[i], field[i], name);
  } else if constexpr (GrowableList<T>) {
    if (!value.is_array()) WrongKind(name, "a list");
    T list;
    for (const auto& item : value) ReadElement(item, list.emplace_back(), name);
    field = std::move(list);
  } else {
    static_assert(sizeof(T) == 0, "a saved field of a type the save form does not know");
  }
}

}  // namespace detail

template <detail::Record R>
void ReadRecord(const SaveJson& object, R& record) {
  const auto& keys = detail::KeysOf<R>();
  size_t index = 0;
  R::VisitFields(record, [&](std::string_view name, auto& field) {
    const detail::FieldKeys& key = keys[index++];
    auto member = object.find(std::string(key.compactName));
    if (member == object.end() && key.compactName != key.plainName) member = object.find(std::string(name));
    if (member == object.end()) return;
    // A null leaves the default; only a text or a record that may be absent takes it as absence.
    using T = std::remove_cvref_t<decltype(field)>;
    if (member->is_null() && !detail::IsOptional<T>::value && !detail::IsOwningPointer<T>::value) return;
    detail::ReadValue(*member, field, name);
  });
}

}  // namespace persistence
