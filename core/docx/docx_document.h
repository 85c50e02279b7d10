#pragma once
// The report as a Word document (Office Open XML WordprocessingML, .docx),
// which Word 2007 and later, WPS and LibreOffice open. It carries what the
// HTML page carries, in the same order (RenderHtml): the title block, the
// pre-selection when there is one, the report and the conclusion with the
// suggestion; A4 portrait, 2 cm margins, "第 x 页 共 y 页" at the foot.
//
// Headings: "计算书" (with the mullion's location when given) as Heading 1,
// and the report's section lines ("[基本信息]", "[计算]", ...) as Heading 2,
// their text unchanged.
//
// Fonts: every run names SimSun for Chinese (w:eastAsia) and the report's
// lines name NSimSun, the fixed-pitch face of the same family, for Latin
// letters and digits. Its Latin glyphs are exactly half as wide as SimSun's
// Chinese ones, which is what the report's blank-aligned formula lines count
// on; Greek letters and signs are drawn in SimSun (w:hint="eastAsia"), two
// columns wide as in the window. Word's automatic space between Chinese and
// Latin text is switched off for those lines.

#include <string>

#include "report_document.h"

namespace zantrel {

// The .docx file's bytes; raises std::runtime_error when it cannot be made.
std::string RenderDocx(const TReportDocument& document);

}  // namespace zantrel
