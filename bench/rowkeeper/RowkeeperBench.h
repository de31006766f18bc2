#pragma once

#include <benchmark/benchmark.h>

#include <QString>

#include "host/api/Handles.h"

// The Rowkeeper benchmarks, each on the host `app` and the stencil file at `path`.
namespace dvn::bench {

struct Target {
  api::ApplicationPtr app;
  QString path;
};

// Five new properties on every master through the model and ApplyChanges.
void ApplyThroughModel(benchmark::State& state, const Target& target);
// The same rows written by one SetFormulas per master: the floor.
void ApplyDirectly(benchmark::State& state, const Target& target);
// Opening a copy and loading every master's definitions into the model.
void LoadThroughModel(benchmark::State& state, const Target& target);
// Opening a copy and reading the same rows with one GetResults per master: the floor.
void LoadDirectly(benchmark::State& state, const Target& target);

}  // namespace dvn::bench
