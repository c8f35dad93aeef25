#pragma once

// Gear records. Each serves twice: as a row of its catalog (Name and
// Description hold translation keys, InvId 0, nothing selected) and as an item
// the player owns (Name and Description hold display copies in the current
// language, refreshed from the catalog row by Id).
//
// Field order is the save file's member order; VisitFields is the one place
// that order is written for the save file's writer and reader.

#include <cstdint>
#include <string>

class Rod {
 public:
  std::int32_t Id = 0;
  std::int32_t InvId = 0;
  std::int32_t Type = 0;  // RodData::TypeFeeder, TypePoplavok or TypeSpinning
  std::string Name;
  std::string Description;
  float BasePrice = 0;
  float Iznos = 0;  // wear, percent
  float CountSmall = 0;
  float CountBig = 0;
  bool Selected = false;
  std::int32_t ShopId = 0;  // non-zero marks a premium row

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("InvId", self.InvId);
    v("Type", self.Type);
    v("Name", self.Name);
    v("Description", self.Description);
    v("BasePrice", self.BasePrice);
    v("Iznos", self.Iznos);
    v("CountSmall", self.CountSmall);
    v("CountBig", self.CountBig);
    v("Selected", self.Selected);
    v("ShopId", self.ShopId);
  }
  bool operator==(const Rod&) const = default;
};

class Reel {
 public:
  std::int32_t Id = 0;
  std::int32_t InvId = 0;
  std::string Name;
  std::string Description;
  float BasePrice = 0;
  float Power = 0;
  float Iznos = 0;
  float CountSmall = 0;
  float CountBig = 0;
  // One reel may be in use on several rod types at once.
  bool SelectedFeeder = false;
  bool SelectedPop = false;
  bool SelectedSpin = false;
  std::int32_t ShopId = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("InvId", self.InvId);
    v("Name", self.Name);
    v("Description", self.Description);
    v("BasePrice", self.BasePrice);
    v("Power", self.Power);
    v("Iznos", self.Iznos);
    v("CountSmall", self.CountSmall);
    v("CountBig", self.CountBig);
    v("SelectedFeeder", self.SelectedFeeder);
    v("SelectedPop", self.SelectedPop);
    v("SelectedSpin", self.SelectedSpin);
    v("ShopId", self.ShopId);
  }
  bool operator==(const Reel&) const = default;
};

// A bait kind; BasePrice is the price of one piece.
class Nazhivka {
 public:
  std::int32_t Id = 0;
  std::int32_t InvId = 0;
  std::string Name;
  float BasePrice = 0;
  std::int32_t Count = 0;
  bool SelectedFeeder = false;
  bool SelectedPop = false;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("InvId", self.InvId);
    v("Name", self.Name);
    v("BasePrice", self.BasePrice);
    v("Count", self.Count);
    v("SelectedFeeder", self.SelectedFeeder);
    v("SelectedPop", self.SelectedPop);
  }
  bool operator==(const Nazhivka&) const = default;
};

// A groundbait kind (feeder only); BasePrice is the price of one portion.
class Prikorm {
 public:
  std::int32_t Id = 0;
  std::int32_t InvId = 0;
  std::string Name;
  std::string Description;
  float BasePrice = 0;
  std::int32_t Count = 0;
  bool Selected = false;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("InvId", self.InvId);
    v("Name", self.Name);
    v("Description", self.Description);
    v("BasePrice", self.BasePrice);
    v("Count", self.Count);
    v("Selected", self.Selected);
  }
  bool operator==(const Prikorm&) const = default;
};

class Lure {
 public:
  std::int32_t Id = 0;
  std::int32_t InvId = 0;
  std::string Name;
  std::string Description;
  float BasePrice = 0;
  bool Selected = false;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("InvId", self.InvId);
    v("Name", self.Name);
    v("Description", self.Description);
    v("BasePrice", self.BasePrice);
    v("Selected", self.Selected);
  }
  bool operator==(const Lure&) const = default;
};

class Chair {
 public:
  std::int32_t Id = 0;
  std::string Name;
  float BasePrice = 0;
  std::int32_t ComfortType = 0;  // higher comfort, slower fatigue
  bool Selected = false;
  std::int32_t ShopId = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("Name", self.Name);
    v("BasePrice", self.BasePrice);
    v("ComfortType", self.ComfortType);
    v("Selected", self.Selected);
    v("ShopId", self.ShopId);
  }
  bool operator==(const Chair&) const = default;
};

// The keepnet basket; Lenght is the capacity value the keepnet capacity is computed from.
class Busket {
 public:
  std::int32_t Id = 0;
  std::string Name;
  float BasePrice = 0;
  std::int32_t Lenght = 0;
  bool Selected = false;
  std::int32_t ShopId = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("Name", self.Name);
    v("BasePrice", self.BasePrice);
    v("Lenght", self.Lenght);
    v("Selected", self.Selected);
    v("ShopId", self.ShopId);
  }
  bool operator==(const Busket&) const = default;
};
