// The engine's window as the page calls it: texts go in as UTF-8 with their
// length in bytes, the window comes back as JSON. The page loads this before
// app.js; the engine tests load it under Node, so that they call the engine
// exactly as the page does.
'use strict';

function zantrelEngineApi(engine) {
  function withText(text, call) {
    const size = engine.lengthBytesUTF8(text) + 1;
    const bytes = engine._malloc(size);
    try {
      engine.stringToUTF8(text, bytes, size);
      return call(bytes, size - 1);
    } finally {
      engine._free(bytes);
    }
  }
  const answer = (pointer) => JSON.parse(engine.UTF8ToString(pointer));
  // The title block's three texts, as six arguments.
  const withTitle = (title, call) => withText(title.project, (pp, pn) => withText(title.location, (lp, ln) =>
    withText(title.engineer, (ep, en) => call(pp, pn, lp, ln, ep, en))));

  return {
    open: (separator) => withText(separator, (p, n) => answer(engine._zw_open(p, n))),
    state: () => answer(engine._zw_state()),
    setField: (symbol, text) =>
      withText(symbol, (sp, sn) => withText(text, (tp, tn) => engine._zw_set_field(sp, sn, tp, tn))),
    tickBoxes: (determinate, onceIndeterminate) =>
      answer(engine._zw_tick_boxes(determinate ? 1 : 0, onceIndeterminate ? 1 : 0)),
    selectModel: (model) => answer(engine._zw_select_model(model)),
    pickMaterial: (index) => answer(engine._zw_pick_material(index)),
    stepMaterial: (step) => answer(engine._zw_step_material(step)),
    editMaterial: (text, typing) => withText(text, (p, n) => answer(engine._zw_edit_material(p, n, typing ? 1 : 0))),
    putMaterial: (text) => withText(text, (p, n) => answer(engine._zw_put_material(p, n))),
    calculate: () => answer(engine._zw_calculate()),
    preselect: () => answer(engine._zw_preselect()),
    // The memos as the user may have edited them, with the ticked boxes'
    // suggestion, as one plain-text document: what "copy all" copies.
    documentText: (report, conclusion, preselection) =>
      withText(report, (rp, rn) => withText(conclusion, (cp, cn) => withText(preselection, (pp, pn) =>
        engine.UTF8ToString(engine._zw_document_text(rp, rn, cp, cn, pp, pn))))),
    // A project file opened by its name and text: the window as it then
    // stands (its error telling why a file that is no project changed
    // nothing) and the project's title block.
    openProject: (name, text) => withText(name, (np, nn) => withText(text, (tp, tn) => {
      const state = answer(engine._zw_open_project(np, nn, tp, tn));
      return {state, title: state.error === null ? answer(engine._zw_opened_title()) : null};
    })),
    // The inputs as they stand, with the title block, as a project file:
    // {text, error}.
    projectFile: (title) => withTitle(title, (...args) => answer(engine._zw_project_text(...args))),
    // The title block of a report printed now, line for line as the PDF's.
    titleBlockLines: (title) => withTitle(title, (...args) => answer(engine._zw_title_block(...args))),
    // The load dialog: what it shows as it opens, the derivation of the
    // texts as they stand, and "应用" ({error, state}).
    siteDialog: () => answer(engine._zw_site_dialog()),
    sitePreview: (site) => withText(JSON.stringify(site), (p, n) => answer(engine._zw_site_preview(p, n))),
    applySite: (site) => withText(JSON.stringify(site), (p, n) => answer(engine._zw_apply_site(p, n))),
    // The section dialog: the generic catalogue, the source the window keeps,
    // a request's outline and properties, and "应用" ({error, state}).
    sectionCatalogue: () => answer(engine._zw_section_catalogue()),
    keptSection: () => answer(engine._zw_kept_section()),
    sectionPreview: (request) =>
      withText(JSON.stringify(request), (p, n) => answer(engine._zw_section_preview(p, n))),
    applySection: (request) =>
      withText(JSON.stringify(request), (p, n) => answer(engine._zw_apply_section(p, n))),
    // The continuous mullion: its kept texts and La, and a run's report,
    // conclusion and diagram.
    chainDialog: () => answer(engine._zw_chain_dialog()),
    runChain: (chain) => withText(JSON.stringify(chain), (p, n) => answer(engine._zw_run_chain(p, n))),
  };
}

if (typeof module !== 'undefined') module.exports = zantrelEngineApi;
