/*
 * Records the player's chosen transport and the ids of locations where they own a house, with
 * VisitFields naming both fields.
 */
#pragma once

#include <cstdint>
#include <vector>

class Property {
 public:
  std::int32_t TransportId = 0;  // transport catalog id; 0 when the player walks
  std::vector<std::int32_t> HouseLocationIds;

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("TransportId", self.TransportId);
    v("HouseLocationIds", self.HouseLocationIds);
  }
  bool operator==(const Property&) const = default;
};
