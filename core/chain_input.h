#pragma once
// The input of a mullion running continuously through several storeys, and
// the rules it must keep before it is solved.
//
// A mullion runs through `storeys` storeys of heights H1..Hn (bottom to top).
// Slab k is at z_k = H1 + ... + Hk, the foot z_0 = 0 is pinned, each slab
// holds a bracket, a sleeve joint (a hinge) sits `joint` metres above each
// slab z_1..z_(n-1), and the top piece ends free `joint` metres above z_n.
// The once-indeterminate chain adds a second bracket `La` below each slab.

#include <string>
#include <vector>

#include "errors.h"

namespace zantrel {

// cmDeterminate: one bracket a storey (statically determinate);
// cmOnceIndeterminate: two brackets a storey, the second La below the slab.
enum class TChainModel { cmDeterminate, cmOnceIndeterminate };

inline constexpr int kMinStoreys = 2;
inline constexpr int kMaxStoreys = 50;

struct TChainInput {
    TChainModel model = TChainModel::cmDeterminate;
    int storeys = 0;
    // One height for every storey, or one a storey from the bottom up (m).
    std::vector<double> heights;
    double joint = 0;  // a: from a slab up to the joint above it (m)
    double La = 0;     // the second bracket below each slab (m); cmOnceIndeterminate only
};

// The input field a refusal names.
enum class TChainField { cfStoreys, cfHeights, cfJoint, cfLa };

// A chain input that breaks a rule; the message names the field first.
class EChainInputError : public ECalculationError {
public:
    EChainInputError(TChainField field, const std::string& message) : ECalculationError(message), field_(field) {}
    TChainField ChainField() const { return field_; }

private:
    TChainField field_;
};

// Refuses an input that cannot be solved, e.g.
//   storeys 1                    -> "storeys: 1 is not between 2 and 50"
//   3 storeys, heights 3.3,3.6   -> "storey heights: 2 values for 3 storeys (give one for all or one a storey)"
//   height 0 in storey 2         -> "storey heights: storey 2 is 0 m high (a height must be above 0)"
//   a 3.3 with heights 3.3       -> "joint a: 3.3 m is not between 0 and the smallest storey height 3.3 m"
//   La 0 (two brackets)          -> "La: 0 m must be above 0"
//   a 0.3, La 3 with heights 3.3 -> "La: a + La = 3.3 m must stay below the smallest storey height 3.3 m"
// La is not looked at for cmDeterminate.
void ValidateChainInput(const TChainInput& input);

// The height of storey k (1-based) of a valid input.
double StoreyHeight(const TChainInput& input, int storey);

}  // namespace zantrel
