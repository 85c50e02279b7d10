/*
 * Builds a DOCX package from a report document: WordprocessingML parts written as strings and
 * handed to ZipArchive. The document part follows ReportLayout, writing the cover with its
 * signature table and then each block as paragraphs in the styles StylesPart defines. Drawing
 * blocks, and the heading over them, are left out. The section properties name the header and
 * footer by the relationship ids that document.xml.rels declares, and every part name must also
 * appear in the content types.
 */
#include "docx_document.h"

#include <string_view>
#include <vector>

#include "report_layout.h"
#include "zip_archive.h"

namespace zantrel {

namespace {

constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Text as XML character data: the markup characters escaped, and the
// control characters XML 1.0 cannot hold left out.
std::string XmlText(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    // Bytes are tested as unsigned, so UTF-8 bytes of 0x80 and above are kept. A line feed or
    // carriage return inside the text is dropped, which joins the text on either side of it.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') kept += c;
    return HtmlEscaped(kept);
}

// The fonts of body text and of the report's lines (see the header).
constexpr std::string_view kBodyFonts =
    "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" w:eastAsia=\"SimSun\" "
    "w:cs=\"Times New Roman\"/>";
constexpr std::string_view kLineFonts =
    "<w:rFonts w:ascii=\"NSimSun\" w:hAnsi=\"NSimSun\" w:eastAsia=\"SimSun\" w:cs=\"NSimSun\" w:hint=\"eastAsia\"/>";

// The paragraph styles; the style ids are those Word gives its own.
enum class TStyle { Title, Heading1, Heading2, CoverField, ReportLine, Preselection, Conclusion };

struct TStyleInfo {
    std::string_view id;
    std::string_view fonts;
};

// Each id must match a w:styleId written in StylesPart; the fonts are repeated in every run. The
// final return is reached only by a value outside the enumeration.
TStyleInfo StyleInfo(TStyle style) {
    switch (style) {
    case TStyle::Title: return {"Title", kBodyFonts};
    case TStyle::Heading1: return {"Heading1", kLineFonts};
    case TStyle::Heading2: return {"Heading2", kLineFonts};
    case TStyle::CoverField: return {"CoverField", kBodyFonts};
    case TStyle::ReportLine: return {"ReportLine", kLineFonts};
    case TStyle::Preselection: return {"Preselection", kLineFonts};
    case TStyle::Conclusion: return {"Conclusion", kLineFonts};
    }
    return {"Normal", kBodyFonts};
}

// One paragraph of one run. The run names its fonts itself as well as through
// its style, so that a program that reads styles loosely still picks them.
void AddParagraph(std::string& body, TStyle style, std::string_view text, bool endsBlock = false) {
    const TStyleInfo info = StyleInfo(style);
    body += "<w:p><w:pPr><w:pStyle w:val=\"";
    body += info.id;
    body += "\"/>";
    if (endsBlock) body += "<w:spacing w:after=\"240\"/>";
    body += "</w:pPr>";
    // An empty text writes a paragraph with no run, so an empty report line still keeps its line's
    // height. The 240 above is in twentieths of a point: 12 pt after the paragraph.
    if (!text.empty()) {
        body += "<w:r><w:rPr>";
        body += info.fonts;
        body += "</w:rPr><w:t xml:space=\"preserve\">";
        body += XmlText(text);
        body += "</w:t></w:r>";
    }
    body += "</w:p>\n";
}

void AddBlock(std::string& body, TStyle style, const std::vector<std::string>& lines) {
    // Only the last line gets the space after it, so a block's lines stay tight and the next block
    // starts 12 pt lower. A one-line block gets the space at once, since 0 + 1 == 1.
    for (std::size_t i = 0; i < lines.size(); ++i) AddParagraph(body, style, lines[i], i + 1 == lines.size());
}

// A cell of the signature table, its text centred.
std::string Cell(std::string_view text, bool header) {
    // 2400 twentieths is 120 pt, and three such columns make the table's width of 7200.
    std::string cell = "<w:tc><w:tcPr><w:tcW w:w=\"2400\" w:type=\"dxa\"/><w:vAlign w:val=\"center\"/></w:tcPr>";
    cell += "<w:p><w:pPr><w:jc w:val=\"center\"/><w:spacing w:before=\"120\" w:after=\"120\"/></w:pPr>";
    if (!text.empty()) {
        cell += "<w:r><w:rPr>" + std::string(kBodyFonts);
        // Header cells are bold, and that includes each row's role.
        if (header) cell += "<w:b/><w:bCs/>";
        cell += "</w:rPr><w:t xml:space=\"preserve\">" + XmlText(text) + "</w:t></w:r>";
    }
    return cell + "</w:p></w:tc>";
}

std::string SignatureTable(const TCoverPage& cover) {
    std::string table = "<w:tbl><w:tblPr><w:tblW w:w=\"7200\" w:type=\"dxa\"/><w:jc w:val=\"center\"/><w:tblBorders>";
    // Size 4 is in eighths of a point: a half-point rule on every outer edge and between all
    // cells.
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        table += std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
    table += "</w:tblBorders></w:tblPr><w:tblGrid>";
    for (int i = 0; i < 3; ++i) table += "<w:gridCol w:w=\"2400\"/>";
    // The header row's first cell is empty; it sits over the role column.
    table += "</w:tblGrid><w:tr>" + Cell("", true) + Cell("姓名", true) + Cell("日期", true) + "</w:tr>";
    for (const TSignatureRow& row : cover.signatures)
        table += "<w:tr>" + Cell(row.role, true) + Cell(row.name, false) + Cell(row.date, false) + "</w:tr>";
    return table + "</w:tbl>\n";
}

std::string CoverPart(const TCoverPage& cover) {
    std::string body;
    AddParagraph(body, TStyle::Title, cover.heading);
    // Caption and text share one paragraph; a caption with an empty text is printed alone.
    for (const auto& [caption, text] : cover.fields) AddParagraph(body, TStyle::CoverField, caption + text);
    body += SignatureTable(cover);
    // The page break, in a paragraph of its own, starts the report on the page after the cover.
    return body + "<w:p><w:r><w:rPr>" + std::string(kBodyFonts) + "</w:rPr><w:br w:type=\"page\"/></w:r></w:p>\n";
}

std::string DocumentPart(const TReportDocument& document) {
    const TReportLayout layout = ReportLayout(document);
    std::string body = CoverPart(layout.cover);
    for (std::size_t i = 0; i < layout.blocks.size(); ++i) {
        const TLayoutBlock& block = layout.blocks[i];
        switch (block.kind) {
        // Drawing blocks write nothing here, so skipping the heading that precedes them keeps it
        // from standing alone over an empty section.
        case TBlockKind::Heading:
            // The drawings' heading goes with them.
            if (i + 1 < layout.blocks.size() && layout.blocks[i + 1].kind == TBlockKind::Drawing) break;
            // Level 1 or lower gives Heading1; any deeper level gives Heading2.
            AddParagraph(body, block.level <= 1 ? TStyle::Heading1 : TStyle::Heading2, block.lines.front());
            break;
        case TBlockKind::Lines: AddBlock(body, TStyle::ReportLine, block.lines); break;
        case TBlockKind::Preselection: AddBlock(body, TStyle::Preselection, block.lines); break;
        case TBlockKind::Conclusion: AddBlock(body, TStyle::Conclusion, block.lines); break;
        case TBlockKind::Drawing: break;  // drawn in the other page formats only
        }
    }

    // The body is built first and wrapped afterwards, so the section properties can follow it as
    // the body's last element.
    std::string part(kXmlDeclaration);
    part += "<w:document xmlns:w=\"" + std::string(kMainNamespace) + "\" xmlns:r=\"" +
            std::string(kRelationshipsNamespace) + "\"><w:body>\n";
    // At 567 twentieths to the centimetre, 1134 gives the 2 cm margins, and 11906 by 16838 is the
    // 210 by 297 mm page.
    part += body;
    // A4 portrait (in twentieths of a point), 2 cm margins, the header and
    // the footer 1 cm from the edge.
    part +=
        "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/>"
        "<w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>"
        "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
        "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" "
        "w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>\n";
    return part + "</w:body></w:document>\n";
}

std::string TextRun(std::string_view text) {
    // Header and footer runs carry the body fonts, and their text passes through XmlText.
    return "<w:r><w:rPr>" + std::string(kBodyFonts) + "</w:rPr><w:t xml:space=\"preserve\">" + XmlText(text) +
           "</w:t></w:r>";
}

std::string FieldRun(std::string_view instruction) {
    // A simple field whose "1" is only the displayed result until the reading program updates the
    // field.
    return "<w:fldSimple w:instr=\" " + std::string(instruction) + " \">" + TextRun("1") + "</w:fldSimple>";
}

// "第 x 页 共 y 页", centred.
std::string FooterPart() {
    // The page number and page count are fields the word processor fills in between the three
    // kPageFooterParts texts, so the footer reads the same as PageFooterText's output.
    return std::string(kXmlDeclaration) + "<w:ftr xmlns:w=\"" + std::string(kMainNamespace) +
           "\"><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" + TextRun(kPageFooterParts[0]) + FieldRun("PAGE") +
           TextRun(kPageFooterParts[1]) + FieldRun("NUMPAGES") + TextRun(kPageFooterParts[2]) + "</w:p></w:ftr>\n";
}

// The project and "立柱计算书", centred over a rule.
std::string HeaderPart(const TReportLayout& layout) {
    // The bottom border of the header's single paragraph draws the rule under its text.
    return std::string(kXmlDeclaration) + "<w:hdr xmlns:w=\"" + std::string(kMainNamespace) +
           "\"><w:p><w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"1\" w:color=\"000000\"/>"
           "</w:pBdr><w:jc w:val=\"center\"/></w:pPr>" +
           TextRun(layout.header) + "</w:p></w:hdr>\n";
}

std::string StylesPart() {
    // The report's lines: single-spaced, no space between them, and none of
    // the automatic spacing and grid snapping that would move their columns.
    // (Word insists on the schema's order of the elements.)
    const std::string lineParagraph =
        "<w:pPr><w:autoSpaceDE w:val=\"0\"/><w:autoSpaceDN w:val=\"0\"/><w:snapToGrid w:val=\"0\"/>"
        "<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>";
    // customStyle is 0 for the three ids that name Word's built-in styles and 1 for all others;
    // basedOn defaults to Normal.
    const auto style = [](std::string_view id, std::string_view name, std::string_view paragraph, std::string_view run,
                          std::string_view basedOn = "Normal") {
        return "<w:style w:type=\"paragraph\" w:customStyle=\"" +
               std::string(id == "Heading1" || id == "Heading2" || id == "Title" ? "0" : "1") + "\" w:styleId=\"" +
               std::string(id) + "\"><w:name w:val=\"" + std::string(name) + "\"/><w:basedOn w:val=\"" +
               std::string(basedOn) + "\"/><w:qFormat/>" + std::string(paragraph) + "<w:rPr>" + std::string(run) +
               "</w:rPr></w:style>\n";
    };
    std::string part(kXmlDeclaration);
    part += "<w:styles xmlns:w=\"" + std::string(kMainNamespace) + "\">\n";
    // 10.5 pt (五号), the size of the report's other page formats.
    part += "<w:docDefaults><w:rPrDefault><w:rPr>" + std::string(kBodyFonts) +
            "<w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/><w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" "
            "w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"0\" "
            "w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>\n";
    // Normal is the default paragraph style and has no properties of its own, so its text takes
    // the document defaults: 10.5 pt (21 half-points), no space after, single line spacing.
    part +=
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
        "<w:qFormat/></w:style>\n";
    // 52 half-points is 26 pt; 2400 twentieths before the paragraph puts 120 pt of space above the
    // cover heading.
    part += style("Title", "Title",
                  "<w:pPr><w:spacing w:before=\"2400\" w:after=\"1200\"/><w:jc w:val=\"center\"/></w:pPr>",
                  std::string(kBodyFonts) + "<w:b/><w:bCs/><w:sz w:val=\"52\"/><w:szCs w:val=\"52\"/>");
    // 28 half-points is 14 pt, and the left indent of 2268 twentieths is 4 cm.
    part += style("CoverField", "Cover Field",
                  "<w:pPr><w:spacing w:before=\"0\" w:after=\"240\"/><w:ind w:left=\"2268\"/></w:pPr>",
                  std::string(kBodyFonts) + "<w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/>");
    // The report's section lines and numbered steps: its lines in bold.
    const std::string headingParagraph =
        "<w:autoSpaceDE w:val=\"0\"/><w:autoSpaceDN w:val=\"0\"/><w:snapToGrid w:val=\"0\"/>";
    // keepNext keeps a heading on the same page as the paragraph after it, and outline levels 0
    // and 1 make the two heading styles outline entries. 24 half-points is 12 pt.
    part += style("Heading1", "heading 1",
                  "<w:pPr><w:keepNext/>" + headingParagraph +
                      "<w:spacing w:before=\"240\" w:after=\"60\"/><w:outlineLvl w:val=\"0\"/></w:pPr>",
                  std::string(kLineFonts) + "<w:b/><w:bCs/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/>");
    part += style("Heading2", "heading 2",
                  "<w:pPr><w:keepNext/>" + headingParagraph +
                      "<w:spacing w:before=\"120\" w:after=\"0\"/><w:outlineLvl w:val=\"1\"/></w:pPr>",
                  std::string(kLineFonts) + "<w:b/><w:bCs/>");
    part += style("ReportLine", "Report Line", lineParagraph, kLineFonts);
    // These are based on ReportLine and have no paragraph properties of their own, so they inherit
    // its spacing and fonts and add only their colour.
    part += style("Preselection", "Preselection", "", "<w:color w:val=\"0000FF\"/>", "ReportLine");
    part += style("Conclusion", "Conclusion", "", "<w:color w:val=\"FF0000\"/>", "ReportLine");
    return part + "</w:styles>\n";
}

std::string SettingsPart() {
    // The default tab stop of 420 twentieths is 21 pt, the width of two 10.5 pt characters.
    return std::string(kXmlDeclaration) + "<w:settings xmlns:w=\"" + std::string(kMainNamespace) +
           "\"><w:defaultTabStop w:val=\"420\"/><w:characterSpacingControl w:val=\"doNotCompress\"/>"
           "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
           "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>\n";
}

std::string Relationship(std::string_view id, std::string_view type, std::string_view target) {
    return "<Relationship Id=\"" + std::string(id) + "\" Type=\"" + std::string(type) + "\" Target=\"" +
           std::string(target) + "\"/>";
}

// Every relationships part has this root. The ids inside are what other parts refer to, such as
// rIdHeader and rIdFooter in the document's section properties.
std::string Relationships(const std::string& relationships) {
    return std::string(kXmlDeclaration) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + relationships +
           "</Relationships>\n";
}

std::string ContentTypesPart() {
    // Each Override must name, with a leading slash, a part that RenderDocx puts in the package.
    // The .rels files and any other .xml file fall back to the two Default entries.
    const auto override = [](std::string_view part, std::string_view type) {
        return "<Override PartName=\"" + std::string(part) + "\" ContentType=\"" + std::string(type) + "\"/>";
    };
    const std::string wordml = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
    return std::string(kXmlDeclaration) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
           override("/word/document.xml", wordml + "document.main+xml") +
           override("/word/styles.xml", wordml + "styles+xml") +
           override("/word/settings.xml", wordml + "settings+xml") +
           override("/word/footer1.xml", wordml + "footer+xml") + override("/word/header1.xml", wordml + "header+xml") +
           override("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml") +
           override("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml") +
           "</Types>\n";
}

// The title, the engineer as author, and the document's date.
std::string CorePropertiesPart(const TReportDocument& document) {
    std::string part(kXmlDeclaration);
    part +=
        "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
    // The title comes from ReportLayout, as on the page formats. The appended time turns a date in
    // TodayText's form into a W3CDTF date-time at midnight UTC.
    part += "<dc:title>" + XmlText(ReportLayout(document).title) + "</dc:title>";
    if (!document.titleBlock.engineer.empty())
        part += "<dc:creator>" + XmlText(document.titleBlock.engineer) + "</dc:creator>";
    if (!document.date.empty())
        part +=
            "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + XmlText(document.date) + "T00:00:00Z</dcterms:created>";
    return part + "</cp:coreProperties>\n";
}

std::string AppPropertiesPart(const TReportDocument& document) {
    // Falls back to "Zantrel" when no program is set, as the cover does.
    return std::string(kXmlDeclaration) +
           "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
           "<Application>" +
           XmlText(document.program.empty() ? std::string("Zantrel") : document.program) +
           "</Application></Properties>\n";
}

}  // namespace

std::string RenderDocx(const TReportDocument& document) {
    const std::string officeDocument = std::string(kRelationshipsNamespace);
    // [Content_Types].xml is listed first. ReportLayout is built again for the header part and the
    // core properties from the same document, so those parts carry the same header and title as
    // the body.
    const std::vector<TZipEntry> entries{
        {"[Content_Types].xml", ContentTypesPart()},
        {"_rels/.rels",
         Relationships(Relationship("rId1", officeDocument + "/officeDocument", "word/document.xml") +
                       Relationship("rId2",
                                    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                                    "core-properties",
                                    "docProps/core.xml") +
                       Relationship("rId3", officeDocument + "/extended-properties", "docProps/app.xml"))},
        {"word/document.xml", DocumentPart(document)},
        {"word/_rels/document.xml.rels",
         Relationships(Relationship("rIdStyles", officeDocument + "/styles", "styles.xml") +
                       Relationship("rIdSettings", officeDocument + "/settings", "settings.xml") +
                       Relationship("rIdFooter", officeDocument + "/footer", "footer1.xml") +
                       Relationship("rIdHeader", officeDocument + "/header", "header1.xml"))},
        {"word/styles.xml", StylesPart()},
        {"word/settings.xml", SettingsPart()},
        {"word/footer1.xml", FooterPart()},
        {"word/header1.xml", HeaderPart(ReportLayout(document))},
        {"docProps/core.xml", CorePropertiesPart(document)},
        {"docProps/app.xml", AppPropertiesPart(document)},
    };
    return ZipArchive(entries);
}

}  // namespace zantrel
