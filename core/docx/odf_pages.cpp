/*
 * Completes an ODF text package in memory: it unpacks the zip, adds an SVG image ahead of the
 * existing image in each frame named drawing-i.png in content.xml, adds a styles.xml that carries
 * the page layout, header and footer, lists every added part in the manifest, and repacks. The
 * manifest entries are collected during the content pass and written in afterwards, so the
 * manifest names every SVG added.
 */
#include "odf_pages.h"

#include <string_view>
#include <vector>

#include "markup_text.h"
#include "report_layout.h"
#include "zip_archive.h"

namespace zantrel {
namespace {

// The header and footer paragraphs share the automatic style MP1 (centred, 9pt), and their text
// goes through HtmlEscaped so that characters such as & or < stay valid XML. The footer places the
// three kPageFooterParts around the page-number and page-count fields.
std::string StylesPart(const TReportLayout& layout) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">"
           "<office:automatic-styles><style:page-layout style:name=\"pm1\">"
           "<style:page-layout-properties fo:page-width=\"21cm\" fo:page-height=\"29.7cm\" "
           "style:print-orientation=\"portrait\" fo:margin-top=\"1cm\" fo:margin-bottom=\"1cm\" "
           "fo:margin-left=\"2cm\" fo:margin-right=\"2cm\"/>"
           "<style:header-style><style:header-footer-properties fo:min-height=\"0.5cm\" fo:margin-bottom=\"0.5cm\" "
           "fo:border-bottom=\"0.5pt solid #000000\" fo:padding-bottom=\"0.1cm\"/></style:header-style>"
           "<style:footer-style><style:header-footer-properties fo:min-height=\"0.5cm\" fo:margin-top=\"0.5cm\"/>"
           "</style:footer-style></style:page-layout>"
           "<style:style style:name=\"MP1\" style:family=\"paragraph\">"
           "<style:paragraph-properties fo:text-align=\"center\"/><style:text-properties fo:font-size=\"9pt\"/>"
           "</style:style></office:automatic-styles>"
           "<office:master-styles><style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\">"
           "<style:header><text:p text:style-name=\"MP1\">" +
           HtmlEscaped(layout.header) + "</text:p></style:header><style:footer><text:p text:style-name=\"MP1\">" +
           HtmlEscaped(kPageFooterParts[0]) + "<text:page-number text:select-page=\"current\">1</text:page-number>" +
           HtmlEscaped(kPageFooterParts[1]) + "<text:page-count>1</text:page-count>" +
           HtmlEscaped(kPageFooterParts[2]) +
           "</text:p></style:footer></style:master-page></office:master-styles></office:document-styles>\n";
}

// The manifest with these parts added before its end.
std::string WithManifestEntries(std::string manifest, const std::vector<std::string>& entries) {
    // If the closing tag is missing, the manifest is returned unchanged, and the added parts are
    // then packed without being listed.
    const std::size_t end = manifest.rfind("</manifest:manifest>");
    if (end == std::string::npos) return manifest;
    std::string added;
    for (const std::string& entry : entries) added += " " + entry + "\n";
    // Inserting before the closing tag keeps each entry inside the root element, one per line.
    return manifest.insert(end, added);
}

// The type and path are inserted verbatim, without escaping.
std::string ManifestEntry(std::string_view type, std::string_view path) {
    return "<manifest:file-entry manifest:media-type=\"" + std::string(type) + "\" manifest:full-path=\"" +
           std::string(path) + "\"/>";
}

}  // namespace

std::string WithOdfPages(const std::string& odt, const TReportDocument& document) {
    const TReportLayout layout = ReportLayout(document);
    std::vector<TZipEntry> entries = ZipEntries(odt);
    std::vector<std::string> manifestEntries;
    std::vector<TZipEntry> added;
    for (TZipEntry& entry : entries) {
        // Only content.xml is edited; every other part passes through byte for byte.
        if (entry.name != "content.xml") continue;
        for (std::size_t i = 0; i < document.drawings.size(); ++i) {
            // The closing quote in the search text keeps i = 1 from matching the frame
            // "drawing-10.png".
            const std::string frame = "<draw:frame draw:name=\"drawing-" + std::to_string(i) + ".png\"";
            const std::size_t at = entry.content.find(frame);
            // A drawing with no frame, or a frame with no image, gets no SVG part and no manifest
            // entry.
            if (at == std::string::npos) continue;
            const std::size_t image = entry.content.find("<draw:image ", at);
            if (image == std::string::npos) continue;
            const std::string path = "Pictures/drawing-" + std::to_string(i) + ".svg";
            // Inserted before the first existing draw:image, so the SVG comes first in the frame
            // and the existing image follows it.
            entry.content.insert(image, "<draw:image xlink:href=\"" + path +
                                            "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>");
            added.push_back({path, SvgText(document.drawings[i].drawing)});
            manifestEntries.push_back(ManifestEntry("image/svg+xml", path));
        }
    }
    // The styles part is always added, even when the document has no drawings.
    added.push_back({"styles.xml", StylesPart(layout)});
    manifestEntries.push_back(ManifestEntry("text/xml", "styles.xml"));
    for (TZipEntry& entry : entries)
        if (entry.name == "META-INF/manifest.xml") entry.content = WithManifestEntries(entry.content, manifestEntries);
    // The parts added after the package's own, "mimetype" staying first.
    entries.insert(entries.end(), added.begin(), added.end());
    // ZipArchive writes the entries in this order and stores "mimetype" uncompressed.
    return ZipArchive(entries);
}

}  // namespace zantrel
