// The figure of a run: section, ground, dimensions, earth and contact pressure, then the texts.
#include "drawing/build_figure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "calc/base/angles.h"
#include "calc/cases/backfill_surface.h"
#include "calc/cases/case_sections.h"
#include "calc/cases/load_cases.h"
#include "calc/document/case_document.h"
#include "calc/run/verdict_display.h"
#include "calc/text/number_format.h"

namespace korvanel {

namespace {

// Proportions of the figure, as fractions of its reference length (the larger of the width
// and the height of the wall): texts, the reach of the ground lines, the pressure ordinates.
constexpr long double kTextHeight = 0.036L;
constexpr long double kGroundReach = 0.12L;
constexpr long double kPressureDepth = 0.18L;
// The longest stretch of the base drawn to scale, as a multiple of the wall's height.
constexpr long double kLongestStretch = 1.0L;
// How far an extension line runs past its dimension line, in text heights.
constexpr long double kExtensionBeyond = 0.3L;
// How far the backfill's surface and the slip plane are drawn beyond the heel's end and above the
// wall's top at most, as multiples of the wall's height: a high slope is cut there, unless it
// rises higher within the reach of the ground lines.
constexpr long double kBackfillReach = 2.0L;
constexpr long double kBackfillRise = 1.5L;

long double V(Real x) { return x.value(); }

// The parts of `line` at or below `ceiling`, each cut where the line crosses it.
std::vector<std::vector<Point>> Below(const std::vector<Point>& line, long double ceiling) {
  std::vector<std::vector<Point>> parts;
  std::vector<Point> part;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Point& p = line[i];
    if (i > 0 && (line[i - 1].y > ceiling) != (p.y > ceiling)) {
      const Point& q = line[i - 1];
      part.push_back({q.x + (p.x - q.x) * (ceiling - q.y) / (p.y - q.y), ceiling});
      if (p.y > ceiling) {
        if (part.size() > 1) parts.push_back(std::move(part));
        part.clear();
      }
    }
    if (!(p.y > ceiling)) part.push_back(p);
  }
  if (part.size() > 1) parts.push_back(std::move(part));
  return parts;
}

// A length in millimetres, as the report's section diagram writes it.
std::string Millimetres(Real metres) { return FormatFixed(metres * 1000.0L, 0, 0); }

const char* DimensionText(DimensionName name) {
  switch (name) {
    case DimensionName::Hd:
      return "Hd=";
    case DimensionName::L1:
      return "L1=";
    case DimensionName::L2:
      return "L2=";
    case DimensionName::L3:
      return "L3=";
    case DimensionName::t1:
      return "t1=";
    case DimensionName::t2:
      return "t2=";
    case DimensionName::t3:
      return "t3=";
    case DimensionName::B:
      return "B=";
    case DimensionName::Df:
      return "Df=";
    case DimensionName::e:
      return "e=";
    case DimensionName::contact:
      return "接地長=";
  }
  return "";
}

// A text waiting for its place: placed after all geometry is known, in the order asked.
struct LabelRequest {
  FigurePart part;
  std::string text;
  Point anchor;
  Side side;
  std::optional<LineStyle> sample;
  std::optional<FigurePart> samplePart;
  std::optional<std::size_t> dimension;  // the dimension whose text this is
  std::vector<Spot> beyond;              // the places next to the wanted one it may take
  std::optional<Point> names;            // what a leader points at, if not the anchor
};

class FigureBuilder {
 public:
  FigureBuilder(const CalcState& s, const FigureOptions& options,
                const CaseFigureInput* loadCase = nullptr)
      : s_(s), case_(loadCase), textWidth_(options.textWidth) {
    L2_ = V(s.L2);
    L3_ = V(s.L3);
    t1_ = V(s.t1);
    t2_ = V(s.t2);
    t3_ = V(s.t3);
    B_ = V(s.B);
    Df_ = V(s.Df);
    top_ = Df_ + V(s.Hd);
    back_ = L2_ + t2_;
    if (case_) {
      c_ = &case_->results.cases[case_->index];
      if (case_->loads.waterBack) hwb_ = V(*case_->loads.waterBack);
      if (case_->loads.waterFront) hwf_ = V(*case_->loads.waterFront);
      if (case_->loads.earthMethod != EarthMethod::Ka) surface_ = SurfacePiecesOf(case_->loads);
    }
    PlanBreaks();
    reference_ = std::max(Drawn(B_), top_);
    th_ = reference_ * kTextHeight * options.textScale;
    reach_ = std::max(reference_ * kGroundReach, 3.0L * th_);
    figure_.textHeight = th_;
    figure_.hatchSpacing = th_ * 0.5L;
    bottom_ = -th_;
    far_ = B_ + reach_;
    if (!surface_.empty()) {
      // The surface reaches past the slip plane's end, within the figure's edges; it is always
      // drawn as far as the level ground would be, where the surcharge beyond the heel stands.
      ceiling_ = top_ + kBackfillRise * top_;
      for (const Point& p : SurfaceLine(back_, B_ + reach_)) ceiling_ = std::max(ceiling_, p.y);
      farthest_ = B_ + std::max(reach_, kBackfillReach * top_);
      if (c_->earth && c_->earth->meet) {
        far_ = std::min(std::max(far_, B_ + V(c_->earth->meet->x) + reach_ * 0.5L), farthest_);
      }
    }
  }

  Figure BuildCase() {
    Section();
    Ground();
    // The slab's ends first: the texts of the loads at them give way.
    AddLabel(FigurePart::Note, "Ａ", {0.0L, 0.0L}, Side::Left);
    AddLabel(FigurePart::Note, "Ｂ", {B_, 0.0L}, Side::Right);
    WaterLevels();
    Surcharge();
    Fence();
    CaseBackPressure();
    SlipPlane();
    Inertia();
    CaseContact();
    Uplift();
    Bars();
    Dimensions();
    UnitNote();
    ApplyBreaks();
    PlaceLabels();
    Bounds();
    return std::move(figure_);
  }

  Figure Build(bool loads, bool bearing) {
    Section();
    Ground();
    if (loads) EarthPressure();
    if (bearing) ReportContact();
    Dimensions();
    UnitNote();
    ApplyBreaks();
    PlaceLabels();
    Bounds();
    return std::move(figure_);
  }

 private:
  // Where the base is long against the wall's height, each long stretch between the points
  // the figure marks (the slab's ends, the stem, the middle third, the resultant, the end of
  // contact) is drawn shorter, broken by a zigzag line; its dimension keeps its true length.
  void PlanBreaks() {
    std::vector<long double> marks{0.0L, L2_, back_ - std::max(t1_, t2_), back_, B_};
    if (c_ || s_.supplementary) {
      for (const long double x : {B_ / 3.0L, B_ / 2.0L, B_ * 2.0L / 3.0L}) marks.push_back(x);
      const korvanel::ContactPressure* contact = Contact();
      // A resultant outside the base marks no point of it.
      if (contact && !contact->outsideBase) {
        marks.push_back(ResultantAt(*contact));
        const long double length = V(contact->contactLength);
        if (length < B_) marks.push_back(contact->toeSide ? length : B_ - length);
      }
    }
    if (c_) {
      for (std::size_t i = 0; i < case_->results.weightCount; ++i) {
        if (case_->results.weights[i].inertia) marks.push_back(V(case_->results.weights[i].x));
      }
    }
    std::sort(marks.begin(), marks.end());
    const long double longest = kLongestStretch * top_;
    const long double keep = longest * 0.3L, gap = longest * 0.3L;
    long double removed = 0.0L;
    for (std::size_t i = 1; i < marks.size(); ++i) {
      const long double from = marks[i - 1] + keep, to = marks[i] - keep;
      if (marks[i] - marks[i - 1] <= 2.0L * longest) continue;
      breaks_.push_back({from, from - removed});
      removed += to - from - gap;
      breaks_.push_back({to, to - removed});
    }
  }

  // Where x of the wall is drawn: as it is up to the first break, shortened in each break.
  long double Drawn(long double x) const {
    long double shift = 0.0L;
    for (std::size_t i = 0; i + 1 < breaks_.size(); i += 2) {
      const auto [from, drawnFrom] = breaks_[i];
      const auto [to, drawnTo] = breaks_[i + 1];
      if (x <= from) return x - shift;
      if (x < to) return drawnFrom + (x - from) * (drawnTo - drawnFrom) / (to - from);
      shift = to - drawnTo;
    }
    return x - shift;
  }

  // The points with a corner added where an edge enters or leaves a break, then drawn.
  std::vector<Point> DrawnPoints(const std::vector<Point>& points, bool closed) const {
    std::vector<Point> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point a = points[i];
      out.push_back(a);
      if (!closed && i + 1 == points.size()) break;
      const Point b = points[(i + 1) % points.size()];
      std::vector<long double> crossings;
      for (const auto& [x, drawn] : breaks_) {
        if ((a.x < x && x < b.x) || (b.x < x && x < a.x)) crossings.push_back(x);
      }
      std::sort(crossings.begin(), crossings.end());
      if (b.x < a.x) std::reverse(crossings.begin(), crossings.end());
      for (const long double x : crossings) {
        out.push_back({x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)});
      }
    }
    for (Point& p : out) p.x = Drawn(p.x);
    return out;
  }

  void ApplyBreaks() {
    if (breaks_.empty()) return;
    for (std::size_t i = 0; i < figure_.polygons.size(); ++i) {
      if (std::find(asDrawn_.begin(), asDrawn_.end(), i) != asDrawn_.end()) continue;
      figure_.polygons[i].points = DrawnPoints(figure_.polygons[i].points, true);
    }
    for (Polyline& line : figure_.lines) line.points = DrawnPoints(line.points, false);
    for (Dimension& d : figure_.dimensions) {
      for (Point* p : {&d.from, &d.to, &d.fromObject, &d.toObject}) p->x = Drawn(p->x);
    }
    for (LabelRequest& request : requests_) {
      request.anchor.x = Drawn(request.anchor.x);
      if (request.names) request.names->x = Drawn(request.names->x);
      for (Spot& spot : request.beyond) spot.at.x = Drawn(spot.at.x);
    }
    legendAt_.x = Drawn(legendAt_.x);
    // A break line through the slab and the soil over it, with its zigzag in the slab (or
    // standing on the base where the slab is thinner than the zigzag), as large as a text so
    // that it reads as a break at the figure's scale.
    for (std::size_t i = 0; i + 1 < breaks_.size(); i += 2) {
      const long double x = (breaks_[i].second + breaks_[i + 1].second) / 2.0L;
      const long double middle = (breaks_[i].first + breaks_[i + 1].first) / 2.0L;
      const long double z = th_ * 0.75L;
      const long double y = std::max(t3_ / 2.0L, z);
      const long double high = std::max(middle < L2_ ? Df_ : top_, y + z);
      AddLine(FigurePart::Break,
              {{x, -th_ * 0.4L},
               {x, y - z},
               {x - z * 0.8L, y - z * 0.2L},
               {x + z * 0.8L, y + z * 0.2L},
               {x, y + z},
               {x, high + th_ * 0.4L}},
              LineStyle::Thin);
    }
  }

  long double TextWidthOf(std::string_view text) const {
    return textWidth_ ? textWidth_(text) * th_ : EstimateTextWidth(text, th_);
  }

  // The front face of the stem at height y: from t2 at the slab to t1 at the top.
  long double FrontFace(long double y) const {
    return L2_ + (t2_ - t1_) * (y - t3_) / (top_ - t3_);
  }

  void AddPolygon(FigurePart part, std::vector<Point> points, LineStyle line, FillStyle fill) {
    figure_.polygons.push_back({part, std::move(points), line, fill});
  }
  void AddLine(FigurePart part, std::vector<Point> points, LineStyle line = LineStyle::Solid,
               bool arrow = false) {
    figure_.lines.push_back({part, std::move(points), line, arrow});
  }
  void AddLabel(FigurePart part, std::string text, Point anchor, Side side) {
    requests_.push_back(
        {part, std::move(text), anchor, side, std::nullopt, std::nullopt, {}, {}, std::nullopt});
  }

  void Section() {
    AddPolygon(FigurePart::Slab, {{0.0L, 0.0L}, {B_, 0.0L}, {B_, t3_}, {0.0L, t3_}},
               LineStyle::Solid, FillStyle::Concrete);
    AddPolygon(FigurePart::Stem, {{L2_, t3_}, {back_, t3_}, {back_, top_}, {back_ - t1_, top_}},
               LineStyle::Solid, FillStyle::Concrete);
  }

  // A ground line with its hatched band below; over concrete the band is only as deep as the
  // soil there.
  void Ground() {
    const long double depth = th_ * 0.6L;
    const long double face = FrontFace(Df_);
    AddLine(FigurePart::GroundFront, {{-reach_, Df_}, {face, Df_}});
    const long double overToe = std::min(depth, L3_);
    AddPolygon(FigurePart::GroundFront,
               {{-reach_, Df_},
                {face, Df_},
                {face, Df_ - overToe},
                {0.0L, Df_ - overToe},
                {0.0L, Df_ - depth},
                {-reach_, Df_ - depth}},
               LineStyle::Thin, FillStyle::SoilHatch);

    if (!surface_.empty()) {
      BackfillSurface(depth);
      return;
    }
    const long double far = B_ + reach_;
    AddLine(FigurePart::GroundBehind, {{back_, top_}, {far, top_}});
    const long double overHeel = std::min(depth, top_ - t3_);
    AddPolygon(FigurePart::GroundBehind,
               {{back_, top_},
                {far, top_},
                {far, top_ - depth},
                {B_, top_ - depth},
                {B_, top_ - overHeel},
                {back_, top_ - overHeel}},
               LineStyle::Thin, FillStyle::SoilHatch);
  }

  // The height of the ground behind the wall at x: the backfill's surface, or the stem's top.
  long double GroundAt(long double x) const {
    if (surface_.empty()) return top_;
    return top_ + V(SurfaceHeightOn(SurfacePieceAt(surface_, Real(x - back_)), Real(x - back_)));
  }

  // The backfill's surface from x = from to x = to, through its corners and the heel's end.
  std::vector<Point> SurfaceLine(long double from, long double to) const {
    std::vector<long double> xs{from, to};
    if (from < B_ && B_ < to) xs.push_back(B_);
    for (const SurfacePiece& piece : surface_) {
      const long double x = back_ + V(piece.x0);
      if (from < x && x < to) xs.push_back(x);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Point> line;
    for (const long double x : xs) line.push_back({x, GroundAt(x)});
    return line;
  }

  // The backfill's surface from the top of the stem's back face, cut where the figure ends,
  // each part with its hatched band, which over the heel stops at the slab.
  void BackfillSurface(long double depth) {
    const std::vector<std::vector<Point>> parts = Below(SurfaceLine(back_, far_), ceiling_);
    groundEnd_ = parts.front().back().x;
    for (const std::vector<Point>& part : parts) {
      AddLine(FigurePart::GroundBehind, part);
      std::vector<Point> band = part;
      for (auto p = part.rbegin(); p != part.rend(); ++p) {
        const long double low = p->y - depth;
        band.push_back({p->x, p->x <= B_ ? std::max(low, t3_) : low});
      }
      AddPolygon(FigurePart::GroundBehind, std::move(band), LineStyle::Thin, FillStyle::SoilHatch);
    }
  }

  // The trial wedge's governing slip plane: from the foot of the back face at the heel's end, ω
  // above the horizontal, up to the surface (with the tension crack above it), cut where the
  // figure ends; its angle beside it.
  void SlipPlane() {
    if (!c_->earth || !c_->earth->meet || !c_->earth->omega) return;
    const CaseEarth& e = *c_->earth;
    const Point end{B_ + V(e.meet->x), V(e.meet->y)};
    long double cut = 1.0L;
    if (end.y > ceiling_) cut = ceiling_ / end.y;
    if (end.x > farthest_) cut = std::min(cut, (farthest_ - B_) / (end.x - B_));
    const Point drawn{B_ + (end.x - B_) * cut, end.y * cut};
    AddLine(FigurePart::SlipPlane, {{B_, 0.0L}, drawn}, LineStyle::Dashed);
    const long double crack = e.zc ? V(*e.zc) : 0.0L;
    if (cut == 1.0L && crack > 0.0L) {
      AddLine(FigurePart::SlipPlane, {end, {end.x, std::min(end.y + crack, ceiling_)}},
              LineStyle::Dashed);
    }
    // Beside its upper part, clear of the pressure on the back face.
    const long double at = drawn.y > top_ ? (top_ + drawn.y) / 2.0L / drawn.y : 0.7L;
    AddLabel(FigurePart::SlipPlane, "ω＝" + FixedText(*e.omega, 2) + "°",
             {B_ + (drawn.x - B_) * at, drawn.y * at}, Side::Right);
  }

  // The bars each member adopted, at their cover from the face that its governing case puts in
  // tension (a second layer inside them), with the arrangement's text beside that face.
  void Bars() {
    const CaseResults& res = case_->results;
    for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
      const std::optional<MemberDesign>& design = res.sections[m];
      if (!design || !design->bars) continue;
      const auto member = static_cast<SectionMember>(m);
      TensionFace face = FaceOf(member, true);
      if (design->governing) {
        const std::optional<CaseMember>& governing =
            res.cases[*design->governing].*MemberOf(member);
        if (governing && governing->section) face = governing->section->face;
      }
      const BarArrangement& bars = *design->bars;
      const long double cover = V(bars.tension.cover) / 1000.0L;
      BarLine(member, face, cover);
      if (bars.second) BarLine(member, face, cover + V(bars.second->cover) / 1000.0L);
      // The text stands at the face in tension, else along the member or at its other face,
      // named from the bars.
      std::vector<Spot> spots;
      Point bar;
      for (const bool tensionSide : {true, false}) {
        if (member == SectionMember::Stem) {
          for (const long double share : {0.25L, 0.5L}) {
            const long double y = t3_ + (top_ - t3_) * share;
            const bool back = (face == TensionFace::Back) == tensionSide;
            spots.push_back({{back ? back_ : FrontFace(y), y}, back ? Side::Right : Side::Left});
          }
          if (tensionSide) {
            const Point at = spots.front().at;
            bar = {face == TensionFace::Back ? at.x - cover : at.x + cover, at.y};
          }
          continue;
        }
        const bool heel = member == SectionMember::Heel;
        const long double from = heel ? back_ : 0.0L, to = heel ? B_ : L2_;
        for (const long double share : {0.5L, 0.25L, 0.75L}) {
          const long double x = from + (to - from) * share;
          const bool top = (face == TensionFace::Top) == tensionSide;
          spots.push_back({{x, top ? t3_ : 0.0L}, top ? Side::Above : Side::Below});
        }
        if (tensionSide) {
          const Point at = spots.front().at;
          bar = {at.x, face == TensionFace::Top ? t3_ - cover : cover};
        }
      }
      const Spot wanted = spots.front();
      spots.erase(spots.begin());
      requests_.push_back({FigurePart::Bars, ArrangementText(bars), wanted.at, wanted.side,
                           std::nullopt, std::nullopt, std::nullopt, std::move(spots), bar});
    }
  }

  // One layer of a member's bars `depth` inside its face `face`, along the member: the stem's
  // from the slab up to the cover below its top, or to where a stem narrowing upwards leaves no
  // room; a slab's from the stem to the cover before its end, or its middle on a short one.
  void BarLine(SectionMember member, TensionFace face, long double depth) {
    if (member == SectionMember::Stem) {
      long double high = top_ - depth;
      if (t2_ > t1_) high = std::min(high, t3_ + (t2_ - depth) * (top_ - t3_) / (t2_ - t1_));
      const bool back = face == TensionFace::Back;
      AddLine(FigurePart::Bars,
              {{back ? back_ - depth : L2_ + depth, t3_},
               {back ? back_ - depth : FrontFace(high) + depth, high}},
              LineStyle::Dashed);
      return;
    }
    const long double y = face == TensionFace::Top ? t3_ - depth : depth;
    if (member == SectionMember::Heel) {
      AddLine(FigurePart::Bars, {{back_, y}, {B_ - std::min(depth, (B_ - back_) / 2.0L), y}},
              LineStyle::Dashed);
    } else {
      AddLine(FigurePart::Bars, {{std::min(depth, L2_ / 2.0L), y}, {L2_, y}}, LineStyle::Dashed);
    }
  }

  // The triangle on the vertical through the heel's end: zero at the height h, pa at the base.
  void EarthPressure() {
    const long double h = V(s_.h);
    const long double width = reference_ * kPressureDepth;
    figure_.earthScale = width / V(s_.pa);
    earthWidth_ = width;
    AddPolygon(FigurePart::EarthPressure, {{B_, h}, {B_, 0.0L}, {B_ + width, 0.0L}},
               LineStyle::Solid, FillStyle::EarthLoad);
    const long double arm = h / 3.0L;
    const Point tail{B_ + width * 1.3L, arm};
    AddLine(FigurePart::EarthResultant, {tail, {B_, arm}}, LineStyle::Solid, true);
    // Pa stands beyond the arrow's tail; the dimensions on the right keep clear of it.
    const std::string resultant = "Pa=" + FixedText(s_.Pa, 2) + "kN";
    AddLabel(FigurePart::EarthResultant, resultant, tail, Side::Right);
    earthReach_ = width * 1.3L + TextWidthOf(resultant) + th_;
    AddLabel(FigurePart::EarthPressure, "pa=" + FixedText(s_.pa, 2) + "kN/㎡", {B_ + width, 0.0L},
             Side::Below);
    AddLabel(FigurePart::EarthPressure, "h=" + FixedText(s_.h, 3) + "m",
             {B_ + width / 2.0L, h / 2.0L}, Side::Right);
  }

  // The water levels behind and in front: a line with ▽ and its height above the base.
  void WaterLevels() {
    const auto level = [&](long double y, long double from, long double to, const char* name,
                           Real value, Side side) {
      AddLine(FigurePart::WaterLevel, {{from, y}, {to, y}}, LineStyle::Dashed);
      AddLabel(FigurePart::WaterLevel, std::string("▽") + name + "=" + FixedText(value, 3) + "m",
               {side == Side::Right ? to : from, y}, side);
    };
    if (case_->loads.waterBack && hwb_ > 0.0L) {
      level(hwb_, back_, B_ + reach_ * 0.8L, "hwb", *case_->loads.waterBack, Side::Right);
    }
    if (case_->loads.waterFront && hwf_ > 0.0L) {
      level(hwf_, -reach_ * 0.8L, FrontFace(std::max(hwf_, t3_)), "hwf", *case_->loads.waterFront,
            Side::Left);
    }
    // The front water pushes towards the heel at a third of its depth.
    if (c_->forces.waterFront > 0.0L) {
      const long double y = hwf_ / 3.0L;
      const long double length = 2.0L * th_;
      AddLine(FigurePart::WaterPressure, {{-length, y}, {0.0L, y}}, LineStyle::Solid, true);
      AddLabel(FigurePart::WaterPressure, "PWf=" + FixedText(c_->forces.waterFront, 2) + "kN",
               {-length, y}, Side::Left);
    }
  }

  // The surface load: arrows on the backfill, over the heel where the case counts its weight
  // there, else only beyond the heel's end, told apart in its text.
  void Surcharge() {
    if (!(SurchargeActs(Entry(), case_->loads) && case_->loads.surcharge > 0.0L)) return;
    const bool onHeel = !c_->unloaded && HasHeel(s_.shape);
    const long double from = onHeel ? std::min(back_ + 0.3L * th_, (back_ + B_) / 2.0L) : B_;
    // On the backfill's surface as far as it is drawn, else on the level ground.
    const long double to = surface_.empty() ? B_ + reach_ : groundEnd_;
    if (!(to > from)) return;
    const long double rise = 1.4L * th_;
    const long double lift = 0.15L * th_;
    std::vector<Point> line =
        surface_.empty() ? std::vector<Point>{{from, top_}, {to, top_}} : SurfaceLine(from, to);
    for (Point& p : line) p.y = p.y + lift + rise;
    AddLine(FigurePart::Surcharge, std::move(line));
    const long double span = to - from;
    const int count = std::max(2, static_cast<int>(span / (1.6L * th_)));
    for (int i = 0; i <= count; ++i) {
      const long double x = from + span * static_cast<long double>(i) / count;
      const long double y = GroundAt(x) + lift;
      AddLine(FigurePart::Surcharge, {{x, y + rise}, {x, y}}, LineStyle::Solid, true);
    }
    std::string text = "q=" + FixedText(case_->loads.surcharge, 2) + "kN/㎡";
    if (HasHeel(s_.shape)) text += onHeel ? "（踵版上に載荷）" : "（踵版上なし）";
    const long double middle = (from + to) / 2.0L;
    AddLabel(FigurePart::Surcharge, std::move(text), {middle, GroundAt(middle) + lift + rise},
             Side::Above);
  }

  // The fence on the wall top, its load acting towards the front at its height.
  void Fence() {
    if (!(c_->forces.fence > 0.0L)) return;
    const long double x = back_ - t1_ / 2.0L;
    const long double y = top_ + V(case_->loads.fenceHeight);
    AddLine(FigurePart::Fence, {{x, top_}, {x, std::max(y, top_ + th_)}}, LineStyle::Thin);
    const long double length = 2.5L * th_;
    AddLine(FigurePart::Fence, {{x + length, y}, {x, y}}, LineStyle::Solid, true);
    AddLabel(FigurePart::Fence,
             "Pf=" + FixedText(c_->forces.fence, 2) +
                 "kN（hf=" + FixedText(case_->loads.fenceHeight, 2) + "m）",
             {x + length, y}, Side::Right);
  }

  // The earth pressure on the back plane, K·σ(z) piece by piece above and below the water
  // table, with the water pressure beside it, and the resultant PE at its height yE.
  void CaseBackPressure() {
    if (!c_->computed && !c_->stem) return;
    const std::vector<BackOrdinate> corners =
        BackPressureDiagram(s_, case_->standard, case_->loads, *c_);
    const BackOrdinate& head = corners.front();
    const BackOrdinate& foot = corners.back();
    const long double pTop = V(head.earthBelow), pBase = V(foot.earthAbove);
    const long double uBase = V(foot.water);
    long double largest = pBase + uBase;
    for (const BackOrdinate& corner : corners) {
      largest = std::max({largest, V(corner.earthAbove), V(corner.earthBelow)});
    }
    const long double width = reference_ * kPressureDepth;
    const long double sc = largest > 0.0L ? width / largest : 0.0L;
    figure_.earthScale = sc;
    earthWidth_ = largest * sc;
    std::vector<Point> earth{{B_, top_}};
    if (pTop > 0.0L) earth.push_back({B_ + pTop * sc, top_});
    if (corners.size() == 3) {
      const BackOrdinate& table = corners[1];
      const long double y = top_ - V(table.z);
      earth.push_back({B_ + V(table.earthAbove) * sc, y});
      if (table.earthBelow != table.earthAbove) earth.push_back({B_ + V(table.earthBelow) * sc, y});
    }
    earth.push_back({B_ + pBase * sc, 0.0L});
    earth.push_back({B_, 0.0L});
    AddPolygon(FigurePart::EarthPressure, std::move(earth), LineStyle::Solid, FillStyle::EarthLoad);
    // PE and yE first: on a low wall the ordinates' texts give way to them at the arrow's tail.
    const long double arm = V(c_->forces.earthHeight);
    Point tail{B_ + width * 1.3L, arm};
    std::string resultant = "PE=" + FixedText(c_->forces.earth, 2) + "kN";
    if (c_->earth) {
      // The thrust on the back face at its angle α + δ below the horizontal, as its components
      // act: PH towards the wall, PV down.
      const long double angle = (c_->earth->alpha + c_->earth->delta).value() * kTrueDegree;
      tail = {B_ + width * 1.3L * std::cos(angle), arm + width * 1.3L * std::sin(angle)};
      resultant = "PA=" + FixedText(c_->earth->PA, 2) + "kN";
    }
    AddLine(FigurePart::EarthResultant, {tail, {B_, arm}}, LineStyle::Solid, true);
    AddLabel(FigurePart::EarthResultant, resultant, tail, Side::Right);
    const std::string height = "yE=" + FixedText(c_->forces.earthHeight, 3) + "m";
    // Under PE, and named by the same arrow: moved away, its leader goes to the arrow's tail.
    AddLabel(FigurePart::EarthResultant, height, {tail.x, arm - th_}, Side::Right);
    requests_.back().names = tail;
    if (uBase > 0.0L) {
      // From the water table, within the height or at the top, to the base.
      const BackOrdinate& table = corners.size() == 3 ? corners[1] : head;
      AddPolygon(FigurePart::WaterPressure,
                 {{B_ + V(table.earthBelow) * sc, top_ - V(table.z)},
                  {B_ + (pBase + uBase) * sc, 0.0L},
                  {B_ + pBase * sc, 0.0L}},
                 LineStyle::Solid, FillStyle::WaterLoad);
      AddLabel(FigurePart::WaterPressure, "PWb=" + FixedText(c_->forces.waterBack, 2) + "kN",
               {B_ + (pBase + uBase) * sc, 0.0L}, Side::Right);
    }
    AddLabel(FigurePart::EarthPressure, "p=" + FixedText(foot.earthAbove, 2) + "kN/㎡",
             {B_ + pBase * sc, 0.0L}, Side::Below);
    if (pTop > 0.0L) {
      AddLabel(FigurePart::EarthPressure, "p=" + FixedText(head.earthBelow, 2) + "kN/㎡",
               {B_ + pTop * sc, top_}, Side::Right);
    }
    earthReach_ = width * 1.3L + std::max(TextWidthOf(resultant), TextWidthOf(height)) + th_;
    if (uBase > 0.0L) {
      earthReach_ = std::max(earthReach_, (pBase + uBase) * sc + TextWidthOf("PWb=000.00kN") + th_);
    }
  }

  // kh·W of each part that takes it, at its centroid, towards the front.
  void Inertia() {
    if (!(c_->kh > 0.0L) || (!c_->computed && !c_->stem)) return;
    const CaseResults& res = case_->results;
    for (std::size_t i = 0; i < res.weightCount; ++i) {
      const CaseWeight& w = res.weights[i];
      if (!w.inertia || !(w.W > 0.0L)) continue;
      const Point at{V(w.x), V(w.y)};
      const long double length = 2.0L * th_;
      AddLine(FigurePart::Inertia, {{at.x + length, at.y}, at}, LineStyle::Solid, true);
      AddLabel(FigurePart::Inertia, "khW=" + FixedText(c_->kh * w.W, 2) + "kN",
               {at.x + length / 2.0L, at.y}, Side::Above);
    }
  }

  // The case's contact pressure: a trapezoid over the whole base, or a triangle ending at the
  // contact length; the resultant ΣV at its eccentricity from the centre.
  void CaseContact() {
    const long double eRow = -1.4L * th_;
    const long double loadRow = -3.0L * th_;
    if (!c_->pressure || !c_->e) {
      const std::string text = c_->message.value_or(std::string(kOutsideBaseText));
      AddLabel(FigurePart::Resultant, text, {B_ / 2.0L, eRow}, Side::Centre);
      bottom_ = eRow - 2.0L * th_;
      return;
    }
    const CaseBearing& p = *c_->pressure;
    const long double largest = std::max(V(p.qToe), V(p.qHeel));
    const long double depth = reference_ * kPressureDepth;
    figure_.contactScale = largest > 0.0L ? depth / largest : 0.0L;
    contactBase_ = -4.2L * th_;
    bottom_ = contactBase_ - largest * figure_.contactScale;
    DrawContact(p, {FigurePart::ContactReport, LineStyle::Solid, FillStyle::ContactLoad, false});
    // At e = 0 the texts of a case stand on the heel's side.
    DrawResultant(p, *c_->e, "ΣV=" + FixedText(c_->sumV, 2) + "kN", eRow, loadRow,
                  *c_->e > 0.0L ? Side::Left : Side::Right);
  }

  // The uplift on the base at its centroid, named under the base once the points there are.
  void Uplift() {
    if (!(c_->forces.uplift > 0.0L)) return;
    AddLabel(FigurePart::WaterPressure,
             "揚圧力U=" + FixedText(c_->forces.uplift, 2) +
                 "kN（xU=" + FixedText(c_->forces.upliftArm, 3) + "m）",
             {V(c_->forces.upliftArm), -2.2L * th_}, Side::Centre);
  }

  const StandardCase& Entry() const { return case_->standard.cases[c_->standardCase]; }

  // The contact pressure the figure draws the resultant of: the case's, or the supplementary
  // checks' in the section; none without a resultant on the base.
  const korvanel::ContactPressure* Contact() const {
    if (c_) return c_->pressure ? &*c_->pressure : nullptr;
    return s_.supplementary ? &*s_.supplementary : nullptr;
  }

  // Where the resultant stands on the base, from the toe edge.
  long double ResultantAt(const korvanel::ContactPressure& p) const {
    const long double centre = B_ / 2.0L;
    return p.toeSide ? centre - V(p.e) : centre + V(p.e);
  }

  // How a contact pressure is drawn: its part, line and fill, and whether it names its greatest
  // and least ordinates (qmax, qmin, with the contact length in the text of qmax) or its
  // ordinates under the edges (q1, q2, with the contact length as a dimension).
  struct ContactLook {
    FigurePart part;
    LineStyle line;
    FillStyle fill;
    bool byExtremes;
  };

  // A contact pressure below the base line: the triangle over its contact length or the
  // trapezoid over the base, with the texts of its ordinates.
  void DrawContact(const korvanel::ContactPressure& p, const ContactLook& look) {
    const long double s = figure_.contactScale;
    const std::string qMaxText = "qmax=" + FixedText(p.qMax, 2) + "kN/㎡";
    const std::string lengthText = FixedText(p.contactLength, 3) + "m";
    const long double length = V(p.contactLength);
    if (length < B_) {
      const long double qMax = V(p.qMax);
      const long double edge = p.toeSide ? 0.0L : B_;
      const long double end = p.toeSide ? length : B_ - length;
      Distribution(look.part, edge, qMax, end, 0.0L, look.line, look.fill);
      const Point at{edge, contactBase_ - qMax * s};
      const Side side = p.toeSide ? Side::Left : Side::Right;
      if (look.byExtremes) {
        AddLabel(look.part, qMaxText + "（接地長" + lengthText + "）", at, side);
        return;
      }
      AddLabel(look.part, qMaxText, at, side);
      AddDimension(DimensionName::contact, {edge, contactBase_ + 0.8L * th_},
                   {end, contactBase_ + 0.8L * th_}, {edge, contactBase_}, {end, contactBase_},
                   "接地長=" + lengthText, Side::Above);
      return;
    }
    const long double qToe = V(p.qToe), qHeel = V(p.qHeel);
    Distribution(look.part, 0.0L, qToe, B_, qHeel, look.line, look.fill);
    const Point toe{0.0L, contactBase_ - qToe * s}, heel{B_, contactBase_ - qHeel * s};
    if (!look.byExtremes) {
      AddLabel(look.part, "q1=" + FixedText(p.qToe, 2) + "kN/㎡", toe, Side::Left);
      AddLabel(look.part, "q2=" + FixedText(p.qHeel, 2) + "kN/㎡", heel, Side::Right);
      return;
    }
    const std::string qMinText = "qmin=" + FixedText(p.qMin, 2) + "kN/㎡";
    AddLabel(look.part, qMaxText, p.toeSide ? toe : heel, p.toeSide ? Side::Left : Side::Right);
    AddLabel(look.part, qMinText, p.toeSide ? heel : toe, p.toeSide ? Side::Right : Side::Left);
  }

  // The resultant on the base at its eccentricity, shown as `e`, from the centre, with the text
  // of its load; both texts stand on the side `away`.
  void DrawResultant(const korvanel::ContactPressure& p, Real e, std::string loadText,
                     long double eRow, long double loadRow, Side away) {
    const long double centre = B_ / 2.0L;
    const long double at = ResultantAt(p);
    AddLine(FigurePart::Resultant, {{at, -0.1L * th_}, {at, contactBase_}}, LineStyle::Solid, true);
    AddDimension(DimensionName::e, {centre, eRow}, {at, eRow}, {centre, 0.0L}, {at, eRow},
                 "e=" + FixedText(e, 3) + "m", away, Point{at, eRow});
    AddLabel(FigurePart::Resultant, std::move(loadText), {at, loadRow}, away);
  }

  // One linear distribution between x0 and x1 with ordinates q0 and q1 (kN/m²) hanging
  // below the base line: one polygon, or two where the ordinate changes sign.
  // It is drawn straight over the base as drawn: bent where a stretch of the base is shortened
  // it would read as a change in the pressure.
  void Distribution(FigurePart part, long double x0, long double q0, long double x1, long double q1,
                    LineStyle line, FillStyle fill) {
    const long double s = figure_.contactScale;
    const long double y = contactBase_;
    x0 = Drawn(x0);
    x1 = Drawn(x1);
    if ((q0 < 0.0L) != (q1 < 0.0L) && q0 != 0.0L && q1 != 0.0L) {
      const long double cross = x0 + (x1 - x0) * q0 / (q0 - q1);
      AddDrawnPolygon(part, {{x0, y}, {cross, y}, {x0, y - q0 * s}}, line, fill);
      AddDrawnPolygon(part, {{cross, y}, {x1, y}, {x1, y - q1 * s}}, line, fill);
      return;
    }
    std::vector<Point> points{{x0, y}, {x1, y}};
    if (q1 != 0.0L) points.push_back({x1, y - q1 * s});
    if (q0 != 0.0L) points.push_back({x0, y - q0 * s});
    AddDrawnPolygon(part, std::move(points), line, fill);
  }
  // A polygon whose points are already where they are drawn.
  void AddDrawnPolygon(FigurePart part, std::vector<Point> points, LineStyle line, FillStyle fill) {
    asDrawn_.push_back(figure_.polygons.size());
    AddPolygon(part, std::move(points), line, fill);
  }

  void ReportContact() {
    const long double high = V(s_.sigmaHigh);
    const long double low = V(s_.sigmaLow);
    const std::optional<SupplementaryChecks>& sup = s_.supplementary;
    // The other distribution: without tension where the resultant leaves the middle third,
    // or from the unclamped moment where the report took a negative one as zero.
    enum class Other { None, NoTension, Unclamped, Outside } other = Other::None;
    if (sup) {
      if (sup->outsideBase) {
        other = Other::Outside;
      } else if (V(sup->contactLength) < B_) {
        other = Other::NoTension;
      } else if (!sup->toeSide) {
        other = Other::Unclamped;
      }
    }
    long double largest = std::max(std::fabs(high), std::fabs(low));
    long double lowest = std::min(0.0L, low);
    if (other == Other::NoTension || other == Other::Unclamped) {
      largest = std::max({largest, std::fabs(V(sup->qMax)), std::fabs(V(sup->qMin))});
      lowest = std::min(lowest, V(sup->qMin));
    }
    const long double depth = reference_ * kPressureDepth;
    figure_.contactScale = largest > 0.0L ? depth / largest : 0.0L;
    // Under the slab: e, the middle third, the text of ΣW, then the diagram, whose negative
    // ordinates rise above its base line without reaching the rows above.
    const long double eRow = -1.4L * th_;
    const long double thirdRow = -3.0L * th_;
    const long double loadRow = -4.1L * th_;
    contactBase_ = -5.2L * th_ + lowest * figure_.contactScale;
    bottom_ = contactBase_ - std::max(high, 0.0L) * figure_.contactScale;

    Distribution(FigurePart::ContactReport, 0.0L, high, B_, low, LineStyle::Solid,
                 FillStyle::ContactLoad);
    const long double s = figure_.contactScale;
    AddLabel(FigurePart::ContactReport, "σA=" + FixedText(s_.sigmaHigh, 2) + "kN/㎡",
             {0.0L, contactBase_ - high * s}, Side::Left);
    AddLabel(FigurePart::ContactReport, "σB=" + FixedText(s_.sigmaLow, 2) + "kN/㎡",
             {B_, contactBase_ - low * s}, Side::Right);
    AddLabel(FigurePart::Note, "Ａ", {0.0L, 0.0L}, Side::Left);
    AddLabel(FigurePart::Note, "Ｂ", {B_, 0.0L}, Side::Right);

    if (!sup) return;
    if (other == Other::NoTension || other == Other::Unclamped) {
      DrawContact(*sup, {FigurePart::ContactOther, LineStyle::Dashed, FillStyle::None, true});
      bottom_ = std::min(bottom_, contactBase_ - V(sup->qMax) * s);
      legend_.push_back({FigurePart::Note,
                         "計算書の接地圧",
                         {},
                         Side::Below,
                         LineStyle::Solid,
                         FigurePart::ContactReport,
                         {},
                         {},
                         std::nullopt});
      legend_.push_back({FigurePart::Note,
                         other == Other::NoTension ? "補足検討：引張を考慮しない分布"
                                                   : "補足検討：負の設計モーメントを0としない分布",
                         {},
                         Side::Below,
                         LineStyle::Dashed,
                         FigurePart::ContactOther,
                         {},
                         {},
                         std::nullopt});
    }

    // The middle third of the base, and the resultant at its eccentricity from the centre;
    // the texts stand beside the resultant on the side it leans to, the middle third's on
    // the other.
    const long double centre = B_ / 2.0L;
    const long double third = V(sup->middleThird) * 2.0L;
    const long double tick = th_ * 0.35L;
    AddLine(FigurePart::MiddleThird, {{third, thirdRow}, {third * 2.0L, thirdRow}});
    for (const long double x : {third, centre, third * 2.0L}) {
      AddLine(FigurePart::MiddleThird, {{x, thirdRow - tick}, {x, thirdRow + tick}});
    }
    AddLabel(FigurePart::MiddleThird, "ミドルサード",
             {sup->toeSide ? third * 2.0L : third, thirdRow},
             sup->toeSide ? Side::Right : Side::Left);
    if (other == Other::Outside) {
      AddLabel(FigurePart::Resultant,
               std::string(kOutsideBaseText) + "（e=" + FixedText(sup->e, 3) + "m）",
               {centre, eRow}, Side::Centre);
      return;
    }
    DrawResultant(*sup, sup->e, "ΣW=" + FixedText(s_.sumW, 2) + "kN", eRow, loadRow,
                  sup->toeSide ? Side::Left : Side::Right);
  }

  // A dimension's text stands at the middle of its line unless told where.
  void AddDimension(DimensionName name, Point from, Point to, Point fromObject, Point toObject,
                    std::string text, Side side, std::optional<Point> textAt = std::nullopt) {
    const std::size_t index = figure_.dimensions.size();
    figure_.dimensions.push_back({name, from, to, fromObject, toObject, 0});
    const Point middle{(from.x + to.x) / 2.0L, (from.y + to.y) / 2.0L};
    // A text with no room on its side of the line takes the other side; one too long for
    // its line stands beyond one of its ends, on the line.
    std::vector<Spot> beyond;
    if (from.y == to.y) {
      const Point left = from.x < to.x ? from : to, right = from.x < to.x ? to : from;
      const Point at = textAt.value_or(middle);
      beyond = {{at, side == Side::Above ? Side::Below : Side::Above},
                {left, Side::Left},
                {right, Side::Right}};
    }
    requests_.push_back({FigurePart::Dimension, std::move(text), textAt.value_or(middle), side,
                         std::nullopt, std::nullopt, index, std::move(beyond), std::nullopt});
  }
  void AddDimension(DimensionName name, Point from, Point to, Point fromObject, Point toObject,
                    Real value, Side side) {
    AddDimension(name, from, to, fromObject, toObject,
                 std::string(DimensionText(name)) + Millimetres(value), side);
  }

  void Dimensions() {
    // Top: t1 over the stem.
    const long double over = top_ + 1.5L * th_;
    AddDimension(DimensionName::t1, {back_ - t1_, over}, {back_, over}, {back_ - t1_, top_},
                 {back_, top_}, s_.t1, Side::Above);

    // Right: Hd, L3 and t3 in one chain beyond the ground and the earth pressure.
    const long double right = B_ + std::max(reach_, earthReach_) + th_;
    const Point atTop{right, top_}, atGround{right, Df_}, atSlab{right, t3_}, atBase{right, 0.0L};
    // Extension lines start beyond the earth pressure, which stands on the heel's end.
    const long double clear = B_ + (earthWidth_ > 0.0L ? earthWidth_ + 0.3L * th_ : 0.0L);
    AddDimension(DimensionName::Hd, atGround, atTop, {right - th_, Df_}, {B_ + reach_, top_}, s_.Hd,
                 Side::Right);
    if (L3_ > 0.0L) {
      AddDimension(DimensionName::L3, atSlab, atGround, {clear, t3_}, {right - th_, Df_}, s_.L3,
                   Side::Right);
    }
    AddDimension(DimensionName::t3, atBase, atSlab, {clear, 0.0L}, {clear, t3_}, s_.t3,
                 Side::Right);

    // Left: the embedment depth beyond the front ground.
    const long double left = -reach_ - th_;
    AddDimension(DimensionName::Df, {left, 0.0L}, {left, Df_}, {0.0L, 0.0L}, {-reach_, Df_}, s_.Df,
                 Side::Left);

    // Below everything: toe, stem base and heel, then the whole width.
    // Their extension lines start below the contact pressure rather than cross it.
    const long double chain = bottom_ - 2.4L * th_;
    const long double whole = chain - 2.4L * th_;
    const long double start = bottom_ - 0.3L * th_;
    if (HasToe(s_.shape)) {
      AddDimension(DimensionName::L2, {0.0L, chain}, {L2_, chain}, {0.0L, start}, {L2_, start},
                   s_.L2, Side::Above);
    }
    AddDimension(DimensionName::t2, {L2_, chain}, {back_, chain}, {L2_, start}, {back_, start},
                 s_.t2, Side::Above);
    if (HasHeel(s_.shape)) {
      AddDimension(DimensionName::L1, {back_, chain}, {B_, chain}, {back_, start}, {B_, start},
                   s_.L1, Side::Above);
    }
    AddDimension(DimensionName::B, {0.0L, whole}, {B_, whole}, {0.0L, chain}, {B_, chain}, s_.B,
                 Side::Above);
    legendAt_ = {B_ / 2.0L, whole};
  }

  void UnitNote() {
    AddLabel(FigurePart::Note, "寸法の単位：mm", {-reach_, top_ + 1.5L * th_}, Side::Right);
  }

  void PlaceLabels() {
    LabelLayout layout(th_);
    // Every drawn thing is an obstacle: the edges of every polygon, the inside of the filled
    // ones, every line, and the dimension lines with their extension lines as painted.
    for (const Polygon& polygon : figure_.polygons) {
      const std::vector<Point>& p = polygon.points;
      for (std::size_t i = 0; i < p.size(); ++i) layout.AddSegment(p[i], p[(i + 1) % p.size()]);
      if (polygon.fill != FillStyle::None) layout.AddArea(p);
    }
    for (const Polyline& line : figure_.lines) {
      for (std::size_t i = 1; i < line.points.size(); ++i) {
        layout.AddSegment(line.points[i - 1], line.points[i]);
      }
    }
    for (const Dimension& dimension : figure_.dimensions) {
      layout.AddBarrier(dimension.from, dimension.to);
      for (const auto& [object, end] :
           {std::pair{dimension.fromObject, dimension.from}, {dimension.toObject, dimension.to}}) {
        const long double length = std::hypot(end.x - object.x, end.y - object.y);
        if (length <= 0.0L) continue;
        const long double beyond = 1.0L + kExtensionBeyond * th_ / length;
        layout.AddBarrier(object, {object.x + (end.x - object.x) * beyond,
                                   object.y + (end.y - object.y) * beyond});
      }
    }

    const long double boxHeight = TextBoxHeight(th_);
    auto place = [&](const LabelRequest& request) {
      const long double sampleWidth = request.sample ? 2.0L * th_ : 0.0L;
      const long double width = TextWidthOf(request.text) + sampleWidth;
      Label label;
      label.part = request.part;
      label.text = request.text;
      label.sample = request.sample;
      label.samplePart = request.samplePart;
      // A text moved away from what it names gets a line back to it; notes and centred texts
      // name no single point.
      const bool named = request.part != FigurePart::Note && request.side != Side::Centre;
      std::vector<Spot> spots{{request.anchor, request.side}};
      spots.insert(spots.end(), request.beyond.begin(), request.beyond.end());
      const Placement placement = layout.Place(spots, width, boxHeight, named, request.names);
      label.box = placement.box;
      if (placement.leaderFrom) {
        label.leader = figure_.lines.size();
        AddLine(FigurePart::Leader, {*placement.leaderFrom, placement.leaderTo}, LineStyle::Thin);
      }
      if (request.dimension) figure_.dimensions[*request.dimension].label = figure_.labels.size();
      figure_.labels.push_back(std::move(label));
      return figure_.labels.back().box;
    };
    // Dimensions first: their texts have the fewest good places.
    std::stable_partition(requests_.begin(), requests_.end(),
                          [](const LabelRequest& r) { return r.dimension.has_value(); });
    for (const LabelRequest& request : requests_) place(request);
    Point at = legendAt_;
    for (LabelRequest& entry : legend_) {
      entry.anchor = at;
      const Box box = place(entry);  // a legend entry stands below the one before it
      at = {at.x, box.bottom};
    }
  }

  void Bounds() {
    // The slab is always drawn first, so the bounds start from it.
    const std::vector<Point>& slab = figure_.polygons.front().points;
    Box& b = figure_.bounds;
    b = Box::Bounding(slab.begin(), slab.end());
    const auto add = [&b](const Point& p) { b.Extend(p); };
    for (const Polygon& polygon : figure_.polygons)
      std::for_each(polygon.points.begin(), polygon.points.end(), add);
    for (const Polyline& line : figure_.lines)
      std::for_each(line.points.begin(), line.points.end(), add);
    for (const Dimension& d : figure_.dimensions) {
      for (const Point& p : {d.from, d.to, d.fromObject, d.toObject}) add(p);
    }
    for (const Label& label : figure_.labels) b.Extend(label.box);
    const long double margin = th_ * 0.5L;
    b.left -= margin;
    b.bottom -= margin;
    b.right += margin;
    b.top += margin;
  }

  const CalcState& s_;
  const CaseFigureInput* case_;
  const CaseResult* c_ = nullptr;
  long double hwb_ = 0.0L, hwf_ = 0.0L;  // the water levels of a case, 0 without
  TextWidth textWidth_;
  long double L2_, L3_, t1_, t2_, t3_, B_, Df_;
  long double top_;        // the top of the stem and the ground behind, above the base
  long double back_;       // the back face of the stem
  long double reference_;  // the larger of the wall's drawn width and its height
  // The ends of the breaks in pairs, each as x of the wall and x drawn.
  std::vector<std::pair<long double, long double>> breaks_;
  std::vector<std::size_t> asDrawn_;   // the polygons that the breaks leave as they are
  std::vector<SurfacePiece> surface_;  // the backfill's surface; empty: level at the stem's top
  long double far_;                    // where the ground behind ends
  long double farthest_ = 0.0L;        // where the backfill and the slip plane are cut
  long double ceiling_ = 0.0L;         // and how high
  long double groundEnd_ = 0.0L;       // where the first part of the surface drawn ends
  long double th_;                     // the text height
  long double reach_;                  // how far the ground lines reach beyond the wall
  long double earthWidth_ = 0.0L;      // the earth pressure's ordinate at the base
  long double earthReach_ = 0.0L;      // how far the earth pressure and its texts reach past B
  long double contactBase_ = 0.0L;
  long double bottom_;  // the lowest point of the drawing above the bottom dimensions
  Point legendAt_;
  std::vector<LabelRequest> requests_;
  std::vector<LabelRequest> legend_;
  Figure figure_;
};

}  // namespace

Figure BuildFigure(const CalcResult& result, const FigureOptions& options) {
  const CalcState& s = result.state;
  if (result.outcome == RunOutcome::Rejected || s.progress < RunStep::Shape) return {};
  FigureBuilder builder(s, options);
  return builder.Build(s.progress >= RunStep::Loads, s.progress >= RunStep::Bearing);
}

Figure BuildCaseFigure(const CalcResult& result, const CaseFigureInput& input,
                       const FigureOptions& options) {
  const CalcState& s = result.state;
  if (result.outcome == RunOutcome::Rejected || s.progress < RunStep::Shape ||
      input.index >= input.results.cases.size()) {
    return {};
  }
  FigureBuilder builder(s, options, &input);
  return builder.BuildCase();
}

namespace {

// Lays a figure out with `build` until its texts come out at least `minText` device units high
// in a `width` × `height` area: larger texts widen the figure and so shrink its scale, and a
// few rounds settle it.
template <class Build>
Figure FitTexts(Build build, const FigureOptions& options, long double width, long double height,
                long double minText) {
  FigureOptions sized = options;
  Figure figure = build(sized);
  for (int round = 0; round < 12 && !figure.Empty(); ++round) {
    const long double scale =
        std::min(width / figure.bounds.Width(), height / figure.bounds.Height());
    const long double shown = figure.textHeight * scale;
    if (!(shown < minText * 0.999L)) break;
    sized.textScale *= minText / shown * 1.02L;
    figure = build(sized);
  }
  return figure;
}

}  // namespace

Figure BuildFigureFor(const CalcResult& result, const FigureOptions& options, long double width,
                      long double height, long double minText) {
  return FitTexts([&](const FigureOptions& o) { return BuildFigure(result, o); }, options, width,
                  height, minText);
}

Figure BuildCaseFigureFor(const CalcResult& result, const CaseFigureInput& input,
                          const FigureOptions& options, long double width, long double height,
                          long double minText) {
  return FitTexts([&](const FigureOptions& o) { return BuildCaseFigure(result, input, o); },
                  options, width, height, minText);
}

}  // namespace korvanel
