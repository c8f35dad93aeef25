#pragma once

// PrikormData: the groundbait catalog (feeder only), five kinds, and the
// species each flavour attracts. The universal groundbait attracts every
// species and has no list.

#include <array>
#include <cstddef>
#include <string>

#include "catalogs/CatalogArray.h"
#include "catalogs/FD.h"
#include "model/Gear.h"

class PrikormData {
 public:
  static constexpr int UNIVERSAL = 1;
  static constexpr int KARAMEL = 2;
  static constexpr int ANIS = 3;
  static constexpr int CHESNOK = 4;
  static constexpr int MOTYL = 5;

  static constexpr std::array<int, 19> KARAMEL_LIST = {
      FD::KARAS,          FD::KARP,           FD::GUSTERA,        FD::PLOTVA,         FD::KRASNOPERKA,    FD::PODUST,
      FD::LIN,            FD::GOLAVL,         FD::JAZ,            FD::BELY_AMUR,      FD::SAZAN,          FD::ZERK_KARP,
      FD::ZOLOTOY_KARAS,  FD::RYBEC,          FD::USACH,          FD::TOLSTOLOBIK,    FD::BUFFALO_MALR,   FD::PANCIRNIK,
      FD::DOROSOMA,
  };
  static constexpr std::array<int, 18> ANIS_LIST = {
      FD::KARAS,          FD::GUSTERA,        FD::PLOTVA,         FD::PODUST,         FD::GOLAVL,         FD::BELY_AMUR,
      FD::ZOLOTOY_KARAS,  FD::RYBEC,          FD::USACH,          FD::PODLESCHIK,     FD::TOLSTOLOBIK,    FD::SIG,
      FD::SIG_S,          FD::OMUL,           FD::KUMZHA,         FD::HERRING_P,      FD::SAURY_P,        FD::SOLE_Y,
  };
  static constexpr std::array<int, 29> CHESNOK_LIST = {
      FD::KARAS,        FD::KARP,         FD::PLOTVA,       FD::KRASNOPERKA,  FD::LIN,          FD::JAZ,
      FD::ZERK_KARP,    FD::SELD,         FD::PUZANOK,      FD::PELAD,        FD::ELEC,         FD::CHEBAK,
      FD::OKUN,         FD::ZHERECH,      FD::SUDAK,        FD::NALIM,        FD::SIG,          FD::HARIUS,
      FD::OKUN_Z,       FD::OKUN_B,       FD::OKUN_KR,      FD::OKUN_BOLR,    FD::OKUN_MALR,    FD::OKUN_PATN,
      FD::SUDAK_SV,     FD::SUDAK_KA,     FD::SHCUKA,       FD::SHAD,         FD::COD_P,
  };
  static constexpr std::array<int, 31> MOTYL_LIST = {
      FD::LESHC,        FD::GUSTERA,      FD::PLOTVA,       FD::KRASNOPERKA,  FD::OKUN,         FD::KUMZHA,
      FD::SIG,          FD::OMUL,         FD::HARIUS,       FD::KARAS,        FD::ERSH,         FD::PESKAR,
      FD::ROTAN,        FD::LAGUSHKA,     FD::BELUGA,       FD::SEVRUGA,      FD::STERLAD,      FD::OSETR,
      FD::PODLESCHIK,   FD::SOM,          FD::SOM_KANAL,    FD::SOM_OL,       FD::SOM_GOL,      FD::KRAB,
      FD::RAK,          FD::KREVETKA,     FD::KRAPPI_B,     FD::POLLOCK_A,    FD::HALIBUT,      FD::SABLEFISH,
      FD::CUKACAN,
  };

  struct Table {
    using Row = Prikorm;
    static constexpr std::size_t Count = 5;
    static constexpr const char* Label = "groundbait";
    static const std::array<Prikorm, Count>& Rows();
  };
  // Row of id i is element i - 1; Name "PRIKORM_" + the constant, Description that + "_DESC".
  static constexpr CatalogArray<Table> PrikormArray{};

  static std::string GetName(int id);
  static std::string GetDescription(int id);
};
