#include "report_document.h"

#include <gtest/gtest.h>

#include "memory_window.h"
#include "window_texts.h"

namespace zantrel {
namespace {

// The window's document after Calculate with the initial inputs, a
// pre-selection, a title block, and characters HTML must escape.
TReportDocument FinishedDocument() {
    TMemoryWindow window;
    TDesignSession session;
    window.TypeMaterial("<6063> & \"T5\"");
    window.Preselect(session);
    window.Calculate(session).ThrowIfFailed();
    TReportDocument document;
    document.report = window.Report().LinesCopy();
    document.conclusion = window.Conclusion().LinesCopy();
    document.suggestion = MultiSpanBoxesText({true, false});
    document.preselection = window.Preselection().LinesCopy();
    document.program = "Zantrel 1.0.0";
    document.date = "2026-12-17";
    document.titleBlock = {"某幕墙工程", "立柱 A-3", ""};
    return document;
}

// What a browser shows of a page: the text between the tags, entities read.
std::vector<std::string> PageText(const std::string& page) {
    const std::string body = page.substr(page.find("<body>") + 6, page.find("</body>") - page.find("<body>") - 6);
    std::string text;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '<') {
            const std::size_t end = body.find('>', i);
            if (body.compare(i, 4, "</p>") == 0 || body.compare(i, 6, "</pre>") == 0) text += '\n';
            i = end;
        } else if (body[i] == '&') {
            const std::size_t end = body.find(';', i);
            const std::string entity = body.substr(i, end - i + 1);
            text += entity == "&amp;" ? "&" : entity == "&lt;" ? "<" : entity == "&gt;" ? ">" : "\"";
            i = end;
        } else if (body[i] != '\n' || (!text.empty() && text.back() != '\n')) {
            text += body[i];
        }
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(HtmlDocument, ShowsTheTitleBlockThenEveryLineOfTheMemosAsTheyStand) {
    const TReportDocument document = FinishedDocument();
    std::vector<std::string> expected = {"计算程序：Zantrel 1.0.0", "日期：2026-12-17", "工程名称：某幕墙工程",
                                         "立柱编号/位置：立柱 A-3"};
    expected.insert(expected.end(), document.preselection.begin(), document.preselection.end());
    expected.insert(expected.end(), document.report.begin(), document.report.end());
    expected.insert(expected.end(), document.conclusion.begin(), document.conclusion.end());
    expected.push_back(document.suggestion);
    EXPECT_EQ(PageText(RenderHtml(document)), expected);
    EXPECT_NE(RenderHtml(document).find("5、立柱材质：&lt;6063&gt; &amp; &quot;T5&quot;"), std::string::npos);
}

TEST(DocumentFormats, NamesAndExtensionsAgree) {
    for (const char* name : {"txt", "md", "html", "odt", "pdf", "docx"}) {
        const auto format = DocumentFormatOfName(name);
        ASSERT_TRUE(format) << name;
        EXPECT_EQ(DocumentFormatOfFileName("a.b/M-01" + std::string(DocumentExtension(*format))), format);
    }
    EXPECT_EQ(DocumentFormatOfFileName("计算书.PDF"), TDocumentFormat::Pdf);
    EXPECT_EQ(DocumentFormatOfFileName("a.htm"), TDocumentFormat::Html);
    EXPECT_EQ(DocumentFormatOfFileName("report"), std::nullopt);
    EXPECT_EQ(DocumentFormatOfFileName("report.doc"), std::nullopt);
    EXPECT_EQ(DocumentFormatOfFileName("计算书.DOCX"), TDocumentFormat::Docx);
    EXPECT_THROW(RenderDocument(FinishedDocument(), TDocumentFormat::Pdf), std::invalid_argument);
}

// The formats as the tool's messages and the window's save dialog list them.
TEST(DocumentFormats, ListedInTheToolsOrderAndTheDialogs) {
    EXPECT_EQ(DocumentFormatList(""), "txt, md, html, odt, pdf or docx");
    EXPECT_EQ(DocumentFormatList(".", TDocumentFormatOrder::Dialog), ".pdf, .odt, .html, .txt, .md or .docx");
    std::vector<std::string> filters;
    for (const auto& info : DialogDocumentFormats()) filters.emplace_back(info.filter);
    EXPECT_EQ(filters, (std::vector<std::string>{"PDF 文档 (*.pdf)", "ODF 文本文档 (*.odt)", "HTML 网页 (*.html *.htm)",
                                                 "纯文本 (*.txt)", "Markdown (*.md)", "Word 文档 (*.docx)"}));
    EXPECT_EQ(DocumentFormatOfFileName("a.Markdown"), TDocumentFormat::Markdown);
}

}  // namespace
}  // namespace zantrel
