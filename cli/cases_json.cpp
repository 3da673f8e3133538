// Every case as a JSON object; null wherever a case does not check a value or lacks the part.
#include "cli/cases_json.h"

#include "calc/cases/bearing_rule.h"
#include "calc/cases/case_sections.h"
#include "calc/cases/load_cases.h"
#include "calc/members/pitch_table.h"

namespace korvanel {

namespace {

Json Number(const std::optional<Real>& value) { return value ? JsonNumber(*value) : Json(); }

// An empty object with room for its keys, so that it is not grown key by key.
Json Object(std::size_t keys) {
  Json object = Json::object();
  object.get_ref<Json::object_t&>().reserve(keys);
  return object;
}

// The objects are filled key by key: a braced list would build and copy each pair as an array
// first, which a batch of many walls would feel.
Json Check(const CaseCheck& check) {
  if (!check.value && !check.limit && !check.ok) return nullptr;
  Json object = Object(7);
  object["value"] = Number(check.value);
  object["limit"] = Number(check.limit);
  object["verdict"] = VerdictJson(check.ok);
  return object;
}

const char* FaceKey(TensionFace face) {
  switch (face) {
    case TensionFace::Back:
      return "back";
    case TensionFace::Front:
      return "front";
    case TensionFace::Top:
      return "top";
    case TensionFace::Bottom:
      return "bottom";
  }
  return "";
}

// A layer by the names of the input file's: a second layer's depth is its spacing above the first.
Json Layer(const std::optional<BarLayer>& layer, const char* depth = "cover") {
  if (!layer) return nullptr;
  Json object = Object(3);
  object["bar"] = kDeformedBars[layer->bar].name;
  object["pitch"] = JsonNumber(layer->pitch);
  object[depth] = JsonNumber(layer->cover);
  return object;
}

// The section in the units of the case document: cm, cm², kN·m; stresses N/mm².
Json Section(const SectionCheck& c) {
  Json object = Object(24);
  object["face"] = FaceKey(c.face);
  object["bar"] = kDeformedBars[c.bars.tension.bar].name;
  object["pitch"] = JsonNumber(c.bars.tension.pitch);
  object["second"] = Layer(c.bars.second, "spacing");
  object["compression"] = Layer(c.bars.compression);
  object["As"] = JsonNumber(c.As / 100.0L);
  object["d"] = JsonNumber(c.d / 10.0L);
  object["x"] = JsonNumber(c.x / 10.0L);
  object["k"] = JsonNumber(c.k);
  object["j"] = JsonNumber(c.j);
  object["sigmaC"] = JsonNumber(c.sigmaC);
  object["sigmaCa"] = JsonNumber(c.sigmaCa);
  object["sigmaS"] = JsonNumber(c.sigmaS);
  object["sigmaSa"] = JsonNumber(c.sigmaSa);
  object["sigmaSComp"] = Number(c.sigmaSComp);
  object["tau"] = JsonNumber(c.tau);
  object["tauA"] = JsonNumber(c.tauA);
  if (c.cpt) object["cpt"] = JsonNumber(*c.cpt);
  if (c.tauA2) object["tauA2"] = JsonNumber(*c.tauA2);
  object["bond"] = JsonNumber(c.bond);
  object["bondA"] = JsonNumber(c.bondA);
  object["Mr"] = JsonNumber(c.Mr);
  object["governs"] = !c.governs                               ? Json()
                      : *c.governs == SectionGoverns::Concrete ? Json("concrete")
                                                               : Json("steel");
  object["minSteel"] = JsonNumber(c.minSteel / 100.0L);
  object["ratio"] = JsonNumber(c.ratio);
  object["verdict"] = VerdictJson(c.ok);
  object["message"] = c.message ? Json(c.message) : Json();
  return object;
}

Json Member(const std::optional<CaseMember>& member, const BarTable& bars) {
  if (!member) return nullptr;
  Json pitches = Json::array();
  pitches.get_ref<Json::array_t&>().reserve(bars.atcm1.size());
  for (std::size_t i = 0; i < bars.atcm1.size(); ++i) {
    Json pitch = Object(2);
    pitch["bar"] = bars.atcm1[i];
    pitch["pitch"] = PitchText(member->pitches[i]);
    pitches.push_back(std::move(pitch));
  }
  Json object = Object(6);
  object["value"] = JsonNumber(member->As);
  object["limit"] = nullptr;
  object["verdict"] = VerdictJson(member->ok);
  object["moment"] = JsonNumber(member->moment);
  object["shear"] = JsonNumber(member->shear);
  object["pitches"] = std::move(pitches);
  if (member->section) object["section"] = Section(*member->section);
  return object;
}

// The bearing check with what its method computed; every value null where the case has no
// contact pressure.
Json Bearing(const CaseResult& r, const Standard& standard) {
  const bool road = standard.bearing.method == BearingMethod::RoadIv;
  const CaseBearing* p = r.pressure ? &*r.pressure : nullptr;
  const auto value = [p](Real CaseBearing::*field) { return p ? JsonNumber(p->*field) : Json(); };
  const auto factor = [p](Real CaseBearing::*field) {
    return p && p->factorsFound ? JsonNumber(p->*field) : Json();
  };
  Json object = Object(24);
  object["value"] = Number(r.bearing.value);
  object["limit"] = Number(r.bearing.limit);
  object["verdict"] = VerdictJson(r.bearing.ok);
  object["method"] = road ? "road-iv" : "kokuji1113";
  object["qToe"] = value(&CaseBearing::qToe);
  object["qHeel"] = value(&CaseBearing::qHeel);
  object["contactLength"] = value(&CaseBearing::contactLength);
  Json& factors = object["factors"];
  factors = Object(3);
  factors["Nc"] = factor(&CaseBearing::Nc);
  factors["Ngamma"] = factor(&CaseBearing::Nr);
  factors["Nq"] = factor(&CaseBearing::Nq);
  if (road) {
    object["effectiveWidth"] = value(&CaseBearing::width);
    object["tanTheta"] = value(&CaseBearing::tanTheta);
    object["kappa"] = value(&CaseBearing::kappa);
    object["Sc"] = value(&CaseBearing::Sc);
    object["Sq"] = value(&CaseBearing::Sq);
    object["Sgamma"] = value(&CaseBearing::Sgamma);
    object["ultimate"] = p ? Number(p->ultimate) : Json();
    object["ultimateForce"] = p ? Number(p->ultimateForce) : Json();
    object["safetyFactor"] = p && p->factor ? JsonNumber(1.0L / *p->factor) : Json();
    object["meanPressure"] = p ? JsonNumber(r.sumV / p->width) : Json();
    object["allowablePressure"] =
        p && p->factor && p->ultimate ? JsonNumber(*p->ultimate * *p->factor) : Json();
  } else {
    object["inclination"] = value(&CaseBearing::inclination);
    object["inclinationUsed"] = value(&CaseBearing::inclinationUsed);
    object["ic"] = value(&CaseBearing::ic);
    object["igamma"] = value(&CaseBearing::iGamma);
    object["iq"] = value(&CaseBearing::iq);
    object["width"] = value(&CaseBearing::width);
    object["factor"] = p ? Number(p->factor) : Json();
  }
  object["message"] = p && !p->factorsFound ? Json(kOutsideFactorChart) : Json();
  return object;
}

Json MaxReaction(const CaseResult& r, const std::string& ground) {
  Json object = Object(4);
  object["value"] = Number(r.maxReaction.value);
  object["limit"] = Number(r.maxReaction.limit);
  object["verdict"] = VerdictJson(r.maxReaction.ok);
  object["ground"] = ground;
  return object;
}

// The earth pressure by Coulomb or the trial wedge; its values null where the case has none.
Json Earth(const CaseResult& r, const LoadConditions& loads) {
  Json object = Object(18);
  const std::optional<CaseEarth>& e = r.earth;
  const auto value = [&e](Real CaseEarth::*field) { return e ? JsonNumber((*e).*field) : Json(); };
  const auto optional = [&e](std::optional<Real> CaseEarth::*field) {
    return e ? Number((*e).*field) : Json();
  };
  object["method"] = EarthMethodName(loads.earthMethod);
  object["backFace"] = BackFaceName(loads.backFace);
  object["alpha"] = value(&CaseEarth::alpha);
  object["delta"] = e ? Json{{"rule", e->deltaRule}, {"degrees", JsonNumber(e->delta)}} : Json();
  object["H"] = value(&CaseEarth::H);
  object["omega"] = optional(&CaseEarth::omega);
  object["PA"] = value(&CaseEarth::PA);
  object["PH"] = value(&CaseEarth::PH);
  object["PV"] = value(&CaseEarth::PV);
  object["yE"] = value(&CaseEarth::yE);
  object["xP"] = value(&CaseEarth::xP);
  object["W"] = optional(&CaseEarth::W);
  object["Q"] = optional(&CaseEarth::Q);
  object["cl"] = optional(&CaseEarth::cl);
  object["zc"] = optional(&CaseEarth::zc);
  object["KA"] = value(&CaseEarth::KA);
  object["application"] = EarthApplicationName(loads.application.value_or(EarthApplication::Third));
  return object;
}

Json Case(const CaseResult& r, const Standard& standard, const LoadConditions& loads,
          const BarTable& bars) {
  const std::string& ground = loads.foundationGround;
  const bool forces = r.computed || r.stem.has_value();
  const auto value = [forces](Real x) { return forces ? JsonNumber(x) : Json(); };
  Json object = Object(15);
  object["id"] = CaseId(standard, r);
  object["name"] = CaseName(standard, r);
  object["kh"] = JsonNumber(r.kh);
  object["K"] = forces ? JsonNumber(r.K) : Json();
  object["KSubmerged"] = forces ? Number(r.KSubmerged) : Json();
  const CaseForces& f = r.forces;
  Json& forceObject = object["forces"];
  if (forces) {
    forceObject = Object(9);
    forceObject["earth"] = JsonNumber(f.earth);
    forceObject["earthHeight"] = JsonNumber(f.earthHeight);
    forceObject["waterBack"] = JsonNumber(f.waterBack);
    forceObject["waterFront"] = JsonNumber(f.waterFront);
    forceObject["uplift"] = JsonNumber(f.uplift);
    forceObject["surcharge"] = JsonNumber(f.surcharge);
    forceObject["fence"] = JsonNumber(f.fence);
    forceObject["inertia"] = JsonNumber(f.inertia);
    forceObject["inertiaMoment"] = JsonNumber(f.inertiaMoment);
  }
  if (loads.earthMethod != EarthMethod::Ka) object["earth"] = Earth(r, loads);
  object["sumV"] = value(r.sumV);
  object["sumH"] = value(r.sumH);
  object["Mr"] = value(r.Mr);
  object["Mo"] = value(r.Mo);
  object["e"] = Number(r.e);
  Json bearing = Bearing(r, standard);
  Json& checks = object["checks"];
  checks = Object(7);
  checks["sliding"] = Check(r.sliding);
  checks["overturning"] = Check(r.overturning);
  checks["eccentricity"] = Check(r.eccentricity);
  checks["bearing"] = std::move(bearing);
  if (!standard.bearing.reactionLimits.empty()) checks["maxReaction"] = MaxReaction(r, ground);
  checks["stem"] = Member(r.stem, bars);
  checks["heel"] = Member(r.heel, bars);
  checks["toe"] = Member(r.toe, bars);
  object["verdict"] = VerdictJson(r.ok);
  object["message"] = r.message ? Json(*r.message) : Json();
  return object;
}

// The backfill's conditions, beside the others where a method other than the Ka box is chosen.
void AddEarthLoads(Json& object, const LoadConditions& loads) {
  if (loads.earthMethod == EarthMethod::Ka) return;
  object["earthMethod"] = EarthMethodName(loads.earthMethod);
  object["slope"] = Number(loads.slope);
  object["slopeHeight"] = Number(loads.slopeHeight);
  object["backFace"] = BackFaceName(loads.backFace);
  const WallFriction& f = loads.wallFriction;
  object["wallFriction"] = f.degrees        ? JsonNumber(*f.degrees)
                           : f.rule.empty() ? Json()
                                            : Json(f.rule);
  // The conditions of an earth object, each where it was given.
  if (loads.surface) {
    Json points = Json::array();
    for (const SurfacePoint& p : loads.surface->points) {
      points.push_back(Json::array({JsonNumber(p.dx), JsonNumber(p.dy)}));
    }
    object["surface"] = std::move(points);
    object["beyond"] = JsonNumber(loads.surface->beyond);
  }
  if (!loads.strips.empty()) {
    Json strips = Json::array();
    for (const StripLoad& strip : loads.strips) {
      Json item = Object(3);
      item["x1"] = JsonNumber(strip.x1);
      item["x2"] = strip.x2 ? JsonNumber(*strip.x2) : Json("inf");
      item["q"] = JsonNumber(strip.q);
      strips.push_back(std::move(item));
    }
    object["strips"] = std::move(strips);
  }
  if (loads.cohesion) object["cohesion"] = EarthCohesionName(*loads.cohesion);
  if (loads.application) object["application"] = EarthApplicationName(*loads.application);
}

}  // namespace

Json LoadsJson(const LoadConditions& loads, const StandardFile& standard) {
  Json object{
      {"standard", standard.standard->name},
      {"edition", standard.standard->edition},
      {"file", standard.path.string()},
      {"sha256", standard.sha256},
      {"surcharge", JsonNumber(loads.surcharge)},
      {"surchargeDeduction", JsonNumber(loads.surchargeDeduction)},
      {"fenceLoad", JsonNumber(loads.fenceLoad)},
      {"fenceHeight", JsonNumber(loads.fenceHeight)},
      {"seismic", loads.seismic},
      {"zoneFactor", JsonNumber(loads.zoneFactor)},
      {"groundType", loads.groundType},
      {"surchargeInSeismic", loads.surchargeInSeismic ? Json(*loads.surchargeInSeismic) : Json()},
      {"waterBack", Number(loads.waterBack)},
      {"waterFront", Number(loads.waterFront)},
      {"foundationPhi", Number(loads.foundationPhi)},
      {"foundationC", Number(loads.foundationC)},
      {"foundationGamma", Number(loads.foundationGamma)},
      {"foundationGround", loads.foundationGround},
      {"bearingEmbedment", JsonNumber(loads.bearingEmbedment)}};
  AddEarthLoads(object, loads);
  return object;
}

Json CasesJson(const CaseResults& results, const Standard& standard, const LoadConditions& loads,
               const BarTable& bars) {
  Json cases = Json::array();
  cases.get_ref<Json::array_t&>().reserve(results.cases.size());
  for (const CaseResult& r : results.cases) {
    cases.push_back(Case(r, standard, loads, bars));
  }
  return cases;
}

Json SectionsJson(const CaseResults& results, const Standard& standard) {
  Json object = Object(5);
  object["concrete"] = Number(results.concrete);
  object["steel"] = results.steel;
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const std::optional<MemberDesign>& design = results.sections[m];
    Json& member = object[MemberKey(static_cast<SectionMember>(m))];
    if (!design) continue;
    member = Object(12);
    const std::optional<BarArrangement>& bars = design->bars;
    member["bar"] = bars ? Json(kDeformedBars[bars->tension.bar].name) : Json();
    member["pitch"] = bars ? JsonNumber(bars->tension.pitch) : Json();
    member["cover"] = JsonNumber(design->cover);
    member["minCover"] = JsonNumber(design->minCover);
    member["chosen"] = bars ? Json(design->chosen) : Json();
    member["second"] = Layer(bars ? bars->second : std::nullopt, "spacing");
    member["compression"] = Layer(bars ? bars->compression : std::nullopt);
    member["otherFace"] = Layer(design->otherFace);
    member["governingCase"] =
        design->governing ? Json(CaseId(standard, results.cases[*design->governing])) : Json();
    const std::optional<CaseMember> CaseResult::*field = m == 0   ? &CaseResult::stem
                                                         : m == 1 ? &CaseResult::heel
                                                                  : &CaseResult::toe;
    member["ratio"] = design->governing
                          ? JsonNumber((results.cases[*design->governing].*field)->section->ratio)
                          : Json();
    member["verdict"] = VerdictJson(design->ok);
    member["message"] = design->message ? Json(*design->message) : Json();
  }
  return object;
}

void AddCasesJson(Json& root, const LoadConditions& loads, const StandardFile& standard,
                  const Evaluation& evaluation, const BarTable& bars) {
  const CaseResults& results = evaluation.cases.value();
  root["loads"] = LoadsJson(loads, standard);
  root["cases"] = CasesJson(results, *standard.standard, loads, bars);
  if (results.concrete) root["sections"] = SectionsJson(results, *standard.standard);
  Json& verdicts = root["verdicts"];
  verdicts["cases"] = VerdictJson(results.ok);
  verdicts["all"] = VerdictJson(evaluation.overall);
}

}  // namespace korvanel
