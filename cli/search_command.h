// `korvanel-cli search`: the lightest wall that passes every check over a grid of four dimensions.
#pragma once

#include "cli/command_line.h"

namespace korvanel {

/// Runs `korvanel-cli search` with the arguments after the program's name (argv[0] is "search"),
/// the tables from `loadTables`. Returns the exit status: 0 a wall passes, 1 none does, 3 a table
/// error, 4 a file not written, 64 a usage error, 70 an internal error, 130 interrupted (the best
/// so far printed).
int SearchCommand(int argc, char** argv, const TablesLoader& loadTables);

}  // namespace korvanel
