// The catalogs' text lookups: the current language's text of a row's key.
// Kept apart from the row tables so that reading rows needs no text lookup.

#include <string>

#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "shell/GameManager.h"

std::string ND::GetName(int id) { return GameManager::GetTranslate(NazhivkaArray.ById(id).Name); }

std::string PrikormData::GetName(int id) { return GameManager::GetTranslate(PrikormArray.ById(id).Name); }
std::string PrikormData::GetDescription(int id) {
  return GameManager::GetTranslate(PrikormArray.ById(id).Description);
}

std::string LD::GetName(int id) { return GameManager::GetTranslate(LureArray.ById(id).Name); }
std::string LD::GetDescription(int id) { return GameManager::GetTranslate(LureArray.ById(id).Description); }

std::string RodData::GetName(int id) { return GameManager::GetTranslate(RodArray.ById(id).Name); }
std::string RodData::GetDescription(int id) { return GameManager::GetTranslate(RodArray.ById(id).Description); }

std::string ReelData::GetName(int id) { return GameManager::GetTranslate(ReelArray.ById(id).Name); }
std::string ReelData::GetDescription(int id) { return GameManager::GetTranslate(ReelArray.ById(id).Description); }
