#include "chain_calculation.h"

#include "chain_diagram.h"
#include "chain_report.h"
#include "rounding.h"
#include "section_source.h"

namespace zantrel::cli {

TReportDocument ChainDocument(const TMemoryWindow& window, const TChainCalculation& chain, std::string title) {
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

TChainFigures ChainFigures(const TChainResult& result) {
    TChainFigures figures;
    figures.governingStorey = result.governingStorey;
    for (const TChainPiece& piece : result.pieces)
        if (piece.storey == result.governingStorey) figures.sigma = RoundCents(StoreDouble(piece.sigma));
    const TChainSpan* nearest = nullptr;
    for (const TChainSpan& span : result.spans) {
        // deflection / limit compared crosswise, without a division
        if (nearest == nullptr || nearest->deflection * span.limit < span.deflection * nearest->limit) nearest = &span;
    }
    if (nearest != nullptr) {
        figures.deflection = RoundCents(StoreDouble(nearest->deflection));
        figures.allowance = RoundCents(StoreDouble(nearest->limit));
    }
    return figures;
}

}  // namespace zantrel::cli
