// Load condition texts: the `loads` keys of records and input files, read into LoadConditions.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "calc/cases/load_conditions.h"

namespace korvanel {

/// The keys of the load conditions, in the order of the conditions.
inline constexpr const char* kLoadKeys[] = {
    "standard",           "surcharge",       "surchargeDeduction", "fenceLoad",
    "fenceHeight",        "seismic",         "zoneFactor",         "groundType",
    "surchargeInSeismic", "waterBack",       "waterFront",         "foundationPhi",
    "foundationC",        "foundationGamma", "foundationGround",   "bearingEmbedment",
    "earthMethod",        "slope",           "slopeHeight",        "backFace",
    "wallFriction"};

/// Whether `key` names a load condition.
bool IsLoadKey(std::string_view key);

/// The load conditions as given, by key: numbers as their texts, yes/no as "true" or "false".
/// A key left out keeps its default.
using LoadTexts = std::map<std::string, std::string>;

/// The load conditions of `texts` (the defaults for the keys not given), with the backfill's
/// object under "earth" (its JSON text). A text that is no value of its key, or an earth object
/// that gives a condition a load key gives too, raises RecordError naming the key; ranges are left
/// to FailedLoadChecks.
LoadConditions ReadLoadTexts(const LoadTexts& texts);

}  // namespace korvanel
