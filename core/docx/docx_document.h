#pragma once
// The report as a Word document (Office Open XML WordprocessingML, .docx),
// which Word 2007 and later, WPS and LibreOffice open, laid out from
// ReportLayout: the cover (its fields, then the 计算/校对/审核 table) on a
// page of its own, then the blocks; A4 portrait, 2 cm margins, the page
// header (project, "立柱计算书") over a rule at the top of every page and
// "第 x 页 共 y 页" (the PAGE and NUMPAGES fields) at the foot. Drawings are
// left to the other page formats, their heading with them.
//
// Styles: the cover's heading "计算书" in Title, its fields in "Cover
// Field"; the report's section lines ("[基本信息]", "[计算]", ...) as
// Heading 1 and the numbered steps under "[计算]" as Heading 2, their text
// unchanged; the other lines in "Report Line", "Preselection" (blue) and
// "Conclusion" (red).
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
