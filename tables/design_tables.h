// The design tables: five bar sizes and the bearing-capacity factors for 0 to 40 degrees.
#pragma once

#include <array>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "calc/real.h"

namespace korvanel {

/// The bars of "at.txt": name, area of one bar (cm²) and perimeter of one bar (cm).
struct BarTable {
  std::array<std::string, 5> atcm1;           ///< names, printed only
  std::array<std::array<Real, 2>, 5> atcm{};  ///< area, perimeter
};

/// The factors of "huku.txt": row i for i degrees; columns angle, Nc, Nr (Nγ), Nq.
struct BearingFactorTable {
  std::array<std::array<Real, 4>, 41> fnn{};
};

/// Both tables, as a run reads them, and the files they were read from.
struct DesignTables {
  BarTable bars;
  BearingFactorTable factors;
  std::filesystem::path barFile;     ///< the "at.txt" that was read
  std::filesystem::path factorFile;  ///< the "huku.txt" that was read
};

/// The folder of the program file.
std::filesystem::path ProgramFolder(const std::filesystem::path& programFile);

/// Where a program looks for its table files, in this order: its own folder (a build
/// folder, or the user's own tables), then ../share/korvanel beside it (an installed package).
std::vector<std::filesystem::path> TableFolders(const std::filesystem::path& programFolder);

/// Loads "at.txt" and then "huku.txt", each from the first of `folders` that holds it.
/// A missing file raises MissingTableError ("at.txt file not found." first, then the
/// files looked for); a bad line raises TableError. Nothing partly filled is ever returned.
DesignTables LoadDesignTables(const std::vector<std::filesystem::path>& folders);

/// Loads both files from `folder` alone.
DesignTables LoadDesignTables(const std::filesystem::path& folder);

/// Reads the five bar lines of the text of an "at.txt"; a bad line raises TableError.
BarTable ReadBarTable(std::istream& in);

/// Reads the 41 factor lines of the text of a "huku.txt"; a bad line raises TableError.
BearingFactorTable ReadFactorTable(std::istream& in);

/// The factors for an angle in degrees: rounded to a whole degree (ties to even), 0 to 40.
Real LookupNc(const BearingFactorTable& table, Real phi);
Real LookupNr(const BearingFactorTable& table, Real phi);
Real LookupNq(const BearingFactorTable& table, Real phi);

}  // namespace korvanel
