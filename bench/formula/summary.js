// Prints the formula benchmark's figures and ratios in a few lines: the engine's results
// (Google Benchmark JSON, medians) and HyperFormula's (one JSON object per line).
// Usage: node summary.js ENGINE_JSON [HYPERFORMULA_JSONL]
'use strict';
const fs = require('fs');

const [engineFile, peerFile] = process.argv.slice(2);
const medians = new Map();
for (const b of JSON.parse(fs.readFileSync(engineFile, 'utf8')).benchmarks) {
  if (b.aggregate_name === 'median' || b.run_type === 'iteration') {
    if (!medians.has(b.run_name) || b.aggregate_name === 'median') medians.set(b.run_name, b);
  }
}
const peer = new Map();
if (peerFile && fs.existsSync(peerFile)) {
  for (const line of fs.readFileSync(peerFile, 'utf8').split('\n').filter(Boolean)) {
    const r = JSON.parse(line);
    peer.set(r.n, r);
  }
}

const us = (b) => b.real_time * { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 }[b.time_unit];
const fmt = (x, digits = 1) => x.toFixed(digits);
const pad = (s, w) => String(s).padStart(w);
const sizes = [50, 500, 5000];

console.log('Recalculation per change of the stack group\'s Width (median times):');
console.log(
  [pad('N', 6), pad('cells', 7), pad('engine', 11), pad('floor', 11), pad('HyperFormula', 13),
   pad('engine/floor', 13), pad('HF/engine', 10)].join(''));
const perCell = {};
let withinFloor = true;
let sameResults = true;
for (const n of sizes) {
  const e = medians.get(`engineChange/${n}`);
  const f = medians.get(`tinyChange/${n}`);
  const h = peer.get(n);
  const cells = e.cells;
  perCell[n] = { engine: (us(e) * 1000) / cells, floor: (us(f) * 1000) / cells };
  const ratio = us(e) / us(f);
  withinFloor = withinFloor && ratio <= 1.5;
  const close = (a, b) => Math.abs(a - b) <= 1e-6 * Math.max(1, Math.abs(b));
  sameResults = sameResults && close(e.check, f.check) && (!h || close(h.check, e.check));
  console.log(
    [pad(n, 6), pad(Math.round(cells), 7), pad(fmt(us(e)) + ' us', 11), pad(fmt(us(f)) + ' us', 11),
     pad(h ? fmt(h.usPerChange) + ' us' : 'n/a', 13), pad(fmt(ratio, 2) + 'x', 13),
     pad(h ? fmt(h.usPerChange / us(e), 0) + 'x' : 'n/a', 10)].join(''));
}
const growth = perCell[5000].engine / perCell[50].engine;
console.log(
  `Per recomputed cell: engine ${fmt(perCell[50].engine)} ns at 50 copies, ` +
  `${fmt(perCell[5000].engine)} ns at 5000 (${fmt(growth, 2)}x); ` +
  `floor ${fmt(perCell[50].floor)} ns and ${fmt(perCell[5000].floor)} ns.`);
console.log(
  `Goals: engine within 1.5x the floor at every N: ${withinFloor ? 'met' : 'MISSED'}; ` +
  `cost per cell at 5000 at most 3x that at 50: ${growth <= 3 ? 'met' : 'MISSED'}; ` +
  `same results in every evaluator: ${sameResults ? 'yes' : 'NO'}.`);
const ep = medians.get('engineParse');
const fp = medians.get('tinyParse');
console.log(
  `Parsing the stack's formulas: engine ${fmt(ep.items_per_second / 1e6, 2)} M formulas/s, ` +
  `floor ${fmt(fp.items_per_second / 1e6, 2)} M formulas/s ` +
  `(engine/floor ${fmt(ep.items_per_second / fp.items_per_second, 2)}x).`);
if (!peer.size) console.log('HyperFormula is not installed: run bench/peers/install.');
