// The input boxes, their defaults and the thirteen range checks.
#include "calc/inputs.h"

#include "calc/number_parser.h"

namespace korvanel {

const std::vector<InputBox>& InputBoxes() {
  static const std::vector<InputBox> boxes = {
      {"me_fai", 30.0L, "30", "phi", "99;0;_"},       {"me_ka", 0.4L, "0.40", "ka", "\\0\\.99;1;_"},
      {"me_myu", 0.4L, "0.40", "mu", "\\0\\.99;1;_"}, {"me_c", 0.0L, "0", "c", "99;0;_"},
      {"me_gm", 17.0L, "17", "gamma", "99;0;_"},      {"me_cg", 24.0L, "24", "gamma-c", "99;0;_"},
      {"me_hd", 3000.0L, "3000", "hd", "9999;0;_"},   {"me_l1", 2000.0L, "2000", "l1", "9999;0;_"},
      {"me_l2", 2000.0L, "2000", "l2", "9999;0;_"},   {"me_l3", 300.0L, "300", "l3", "9999;0;_"},
      {"me_t1", 250.0L, "250", "t1", "9999;0;_"},     {"me_t2", 250.0L, "250", "t2", "9999;0;_"},
      {"me_t3", 250.0L, "250", "t3", "9999;0;_"},
  };
  return boxes;
}

const InputBox* BoxOfOption(std::string_view option) {
  for (const InputBox& box : InputBoxes()) {
    if (box.option == option) return &box;
  }
  return nullptr;
}

std::string_view StartText(std::string_view boxName) {
  for (const InputBox& box : InputBoxes()) {
    if (box.name == boxName) return box.startText;
  }
  return {};
}

Real ReadValue(std::string_view text, Real defaultValue) {
  const std::optional<Real> value = ParseNumber(text);
  return value ? *value : defaultValue;
}

void ReadInputs(const BoxTexts& texts, CalcState& s) {
  const auto& boxes = InputBoxes();
  auto read = [&](std::size_t index) {
    const auto found = texts.find(boxes[index].name);
    const std::string_view text = found != texts.end() ? found->second : boxes[index].startText;
    return ReadValue(text, boxes[index].defaultValue);
  };
  s.phi = read(0);
  s.phiRad = s.phi * kDegree;
  s.Ka = read(1);
  s.mu = read(2);
  s.c = read(3);
  s.gamma = read(4);
  s.gammaC = read(5);
  s.Hd = read(6) / 1000.0L;
  s.L1 = read(7) / 1000.0L;
  s.L2 = read(8) / 1000.0L;
  s.L3 = read(9) / 1000.0L;
  s.t1 = read(10) / 1000.0L;
  s.t2 = read(11) / 1000.0L;
  s.t3 = read(12) / 1000.0L;
  s.B = (s.L1 + s.t2) + s.L2;
}

std::vector<FailedCheck> FailedRangeChecks(const CalcState& s) {
  struct Check {
    const char* box;
    Real quantity;
    long double low, high;
    const char* message;
  };
  const Check checks[] = {
      {"me_t1", s.t1 * 1000.0L, 120.0L, 5000.0L, "t1に120以上を入力してください。"},
      {"me_t2", s.t2 * 1000.0L, 120.0L, 5000.0L, "t2に120以上を入力してください。"},
      {"me_t3", s.t3 * 1000.0L, 200.0L, 5000.0L, "t3に200以上を入力してください。"},
      {"me_l3", s.L3 * 1000.0L, 0.0L, 5000.0L, "L3に0以上を入力してください。"},
      {"me_l1", s.L1 * 1000.0L, 0.0L, 50000.0L, "L1に0以上を入力してください。"},
      {"me_l2", s.L2 * 1000.0L, 0.0L, 50000.0L, "L2に0以上を入力してください。"},
      {"me_hd", s.Hd * 1000.0L, 500.0L, 50000.0L, "Hdに500以上を入力してください。"},
      {"me_cg", s.gammaC, 10.0L, 40.0L, "ｺﾝｸﾘｰﾄ単位重量に10以上40以下を入力してください。"},
      {"me_c", s.c, 0.0L, 40.0L, "粘着力cに0以上40以下を入力してください。"},
      {"me_fai", s.phi, 5.0L, 45.0L, "φ(ファイ)に5以上45以下を入力してください。"},
      {"me_gm", s.gamma, 5.0L, 30.0L, "γ(ガンマ)に5以上30以下を入力してください。"},
      {"me_ka", s.Ka, 0.05L, 0.7L, "Kaに0.05以上0.7以下を入力してください。"},
      {"me_myu", s.mu, 0.0L, 1.0L, "μに0以上1以下を入力してください。"},
  };
  std::vector<FailedCheck> failed;
  for (const Check& check : checks) {
    if (check.quantity < check.low || check.quantity > check.high) {
      failed.push_back({check.box, check.message});
    }
  }
  return failed;
}

std::vector<std::string> FailedChecks(const CalcState& s) {
  std::vector<std::string> messages;
  for (FailedCheck& check : FailedRangeChecks(s)) messages.push_back(std::move(check.message));
  return messages;
}

WallShape ClassifyShape(Real L1, Real L2) {
  WallShape shape = WallShape::wsBothSlabs;
  if (L1 <= 0.01L) shape = WallShape::wsToeOnly;
  if (L2 <= 0.01L) shape = WallShape::wsHeelOnly;
  if (L1 <= 0.01L && L2 <= 0.01L) shape = WallShape::wsStemOnly;
  return shape;
}

const char* ShapeName(WallShape shape) {
  switch (shape) {
    case WallShape::wsBothSlabs:
      return "wsBothSlabs";
    case WallShape::wsToeOnly:
      return "wsToeOnly";
    case WallShape::wsHeelOnly:
      return "wsHeelOnly";
    case WallShape::wsStemOnly:
      return "wsStemOnly";
  }
  return "";
}

}  // namespace korvanel
