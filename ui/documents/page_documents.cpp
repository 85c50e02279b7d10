#include "page_documents.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "docx_document.h"

namespace zantrel::ui {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Bytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString DocumentTitle(const TReportDocument& document) {
    QString title = QStringLiteral("计算书");
    if (!document.titleBlock.location.empty()) title += QLatin1Char(' ') + FromUtf8(document.titleBlock.location);
    return title;
}

}  // namespace

void LayOutDocument(QTextDocument& text, const TReportDocument& document) {
    // AR PL UMing is the Song face the window shows the report in; its Latin
    // letters are half as wide as its Chinese characters.
    QFont font;
    font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"), QStringLiteral("SimSun"),
                      QStringLiteral("宋体")});
    font.setPointSizeF(10.5);
    text.setDefaultFont(font);
    text.setMetaInformation(QTextDocument::DocumentTitle, DocumentTitle(document));
    text.setHtml(FromUtf8(RenderHtml(document)));
}

std::string RenderOdf(const TReportDocument& document) {
    QTextDocument text;
    LayOutDocument(text, document);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&text)) throw std::runtime_error("the ODF document could not be made");
    return Bytes(buffer.data());
}

std::string RenderPdf(const TReportDocument& document) {
    QTextDocument text;
    LayOutDocument(text, document);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(300);
        writer.setTitle(DocumentTitle(document));
        writer.setCreator(FromUtf8(document.program.empty() ? std::string("Zantrel") : document.program));
        // With no page size of its own the text is paginated on the writer's
        // pages, 2 cm in from each edge, with the page number at the foot.
        text.print(&writer);
    }
    return Bytes(buffer.data());
}

std::string RenderAnyDocument(const TReportDocument& document, TDocumentFormat format) {
    switch (format) {
    case TDocumentFormat::Odf: return RenderOdf(document);
    case TDocumentFormat::Pdf: return RenderPdf(document);
    case TDocumentFormat::Docx: return RenderDocx(document);
    default: return RenderDocument(document, format);
    }
}

void EnsureGuiApplication() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QCoreApplication::instance()) return;
        // The tool's messages are its own: Qt's notes about the desktop it
        // runs without (no XDG_RUNTIME_DIR and the like) are not for its users.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        static int argc = 3;
        static char name[] = "zantrel-cli", option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
    });
}

}  // namespace zantrel::ui
