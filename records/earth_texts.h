// Earth texts: the backfill's `earth` object of records and input files, or of a file of its own,
// read into the load conditions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/cases/load_conditions.h"

namespace korvanel {

/// The key of the backfill's object: beside the load keys of a record, at the top of an input
/// file, a column of a CSV row (its JSON text).
inline constexpr const char* kEarthKey = "earth";

/// The keys of an earth object.
inline constexpr const char* kEarthObjectKeys[] = {"method",     "surface",  "beyond",
                                                   "slopeRatio", "backFace", "wallFriction",
                                                   "cohesion",   "strips",   "application"};

/// A key of the earth object and a load key that gives the same condition: a record or a file
/// may give only one of them.
struct EarthTwin {
  const char* earthKey;
  const char* loadKey;
};
inline constexpr EarthTwin kEarthTwins[] = {
    {"method", "earthMethod"},     {"surface", "slope"},      {"surface", "slopeHeight"},
    {"beyond", "slope"},           {"beyond", "slopeHeight"}, {"slopeRatio", "slope"},
    {"slopeRatio", "slopeHeight"}, {"backFace", "backFace"},  {"wallFriction", "wallFriction"}};

/// Whether `key` is the earth object's or a load key of the backfill that it may give as well
/// (those the load conditions dialog does not hold).
bool IsBackfillKey(std::string_view key);

/// Applies the earth object of the JSON `text` over `loads`: each condition it gives replaces
/// what `loads` had for it (its `surface` or `beyond` the slope and its height, its `slopeRatio`
/// the slope, its height and the surface); null is a condition not given. Returns the keys it
/// gives. `prefix` leads each key in the messages ("earth." in a record, "" in a file of its own).
/// A text that is no such object (no JSON, an unknown or repeated key, `surface` or `beyond` beside
/// `slopeRatio`) or a value that is no value of its key raises RecordError naming the key and the
/// value; ranges are left to FailedLoadChecks.
std::vector<std::string> ReadEarthText(std::string_view text, std::string_view prefix,
                                       LoadConditions& loads);

/// The earth object's JSON text (compact, as a record keeps it) indented as an input file writes
/// its objects, each nested line `indent` spaces further in.
std::string IndentedEarthText(std::string_view text, int indent);

}  // namespace korvanel
