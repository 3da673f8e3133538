// korvanel-cli batch: many walls from JSON Lines or CSV, one JSON line each, on all cores.
#pragma once

#include <filesystem>
#include <functional>

#include "tables/design_tables.h"

namespace korvanel {

/// Loads the tables from the folder named by --tables, or from the program's folder when empty.
using TablesLoader = std::function<DesignTables(const std::filesystem::path& folder)>;

/// Runs `korvanel-cli batch [FILE] [--csv] [--jobs N] [--full] [--tables DIR]`; `argv[0]` is
/// "batch". Returns the exit status.
int RunBatchCommand(int argc, char** argv, const TablesLoader& loadTables);

}  // namespace korvanel
