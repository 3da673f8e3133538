// Splitting CSV text by the common rules (commas, double quotes, doubled quotes inside them).
#include "records/csv_record.h"

#include <set>

#include "records/earth_texts.h"
#include "records/section_texts.h"

namespace korvanel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutLineEnd(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

bool CsvRecordIsOpen(std::string_view text) {
  bool quoted = false;
  for (char ch : text) {
    if (ch == '"') quoted = !quoted;
  }
  return quoted;
}

std::vector<std::string> SplitCsvRecord(std::string_view text) {
  text = WithoutLineEnd(text);
  std::vector<std::string> fields(1);
  std::size_t i = 0;
  while (i <= text.size()) {
    std::string& field = fields.back();
    if (i < text.size() && text[i] == '"') {
      ++i;
      for (;;) {
        if (i >= text.size()) throw RecordError("引用符が閉じていません");
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
      if (i < text.size() && text[i] != ',') throw RecordError("閉じた引用符の後に文字があります");
    } else {
      while (i < text.size() && text[i] != ',') field += text[i++];
    }
    if (i >= text.size()) break;
    ++i;  // the comma
    fields.emplace_back();
  }
  return fields;
}

CsvColumns::CsvColumns(std::string_view headerRow) {
  if (headerRow.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    headerRow.remove_prefix(kByteOrderMark.size());
  }
  try {
    names_ = SplitCsvRecord(headerRow);
  } catch (const RecordError& error) {
    error_ = std::string("見出しの行が読めません: ") + error.what();
    return;
  }
  std::set<std::string> seen;
  for (std::string& name : names_) {
    // Blanks around a name are a common artefact of hand-made headers.
    const std::size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? ""
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
    const std::string quoted = QuotedExcerpt(name);
    if (name != "id" && name != kEarthKey && !IsCaseKey(name) && BoxOfOption(name) == nullptr) {
      error_ = "見出しに不明な名前 " + quoted + " があります";
      return;
    }
    if (!seen.insert(name).second) {
      error_ = "見出しに名前 " + quoted + " が重複しています";
      return;
    }
  }
}

InputRecord CsvColumns::Record(std::string_view row) const {
  if (!error_.empty()) throw RecordError(error_);
  // A NUL byte is told as in a JSON record, not as a text that no box can hold.
  RefuseNul(row);
  const std::vector<std::string> fields = SplitCsvRecord(row);
  InputRecord record;
  // The id is kept where its column is there, so that a row with a field too many or too few
  // can still be found.
  for (std::size_t i = 0; i < names_.size() && i < fields.size(); ++i) {
    if (names_[i] == "id") record.id = QuotedText(fields[i]);
  }
  if (fields.size() != names_.size()) {
    throw RecordError("フィールドの数が見出しと違います（見出し" + std::to_string(names_.size()) +
                          "、この行" + std::to_string(fields.size()) + "）",
                      record.id);
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (names_[i] == "id") continue;
    if (IsCaseKey(names_[i]) || names_[i] == kEarthKey) {
      // An empty field leaves the condition out, as a row without it would.
      if (!fields[i].empty()) record.loads[names_[i]] = fields[i];
      continue;
    }
    record.boxes[std::string(BoxOfOption(names_[i])->name)] = fields[i];
  }
  return record;
}

}  // namespace korvanel
