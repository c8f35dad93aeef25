/*
 * Throws for a level past 501; being non-constexpr, it makes a bad constant index a compile error.
 */
#include "catalogs/ExpData.h"

#include <stdexcept>
#include <string>

void ExpLevelList::ThrowOutOfRange(std::size_t level) {
  throw std::out_of_range("experience list: level " + std::to_string(level) + " is outside 0 to " +
                          std::to_string(Count - 1));
}
