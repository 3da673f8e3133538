// Every case as a JSON object; null wherever a case does not check a value or lacks the part.
#include "cli/cases_json.h"

#include "calc/cases/bearing_rule.h"
#include "calc/cases/case_sections.h"
#include "calc/cases/load_cases.h"
#include "calc/members/pitch_table.h"

namespace korvanel {

namespace {

void Check(JsonWriter& w, const CaseCheck& check) {
  if (!check.value && !check.limit && !check.ok) {
    w.Null();
    return;
  }
  w.BeginObject();
  w.Key("value").Number(check.value);
  w.Key("limit").Number(check.limit);
  w.Key("verdict").Verdict(check.ok);
  w.EndObject();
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
void Layer(JsonWriter& w, const std::optional<BarLayer>& layer, const char* depth = "cover") {
  if (!layer) {
    w.Null();
    return;
  }
  w.BeginObject();
  w.Key("bar").String(kDeformedBars[layer->bar].name);
  w.Key("pitch").Number(layer->pitch);
  w.Key(depth).Number(layer->cover);
  w.EndObject();
}

// The section in the units of the case document: cm, cm², kN·m; stresses N/mm².
void Section(JsonWriter& w, const SectionCheck& c) {
  w.BeginObject();
  w.Key("face").String(FaceKey(c.face));
  w.Key("bar").String(kDeformedBars[c.bars.tension.bar].name);
  w.Key("pitch").Number(c.bars.tension.pitch);
  Layer(w.Key("second"), c.bars.second, "spacing");
  Layer(w.Key("compression"), c.bars.compression);
  w.Key("As").Number(c.As / 100.0L);
  w.Key("d").Number(c.d / 10.0L);
  w.Key("x").Number(c.x / 10.0L);
  w.Key("k").Number(c.k);
  w.Key("j").Number(c.j);
  w.Key("sigmaC").Number(c.sigmaC);
  w.Key("sigmaCa").Number(c.sigmaCa);
  w.Key("sigmaS").Number(c.sigmaS);
  w.Key("sigmaSa").Number(c.sigmaSa);
  w.Key("sigmaSComp").Number(c.sigmaSComp);
  w.Key("tau").Number(c.tau);
  w.Key("tauA").Number(c.tauA);
  if (c.cpt) w.Key("cpt").Number(*c.cpt);
  if (c.tauA2) w.Key("tauA2").Number(*c.tauA2);
  w.Key("bond").Number(c.bond);
  w.Key("bondA").Number(c.bondA);
  w.Key("Mr").Number(c.Mr);
  w.Key("governs");
  if (!c.governs) {
    w.Null();
  } else {
    w.String(*c.governs == SectionGoverns::Concrete ? "concrete" : "steel");
  }
  w.Key("minSteel").Number(c.minSteel / 100.0L);
  w.Key("ratio").Number(c.ratio);
  w.Key("verdict").Verdict(c.ok);
  w.Key("message");
  if (c.message) {
    w.String(c.message);
  } else {
    w.Null();
  }
  w.EndObject();
}

void Member(JsonWriter& w, const std::optional<CaseMember>& member, const BarTable& bars) {
  if (!member) {
    w.Null();
    return;
  }
  w.BeginObject();
  w.Key("value").Number(member->As);
  w.Key("limit").Null();
  w.Key("verdict").Verdict(member->ok);
  w.Key("moment").Number(member->moment);
  w.Key("shear").Number(member->shear);
  w.Key("pitches").BeginArray();
  for (std::size_t i = 0; i < bars.atcm1.size(); ++i) {
    w.BeginObject();
    w.Key("bar").String(bars.atcm1[i]);
    w.Key("pitch").String(PitchText(member->pitches[i]));
    w.EndObject();
  }
  w.EndArray();
  if (member->section) Section(w.Key("section"), *member->section);
  w.EndObject();
}

// The bearing check with what its method computed; every value null where the case has no
// contact pressure.
void Bearing(JsonWriter& w, const CaseResult& r, const Standard& standard) {
  const bool road = standard.bearing.method == BearingMethod::RoadIv;
  const CaseBearing* p = r.pressure ? &*r.pressure : nullptr;
  const auto value = [&w, p](const char* key, Real CaseBearing::*field) {
    w.Key(key);
    if (p) {
      w.Number(p->*field);
    } else {
      w.Null();
    }
  };
  const auto factor = [&w, p](const char* key, Real CaseBearing::*field) {
    w.Key(key).NumberIf(p && p->factorsFound, p ? p->*field : Real());
  };
  const auto optional = [&w, p](const char* key, std::optional<Real> CaseBearing::*field) {
    w.Key(key);
    if (p) {
      w.Number(p->*field);
    } else {
      w.Null();
    }
  };
  w.BeginObject();
  w.Key("value").Number(r.bearing.value);
  w.Key("limit").Number(r.bearing.limit);
  w.Key("verdict").Verdict(r.bearing.ok);
  w.Key("method").String(BearingMethodName(standard));
  value("qToe", &CaseBearing::qToe);
  value("qHeel", &CaseBearing::qHeel);
  value("contactLength", &CaseBearing::contactLength);
  w.Key("factors").BeginObject();
  factor("Nc", &CaseBearing::Nc);
  factor("Ngamma", &CaseBearing::Nr);
  factor("Nq", &CaseBearing::Nq);
  w.EndObject();
  if (road) {
    value("effectiveWidth", &CaseBearing::width);
    value("tanTheta", &CaseBearing::tanTheta);
    value("kappa", &CaseBearing::kappa);
    value("Sc", &CaseBearing::Sc);
    value("Sq", &CaseBearing::Sq);
    value("Sgamma", &CaseBearing::Sgamma);
    optional("ultimate", &CaseBearing::ultimate);
    optional("ultimateForce", &CaseBearing::ultimateForce);
    w.Key("safetyFactor").NumberIf(p && p->factor, p && p->factor ? 1.0L / *p->factor : Real());
    w.Key("meanPressure").NumberIf(p, p ? r.sumV / p->width : Real());
    w.Key("allowablePressure")
        .NumberIf(p && p->factor && p->ultimate,
                  p && p->factor && p->ultimate ? *p->ultimate * *p->factor : Real());
  } else {
    value("inclination", &CaseBearing::inclination);
    value("inclinationUsed", &CaseBearing::inclinationUsed);
    value("ic", &CaseBearing::ic);
    value("igamma", &CaseBearing::iGamma);
    value("iq", &CaseBearing::iq);
    value("width", &CaseBearing::width);
    optional("factor", &CaseBearing::factor);
  }
  w.Key("message");
  if (p && !p->factorsFound) {
    w.String(kOutsideFactorChart);
  } else {
    w.Null();
  }
  w.EndObject();
}

void MaxReaction(JsonWriter& w, const CaseResult& r, const std::string& ground) {
  w.BeginObject();
  w.Key("value").Number(r.maxReaction.value);
  w.Key("limit").Number(r.maxReaction.limit);
  w.Key("verdict").Verdict(r.maxReaction.ok);
  w.Key("ground").String(ground);
  w.EndObject();
}

// The earth pressure by Coulomb or the trial wedge; its values null where the case has none.
void Earth(JsonWriter& w, const CaseResult& r, const LoadConditions& loads) {
  const std::optional<CaseEarth>& e = r.earth;
  const auto value = [&w, &e](const char* key, Real CaseEarth::*field) {
    w.Key(key);
    if (e) {
      w.Number((*e).*field);
    } else {
      w.Null();
    }
  };
  const auto optional = [&w, &e](const char* key, std::optional<Real> CaseEarth::*field) {
    w.Key(key);
    if (e) {
      w.Number((*e).*field);
    } else {
      w.Null();
    }
  };
  w.BeginObject();
  w.Key("method").String(EarthMethodName(loads.earthMethod));
  w.Key("backFace").String(BackFaceName(loads.backFace));
  value("alpha", &CaseEarth::alpha);
  w.Key("delta");
  if (e) {
    w.BeginObject();
    w.Key("rule").String(e->deltaRule);
    w.Key("degrees").Number(e->delta);
    w.EndObject();
  } else {
    w.Null();
  }
  value("H", &CaseEarth::H);
  optional("omega", &CaseEarth::omega);
  value("PA", &CaseEarth::PA);
  value("PH", &CaseEarth::PH);
  value("PV", &CaseEarth::PV);
  value("yE", &CaseEarth::yE);
  value("xP", &CaseEarth::xP);
  optional("W", &CaseEarth::W);
  optional("Q", &CaseEarth::Q);
  optional("cl", &CaseEarth::cl);
  optional("zc", &CaseEarth::zc);
  value("KA", &CaseEarth::KA);
  w.Key("application")
      .String(EarthApplicationName(loads.application.value_or(EarthApplication::Third)));
  w.EndObject();
}

void Case(JsonWriter& w, const CaseResult& r, const Standard& standard, const LoadConditions& loads,
          const BarTable& bars) {
  const bool forces = r.computed || r.stem.has_value();
  w.BeginObject();
  w.Key("id").String(CaseId(standard, r));
  w.Key("name").String(CaseName(standard, r));
  w.Key("kh").Number(r.kh);
  w.Key("K").NumberIf(forces, r.K);
  w.Key("KSubmerged");
  if (forces) {
    w.Number(r.KSubmerged);
  } else {
    w.Null();
  }
  const CaseForces& f = r.forces;
  w.Key("forces");
  if (forces) {
    w.BeginObject();
    w.Key("earth").Number(f.earth);
    w.Key("earthHeight").Number(f.earthHeight);
    w.Key("waterBack").Number(f.waterBack);
    w.Key("waterFront").Number(f.waterFront);
    w.Key("uplift").Number(f.uplift);
    w.Key("surcharge").Number(f.surcharge);
    w.Key("fence").Number(f.fence);
    w.Key("inertia").Number(f.inertia);
    w.Key("inertiaMoment").Number(f.inertiaMoment);
    w.EndObject();
  } else {
    w.Null();
  }
  if (loads.earthMethod != EarthMethod::Ka) Earth(w.Key("earth"), r, loads);
  w.Key("sumV").NumberIf(forces, r.sumV);
  w.Key("sumH").NumberIf(forces, r.sumH);
  w.Key("Mr").NumberIf(forces, r.Mr);
  w.Key("Mo").NumberIf(forces, r.Mo);
  w.Key("e").Number(r.e);
  w.Key("checks").BeginObject();
  Check(w.Key("sliding"), r.sliding);
  Check(w.Key("overturning"), r.overturning);
  Check(w.Key("eccentricity"), r.eccentricity);
  Bearing(w.Key("bearing"), r, standard);
  if (!standard.bearing.reactionLimits.empty()) {
    MaxReaction(w.Key("maxReaction"), r, loads.foundationGround);
  }
  Member(w.Key("stem"), r.stem, bars);
  Member(w.Key("heel"), r.heel, bars);
  Member(w.Key("toe"), r.toe, bars);
  w.EndObject();
  w.Key("verdict").Verdict(r.ok);
  w.Key("message");
  if (r.message) {
    w.String(*r.message);
  } else {
    w.Null();
  }
  w.EndObject();
}

// The backfill's conditions, beside the others where a method other than the Ka box is chosen.
void EarthLoads(JsonWriter& w, const LoadConditions& loads) {
  if (loads.earthMethod == EarthMethod::Ka) return;
  w.Key("earthMethod").String(EarthMethodName(loads.earthMethod));
  w.Key("slope").Number(loads.slope);
  w.Key("slopeHeight").Number(loads.slopeHeight);
  w.Key("backFace").String(BackFaceName(loads.backFace));
  const WallFriction& f = loads.wallFriction;
  w.Key("wallFriction");
  if (f.degrees) {
    w.Number(*f.degrees);
  } else if (f.rule.empty()) {
    w.Null();
  } else {
    w.String(f.rule);
  }
  // The conditions of an earth object, each where it was given.
  if (loads.surface) {
    w.Key("surface").BeginArray();
    for (const SurfacePoint& p : loads.surface->points) {
      w.BeginArray();
      w.Number(p.dx);
      w.Number(p.dy);
      w.EndArray();
    }
    w.EndArray();
    w.Key("beyond").Number(loads.surface->beyond);
  }
  if (!loads.strips.empty()) {
    w.Key("strips").BeginArray();
    for (const StripLoad& strip : loads.strips) {
      w.BeginObject();
      w.Key("x1").Number(strip.x1);
      w.Key("x2");
      if (strip.x2) {
        w.Number(*strip.x2);
      } else {
        w.String("inf");
      }
      w.Key("q").Number(strip.q);
      w.EndObject();
    }
    w.EndArray();
  }
  if (loads.cohesion) w.Key("cohesion").String(EarthCohesionName(*loads.cohesion));
  if (loads.application) w.Key("application").String(EarthApplicationName(*loads.application));
}

}  // namespace

const char* BearingMethodName(const Standard& standard) {
  return standard.bearing.method == BearingMethod::RoadIv ? "road-iv" : "kokuji1113";
}

std::optional<Real> SectionRatio(const CaseResults& results, SectionMember member) {
  const std::optional<MemberDesign>& design = results.sections[static_cast<std::size_t>(member)];
  if (!design || !design->governing) return std::nullopt;
  const std::optional<CaseMember> CaseResult::*field =
      member == SectionMember::Stem   ? &CaseResult::stem
      : member == SectionMember::Heel ? &CaseResult::heel
                                      : &CaseResult::toe;
  return (results.cases[*design->governing].*field)->section->ratio;
}

void WriteLoads(JsonWriter& w, const LoadConditions& loads, const StandardFile& standard) {
  w.BeginObject();
  w.Key("standard").String(standard.standard->name);
  w.Key("edition").String(standard.standard->edition);
  w.Key("file").String(standard.path.string());
  w.Key("sha256").String(standard.sha256);
  w.Key("surcharge").Number(loads.surcharge);
  w.Key("surchargeDeduction").Number(loads.surchargeDeduction);
  w.Key("fenceLoad").Number(loads.fenceLoad);
  w.Key("fenceHeight").Number(loads.fenceHeight);
  w.Key("seismic").Bool(loads.seismic);
  w.Key("zoneFactor").Number(loads.zoneFactor);
  w.Key("groundType").Integer(loads.groundType);
  w.Key("surchargeInSeismic");
  if (loads.surchargeInSeismic) {
    w.Bool(*loads.surchargeInSeismic);
  } else {
    w.Null();
  }
  w.Key("waterBack").Number(loads.waterBack);
  w.Key("waterFront").Number(loads.waterFront);
  w.Key("foundationPhi").Number(loads.foundationPhi);
  w.Key("foundationC").Number(loads.foundationC);
  w.Key("foundationGamma").Number(loads.foundationGamma);
  w.Key("foundationGround").String(loads.foundationGround);
  w.Key("bearingEmbedment").Number(loads.bearingEmbedment);
  EarthLoads(w, loads);
  w.EndObject();
}

void WriteCases(JsonWriter& w, const CaseResults& results, const Standard& standard,
                const LoadConditions& loads, const BarTable& bars) {
  w.BeginArray();
  for (const CaseResult& r : results.cases) Case(w, r, standard, loads, bars);
  w.EndArray();
}

void WriteSections(JsonWriter& w, const CaseResults& results, const Standard& standard) {
  w.BeginObject();
  w.Key("concrete").Number(results.concrete);
  w.Key("steel").String(results.steel);
  for (std::size_t m = 0; m < kSectionMemberCount; ++m) {
    const auto member = static_cast<SectionMember>(m);
    const std::optional<MemberDesign>& design = results.sections[m];
    w.Key(MemberKey(member));
    if (!design) {
      w.Null();
      continue;
    }
    w.BeginObject();
    const std::optional<BarArrangement>& bars = design->bars;
    w.Key("bar");
    if (bars) {
      w.String(kDeformedBars[bars->tension.bar].name);
    } else {
      w.Null();
    }
    w.Key("pitch").NumberIf(bars.has_value(), bars ? bars->tension.pitch : Real());
    w.Key("cover").Number(design->cover);
    w.Key("minCover").Number(design->minCover);
    w.Key("chosen");
    if (bars) {
      w.Bool(design->chosen);
    } else {
      w.Null();
    }
    Layer(w.Key("second"), bars ? bars->second : std::nullopt, "spacing");
    Layer(w.Key("compression"), bars ? bars->compression : std::nullopt);
    Layer(w.Key("otherFace"), design->otherFace);
    w.Key("governingCase");
    if (design->governing) {
      w.String(CaseId(standard, results.cases[*design->governing]));
    } else {
      w.Null();
    }
    w.Key("ratio").Number(SectionRatio(results, member));
    w.Key("verdict").Verdict(design->ok);
    w.Key("message");
    if (design->message) {
      w.String(*design->message);
    } else {
      w.Null();
    }
    w.EndObject();
  }
  w.EndObject();
}

void WriteCasesMembers(JsonWriter& w, const LoadConditions& loads, const StandardFile& standard,
                       const Evaluation& evaluation, const BarTable& bars, bool withLoads) {
  const CaseResults& results = evaluation.cases.value();
  if (withLoads) WriteLoads(w.Key("loads"), loads, standard);
  WriteCases(w.Key("cases"), results, *standard.standard, loads, bars);
  if (results.concrete) WriteSections(w.Key("sections"), results, *standard.standard);
}

}  // namespace korvanel
