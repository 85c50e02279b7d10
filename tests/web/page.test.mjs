// The page in a real browser (Debian's Chromium, headless, driven by
// Playwright): the window's behaviour, and its memos against `zantrel-cli
// report` for the same inputs.
//   node --test tests/web/page.test.mjs
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {readFileSync, writeFileSync, mkdtempSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {cliOutput, cliReport, launchBrowser, memo, openPage, startSite} from './browser.mjs';

let site;
let browser;
before(async () => {
  site = await startSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

// A page of its own; fails the test on any script error, CSP violation or
// request that leaves the site.
async function withPage(options, body) {
  const opened = await openPage(browser, site.url, options);
  const foreign = [];
  opened.page.on('request', (request) => {
    if (!request.url().startsWith(site.url) && !request.url().startsWith('blob:')) foreign.push(request.url());
  });
  try {
    await body(opened.page, opened.context);
    assert.deepEqual(opened.problems, [], 'no script errors and no blocked content');
    assert.deepEqual(foreign, [], 'no request beyond the site');
  } finally {
    await opened.context.close();
  }
}

const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const disabled = (page, id) => page.$eval(`#${id}`, (e) => e.disabled);
const greyed = (page, id) => page.$eval(`#${id}`, (e) => e.classList.contains('disabled'));
const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.closest('[id]').id);
const errorText = (page) => page.$eval('#ErrorBox', (d) => (d.open ? d.querySelector('#ErrorBoxText').textContent : null));

async function setField(page, id, text) {
  await page.fill(`#${id}`, text);
}

async function expectMemosLikeTheTool(page, args) {
  const expected = cliReport(args);
  assert.equal(await memo(page, 'ReportMemo'), expected.report);
  assert.equal(await memo(page, 'ConclusionMemo'), expected.conclusion);
}

test('the initial state is the designed window', () => withPage({}, async (page) => {
  assert.equal(await page.title(), 'Zantrel 041207');
  assert.equal(await value(page, 'Edit11'), '1.5');
  assert.equal(await value(page, 'Edit4'), '0.7E5');
  assert.equal(await value(page, 'MaterialEdit'), '6063-T5(常用)');
  for (const id of ['Edit4', 'Edit5', 'Edit19', 'Edit9']) assert.equal(await disabled(page, id), true, id);
  for (const id of ['Label4', 'Label5', 'Label6', 'Label20', 'Label9']) assert.equal(await greyed(page, id), true, id);
  assert.equal(await disabled(page, 'Edit11'), false);
  assert.equal(await page.isChecked('#RadioGroup1Item0 input'), true);
  assert.equal(await page.isChecked('#ChainDeterminateBox input'), false);
  assert.equal(await page.isEnabled('#ChainOnceIndeterminateBox input'), true);
  assert.equal(await memo(page, 'ReportMemo'), '计算书：');
  assert.equal(await memo(page, 'ConclusionMemo'), '结论：');
  assert.equal((await memo(page, 'PreselectionMemo')).split('\n').length, 7);
  assert.equal((await page.locator('#ConclusionMemo').boundingBox()).height, 103);
  assert.equal(await focused(page), 'RadioGroup1Item0');
  // The tab order of the desktop window, disabled controls passed over.
  const order = [];
  for (let i = 0; i < 25; ++i) {
    await page.keyboard.press('Tab');
    order.push(await focused(page));
  }
  assert.deepEqual(order, ['Edit11', 'Edit12', 'Edit14', 'Edit7', 'Edit8', 'MaterialEdit', 'Edit1', 'Edit2', 'Edit3',
    'PreselectButton', 'CalculateButton', 'AboutButton', 'ExitButton', 'Edit10', 'Edit13', 'Edit15', 'Edit16', 'Edit17', 'Edit18', 'Edit6',
    'PreselectionMemo', 'ReportMemo', 'ConclusionMemo', 'ChainDeterminateBox', 'ChainOnceIndeterminateBox']);
}));

test('Calculate by button and by Enter writes what the tool writes', () => withPage({}, async (page) => {
  await page.click('#CalculateButton');
  await expectMemosLikeTheTool(page, []);
  await setField(page, 'Edit11', '2');
  await page.press('#Edit11', 'Enter');
  await expectMemosLikeTheTool(page, ['Wk=2']);
  assert.equal(await page.isChecked('#ChainDeterminateBox input'), true);
  assert.equal(await page.isChecked('#ChainOnceIndeterminateBox input'), true);
  // The report memo ends in view: its last line visible, from the left.
  const scroll = await page.$eval('#ReportMemo', (m) => [m.scrollTop + m.clientHeight >= m.scrollHeight - 1, m.scrollLeft]);
  assert.deepEqual(scroll, [true, 0]);
  // Enter in a memo is a new line; Enter on About opens it and calculates nothing.
  await page.focus('#ConclusionMemo');
  await page.keyboard.press('End');
  await page.keyboard.press('Enter');
  assert.match(await memo(page, 'ConclusionMemo'), /\n$/);
  await page.focus('#AboutButton');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#AboutBox', (d) => d.open), true);
  await page.keyboard.press('Enter');
  assert.match(await memo(page, 'ConclusionMemo'), /\n$/, 'no Calculate ran');
}));

test('double span with a preset, and a custom material', () => withPage({}, async (page) => {
  await page.click('#RadioGroup1Item1');
  await page.click('#MaterialCombo .drop');
  await page.click('#MaterialItem8');
  await setField(page, 'Edit9', '0.5');
  await page.press('#Edit9', 'Enter');
  await expectMemosLikeTheTool(page, ['--model', 'double', '--material', 'Q235(壁厚≤16)', 'La=0.5']);

  await page.click('#RadioGroup1Item0');
  await page.click('#MaterialCombo .drop');
  await page.click('#MaterialItem10');
  assert.equal(await disabled(page, 'Edit5'), false);
  await setField(page, 'Edit5', '120');
  await setField(page, 'Edit4', '1e5');
  await page.click('#CalculateButton');
  await expectMemosLikeTheTool(page, ['--material', '自定义', 'f=120', 'E=1e5', 'DeflLimitN=250']);
}));

test('a comma-separator language reads and writes numbers with a comma', () =>
  withPage({locale: 'de-DE'}, async (page) => {
    assert.equal(await value(page, 'Edit11'), '1,5');
    assert.equal(await value(page, 'Edit4'), '0,7E5');
    await setField(page, 'Edit8', '1,2');
    await page.press('#Edit8', 'Enter');
    await expectMemosLikeTheTool(page, ['--separator', ',', 'B=1,2']);
    await page.click('#MaterialCombo .drop');
    await page.click('#MaterialItem3');
    assert.equal(await value(page, 'Edit5'), '140,0');
  }));

test('a refused field and a division by zero show the error box and change nothing', () =>
  withPage({}, async (page) => {
    await page.click('#CalculateButton');
    const report = await memo(page, 'ReportMemo');
    await setField(page, 'Edit12', 'abc');
    await page.press('#Edit12', 'Enter');
    assert.equal(await errorText(page), "'abc' is not a valid floating point value.");
    // Modal: the window takes no input until the box is closed.
    await page.keyboard.type('9');
    assert.equal(await value(page, 'Edit12'), 'abc');
    await page.keyboard.press('Enter');
    assert.equal(await errorText(page), null);
    assert.equal(await focused(page), 'Edit12');
    assert.equal(await memo(page, 'ReportMemo'), report);
    assert.equal(await value(page, 'Edit12'), 'abc');

    await setField(page, 'Edit12', '0.416');
    await setField(page, 'Edit2', '0');
    await page.click('#CalculateButton');
    assert.equal(await errorText(page), 'Floating point division by zero.');
    await page.click('#ErrorBoxOK');
    assert.equal(await memo(page, 'ReportMemo'), report);
    assert.equal(await memo(page, 'ConclusionMemo'), '结论：\n挠度满足!\n强度满足!');
  }));

test('the model switch clears and disables the suggestion and moves the conclusion', () =>
  withPage({}, async (page) => {
    await setField(page, 'Edit11', '2');
    await page.click('#CalculateButton');
    assert.equal(await page.isChecked('#ChainDeterminateBox input'), true);
    await page.focus('#RadioGroup1Item0 input');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.isChecked('#RadioGroup1Item1 input'), true);
    assert.equal(await page.isChecked('#ChainDeterminateBox input'), false);
    assert.equal(await page.isChecked('#ChainOnceIndeterminateBox input'), false);
    assert.equal(await page.isEnabled('#ChainDeterminateBox input'), false);
    assert.equal(await greyed(page, 'Label21'), true);
    assert.equal(await disabled(page, 'Edit9'), false);
    assert.equal((await page.locator('#ConclusionMemo').boundingBox()).height, 188);
    await page.focus('#Edit8');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'Edit9');

    await page.click('#RadioGroup1Item0');
    assert.equal((await page.locator('#ConclusionMemo').boundingBox()).height, 103);
    assert.equal(await page.isEnabled('#ChainDeterminateBox input'), true);
    assert.equal(await page.isChecked('#ChainDeterminateBox input'), false);
    assert.equal(await disabled(page, 'Edit9'), true);
  }));

test('typing in the material box completes to the first item', () => withPage({}, async (page) => {
  await page.click('#MaterialEdit');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('q');
  assert.equal(await value(page, 'MaterialEdit'), 'q235(壁厚≤16)');
  assert.deepEqual(await page.$eval('#MaterialEdit', (e) => [e.selectionStart, e.selectionEnd]), [1, 11]);
  assert.equal(await value(page, 'Edit5'), '215.0');
  assert.equal(await value(page, 'Edit19'), '250');
  assert.equal(await disabled(page, 'Edit5'), true);
  await page.keyboard.type('3');
  assert.equal(await value(page, 'MaterialEdit'), 'q345(壁厚≤16)');
  assert.equal(await value(page, 'Edit5'), '310');
  await page.keyboard.type('x');
  assert.equal(await value(page, 'MaterialEdit'), 'q3x', 'no item begins with it');
  assert.equal(await value(page, 'Edit5'), '310');
  await page.keyboard.press('Backspace');
  assert.equal(await value(page, 'MaterialEdit'), 'q3', 'Backspace completes nothing');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('自');
  assert.equal(await value(page, 'MaterialEdit'), '自定义');
  assert.equal(await disabled(page, 'Edit5'), false);
  // The typed text is the material of the report.
  await page.keyboard.press('Control+A');
  await page.keyboard.type('AlMg3');
  await page.keyboard.press('Enter');
  assert.match(await memo(page, 'ReportMemo'), /AlMg3/);
  // Arrow keys in the closed box step through the items.
  await page.focus('#MaterialEdit');
  await page.keyboard.press('ArrowDown');
  assert.equal(await value(page, 'MaterialEdit'), '6061-T4');
  assert.equal(await value(page, 'Edit5'), '85.5');
  // And so does the wheel over the closed box.
  await page.hover('#MaterialEdit');
  await page.mouse.wheel(0, 100);
  assert.equal(await value(page, 'MaterialEdit'), '6061-T6');
  assert.equal(await value(page, 'Edit5'), '190.5');
}));

test('the About dialog is modal, ignores Esc and changes nothing', () => withPage({}, async (page) => {
  await page.click('#AboutButton');
  const dialog = page.locator('#AboutBox');
  assert.equal(await dialog.evaluate((d) => d.open), true);
  for (const text of ['玻璃Zantrel 041207', '其它力学模型用有限元软件计算较为方便!', '本程序按现行幕墙规范编写，',
    '计算结果由软件使用者决定，', '与软件设计者无关!', '欢迎下载使用!', '2004年12月7日'])
    assert.match(await dialog.innerText(), new RegExp(text.replace(/[()!]/g, '\\$&')));
  assert.equal(await focused(page), 'OKButton');
  // Centred over the window.
  const [screen, box] = await Promise.all([page.locator('#Screen').boundingBox(), dialog.boundingBox()]);
  assert.ok(Math.abs(box.x + box.width / 2 - (screen.x + screen.width / 2)) <= 1);
  // The browser closes a dialog on a second Esc whatever its cancel handler
  // says; the page keeps the key from it.
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Escape');
    assert.equal(await dialog.evaluate((d) => d.open), true, `Esc ${i + 1} leaves it open`);
  }
  await page.keyboard.press('Enter');
  assert.equal(await dialog.evaluate((d) => d.open), false);
  assert.equal(await focused(page), 'AboutButton');
  assert.equal(await memo(page, 'ReportMemo'), '计算书：');
}));

test('a project saved and reopened gives the same report; a newer file is refused', () =>
  withPage({}, async (page, context) => {
    await page.click('#RadioGroup1Item1');
    await page.click('#MaterialCombo .drop');
    await page.click('#MaterialItem9');
    await setField(page, 'Edit9', '0.6');
    await setField(page, 'Edit11', '1.75');
    await setField(page, 'TitleProject', '某大厦');
    await page.click('#CalculateButton');
    const report = await memo(page, 'ReportMemo');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#SaveProject')]);
    assert.equal(download.suggestedFilename(), '某大厦.json');
    const folder = mkdtempSync(join(tmpdir(), 'zantrel-web-'));
    const file = join(folder, 'project.json');
    await download.saveAs(file);
    const saved = JSON.parse(readFileSync(file, 'utf8'));
    assert.equal(saved.format, 'zantrel-project');
    assert.equal(saved.version, 1);
    assert.equal(saved.model, 'double');
    assert.equal(saved.material, 'Q345(壁厚≤16)');
    assert.equal(saved.fields.Wk, '1.75');
    assert.equal(Object.keys(saved.fields).length, 19);
    assert.equal(saved.title.project, '某大厦');

    const reopened = await context.newPage();
    await reopened.goto(site.url);
    await reopened.waitForSelector('html[data-ready="true"]');
    await reopened.setInputFiles('#ProjectFile', file);
    await reopened.waitForFunction(() => document.getElementById('Edit11').value === '1.75');
    assert.equal(await value(reopened, 'Edit9'), '0.6');
    assert.equal(await disabled(reopened, 'Edit9'), false);
    assert.equal(await value(reopened, 'TitleProject'), '某大厦');
    await reopened.click('#CalculateButton');
    assert.equal(await memo(reopened, 'ReportMemo'), report);

    const newer = join(folder, 'newer.json');
    writeFileSync(newer, JSON.stringify({...saved, version: 3, fields: {...saved.fields, Wk: '9'}}));
    await reopened.setInputFiles('#ProjectFile', newer);
    await reopened.waitForFunction(() => document.getElementById('ErrorBox').open);
    assert.match(await errorText(reopened), /^newer\.json: written by a newer version of the program \(project version 3/);
    await reopened.click('#ErrorBoxOK');
    assert.equal(await value(reopened, 'Edit11'), '1.75', 'nothing changed');
    const unknown = join(folder, 'unknown.json');
    writeFileSync(unknown, JSON.stringify({...saved, colour: 'red'}));
    await reopened.setInputFiles('#ProjectFile', unknown);
    await reopened.waitForFunction(() => document.getElementById('ErrorBox').open);
    assert.match(await errorText(reopened), /"colour"/);
    await reopened.click('#ErrorBoxOK');

    // The material is put whole, as the window opens it: "Q" stays "Q", with
    // no grade selected and no preset written.
    const letter = join(folder, 'letter.json');
    writeFileSync(letter, JSON.stringify({...saved, material: 'Q', fields: {...saved.fields, f: '99'}}));
    await reopened.setInputFiles('#ProjectFile', letter);
    await reopened.waitForFunction(() => document.getElementById('Edit5').value === '99');
    assert.equal(await value(reopened, 'MaterialEdit'), 'Q');
    await reopened.click('#CalculateButton');
    assert.match(await memo(reopened, 'ReportMemo'), /\n\d+、立柱材质：Q\n/);
  }));

test('once loaded it works offline', () => withPage({}, async (page, context) => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await page.click('#CalculateButton');
  await expectMemosLikeTheTool(page, []);
  await context.setOffline(false);
}));

test('print and copy all carry the memos as they stand', () => withPage({}, async (page, context) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: site.url});
  await setField(page, 'Edit11', '2');
  await page.click('#CalculateButton');
  await setField(page, 'TitleProject', '某大厦');
  await setField(page, 'TitleEngineer', '张工');
  await page.click('#CopyAll');
  const report = await memo(page, 'ReportMemo');
  const conclusion = await memo(page, 'ConclusionMemo');
  // With both boxes ticked: what `zantrel-cli report` prints, suggestion included.
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), cliOutput(['Wk=2']));

  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  await page.emulateMedia({media: 'print'});
  assert.equal(await page.isVisible('#InputForm'), false);
  assert.equal(await page.$eval('#PrintReportLines', (e) => e.textContent), report);
  assert.equal(await page.$eval('#PrintConclusion', (e) => e.textContent),
    `${conclusion}\n多跨铰接连续：静定梁、一次超静定梁`);
  // The title block of the print: the fields of the tool's cover, from
  // whose HTML the PDF is laid out (the engineer is its 计算 row).
  const title = await page.$$eval('#PrintTitle p', (lines) => lines.map((p) => p.textContent));
  const toolHtml = cliOutput(['--format', 'html', '--project', '某大厦', '--engineer', '张工', 'Wk=2']);
  const cover = Object.fromEntries([...toolHtml.matchAll(/<tr><th[^>]*>([^<]*)：<\/th><td[^>]*>([^<]*)<\/td><\/tr>/g)]
    .map((m) => [m[1], m[2]]));
  const signer = toolHtml.match(/<tr><th[^>]*>计算<\/th><td[^>]*>([^<]*)<\/td>/)[1];
  assert.deepEqual(title, [`计算程序：${cover['计算程序']}`, `日期：${cover['日期']}`,
    `工程名称：${cover['工程名称']}`, `设计人：${signer}`]);
  assert.deepEqual(title.slice(2), ['工程名称：某大厦', '设计人：张工'], 'empty title fields are left out');
}));

test('the guide link opens the user guide from the site, styled under its policy', () =>
  withPage({}, async (page, context) => {
    const problems = [];
    const [guide] = await Promise.all([context.waitForEvent('page'), page.click('#Guide')]);
    guide.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
    await guide.waitForLoadState('load');
    assert.equal(await guide.title(), 'Zantrel 使用说明');
    assert.match(await guide.$eval('body', (b) => b.innerText), /zantrel-cli batch/);
    // Its style sheet applied: the tables have their borders.
    assert.equal(await guide.$eval('td', (td) => getComputedStyle(td).borderTopStyle), 'solid');
    assert.deepEqual(problems, []);
  }));
