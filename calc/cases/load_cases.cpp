// Each case of a standard: the piecewise-linear pressures integrated exactly, then the checks.
#include "calc/cases/load_cases.h"

#include <algorithm>

#include "calc/cases/back_pressure.h"
#include "calc/cases/case_models.h"
#include "calc/cases/case_sections.h"
#include "calc/cases/case_wall.h"
#include "calc/sections/rc_section.h"
#include "calc/stability/contact_pressure.h"
#include "calc/stability/wall_parts.h"

namespace korvanel {

namespace {

// The contact pressure along the base, x from the toe edge: linear, or a triangle that ends at
// the contact length.
struct Contact {
  Real B;
  ContactPressure p;
  Real slope;  // the change of pressure per metre away from the toe (linear) or the edge
};

Contact ContactOf(Real B, const ContactPressure& p) {
  const Real slope = p.triangle ? -p.qMax / p.contactLength : (p.qHeel - p.qToe) / B;
  return {B, p, slope};
}

Real ContactAt(const Contact& c, Real x) {
  const ContactPressure& p = c.p;
  if (!p.triangle) return p.qToe + c.slope * x;
  const Real fromEdge = p.toeSide ? x : c.B - x;
  if (fromEdge >= p.contactLength) return 0.0L;
  return (p.toeSide ? p.qToe : p.qHeel) + c.slope * fromEdge;
}

// The contact pressure and the uplift over [x0, x1] of a slab part, its moment about the root.
Resultant UpwardLoad(const Contact& c, const CaseWall& w, Real x0, Real x1, Real root) {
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

class CaseComputer {
 public:
  CaseComputer(const CalcState& s, const DesignTables& tables, const Standard& standard,
               const LoadConditions& loads, CaseStop stop)
      : s_(s), tables_(tables), standard_(standard), loads_(loads), stop_(stop) {}

  // The stages, each by its model: the earth pressure, the forces, the stability of the base with
  // its contact pressure and bearing capacity, then the members.

  /// A case's earth pressure, forces and the checks on its base, kept as the `index`th case for
  /// its members: whether those checks are OK, or empty when the case has no value (then NG).
  std::optional<bool> ComputeFront(std::size_t index, const CaseSetting& c, CaseResult& r) {
    // Within the case's own fault handling, so that a fault here is each case's NG.
    if (!prepared_) Prepare();
    r.kh = c.kh;
    const std::optional<BackDiagram> diagram = ModelOf(models_->earthPressure).Diagram(w_, c, r);
    if (!diagram) {
      r.ok = false;
      return std::nullopt;
    }
    diagram_ = *diagram;
    Forces(c, r);
    Stability(c, r);
    if (fronts_.size() <= index) fronts_.resize(index + 1);
    fronts_[index] = {diagram_, contact_};
    return ChecksOk(r);
  }

  /// The members of the `index`th case, whose front is computed, and its verdict; stopping at the
  /// first NG, the members after an NG one are left out.
  void ComputeMembers(std::size_t index, const CaseSetting& c, CaseResult& r) {
    diagram_ = fronts_[index].diagram;
    contact_ = fronts_[index].contact;
    Stem(c, r);
    r.computed = !Stopped(r.stem->ok);
    if (r.computed && r.pressure) Slabs(c, r);
    Verdict(c, r);
  }

  /// The verdict of a case left at its front.
  void JudgeFront(const CaseSetting& c, CaseResult& r) {
    r.computed = false;
    Verdict(c, r);
  }

  /// The weights that every case shares, once they are computed.
  void PutWeights(CaseResults& results) const {
    if (!prepared_) return;
    results.weights = fixed_.weights;
    results.weightCount = fixed_.weightCount;
    results.sumW = fixed_.sumW;
  }

 private:
  // The wall, the water and what no case changes, once for all cases.
  void Prepare() {
    w_ = CaseWallOf(s_, standard_, loads_);
    models_ = CaseModelsOf(s_, tables_, standard_, loads_);
    PrepareFixed();
  }

  // Whether the case stops at a check that is not OK.
  bool Stopped(bool ok) const { return stop_ == CaseStop::AtFirstNg && !ok; }

  // Whether the case has contact pressure and no check with a limit is NG.
  static bool ChecksOk(const CaseResult& r) {
    if (!r.pressure) return false;
    for (const CaseCheck* check :
         {&r.sliding, &r.overturning, &r.eccentricity, &r.bearing, &r.maxReaction}) {
      if (check->ok && !*check->ok) return false;
    }
    return true;
  }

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

  // What no case changes: the weights and their sums, the water and the uplift.
  void PrepareFixed() {
    fixed_ = {};
    const WallParts& parts = w_.parts;
    const Real t3 = s_.t3;
    AddSoil("背面土", "背面土（水中）", parts.backfill, w_.hwb, true);
    if (const std::optional<CaseWeight> above = ModelOf(models_->earthPressure).SoilAboveStem()) {
      fixed_.weights[fixed_.weightCount++] = *above;
      fixed_.heelSoil = *above;
    }
    const std::size_t stem = fixed_.weightCount;
    Add("壁版（矩形部）", parts.stemRectangle, RectangleWeight(parts.stemRectangle, s_.gammaC),
        true);
    Add("壁版（三角形部）", parts.stemTriangle, TriangleWeight(parts.stemTriangle, s_.gammaC),
        true);
    AddSoil("前面土", "前面土（水中）", parts.frontSoil, w_.hwf, false);
    Add("基礎スラブ", parts.slab, RectangleWeight(parts.slab, s_.gammaC), true);
    for (std::size_t i = 0; i < fixed_.weightCount; ++i) {
      const CaseWeight& part = fixed_.weights[i];
      fixed_.sumW += part.W;
      fixed_.weightMoment += part.W * part.x;
      if (!part.inertia) continue;
      fixed_.inertiaWeight += part.W;
      fixed_.inertiaMoment += part.W * part.y;
      if (i == stem || i == stem + 1) {
        fixed_.stemWeight += part.W;
        fixed_.stemMoment += part.W * (part.y - t3);
      }
    }
    fixed_.heelStrips = HeelStripLoad(loads_, s_.L1);
    fixed_.waterBack = w_.gammaW * w_.hwb * w_.hwb / 2.0L;
    fixed_.waterFront = w_.gammaW * w_.hwf * w_.hwf / 2.0L;
    if (w_.hwb + w_.hwf > 0.0L) {
      fixed_.uplift = w_.gammaW * (w_.hwb + w_.hwf) / 2.0L * w_.B;
      fixed_.upliftArm = w_.B * (w_.hwf + 2.0L * w_.hwb) / (3.0L * (w_.hwf + w_.hwb));
    }
    prepared_ = true;
  }

  void Forces(const CaseSetting& c, CaseResult& r) {
    CaseForces& f = r.forces;
    // The diagram's resultant; a thrust on the back face (below) stands in its place, and may be
    // none where cohesion holds the backfill.
    const Resultant earth = r.earth ? Resultant{0.0L, 0.0L} : BackLoad(w_, diagram_, w_.H0, false);
    f.earth = earth.force;
    f.earthHeight = r.earth ? Real(0.0L) : earth.moment / earth.force;
    f.waterBack = fixed_.waterBack;
    f.waterFront = fixed_.waterFront;
    f.uplift = fixed_.uplift;
    f.upliftArm = fixed_.upliftArm;
    f.surchargeArm = w_.B - s_.L1 / 2.0L;
    f.surcharge = c.loaded ? loads_.surcharge * s_.L1 : Real(0.0L);
    if (c.loaded && fixed_.heelStrips.force > 0.0L) {
      // The strips on the heel beside q, the whole at its centroid.
      const Real uniform = f.surcharge;
      const Real root = s_.L2 + s_.t2;
      f.surcharge = uniform + fixed_.heelStrips.force;
      f.surchargeArm =
          (uniform * f.surchargeArm + fixed_.heelStrips.force * root + fixed_.heelStrips.moment) /
          f.surcharge;
    }
    f.fence = c.kh > 0.0L ? Real(0.0L) : loads_.fenceLoad;
    // Σ kh·Wi and Σ kh·Wi·yi over the parts that shake: kh times the sums of the weights.
    f.inertia = c.kh * fixed_.inertiaWeight;
    f.inertiaMoment = c.kh * fixed_.inertiaMoment;
    const Real fenceArm = w_.H0 + loads_.fenceHeight;
    r.sumV = fixed_.sumW + f.surcharge - f.uplift;
    r.sumH = f.earth + f.waterBack - f.waterFront + f.fence + f.inertia;
    r.Mr = fixed_.weightMoment + f.surcharge * f.surchargeArm + f.waterFront * w_.hwf / 3.0L;
    r.Mo = earth.moment + f.waterBack * w_.hwb / 3.0L + f.fence * fenceArm + f.inertiaMoment +
           f.uplift * f.upliftArm;
    if (r.earth) {
      // The thrust on the back face by its components: PH at yE overturns, PV at xP holds.
      const CaseEarth& e = *r.earth;
      f.earth = e.PH;
      f.earthHeight = e.yE;
      r.sumV = r.sumV + e.PV;
      r.sumH = e.PH + f.waterBack - f.waterFront + f.fence + f.inertia;
      r.Mr = r.Mr + e.PV * e.xP;
      r.Mo = e.PH * e.yE + f.waterBack * w_.hwb / 3.0L + f.fence * fenceArm + f.inertiaMoment +
             f.uplift * f.upliftArm;
    }
  }

  void Stability(const CaseSetting& c, CaseResult& r) {
    const StandardCase& entry = *c.entry;
    const Real B = w_.B;
    // Without a horizontal force (a thrust that cohesion cancels, no fence, water or earthquake)
    // nothing slides or overturns the wall: no safety factor, and the check holds.
    r.sliding = {std::nullopt, entry.sliding, std::nullopt};
    if (r.sumH > 0.0L) r.sliding.value = s_.mu * r.sumV / r.sumH;
    if (entry.sliding) r.sliding.ok = !r.sliding.value || *r.sliding.value >= *entry.sliding;
    r.overturning = {std::nullopt, entry.overturning, std::nullopt};
    if (r.Mo > 0.0L) r.overturning.value = r.Mr / r.Mo;
    if (entry.overturning) {
      r.overturning.ok = !r.overturning.value || *r.overturning.value >= *entry.overturning;
    }
    if (entry.eccentricity) r.eccentricity.limit = *entry.eccentricity * B;
    if (models_->reactionLimits)
      r.maxReaction.limit = models_->reactionLimits->byCase[r.standardCase];
    if (!(r.sumV > 0.0L)) {
      r.message = kUplift;
      return;
    }
    const ContactPressure contact =
        ComputeContactPressure(r.sumV, r.Mr - r.Mo, w_.base, ContactMethod::MomentAboutToe);
    r.e = SignedEccentricity(contact);
    r.eccentricity.value = contact.e;
    if (r.eccentricity.limit) r.eccentricity.ok = contact.e <= *r.eccentricity.limit;
    if (contact.outsideBase) {
      r.message = kResultantOutside;
      return;
    }
    contact_ = ContactOf(B, contact);
    CaseBearing& p = r.pressure.emplace();
    static_cast<ContactPressure&>(p) = contact;
    RuleOf(models_->bearing).Capacity(w_, entry, r.sumV, r.sumH, p, r.bearing);
    if (!p.factorsFound) r.message = kOutsideFactorChart;
    // The reaction's limit holds whatever the method: the pressure at the edge, on the whole base.
    if (models_->reactionLimits) {
      r.maxReaction.value = p.qMax;
      if (r.maxReaction.limit) r.maxReaction.ok = p.qMax <= *r.maxReaction.limit;
    }
  }

  void Stem(const CaseSetting& c, CaseResult& r) {
    const Real Hs = w_.Hs;
    Resultant back = BackLoad(w_, diagram_, Hs, true);
    if (r.earth) {
      // The triangle of the back face's horizontal component taken down the stem from its top:
      // PH·(Hs/H)² at a third of Hs.
      const Real ratio = Hs / r.earth->H;
      back.force = r.earth->PH * ratio * ratio;
      back.moment = back.force * Hs / 3.0L;
    }
    Real M = back.moment + r.forces.fence * (Hs + loads_.fenceHeight);
    Real Q = back.force + r.forces.fence;
    M += c.kh * fixed_.stemMoment;
    Q += c.kh * fixed_.stemWeight;
    const Real front = std::max(w_.hwf - s_.t3, Real(0.0L));
    const Real frontWater = w_.gammaW * front * front / 2.0L;
    M = M - frontWater * front / 3.0L;
    Q = Q - frontWater;
    MemberSteel(kStemMember, M, Q, s_.t2, c.entry->steelStress, 0.0L, tables_.bars,
                r.stem.emplace());
  }

  // The vertical load per metre on a slab part: its soil column split at the water, the slab and
  // the surcharge.
  Real ColumnLoad(Real height, Real level, Real surcharge) const {
    const Real wet = w_.water ? HeightBelow(s_.t3, s_.t3 + height, level) : Real(0.0L);
    return w_.gamma * (height - wet) + w_.gammaSat * wet + s_.t3 * s_.gammaC + surcharge;
  }

  void Slabs(const CaseSetting& c, CaseResult& r) {
    // fb = Fc/10 times the case's factor
    const Real bond = AllowableBondStress(kConcreteStrength) * c.entry->bondFactor;
    if (HasHeel(s_.shape)) {
      const Real root = s_.L2 + s_.t2;
      const Resultant up = UpwardLoad(contact_, w_, root, w_.B, root);
      const Real load = ColumnLoad(w_.Hs, w_.hwb, c.loaded ? loads_.surcharge : Real(0.0L));
      Resultant down = LinearLoad(s_.L1, load, load, 0.0L, s_.L1);
      if (c.loaded && fixed_.heelStrips.force > 0.0L) down += fixed_.heelStrips;
      if (r.earth) {
        // The soil above the stem's top and the thrust's vertical component at the heel end.
        down += Resultant{fixed_.heelSoil.W, fixed_.heelSoil.W * (fixed_.heelSoil.x - root)};
        down += Resultant{r.earth->PV, r.earth->PV * s_.L1};
      }
      MemberSteel(kSlabMember, up.moment - down.moment, up.force - down.force, s_.t3,
                  c.entry->steelStress, bond, tables_.bars, r.heel.emplace());
      r.computed = !Stopped(r.heel->ok);
    }
    if (HasToe(s_.shape) && r.computed) {
      const Real root = s_.L2;
      const Resultant up = UpwardLoad(contact_, w_, 0.0L, root, root);
      const Real load = ColumnLoad(s_.L3, w_.hwf, 0.0L);
      const Resultant down = LinearLoad(s_.L2, load, load, s_.L2, 0.0L);
      MemberSteel(kSlabMember, up.moment - down.moment, up.force - down.force, s_.t3,
                  c.entry->steelStress, bond, tables_.bars, r.toe.emplace());
    }
  }

  void Verdict(const CaseSetting& c, CaseResult& r) {
    if (!r.pressure) {
      // Without contact pressure the checks of eccentricity and bearing that have limits fail.
      if (r.eccentricity.limit) r.eccentricity.ok = false;
      if (c.entry->bearingFactor) r.bearing.ok = false;
      if (r.maxReaction.limit) r.maxReaction.ok = false;
      r.ok = false;
      return;
    }
    bool ok = ChecksOk(r);
    for (const std::optional<CaseMember>* member : {&r.stem, &r.heel, &r.toe}) {
      if (*member && !(*member)->ok) ok = false;
    }
    r.ok = ok;
  }

 private:
  const CalcState& s_;
  const DesignTables& tables_;
  const Standard& standard_;
  const LoadConditions& loads_;
  CaseStop stop_;
  CaseWall w_;
  std::optional<CaseModels> models_;  // once the wall is prepared
  BackDiagram diagram_{};
  Contact contact_{};
  struct Front {
    BackDiagram diagram;
    Contact contact;
  };
  std::vector<Front> fronts_;  // by case
  struct Fixed {
    std::array<CaseWeight, 8> weights{};
    std::size_t weightCount = 0;
    Real sumW, weightMoment;            // ΣWi, ΣWi·xi
    Real inertiaWeight, inertiaMoment;  // ΣWi, ΣWi·yi of the parts that shake
    Real stemWeight, stemMoment;        // the same for the stem, heights above the slab
    Real waterBack, waterFront, uplift, upliftArm;
    CaseWeight heelSoil{};   // above the stem's top, held by a virtual back face; W 0 without
    Resultant heelStrips{};  // the strips on the heel, moment about its root
  };
  Fixed fixed_;
  bool prepared_ = false;
};

}  // namespace

namespace {

// The seismic coefficient of a case under the load conditions.
Real CaseKh(const StandardCase& entry, const LoadConditions& loads) {
  switch (entry.khRule) {
    case KhRule::Fixed:
      return entry.kh;
    case KhRule::Zone:
      return entry.kh * loads.zoneFactor;
    case KhRule::GroundType:
      return loads.zoneFactor * entry.khByGround[static_cast<std::size_t>(loads.groundType - 1)];
  }
  return entry.kh;
}

}  // namespace

bool SurchargeActs(const StandardCase& entry, const LoadConditions& loads) {
  if (IsSeismic(entry) && loads.surchargeInSeismic) return *loads.surchargeInSeismic;
  return entry.surchargeActs;
}

CaseResults ComputeCases(const CalcState& state, const DesignTables& tables,
                         const Standard& standard, const LoadConditions& loads, CaseStop stop,
                         const SectionInputs* sections) {
  const SectionInputs none;
  const SectionInputs& inputs = sections ? *sections : none;
  CaseResults results;
  results.cases.reserve(2 * standard.cases.size());
  CaseComputer computer(state, tables, standard, loads, stop);
  const bool heelStrips = HeelStripLoad(loads, state.L1).force > 0.0L;
  std::vector<CaseSetting> settings;
  settings.reserve(results.cases.capacity());
  for (std::size_t i = 0; i < standard.cases.size(); ++i) {
    const StandardCase& entry = standard.cases[i];
    if (IsSeismic(entry) && !loads.seismic) continue;
    const bool surcharge = SurchargeActs(entry, loads);
    const bool twin = surcharge && (loads.surcharge > 0.0L || heelStrips) && HasHeel(state.shape);
    for (int placement = 0; placement < (twin ? 2 : 1); ++placement) {
      CaseResult& r = results.cases.emplace_back();
      r.standardCase = i;
      r.unloaded = placement == 1;
      settings.push_back({&entry, CaseKh(entry, loads), surcharge, surcharge && placement == 0});
    }
  }
  // A fault is the case's NG; the others go on unless the list stops at it.
  const auto guarded = [&results](std::size_t i, const auto& compute) {
    CaseResult& r = results.cases[i];
    try {
      compute(r);
    } catch (const FloatError& fault) {
      r.computed = false;
      r.ok = false;
      r.message = fault.what();
    }
  };
  const std::size_t count = results.cases.size();
  if (stop == CaseStop::Never) {
    for (std::size_t i = 0; i < count; ++i) {
      guarded(i, [&](CaseResult& r) {
        if (computer.ComputeFront(i, settings[i], r).has_value()) {
          computer.ComputeMembers(i, settings[i], r);
        }
      });
    }
  } else {
    // The base's checks of every case before any member, the strongest earthquake first, then
    // the members in the standard's order: the verdict is the same, and most walls that fail
    // fail at the first of these.
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&settings](std::size_t a, std::size_t b) {
      return settings[a].kh > settings[b].kh;
    });
    std::optional<std::size_t> failed;
    for (std::size_t k = 0; k < count && !failed; ++k) {
      const std::size_t i = order[k];
      guarded(i, [&](CaseResult& r) {
        const std::optional<bool> front = computer.ComputeFront(i, settings[i], r);
        if (front && !*front) computer.JudgeFront(settings[i], r);
      });
      if (results.cases[i].ok && !*results.cases[i].ok) failed = i;
    }
    for (std::size_t i = 0; i < count && !failed; ++i) {
      guarded(i, [&](CaseResult& r) { computer.ComputeMembers(i, settings[i], r); });
      if (!*results.cases[i].ok) failed = i;
    }
    // The sections last: each member's arrangement takes every case.
    if (!failed) {
      DesignSections(state, standard, inputs, results);
      for (std::size_t i = 0; i < count && !failed; ++i) {
        if (!*results.cases[i].ok) failed = i;
      }
    }
    if (failed) {
      CaseResult shown = std::move(results.cases[*failed]);
      results.cases.assign(1, std::move(shown));
      for (std::optional<MemberDesign>& design : results.sections) {
        if (design) design->governing = 0;
      }
    }
  }
  if (stop == CaseStop::Never) DesignSections(state, standard, inputs, results);
  computer.PutWeights(results);
  results.ok = true;
  for (const CaseResult& r : results.cases) {
    if (!r.ok || !*r.ok) results.ok = false;
  }
  const auto govern = [&results](std::optional<CaseMember> CaseResult::*member, bool present) {
    std::optional<GoverningMember> g;
    if (!present) return g;
    g.emplace();
    for (std::size_t i = 0; i < results.cases.size(); ++i) {
      const std::optional<CaseMember>& m = results.cases[i].*member;
      if (!m) continue;
      if (!g->caseIndex) {
        g->pitches = m->pitches;
      } else {
        for (std::size_t b = 0; b < g->pitches.size(); ++b) {
          if (m->pitches[b].cm < g->pitches[b].cm) g->pitches[b] = m->pitches[b];
        }
      }
      if (!g->caseIndex || m->As > (results.cases[*g->caseIndex].*member)->As) g->caseIndex = i;
    }
    g->ok = g->caseIndex.has_value() && MemberOk(g->pitches);
    return g;
  };
  results.stem = govern(&CaseResult::stem, true);
  results.heel = govern(&CaseResult::heel, HasHeel(state.shape));
  results.toe = govern(&CaseResult::toe, HasToe(state.shape));
  return results;
}

std::vector<BackOrdinate> BackPressureDiagram(const CalcState& state, const Standard& standard,
                                              const LoadConditions& loads,
                                              const CaseResult& result) {
  const CaseWall w = CaseWallOf(state, standard, loads);
  const BackDiagram d = ModelOf(EarthPressureModelOf(state, standard, loads)).DiagramOf(w, result);
  const auto at = [&](Real z) {
    const Real sigma = EffectiveStress(w, d, z);
    const Real water = z > d.zw ? w.gammaW * (z - d.zw) : Real(0.0L);
    return BackOrdinate{z, (z <= d.zw ? d.K : d.KSub) * sigma, (z < d.zw ? d.K : d.KSub) * sigma,
                        water};
  };
  std::vector<BackOrdinate> corners{at(0.0L)};
  if (d.zw > 0.0L && d.zw < w.H0) corners.push_back(at(d.zw));
  corners.push_back(at(w.H0));
  return corners;
}

std::string CaseId(const Standard& standard, const CaseResult& result) {
  return standard.cases[result.standardCase].id + (result.unloaded ? "-unloaded" : "");
}

std::string CaseName(const Standard& standard, const CaseResult& result) {
  return standard.cases[result.standardCase].name +
         (result.unloaded ? "（踵版上の載荷重なし）" : "");
}

}  // namespace korvanel
