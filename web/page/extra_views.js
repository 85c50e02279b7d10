// The page's load, section and continuous-mullion views: modal dialogs that
// forward what the user types to the engine and show what it answers (the
// derivation, the outline and properties, the report and diagram). Opened
// from the toolbar, the memos' context menu and the keys F6, F7 and F8.
// app.js calls zantrelExtraViews once the engine has started.
'use strict';

function zantrelExtraViews({api, render, showError, showModal}) {
  const $ = (id) => document.getElementById(id);
  const memoField = (symbol) => document.querySelector(`#InputForm input[data-symbol="${symbol}"]`);

  // An engine's SVG text shown as the picture (the engine escapes every text in it).
  function showPicture(holder, svg) {
    holder.replaceChildren();
    if (svg) holder.append(new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement);
  }

  // ---- 荷载计算 (F7).
  const loads = $('LoadsDialog');
  const siteInputs = [...loads.querySelectorAll('[data-site]')];
  let areaOfFields = '';
  const siteTexts = () => Object.fromEntries(siteInputs.map((input) => [input.dataset.site, input.value]));

  function previewSite() {
    const preview = api.sitePreview(siteTexts());
    $('SiteDerivation').textContent = preview.lines.join('\n');
    $('SiteError').textContent = preview.error ?? '';
    $('SiteResult').textContent = preview.error === null ? `Wk=${preview.Wk}KN/m^2  Ek=${preview.Ek}KN/m^2` : '';
  }

  function openLoads() {
    const opened = api.siteDialog();
    areaOfFields = opened.areaOfFields;
    $('SiteIntensity').replaceChildren(...opened.intensities.map((item) => new Option(item.text, item.name)));
    for (const input of siteInputs) {
      const text = opened.site[input.dataset.site];
      if (input.tagName === 'SELECT' && text === '') input.selectedIndex = 0;
      else input.value = text;
    }
    $('SiteStale').hidden = !opened.kept || opened.current;
    previewSite();
    showModal(loads, $('SiteW0'));
  }
  for (const input of siteInputs) input.addEventListener(input.tagName === 'SELECT' ? 'change' : 'input', previewSite);
  $('SiteApply').addEventListener('click', () => {
    const applied = api.applySite(siteTexts());
    if (applied.error !== null) {
      $('SiteError').textContent = applied.error;
      return;
    }
    loads.close();
    render(applied.state);
  });
  $('SiteCancel').addEventListener('click', () => loads.close());

  // ---- 截面 (F8).
  const section = $('SectionDialog');
  const kindRadios = [...section.querySelectorAll('input[name="sectionKind"]')];
  const dims = [...section.querySelectorAll('[data-dim]')];
  let drawing = {file: '', text: ''};
  const kind = () => kindRadios.find((radio) => radio.checked).value;

  function sectionRequest() {
    // A catalogue's profile stands as the catalogue gives it: the tool and
    // the window do not turn one either.
    const request = {kind: kind(), rotation: kind() === 'profile' ? 0 : Number($('SectionRotation').value)};
    if (request.kind === 'profile') request.name = $('SectionProfile').value;
    if (request.kind === 'shape') {
      request.shape = $('SectionShape').value;
      for (const input of dims) request[input.dataset.dim] = input.value;
    }
    if (request.kind === 'drawing') Object.assign(request, drawing, {name: $('SectionLayer').value});
    return request;
  }

  // Only the inputs of the chosen source (and shape) are shown.
  function showSectionInputs() {
    const shape = $('SectionShape').value;
    for (const control of section.querySelectorAll('[data-kind]')) {
      const shapes = control.dataset.shape ? control.dataset.shape.split(' ') : null;
      control.hidden = control.dataset.kind !== kind() || (shapes !== null && !shapes.includes(shape));
    }
    $('SectionRotation').disabled = kind() === 'profile';
  }

  function previewSection() {
    showSectionInputs();
    const preview = api.sectionPreview(sectionRequest());
    $('SectionError').textContent = preview.error ?? '';
    showPicture($('SectionPicture'), preview.svg);
    $('SectionProperties').replaceChildren(...preview.properties.map(([name, value]) => {
      const row = document.createElement('tr');
      for (const text of [name, value]) {
        const cell = document.createElement('td');
        cell.textContent = text;
        row.append(cell);
      }
      return row;
    }));
  }

  let catalogueLoaded = false;
  function openSection() {
    if (!catalogueLoaded) {
      $('SectionProfile').replaceChildren(...api.sectionCatalogue().map((profile) =>
        new Option(`${profile.name}  (Ix ${profile.Ix}, Wx ${profile.Wx}, ${profile.mass} kg/m)`, profile.name)));
      catalogueLoaded = true;
    }
    const kept = api.keptSection();
    $('SectionKept').textContent = kept.source === null ? '' : `当前截面：${kept.text}`;
    if (kept.source !== null) {
      kindRadios.find((radio) => radio.value === kept.source.kind).checked = true;
      $('SectionRotation').value = String(kept.source.rotation);
      if (kept.source.kind === 'profile') $('SectionProfile').value = kept.source.name;
      if (kept.source.kind === 'drawing') $('SectionLayer').value = kept.source.name;
    }
    previewSection();
    showModal(section, kindRadios.find((radio) => radio.checked));
  }
  for (const control of section.querySelectorAll('input:not([type=file]), select'))
    control.addEventListener(control.tagName === 'SELECT' || control.type === 'radio' ? 'change' : 'input',
      previewSection);
  const drawingFile = $('SectionDrawingFile');
  $('SectionDrawingOpen').addEventListener('click', () => drawingFile.click());
  drawingFile.addEventListener('change', async () => {
    const file = drawingFile.files[0];
    drawingFile.value = '';
    if (!file) return;
    drawing = {file: file.name, text: await file.text()};
    $('SectionDrawingName').textContent = file.name;
    previewSection();
  });
  $('SectionApply').addEventListener('click', () => {
    const applied = api.applySection(sectionRequest());
    if (applied.error !== null) {
      $('SectionError').textContent = applied.error;
      return;
    }
    section.close();
    render(applied.state);
  });
  $('SectionCancel').addEventListener('click', () => section.close());

  // ---- 多跨铰接连续梁 (F6). La is the window's short-span field: an edit
  // here is the user's edit of that field.
  const chain = $('ChainDialog');
  const chainInputs = [...chain.querySelectorAll('[data-chain]')];

  function openChain() {
    const opened = api.chainDialog();
    $('ChainModel').value = String(opened.chain.model);
    for (const input of chainInputs) input.value = opened.chain[input.dataset.chain];
    $('ChainLa').value = opened.La;
    showModal(chain, $('ChainStoreys'));
  }
  function runChain() {
    if ($('ChainLa').value !== memoField('La').value) {
      api.setField('La', $('ChainLa').value);
      render(api.state());
    }
    const texts = Object.fromEntries(chainInputs.map((input) => [input.dataset.chain, input.value]));
    texts.model = Number($('ChainModel').value);
    const run = api.runChain(texts);
    $('ChainError').textContent = run.error ?? '';
    $('ChainReport').value = run.report.join('\n');
    $('ChainConclusion').value = run.conclusion.join('\n');
    showPicture($('ChainPicture'), run.svg);
  }
  $('ChainRun').addEventListener('click', runChain);
  chain.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && event.target.tagName === 'INPUT') {
      event.preventDefault();
      runChain();
    }
  });
  $('ChainClose').addEventListener('click', () => chain.close());

  // ---- Where they are opened from.
  const open = {ChainDialog: openChain, LoadsDialog: openLoads, SectionDialog: openSection};
  const anyOpen = () => document.querySelector('dialog[open]') !== null;
  $('ChainButton').addEventListener('click', openChain);
  $('LoadsButton').addEventListener('click', openLoads);
  $('SectionButton').addEventListener('click', openSection);
  document.addEventListener('keydown', (event) => {
    const view = {F6: 'ChainDialog', F7: 'LoadsDialog', F8: 'SectionDialog'}[event.key];
    if (!view || event.shiftKey || event.ctrlKey || event.altKey || event.metaKey || anyOpen()) return;
    event.preventDefault();
    open[view]();
  });

  // The memos' context menu, by the mouse or the keyboard (the menu key,
  // Shift+F10): arrows move, Enter opens, Esc closes it back to the memo.
  const menu = $('MemoMenu');
  const items = [...menu.querySelectorAll('li')];
  let menuOwner = null;
  function closeMenu(refocus) {
    if (menu.hidden) return;
    menu.hidden = true;
    if (refocus && menuOwner) menuOwner.focus();
  }
  for (const memo of document.querySelectorAll('#InputForm textarea.memo'))
    memo.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      menuOwner = memo;
      menu.hidden = false;
      const box = memo.getBoundingClientRect();
      const x = event.clientX || box.left + 8, y = event.clientY || box.top + 8;
      menu.style.left = `${Math.min(x, window.innerWidth - menu.offsetWidth - 2)}px`;
      menu.style.top = `${Math.min(y, window.innerHeight - menu.offsetHeight - 2)}px`;
      items[0].focus();
    });
  for (const item of items) {
    item.tabIndex = -1;
    item.addEventListener('mousedown', (event) => event.preventDefault());
    item.addEventListener('click', () => {
      closeMenu(false);
      open[item.dataset.view]();
    });
  }
  menu.addEventListener('keydown', (event) => {
    const at = items.indexOf(document.activeElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      items[(at + (event.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
    } else if (event.key === 'Enter' && at >= 0) {
      event.preventDefault();
      items[at].click();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      closeMenu(true);
    }
  });
  document.addEventListener('mousedown', (event) => { if (!menu.contains(event.target)) closeMenu(false); });
}
