// The admitted ranges of the load conditions.
#include "calc/cases/load_conditions.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "calc/base/number_parser.h"

namespace korvanel {

namespace {

// Within [low, high]; a value that is no number is outside.
bool Within(Real value, Real low, Real high) { return value >= low && value <= high; }

// A length of the boxes in whole millimetres: each is a whole number of millimetres divided by
// 1000, so the nearest whole number to its thousandfold is that number again.
long long Millimetres(Real metres) {
  return static_cast<long long>(NearestWhole(metres.value() * 1000.0L));
}

// A height given in millimetres as the extended value nearest to it in metres, the value the
// reader gives its decimal text in metres: a level typed as that height reads as it exactly.
Real Metres(long long millimetres) { return Real(static_cast<long double>(millimetres)) / 1000.0L; }

// A height in millimetres as the messages give it in metres, "3.880m".
std::string MetresText(long long millimetres) {
  const std::string fraction = std::to_string(1000 + millimetres % 1000);
  return std::to_string(millimetres / 1000) + "." + fraction.substr(1) + "m";
}

// The grounds a standard has upper limits for, or the three of the road where it has none (the
// ground then only echoes).
constexpr const char* kGrounds[] = {"gravel", "sand", "clay"};

bool GroundAdmitted(const std::string& ground, const Standard& standard) {
  if (!standard.bearing.reactionLimits.empty()) {
    return ReactionLimitsOf(standard.bearing, ground) != nullptr;
  }
  return std::find(std::begin(kGrounds), std::end(kGrounds), ground) != std::end(kGrounds);
}

std::string GroundNames(const Standard& standard) {
  std::string names;
  const auto add = [&names](std::string_view name) {
    if (!names.empty()) names += "、";
    names += name;
  };
  if (standard.bearing.reactionLimits.empty()) {
    for (const char* ground : kGrounds) add(ground);
  } else {
    for (const ReactionLimits& limits : standard.bearing.reactionLimits) add(limits.ground);
  }
  return names;
}

// The backfill's surface by its points, its strips and its cohesion; a list
// names its first entry out of range by its index, as the input's key path does.
template <class Fail>
void FailedBackfill(const LoadConditions& loads, const Fail& fail) {
  const bool coulomb = loads.earthMethod == EarthMethod::Coulomb;
  if (loads.surface) {
    const std::vector<SurfacePoint>& points = loads.surface->points;
    if (loads.slope) {
      fail("earth.surface", "地表面は点（surface）かのり面勾配（slope）の一方で入力してください。");
    }
    if (points.empty() || !(points[0].dx == 0.0L && points[0].dy == 0.0L)) {
      fail("earth.surface", "地表面の最初の点に [0, 0]（擁壁天端の背面）を入力してください。");
    } else if (points.size() > kMaxSurfacePoints) {
      fail("earth.surface",
           "地表面の点は" + std::to_string(kMaxSurfacePoints) + "点までにしてください。");
    } else {
      for (std::size_t i = 1; i < points.size(); ++i) {
        const std::string name = "地表面の点 surface[" + std::to_string(i) + "] の";
        if (!(points[i].dx > points[i - 1].dx && points[i].dx <= 1000.0L)) {
          fail("earth.surface", name + "dxに前の点より大きく1000以下を入力してください。");
          break;
        }
        if (!Within(points[i].dy, 0.0L, 100.0L)) {
          fail("earth.surface", name + "dyに0以上100以下を入力してください。");
          break;
        }
      }
    }
    if (!(loads.surface->beyond >= 0.0L && loads.surface->beyond < 90.0L)) {
      fail("earth.beyond", "地表面の先の勾配beyondに0以上90未満（度）を入力してください。");
    }
    if (coulomb && points.size() > 1) {
      fail("earth.surface",
           "クーロン式は一様な地表面に限ります。地表面を [[0, 0]] とするか試行くさび法を選んでく"
           "ださい。");
    }
  }
  const std::vector<StripLoad>& strips = loads.strips;
  if (strips.size() > kMaxStrips) {
    fail("earth.strips", "帯状荷重は" + std::to_string(kMaxStrips) + "個までにしてください。");
  } else {
    for (std::size_t i = 0; i < strips.size(); ++i) {
      const std::string name = "帯状荷重 strips[" + std::to_string(i) + "] の";
      const StripLoad& strip = strips[i];
      if (!Within(strip.x1, 0.0L, 1000.0L)) {
        fail("earth.strips", name + "x1に0以上1000以下を入力してください。");
        break;
      }
      if (strip.x2 && !(*strip.x2 > strip.x1 && *strip.x2 <= 1000.0L)) {
        fail("earth.strips", name + "x2にx1より大きく1000以下か inf を入力してください。");
        break;
      }
      if (!Within(strip.q, 0.0L, 100.0L)) {
        fail("earth.strips", name + "qに0以上100以下を入力してください。");
        break;
      }
    }
  }
  if (coulomb && !strips.empty()) {
    fail("earth.strips", "クーロン式は帯状荷重を扱いません。試行くさび法を選んでください。");
  }
  if (coulomb && loads.cohesion == EarthCohesion::Crack) {
    fail("earth.cohesion",
         "クーロン式は背面土の粘着力を扱いません。試行くさび法を選んでください。");
  }
}

}  // namespace

FoundationSoil FoundationSoilOf(const CalcState& s, const LoadConditions& loads) {
  return {loads.foundationPhi.value_or(s.phi), loads.foundationC.value_or(s.c),
          loads.foundationGamma.value_or(s.gamma), loads.bearingEmbedment};
}

const char* EarthMethodName(EarthMethod method) {
  switch (method) {
    case EarthMethod::Coulomb:
      return "coulomb";
    case EarthMethod::Wedge:
      return "wedge";
    case EarthMethod::Ka:
      break;
  }
  return "ka";
}

const char* BackFaceName(BackFace face) {
  switch (face) {
    case BackFace::Stem:
      return "stem";
    case BackFace::HeelTop:
      return "heelTop";
    case BackFace::Heel:
      break;
  }
  return "heel";
}

const char* EarthCohesionName(EarthCohesion cohesion) {
  return cohesion == EarthCohesion::Crack ? "crack" : "none";
}

const char* EarthApplicationName(EarthApplication application) {
  return application == EarthApplication::Distribution ? "distribution" : "third";
}

std::optional<EarthMethod> EarthMethodNamed(std::string_view name) {
  for (EarthMethod m : {EarthMethod::Ka, EarthMethod::Coulomb, EarthMethod::Wedge}) {
    if (name == EarthMethodName(m)) return m;
  }
  return std::nullopt;
}

std::optional<BackFace> BackFaceNamed(std::string_view name) {
  for (BackFace f : {BackFace::Heel, BackFace::Stem, BackFace::HeelTop}) {
    if (name == BackFaceName(f)) return f;
  }
  return std::nullopt;
}

std::optional<EarthCohesion> EarthCohesionNamed(std::string_view name) {
  for (EarthCohesion c : {EarthCohesion::None, EarthCohesion::Crack}) {
    if (name == EarthCohesionName(c)) return c;
  }
  return std::nullopt;
}

std::optional<EarthApplication> EarthApplicationNamed(std::string_view name) {
  for (EarthApplication a : {EarthApplication::Third, EarthApplication::Distribution}) {
    if (name == EarthApplicationName(a)) return a;
  }
  return std::nullopt;
}

std::optional<WallFriction> WallFrictionOf(const std::string& text) {
  for (const char* rule : {"2/3phi", "phi/2", "beta", "phi", "0"}) {
    if (text == rule) return WallFriction{text, std::nullopt};
  }
  const std::optional<Real> degrees = ParseTypedNumber(text);
  if (!degrees) return std::nullopt;
  return WallFriction{"", *degrees};
}

std::vector<FailedCheck> FailedLoadConditions(const LoadConditions& loads, const CalcState& s,
                                              const Standard& standard) {
  std::vector<FailedCheck> failed;
  const auto fail = [&failed](std::string_view key, std::string message) {
    failed.push_back({key, std::move(message)});
  };
  // The levels are held against the heights of the typed millimetres, not against a sum of metre
  // values rounded on the way, which can land below the decimal a level is typed as.
  const long long dfMillimetres = Millimetres(s.L3) + Millimetres(s.t3);
  const long long h0Millimetres = Millimetres(s.Hd) + dfMillimetres;
  const Real H0 = Metres(h0Millimetres);
  const Real Df = Metres(dfMillimetres);
  const bool surchargeOk = Within(loads.surcharge, 0.0L, 100.0L);
  if (!surchargeOk) fail("surcharge", "載荷重qに0以上100以下を入力してください。");
  // A refused q is not held against q0 as well.
  if (!Within(loads.surchargeDeduction, 0.0L, surchargeOk ? loads.surcharge : Real(100.0L))) {
    fail("surchargeDeduction", "載荷重の控除分q0に0以上q以下を入力してください。");
  }
  if (!Within(loads.fenceLoad, 0.0L, 50.0L)) {
    fail("fenceLoad", "フェンス荷重Pfに0以上50以下を入力してください。");
  }
  if (!Within(loads.fenceHeight, 0.0L, 5.0L)) {
    fail("fenceHeight", "フェンス荷重の高さhfに0以上5以下を入力してください。");
  }
  if (!Within(loads.zoneFactor, 0.7L, 1.0L)) {
    fail("zoneFactor", "地域係数Zに0.7以上1.0以下を入力してください。");
  }
  if (loads.groundType < 1 || loads.groundType > 3) {
    fail("groundType", "地盤種別に1、2、3のいずれかを入力してください。");
  }
  if (loads.waterBack && !Within(*loads.waterBack, 0.0L, H0)) {
    fail("waterBack",
         "背面水位hwbに0以上H0（" + MetresText(h0Millimetres) + "）以下を入力してください。");
  }
  if (loads.waterFront) {
    if (!loads.waterBack) {
      fail("waterFront", "前面水位hwfは背面水位hwbと共に入力してください。");
    } else if (!Within(*loads.waterFront, 0.0L, Df) || *loads.waterFront > *loads.waterBack) {
      fail("waterFront", "前面水位hwfに0以上Df（" + MetresText(dfMillimetres) +
                             "）以下で背面水位hwb以下を入力してください。");
    }
  }
  const bool water = loads.waterBack || loads.waterFront;
  if (water && !(s.gamma - standard.submergedDeduction > 0.0L)) {
    fail("gamma", "水位があるときは水中単位体積重量γ'が正になるγを入力してください。");
  }
  if (loads.foundationPhi && !Within(*loads.foundationPhi, 0.0L, 45.0L)) {
    fail("foundationPhi", "基礎地盤の内部摩擦角φFに0以上45以下を入力してください。");
  }
  if (loads.foundationC && !Within(*loads.foundationC, 0.0L, 500.0L)) {
    fail("foundationC", "基礎地盤の粘着力cFに0以上500以下を入力してください。");
  }
  if (loads.foundationGamma) {
    if (!Within(*loads.foundationGamma, 10.0L, 25.0L)) {
      fail("foundationGamma", "基礎地盤の単位体積重量γFに10以上25以下を入力してください。");
    } else if (water && !(*loads.foundationGamma - standard.submergedDeduction > 0.0L)) {
      fail("foundationGamma",
           "水位があるときは水中単位体積重量が正になる基礎地盤のγFを入力してください。");
    }
  }
  if (!GroundAdmitted(loads.foundationGround, standard)) {
    fail("foundationGround",
         "基礎地盤の種類に" + GroundNames(standard) + "のいずれかを入力してください。");
  }
  if (!Within(loads.bearingEmbedment, 0.0L, Df)) {
    fail("bearingEmbedment", "支持層への根入れ深さDf'に0以上Df（" + MetresText(dfMillimetres) +
                                 "）以下を入力してください。");
  }
  if (loads.slope && !(*loads.slope > 0.0L && *loads.slope <= 100.0L)) {
    fail("slope", "のり面勾配1:Nに0より大きく100以下を入力してください。");
  }
  if (loads.slopeHeight) {
    if (!loads.slope) {
      fail("slopeHeight", "のり面の高さはのり面勾配と共に入力してください。");
    } else if (!(*loads.slopeHeight > 0.0L && *loads.slopeHeight <= 100.0L)) {
      fail("slopeHeight", "のり面の高さに0より大きく100以下を入力してください。");
    } else if (loads.earthMethod == EarthMethod::Coulomb) {
      fail(
          "slopeHeight",
          "クーロン式は一様なのり面に限ります。のり面の高さを外すか試行くさび法を選んでください。");
    }
  }
  const bool backfill = loads.earthMethod != EarthMethod::Ka;
  if (!backfill && (loads.slope || loads.backFace != BackFace::Heel ||
                    !loads.wallFriction.rule.empty() || loads.wallFriction.degrees)) {
    fail("earthMethod",
         "のり面・仮想背面・壁面摩擦角は土圧の算定方法 coulomb か wedge と共に入力してください。");
  } else if (!backfill &&
             (loads.surface || !loads.strips.empty() || loads.cohesion || loads.application)) {
    fail("earthMethod",
         "地表面の点・帯状荷重・背面土の粘着力・土圧の作用位置は土圧の算定方法 coulomb か wedge "
         "と共に入力してください。");
  }
  if (loads.wallFriction.degrees && !Within(*loads.wallFriction.degrees, 0.0L, s.phi)) {
    fail("wallFriction", "壁面摩擦角δに0以上φ以下を入力してください。");
  }
  FailedBackfill(loads, fail);
  if (backfill && water) {
    fail("earthMethod",
         "水位があるときの土圧はKaの入力欄で求めます。土圧の算定方法に ka を入力してください。");
  }
  return failed;
}

std::vector<std::string> FailedLoadChecks(const LoadConditions& loads, const CalcState& state,
                                          const Standard& standard) {
  std::vector<std::string> messages;
  for (FailedCheck& failed : FailedLoadConditions(loads, state, standard)) {
    messages.push_back(std::move(failed.message));
  }
  return messages;
}

}  // namespace korvanel
