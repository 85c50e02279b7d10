// The page's load, section and continuous-mullion views in Chromium: what
// "应用" writes into the fields, the worked examples' values and a refused
// input's message.
//   node --test tests/web/views.test.mjs
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import {launchBrowser, openPage, startSite} from './browser.mjs';

// Where the views' pictures are left for a reader, when asked for.
const shots = process.env.ZANTREL_SHOTS_DIR;

let site;
let browser;
before(async () => {
  site = await startSite();
  browser = await launchBrowser();
  if (shots) mkdirSync(shots, {recursive: true});
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

async function withPage(body) {
  const opened = await openPage(browser, site.url, {viewport: {width: 900, height: 1000}});
  try {
    await body(opened.page);
    assert.deepEqual(opened.problems, [], 'no script errors and no blocked content');
  } finally {
    await opened.context.close();
  }
}

const value = (page, selector) => page.$eval(selector, (e) => e.value);
const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const isOpen = (page, id) => page.$eval(`#${id}`, (d) => d.open);

async function shoot(page, name) {
  if (shots) await page.screenshot({path: `${shots}/web-${name}.png`, fullPage: true});
}

test('the load dialog derives Wk and Ek live, applies them and keeps the site until Wk is typed over', () =>
  withPage(async (page) => {
    await page.keyboard.press('F7');
    assert.equal(await isOpen(page, 'LoadsDialog'), true);
    assert.equal(await value(page, '#SiteArea'), '4.455');  // B × L
    await page.fill('#SiteW0', '0.45');
    await page.selectOption('#SiteTerrain', 'C');
    await page.fill('#SiteHeight', '50');
    await page.selectOption('#SiteZone', 'corner');
    assert.equal(await text(page, '#SiteResult'), 'Wk=1.317KN/m^2  Ek=0.000KN/m^2');
    assert.match(await text(page, '#SiteDerivation'), /^\[荷载计算\]\n[^]*μz=1\.10\n[^]*Wk=1\.317KN\/m\^2/);
    await page.selectOption('#SiteMethod', 'formula');
    assert.equal(await text(page, '#SiteResult'), 'Wk=1.321KN/m^2  Ek=0.000KN/m^2');
    await shoot(page, 'loads');
    await page.click('#SiteApply');
    assert.equal(await isOpen(page, 'LoadsDialog'), false);
    assert.equal(await value(page, '#Edit11'), '1.321');
    assert.equal(await value(page, '#Edit12'), '0.000');

    // Reopened from the memo's context menu: the site as applied.
    await page.click('#ReportMemo', {button: 'right'});
    await page.click('#MemoMenu li[data-view="LoadsDialog"]');
    assert.equal(await value(page, '#SiteW0'), '0.45');
    assert.equal(await value(page, '#SiteMethod'), 'formula');
    await page.click('#SiteCancel');
    // Typing over Wk drops it.
    await page.fill('#Edit11', '1.4');
    await page.click('#LoadsButton');
    assert.equal(await value(page, '#SiteW0'), '');
  }));

test('a refused site says why and leaves the fields', () => withPage(async (page) => {
  await page.click('#LoadsButton');
  await page.fill('#SiteW0', '0.25');
  await page.selectOption('#SiteTerrain', 'B');
  await page.fill('#SiteHeight', '20');
  await page.selectOption('#SiteZone', 'wall');
  assert.match(await text(page, '#SiteError'), /^w0 \(基本风压\) = 0\.25: less than 0\.3/);
  assert.equal(await text(page, '#SiteDerivation'), '');
  await page.click('#SiteApply');
  assert.equal(await isOpen(page, 'LoadsDialog'), true);
  assert.equal(await value(page, '#Edit11'), '1.5');
}));

// A 10 × 20 mm rectangle as one closed polyline.
const rectangleDxf = ['0', 'SECTION', '2', 'ENTITIES', '0', 'LWPOLYLINE', '8', 'PROFILE', '90', '4', '70', '1',
  '10', '0', '20', '0', '10', '10', '20', '0', '10', '10', '20', '20', '10', '0', '20', '20', '0', 'ENDSEC', '0', 'EOF',
  ''].join('\r\n');

test('the section dialog applies a catalogue profile, a shape and a drawing', () => withPage(async (page) => {
  await page.keyboard.press('F8');
  await page.selectOption('#SectionProfile', 'RT 60x120x3');
  assert.equal(await page.isDisabled('#SectionRotation'), true, 'a profile is not turned');
  assert.equal(await page.locator('#SectionPicture svg').count(), 1);
  assert.match(await text(page, '#SectionProperties'), /Ix \(cm\^4\)197\.00/);
  await shoot(page, 'section');
  await page.click('#SectionApply');
  assert.deepEqual([await value(page, '#Edit1'), await value(page, '#Edit2'), await value(page, '#Edit3')],
    ['197.00', '32.83', '10.43']);

  await page.keyboard.press('F8');
  assert.equal(await text(page, '#SectionKept'), '当前截面：目录型材 RT 60x120x3');
  await page.check('input[name="sectionKind"][value="shape"]');
  assert.equal(await page.isVisible('#SectionProfile'), false);
  assert.equal(await page.isDisabled('#SectionRotation'), false);
  await page.fill('#SectionT', '40');
  assert.notEqual(await text(page, '#SectionError'), '');
  assert.equal(await page.locator('#SectionPicture svg').count(), 0);
  await page.click('#SectionApply');
  assert.equal(await isOpen(page, 'SectionDialog'), true);
  assert.equal(await value(page, '#Edit1'), '197.00');
  await page.fill('#SectionT', '3');
  await page.click('#SectionApply');
  assert.equal(await value(page, '#Edit1'), '197.31');

  await page.keyboard.press('F8');
  await page.check('input[name="sectionKind"][value="drawing"]');
  await page.setInputFiles('#SectionDrawingFile', {name: 'rect.dxf', mimeType: 'application/dxf',
    buffer: Buffer.from(rectangleDxf)});
  await page.waitForFunction(() => document.querySelector('#SectionDrawingName').textContent === 'rect.dxf');
  assert.equal(await text(page, '#SectionError'), '');
  await page.click('#SectionApply');
  assert.deepEqual([await value(page, '#Edit1'), await value(page, '#Edit2'), await value(page, '#Edit3')],
    ['0.67', '0.67', '2.00']);

  // A refused drawing: its numbers read and written back as on the desktop.
  await page.keyboard.press('F8');
  await page.setInputFiles('#SectionDrawingFile', {name: 'open.dxf', mimeType: 'application/dxf',
    buffer: Buffer.from('0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n2F\n8\nP\n10\n0.125\n20\n1234567.5\n11\n5\n21\n0\n' +
      '0\nENDSEC\n0\nEOF\n')});
  await page.waitForFunction(() => document.querySelector('#SectionDrawingName').textContent === 'open.dxf');
  assert.equal(await text(page, '#SectionError'),
    'open outline: LINE 2F on layer P ends at (0.125, 1.23457e+06) with no entity joining it.');
  await page.click('#SectionApply');
  assert.equal(await value(page, '#Edit1'), '0.67');
}));

test('the continuous mullion shows its report, conclusion and diagram; a refused input its message', () =>
  withPage(async (page) => {
    await page.keyboard.press('F6');
    assert.equal(await value(page, '#ChainLa'), '0.3');
    await page.fill('#ChainStoreys', '3.5');
    await page.fill('#ChainHeights', '3.3');
    await page.fill('#ChainJoint', '0.3');
    await page.click('#ChainRun');
    assert.equal(await text(page, '#ChainError'), 'storeys: "3.5" is not a whole number.');
    assert.equal(await value(page, '#ChainReport'), '');
    await page.fill('#ChainStoreys', '3');
    await page.keyboard.press('Enter');
    assert.equal(await text(page, '#ChainError'), '');
    assert.match(await value(page, '#ChainReport'),
      /\n    第1跨\(0~3\.3m\)：Mmax=3\.67KN\*m\(z=1\.51m\)，支座弯矩-1\.43KN\*m\(z=3\.3m\)\n/);
    assert.match(await value(page, '#ChainConclusion'), /^结论：\n/);
    const labels = await page.$$eval('#ChainPicture svg text', (texts) => texts.map((t) => t.textContent));
    for (const reaction of ['4.85', '10.95', '11.04', '5.81']) assert.ok(labels.includes(reaction), reaction);
    await shoot(page, 'chain');
    await page.click('#ChainClose');
    // Kept with the window's inputs; reopened from the memo's menu by the keyboard.
    await page.focus('#ConclusionMemo');
    await page.keyboard.press('Shift+F10');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    assert.equal(await isOpen(page, 'ChainDialog'), true);
    assert.equal(await value(page, '#ChainStoreys'), '3');
  }));
