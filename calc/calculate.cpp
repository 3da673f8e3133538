// The run's fixed order of steps.
#include "calc/calculate.h"

#include "calc/inputs.h"
#include "calc/members/pitch_table.h"
#include "calc/members/slab.h"
#include "calc/members/stem.h"
#include "calc/report/header.h"
#include "calc/stability/bearing.h"
#include "calc/stability/earth_pressure.h"
#include "calc/stability/sliding.h"

namespace korvanel {

RunOutcome Calculate(Host& host, const DesignTables& tables, CalcState& s) {
  s = CalcState{};
  ReadInputs(host, s);
  s.progress = RunProgress::Inputs;
  const std::vector<std::string> failed = FailedChecks(s);
  for (const std::string& message : failed) host.ShowMessage(message);
  if (!failed.empty()) return RunOutcome::Rejected;

  s.shape = ClassifyShape(s.L1, s.L2);
  s.Df = s.L3 + s.t3;
  s.progress = RunProgress::Checked;
  ComputeLoads(s);
  s.progress = RunProgress::Loads;

  host.ClearReport();
  WriteHeader(host, s);
  WriteLoads(host, s);
  WriteSliding(host, s);
  s.progress = RunProgress::Sliding;
  WriteOverturning(host, s);
  s.progress = RunProgress::Overturning;
  WriteBearing(host, s, tables.factors);
  s.progress = RunProgress::Bearing;
  WriteStem(host, s);
  s.progress = RunProgress::Stem;
  ComputeSlab(s);
  s.progress = RunProgress::Slab;
  WriteSlab(host, s);
  WritePitchTable(host, s, tables.bars);
  s.progress = RunProgress::Done;
  return RunOutcome::Reported;
}

}  // namespace korvanel
