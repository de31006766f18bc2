#pragma once

#include <benchmark/benchmark.h>

#include "bench/rowkeeper/RowkeeperBench.h"

// The property table of the benchmark's stencil, through the model and as bare CSV.
namespace dvn::bench {

// The loaded model's table written as CSV.
void ExportThroughModel(benchmark::State& state, const Target& target);
// The same records, already at hand as text, written as CSV: the floor.
void ExportDirectly(benchmark::State& state, const Target& target);
// A table that relabels one property of every master, read into a loaded model (the summary
// of what it changed is checked untimed).
void ImportThroughModel(benchmark::State& state, const Target& target);
// The same, and the apply that writes it into the masters.
void ImportAndApply(benchmark::State& state, const Target& target);
// The same table read as CSV, every field visited: the floor.
void ImportDirectly(benchmark::State& state, const Target& target);

}  // namespace dvn::bench
