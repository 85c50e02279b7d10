/*
 * Converts the continuous mullion's texts between the page's JSON and TChainTexts, and runs the
 * chain. ChainDialogJson reports the kept texts (or defaults) with the La field, and RunChain
 * solves with the window's inputs, then returns the report, conclusion, SVG and error as one
 * object.
 */
#include "chain_view.h"

#include <nlohmann/json.hpp>

#include "drawing.h"
#include "errors.h"
#include "input_fields.h"
#include "window_chain.h"

namespace zantrel::web {

namespace {

using nlohmann::json;

json TextsJson(const TChainTexts& t) {
    return {{"model", static_cast<int>(t.model)}, {"storeys", t.storeys}, {"heights", t.heights}, {"joint", t.joint}};
}

}  // namespace

TChainTexts ChainTextsOfJson(std::string_view text) {
    // With exceptions off, malformed text parses to a discarded value, which is no object, so a
    // bad request gives default texts.
    const json j = json::parse(text, nullptr, false);
    TChainTexts t;
    if (!j.is_object()) return t;
    const auto get = [&](const char* key) {
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    };
    // Only the integer 1 selects the once-indeterminate model; any other value, type or a missing
    // key keeps the default.
    if (j.contains("model") && j["model"].is_number_integer() && j["model"].get<int>() == 1)
        t.model = TChainModel::cmOnceIndeterminate;
    t.storeys = get("storeys");
    t.heights = get("heights");
    t.joint = get("joint");
    return t;
}

std::string ChainDialogJson(const TWebWindow& window) {
    const std::optional<TChainTexts>& kept = window.Extras().chain;
    return json{{"chain", TextsJson(kept.value_or(TChainTexts{}))},
                {"kept", kept.has_value()},
                {"La", window.FieldText(TInputField::La)}}
        .dump();
}

std::string RunChain(TWebWindow& window, const TChainTexts& texts) {
    try {
        const TWindowChain chain = SolveWindowChain(window, texts);
        // The texts are kept only after SolveWindowChain returns, so a run that throws leaves the
        // kept chain as it was.
        window.SetChain(texts);
        return json{{"report", chain.report},
                    {"conclusion", chain.conclusion},
                    {"svg", SvgText(chain.diagram)},
                    {"error", nullptr}}
            .dump();
    } catch (const ECalculationError& error) {
        // A failed run still sends every key, with empty arrays and svg, so the page reads one
        // shape of answer.
        return json{{"report", json::array()},
                    {"conclusion", json::array()},
                    {"svg", ""},
                    {"error", ErrorBoxText(error.Message())}}
            .dump();
    }
}

}  // namespace zantrel::web
