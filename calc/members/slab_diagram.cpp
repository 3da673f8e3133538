// The pressure diagrams that open section 7 b), one for each shape with a footing slab.
#include "calc/members/slab_diagram.h"

#include "calc/report/number_format.h"

namespace korvanel {

namespace {

// A pressure with its unit, 13 characters wide while the value fits its field.
std::string Pressure(Real value) { return FormatFixed(value, 8, 2) + "kN/m2"; }

void DrawSlabToeOnly(ReportSink& host, const CalcState& s) {
  host.AddLine("                     ┃    ┃");
  host.AddLine("                     ┃    ┃");
  host.AddLine(Pressure(s.wSoilToe) + "┌───┨    ┃");
  host.AddLine("             │      ┃    ┃");
  host.AddLine(Pressure(s.wSlab) + "├………┨    ┃");
  host.AddLine("             │      ┃    ┃");
  host.AddLine("             ┝━━━┥    ┃");
  host.AddLine("         Ａ部│  Ｄ部│      Ｄ'部");
  host.AddLine("             │      │    ");
  host.AddLine("             │      │ ");
  host.AddLine(std::string("             │     ／") + Pressure(s.pD));
  host.AddLine("             │   ／");
  host.AddLine("             │ ／");
  host.AddLine(std::string("             レ") + Pressure(s.pA));
}

void DrawSlabBoth(ReportSink& host, const CalcState& s) {
  host.AddLine("                     ┃    ┃      ");
  host.AddLine("                     ┃    ┃      ");
  host.AddLine(Pressure(s.wSoilToe) + "┌───┨    ┠───┐" + Pressure(s.wSoilHeel));
  host.AddLine("             │      ┃    ┃      │");
  host.AddLine(Pressure(s.wSlab) + "├………┨    ┠………┤" + Pressure(s.wSlab));
  host.AddLine("             │      ┃    ┃      │");
  host.AddLine("             ┝━━━┛    ┗━━━┥");
  host.AddLine("         Ａ部│  Ｄ部│    │Ｄ'部 │Ｂ部");
  host.AddLine(std::string("             │      │    │     ／") + Pressure(s.pB));
  host.AddLine("             │      │    │   ／");
  host.AddLine("             │      │    │ ／");
  host.AddLine(std::string("             │      │     ／") + Pressure(s.pDPrime));
  host.AddLine("             │      │   ／");
  host.AddLine("             │      │ ／");
  host.AddLine("             │       ／");
  host.AddLine(std::string("             │     ／") + Pressure(s.pD));
  host.AddLine("             │   ／");
  host.AddLine("             │ ／");
  host.AddLine(std::string("             レ") + Pressure(s.pA));
}

void DrawSlabHeelOnly(ReportSink& host, const CalcState& s) {
  host.AddLine("                     ┃    ┃      ");
  host.AddLine("                     ┃    ┃      ");
  host.AddLine(std::string("                     ┃    ┠───┐") + Pressure(s.wSoilHeel));
  host.AddLine("                     ┃    ┃      │");
  host.AddLine(std::string("                     ┃    ┠………┤") + Pressure(s.wSlab));
  host.AddLine("                     ┃    ┃      │");
  host.AddLine("                     ┃    ┗━━━┥");
  host.AddLine("                 Ｄ部      │Ｄ'部 │Ｂ部");
  host.AddLine(std::string("                           │     ／") + Pressure(s.pB));
  host.AddLine("                           │   ／");
  host.AddLine("                           │ ／");
  host.AddLine(std::string("                           レ") + Pressure(s.pDPrime));
}

}  // namespace

void DrawSlabDiagram(ReportSink& host, const CalcState& s) {
  if (s.shape == WallShape::wsStemOnly) return;
  host.AddLine("");
  host.AddLine("ｂ）基礎スラブ");
  switch (s.shape) {
    case WallShape::wsToeOnly:
      DrawSlabToeOnly(host, s);
      break;
    case WallShape::wsBothSlabs:
      DrawSlabBoth(host, s);
      break;
    case WallShape::wsHeelOnly:
      DrawSlabHeelOnly(host, s);
      break;
    case WallShape::wsStemOnly:
      break;
  }
}

}  // namespace korvanel
