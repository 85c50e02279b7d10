/*
 * Backs the load helper's dialog on a window: it derives B × L from the window's fields, fills the
 * dialog's start from the site the window keeps, and previews or applies typed texts through
 * SiteLoadInputsOfTexts and ComputeSiteLoads. Preview and apply both pass the texts through
 * SiteWithDefaultArea first, so both read the same inputs. Apply writes only when the computation
 * succeeds. WindowSiteLoads recomputes the kept site and offers it only while its texts still
 * equal Wk and Ek.
 */
#include "site_load_form.h"

#include "errors.h"
#include "extended.h"
#include "input_fields.h"
#include "number_text.h"
#include "parse_number.h"
#include "site_load_derivation.h"

namespace zantrel {

namespace {

// The three field texts the helper reads besides its own, in the order TSiteLoadFieldTexts
// declares them.
TSiteLoadFieldTexts FieldTexts(const TWindowModel& window) {
    return {window.FieldText(TInputField::Gk), window.FieldText(TInputField::B), window.FieldText(TInputField::L)};
}

}  // namespace

std::string SiteAreaOfFields(const TWindowModel& window, const std::string& separator) {
    try {
        // Any field that is no number ends here with "". With B "1.35" and L "3.3" the product is
        // formatted as "4.455".
        const double B = StoreDouble(ParseNumber(window.FieldText(TInputField::B), separator));
        const double L = StoreDouble(ParseNumber(window.FieldText(TInputField::L), separator));
        return NumberText(StoreDouble(Widen(B) * Widen(L)), separator);
    } catch (const ECalculationError&) {
        return "";
    }
}

TSiteLoadDialogStart SiteLoadDialogStart(const TWindowModel& window, const std::string& separator) {
    TSiteLoadDialogStart start;
    start.areaOfFields = SiteAreaOfFields(window, separator);
    const std::optional<TSiteLoadTexts>& kept = window.Extras().siteLoads;
    start.site = kept.value_or(TSiteLoadTexts{});
    // A kept site that leaves its area to the fields shows B × L, so the user sees the value the
    // computation would use.
    if (start.site.area.empty()) start.site.area = start.areaOfFields;
    start.kept = kept.has_value();
    start.current = WindowSiteLoads(window, separator).has_value();
    return start;
}

TSiteLoadTexts SiteWithDefaultArea(const TWindowModel& window, TSiteLoadTexts texts, const std::string& separator) {
    // Compared as texts: "4.455" against a B × L of "4.455" is cleared, while "4.4550" stays and
    // fixes the area.
    if (!texts.area.empty() && texts.area == SiteAreaOfFields(window, separator)) texts.area.clear();
    return texts;
}

TSiteLoadPreview PreviewSiteLoads(const TWindowModel& window, const TSiteLoadTexts& texts,
                                  const std::string& separator) {
    try {
        const TSiteLoads loads = ComputeSiteLoads(
            SiteLoadInputsOfTexts(SiteWithDefaultArea(window, texts, separator), FieldTexts(window), separator),
            separator);
        return {SiteLoadDerivation(loads, separator), loads.WkText, loads.EkText, std::nullopt};
    } catch (const ECalculationError& error) {
        return {{}, "", "", ErrorBoxText(error.Message())};
    }
}

std::string ApplySiteLoadTexts(TWindowModel& window, const TSiteLoadTexts& texts) {
    const std::string separator = window.DecimalSeparator();
    // The kept site is exactly the one the loads come from. On error ApplySiteLoads is never
    // reached, so the window keeps its fields and site.
    const TSiteLoadTexts site = SiteWithDefaultArea(window, texts, separator);
    try {
        const TSiteLoads loads =
            ComputeSiteLoads(SiteLoadInputsOfTexts(site, FieldTexts(window), separator), separator);
        window.ApplySiteLoads(site, loads.WkText, loads.EkText);
        return "";
    } catch (const ECalculationError& error) {
        return ErrorBoxText(error.Message());
    }
}

std::optional<TSiteLoads> WindowSiteLoads(const TWindowModel& window, const std::string& separator) {
    const std::optional<TSiteLoadTexts>& kept = window.Extras().siteLoads;
    if (!kept) return std::nullopt;
    return KeptSiteLoads(*kept, FieldTexts(window), window.FieldText(TInputField::Wk),
                         window.FieldText(TInputField::Ek), separator);
}

std::vector<std::string> WindowSiteLoadDerivation(const TWindowModel& window, const std::string& separator) {
    const std::optional<TSiteLoads> loads = WindowSiteLoads(window, separator);
    return loads ? SiteLoadDerivation(*loads, separator) : std::vector<std::string>{};
}

}  // namespace zantrel
