// Each stage of a load case by the standard's method: the piecewise-linear pressures integrated
// exactly, then the checks.
#include "calc/pipeline/standard_methods.h"

#include <algorithm>

#include "calc/cases/load_cases.h"
#include "calc/sections/rc_section.h"
#include "calc/stability/contact_pressure.h"
#include "calc/stability/wall_parts.h"

namespace korvanel {

namespace {

CaseContact ContactOf(Real B, const ContactPressure& p) {
  const Real slope = p.triangle ? -p.qMax / p.contactLength : (p.qHeel - p.qToe) / B;
  return {B, p, slope};
}

Real ContactAt(const CaseContact& c, Real x) {
  const ContactPressure& p = c.p;
  if (!p.triangle) return p.qToe + c.slope * x;
  const Real fromEdge = p.toeSide ? x : c.B - x;
  if (fromEdge >= p.contactLength) return 0.0L;
  return (p.toeSide ? p.qToe : p.qHeel) + c.slope * fromEdge;
}

// The contact pressure and the uplift over [x0, x1] of a slab part, its moment about the root.
Resultant UpwardLoad(const CaseContact& c, const CaseWall& w, Real x0, Real x1, Real root) {
  std::array<Real, 3> points{x0, x1, x1};
  std::size_t count = 2;
  const Real kink = c.p.toeSide ? c.p.contactLength : c.B - c.p.contactLength;
  if (c.p.triangle && kink > x0 && kink < x1) {
    points = {x0, kink, x1};
    count = 3;
  }
  Resultant total{0.0L, 0.0L};
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const Real a = points[i], b = points[i + 1];
    total += LinearLoad(b - a, ContactAt(c, a), ContactAt(c, b), Abs(a - root), Abs(b - root));
  }
  if (w.water) {
    const Real slope = (w.hwb - w.hwf) / w.B;
    const auto uplift = [&w, slope](Real x) { return w.gammaW * (w.hwf + slope * x); };
    total += LinearLoad(x1 - x0, uplift(x0), uplift(x1), Abs(x0 - root), Abs(x1 - root));
  }
  return total;
}

// A member's section, steel area, bond perimeter (held to bond at `bond`, else 0) and pitches
// from its moment and shear.
void MemberSteel(const MemberKind& kind, Real M, Real Q, Real thickness, Real steelStress,
                 Real bond, const BarTable& bars, CaseMember& m) {
  const SectionRounding exact = SectionRounding::Exact();
  m.moment = M;
  m.shear = Q;
  const RcSection section = SectionOf(thickness, kind.cover, exact);
  m.d = section.d;
  m.j = section.j;
  m.As = RequiredSteelArea(section, M, steelStress, kind.sign, exact);
  m.psi = kind.bond ? RequiredBondPerimeter(section, Q, bond, exact) : Real(0.0L);
  for (std::size_t i = 0; i < bars.atcm.size(); ++i) {
    m.pitches[i] = MemberPitch(kind, m.As, m.psi, bars.atcm[i]);
  }
  m.ok = MemberOk(m.pitches);
}

// Builds the fixed loads of a wall one part after the other.
class FixedLoadsBuilder {
 public:
  FixedLoadsBuilder(const CaseWall& w, CaseFixedLoads& fixed) : w_(w), fixed_(fixed) {}

  void Add(const char* name, const WallPart& part, Real W, bool inertia) {
    fixed_.weights[fixed_.weightCount++] = {name, W, part.arm, part.height, inertia};
  }

  // A soil part, split at a water level: dry above it, saturated below.
  void AddSoil(const char* dryName, const char* wetName, const WallPart& soil, Real level,
               bool inertia) {
    const Real wet = w_.water ? HeightBelow(soil.low, soil.high, level) : Real(0.0L);
    const Real split = soil.low + wet;
    const WallPart dry = PartBetween(soil, split, soil.high);
    Add(dryName, dry, RectangleWeight(dry, w_.gamma), inertia);
    // The saturated part's weight from `wet` itself: split − low may differ from it in the last
    // bit.
    if (wet > 0.0L) {
      Add(wetName, PartBetween(soil, soil.low, split), soil.width * wet * w_.gammaSat, inertia);
    }
  }

 private:
  const CaseWall& w_;
  CaseFixedLoads& fixed_;
};

// What no case changes: the weights and their sums, the water and the uplift.
CaseFixedLoads FixedLoadsOf(const CalcState& s, const CaseWall& w, const CaseModels& models,
                            const LoadConditions& loads) {
  CaseFixedLoads fixed;
  FixedLoadsBuilder parts(w, fixed);
  const WallParts& p = w.parts;
  const Real t3 = s.t3;
  const HeelHolding held = ModelOf(models.earthPressure).HeldOverHeel();
  if (held.column) parts.AddSoil("背面土", "背面土（水中）", p.backfill, w.hwb, true);
  if (held.soil) {
    fixed.weights[fixed.weightCount++] = *held.soil;
    fixed.heelSoil = *held.soil;
  }
  fixed.heelColumn = held.column;
  fixed.heelSurcharge = held.surcharge;
  const std::size_t stem = fixed.weightCount;
  parts.Add("壁版（矩形部）", p.stemRectangle, RectangleWeight(p.stemRectangle, s.gammaC), true);
  parts.Add("壁版（三角形部）", p.stemTriangle, TriangleWeight(p.stemTriangle, s.gammaC), true);
  parts.AddSoil("前面土", "前面土（水中）", p.frontSoil, w.hwf, false);
  parts.Add("基礎スラブ", p.slab, RectangleWeight(p.slab, s.gammaC), true);
  for (std::size_t i = 0; i < fixed.weightCount; ++i) {
    const CaseWeight& part = fixed.weights[i];
    fixed.sumW += part.W;
    fixed.weightMoment += part.W * part.x;
    if (!part.inertia) continue;
    fixed.inertiaWeight += part.W;
    fixed.inertiaMoment += part.W * part.y;
    if (i == stem || i == stem + 1) {
      fixed.stemWeight += part.W;
      fixed.stemMoment += part.W * (part.y - t3);
    }
  }
  if (held.surcharge) fixed.heelStrips = HeelStripLoad(loads, s.L1);
  fixed.waterBack = w.gammaW * w.hwb * w.hwb / 2.0L;
  fixed.waterFront = w.gammaW * w.hwf * w.hwf / 2.0L;
  if (w.hwb + w.hwf > 0.0L) {
    fixed.uplift = w.gammaW * (w.hwb + w.hwf) / 2.0L * w.B;
    fixed.upliftArm = w.B * (w.hwf + 2.0L * w.hwb) / (3.0L * (w.hwf + w.hwb));
  }
  return fixed;
}

// Whether the case stops at a check that is not OK.
bool Stopped(const CaseBasis& b, bool ok) { return b.stopAtFirstNg && !ok; }

// The vertical load per metre on a slab part: its soil column split at the water, the slab and
// the surcharge.
Real ColumnLoad(const CaseBasis& b, Real height, Real level, Real surcharge) {
  const CaseWall& w = b.wall;
  const Real t3 = b.state.t3;
  const Real wet = w.water ? HeightBelow(t3, t3 + height, level) : Real(0.0L);
  return w.gamma * (height - wet) + w.gammaSat * wet + t3 * b.state.gammaC + surcharge;
}

}  // namespace

CaseBasis::CaseBasis(const CalcState& s, const DesignTables& t, const Standard& standard,
                     const LoadConditions& l, bool stop, TrialWedgeMemo* wedges)
    : state(s),
      tables(t),
      loads(l),
      stopAtFirstNg(stop),
      wall(CaseWallOf(s, standard, l)),
      models(CaseModelsOf(s, t, standard, l, wedges)),
      fixed(FixedLoadsOf(s, wall, models, l)) {}

bool CaseChecksOk(const CaseResult& r) {
  if (!r.pressure) return false;
  for (const CaseCheck* check :
       {&r.sliding, &r.overturning, &r.eccentricity, &r.bearing, &r.maxReaction}) {
    if (check->ok && !*check->ok) return false;
  }
  return true;
}

void CaseActions(CaseAnalysis& a, const CaseBasis& b) {
  const CaseSetting& c = *a.setting;
  CaseResult& r = *a.result;
  const CaseWall& w = b.wall;
  r.kh = c.kh;
  const std::optional<BackDiagram> diagram = ModelOf(b.models.earthPressure).Diagram(w, c, r);
  if (!diagram) {
    r.ok = false;
    a.valueless = true;
    return;
  }
  a.diagram = *diagram;
  CaseForces& f = r.forces;
  // The diagram's resultant; a thrust on the back face (its resultants) stands in its place, and
  // may be none where cohesion holds the backfill.
  const Resultant earth = r.earth ? Resultant{0.0L, 0.0L} : BackLoad(w, a.diagram, w.H0, false);
  f.earth = earth.force;
  f.earthHeight = r.earth ? Real(0.0L) : earth.moment / earth.force;
  a.earthMoment = earth.moment;
  f.waterBack = b.fixed.waterBack;
  f.waterFront = b.fixed.waterFront;
  f.uplift = b.fixed.uplift;
  f.upliftArm = b.fixed.upliftArm;
  f.surchargeArm = w.B - b.state.L1 / 2.0L;
  f.surcharge = c.loaded && b.fixed.heelSurcharge ? b.loads.surcharge * b.state.L1 : Real(0.0L);
  if (c.loaded && b.fixed.heelStrips.force > 0.0L) {
    // The strips on the heel beside q, the whole at its centroid.
    const Real uniform = f.surcharge;
    const Real root = b.state.L2 + b.state.t2;
    f.surcharge = uniform + b.fixed.heelStrips.force;
    f.surchargeArm =
        (uniform * f.surchargeArm + b.fixed.heelStrips.force * root + b.fixed.heelStrips.moment) /
        f.surcharge;
  }
  f.fence = c.kh > 0.0L ? Real(0.0L) : b.loads.fenceLoad;
  // Σ kh·Wi and Σ kh·Wi·yi over the parts that shake: kh times the sums of the weights.
  f.inertia = c.kh * b.fixed.inertiaWeight;
  f.inertiaMoment = c.kh * b.fixed.inertiaMoment;
}

void CaseResultants(CaseAnalysis& a, const CaseBasis& b) {
  CaseResult& r = *a.result;
  CaseForces& f = r.forces;
  const CaseWall& w = b.wall;
  const Real fenceArm = w.H0 + b.loads.fenceHeight;
  r.sumV = b.fixed.sumW + f.surcharge - f.uplift;
  r.sumH = f.earth + f.waterBack - f.waterFront + f.fence + f.inertia;
  r.Mr = b.fixed.weightMoment + f.surcharge * f.surchargeArm + f.waterFront * w.hwf / 3.0L;
  r.Mo = a.earthMoment + f.waterBack * w.hwb / 3.0L + f.fence * fenceArm + f.inertiaMoment +
         f.uplift * f.upliftArm;
  if (r.earth) {
    // The thrust on the back face by its components: PH at yE overturns, PV at xP holds.
    const CaseEarth& e = *r.earth;
    f.earth = e.PH;
    f.earthHeight = e.yE;
    r.sumV = r.sumV + e.PV;
    r.sumH = e.PH + f.waterBack - f.waterFront + f.fence + f.inertia;
    r.Mr = r.Mr + e.PV * e.xP;
    r.Mo = e.PH * e.yE + f.waterBack * w.hwb / 3.0L + f.fence * fenceArm + f.inertiaMoment +
           f.uplift * f.upliftArm;
  }
}

void CaseStability(CaseAnalysis& a, const CaseBasis& b) {
  CaseResult& r = *a.result;
  const StandardCase& entry = *a.setting->entry;
  // Without a horizontal force (a thrust that cohesion cancels, no fence, water or earthquake)
  // nothing slides or overturns the wall: no safety factor, and the check holds.
  r.sliding = {std::nullopt, entry.sliding, std::nullopt};
  if (r.sumH > 0.0L) r.sliding.value = b.state.mu * r.sumV / r.sumH;
  if (entry.sliding) r.sliding.ok = !r.sliding.value || *r.sliding.value >= *entry.sliding;
  r.overturning = {std::nullopt, entry.overturning, std::nullopt};
  if (r.Mo > 0.0L) r.overturning.value = r.Mr / r.Mo;
  if (entry.overturning) {
    r.overturning.ok = !r.overturning.value || *r.overturning.value >= *entry.overturning;
  }
  if (entry.eccentricity) r.eccentricity.limit = *entry.eccentricity * b.wall.B;
  if (b.models.reactionLimits) {
    r.maxReaction.limit = b.models.reactionLimits->byCase[r.standardCase];
  }
}

void CaseContactPressure(CaseAnalysis& a, const CaseBasis& b) {
  CaseResult& r = *a.result;
  if (!(r.sumV > 0.0L)) {
    r.message = kUplift;
    return;
  }
  const ContactPressure contact =
      ComputeContactPressure(r.sumV, r.Mr - r.Mo, b.wall.base, ContactMethod::MomentAboutToe);
  r.e = SignedEccentricity(contact);
  r.eccentricity.value = contact.e;
  if (r.eccentricity.limit) r.eccentricity.ok = contact.e <= *r.eccentricity.limit;
  if (contact.outsideBase) {
    r.message = kResultantOutside;
    return;
  }
  a.contact = ContactOf(b.wall.B, contact);
  CaseBearing& p = r.pressure.emplace();
  static_cast<ContactPressure&>(p) = contact;
}

void CaseBearingCapacity(CaseAnalysis& a, const CaseBasis& b) {
  CaseResult& r = *a.result;
  if (!r.pressure) return;  // no contact pressure to bear
  CaseBearing& p = *r.pressure;
  RuleOf(b.models.bearing).Capacity(b.wall, *a.setting->entry, r.sumV, r.sumH, p, r.bearing);
  if (!p.factorsFound) r.message = kOutsideFactorChart;
  // The reaction's limit holds whatever the method: the pressure at the edge, on the whole base.
  if (b.models.reactionLimits) {
    r.maxReaction.value = p.qMax;
    if (r.maxReaction.limit) r.maxReaction.ok = p.qMax <= *r.maxReaction.limit;
  }
}

void CaseStem(CaseAnalysis& a, const CaseBasis& b) {
  CaseResult& r = *a.result;
  const CaseSetting& c = *a.setting;
  const CaseWall& w = b.wall;
  const Real Hs = w.Hs;
  Resultant back = BackLoad(w, a.diagram, Hs, true);
  if (r.earth) {
    // The back face's horizontal pressure taken down the stem from its top, as the model found it.
    back.force = r.earth->stemThrust;
    back.moment = r.earth->stemMoment;
  }
  const Real fenceMoment = r.forces.fence * (Hs + b.loads.fenceHeight);
  Real M = back.moment + fenceMoment;
  Real Q = back.force + r.forces.fence;
  const Real inertiaMoment = c.kh * b.fixed.stemMoment;
  const Real inertia = c.kh * b.fixed.stemWeight;
  M += inertiaMoment;
  Q += inertia;
  const Real front = std::max(w.hwf - b.state.t3, Real(0.0L));
  const Real frontWater = w.gammaW * front * front / 2.0L;
  const Real frontMoment = frontWater * front / 3.0L;
  M = M - frontMoment;
  Q = Q - frontWater;
  CaseMember& stem = r.stem.emplace();
  MemberSteel(kStemMember, M, Q, b.state.t2, c.entry->steelStress, 0.0L, b.tables.bars, stem);
  stem.actions = {{{w.hwb > 0.0L ? "土圧・背面水圧" : "土圧", back.force, back.moment},
                   {"フェンス荷重", r.forces.fence, fenceMoment},
                   {"慣性力", inertia, inertiaMoment},
                   {"前面水圧", -frontWater, -frontMoment}}};
  stem.actionCount = 4;
  r.computed = !Stopped(b, r.stem->ok);
}

void CaseSlabs(CaseAnalysis& a, const CaseBasis& b) {
  CaseResult& r = *a.result;
  if (!r.computed || !r.pressure) return;
  const CaseSetting& c = *a.setting;
  const CalcState& s = b.state;
  const CaseWall& w = b.wall;
  // fb = Fc/10 times the case's factor
  const Real bond = AllowableBondStress(kConcreteStrength) * c.entry->bondFactor;
  if (HasHeel(s.shape)) {
    const Real root = s.L2 + s.t2;
    const Resultant up = UpwardLoad(a.contact, w, root, w.B, root);
    // The column of soil where the wall holds it, the slab, and the surface load on it.
    const Real column = b.fixed.heelColumn ? w.Hs : Real(0.0L);
    const bool surcharge = c.loaded && b.fixed.heelSurcharge;
    const Real load = ColumnLoad(b, column, w.hwb, surcharge ? b.loads.surcharge : Real(0.0L));
    Resultant down = LinearLoad(s.L1, load, load, 0.0L, s.L1);
    if (c.loaded && b.fixed.heelStrips.force > 0.0L) down += b.fixed.heelStrips;
    if (r.earth) {
      // The further soil the wall holds (above the stem's top, or inside the face) and the
      // thrust's vertical component where it acts over the heel.
      const CaseWeight& heelSoil = b.fixed.heelSoil;
      down += Resultant{heelSoil.W, heelSoil.W * (heelSoil.x - root)};
      if (r.earth->heelArm) down += Resultant{r.earth->PV, r.earth->PV * *r.earth->heelArm};
    }
    CaseMember& heel = r.heel.emplace();
    MemberSteel(kSlabMember, up.moment - down.moment, up.force - down.force, s.t3,
                c.entry->steelStress, bond, b.tables.bars, heel);
    const bool uplift = w.water;
    const bool surcharged = c.loaded && r.forces.surcharge > 0.0L;
    heel.actions[0] = {uplift ? "地盤反力・揚圧力" : "地盤反力", up.force, up.moment};
    heel.actions[1] = {surcharged ? "土・底版・載荷重の重量" : "土・底版の重量", -down.force,
                       -down.moment};
    heel.actionCount = 2;
    r.computed = !Stopped(b, r.heel->ok);
  }
  if (HasToe(s.shape) && r.computed) {
    const Real root = s.L2;
    const Resultant up = UpwardLoad(a.contact, w, 0.0L, root, root);
    const Real load = ColumnLoad(b, s.L3, w.hwf, 0.0L);
    const Resultant down = LinearLoad(s.L2, load, load, s.L2, 0.0L);
    CaseMember& toe = r.toe.emplace();
    MemberSteel(kSlabMember, up.moment - down.moment, up.force - down.force, s.t3,
                c.entry->steelStress, bond, b.tables.bars, toe);
    toe.actions[0] = {w.water ? "地盤反力・揚圧力" : "地盤反力", up.force, up.moment};
    toe.actions[1] = {"土・底版の重量", -down.force, -down.moment};
    toe.actionCount = 2;
  }
}

void CaseChecks(CaseAnalysis& a, const CaseBasis&) {
  CaseResult& r = *a.result;
  if (!r.pressure) {
    // Without contact pressure the checks of eccentricity and bearing that have limits fail.
    if (r.eccentricity.limit) r.eccentricity.ok = false;
    if (a.setting->entry->bearingFactor) r.bearing.ok = false;
    if (r.maxReaction.limit) r.maxReaction.ok = false;
    r.ok = false;
    return;
  }
  bool ok = CaseChecksOk(r);
  for (const std::optional<CaseMember>* member : {&r.stem, &r.heel, &r.toe}) {
    if (*member && !(*member)->ok) ok = false;
  }
  r.ok = ok;
}

}  // namespace korvanel
