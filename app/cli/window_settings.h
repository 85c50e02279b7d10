#pragma once
// What every subcommand shares: the settings a user makes in the window before
// pressing a button, the names of the models, the decimal separator check and
// the plain-text form of a finished report.

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design_data.h"
#include "design_session.h"
#include "input_fields.h"
#include "memory_window.h"

namespace zantrel::cli {

// Exit statuses of every subcommand.
inline constexpr int kExitPassed = 0;       // both checks satisfied (or nothing to check)
inline constexpr int kExitCheckFailed = 1;  // a check not satisfied
inline constexpr int kExitError = 2;        // an input or arithmetic error, or a usage error

// A command line or document the tool refuses before running anything.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a user sets in the window before pressing a button; anything left out
// stays as the window holds it (a session puts the fields and the material
// back to their initial texts first).
struct TWindowSettings {
    std::optional<TMechanicalModel> model;
    std::optional<std::string> material;
    std::vector<std::pair<TInputField, std::string>> fields;
};

// The model switch when the model differs (to the double span: both check
// boxes cleared), then the material (a preset grade writes its f, DeflLimitN
// and E texts), then the field texts, so that given fields win over a preset.
void ApplySettings(TMemoryWindow& window, const TWindowSettings& settings);

// "simple" and "double"; with acceptChinese also "单跨" and "双跨". The
// English names are matched without regard to ASCII case.
std::optional<TMechanicalModel> ModelFromName(std::string_view name, bool acceptChinese);
std::string_view ModelName(TMechanicalModel model);

// Why a text cannot serve as the decimal separator, or empty when it can: it
// must be one character, and neither a digit, a sign, a blank, "E" nor "e".
std::string SeparatorProblem(std::string_view separator);

// "Wk, Ek, Gk, ..." for messages and help texts.
std::string InputSymbolList();

// NAME=TEXT arguments to field texts; an argument without "=", an unknown
// NAME or a NAME given twice raises TUsageError.
std::vector<std::pair<TInputField, std::string>> ParseFieldAssignments(const std::vector<std::string>& arguments);

// C99 hexadecimal floating point, as printf's %a writes it:
// 3.3 -> "0x1.a666666666666p+1", -0.0 -> "-0x0p+0".
std::string HexFloat(double value);

// The multi-span arrangement that the ticked check boxes suggest, e.g.
// "多跨铰接连续：静定梁、一次超静定梁"; empty when neither box is ticked.
std::string CheckBoxSuggestion(const TMemoryWindow& window);

// The report memo, an empty line, the conclusion memo, and the check-box
// suggestion as one more line when a box is ticked. The report itself never
// holds an empty line, so the empty line marks where the conclusion begins.
void WriteReportText(std::ostream& out, TMemoryWindow& window);

// True once a Calculate has replaced the report memo's initial text.
bool ReportWritten(TMemoryWindow& window);

// 0 when both checks are satisfied, 1 otherwise.
int OutcomeExitStatus(const TCalculationOutcome& outcome);

}  // namespace zantrel::cli
