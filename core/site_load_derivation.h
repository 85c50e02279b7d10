#pragma once
// The derivation of Wk and Ek from the site, as the lines of a section that
// an engineer or a reviewer reads ahead of the calculation: for each factor
// its clause, the formula, the values put in and the result. It begins
//
//   [荷载计算]
//   1、风荷载标准值wk......8.1.1[GB 50009—2012]
//   1.1、基本风压w0：0.45KN/m^2(50年重现期，不小于0.3KN/m^2......8.1.2)
//   1.2、地面粗糙度类别：C类
//   1.3、计算高度z：50m(取立柱顶标高)
//   ...
//
// and ends with the two values the calculation takes, "    Wk=1.321KN/m^2"
// and "    Ek=0.000KN/m^2", in the texts written into the fields. Factors are
// shown to four decimals, table values as the table prints them, loads to
// three decimals.

#include <string>
#include <string_view>
#include <vector>

#include "number_text.h"
#include "site_loads.h"

namespace zantrel {

std::vector<std::string> SiteLoadDerivation(const TSiteLoads& loads,
                                            std::string_view separator = kDefaultDecimalSeparator);

}  // namespace zantrel
