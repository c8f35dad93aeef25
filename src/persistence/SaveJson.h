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

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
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

// One field's keys, worked out once per record type.
struct FieldKeys {
  std::string plainToken;    // "Name":
  std::string compactToken;  // "N":
  std::string plainNext;     // ,"Name": for every field after the first
  std::string compactNext;   // ,"N":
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
      field.plainToken = "\"" + std::string(name) + "\":";
      field.compactToken = "\"" + std::string(field.compactName) + "\":";
      field.plainNext = "," + field.plainToken;
      field.compactNext = "," + field.compactToken;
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

class SaveWriter {
 public:
  explicit SaveWriter(WriteOptions options, size_t reserve = 0) : options_(options) { out_.reserve(reserve); }

  template <detail::Record R>
  void Write(const R& record) {
    WriteRecord(record, false, false);
  }

  std::string Take() { return std::move(out_); }
  // The text written so far; Clear starts again with the buffer kept.
  std::string_view Text() const { return out_; }
  void Clear() { out_.clear(); }
  // Hands the text over in `buffer` and keeps `buffer`'s storage, emptied,
  // for the next text.
  void SwapText(std::string& buffer) {
    out_.swap(buffer);
    out_.clear();
  }

 private:
  template <detail::Record R>
  void WriteRecord(const R& record, bool zero, bool blankTexts) {
    const auto& keys = detail::KeysOf<R>();
    out_ += '{';
    size_t index = 0;
    R::VisitFields(record, [&](std::string_view, const auto& field) {
      const detail::FieldKeys& key = keys[index];
      // The comma goes with the key: one append a field.
      if (index++ > 0) {
        out_ += options_.compact ? key.compactNext : key.plainNext;
      } else {
        out_ += options_.compact ? key.compactToken : key.plainToken;
      }
      if (blankTexts && key.isGearText) {
        out_.append("\"\"", 2);
        return;
      }
      WriteValue(field, key, zero, options_.blankGearTexts && key.blanksElementTexts);
    });
    out_ += '}';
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
      if (options_.compact) {
        out_.append(on ? "^T" : "^F", 2);
      } else {
        out_ += on ? "true" : "false";
      }
    } else if constexpr (detail::Integer<T>) {
      char buffer[24];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, zero ? T{} : value);
      out_.append(buffer, result.ptr);
    } else if constexpr (std::same_as<T, float>) {
      const float v = zero ? 0.0f : value;
      if (options_.compact && key.cutLength > 0) {
        AppendCutFloat(out_, v, key.cutLength);
      } else {
        AppendFloat(out_, v);
      }
    } else if constexpr (std::same_as<T, std::string>) {
      if (zero) {
        out_ += "\"\"";
      } else {
        AppendJsonString(out_, value);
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
      out_ += '[';
      if (!zero || detail::IsFixedArray<T>::value) {
        bool first = true;
        for (const auto& element : value) {
          if (!first) out_ += ',';
          first = false;
          WriteElement(element, key, zero, blankElements);
        }
      }
      out_ += ']';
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
  std::string out_;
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
