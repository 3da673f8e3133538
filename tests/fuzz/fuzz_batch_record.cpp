// Fuzz target: one batch record. The first byte chooses JSON or CSV (bit 0; for CSV the first line
// is the header and the rest the row) and the output (bit 1: a CSV row). Every record gives one
// line of JSON with its status, or one CSV row, and the same output a second time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "cli/batch_record.h"
#include "fuzz_check.h"
#include "shipped_tables.h"

using korvanel::FuzzCheck;

namespace {

// The lines read back with numbers as long doubles, which hold the extended values written.
using ReadJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, long double>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool csv = (data[0] & 1u) != 0;
  const auto output =
      (data[0] & 2u) != 0 ? korvanel::BatchOutput::Csv : korvanel::BatchOutput::JsonLines;
  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::optional<korvanel::CsvColumns> columns;
  if (csv) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    columns.emplace(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  const korvanel::CsvColumns* header = columns ? &*columns : nullptr;
  std::string first;
  korvanel::WriteBatchRecord(2, input, header, korvanel::ShippedTables(), true, first, output);
  std::string second;
  korvanel::WriteBatchRecord(2, input, header, korvanel::ShippedTables(), true, second, output);
  FuzzCheck(first == second, "two runs of the same record differ");
  if (output == korvanel::BatchOutput::Csv) {
    FuzzCheck(first.rfind("2,", 0) == 0 && first.back() == '\n', "a CSV row without its record");
    return 0;
  }
  FuzzCheck(!first.empty() && first.back() == '\n' && first.find('\n') == first.size() - 1,
            "a record gave other than one line");
  // The line holds extended values, as read from the texts, which a double cannot always hold.
  const ReadJson object = ReadJson::parse(first, nullptr, false);
  FuzzCheck(object.is_object(), "a record's line is not a JSON object");
  FuzzCheck(object["record"] == 2, "the record's line number changed");
  const std::string status = object.value("status", "");
  FuzzCheck(
      status == "reported" || status == "rejected" || status == "error" || status == "invalid",
      "an unknown status");
  return 0;
}
