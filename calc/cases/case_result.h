// CaseResults: every value of the load cases of one wall, unrounded, beside the run's CalcResult.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/base/calc_state.h"
#include "calc/cases/load_conditions.h"
#include "calc/cases/standard.h"
#include "calc/earth/trial_wedge.h"
#include "calc/sections/member_design.h"
#include "calc/sections/section_check.h"

namespace korvanel {

/// One part with weight: its weight and centroid, and its inertia in a seismic case.
struct CaseWeight {
  const char* name = "";  ///< the part as the case document names it
  Real W;                 ///< weight, kN
  Real x;                 ///< arm from the toe edge, m
  Real y;                 ///< height of the centroid above the base bottom, m
  bool inertia = false;   ///< whether kh·W acts on it
};

/// The horizontal and vertical actions of a case other than the weights.
struct CaseForces {
  Real earth;          ///< PE, kN
  Real earthHeight;    ///< yE above the base bottom, m
  Real waterBack;      ///< PWb, kN
  Real waterFront;     ///< PWf, kN
  Real uplift;         ///< U, kN
  Real upliftArm;      ///< xU from the toe edge, m
  Real surcharge;      ///< Wq on the heel, kN
  Real surchargeArm;   ///< xq from the toe edge, m
  Real fence;          ///< Pf, kN
  Real inertia;        ///< Σ kh·Wi, kN
  Real inertiaMoment;  ///< Σ kh·Wi·yi, kN·m
};

/// The earth pressure of a case by Coulomb or the trial wedge on its back face.
struct CaseEarth {
  EarthMethod method = EarthMethod::Wedge;
  BackFace backFace = BackFace::Heel;
  Real alpha;                 ///< the back face from the vertical, degrees
  Real delta;                 ///< the wall friction angle, degrees
  std::string deltaRule;      ///< the rule that gave δ, as the case document prints it
  Real H;                     ///< the vertical height of the back face, m
  std::optional<Real> omega;  ///< the governing slip plane above the horizontal, degrees (wedge)
  Real PA, PH, PV;            ///< the thrust and its horizontal and vertical components, kN
  Real yE;                    ///< its height above the base bottom, m
  Real xP;                    ///< its arm from the toe edge, m
  Real foot;                  ///< the height of the face's foot above the base bottom, m
  /// The horizontal thrust on the stem (the face's down to the stem's height below its top) and
  /// its moment about the stem's root, kN and kN·m.
  Real stemThrust, stemMoment;
  std::optional<Real> heelArm;       ///< PV's arm from the heel's root; empty: the stem takes PV
  std::optional<Real> W, Q, cl, zc;  ///< the governing wedge (wedge)
  /// Where the governing slip plane meets the surface lowered by zc, from the foot of the back
  /// face (wedge, where the thrust is positive).
  std::optional<WedgePoint> meet;
  Real KA;             ///< 2·PA/(γ·H²)
  bool steep = false;  ///< a finite slope steeper than φ
};

/// A check with a limit: the value, the limit (empty: not checked) and the verdict (empty: not
/// checked, or no value).
struct CaseCheck {
  std::optional<Real> value;
  std::optional<Real> limit;
  std::optional<bool> ok;
};

/// The contact pressure of a case (its resultant within the base) and the bearing capacity by
/// the standard's method; the values a method does not use stay 0.
struct CaseBearing : ContactPressure {
  BearingMethod method = BearingMethod::Kokuji1113;
  Real phi, c;                        ///< the foundation soil: φF (degrees) and cF, kN/m²
  Real gamma1, gamma2;                ///< unit weights under and beside the base, kN/m³
  Real inclination;                   ///< θ = atan(|ΣH|/ΣV), degrees
  Real tanTheta;                      ///< |ΣH|/ΣV
  Real inclinationUsed;               ///< Kokuji1113: θ, taken as φF where it exceeds φF
  Real ic, iGamma, iq;                ///< Kokuji1113: inclination factors
  bool factorsFound = true;           ///< false: the load lies beyond the chart (Nc, Nr, Nq unset)
  Real Nc, Nr, Nq;                    ///< bearing-capacity factors (Nr: Nγ)
  Real width;                         ///< B (Kokuji1113) or B'e = B − 2|e| (RoadIv), m
  Real overburden;                    ///< RoadIv: q = γ2·Df, kN/m²
  Real kappa, Sc, Sq, Sgamma;         ///< RoadIv: embedment and scale-effect corrections
  std::optional<Real> ultimate;       ///< Kokuji1113: the sum in the brackets; RoadIv: qu, kN/m²
  std::optional<Real> ultimateForce;  ///< RoadIv: Qu = qu·B'e, kN/m
  std::optional<Real> factor;         ///< f (Kokuji1113) or 1/n (RoadIv); empty: not checked
  std::optional<Real> qLimit;         ///< qa (Kokuji1113, kN/m²) or Qa (RoadIv, kN/m)
};

/// One action on a member's root section: its shear and moment, signed as they add to Q and M.
struct MemberAction {
  const char* name = "";  ///< as the documents name it (土圧・水圧, 地盤反力, …)
  Real force;             ///< kN
  Real moment;            ///< kN·m
};

/// The steel of one member in one case.
struct CaseMember {
  Real moment;                          ///< at the root, kN·m (signed as the report signs it)
  Real shear;                           ///< at the root, kN
  Real d, j;                            ///< effective depth and lever arm, cm
  Real As;                              ///< required steel area, cm²
  Real psi;                             ///< required bar perimeter for bond, cm (slabs)
  std::array<PitchEntry, 5> pitches{};  ///< per bar, in the bar table's order
  bool ok = false;                      ///< the largest pitch exceeds 10 cm
  std::optional<SectionCheck> section;  ///< the cracked section with the member's arrangement
  /// What makes up Q and M, in the order they are added.
  std::array<MemberAction, 4> actions{};
  std::size_t actionCount = 0;
};

/// One case computed.
struct CaseResult {
  std::size_t standardCase = 0;  ///< index of its case in the standard
  bool unloaded = false;         ///< the twin without the surcharge's weight on the heel
  Real kh;
  Real K;                          ///< above the water table
  std::optional<Real> KSubmerged;  ///< below it, in a seismic case with water
  std::optional<Real> KEA;         ///< Mononobe–Okabe above the water table (seismic cases)
  Real qe;                         ///< the surcharge in the earth pressure, kN/m²
  std::optional<CaseEarth> earth;  ///< by Coulomb or the trial wedge; empty for the Ka box
  CaseForces forces{};
  Real sumV, sumH, Mr, Mo;
  std::optional<Real> e;  ///< signed, positive towards the toe
  CaseCheck sliding, overturning, eccentricity, bearing;
  CaseCheck maxReaction;  ///< qmax against the upper limit of the ground; empty without limits
  std::optional<CaseBearing> pressure;  ///< empty without contact pressure
  std::optional<CaseMember> stem, heel, toe;
  bool computed = false;   ///< false: the message says why nothing (or not all) was computed
  std::optional<bool> ok;  ///< the case's verdict
  std::optional<std::string> message;  ///< one of the fixed texts, or a floating-point fault
};

/// A member's governing case and the smallest pitch per bar over the computed cases.
struct GoverningMember {
  std::optional<std::size_t> caseIndex;  ///< the case with the largest As; empty: none computed
  std::array<PitchEntry, 5> pitches{};
  bool ok = false;
};

/// Every case of a wall in the standard's order, each twin right after its case.
struct CaseResults {
  std::array<CaseWeight, 8> weights{};  ///< the parts with weight, the same in every case
  std::size_t weightCount = 0;
  Real sumW;  ///< Σ Wi
  std::vector<CaseResult> cases;
  std::optional<GoverningMember> stem, heel, toe;  ///< empty for a member the wall lacks
  /// The section check's grades, where the standard checks sections.
  std::optional<Real> concrete;
  std::string steel;
  /// Each member's arrangement over the cases (`governing` a case index); empty for a member the
  /// wall lacks, or where the standard checks no section.
  std::array<std::optional<MemberDesign>, kSectionMemberCount> sections;
  bool ok = false;  ///< every case is OK
};

/// A case's id: the standard's, with "-unloaded" for the twin.
std::string CaseId(const Standard& standard, const CaseResult& result);

/// A case's name: the standard's, with 「（踵版上の載荷重なし）」 for the twin.
std::string CaseName(const Standard& standard, const CaseResult& result);

}  // namespace korvanel
