#include "host/formula/CellStore.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "host/formula/DependencyGraph.h"
#include "host/formula/Evaluator.h"
#include "host/formula/FormulaCache.h"
#include "host/formula/FormulaText.h"
#include "host/formula/NameQuoting.h"
#include "host/formula/PreparedFormula.h"
#include "host/formula/RenamedFormulas.h"

namespace dvn::formula {

namespace {

// SETF writes feed back into the recalculation at most this often per change.
constexpr int kMaxPasses = 8;
// Cells the arrays hold beyond those added, so that adding a few costs no reallocation.
constexpr std::size_t kGrowth = 1024;
// A document reserving room for its cells has about one distinct formula text for so many.
constexpr std::size_t kCellsPerText = 8;

struct CellState {
  bool alive = true;
  bool guarded = false;
  bool event = false;
  bool aliased = false;  // its operands are in `aliasedOperands`
  bool renamed = false;  // its text and shape spans are in `renamed`
};

struct Command {
  std::string function;
  std::vector<Value> args;
};

// A cell's formula: its code, shared by every cell whose formula is written the same way.
// The cells its references name are the cell's precedents in the graph, unless two of the
// references name one cell in different ways: then the store keeps them aside.
struct Program {
  std::shared_ptr<const PreparedFormula> formula;

  const Code& code() const {
    static const Code none;
    return formula ? formula->code : none;
  }
};

}  // namespace

struct CellStore::Impl final : Effects {
  explicit Impl(Environment& environment) : env(environment) {}

  Environment& env;
  Evaluator evaluator;
  DependencyGraph graph;
  std::size_t cellCount = 0;  // cells added; the arrays below hold more, ready to be added
  CellValues values;
  std::vector<Program> programs;
  RenamedFormulas renamed;
  std::unordered_map<CellId, std::vector<CellId>> aliasedOperands;
  std::vector<CellState> states;
  std::vector<std::uint32_t> needed;    // == pass: a precedent changed in this pass
  std::vector<std::uint32_t> reported;  // == recalculation: already in `changed`
  std::vector<std::uint32_t> marks;     // == markStamp: among the cells being looked at
  std::uint32_t markStamp = 0;
  std::uint32_t pass = 0;
  std::uint32_t recalculation = 0;
  std::size_t evaluations = 0;
  int batchDepth = 0;
  std::vector<CellId> pending;  // written during a batch
  // During a batch: the formulas written so far, so that a text is parsed and compiled once.
  FormulaCache prepared;
  std::vector<CellId> targets;   // the cells a formula being written names
  std::vector<CellId> distinct;  // the same, each once, when one came twice

  // While a formula runs.
  CellId current = kNoCell;
  bool triggering = false;
  std::vector<std::pair<CellId, std::string>> setfQueue;
  std::vector<Command> commands;

  void check(CellId cell) const {
    if (cell >= cellCount) throw std::out_of_range("no cell " + std::to_string(cell));
  }
  void checkAlive(CellId cell) const {
    check(cell);
    if (!states[cell].alive) throw std::out_of_range("cell " + std::to_string(cell) + " removed");
  }

  const std::string& formulaOf(CellId cell) const {
    static const std::string none;
    if (states[cell].renamed) return renamed.text(cell);
    return programs[cell].formula ? programs[cell].formula->text : none;
  }

  void reserve(std::size_t n) {
    prepared.reserve(n / kCellsPerText);
    n += kGrowth;
    values.reserve(n);
    programs.reserve(n);
    states.reserve(n);
    reported.reserve(n);
    marks.reserve(n);
    graph.reserve(n);
  }

  // The per-cell arrays grow a chunk at a time, ahead of the cells added.
  CellId add(std::size_t count) {
    const auto first = static_cast<CellId>(cellCount);
    cellCount += count;
    if (cellCount > values.size()) grow(cellCount + kGrowth);
    return first;
  }

  void grow(std::size_t size) {
    graph.addCells(size - values.size());
    values.add(size - values.size());
    programs.resize(size);
    states.resize(size);
    reported.resize(size, 0);
    marks.resize(size, 0);
  }

  // Parses, resolves and stores a formula; nothing changes when it throws.
  void write(CellId cell, std::string_view universal, bool force) {
    checkWritable(cell, force);
    store(cell, prepare(universal));
  }

  // Writes the formula another cell has, parsed as it is there.
  void copy(CellId cell, CellId source, bool force) {
    check(source);
    if (states[source].renamed || !programs[source].formula) {
      write(cell, std::string(formulaOf(source)), force);
      return;
    }
    checkWritable(cell, force);
    store(cell, programs[source].formula);
  }

  void checkWritable(CellId cell, bool force) const {
    checkAlive(cell);
    if (states[cell].guarded && !force) {
      throw GuardedError("the cell's formula is guarded; only a forced write replaces it");
    }
  }

  void store(CellId cell, std::shared_ptr<const PreparedFormula> formula) {
    resolve(cell, *formula);
    std::vector<CellId> aliased;  // the references as the code numbers them, if not distinct
    graph.setPrecedents(cell, distinctTargets(aliased));
    forgetAside(cell);
    CellState& state = states[cell];
    state.guarded = formula->guarded;
    state.aliased = !aliased.empty();
    if (state.aliased) aliasedOperands[cell] = std::move(aliased);
    programs[cell] = Program{std::move(formula)};
  }

  void forgetAside(CellId cell) {
    CellState& state = states[cell];
    if (state.renamed) renamed.forget(cell);
    if (state.aliased) aliasedOperands.erase(cell);
    state.renamed = state.aliased = false;
  }

  // The cells in `targets`, each once; when some came twice, `aliased` takes them all.
  std::span<const CellId> distinctTargets(std::vector<CellId>& aliased) {
    ++markStamp;
    bool repeated = false;
    for (CellId target : targets) {
      repeated = repeated || marks[target] == markStamp;
      marks[target] = markStamp;
    }
    if (!repeated) return targets;
    aliased = targets;
    distinct.clear();
    ++markStamp;
    for (CellId target : targets) {
      if (marks[target] == markStamp) continue;
      marks[target] = markStamp;
      distinct.push_back(target);
    }
    return distinct;
  }

  // The cells the code's references name, by their number.
  const CellId* operands(CellId cell) const {
    return states[cell].aliased ? aliasedOperands.at(cell).data() : graph.precedents(cell).data();
  }

  const std::vector<ShapeSpan>& spansOf(CellId cell) const {
    static const std::vector<ShapeSpan> none;
    if (states[cell].renamed) return renamed.spans(cell);
    return programs[cell].formula ? programs[cell].formula->shapeSpans : none;
  }

  // The formula prepared, from the batch's cache when it has been written before.
  std::shared_ptr<const PreparedFormula> prepare(std::string_view universal) {
    if (batchDepth == 0) return prepareNew(universal);
    const std::size_t hash = FormulaCache::hashOf(universal);
    if (const FormulaCache::Formula* found = prepared.find(universal, hash)) return *found;
    auto formula = prepareNew(universal);
    prepared.insert(hash, formula);
    return formula;
  }

  std::shared_ptr<const PreparedFormula> prepareNew(std::string_view universal) {
    auto formula = std::make_shared<PreparedFormula>(prepareFormula(universal));
    formula->keys.reserve(formula->refs.size());
    for (const Reference& ref : formula->refs) formula->keys.push_back(env.cellKey(ref.cell));
    return formula;
  }

  // Fills `targets` with the cells the references name; throws FormulaError for a missing one.
  void resolve(CellId cell, const PreparedFormula& formula) {
    targets.clear();
    for (std::size_t i = 0; i < formula.refs.size(); ++i) {
      const Reference& ref = formula.refs[i];
      const std::uint64_t key = formula.keys[i];
      const CellId target =
          key ? env.resolveKey(cell, ref.shape, key) : env.resolve(cell, ref.shape, ref.cell);
      if (target == kNoCell || target >= cellCount) {
        const std::string name = ref.shape.empty() ? ref.cell : ref.shape + "!" + ref.cell;
        throw FormulaError(ref.position, "no cell '" + name + "'");
      }
      targets.push_back(target);
    }
  }

  void written(CellId cell) {
    if (batchDepth > 0) {
      pending.push_back(cell);
    } else {
      recalculate({cell});
    }
  }

  void schedule(std::vector<CellId> seeds) {
    if (batchDepth > 0) {
      pending.insert(pending.end(), seeds.begin(), seeds.end());
      return;
    }
    recalculate(std::move(seeds));
  }

  // Recomputes from the seeds, then applies SETF writes pass by pass, and reports.
  void recalculate(std::vector<CellId> seeds) {
    ++recalculation;
    evaluations = 0;
    std::vector<CellId> changed;
    runPasses(std::move(seeds), changed, kMaxPasses);
  }

  // Computes every cell that has a formula, then goes on as recalculate() does.
  void recalculateAll() {
    ++recalculation;
    evaluations = 0;
    std::vector<CellId> changed;
    computeAllInOrder(changed);
    runPasses(applySetf(), changed, kMaxPasses - 1);
  }

  void runPasses(std::vector<CellId> seeds, std::vector<CellId>& changed, int passes) {
    for (int i = 0; i < passes && !seeds.empty(); ++i) {
      runPass(seeds, changed);
      seeds = applySetf();
    }
    setfQueue.clear();
    if (!changed.empty()) env.changed(changed);
  }

  bool hasFormula(CellId cell) const { return states[cell].alive && programs[cell].formula; }

  // The graph's whole-document order; formulas lie all over memory, so the walk fetches the
  // code of the cells a little ahead.
  void computeAllInOrder(std::vector<CellId>& changed) {
    graph.closeAll(
        cellCount, [this](CellId cell) { return hasFormula(cell); },
        [this](CellId cell) { prefetchCode(cell); },
        [this, &changed](CellId cell, bool cycle) { compute(cell, cycle, changed); });
  }

  void prefetchCode(CellId cell) const {
    if (const PreparedFormula* formula = programs[cell].formula.get()) {
      __builtin_prefetch(&formula->code);
    }
  }

  void compute(CellId cell, bool cycle, std::vector<CellId>& changed) {
    if (states[cell].event) return;
    ++evaluations;
    if (cycle ? setCycle(cell) : evaluate(cell)) report(cell, changed);
  }

  void report(CellId cell, std::vector<CellId>& changed) {
    if (reported[cell] == recalculation) return;
    reported[cell] = recalculation;
    changed.push_back(cell);
  }

  void runPass(std::vector<CellId>& seeds, std::vector<CellId>& changed) {
    std::erase_if(seeds, [this](CellId c) { return !states[c].alive; });
    if (seeds.empty()) return;
    ++pass;
    if (needed.size() < cellCount) needed.resize(values.size(), 0);  // only passes need it
    for (CellId seed : seeds) needed[seed] = pass;
    for (const Step& step : graph.order(seeds)) {
      const CellId cell = step.cell;
      if ((!step.cycle && needed[cell] != pass) || states[cell].event) continue;
      ++evaluations;
      if (!(step.cycle ? setCycle(cell) : evaluate(cell))) continue;
      for (CellId d : graph.dependents(cell)) needed[d] = pass;
      report(cell, changed);
    }
  }

  // Evaluates a cell; false when its value did not change.
  bool evaluate(CellId cell) {
    current = cell;
    const Program& program = programs[cell];
    const bool changed = evaluator.update(program.code(), operands(cell), values, cell, *this);
    current = kNoCell;
    return changed;
  }

  bool setCycle(CellId cell) {
    if (values[cell].error == ErrorKind::Circ) return false;
    values.set(cell, Value::fromError(ErrorKind::Circ));
    return true;
  }

  // Writes what SETF asked for; the cells whose formula changed seed the next pass.
  std::vector<CellId> applySetf() {
    std::vector<CellId> seeds;
    for (auto& [target, text] : std::exchange(setfQueue, {})) {
      if (!states[target].alive || formulaOf(target) == text) continue;
      env.setfWriting(target, formulaOf(target));
      write(target, text, true);
      seeds.push_back(target);
    }
    return seeds;
  }

  Slot setf(std::string_view name, const Slot& value) override {
    const std::size_t bang = name.rfind('!');
    const std::string shape =
        bang == std::string_view::npos ? std::string() : unquotedShapeName(name.substr(0, bang));
    const std::string_view cell = bang == std::string_view::npos ? name : name.substr(bang + 1);
    const CellId target = env.resolve(current, shape, cell);
    if (target == kNoCell || target >= cellCount) return Slot::fail(ErrorKind::Name);
    setfQueue.emplace_back(target, formulaTextOf(value));
    return Slot::num(0);
  }

  void command(std::string_view function, std::span<const Slot> args) override {
    if (!triggering) return;
    Command& c = commands.emplace_back();
    c.function = function;
    for (const Slot& arg : args) c.args.push_back(toValue(arg));
  }

  void trigger(CellId cell) {
    checkAlive(cell);
    triggering = true;
    current = cell;
    evaluator.execute(programs[cell].code(), operands(cell), values, *this);
    current = kNoCell;
    triggering = false;
    std::vector<Command> done = std::exchange(commands, {});
    std::vector<CellId> seeds = applySetf();
    if (!seeds.empty()) schedule(std::move(seeds));
    for (const Command& c : done) env.command(cell, c.function, c.args);
  }

  void remove(CellId cell) {
    checkAlive(cell);
    const std::span<const CellId> following = graph.dependents(cell);
    std::vector<CellId> dependents(following.begin(), following.end());
    graph.detach(cell);
    forgetAside(cell);
    states[cell] = CellState{false, false, false, false, false};
    values.set(cell, Value::fromError(ErrorKind::Ref));
    programs[cell] = Program{};
    schedule(std::move(dependents));
  }

  void renameShape(std::string_view oldName, std::string_view newName) {
    const std::string replacement = quotedShapeName(newName);
    for (CellId cell = 0; cell < cellCount; ++cell) {
      if (!spansOf(cell).empty()) renameIn(cell, oldName, replacement);
    }
  }

  void renameShape(std::string_view oldName, std::string_view newName,
                   std::span<const CellId> cells) {
    for (CellId cell : cells) check(cell);
    const std::string replacement = quotedShapeName(newName);
    for (CellId cell : cells) {
      if (!spansOf(cell).empty()) renameIn(cell, oldName, replacement);
    }
  }

  void renameIn(CellId cell, std::string_view oldName, const std::string& replacement) {
    if (renamed.rewrite(cell, formulaOf(cell), spansOf(cell), oldName, replacement)) {
      states[cell].renamed = true;
    }
  }
};

CellStore::CellStore(Environment& env) : m_impl(std::make_unique<Impl>(env)) {}

CellStore::~CellStore() = default;

CellId CellStore::add() {
  return m_impl->add(1);
}

CellId CellStore::add(std::size_t count) {
  return m_impl->add(count);
}

void CellStore::reserve(std::size_t cells) {
  m_impl->reserve(cells);
}

void CellStore::remove(CellId cell) {
  m_impl->remove(cell);
}

void CellStore::setFormula(CellId cell, std::string_view universal, bool force) {
  m_impl->write(cell, universal, force);
  m_impl->written(cell);
}

void CellStore::copyFormula(CellId cell, CellId source, bool force) {
  m_impl->copy(cell, source, force);
  m_impl->written(cell);
}

const std::string& CellStore::formula(CellId cell) const {
  m_impl->check(cell);
  return m_impl->formulaOf(cell);
}

const Value& CellStore::value(CellId cell) const {
  m_impl->check(cell);
  return m_impl->values[cell];
}

bool CellStore::guarded(CellId cell) const {
  m_impl->check(cell);
  return m_impl->states[cell].guarded;
}

void CellStore::setEventCell(CellId cell, bool isEvent) {
  m_impl->checkAlive(cell);
  const bool was = m_impl->states[cell].event;
  m_impl->states[cell].event = isEvent;
  if (was && !isEvent) m_impl->schedule({cell});
}

void CellStore::trigger(CellId cell) {
  m_impl->trigger(cell);
}

void CellStore::renameShape(std::string_view oldName, std::string_view newName) {
  m_impl->renameShape(oldName, newName);
}

void CellStore::renameShape(std::string_view oldName, std::string_view newName,
                            std::span<const CellId> cells) {
  m_impl->renameShape(oldName, newName, cells);
}

void CellStore::beginBatch() {
  ++m_impl->batchDepth;
}

void CellStore::endBatch() {
  if (m_impl->batchDepth == 0) throw std::logic_error("endBatch without beginBatch");
  if (--m_impl->batchDepth > 0) return;
  m_impl->prepared.clear();
  if (m_impl->pending.empty()) return;
  m_impl->recalculate(std::exchange(m_impl->pending, {}));
}

void CellStore::endBatchComputingAll() {
  if (m_impl->batchDepth != 1)
    throw std::logic_error("endBatchComputingAll outside the outer batch");
  m_impl->batchDepth = 0;
  m_impl->prepared.clear();
  m_impl->pending.clear();
  m_impl->recalculateAll();
}

std::size_t CellStore::evaluationCount() const {
  return m_impl->evaluations;
}

}  // namespace dvn::formula
