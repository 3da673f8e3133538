// LoadConditions: the surface load, the fence, the water levels and the earthquake of the cases.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/base/calc_state.h"
#include "calc/base/inputs.h"
#include "calc/cases/standard.h"

namespace korvanel {

/// How the cases find the earth pressure: the Ka box, Coulomb's closed form, the trial wedge.
enum class EarthMethod { Ka, Coulomb, Wedge };

/// The back face the earth pressure acts on: the vertical through the heel end, the stem's back
/// face, the line from the heel end to the top of the stem's back face.
enum class BackFace { Heel, Stem, HeelTop };

/// The wall friction angle: a rule ("2/3phi", "phi/2", "beta", "phi", "0") or degrees; neither:
/// the back face's rule.
struct WallFriction {
  std::string rule;
  std::optional<Real> degrees;
};

/// A point of the backfill's surface: dx behind the top of the stem's back face, dy above it, m.
struct SurfacePoint {
  Real dx, dy;
};

/// The backfill's surface by its points: a polyline from the top of the stem's back face through
/// `points` (the first [0, 0], dx strictly increasing), then a ray at `beyond` degrees above the
/// horizontal.
struct SurfacePolyline {
  std::vector<SurfacePoint> points;
  Real beyond = 0.0L;
};

/// A vertical load q (kN/m²) on the surface over the horizontal span x1 ≤ x ≤ x2 behind the stem's
/// back face, m; x2 empty for no end.
struct StripLoad {
  Real x1;
  std::optional<Real> x2;
  Real q;
};

/// The backfill's cohesion in the earth pressure: none (c only in the bearing), or on the slip
/// plane below a tension crack.
enum class EarthCohesion { None, Crack };

/// Where the thrust acts on the back face: a third of its height, or by the distribution.
enum class EarthApplication { Third, Distribution };

/// The most points of a surface and strips of a backfill: each adds a piece that the wedge sweeps.
inline constexpr std::size_t kMaxSurfacePoints = 100;
inline constexpr std::size_t kMaxStrips = 20;

/// The load conditions as the engineer gives them.
struct LoadConditions {
  std::string standard = "residential";    ///< "residential", "road" or a standard file
  Real surcharge = 0.0L;                   ///< q on the backfill, kN/m²
  Real surchargeDeduction = 0.0L;          ///< q0, the part of q that the box value of Ka covers
  Real fenceLoad = 0.0L;                   ///< Pf, kN/m
  Real fenceHeight = 1.1L;                 ///< hf above the wall top, m
  bool seismic = false;                    ///< whether the standard's seismic cases are made
  Real zoneFactor = 1.0L;                  ///< Z (cz for roads)
  int groundType = 2;                      ///< 1, 2 or 3 (roads)
  std::optional<bool> surchargeInSeismic;  ///< empty: the standard's
  std::optional<Real> waterBack;           ///< hwb above the base bottom, m
  std::optional<Real> waterFront;          ///< hwf above the base bottom, m
  std::optional<Real> foundationPhi;       ///< φF under the base, degrees; empty: the box φ
  std::optional<Real> foundationC;         ///< cF, kN/m²; empty: the box c
  std::optional<Real> foundationGamma;     ///< γF, kN/m³; empty: the box γ
  std::string foundationGround = "clay";   ///< the ground of the reaction limits
  Real bearingEmbedment = 0.0L;            ///< Df' into the bearing stratum, m (roads' κ)
  EarthMethod earthMethod = EarthMethod::Ka;
  std::optional<Real> slope;        ///< n of a 1:n slope from the top of the stem's back face
  std::optional<Real> slopeHeight;  ///< its height, m, then level; empty: an endless slope
  BackFace backFace = BackFace::Heel;
  WallFriction wallFriction;
  std::optional<SurfacePolyline> surface;       ///< by points; empty: the slope, or level
  std::vector<StripLoad> strips;                ///< beside the uniform q, where q acts
  std::optional<EarthCohesion> cohesion;        ///< empty: not given (none)
  std::optional<EarthApplication> application;  ///< empty: not given (a third)
};

/// The name of a method, a back face, a cohesion, an application as the conditions spell it.
const char* EarthMethodName(EarthMethod method);
const char* BackFaceName(BackFace face);
const char* EarthCohesionName(EarthCohesion cohesion);
const char* EarthApplicationName(EarthApplication application);

/// The method, back face, cohesion or application of a name; empty for a name that is none.
std::optional<EarthMethod> EarthMethodNamed(std::string_view name);
std::optional<BackFace> BackFaceNamed(std::string_view name);
std::optional<EarthCohesion> EarthCohesionNamed(std::string_view name);
std::optional<EarthApplication> EarthApplicationNamed(std::string_view name);

/// The wall friction of a text (a rule or degrees); empty for a text that is neither.
std::optional<WallFriction> WallFrictionOf(const std::string& text);

/// The foundation soil under the base: the conditions' values, or the boxes' where none is given.
struct FoundationSoil {
  Real phi;        ///< φF, degrees
  Real c;          ///< cF, kN/m²
  Real gamma;      ///< γF, kN/m³
  Real embedment;  ///< Df' into the bearing stratum, m
};

/// The foundation soil of the wall of `state` under `loads`.
FoundationSoil FoundationSoilOf(const CalcState& state, const LoadConditions& loads);

/// The load conditions that fail their ranges, in the order of the conditions, for a wall whose
/// boxes passed their checks (`state` holds them, with Df) and a standard; each with the key of
/// its condition as a record names it (`box`; "gamma" for the soil under water) and its message. A
/// limit the wall sets (H0, Df) is the height of the typed millimetres, and the message gives it.
std::vector<FailedCheck> FailedLoadConditions(const LoadConditions& loads, const CalcState& state,
                                              const Standard& standard);

/// The messages of FailedLoadConditions.
std::vector<std::string> FailedLoadChecks(const LoadConditions& loads, const CalcState& state,
                                          const Standard& standard);

}  // namespace korvanel
