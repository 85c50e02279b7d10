/*
 * Checks how a finished calculation becomes a document. FinishedDocument runs a window's Calculate
 * and copies its memos into a TReportDocument. The tests then compare RenderHtml, ReportLayout and
 * RenderPlainText output with the expected text and blocks. PageText and Tagged read a rendered
 * page back as a reader would, so the HTML tests compare visible text and heading tags instead of
 * whole markup. The format tests tie format names, file extensions and dialog filters together,
 * and expect RenderDocument to throw std::invalid_argument for Pdf.
 */
#include "report_document.h"

#include <gtest/gtest.h>

#include "memory_window.h"
#include "report_layout.h"
#include "window_texts.h"

namespace zantrel {
namespace {

// The window's document after Calculate with the initial inputs, a
// pre-selection, a title block, and characters HTML must escape.
TReportDocument FinishedDocument() {
    // Preselect runs on the same session before Calculate, so the preselection and the report come
    // from one set of inputs. ThrowIfFailed stops the test at once if the calculation fails,
    // instead of rendering empty memos.
    TMemoryWindow window;
    TDesignSession session;
    // The material text holds <, >, & and double quotes, each of which the HTML test expects
    // written as an entity.
    window.TypeMaterial("<6063> & \"T5\"");
    window.Preselect(session);
    window.Calculate(session).ThrowIfFailed();
    TReportDocument document;
    document.report = window.Report().LinesCopy();
    document.conclusion = window.Conclusion().LinesCopy();
    // The suggestion is one string for the first multi-span box ticked and the second not, not a
    // list of memo lines.
    document.suggestion = MultiSpanBoxesText({true, false});
    document.preselection = window.Preselection().LinesCopy();
    document.program = "Zantrel 1.0.0";
    document.date = "2026-12-17";
    document.titleBlock = {"某幕墙工程", "立柱 A-3", ""};
    // The model name ends up inside the cover's content line, in the brackets after the fixed
    // description.
    document.model = "简支梁";
    return document;
}

// What a browser shows of a page: the text between the tags, entities read.
std::vector<std::string> PageText(const std::string& page) {
    // Keeps the text strictly between the tags: the start skips the six characters of "<body>" and
    // the length runs to "</body>". Both tags must be in the page.
    const std::string body = page.substr(page.find("<body>") + 6, page.find("</body>") - page.find("<body>") - 6);
    std::string text;
    // One pass turns the body into text: tags are dropped, entities are decoded, block ends become
    // newlines and cell ends become '|'.
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '<') {
            const std::size_t end = body.find('>', i);
            const std::string tag = body.substr(i, end - i + 1);
            // A five-character tag with 'h' at index 2 is a closing heading such as "</h2>" or
            // "</h3>". Each closing cell adds '|', so a row with the cells "计算", "" and "" reads
            // "计算|||".
            if (tag == "</p>" || tag == "</pre>" || tag == "</tr>" || (tag.size() == 5 && tag[2] == 'h'))
                text += '\n';
            else if (tag == "</th>" || tag == "</td>")
                text += '|';
            // Jumps to the '>' so the loop's ++i resumes after the tag.
            i = end;
        } else if (body[i] == '&') {
            const std::size_t end = body.find(';', i);
            const std::string entity = body.substr(i, end - i + 1);
            // Only &amp;, &lt; and &gt; are told apart; any other entity, &quot; among them, reads
            // as a double quote.
            text += entity == "&amp;" ? "&" : entity == "&lt;" ? "<" : entity == "&gt;" ? ">" : "\"";
            i = end;
        } else if (body[i] != '\n' || (!text.empty() && text.back() != '\n')) {
            text += body[i];
        }
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on '\n' and skips empty pieces; text after the last newline is not returned, so only
    // lines closed by a block end count.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        if (end > start) lines.push_back(text.substr(start, end - start));
    return lines;
}

// The tags of a kind in a page, their text as it stands: "<h2>".
std::vector<std::string> Tagged(const std::string& page, const std::string& tag) {
    std::vector<std::string> texts;
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    // Each search starts one past the previous opening tag; the text runs to the next closing tag
    // of that kind, with entities left as written.
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        const std::size_t from = at + open.size();
        texts.push_back(page.substr(from, page.find(close, from) - from));
    }
    return texts;
}

TEST(HtmlDocument, CoverThenEveryLineOfTheMemosAsTheyStand) {
    const TReportDocument document = FinishedDocument();
    // The visible page starts with the cover: the title, then label and value rows, then a
    // signature table whose header row begins with an empty cell and whose three role rows are
    // blank. The preselection section heading follows.
    std::vector<std::string> expected = {"计算书",
                                         "计算程序：|Zantrel 1.0.0|",
                                         "工程名称：|某幕墙工程|",
                                         "计算内容：|幕墙立柱强度及挠度验算（简支梁）|",
                                         "立柱编号/位置：|立柱 A-3|",
                                         "日期：|2026-12-17|",
                                         "|姓名|日期|",
                                         "计算|||",
                                         "校对|||",
                                         "审核|||",
                                         "[截面预选]"};
    // The memos must appear unchanged and in this order: preselection, report, conclusion, then
    // the single suggestion line.
    expected.insert(expected.end(), document.preselection.begin(), document.preselection.end());
    expected.insert(expected.end(), document.report.begin(), document.report.end());
    expected.insert(expected.end(), document.conclusion.begin(), document.conclusion.end());
    expected.push_back(document.suggestion);
    const std::string page = RenderHtml(document);
    EXPECT_EQ(PageText(page), expected);
    // This searches the raw page to prove the material line was escaped; PageText decodes
    // entities, so it could not tell.
    EXPECT_NE(page.find("5、立柱材质：&lt;6063&gt; &amp; &quot;T5&quot;"), std::string::npos);
    // The sections and the calculation's steps are headings; the page header
    // and "第 x 页 共 y 页" are the printed page's.
    EXPECT_EQ(Tagged(page, "h2"),
              (std::vector<std::string>{"[截面预选]", "[基本信息]", "[荷载信息]", "[立柱截面特性]", "[计算]"}));
    // Only the report's numbered calculation steps become h3; numbered header lines such as the
    // material line stay plain text.
    EXPECT_EQ(Tagged(page, "h3"), (std::vector<std::string>{"1、轴力N的计算：", "2、水平合力作用下弯矩M的计算：",
                                                            "3、强度校核......6.3.7[JGJ 102—2003]",
                                                            "4、挠度校核......6.3.10[JGJ 102—2003]"}));
    // The running header joins the project name and the document title. The footer is built from
    // the CSS paged-media counters page and pages.
    EXPECT_NE(page.find("@top-center { content: \"某幕墙工程  立柱计算书\";"), std::string::npos);
    EXPECT_NE(page.find("@bottom-center { content: \"第 \" counter(page) \" 页 共 \" counter(pages) \" 页\";"),
              std::string::npos);
}

// The parts a calculation may add: the site's loads as a section of their
// own ahead of the report, the section's source under its properties, the
// drawings after the report; plain text keeps the derivation ahead of the
// report's lines, as the tool has always printed it.
TEST(ReportLayout, SiteLoadsSectionSourceAndDrawingsFindTheirPlaces) {
    // A document built by hand, with no window, and with every optional part set: site loads, a
    // section source and one drawing.
    TReportDocument document;
    document.siteLoads = {"[荷载计算]", "1、风荷载标准值wk......8.1.1[GB 50009—2012]", "1.1、基本风压w0：0.45KN/m^2",
                          "    Wk=1.321KN/m^2"};
    document.report = {"Zantrel", "[立柱截面特性]", "1、Ix：100cm^4", "[计算]", "1、荷载计算：", "1.1、q"};
    document.conclusion = {"结论：", "挠度满足!"};
    document.sectionSource = "截面：RT 60x120x3（generic-aluminium-tubes.csv）";
    TDrawing drawing;
    drawing.width = 20;
    drawing.height = 10;
    drawing.labels.push_back({{1, 8}, "4.85", TInk::Reaction, TAnchor::Start, 8});
    // The caption holds < and > so the HTML check below can see them escaped in the caption
    // paragraph.
    document.drawings.push_back({"图1 弯矩图 <M>", drawing});

    struct TExpected {
        TBlockKind kind;
        int level;
        std::vector<std::string> lines;
    };
    // The site-load lines become a level-1 heading, a level-2 heading for the numbered step and a
    // Lines block for the rest. The report's first line stands alone ahead of its first section,
    // and the section source opens the properties block. A "[计算简图]" heading and the drawing come
    // after the calculation and before the conclusion.
    const std::vector<TExpected> expected{
        {TBlockKind::Heading, 1, {"[荷载计算]"}},
        {TBlockKind::Heading, 2, {"1、风荷载标准值wk......8.1.1[GB 50009—2012]"}},
        {TBlockKind::Lines, 0, {"1.1、基本风压w0：0.45KN/m^2", "    Wk=1.321KN/m^2"}},
        {TBlockKind::Lines, 0, {"Zantrel"}},
        {TBlockKind::Heading, 1, {"[立柱截面特性]"}},
        {TBlockKind::Lines, 0, {document.sectionSource, "1、Ix：100cm^4"}},
        {TBlockKind::Heading, 1, {"[计算]"}},
        {TBlockKind::Heading, 2, {"1、荷载计算："}},
        {TBlockKind::Lines, 0, {"1.1、q"}},
        {TBlockKind::Heading, 1, {"[计算简图]"}},
        {TBlockKind::Drawing, 0, {"图1 弯矩图 <M>"}},
        {TBlockKind::Conclusion, 0, {"结论：", "挠度满足!"}},
    };
    const TReportLayout layout = ReportLayout(document);
    // The ASSERT stops the test on a count mismatch, so the loop below never indexes past
    // layout.blocks.
    ASSERT_EQ(layout.blocks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Streaming i into each failure names the block that differs.
        EXPECT_EQ(layout.blocks[i].kind, expected[i].kind) << i;
        EXPECT_EQ(layout.blocks[i].level, expected[i].level) << i;
        EXPECT_EQ(layout.blocks[i].lines, expected[i].lines) << i;
    }
    // No project: the header names the document alone; the cover leaves the
    // fields and the signatures blank for a pen.
    EXPECT_EQ(layout.header, "立柱计算书");
    // With no title block, the second cover field's value cell stays empty.
    EXPECT_EQ(layout.cover.fields[1][1], "");
    EXPECT_EQ(layout.cover.signatures[0].date, "");

    const std::string page = RenderHtml(document);
    // Drawings are written inline as SVG inside a div of class drawing, and the caption paragraph
    // follows the closing div directly.
    EXPECT_NE(page.find("<div class=\"drawing\"><svg xmlns="), std::string::npos);
    EXPECT_NE(page.find(">4.85</text></svg></div>\n<p class=\"caption\">图1 弯矩图 &lt;M&gt;</p>"), std::string::npos);
    // With THtmlDrawings::Placeholders no SVG is written; each drawing becomes a paragraph holding
    // DrawingPlaceholder of its index, starting at 0.
    const std::string placeholders = RenderHtml(document, THtmlDrawings::Placeholders);
    EXPECT_EQ(placeholders.find("<svg"), std::string::npos);
    EXPECT_NE(placeholders.find("<p>" + DrawingPlaceholder(0) + "</p>"), std::string::npos);

    // Plain text keeps the site-load lines first but has no section source, no drawing heading and
    // no caption. An empty line separates the report from the conclusion.
    EXPECT_EQ(RenderPlainText(document),
              "[荷载计算]\n1、风荷载标准值wk......8.1.1[GB 50009—2012]\n1.1、基本风压w0：0.45KN/m^2\n    "
              "Wk=1.321KN/"
              "m^2\nZantrel\n[立柱截面特性]\n1、Ix：100cm^4\n[计算]\n1、荷载计算：\n1.1、q\n\n结论：\n挠度满足!\n");
}

// The page number comes first and the page count second.
TEST(ReportLayout, PageFooter) { EXPECT_EQ(PageFooterText(2, 15), "第 2 页 共 15 页"); }

TEST(DocumentFormats, NamesAndExtensionsAgree) {
    // Each name must parse, and its extension must map back to the same format. The dot in the
    // directory "a.b" shows that only the file name's extension counts.
    for (const char* name : {"txt", "md", "html", "odt", "pdf", "docx"}) {
        const auto format = DocumentFormatOfName(name);
        ASSERT_TRUE(format) << name;
        EXPECT_EQ(DocumentFormatOfFileName("a.b/M-01" + std::string(DocumentExtension(*format))), format);
    }
    // Extensions match without regard to case, and ".htm" is accepted for Html. No extension and
    // ".doc" both give nullopt.
    EXPECT_EQ(DocumentFormatOfFileName("计算书.PDF"), TDocumentFormat::Pdf);
    EXPECT_EQ(DocumentFormatOfFileName("a.htm"), TDocumentFormat::Html);
    EXPECT_EQ(DocumentFormatOfFileName("report"), std::nullopt);
    EXPECT_EQ(DocumentFormatOfFileName("report.doc"), std::nullopt);
    EXPECT_EQ(DocumentFormatOfFileName("计算书.DOCX"), TDocumentFormat::Docx);
    // Pdf is a known format, yet RenderDocument throws std::invalid_argument for it.
    EXPECT_THROW(RenderDocument(FinishedDocument(), TDocumentFormat::Pdf), std::invalid_argument);
}

// The formats as the tool's messages and the window's save dialog list them.
TEST(DocumentFormats, ListedInTheToolsOrderAndTheDialogs) {
    // The argument is the prefix written before each name. The default order is the tool's; the
    // Dialog order starts with pdf.
    EXPECT_EQ(DocumentFormatList(""), "txt, md, html, odt, pdf or docx");
    EXPECT_EQ(DocumentFormatList(".", TDocumentFormatOrder::Dialog), ".pdf, .odt, .html, .txt, .md or .docx");
    std::vector<std::string> filters;
    // The dialog's filters follow the Dialog order, and the HTML filter lists both of its
    // extensions.
    for (const auto& info : DialogDocumentFormats()) filters.emplace_back(info.filter);
    EXPECT_EQ(filters, (std::vector<std::string>{"PDF 文档 (*.pdf)", "ODF 文本文档 (*.odt)", "HTML 网页 (*.html *.htm)",
                                                 "纯文本 (*.txt)", "Markdown (*.md)", "Word 文档 (*.docx)"}));
    // The long "Markdown" extension maps to Markdown as well.
    EXPECT_EQ(DocumentFormatOfFileName("a.Markdown"), TDocumentFormat::Markdown);
}

}  // namespace
}  // namespace zantrel
