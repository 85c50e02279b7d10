#pragma once
// Doubles written exactly, for the session's record.

#include <string>

namespace zantrel::cli {

// C99 hexadecimal floating point, as printf's %a writes it:
// 3.3 -> "0x1.a666666666666p+1", -0.0 -> "-0x0p+0",
// 5e-324 -> "0x0.0000000000001p-1022" (a subnormal keeps the exponent -1022).
std::string HexFloat(double value);
// The same text appended to out.
void AppendHexFloat(std::string& out, double value);

}  // namespace zantrel::cli
