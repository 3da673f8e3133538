// The report's run as it was before its steps became the report's methods of the pipeline: kept
// for the differential test alone, and deleted with it once the old steps are gone for good.
#pragma once

#include "calc/base/inputs.h"
#include "calc/base/result.h"
#include "calc/tables/design_tables.h"

namespace korvanel::legacy {

/// The old run of `texts` into `result`: the inputs read and checked, then the old steps in the
/// old order, each judging its verdicts as it completes; a fault recorded where it arose.
void Compute(const BoxTexts& texts, const DesignTables& tables, CalcResult& result);

}  // namespace korvanel::legacy
