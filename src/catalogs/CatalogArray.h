#pragma once

// CatalogArray: the read-only row array of a catalog.
//
// The rows are built by the catalog's Rows() function into a function-local
// static on first use, so any static table, built in any order, may read a
// catalog. The array object itself is an empty constant, so the catalog's
// static member needs no initialisation of its own.
//
// Reading past the catalog is a program fault and throws std::out_of_range:
// operator[] takes an index (id - 1), ById a 1-based id.
//
// Rows: a class with
//   using Row = ...;
//   static constexpr std::size_t Count = ...;
//   static constexpr const char* Label = "...";  // for error messages
//   static const std::array<Row, Count>& Rows();

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

template <class Rows>
class CatalogArray {
 public:
  using Row = typename Rows::Row;
  using const_iterator = typename std::array<Row, Rows::Count>::const_iterator;

  static constexpr std::size_t size() { return Rows::Count; }

  const Row& operator[](std::size_t index) const {
    if (index >= Rows::Count) {
      throw std::out_of_range(std::string(Rows::Label) + " catalog: index " + std::to_string(index) +
                              " is outside 0 to " + std::to_string(Rows::Count - 1));
    }
    return Rows::Rows()[index];
  }

  // The row of a 1-based catalog id.
  const Row& ById(int id) const {
    if (id < 1 || static_cast<std::size_t>(id) > Rows::Count) {
      throw std::out_of_range(std::string(Rows::Label) + " catalog: id " + std::to_string(id) +
                              " is outside 1 to " + std::to_string(Rows::Count));
    }
    return Rows::Rows()[static_cast<std::size_t>(id) - 1];
  }

  const_iterator begin() const { return Rows::Rows().begin(); }
  const_iterator end() const { return Rows::Rows().end(); }
  const Row& front() const { return Rows::Rows().front(); }
  const Row& back() const { return Rows::Rows().back(); }
};
