// The field lists against the records themselves: the save file writes what
// VisitFields lists, so a member missing from the list is silently never
// saved, a list out of declaration order writes the file in another order,
// and a field of another type writes another JSON value.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/ConfigData.h"
#include "model/CurrentTour.h"
#include "model/Fish.h"
#include "model/GameMessage.h"
#include "model/Location.h"
#include "model/Transport.h"

namespace {

// Left without a body on purpose: a field whose type has no specialization below stops the build
// instead of passing with a made-up name.
template <class T>
struct TypeName;
template <>
struct TypeName<std::int32_t> {
  static std::string Get() { return "int"; }
};
template <>
struct TypeName<std::int64_t> {
  static std::string Get() { return "long"; }
};
template <>
struct TypeName<float> {
  static std::string Get() { return "float"; }
};
template <>
struct TypeName<bool> {
  static std::string Get() { return "bool"; }
};
template <>
struct TypeName<std::string> {
  static std::string Get() { return "string"; }
};
// Absent is how the records show "no object"; the file type is the inner one.
template <class T>
struct TypeName<std::optional<T>> {
  // The wrapper leaves no trace in the name, so an optional list of quests comes out as "list of
  // Quest", and making a field optional does not change the expected text.
  static std::string Get() { return TypeName<T>::Get(); }
};
// A vector and an OwnedList give the same text, so swapping one container for the other passes,
// while a change of the element type does not.
template <class T>
struct TypeName<std::vector<T>> {
  static std::string Get() { return "list of " + TypeName<T>::Get(); }
};
template <class T>
struct TypeName<OwnedList<T>> {
  static std::string Get() { return "list of " + TypeName<T>::Get(); }
};
// The length is part of the name, so resizing an array fails the comparison. Nested arrays read
// from the outside in: 5 rows of 19 ints give "array of 5 array of 19 int".
template <class T, std::size_t N>
struct TypeName<std::array<T, N>> {
  static std::string Get() { return "array of " + std::to_string(N) + " " + TypeName<T>::Get(); }
};
// Writes one specialization that returns the record's own name as text. A record needs an entry
// when it appears as a field or element of another record; one that is only visited at the top,
// such as ConfigData or Fish, does not.
#define RECORD_NAME(R)                        \
  template <>                                 \
  struct TypeName<R> {                        \
    static std::string Get() { return #R; }   \
  };
RECORD_NAME(Inventory)
RECORD_NAME(Statistics)
RECORD_NAME(StatisticsFish)
RECORD_NAME(Sadok)
RECORD_NAME(SadokItem)
RECORD_NAME(Property)
RECORD_NAME(Quest)
RECORD_NAME(CurrentTour)
RECORD_NAME(TourMember)
RECORD_NAME(Rod)
RECORD_NAME(Reel)
RECORD_NAME(Nazhivka)
RECORD_NAME(Prikorm)
RECORD_NAME(Lure)
RECORD_NAME(Chair)
RECORD_NAME(Busket)
RECORD_NAME(LFR)
RECORD_NAME(LocFishRow)
#undef RECORD_NAME

template <class Record>
std::vector<std::string> TypesOf() {
  std::vector<std::string> types;
  Record record;
  // Only the static type of the field is used, never its value, so an absent optional or an empty
  // list in the default record still yields its full type name.
  Record::VisitFields(record, [&](const char*, auto& field) {
    types.push_back(TypeName<std::remove_cvref_t<decltype(field)>>::Get());
  });
  return types;
}

std::vector<std::string> Repeat(std::size_t count, const std::string& type) {
  return std::vector<std::string>(count, type);
}

// Flattens the parts into one list in the order given, so that literal lists and Repeat runs can
// be mixed.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

TEST(FieldLists, FieldTypesMatchTheSaveFormat) {
  using Types = std::vector<std::string>;
  // The runs follow the save order and add up to 8 + 10 + 7 + 5 + 1 + 9 + 4 + 7 + 8 = 59 fields. A
  // new field belongs in the run that covers its position; put into another run of the same type,
  // it would shift the types between them.
  const Types configData = Join({
      {"string", "int", "int", "int", "int", "float", "int", "string"},
      Repeat(10, "bool"),  // UserSound to UserTutorial
      {"float", "Inventory", "Statistics", "Sadok", "Sadok", "Property", "array of 14 long"},
      Repeat(5, "long"),  // soup end times
      {"list of Quest"},
      Repeat(9, "int"),  // UserRepairKitCount to UserKladCount
      {"float", "bool", "int", "float"},
      Repeat(7, "int"),  // FishingSpeed to SkillPearls
      {"bool", "int", "CurrentTour", "bool", "int", "int", "int", "string"},
  });
  // Types alone do not tell two neighbouring ints apart, so a swap of such fields goes unseen
  // here; the name lists and the offset checks cover the order.
  const std::vector<std::tuple<const char*, Types, Types>> cases = {
      {"ConfigData", TypesOf<ConfigData>(), configData},
      {"Inventory", TypesOf<Inventory>(),
       Join({{"list of Rod", "list of Reel", "list of Nazhivka", "list of Prikorm", "list of Lure", "Chair", "Busket",
              "bool", "bool"},
             Repeat(16, "int")})},
      {"Rod", TypesOf<Rod>(),
       {"int", "int", "int", "string", "string", "float", "float", "float", "float", "bool", "int"}},
      {"Reel", TypesOf<Reel>(),
       {"int", "int", "string", "string", "float", "float", "float", "float", "float", "bool", "bool", "bool", "int"}},
      {"Nazhivka", TypesOf<Nazhivka>(), {"int", "int", "string", "float", "int", "bool", "bool"}},
      {"Prikorm", TypesOf<Prikorm>(), {"int", "int", "string", "string", "float", "int", "bool"}},
      {"Lure", TypesOf<Lure>(), {"int", "int", "string", "string", "float", "bool"}},
      {"Chair", TypesOf<Chair>(), {"int", "string", "float", "int", "bool", "int"}},
      {"Busket", TypesOf<Busket>(), {"int", "string", "float", "int", "bool", "int"}},
      {"Statistics", TypesOf<Statistics>(),
       Join({{"int", "int", "int", "list of StatisticsFish"}, Repeat(5, "int")})},
      {"StatisticsFish", TypesOf<StatisticsFish>(), {"int", "float", "int"}},
      {"Sadok", TypesOf<Sadok>(), {"int", "float", "list of SadokItem"}},
      {"SadokItem", TypesOf<SadokItem>(), {"int", "int", "float", "bool", "int"}},
      {"Property", TypesOf<Property>(), {"int", "list of int"}},
      {"Quest", TypesOf<Quest>(), Repeat(6, "int")},
      {"CurrentTour", TypesOf<CurrentTour>(),
       Join({{"long", "int", "int", "int", "int"}, Repeat(5, "TourMember")})},
      {"TourMember", TypesOf<TourMember>(), {"string", "int", "int"}},
      {"GameMessage", TypesOf<GameMessage>(), {"int", "string", "string"}},
      {"Fish", TypesOf<Fish>(),
       Join({{"int", "string", "bool", "bool", "int", "int", "float", "float", "float", "float"}, Repeat(7, "int")})},
      {"Transport", TypesOf<Transport>(), {"int", "string", "string", "int", "int"}},
      {"Location", TypesOf<Location>(),
       {"int", "int", "int", "string", "int", "float", "float", "array of 5 array of 19 int", "int",
        "list of LocFishRow", "list of LocFishRow", "list of LocFishRow", "list of LFR", "list of LFR", "list of LFR"}},
      {"LFR", TypesOf<LFR>(), {"int", "list of array of 4 int"}},
      {"LocFishRow", TypesOf<LocFishRow>(), {"int", "int", "int", "int", "bool"}},
      {"LocationPoint", TypesOf<LocationPoint>(), Join({Repeat(5, "int"), Repeat(3, "bool")})},
  };
  for (const auto& [record, actual, expected] : cases) {
    EXPECT_EQ(actual, expected) << record;
  }
}

// Each field the list visits must start exactly where the previous one ends
// (after the padding its alignment needs), and the last must end the record:
// so the list follows the declaration order and leaves no member out.
template <class Record>
void ExpectListCoversTheDeclarations(const char* name) {
  SCOPED_TRACE(name);
  Record record;
  // Addresses are taken as bytes, so the difference between a field and the record's start is its
  // offset.
  const auto* base = reinterpret_cast<const unsigned char*>(&record);
  std::size_t end = 0;
  Record::VisitFields(record, [&](const char* field_name, auto& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    const std::size_t offset = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) - base);
    // Rounds end up to the next multiple of the field's alignment. In SadokItem, with 4-byte ints
    // and floats, IsGross sits at 12 and ends at 13, so Exp is expected at (13 + 3) / 4 * 4 = 16.
    const std::size_t expected = (end + alignof(T) - 1) / alignof(T) * alignof(T);
    EXPECT_EQ(offset, expected) << field_name << " is not the member declared next";
    // Continues from where the field really lies, not from where it was expected, so the next
    // check measures the distance between two listed neighbours.
    end = offset + sizeof(T);
  });
  // A record's size includes padding at its end, so end is rounded up in the same way. LocFishRow
  // ends at 17 and rounds to 20; without its last field the list would end at 16 and fail against
  // a size of 20.
  EXPECT_EQ((end + alignof(Record) - 1) / alignof(Record) * alignof(Record), sizeof(Record))
      << "members declared after the last listed field";
}

// Records are named one by one, so a new record type is checked only once it has a line here. It
// must be default constructible and let VisitFields hand out its members by reference, not copies,
// since the check relies on their addresses.
TEST(FieldLists, EveryListFollowsItsRecordsDeclarations) {
  ExpectListCoversTheDeclarations<ConfigData>("ConfigData");
  ExpectListCoversTheDeclarations<Inventory>("Inventory");
  ExpectListCoversTheDeclarations<Rod>("Rod");
  ExpectListCoversTheDeclarations<Reel>("Reel");
  ExpectListCoversTheDeclarations<Nazhivka>("Nazhivka");
  ExpectListCoversTheDeclarations<Prikorm>("Prikorm");
  ExpectListCoversTheDeclarations<Lure>("Lure");
  ExpectListCoversTheDeclarations<Chair>("Chair");
  ExpectListCoversTheDeclarations<Busket>("Busket");
  ExpectListCoversTheDeclarations<Statistics>("Statistics");
  ExpectListCoversTheDeclarations<StatisticsFish>("StatisticsFish");
  ExpectListCoversTheDeclarations<Sadok>("Sadok");
  ExpectListCoversTheDeclarations<SadokItem>("SadokItem");
  ExpectListCoversTheDeclarations<Property>("Property");
  ExpectListCoversTheDeclarations<Quest>("Quest");
  ExpectListCoversTheDeclarations<CurrentTour>("CurrentTour");
  ExpectListCoversTheDeclarations<TourMember>("TourMember");
  ExpectListCoversTheDeclarations<GameMessage>("GameMessage");
  ExpectListCoversTheDeclarations<Fish>("Fish");
  ExpectListCoversTheDeclarations<Transport>("Transport");
  ExpectListCoversTheDeclarations<Location>("Location");
  ExpectListCoversTheDeclarations<LFR>("LFR");
  ExpectListCoversTheDeclarations<LocFishRow>("LocFishRow");
  ExpectListCoversTheDeclarations<LocationPoint>("LocationPoint");
}

}  // namespace
