// Times the stack's resizing in the spreadsheet engine HyperFormula. Each graph file (written by
// `formula_bench --dump-graph N`) lists the stack's formulas; here every shape becomes a row and
// every cell name a column, and each formula is translated into spreadsheet syntax: references
// become addresses, units scale their numbers, GUARD(x) is (x), CEILING(x) is CEILING.MATH(x) and
// the empty label's TEXTWIDTH and TEXTHEIGHT are 0. Cells whose formulas use text, LOOKUP or the
// host's event functions lie off the resizing path and keep the engine's value as a constant.
// Prints one line of JSON per graph: {"n", "usPerChange", "changes", "check"}.
'use strict';
const fs = require('fs');
const { HyperFormula } = require('hyperformula');

const TOKEN =
  /\s+|"(?:[^"]|"")*"|'(?:[^']|'')*'|(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?(?:\s*(?:in\.?|pt|"))?|[A-Za-z_][A-Za-z0-9_.]*|<=|>=|<>|[-+*/^&=<>(),!]/y;
const FUNCTIONS = { IF: 'IF', MIN: 'MIN', MAX: 'MAX', ABS: 'ABS', MOD: 'MOD', CEILING: 'CEILING.MATH' };
const ZERO_FUNCTIONS = new Set(['TEXTWIDTH', 'TEXTHEIGHT']);

function readGraph(file) {
  const lines = fs.readFileSync(file, 'utf8').trim().split('\n');
  const widths = lines[0].split('\t').slice(1).map(Number);
  const writes = lines.slice(1).map((line) => {
    const [shape, cell, formula, value] = line.split('\t');
    return { shape, cell, formula, value };
  });
  return { widths, writes };
}

function tokens(formula) {
  const out = [];
  TOKEN.lastIndex = 0;
  while (TOKEN.lastIndex < formula.length) {
    const start = TOKEN.lastIndex;
    const match = TOKEN.exec(formula);
    if (!match) throw new Error(`cannot read ${formula} at ${start}`);
    if (!/^\s+$/.test(match[0])) out.push(match[0]);
  }
  return out;
}

function numberOf(token) {
  const unit = token.match(/\s*(in\.?|pt|")$/);
  const number = parseFloat(unit ? token.slice(0, unit.index) : token);
  return unit && unit[1] === 'pt' ? number / 72 : number;
}

class Layout {
  constructor(writes) {
    this.rows = new Map();
    this.columns = new Map();
    for (const w of writes) this.address(w.shape, w.cell);
  }
  index(map, key) {
    const k = key.toLowerCase();
    if (!map.has(k)) map.set(k, map.size);
    return map.get(k);
  }
  address(shape, cell) {
    return { sheet: 0, row: this.index(this.rows, shape), col: this.index(this.columns, cell) };
  }
  a1(shape, cell) {
    const { row, col } = this.address(shape, cell);
    let letters = '';
    for (let c = col + 1; c > 0; c = Math.floor((c - 1) / 26)) {
      letters = String.fromCharCode(65 + ((c - 1) % 26)) + letters;
    }
    return letters + (row + 1);
  }
}

// The formula in spreadsheet syntax, or null when it uses what the spreadsheet lacks.
function translate(formula, shape, layout) {
  const t = tokens(formula);
  let out = '';
  for (let i = 0; i < t.length; i++) {
    const token = t[i];
    if (token[0] === '"' || token[0] === "'") return null;
    if (/^[\d.]/.test(token)) {
      out += numberOf(token);
    } else if (/^[A-Za-z_]/.test(token)) {
      const name = token.toUpperCase();
      if (t[i + 1] === '(') {
        if (name === 'GUARD') continue;
        if (ZERO_FUNCTIONS.has(name)) {
          let depth = 0;
          do {
            i++;
            depth += t[i] === '(' ? 1 : t[i] === ')' ? -1 : 0;
          } while (depth > 0);
          out += '0';
        } else if (FUNCTIONS[name]) {
          out += FUNCTIONS[name];
        } else {
          return null;
        }
      } else if (t[i + 1] === '!') {
        out += layout.a1(token, t[i + 2]);
        i += 2;
      } else {
        out += layout.a1(shape, token);
      }
    } else {
      out += token;
    }
  }
  return '=' + out;
}

function sheetOf(writes, layout) {
  const data = [];
  for (let r = 0; r < layout.rows.size; r++) data.push(new Array(layout.columns.size).fill(null));
  for (const w of writes) {
    const { row, col } = layout.address(w.shape, w.cell);
    const formula = translate(w.formula, w.shape, layout);
    data[row][col] = formula !== null ? formula : w.value === 'text' ? 0 : Number(w.value);
  }
  return data;
}

function checksum(hf, layout, n) {
  const value = (shape, cell) => hf.getCellValue(layout.address(shape, cell));
  let sum = value('Sheet.3', 'Width') + value('Sheet.3', 'PinY') + value('Sheet.5', 'Width');
  const shapes = ['Sheet.2'];
  for (let k = 1; k < n; k++) shapes.push(`Sheet.${5 + k}`);
  for (const s of shapes) {
    for (const cell of ['PinX', 'PinY', 'Width', 'Height']) sum += value(s, cell);
  }
  return sum;
}

function measure(file) {
  const { widths, writes } = readGraph(file);
  const n = writes.filter((w) => w.cell === 'PinX').length - 3;
  const layout = new Layout(writes);
  const hf = HyperFormula.buildFromArray(sheetOf(writes, layout), { licenseKey: 'gpl-v3' });
  const width = layout.address('Sheet.1', 'Width');
  const change = (i) => hf.setCellContents(width, [[widths[i & 1]]]);
  for (let i = 0; i < 4; i++) change(i);
  let changes = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0;
  while (changes < 10 || elapsed < 1e9) {
    change(changes++);
    elapsed = Number(process.hrtime.bigint() - start);
  }
  change(1);
  return { n, usPerChange: elapsed / changes / 1000, changes, check: checksum(hf, layout, n) };
}

for (const file of process.argv.slice(2)) console.log(JSON.stringify(measure(file)));
