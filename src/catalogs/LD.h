#pragma once

// LD: the spinning lure catalog, 15 lures. Location tables name lures by these ids.

#include <array>
#include <cstddef>
#include <string>

#include "catalogs/CatalogArray.h"
#include "model/Gear.h"

class LD {
 public:
  static constexpr int VERT_1 = 1;
  static constexpr int VERT_2 = 2;
  static constexpr int VERT_3 = 3;
  static constexpr int VERT_4 = 4;
  static constexpr int VERT_5 = 5;
  static constexpr int VERT_6 = 6;
  static constexpr int KOLEB_1 = 7;
  static constexpr int KOLEB_2 = 8;
  static constexpr int KOLEB_3 = 9;
  static constexpr int KOLEB_4 = 10;
  static constexpr int KOLEB_5 = 11;
  static constexpr int SILIK_1 = 12;
  static constexpr int SILIK_2 = 13;
  static constexpr int SILIK_3 = 14;
  static constexpr int SILIK_4 = 15;

  struct Table {
    using Row = Lure;
    static constexpr std::size_t Count = 15;
    static constexpr const char* Label = "lure";
    static const std::array<Lure, Count>& Rows();
  };
  // Row of id i is element i - 1; Name is the constant itself, Description that + "_DESC".
  static constexpr CatalogArray<Table> LureArray{};

  static std::string GetName(int id);
  static std::string GetDescription(int id);
};
