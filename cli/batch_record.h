// One record of the batch command: read, computed and written as one line of JSON.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/tables/design_tables.h"
#include "digest/file_digest.h"
#include "io/standard_cache.h"
#include "records/csv_record.h"

namespace korvanel {

/// How a record turned out, as the batch's summary counts it.
enum class RecordStatus { Reported, Rejected, Error, Invalid };
/// How many statuses there are, for the counts kept by status.
inline constexpr std::size_t kRecordStatusCount =
    static_cast<std::size_t>(RecordStatus::Invalid) + 1;

/// What the summary needs of one record.
struct RecordSummary {
  RecordStatus status = RecordStatus::Invalid;
  bool passes = false;  ///< every verdict OK
};

/// What a record is written as: one JSON object a line, or one CSV row.
enum class BatchOutput { JsonLines, Csv };

/// The case ids of the shipped standards, each with a column of its verdict in the CSV output.
inline constexpr const char* kCaseColumns[] = {
    "normal", "normal-unloaded", "medium", "medium-unloaded",
    "large",  "large-unloaded",  "level1", "level1-unloaded"};

/// The header row of the CSV output, with its line break: record, id, status, error, the verdicts,
/// the summary values, the verdict of the load cases ("cases"), one "case:ID" per kCaseColumns, and
/// per member (stem, heel, toe) its arrangement "section:MEMBER" and largest stress ratio
/// "ratio:MEMBER", then the cases' bearing method "bearingMethod" and per kCaseColumns its bearing
/// value and limit and its greatest reaction and limit ("bearing:ID", "bearingLimit:ID",
/// "maxReaction:ID", "maxReactionLimit:ID").
std::string BatchCsvHeader();

/// Reads one record (a JSON object, or a CSV row under `columns` when given), computes it and
/// appends its output (an object, or a CSV row; `full` adds the --json object's keys to an object)
/// and a line break to `out`. `line` is where the record starts. A record with load conditions
/// takes its standard from `standards` (without one, the record ends in an error) and adds its
/// load cases as --json does; `full` gives `tableFiles` as the --json object's `tables`.
RecordSummary WriteBatchRecord(std::size_t line, std::string_view text, const CsvColumns* columns,
                               const DesignTables& tables, bool full, std::string& out,
                               BatchOutput output = BatchOutput::JsonLines,
                               StandardCache* standards = nullptr,
                               const std::vector<TableFileDigest>& tableFiles = {});

}  // namespace korvanel
