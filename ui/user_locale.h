#pragma once
// The user's regional settings as the window reads them.

#include <string>

namespace zantrel::ui {

// The decimal separator of the user's locale at this moment, as UTF-8; "."
// where the locale gives none.
std::string UserDecimalSeparator();

}  // namespace zantrel::ui
