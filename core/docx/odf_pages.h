#pragma once
// What an ODF text made by a layout engine lacks for a 计算书, added to its
// package: the pages (A4 portrait, 2 cm side margins) with the page header
// (project, "立柱计算书") and the footer "第 x 页 共 y 页" (the page-number
// and page-count fields) on every page, from ReportLayout; and each drawing
// of the document as SVG, the vector picture of its frame ahead of the image
// already there, which a reader without SVG falls back to. The frame of
// drawing i is the one named "drawing-i.png".
//
//   an .odt of content.xml and a picture -> the same with styles.xml (the
//   master page "Standard"), Pictures/drawing-0.svg and the manifest naming both

#include <string>

#include "report_document.h"

namespace zantrel {

// The completed package's bytes; raises std::runtime_error when odt is no
// zip archive.
std::string WithOdfPages(const std::string& odt, const TReportDocument& document);

}  // namespace zantrel
