#pragma once
// The page's window as one JSON text, which the page shows as it stands:
//   {"model": 0, "material": {"text": "6063-T5(常用)", "index": 2,
//    "completionStart": -1, "items": [...]},
//    "fields": {"Wk": "1.5", ...}, "enabled": {"Edit9": false, ...},
//    "checkBox2": false, "checkBox3": false, "multiSpanText": "",
//    "memo3Align": "top",
//    "memo3TopHeight": 103,
//    "memos": [{"cleared": true, "lines": ["计算书："]}, ...],
//    "error": null}
// "memos" holds what the commands did to each memo since the page last
// showed them; "error" the error box's text of the last command.

#include <string>
#include <string_view>

#include "web_window.h"

namespace zantrel::web {

// A JSON string literal: quotes, backslashes and control characters escaped,
// everything else (UTF-8) as it stands. "a\"b" -> "\"a\\\"b\"", "\x01" -> "\"\\u0001\"".
std::string JsonString(std::string_view text);

std::string WindowStateJson(const TWebWindow& window);

}  // namespace zantrel::web
