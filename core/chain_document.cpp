/*
 * Assembles a chain's document. WriteWindowChainReport fills a report memo and a conclusion memo,
 * whose lines are copied in. The model title, the section's source line when the window has one,
 * and a single captioned diagram drawn with the window's decimal separator are then added.
 */
#include "chain_document.h"

#include "chain_diagram.h"
#include "chain_report.h"
#include "section_source.h"

namespace zantrel {

TReportDocument ChainDocument(const TWindowModel& window, const TChainCalculation& chain, std::string title) {
    TStringMemo report, conclusion;
    WriteWindowChainReport(report, conclusion, window, chain);
    TReportDocument document;
    document.title = std::move(title);
    document.report = report.LinesCopy();
    document.conclusion = conclusion.LinesCopy();
    // the page formats' parts; plain text and Markdown leave them out
    document.model = ChainModelTitle(chain.input.model);
    if (const auto& source = window.Extras().section) document.sectionSource = SectionSourceLine(*source);
    document.drawings.push_back(
        {"图1 " + std::string(ChainModelTitle(chain.input.model)) + "：计算简图、弯矩图与挠曲线",
         ChainDiagram(chain.input, chain.result, window.DecimalSeparator())});
    return document;
}

}  // namespace zantrel
