// FuzzCheck: how a fuzz target reports a broken property, so that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace korvanel {

/// Aborts with `what` when `holds` is false; the fuzzer then saves the input as a finding.
inline void FuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

}  // namespace korvanel
