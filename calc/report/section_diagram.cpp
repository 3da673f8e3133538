// The cross-section diagrams of section 2: one fixed drawing per wall shape.
#include "calc/report/section_diagram.h"

#include "calc/report/number_format.h"

namespace korvanel {

namespace {

// The eight dimensions in millimetres, each right-aligned in six characters.
struct SectionTexts {
  std::string Hd, L1, L2, L3, t1, t2, t3, Df;
};

std::string MillimetreText(Real metres) { return FormatFixed(metres * 1000.0L, 6, 0); }

SectionTexts MakeTexts(const SectionDimensions& d) {
  return {MillimetreText(d.Hd), MillimetreText(d.L1), MillimetreText(d.L2), MillimetreText(d.L3),
          MillimetreText(d.t1), MillimetreText(d.t2), MillimetreText(d.t3), MillimetreText(d.Df)};
}

void DrawSectionBothSlabsLines(ReportSink& host, const SectionTexts& v) {
  host.AddLine(std::string("                 t1=") + v.t1);
  host.AddLine("                    ┌─┐");
  host.AddLine("                                        GL▼");
  host.AddLine("                    ┏━┓─────┬────");
  const std::string line5 = "                    ┃  ┃          │        ";
  host.AddLine(line5);
  host.AddLine(line5);
  host.AddLine(line5);
  host.AddLine(std::string("                    ┃  ┃          │Hd=") + v.Hd);
  host.AddLine("                    ┃  ┃          │  ");
  host.AddLine("GL▼                ┃  ┃          │  ");
  host.AddLine("────┬─────┃  ┃          ┤  ");
  host.AddLine(std::string("        │          ┃  ┃          │L3=") + v.L3);
  host.AddLine("根入深さ│          ┃  ┃          │ ");
  host.AddLine("Df=     │  ┏━━━┛  ┗━━━┓  ┤");
  host.AddLine(std::string(v.Df) + "  │  ┃                  ┃  │t3=" + v.t3);
  host.AddLine("        └  ┗━━━━━━━━━┛  ┘");
  host.AddLine("            Ａ部　Ｄ部　Ｄ'部　Ｂ部");
  host.AddLine("            └───┴─┴───┘");
  host.AddLine("             L2=     t2=     L1= ");
  host.AddLine(std::string("             ") + v.L2 + "  " + v.t2 + "  " + v.L1);
}

void DrawSectionToeOnlyLines(ReportSink& host, const SectionTexts& v) {
  host.AddLine(std::string("                 t1=") + v.t1);
  host.AddLine("                    ┌─┐");
  host.AddLine("                                        GL▼");
  host.AddLine("                    ┏━┓────┬────");
  const std::string line5 = "                    ┃  ┃        │        ";
  host.AddLine(line5);
  host.AddLine(line5);
  host.AddLine(line5);
  host.AddLine(std::string("                    ┃  ┃        │Hd=") + v.Hd);
  host.AddLine("                    ┃  ┃        │  ");
  host.AddLine("GL▼                ┃  ┃        │  ");
  host.AddLine("────┬─────┃  ┃        ┤  ");
  host.AddLine(std::string("        │          ┃  ┃        │L3=") + v.L3);
  host.AddLine("根入深さ│          ┃  ┃        │ ");
  host.AddLine("Df=     │  ┏━━━┛  ┃        ┤");
  host.AddLine(std::string(v.Df) + "  │  ┃          ┃        │t3=" + v.t3);
  host.AddLine("        └  ┗━━━━━┛        ┘");
  host.AddLine("            Ａ部　Ｄ部　Ｄ'部");
  host.AddLine("            └───┴─┘");
  host.AddLine("             L2=     t2=  ");
  host.AddLine(std::string("             ") + v.L2 + "  " + v.t2);
}

void DrawSectionHeelOnlyLines(ReportSink& host, const SectionTexts& v) {
  host.AddLine(std::string("             t1=") + v.t1);
  host.AddLine("                ┌─┐");
  host.AddLine("                                    GL▼");
  host.AddLine("                ┏━┓─────┬────");
  const std::string line5 = "                ┃  ┃          │        ";
  host.AddLine(line5);
  host.AddLine(line5);
  host.AddLine(line5);
  host.AddLine(std::string("                ┃  ┃          │Hd=") + v.Hd);
  host.AddLine("                ┃  ┃          │  ");
  host.AddLine("GL▼            ┃  ┃          │  ");
  host.AddLine("────┬───┃  ┃          ┤  ");
  host.AddLine(std::string("        │      ┃  ┃          │L3=") + v.L3);
  host.AddLine("根入深さ│      ┃  ┃          │ ");
  host.AddLine("Df=     │      ┃  ┗━━━┓  ┤");
  host.AddLine(std::string(v.Df) + "  │      ┃          ┃  │t3=" + v.t3);
  host.AddLine("        └      ┗━━━━━┛  ┘");
  host.AddLine("            　Ｄ部　Ｄ'部　Ｂ部");
  host.AddLine("                └─┴───┘");
  host.AddLine("                  t2=     L1= ");
  host.AddLine(std::string("                  ") + v.t2 + "  " + v.L1);
}

void DrawSectionStemOnlyLines(ReportSink& host, const SectionTexts& v) {
  host.AddLine(std::string("             t1=") + v.t1);
  host.AddLine("                ┌─┐");
  host.AddLine("                                    GL▼");
  host.AddLine("                ┏━┓─────┬────");
  const std::string line5 = "                ┃  ┃          │        ";
  host.AddLine(line5);
  host.AddLine(line5);
  host.AddLine(line5);
  host.AddLine(std::string("                ┃  ┃          │Hd=") + v.Hd);
  host.AddLine("                ┃  ┃          │  ");
  host.AddLine("GL▼            ┃  ┃          │  ");
  host.AddLine("────┬───┃  ┃          ┤  ");
  host.AddLine(std::string("        │      ┃  ┃          │L3=") + v.L3);
  host.AddLine("根入深さ│      ┃  ┃          │ ");
  host.AddLine("Df=     │      ┃  ┃          ┤");
  host.AddLine(std::string(v.Df) + "  │      ┃  ┃          │t3=" + v.t3);
  host.AddLine("        └      ┗━┛          ┘");
  host.AddLine("            　Ｄ部　Ｄ'部");
  host.AddLine("                └─┘");
  host.AddLine("                  t2=     ");
  host.AddLine(std::string("                  ") + v.t2 + "  ");
}

}  // namespace

void DrawSectionBothSlabs(ReportSink& host, const SectionDimensions& d) {
  DrawSectionBothSlabsLines(host, MakeTexts(d));
}
void DrawSectionToeOnly(ReportSink& host, const SectionDimensions& d) {
  DrawSectionToeOnlyLines(host, MakeTexts(d));
}
void DrawSectionHeelOnly(ReportSink& host, const SectionDimensions& d) {
  DrawSectionHeelOnlyLines(host, MakeTexts(d));
}
void DrawSectionStemOnly(ReportSink& host, const SectionDimensions& d) {
  DrawSectionStemOnlyLines(host, MakeTexts(d));
}

void DrawSection(ReportSink& host, WallShape shape, const SectionDimensions& d) {
  switch (shape) {
    case WallShape::wsBothSlabs:
      DrawSectionBothSlabs(host, d);
      break;
    case WallShape::wsToeOnly:
      DrawSectionToeOnly(host, d);
      break;
    case WallShape::wsHeelOnly:
      DrawSectionHeelOnly(host, d);
      break;
    case WallShape::wsStemOnly:
      DrawSectionStemOnly(host, d);
      break;
  }
}

}  // namespace korvanel
