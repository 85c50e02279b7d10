// What the browser tests share: the built site served as `scripts/dev web`
// serves it, and Debian's Chromium driven by Playwright.
import {createRequire} from 'node:module';
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const require = createRequire(join(root, 'web', 'package.json'));
const {chromium} = require('playwright-core');
const {serveSite} = await import(join(root, 'web', 'serve.mjs'));

export const siteDir = process.env.ZANTREL_SITE_DIR || join(root, 'build-web', 'site');
export const cli = process.env.ZANTREL_CLI || join(root, 'build', 'app', 'cli', 'zantrel-cli');

export async function startSite() {
  const server = await serveSite(siteDir, 0);
  return {server, url: `http://127.0.0.1:${server.address().port}/`};
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.ZANTREL_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
}

// A fresh page in its own context (no cache, no service worker carried
// over), loaded and ready for input.
export async function openPage(browser, url, options = {}) {
  const context = await browser.newContext({locale: 'zh-CN', acceptDownloads: true, ...options});
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  return {context, page, problems};
}

// `zantrel-cli report` for the same settings: the report lines, then the
// conclusion lines (the tool separates them with an empty line and adds the
// check boxes' suggestion, which the window shows as ticks instead).
export function cliOutput(args) {
  try {
    return execFileSync(cli, ['report', ...args], {encoding: 'utf8'});
  } catch (error) {
    if (error.status !== 1) throw error;
    return error.stdout;
  }
}

export function cliReport(args) {
  const [report, conclusion] = cliOutput(args).replace(/\n$/, '').split('\n\n');
  return {report, conclusion: conclusion.split('\n').filter((line) => !line.startsWith('多跨铰接连续：')).join('\n')};
}

export const memo = (page, id) => page.$eval(`#${id}`, (element) => element.value);
