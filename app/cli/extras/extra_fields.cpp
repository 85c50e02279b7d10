/*
 * Turns a setting's extra inputs into ordinary field assignments. Site loads become Wk and Ek
 * texts, and a section source becomes Ix, Wx and An texts, all appended after the assignments
 * already present. The returned lines are the site-load derivation; without site loads, or without
 * extras, they are empty.
 */
#include "extra_fields.h"

#include "section_of_source.h"
#include "site_load_derivation.h"
#include "site_load_options.h"
#include "site_load_texts.h"
#include "site_loads.h"

namespace zantrel::cli {

std::vector<std::string> FillExtraFields(TWindowSettings& settings, const std::string& separator) {
    if (!settings.extras) return {};
    std::vector<std::string> derivation;
    if (const auto& site = settings.extras->siteLoads) {
        // The site loads depend on the Gk, B and L texts, so those are read before Wk and Ek are
        // appended.
        const std::string Gk = FieldTextAfter(settings, TInputField::Gk, separator);
        const std::string B = FieldTextAfter(settings, TInputField::B, separator);
        const std::string L = FieldTextAfter(settings, TInputField::L, separator);
        const TSiteLoads loads = ComputeSiteLoads(SiteLoadInputsOfTexts(*site, {Gk, B, L}, separator), separator);
        // The texts are appended, not replaced, so a Wk or Ek assigned earlier stays ahead of
        // these in the list.
        settings.fields.emplace_back(TInputField::Wk, loads.WkText);
        settings.fields.emplace_back(TInputField::Ek, loads.EkText);
        derivation = SiteLoadDerivation(loads, separator);
    }
    if (const auto& source = settings.extras->section) {
        const section::TReportTexts texts = section::SectionSourceTexts(*source);
        // The section's texts fill Ix, Wx and An in the same appending way, after any site-load
        // fields.
        settings.fields.emplace_back(TInputField::Ix, texts.ix);
        settings.fields.emplace_back(TInputField::Wx, texts.wx);
        settings.fields.emplace_back(TInputField::An, texts.an);
    }
    return derivation;
}

}  // namespace zantrel::cli
