// Figures of the web edition in Chromium, from a local server: page load to
// interactive with a cold cache, Calculate key to both memos painted, and the
// size of the whole site, compressed. Prints them with the machine's load
// average (goal: load to interactive at most 300 ms on an idle machine);
// asserts nothing.
//   node bench/web/measure.mjs            (after scripts/web build and npm ci in web/)
import {readdirSync, readFileSync} from 'node:fs';
import {loadavg} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {launchBrowser, siteDir, startSite} from '../../tests/web/browser.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figure = (values) => `median ${median(values).toFixed(1)} ms, max ${Math.max(...values).toFixed(1)} ms (${values.length} runs)`;

const {server, url} = await startSite();
const browser = await launchBrowser();
const version = browser.version();

// Cold: a new context each time has an empty cache and no service worker.
const loads = [];
for (let i = 0; i < 9; ++i) {
  const context = await browser.newContext({serviceWorkers: 'block'});
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  loads.push(await page.evaluate(() => performance.getEntriesByName('zantrel-ready')[0].startTime));
  await context.close();
}

const context = await browser.newContext();
const page = await context.newPage();
await page.goto(url);
await page.waitForSelector('html[data-ready="true"]');
await page.evaluate(() => {
  window.zantrelKeyTimes = [];
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') window.zantrelKeyTimes.push(event.timeStamp);
  }, true);
});
const calculations = [];
for (let i = 0; i < 30; ++i) {
  await page.click(i % 2 ? '#RadioGroup1Item1' : '#RadioGroup1Item0');
  await page.focus('#Edit11');
  await page.evaluate(() => performance.clearMarks('zantrel-calculate-painted'));
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => performance.getEntriesByName('zantrel-calculate-painted').length === 1);
  calculations.push(await page.evaluate(() =>
    performance.getEntriesByName('zantrel-calculate-painted')[0].startTime - window.zantrelKeyTimes.at(-1)));
}
await browser.close();
server.close();

let raw = 0;
let compressed = 0;
const files = readdirSync(siteDir).sort();
const lines = files.map((name) => {
  const bytes = readFileSync(join(siteDir, name));
  const gz = gzipSync(bytes, {level: 9}).length;
  raw += bytes.length;
  compressed += gz;
  return `  ${name.padEnd(24)} ${String(bytes.length).padStart(8)} ${String(gz).padStart(8)}`;
});

console.log(`Chromium ${version}, ${siteDir}, load average ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
console.log(`load to interactive (cold cache): ${figure(loads)}`);
console.log(`Calculate key to both memos painted: ${figure(calculations)}`);
console.log(`site: ${files.length} files, ${raw} bytes, ${compressed} bytes gzip -9`);
console.log(lines.join('\n'));
