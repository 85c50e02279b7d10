/*
 * Turns the kept texts and the window's field texts into TSiteLoadInputs, and checks whether a
 * kept site still reproduces Wk and Ek. Texts are read in a fixed order, so the first faulty one
 * is the one reported.
 */
#include "site_load_texts.h"

#include "input_fields.h"
#include "parse_number.h"

namespace zantrel {
namespace {

double FieldValue(std::string_view text, TInputField field, const std::string& separator) {
    try {
        return StoreDouble(ParseNumber(text, separator));
    } catch (ECalculationError& error) {
        error.SetField(field);
        throw;
    }
}

const std::string& Needed(const std::string& text, TSiteLoadInput input) {
    if (text.empty()) throw ESiteLoadError(input, " is not given");
    return text;
}

}  // namespace

TSiteLoadInputs SiteLoadInputsOfTexts(const TSiteLoadTexts& texts, const TSiteLoadFieldTexts& fields,
                                      const std::string& separator) {
    TSiteLoadInputs in;
    in.w0 = ReadSiteLoadNumber(TSiteLoadInput::w0, Needed(texts.w0, TSiteLoadInput::w0), separator);
    in.terrain = ReadTerrain(Needed(texts.terrain, TSiteLoadInput::terrain));
    in.height = ReadSiteLoadNumber(TSiteLoadInput::height, Needed(texts.height, TSiteLoadInput::height), separator);
    in.zone = ReadWindZone(Needed(texts.zone, TSiteLoadInput::zone));
    // An area text, when present, wins over the fields. Only an empty one makes B and L matter,
    // and then their errors name the field.
    if (!texts.area.empty()) {
        in.area = ReadSiteLoadNumber(TSiteLoadInput::area, texts.area, separator);
    } else {
        const double B = FieldValue(fields.B, TInputField::B, separator);
        const double L = FieldValue(fields.L, TInputField::L, separator);
        in.area = StoreDouble(Widen(B) * Widen(L));
    }
    if (!texts.internal.empty()) in.internal = ReadInternalPressure(texts.internal, separator);
    if (!texts.method.empty()) in.method = ReadLoadMethod(texts.method);
    if (!texts.intensity.empty()) in.intensity = ReadIntensity(texts.intensity);
    // Gk always comes from its field and is read last, after every site text has passed.
    in.Gk = FieldValue(fields.Gk, TInputField::Gk, separator);
    return in;
}

std::optional<TSiteLoads> KeptSiteLoads(const TSiteLoadTexts& texts, const TSiteLoadFieldTexts& fields,
                                        std::string_view WkText, std::string_view EkText,
                                        const std::string& separator) {
    try {
        TSiteLoads loads = ComputeSiteLoads(SiteLoadInputsOfTexts(texts, fields, separator), separator);
        // Only an exact text match counts: any calculation error, or a computed "1.317" against a
        // field holding "1.32", yields nothing.
        if (loads.WkText == WkText && loads.EkText == EkText) return loads;
    } catch (const ECalculationError&) {
    }
    return std::nullopt;
}

}  // namespace zantrel
