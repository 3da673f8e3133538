// The pipeline: the stages that take a wall from its actions to its checks, in their order, and a
// use's step of a stage, computed by that use's method.
#pragma once

#include <cstddef>
#include <iterator>

namespace korvanel {

/// The stages of the pipeline, in the order in which a use takes them.
enum class Stage {
  Wall,        ///< the shape, the base and the parts of the section
  Actions,     ///< earth pressure, weights, water, surface load, fence, inertia
  Resultants,  ///< ΣV, ΣH and the moments that hold and overturn the wall
  Stability,   ///< sliding and overturning
  Contact,     ///< the contact pressure under the base and its eccentricity
  Bearing,     ///< the bearing capacity against the contact pressure
  Members,     ///< the forces of the stem and the slab parts
  Sections,    ///< the steel of each member and its bar pitches
  Checks,      ///< the verdicts
};

/// One step of a use of the pipeline: a stage, or a part of one, computed by the use's method from
/// the analysis (`Analysis`: the values so far) and what the use holds fixed (`Basis`).
template <class Analysis, class Basis>
struct PipelineStep {
  Stage stage;
  void (*method)(Analysis& analysis, const Basis& basis);
};

/// Whether `steps` take the stages in their order.
template <class Steps>
constexpr bool InStageOrder(const Steps& steps) {
  for (std::size_t i = 1; i < std::size(steps); ++i) {
    if (steps[i].stage < steps[i - 1].stage) return false;
  }
  return true;
}

/// Runs, in order, the steps of `steps` whose stage lies within [first, last], each while
/// `goOn(analysis)` holds.
template <class Steps, class Analysis, class Basis, class GoOn>
void RunStages(const Steps& steps, Analysis& analysis, const Basis& basis, Stage first, Stage last,
               GoOn goOn) {
  for (const auto& step : steps) {
    if (step.stage < first || step.stage > last) continue;
    if (!goOn(analysis)) return;
    step.method(analysis, basis);
  }
}

}  // namespace korvanel
