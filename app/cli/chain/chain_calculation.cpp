/*
 * Reduces a solved chain to the summary's figures: the stress of the governing storey and the span
 * nearest its deflection limit, each rounded to hundredths.
 */
#include "chain_calculation.h"

#include "rounding.h"

namespace zantrel::cli {

TChainFigures ChainFigures(const TChainResult& result) {
    TChainFigures figures;
    figures.governingStorey = result.governingStorey;
    for (const TChainPiece& piece : result.pieces)
        if (piece.storey == result.governingStorey) figures.sigma = RoundCents(StoreDouble(piece.sigma));
    const TChainSpan* nearest = nullptr;
    // A span replaces the nearest one only on a strictly smaller ratio, so the first span of a tie
    // stays.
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
