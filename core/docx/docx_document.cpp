#include "docx_document.h"

#include <string_view>
#include <vector>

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
enum class TStyle { Heading1, Heading2, TitleBlock, ReportLine, Preselection, Conclusion };

struct TStyleInfo {
    std::string_view id;
    std::string_view fonts;
};

TStyleInfo StyleInfo(TStyle style) {
    switch (style) {
    case TStyle::Heading1: return {"Heading1", kBodyFonts};
    case TStyle::Heading2: return {"Heading2", kLineFonts};
    case TStyle::TitleBlock: return {"TitleBlock", kBodyFonts};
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
    if (!text.empty()) {
        body += "<w:r><w:rPr>";
        body += info.fonts;
        body += "</w:rPr><w:t xml:space=\"preserve\">";
        body += XmlText(text);
        body += "</w:t></w:r>";
    }
    body += "</w:p>\n";
}

// A report line that names a section: "[基本信息]".
bool IsSectionLine(std::string_view line) { return line.size() > 2 && line.front() == '[' && line.back() == ']'; }

void AddBlock(std::string& body, TStyle style, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        AddParagraph(body, style == TStyle::ReportLine && IsSectionLine(lines[i]) ? TStyle::Heading2 : style, lines[i],
                     last);
    }
}

std::string DocumentTitle(const TReportDocument& document) {
    std::string title = "计算书";
    if (!document.titleBlock.location.empty()) title += " " + document.titleBlock.location;
    return title;
}

std::string DocumentPart(const TReportDocument& document) {
    std::string body;
    AddParagraph(body, TStyle::Heading1, DocumentTitle(document));
    AddBlock(body, TStyle::TitleBlock, TitleBlockLines(document));
    if (!document.preselection.empty()) AddBlock(body, TStyle::Preselection, document.preselection);
    AddBlock(body, TStyle::ReportLine, document.report);
    std::vector<std::string> conclusion = document.conclusion;
    if (!document.suggestion.empty()) conclusion.push_back(document.suggestion);
    AddBlock(body, TStyle::Conclusion, conclusion);

    std::string part(kXmlDeclaration);
    part += "<w:document xmlns:w=\"" + std::string(kMainNamespace) + "\" xmlns:r=\"" +
            std::string(kRelationshipsNamespace) + "\"><w:body>\n";
    part += body;
    // A4 portrait (in twentieths of a point), 2 cm margins, the footer 1 cm up.
    part +=
        "<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>"
        "<w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
        "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" "
        "w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>\n";
    return part + "</w:body></w:document>\n";
}

std::string TextRun(std::string_view text) {
    return "<w:r><w:rPr>" + std::string(kBodyFonts) + "</w:rPr><w:t xml:space=\"preserve\">" + XmlText(text) +
           "</w:t></w:r>";
}

std::string FieldRun(std::string_view instruction) {
    return "<w:fldSimple w:instr=\" " + std::string(instruction) + " \">" + TextRun("1") + "</w:fldSimple>";
}

// "第 x 页 共 y 页", centred.
std::string FooterPart() {
    return std::string(kXmlDeclaration) + "<w:ftr xmlns:w=\"" + std::string(kMainNamespace) +
           "\"><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" + TextRun("第 ") + FieldRun("PAGE") + TextRun(" 页 共 ") +
           FieldRun("NUMPAGES") + TextRun(" 页") + "</w:p></w:ftr>\n";
}

std::string StylesPart() {
    // The report's lines: single-spaced, no space between them, and none of
    // the automatic spacing and grid snapping that would move their columns.
    // (Word insists on the schema's order of the elements.)
    const std::string lineParagraph =
        "<w:pPr><w:autoSpaceDE w:val=\"0\"/><w:autoSpaceDN w:val=\"0\"/><w:snapToGrid w:val=\"0\"/>"
        "<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>";
    const auto style = [](std::string_view id, std::string_view name, std::string_view paragraph, std::string_view run,
                          std::string_view basedOn = "Normal") {
        return "<w:style w:type=\"paragraph\" w:customStyle=\"" +
               std::string(id == "Heading1" || id == "Heading2" ? "0" : "1") + "\" w:styleId=\"" + std::string(id) +
               "\"><w:name w:val=\"" + std::string(name) + "\"/><w:basedOn w:val=\"" + std::string(basedOn) +
               "\"/><w:qFormat/>" + std::string(paragraph) + "<w:rPr>" + std::string(run) + "</w:rPr></w:style>\n";
    };
    std::string part(kXmlDeclaration);
    part += "<w:styles xmlns:w=\"" + std::string(kMainNamespace) + "\">\n";
    // 10.5 pt (五号), the size of the report's other page formats.
    part += "<w:docDefaults><w:rPrDefault><w:rPr>" + std::string(kBodyFonts) +
            "<w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/><w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" "
            "w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"0\" "
            "w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>\n";
    part +=
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
        "<w:qFormat/></w:style>\n";
    part += style("Heading1", "heading 1",
                  "<w:pPr><w:keepNext/><w:spacing w:before=\"0\" w:after=\"240\"/><w:jc w:val=\"center\"/>"
                  "<w:outlineLvl w:val=\"0\"/></w:pPr>",
                  std::string(kBodyFonts) + "<w:b/><w:bCs/><w:sz w:val=\"32\"/><w:szCs w:val=\"32\"/>");
    part +=
        style("Heading2", "heading 2",
              "<w:pPr><w:keepNext/><w:autoSpaceDE w:val=\"0\"/><w:autoSpaceDN w:val=\"0\"/>"
              "<w:snapToGrid w:val=\"0\"/><w:spacing w:before=\"0\" w:after=\"0\"/><w:outlineLvl w:val=\"1\"/></w:pPr>",
              std::string(kLineFonts) + "<w:b/><w:bCs/>");
    part += style("TitleBlock", "Title Block", "", kBodyFonts);
    part += style("ReportLine", "Report Line", lineParagraph, kLineFonts);
    part += style("Preselection", "Preselection", "", "<w:color w:val=\"0000FF\"/>", "ReportLine");
    part += style("Conclusion", "Conclusion", "", "<w:color w:val=\"FF0000\"/>", "ReportLine");
    return part + "</w:styles>\n";
}

std::string SettingsPart() {
    return std::string(kXmlDeclaration) + "<w:settings xmlns:w=\"" + std::string(kMainNamespace) +
           "\"><w:defaultTabStop w:val=\"420\"/><w:characterSpacingControl w:val=\"doNotCompress\"/>"
           "<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
           "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>\n";
}

std::string Relationship(std::string_view id, std::string_view type, std::string_view target) {
    return "<Relationship Id=\"" + std::string(id) + "\" Type=\"" + std::string(type) + "\" Target=\"" +
           std::string(target) + "\"/>";
}

std::string Relationships(const std::string& relationships) {
    return std::string(kXmlDeclaration) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + relationships +
           "</Relationships>\n";
}

std::string ContentTypesPart() {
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
           override("/word/footer1.xml", wordml + "footer+xml") +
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
    part += "<dc:title>" + XmlText(DocumentTitle(document)) + "</dc:title>";
    if (!document.titleBlock.engineer.empty())
        part += "<dc:creator>" + XmlText(document.titleBlock.engineer) + "</dc:creator>";
    if (!document.date.empty())
        part +=
            "<dcterms:created xsi:type=\"dcterms:W3CDTF\">" + XmlText(document.date) + "T00:00:00Z</dcterms:created>";
    return part + "</cp:coreProperties>\n";
}

std::string AppPropertiesPart(const TReportDocument& document) {
    return std::string(kXmlDeclaration) +
           "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
           "<Application>" +
           XmlText(document.program.empty() ? std::string("Zantrel") : document.program) +
           "</Application></Properties>\n";
}

}  // namespace

std::string RenderDocx(const TReportDocument& document) {
    const std::string officeDocument = std::string(kRelationshipsNamespace);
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
                       Relationship("rIdFooter", officeDocument + "/footer", "footer1.xml"))},
        {"word/styles.xml", StylesPart()},
        {"word/settings.xml", SettingsPart()},
        {"word/footer1.xml", FooterPart()},
        {"docProps/core.xml", CorePropertiesPart(document)},
        {"docProps/app.xml", AppPropertiesPart(document)},
    };
    return ZipArchive(entries);
}

}  // namespace zantrel
