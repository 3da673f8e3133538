// CliHost: the run's four operations for the command line; boxes from options, lines kept.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "calc/host.h"

namespace korvanel {

/// Box texts come from the command line; messages and report lines are collected.
class CliHost : public Host {
 public:
  explicit CliHost(std::map<std::string, std::string, std::less<>> boxTexts)
      : boxTexts_(std::move(boxTexts)) {}

  std::string BoxText(std::string_view boxName) override;
  void ShowMessage(const std::string& text) override { messages_.push_back(text); }
  void ClearReport() override {
    lines_.clear();
    cleared_ = true;
  }
  void AddLine(std::string_view text) override { lines_.emplace_back(text); }

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<std::string>& messages() const { return messages_; }
  /// Whether the run got as far as clearing the report.
  bool cleared() const { return cleared_; }

 private:
  std::map<std::string, std::string, std::less<>> boxTexts_;
  std::vector<std::string> lines_;
  std::vector<std::string> messages_;
  bool cleared_ = false;
};

}  // namespace korvanel
