// Pictures of catalog items and the few single pictures, and removing a
// scene object by name.

#include <stdexcept>

#include "catalogs/BusketData.h"
#include "catalogs/ChairData.h"
#include "catalogs/FD.h"
#include "catalogs/LD.h"
#include "catalogs/ND.h"
#include "catalogs/PrikormData.h"
#include "catalogs/ReelData.h"
#include "catalogs/RodData.h"
#include "catalogs/TransportData.h"
#include "engine/Engine.h"
#include "shell/GameManager.h"

namespace {

// "Fish1", "Fish2", ...: one picture per catalog row, in id order.
std::vector<std::string> PictureNames(const char* prefix, std::size_t count) {
  // A count of 3 with the prefix "Rod" gives Rod1, Rod2 and Rod3, so the picture of an id sits at
  // index id - 1. A count of 0 gives an empty table, for which PictureOf refuses every id.
  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t id = 1; id <= count; ++id) names.push_back(prefix + std::to_string(id));
  return names;
}

// The table is passed as a pointer to member, so one lookup with one set of checks serves all the
// item kinds. The result refers into the live manager's table and must not be kept beyond that
// manager's life.
const std::string& PictureOf(const std::vector<std::string> GameManager::*table, const char* what, int id) {
  GameManager* manager = GameManager::Instance.Get();
  if (manager == nullptr) throw std::logic_error(std::string("GetSprite: no game manager for the ") + what);
  const auto& pictures = manager->*table;
  // Zero needs the first test: it would pass the second, and id - 1 would then index far outside
  // the table. With 12 pictures, id 12 reads index 11 and id 13 throws.
  if (id < 1 || static_cast<std::size_t>(id) > pictures.size()) {
    throw std::out_of_range(std::string(what) + " picture: id " + std::to_string(id) + " is outside 1 to " +
                            std::to_string(pictures.size()));
  }
  return pictures[static_cast<std::size_t>(id - 1)];
}

}  // namespace

// The tables take their lengths from the catalogs once, here, so a catalog has to be filled before
// the manager is constructed.
GameManager::GameManager()
    : aImgFish(PictureNames("Fish", FD::FishArray.size())),
      aImgNazhivka(PictureNames("Bait", ND::NazhivkaArray.size())),
      aImgPrikorm(PictureNames("Groundbait", PrikormData::PrikormArray.size())),
      aImgRod(PictureNames("Rod", RodData::RodArray.size())),
      aImgReel(PictureNames("Reel", ReelData::ReelArray.size())),
      aImgLure(PictureNames("Lure", LD::LureArray.size())),
      aImgChair(PictureNames("Chair", ChairData::ChairArray.size())),
      aImgBusket(PictureNames("Busket", BusketData::BusketArray.size())),
      aImgTransport(PictureNames("Transport", TransportData::TransportArray.size())) {}

// The getters by id differ only in the table and in the word that names the kind in an error; a
// missing manager or an id out of range throws.
const std::string& GameManager::GetFishSprite(int id) { return PictureOf(&GameManager::aImgFish, "fish", id); }
const std::string& GameManager::GetBaitSprite(int id) { return PictureOf(&GameManager::aImgNazhivka, "bait", id); }
const std::string& GameManager::GetPrikormSprite(int id) {
  return PictureOf(&GameManager::aImgPrikorm, "groundbait", id);
}
const std::string& GameManager::GetLureSprite(int id) { return PictureOf(&GameManager::aImgLure, "lure", id); }
const std::string& GameManager::GetRodSprite(int id) { return PictureOf(&GameManager::aImgRod, "rod", id); }
const std::string& GameManager::GetReelSprite(int id) { return PictureOf(&GameManager::aImgReel, "reel", id); }
const std::string& GameManager::GetChairSprite(int id) { return PictureOf(&GameManager::aImgChair, "chair", id); }
const std::string& GameManager::GetBusketSprite(int id) {
  return PictureOf(&GameManager::aImgBusket, "basket", id);
}
const std::string& GameManager::GetTransportSprite(int id) {
  return PictureOf(&GameManager::aImgTransport, "transport", id);
}

// Unlike the getters by id, this one reports a missing manager or an unknown name with an empty
// string. It returns a copy, not a reference into the manager.
std::string GameManager::GetSpriteByName(std::string_view name) {
  GameManager* manager = Instance.Get();
  if (manager == nullptr) return "";
  // Names match exactly, case included, and a picture without a row here cannot be found by name.
  const std::pair<std::string_view, const std::string*> pictures[] = {
      {"sMoney", &manager->sMoney},         {"sFeeder", &manager->sFeeder},
      {"sDepthmeter", &manager->sDepthmeter}, {"sKlima", &manager->sKlima},
      {"sSPower", &manager->sSPower},       {"sSExp", &manager->sSExp},
      {"sSLuck", &manager->sSLuck},         {"sSBodrost", &manager->sSBodrost},
      {"sSAccuracy", &manager->sSAccuracy}, {"sRepairKit", &manager->sRepairKit},
      {"sTickets", &manager->sTickets},
  };
  for (const auto& [member, picture] : pictures) {
    if (member == name) return *picture;
  }
  return "";
}

namespace {

// Searches depth first, testing an object before its children, so a parent wins over a child of
// the same name. An inactive or destroyed object ends the search of its whole branch.
engine::GameObject* FindActiveNamed(engine::GameObject& object, std::string_view name) {
  if (object.IsDestroyed() || !object.ActiveSelf()) return nullptr;
  if (object.Name() == name) return &object;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (auto* found = FindActiveNamed(object.Child(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

void GameManager::FindAndRemove(std::string_view objectName) {
  auto& engine = engine::Engine::Current();
  for (std::size_t i = 0; i < engine.RootCount(); ++i) {
    if (auto* found = FindActiveNamed(engine.Root(i), objectName)) {
      engine.Destroy(*found);
      // Only the first match in root order goes, and the loop ends before it could read the roots
      // again after the destruction. Without a match nothing happens.
      return;
    }
  }
}
