#pragma once

#include <cstdint>
#include <string>

// One row of the transport catalog.
class Transport {
 public:
  std::int32_t Id = 0;
  std::string Name;         // translation key
  std::string Description;  // translation key
  std::int32_t Price = 0;
  std::int32_t ShopId = 0;  // non-zero marks a premium row

  template <class Self, class V>
  static void VisitFields(Self& self, V&& v) {
    v("Id", self.Id);
    v("Name", self.Name);
    v("Description", self.Description);
    v("Price", self.Price);
    v("ShopId", self.ShopId);
  }
  bool operator==(const Transport&) const = default;
};
