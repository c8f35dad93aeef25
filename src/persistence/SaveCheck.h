#pragma once

// The record check: what a save record must hold for the game to play it
// without crashing or reading outside a table. It accepts every value the
// game itself writes (a stay that ran out is negative, a store sold empty
// holds 0) and refuses only ids outside their catalogs, missing members,
// negative counts, numbers that are not numbers and stays no one can pay for.
//
// A record from the cloud that fails is refused whole (CheckOutsideRecord); a
// local save file's record is repaired field by field (RepairRecord), each
// field that fails taking its safe value, so a bad field costs that field and
// not the player.

#include <string>
#include <vector>

#include "model/ConfigData.h"

namespace persistence {

// One field the check refused and the value put in its place.
struct FieldRepair {
  std::string field;    // its path in the record: "UserInventory.aNazhivka[0].Count"
  std::string found;    // the value found, as text
  std::string used;     // the safe value now in its place, as text
  std::string problem;  // why it was refused, in a line
};

// Why a record cannot be played as it is, or "" when it can: the first field
// the check refuses.
std::string CheckOutsideRecord(const ConfigData& data);

// Gives every field the check refuses its safe value, in record order, and
// returns what it changed (empty for a record the check accepts). A repaired
// record passes the check.
std::vector<FieldRepair> RepairRecord(ConfigData& data);

}  // namespace persistence
