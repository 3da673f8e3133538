// The load conditions as command-line options, read into LoadConditions.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "calc/cases/load_conditions.h"
#include "records/load_texts.h"

namespace korvanel {

/// The texts of the load options as given; empty for an option not given.
struct LoadOptions {
  std::optional<std::string> standard, surcharge, surchargeDeduction, fenceLoad, fenceHeight;
  std::optional<std::string> zoneFactor, groundType, surchargeInSeismic, waterBack, waterFront;
  std::optional<std::string> foundationPhi, foundationC, foundationGamma, foundationGround;
  std::optional<std::string> bearingEmbedment;
  std::optional<std::string> earthMethod, slope, slopeHeight, backFace, wallFriction;
  std::optional<std::string> earth;  ///< the file of the backfill's earth object
  bool seismic = false;

  /// Whether any load condition was given: only then are the cases made.
  bool Given() const;
};

/// Adds --standard, --surcharge, … --water-front, --foundation-phi … --bearing-embedment,
/// --earth-method … --wall-friction and --earth, whose texts land in `options`.
void AddLoadOptions(CLI::App& app, LoadOptions& options);

/// A load option whose text is no value of its kind; the text names the option.
class LoadOptionError : public Error {
 public:
  using Error::Error;
};

/// The load conditions of the options (those of `base` for the options not given; each backfill
/// condition given, by an option or the --earth file, replaces the base's for it); a text that is
/// not a number (or not yes/no), an --earth file that is no earth object or one that gives a
/// condition an option gives too raises LoadOptionError naming the option; an --earth file that
/// cannot be read raises EarthFileError. Ranges are not checked here.
LoadConditions ReadLoadOptions(const LoadOptions& options, LoadConditions base = {});

/// The options given as the load texts of an input file, by key (yes/no as "true" or "false"), for
/// options that ReadLoadOptions has read.
LoadTexts LoadOptionTexts(const LoadOptions& options);

}  // namespace korvanel
