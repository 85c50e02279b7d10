#pragma once
// The inputs of a mullion beyond the nineteen fields, each there only when
// the user gave it: the continuous mullion's storeys, the load helper's site
// (kept while Wk and Ek hold what it wrote) and the section's source (kept
// while Ix, Wx and An hold what was applied from it). A window, a project and
// a schedule row carry them alike.

#include <optional>

#include "input_field.h"

#include "chain_texts.h"
#include "section_source.h"
#include "site_load_texts.h"

namespace zantrel {

struct TExtraInputs {
    std::optional<TChainTexts> chain;
    std::optional<TSiteLoadTexts> siteLoads;
    std::optional<TSectionSource> section;

    bool Any() const { return chain || siteLoads || section; }
    bool operator==(const TExtraInputs&) const = default;
};

// A field's text written over what an extra input put there drops that
// input: Wk or Ek the site, Ix, Wx or An the section's source. The typed
// value wins and nothing hidden stays behind it.
inline void DropExtrasWrittenOver(TExtraInputs& extras, TInputField field) {
    if (field == TInputField::Wk || field == TInputField::Ek) extras.siteLoads.reset();
    if (field == TInputField::Ix || field == TInputField::Wx || field == TInputField::An) extras.section.reset();
}

// The parts given in over laid on extras.
inline void LayExtrasOver(TExtraInputs& extras, const TExtraInputs& over) {
    if (over.chain) extras.chain = over.chain;
    if (over.siteLoads) extras.siteLoads = over.siteLoads;
    if (over.section) extras.section = over.section;
}

}  // namespace zantrel
