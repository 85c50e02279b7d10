#pragma once
// Text inside HTML, XML and SVG documents.

#include <string>
#include <string_view>

namespace zantrel {

// Text as HTML or XML character data: & < > and " escaped, nothing else.
// "a<b & \"c\"" -> "a&lt;b &amp; &quot;c&quot;".
std::string HtmlEscaped(std::string_view text);

}  // namespace zantrel
