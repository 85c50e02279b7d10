// The engine compiled to WebAssembly against the native build, byte for byte:
// the session road of the tool on a table of hard numeric cases (every memo
// line, error text and the 31 fields of the design record as hexadecimal
// floating point), and the page's engine on the golden reports and the same
// cases.
//   node --test --no-experimental-fetch tests/web/engine.test.mjs
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const webBuild = process.env.ZANTREL_WEB_BUILD || join(root, 'build-web');
const cli = process.env.ZANTREL_CLI || join(root, 'build', 'app', 'cli', 'zantrel-cli');
const golden = (name) => readFileSync(join(root, 'tests', 'core', 'golden', name), 'utf8').replace(/\n$/, '').split('\n');

// Cases where the arithmetic is at its edges: ties of the rounding to
// hundredths, values next to the double range, subnormals, cancellation,
// long digit strings, and every kind of failure.
const kHardCases = [
  {name: 'initial inputs'},
  {name: 'double span initial', model: 'double'},
  {name: 'ties at the hundredths', fields: {Wk: '2.675', Ek: '0.125', Gk: '1.005', L: '3.335'}},
  {name: 'seventeen digits', fields: {Wk: '1.2345678901234567', B: '1.3500000000000001', L: '3.2999999999999998'}},
  {name: 'long digit string', fields: {Ek: '0.41600000000000000000000000000000000001'}},
  {name: 'exponent forms', fields: {E: '7E4', f: '8.55e1', Ix: '4.2E+2', Wx: '540E-1'}, material: '自定义'},
  {name: 'huge section', fields: {Ix: '1e300', Wx: '1e300', An: '1e300'}},
  {name: 'tiny loads', fields: {Wk: '1e-300', Ek: '4.9e-324', Gk: '2.2250738585072014e-308'}},
  {name: 'subnormal results', fields: {Wk: '1e-310', Ek: '0', Gk: '1e-320'}, model: 'double'},
  {name: 'near the top of the range', fields: {Wk: '1.7976931348623157e308', Ek: '0', Gk: '0', B: '1'}},
  {name: 'overflow in the moment', fields: {L: '1e200'}},
  {name: 'overflow on reading', fields: {Ix: '1e309'}},
  {name: 'division by zero in the stress', fields: {Wx: '0'}},
  {name: 'zero over zero', fields: {Wk: '0', Ek: '0', Gk: '0', Wx: '0', An: '0'}},
  {name: 'zero deflection limit', fields: {DeflLimitN: '0'}, material: '自定义'},
  {name: 'negative zero', fields: {Wk: '-0', Ek: '-0.0'}},
  {name: 'negative loads', fields: {Wk: '-1.5', Gk: '-0.4'}},
  {name: 'refused text', fields: {Gk: 'abc'}},
  {name: 'refused blank', fields: {B: ' 1.35'}},
  {name: 'short span equal to length', model: 'double', fields: {La: '3.3'}},
  {name: 'short span zero', model: 'double', fields: {La: '0'}},
  {name: 'short span over length', model: 'double', fields: {La: '4', L: '3.3'}},
  {name: 'steel preset', material: 'Q345(壁厚≤16)', fields: {Wk: '3.1', L: '4.5'}},
  {name: 'strength fails, both suggestions', fields: {Wk: '2'}},
  {name: 'strength fails, one suggestion', fields: {Wk: '2.3'}},
  {name: 'strength fails everywhere', fields: {Wk: '4'}},
  {name: 'gamma p tiny', fields: {GammaP: '1e-300'}},
  {name: 'preselection', command: 'preselect'},
  {name: 'preselection double', command: 'preselect', model: 'double', fields: {La: '0.5'}},
  {name: 'preselection beyond the table', command: 'preselect', fields: {Wk: '40', L: '9'}},
  {name: 'preselection overflow', command: 'preselect', fields: {L: '1e160'}},
];

function sessionDocument(separator) {
  const withSeparator = (text) => text.replaceAll('.', separator);
  return JSON.stringify({
    separator,
    commands: kHardCases.map((c) => ({
      command: c.command || 'calculate',
      ...(c.model ? {model: c.model} : {}),
      ...(c.material ? {material: c.material} : {}),
      fields: Object.fromEntries(Object.entries(c.fields || {}).map(([k, v]) => [k, withSeparator(v)])),
    })),
  });
}

// The record's fields are printed with the C library's %a, and glibc and
// Emscripten's musl write a subnormal differently ("0x0.0000000000001p-1022"
// and "0x1p-1074" are the same double). Compare the bits: each value as its
// odd integer significand and binary exponent.
function sameBitsForm(line) {
  return line.replace(/"(-?)0x([0-9a-f])(?:\.([0-9a-f]+))?p([+-]\d+)"/g, (all, sign, lead, fraction = '', exponent) => {
    let significand = BigInt(`0x${lead}${fraction}`);
    let power = Number(exponent) - 4 * fraction.length;
    if (significand === 0n) return `"${sign}0"`;
    while (significand % 2n === 0n) {
      significand /= 2n;
      power += 1;
    }
    return `"${sign}${significand}*2^${power}"`;
  });
}

function runNative(document) {
  return spawnSync(cli, ['session'], {input: document, encoding: 'utf8'});
}

function runWasm(document) {
  return spawnSync(process.execPath, ['--no-experimental-fetch', join(webBuild, 'zantrel_session.js')],
    {input: document, encoding: 'utf8'});
}

for (const separator of ['.', ',']) {
  test(`session road with "${separator}": WebAssembly equals native byte for byte`, () => {
    const document = sessionDocument(separator);
    const native = runNative(document);
    const wasm = runWasm(document);
    assert.equal(native.status, 0, native.stderr);
    assert.equal(wasm.stderr, native.stderr);
    assert.equal(wasm.status, native.status);
    const nativeLines = native.stdout.split('\n');
    const wasmLines = wasm.stdout.split('\n');
    assert.equal(wasmLines.length, nativeLines.length);
    // One result a line: name the case where they part.
    nativeLines.forEach((line, i) => {
      if (wasmLines[i] === line) return;
      assert.equal(sameBitsForm(wasmLines[i]), sameBitsForm(line), `case ${i - 1}: ${kHardCases[i - 1]?.name}`);
    });
  });
}

test('session road: refused documents give the same message and status', () => {
  for (const document of ['{', '{"commands": [{"command": "jump"}]}', '{"separator": "1", "commands": []}']) {
    const native = runNative(document);
    const wasm = runWasm(document);
    assert.equal(wasm.status, native.status, document);
    assert.equal(wasm.stderr, native.stderr, document);
    assert.equal(wasm.stdout, native.stdout, document);
  }
});

// ---- The page's engine, called as the page calls it.
const require = createRequire(import.meta.url);
const createZantrelEngine = require(join(webBuild, 'site', 'zantrel_engine.js'));
const engine = await createZantrelEngine({wasmBinary: readFileSync(join(webBuild, 'site', 'zantrel_engine.wasm'))});

const page = require(join(root, 'web', 'page', 'engine_api.js'))(engine);

test('page engine: the golden reports of both models', () => {
  page.open('.');
  let state = page.calculate();
  assert.equal(state.error, null);
  assert.deepEqual(state.memos[0], {cleared: true, lines: golden('simple_beam_initial.txt')});
  page.selectModel(1);
  state = page.calculate();
  assert.deepEqual(state.memos[0], {cleared: true, lines: golden('double_span_initial.txt')});
  assert.deepEqual(state.memos[2].lines, ['结论：', '挠度满足!', '强度满足!']);
});

for (const separator of ['.', ',']) {
  test(`page engine with "${separator}": memos, check boxes and errors as the native session`, () => {
    const native = JSON.parse(`[${runNative(sessionDocument(separator)).stdout.trim().split('\n').slice(1, -1)
      .map((line) => line.replace(/,$/, '')).join(',')}]`);
    assert.equal(native.length, kHardCases.length);
    // The session keeps the model from command to command; the fields and the
    // material start from their initial texts each time, as in a new page.
    let model = 'simple';
    kHardCases.forEach((c, i) => {
      model = c.model || model;
      page.open(separator);
      if (model === 'double') page.selectModel(1);
      if (c.material) page.editMaterial(c.material, true);  // the session types it
      for (const [symbol, text] of Object.entries(c.fields || {})) page.setField(symbol, text.replaceAll('.', separator));
      const state = c.command === 'preselect' ? page.preselect() : page.calculate();
      const expected = native[i];
      assert.equal(state.error, expected.error, c.name);
      const memos = [['memo1', 0], ['memo2', 1], ['memo3', 2]];
      for (const [key, index] of memos)
        if (state.memos[index].cleared) assert.deepEqual(state.memos[index].lines, expected[key], `${c.name}: ${key}`);
      if (!c.command && state.error === null) {
        assert.equal(state.boxes.determinate, expected.checkbox2, c.name);
        assert.equal(state.boxes.onceIndeterminate, expected.checkbox3, c.name);
      }
    });
  });
}
