#pragma once
// The page's window as one JSON text, which the page shows as it stands:
//   {"model": 0, "material": {"text": "6063-T5(常用)", "index": 2,
//    "completionStart": -1, "items": [...]},
//    "fields": {"Wk": "1.5", ...},
//    "enabled": {"materialProperties": false, "shortSpan": false,
//                "multiSpanSuggestion": true},
//    "boxes": {"determinate": false, "onceIndeterminate": false},
//    "multiSpanText": "", "conclusionPlacement": "alongTop",
//    "memos": [{"cleared": true, "lines": ["计算书："]}, ...],
//    "error": null}
// "enabled" tells which groups of controls the switches leave enabled;
// "memos" holds what the commands did to the report, the pre-selection and
// the conclusion since the page last showed them; "error" the error box's
// text of the last command.

#include <string>
#include <string_view>

#include "web_window.h"

namespace zantrel::web {

// A JSON string literal: quotes, backslashes and control characters escaped,
// everything else (UTF-8) as it stands. "a\"b" -> "\"a\\\"b\"", "\x01" -> "\"\\u0001\"".
std::string JsonString(std::string_view text);

std::string WindowStateJson(const TWebWindow& window);

}  // namespace zantrel::web
