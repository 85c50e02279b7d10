/*
 * Keeps the catalogue profiles whose Wx and Ix both reach the required values, each with its two
 * utilisation ratios, orders them by mass and then by name, and returns the first count of them.
 */
#include "profile_choice.h"

#include <algorithm>

namespace zantrel::section {

std::vector<TProfileChoice> LightestProfiles(const std::vector<TCatalogueProfile>& catalogue, double requiredWx,
                                             double requiredIx, std::size_t count) {
    std::vector<TProfileChoice> choices;
    for (const TCatalogueProfile& p : catalogue)
        if (p.wx >= requiredWx && p.ix >= requiredIx) choices.push_back({p, requiredWx / p.wx, requiredIx / p.ix});
    std::stable_sort(choices.begin(), choices.end(), [](const TProfileChoice& a, const TProfileChoice& b) {
        if (a.profile.mass != b.profile.mass) return a.profile.mass < b.profile.mass;
        return a.profile.name < b.profile.name;
    });
    // A count of 0 gives an empty list; a count above the number of matches keeps them all.
    if (choices.size() > count) choices.resize(count);
    return choices;
}

}  // namespace zantrel::section
