#pragma once

// The short keys and float cuts of the compact save text. Both tables are the
// file format: changing a row, or the order of the rows, breaks every save.

#include <array>
#include <string_view>

namespace persistence {

struct KeyRename {
  std::string_view longKey;
  std::string_view shortKey;
};

// Applied in this order in both directions. No short key equals a field name,
// so one rename never feeds another.
inline constexpr std::array<KeyRename, 94> kKeyRenames = {{
    {"Description", "D"},
    {"Name", "N"},
    {"Selected", "S"},
    {"CountSmall", "CS"},
    {"CountBig", "CB"},
    {"ShopId", "SI"},
    {"Iznos", "I"},
    {"InvId", "II"},
    {"SelectedFeeder", "SF"},
    {"SelectedPop", "SP"},
    {"SelectedSpin", "SS"},
    {"Count", "C"},
    {"FishId", "FI"},
    {"MaxLength", "ML"},
    {"FishLenght", "FL"},
    {"BasePrice", "BP"},
    {"PlayFabId", "PF"},
    {"UserLevel", "ULv"},
    {"UserCurrentBase", "UCB"},
    {"UserCurrentWorld", "UCW"},
    {"UserExp", "UE"},
    {"UserMoney", "UM"},
    {"UserLanguage", "UL"},
    {"UserSound", "US"},
    {"UserMusic", "UMu"},
    {"UserVibrate", "UV"},
    {"UserColorDot", "UCD"},
    {"UserPullBtnCenter", "UPC"},
    {"UserBtnSpinSpeed", "USS"},
    {"UserMetricSystem", "UMS"},
    {"UserAds", "UA"},
    {"UserRatedUs", "URU"},
    {"UserTutorial", "UT"},
    {"UserTiredness", "UTi"},
    {"UserInventory", "UI"},
    {"HasDepthmeter", "HD"},
    {"HasKlima", "HK"},
    {"iSoupPower", "iSP"},
    {"iSoupExp", "iSE"},
    {"iSoupLuck", "iSL"},
    {"iSoupBodrost", "iSB"},
    {"iSoupAccuracy", "iSA"},
    {"iTickets3", "iT3"},
    {"iTickets4", "iT4"},
    {"iTickets6", "iT6"},
    {"iTickets7", "iT7"},
    {"iTickets8", "iT8"},
    {"iTickets9", "iT9"},
    {"UserStatistics", "USs"},
    {"iTotalFishCount", "iTFC"},
    {"iTotalFishReleased", "iTFR"},
    {"iTotalPearls", "iTP"},
    {"aFishStatistics", "aFS"},
    {"UserSadok", "USa"},
    {"FishLenghtSum", "FLS"},
    {"IsGross", "IG"},
    {"UserCarTrunk", "UCT"},
    {"UserProperty", "UP"},
    {"TransportId", "TI"},
    {"HouseLocationIds", "HLI"},
    {"UserTripEndTimeList", "UTE"},
    {"UserSPowerEndTime", "USP"},
    {"UserSExpEndTime", "USE"},
    {"UserSLuckEndTime", "USL"},
    {"UserSBodrostEndTime", "USB"},
    {"UserSAccuracyEndTime", "USA"},
    {"UserQuest", "UQ"},
    {"BaseId", "BI"},
    {"TargetFish", "TF"},
    {"TargetMinLenght", "TML"},
    {"TargetCount", "TC"},
    {"PrizeMoney", "PM"},
    {"UserRepairKitCount", "URK"},
    {"UserPrizeFish", "UPF"},
    {"UserPrizeCount", "UPCo"},
    {"UserPrizeQuest", "UPQ"},
    {"UserPrizePearls", "UPP"},
    {"UserPrizeOnline", "UPO"},
    {"UserPrizeRelease", "UPR"},
    {"UserQuestCount", "UQC"},
    {"UserKladCount", "UKC"},
    {"UserKladSum", "UKS"},
    {"UserGDPRConfirmed", "UGD"},
    {"UserVideoAdsCnt", "UVA"},
    {"FishingDepth", "FD"},
    {"FishingSpeed", "FS"},
    {"BonusDay", "BD"},
    {"BonusAmount", "BA"},
    {"SkillFastRod", "SFR"},
    {"SkillEkonomy", "SE"},
    {"SkillSadok", "SSa"},
    {"SkillPearls", "SPe"},
    {"HasAirplan", "HA"},
    {"OfferId", "OI"}
}};

struct FloatCut {
  std::string_view key;  // as written in the compact text (short key where there is one)
  int length;            // 3 keeps two digits after the point, 2 keeps one
};

// Cut in this order; none of these keys is the last member of its object.
inline constexpr std::array<FloatCut, 9> kFloatCuts = {{
    {"I", 3}, {"CS", 3}, {"CB", 3}, {"ML", 2}, {"FL", 2}, {"UM", 3}, {"UTi", 2}, {"Power", 2}, {"FD", 2},
}};

// The key a field is written under in the compact text: its short key, or the
// field name itself when it keeps its long name.
std::string_view CompactKeyOf(std::string_view fieldName);

// The cut length for a key of the compact text, 0 when its value is not cut.
int CutLengthOf(std::string_view compactKey);

}  // namespace persistence
