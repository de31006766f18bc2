// Prints the formula benchmark's figures and ratios (Google Benchmark JSON, medians) beside
// HyperFormula's (one JSON object per line), and adds the ratios to the common summary when
// DVN_BENCH_SUMMARY names its file. Fails when the peer computed other results.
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

const record = (fields) => {
  if (process.env.DVN_BENCH_SUMMARY) {
    fs.appendFileSync(process.env.DVN_BENCH_SUMMARY,
      JSON.stringify({ bench: 'formula', ...fields }) + '\n');
  }
};
const us = (b) => b.real_time * { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 }[b.time_unit];
const fmt = (x, digits = 1) => x.toFixed(digits);
const pad = (s, w) => String(s).padStart(w);
const sizes = [50, 500, 5000];

function table(title, engineName, floorName, withPeer) {
  console.log(title);
  console.log([pad('N', 6), pad('cells', 7), pad('floor cells', 12), pad('engine', 11),
    pad('floor', 11), pad('engine/floor', 13), withPeer ? pad('HF/engine', 10) : ''].join(''));
  for (const n of sizes) {
    const e = medians.get(`${engineName}/${n}`);
    const f = medians.get(`${floorName}/${n}`);
    const h = peer.get(n);
    const ratio = us(e) / us(f);
    console.log([pad(n, 6), pad(Math.round(e.cells), 7), pad(Math.round(f.cells), 12),
      pad(fmt(us(e)) + ' us', 11), pad(fmt(us(f)) + ' us', 11), pad(fmt(ratio, 2) + 'x', 13),
      withPeer ? pad(h ? fmt(h.usPerChange / us(e), 0) + 'x' : 'n/a', 10) : ''].join(''));
    record({ kind: 'figure', name: `${title.split(':')[0]} at ${n}, engine/floor`, value: ratio, unit: 'x',
      goal: 1.5 });
    if (withPeer && h) {
      record({ kind: 'figure', name: `HyperFormula/engine, one cell at ${n}`,
        value: h.usPerChange / us(e), unit: 'x' });
    }
  }
}

table('Recalculation, edits rotating over four cells: median time per edit',
  'engineRotating', 'floorRotating', false);
table('Recalculation, one cell between two widths (order kept): median time per edit',
  'engineCached', 'floorCached', true);

let sameResults = true;
for (const n of sizes) {
  const h = peer.get(n);
  const e = medians.get(`engineCached/${n}`);
  if (h && Math.abs(h.check - e.check) > 1e-6 * Math.max(1, Math.abs(e.check))) {
    console.error(`HyperFormula computed other results at ${n} copies: ${h.check} vs ${e.check}`);
    sameResults = false;
  }
}
if (peer.size) {
  record({ kind: 'check', name: 'HyperFormula and engine agree', ok: sameResults, detail: '' });
} else {
  console.log('HyperFormula is not installed: run bench/peers/install.');
}
const ep = medians.get('engineParse');
const fp = medians.get('tinyParse');
const parse = ep.items_per_second / fp.items_per_second;
console.log(
  `Parsing the stack's formulas: engine ${fmt(ep.items_per_second / 1e6, 2)} M formulas/s, ` +
  `floor ${fmt(fp.items_per_second / 1e6, 2)} M formulas/s (engine/floor ${fmt(parse, 2)}x).`);
record({ kind: 'figure', name: 'parse speed engine/floor', value: parse, unit: 'x' });
process.exitCode = sameResults ? 0 : 1;
