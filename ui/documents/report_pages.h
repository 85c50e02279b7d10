#pragma once
// The report document's pages as Qt lays them out (PDF, ODF, print): the
// HTML page of the core's layout in the report's Song face, the drawings
// put in where the page holds their placeholders, and, when printed, the
// page header over a rule and "第 x 页 共 y 页" under the text of every page.

#include "report_document.h"

class QPagedPaintDevice;
class QTextDocument;

namespace zantrel::ui {

// How the drawings enter the text: painted as vectors when printed (PDF,
// print), or as images that a writer can store (ODF).
enum class TDrawingForm { Painted, Image };

// Fills text with the document: its HTML page, its title, its drawings.
void FillReportText(QTextDocument& text, const TReportDocument& document, TDrawingForm form);

// Prints the text, filled by FillReportText, on the device's pages (whose
// page layout has no margins): 2 cm margins, the page header in the top
// margin, the page footer in the bottom one.
void PrintReportPages(QTextDocument& text, QPagedPaintDevice& device, const TReportDocument& document);

}  // namespace zantrel::ui
