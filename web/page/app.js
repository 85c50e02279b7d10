// The page's part: forwards what the user does to the engine and shows what
// the engine's window then holds. Every text of a report, every number, every
// switch rule and every error text comes from the engine; nothing here
// computes, rounds or decides.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const form = $('InputForm');
  const combo = $('MaterialEdit');
  const list = $('MaterialList');
  const memos = [$('ReportMemo'), $('PreselectionMemo'), $('ConclusionMemo')];
  const edits = [...form.querySelectorAll('input[data-symbol]')];
  const editOf = Object.fromEntries(edits.map((edit) => [edit.dataset.symbol, edit]));
  const radios = [...form.querySelectorAll('input[name="model"]')];
  const checkBoxes = {
    determinate: $('ChainDeterminateBox').querySelector('input'),
    onceIndeterminate: $('ChainOnceIndeterminateBox').querySelector('input'),
  };
  const errorBox = $('ErrorBox');
  const aboutBox = $('AboutBox');

  // The decimal separator of the browser's language, as the desktop takes the
  // one of the regional settings; "." when the language names none.
  function languageSeparator() {
    try {
      const part = new Intl.NumberFormat(navigator.languages && navigator.languages[0] || navigator.language)
        .formatToParts(1.5).find((p) => p.type === 'decimal');
      return part && part.value ? part.value : '.';
    } catch (e) {
      return '.';
    }
  }

  // ---- The engine, called through engine_api.js.
  let api = null;
  let state = null;
  let preselectionWritten = false;

  // ---- Showing the engine's window.
  // The controls of each group whose enabled state the switches set.
  const groups = {};
  for (const control of form.querySelectorAll('[data-group]'))
    (groups[control.dataset.group] ||= []).push(control);

  function setEnabled(control, enabled) {
    if (control.tagName === 'INPUT') {
      control.disabled = !enabled;
    } else if (control.classList.contains('check')) {
      control.querySelector('input').disabled = !enabled;
      control.classList.toggle('disabled', !enabled);
    } else {
      control.classList.toggle('disabled', !enabled);
    }
  }

  // Appending moves the caret behind the new line and scrolls it into view:
  // the last lines are in view, from the left edge when the last line fits.
  function showLastLine(memo) {
    const end = memo.value.length;
    memo.setSelectionRange(end, end);
    memo.scrollTop = memo.scrollHeight;
    const lastLine = memo.value.slice(memo.value.lastIndexOf('\n') + 1);
    memo.scrollLeft = textWidth(memo, lastLine) > memo.clientWidth - 4 ? memo.scrollWidth : 0;
  }

  const measure = document.createElement('canvas').getContext('2d');
  function textWidth(element, text) {
    measure.font = getComputedStyle(element).font;
    return measure.measureText(text).width;
  }

  function render(next) {
    state = next;
    radios[state.model].checked = true;
    if (combo.value !== state.material.text) combo.value = state.material.text;
    if (state.material.completionStart >= 0 && document.activeElement === combo)
      combo.setSelectionRange(state.material.completionStart, combo.value.length);
    for (const [symbol, text] of Object.entries(state.fields))
      if (editOf[symbol].value !== text) editOf[symbol].value = text;
    for (const [group, enabled] of Object.entries(state.enabled))
      for (const control of groups[group]) setEnabled(control, enabled);
    checkBoxes.determinate.checked = state.boxes.determinate;
    checkBoxes.onceIndeterminate.checked = state.boxes.onceIndeterminate;
    $('ConclusionMemo').classList.toggle('fill', state.conclusionPlacement === 'fillsPanel');
    state.memos.forEach((change, i) => {
      if (!change.cleared && change.lines.length === 0) return;
      const memo = memos[i];
      const added = change.lines.join('\n');
      if (change.cleared) memo.value = added;
      else memo.value = memo.value === '' ? added : memo.value + '\n' + added;
      showLastLine(memo);
    });
    for (const [i, item] of list.querySelectorAll('li').entries())
      item.setAttribute('aria-selected', String(i === state.material.index));
    if (state.error !== null) showError(state.error);
  }

  // ---- Modal boxes. The focus goes back to where it was when they close.
  function showModal(dialog, focus) {
    const before = document.activeElement;
    dialog.showModal();
    focus.focus();
    dialog.addEventListener('close', () => { if (before && before.focus) before.focus(); }, {once: true});
  }

  function showError(text) {
    $('ErrorBoxText').textContent = text;
    showModal(errorBox, $('ErrorBoxOK'));
  }
  $('ErrorBoxOK').addEventListener('click', () => errorBox.close());

  // To the nearest whole pixel, a half to the even one.
  function roundHalfEven(x) {
    const whole = Math.floor(x);
    const rest = x - whole;
    if (rest !== 0.5) return rest < 0.5 ? whole : whole + 1;
    return whole % 2 === 0 ? whole : whole + 1;
  }

  // The About dialog over the centre of the window; Esc leaves it open.
  function aboutClick() {
    const screen = $('Screen').getBoundingClientRect();
    aboutBox.style.margin = '0';
    showModal(aboutBox, $('OKButton'));
    const box = aboutBox.getBoundingClientRect();
    aboutBox.style.left = `${screen.left + roundHalfEven((screen.width - box.width) / 2)}px`;
    aboutBox.style.top = `${screen.top + roundHalfEven((screen.height - box.height) / 2)}px`;
  }
  $('OKButton').addEventListener('click', () => aboutBox.close());
  // Esc leaves it open. The browser lets a dialog refuse only the first
  // cancel request; the key itself is never handed to it.
  aboutBox.addEventListener('keydown', (event) => { if (event.key === 'Escape') event.preventDefault(); });
  aboutBox.addEventListener('cancel', (event) => event.preventDefault());

  // ---- The commands.
  function calculateClick() {
    performance.mark('zantrel-calculate');
    render(api.calculate());
    performance.mark('zantrel-calculated');
    // The frame with both memos is painted once the next task after the
    // animation frame runs.
    requestAnimationFrame(() => setTimeout(() => performance.mark('zantrel-calculate-painted')));
  }

  function preselectClick() {
    const next = api.preselect();
    if (next.memos[1].cleared) preselectionWritten = true;
    render(next);
  }

  // Exit: a page may close only a window that a script opened (or an
  // installed app's window); elsewhere the browser keeps the tab open, and the
  // user is told so, with nothing lost.
  function exitClick() {
    window.close();
    setTimeout(() => {
      if (!window.closed) showError('浏览器不允许网页自行关闭：请关闭此标签页或窗口退出。');
    }, 50);
  }

  $('CalculateButton').addEventListener('click', calculateClick);
  $('AboutButton').addEventListener('click', aboutClick);
  $('ExitButton').addEventListener('click', exitClick);
  $('PreselectButton').addEventListener('click', preselectClick);

  // ---- The inputs.
  for (const edit of edits) edit.addEventListener('input', () => api.setField(edit.dataset.symbol, edit.value));
  for (const radio of radios)
    radio.addEventListener('change', () => { if (radio.checked) render(api.selectModel(Number(radio.value))); });
  for (const box of Object.values(checkBoxes))
    box.addEventListener('change', () =>
      render(api.tickBoxes(checkBoxes.determinate.checked, checkBoxes.onceIndeterminate.checked)));

  // ---- The material combo box.
  let highlighted = -1;
  const listOpen = () => !list.hidden;
  function highlight(index) {
    highlighted = index;
    for (const [i, item] of list.querySelectorAll('li').entries()) {
      item.setAttribute('aria-selected', String(i === index));
      if (i === index) item.scrollIntoView({block: 'nearest'});
    }
  }
  function openList() {
    list.hidden = false;
    combo.setAttribute('aria-expanded', 'true');
    highlight(state.material.index);
  }
  function closeList() {
    list.hidden = true;
    combo.setAttribute('aria-expanded', 'false');
  }
  function pick(index) {
    closeList();
    render(api.pickMaterial(index));
    combo.select();
  }
  function buildList(items) {
    list.replaceChildren(...items.map((text, i) => {
      const item = document.createElement('li');
      item.id = `MaterialItem${i}`;
      item.setAttribute('role', 'option');
      item.textContent = text;
      item.addEventListener('mousedown', (event) => { event.preventDefault(); pick(i); });
      return item;
    }));
  }
  $('MaterialCombo').querySelector('.drop').addEventListener('mousedown', (event) => {
    event.preventDefault();
    combo.focus();
    if (listOpen()) closeList(); else openList();
  });
  combo.addEventListener('blur', closeList);
  // The wheel over the closed box steps through the items, as the arrow keys do.
  $('MaterialCombo').addEventListener('wheel', (event) => {
    if (listOpen() || event.deltaY === 0 || combo.disabled) return;
    event.preventDefault();
    render(api.stepMaterial(event.deltaY > 0 ? 1 : -1));
  }, {passive: false});
  combo.addEventListener('input', (event) => {
    if (event.isComposing) return;
    const typing = event.inputType === 'insertText' || event.inputType === 'insertCompositionText';
    render(api.editMaterial(combo.value, typing));
  });
  combo.addEventListener('compositionend', () => render(api.editMaterial(combo.value, true)));
  combo.addEventListener('keydown', (event) => {
    const plain = !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
    if ((event.key === 'ArrowDown' && event.altKey) || event.key === 'F4') {
      event.preventDefault();
      if (listOpen()) closeList(); else openList();
    } else if (listOpen() && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
      event.preventDefault();
      const count = state.material.items.length;
      const from = highlighted < 0 ? (event.key === 'ArrowDown' ? -1 : count) : highlighted;
      highlight(Math.min(count - 1, Math.max(0, from + (event.key === 'ArrowDown' ? 1 : -1))));
    } else if (listOpen() && event.key === 'Enter') {
      event.preventDefault();
      event.stopPropagation();
      if (highlighted >= 0) pick(highlighted); else closeList();
    } else if (listOpen() && event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      closeList();
    } else if (plain && (event.key === 'ArrowDown' || event.key === 'ArrowUp')) {
      event.preventDefault();
      render(api.stepMaterial(event.key === 'ArrowDown' ? 1 : -1));
      combo.select();
    }
  });

  // ---- Keys of the window: Enter presses Calculate and Esc Exit from every
  // control that does not use the key itself (memos, buttons, the open list).
  form.addEventListener('keydown', (event) => {
    if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
    const target = event.target;
    if (target.tagName === 'TEXTAREA') return;
    if (event.key === 'Enter') {
      if (target.tagName === 'BUTTON') return;
      event.preventDefault();
      $('CalculateButton').click();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      $('ExitButton').click();
    }
  });

  // The focused button is the one Enter presses, and is drawn so; elsewhere
  // it is Calculate.
  const buttons = [...form.querySelectorAll('#MainButtons > button')];
  form.addEventListener('focusin', (event) => {
    const pressedByEnter = event.target.tagName === 'BUTTON' ? event.target : $('CalculateButton');
    for (const button of buttons) button.classList.toggle('default', button === pressedByEnter);
  });

  // Entering an edit by the keyboard selects its whole text; a click only
  // places the caret.
  let pointerDown = false;
  document.addEventListener('mousedown', () => { pointerDown = true; }, true);
  document.addEventListener('mouseup', () => { pointerDown = false; }, true);
  form.addEventListener('focusin', (event) => {
    const target = event.target;
    if (target.tagName === 'INPUT' && !target.type.match(/radio|checkbox/) && !pointerDown) target.select();
  });

  // ---- Project files: read and written by the engine, as the window reads
  // and writes them; the page only moves the file and the title block's texts.
  const titleInputs = {project: $('TitleProject'), location: $('TitleLocation'), engineer: $('TitleEngineer')};
  const titleBlock = () => Object.fromEntries(Object.entries(titleInputs).map(([key, input]) => [key, input.value]));

  function saveProject() {
    const file = api.projectFile(titleBlock());
    if (file.error !== null) {
      showError(file.error);
      return;
    }
    const name = (titleInputs.project.value.trim().replace(/[\\/:*?"<>|\u0000-\u001f]/g, '_') || 'zantrel') + '.json';
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([file.text], {type: 'application/json'}));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // A file that is no project changes nothing; the error box tells why.
  function openProject(name, text) {
    const opened = api.openProject(name, text);
    render(opened.state);
    if (opened.title !== null)
      for (const [key, input] of Object.entries(titleInputs)) input.value = opened.title[key];
  }

  const fileInput = $('ProjectFile');
  $('OpenProject').addEventListener('click', () => fileInput.click());
  $('SaveProject').addEventListener('click', saveProject);
  fileInput.addEventListener('change', async () => {
    const file = fileInput.files[0];
    fileInput.value = '';
    if (!file) return;
    openProject(file.name, await file.text());
  });

  // ---- Print and copy: what the memos show, as they show it.
  // The conclusion as the memo holds it, and the ticked boxes' suggestion.
  function conclusionLines() {
    return state.multiSpanText ? `${$('ConclusionMemo').value}\n${state.multiSpanText}` : $('ConclusionMemo').value;
  }
  // The title block is the PDF's, line for line.
  function fillPrintDocument() {
    $('PrintTitle').replaceChildren(...api.titleBlockLines(titleBlock()).map((line) => {
      const p = document.createElement('p');
      p.textContent = line;
      return p;
    }));
    $('PrintReportLines').textContent = $('ReportMemo').value;
    $('PrintConclusion').textContent = conclusionLines();
  }
  window.addEventListener('beforeprint', fillPrintDocument);
  $('PrintReport').addEventListener('click', () => { fillPrintDocument(); window.print(); });

  async function copyAll() {
    const text = api.documentText($('ReportMemo').value, $('ConclusionMemo').value, preselectionWritten ? $('PreselectionMemo').value : '');
    try {
      await navigator.clipboard.writeText(text);
    } catch (e) {
      const holder = document.createElement('textarea');
      holder.value = text;
      document.body.append(holder);
      holder.select();
      document.execCommand('copy');
      holder.remove();
    }
  }
  $('CopyAll').addEventListener('click', copyAll);

  // ---- Start: the engine, the window in its designed state, the focus on the
  // selected model item.
  // The engine compiled while the page was parsed (engine_start.js), else
  // fetched and compiled by the engine's own loader.
  function engineOptions() {
    const compiled = window.zantrelEngineCompiled;
    if (!compiled) return {};
    return {
      instantiateWasm(imports, receive) {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch((e) => showError(String(e && e.message || e)));
        return {};
      },
    };
  }

  async function start() {
    api = zantrelEngineApi(await createZantrelEngine(engineOptions()));
    performance.mark('zantrel-engine-loaded');
    const first = api.open(languageSeparator());
    buildList(first.material.items);
    render(first);
    form.setAttribute('aria-busy', 'false');
    radios[state.model].focus();
    zantrelExtraViews({api, render, showError, showModal});
    performance.mark('zantrel-ready');
    document.documentElement.dataset.ready = 'true';
  }
  start().catch((e) => showError(String(e && e.message || e)));

  if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('sw.js').catch(() => {});
})();
