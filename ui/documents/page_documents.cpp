/*
 * Renders report documents as ODF or PDF bytes through Qt's text layout, hands every other format
 * to the other renderers, and sets up a windowless Qt application for programs that have none.
 * Each of RenderOdf and RenderPdf fills a fresh QTextDocument with FillReportText: the ODF with
 * its drawings as images, written by Qt's "odf" writer and then passed through WithOdfPages; the
 * PDF with its drawings painted, laid on A4 pages by PrintReportPages into a QPdfWriter that
 * writes to a memory buffer. Without a QGuiApplication, EnsureGuiApplication must run before
 * either.
 */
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
#include "odf_pages.h"
#include "report_layout.h"
#include "report_pages.h"

namespace zantrel::ui {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Bytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString DocumentTitle(const TReportDocument& document) { return FromUtf8(ReportLayout(document).title); }

}  // namespace

void LayOutDocument(QTextDocument& text, const TReportDocument& document) {
    FillReportText(text, document, TDrawingForm::Painted);
}

std::string RenderOdf(const TReportDocument& document) {
    QTextDocument text;
    FillReportText(text, document, TDrawingForm::Image);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    // A failed write throws rather than handing on whatever the buffer holds.
    if (!writer.write(&text)) throw std::runtime_error("the ODF document could not be made");
    return WithOdfPages(Bytes(buffer.data()), document);
}

std::string RenderPdf(const TReportDocument& document) {
    QTextDocument text;
    LayOutDocument(text, document);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // No margins here: PrintReportPages draws its own 2 cm margins, the header and the footer
        // on the full sheet.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        // PrintReportPages measures in the device's logical dots: at 300 dpi, 1 cm is 300 / 2.54 ≈
        // 118 dots, so a 2 cm margin is about 236 dots.
        writer.setResolution(300);
        writer.setTitle(DocumentTitle(document));
        // A document without a program name is credited to "Zantrel".
        writer.setCreator(FromUtf8(document.program.empty() ? std::string("Zantrel") : document.program));
        PrintReportPages(text, writer, document);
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

// std::call_once makes only the first call do the work; callers on other threads wait until it has
// finished.
void EnsureGuiApplication() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Where an application already exists, as in the window, none is made and Qt's message
        // handler is left untouched.
        if (QCoreApplication::instance()) return;
        // The tool's messages are its own: Qt's notes about the desktop it
        // runs without (no XDG_RUNTIME_DIR and the like) are not for its users.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            // Only critical and fatal messages reach stderr; debug, info and warning messages are
            // dropped.
            if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        // Static, because QGuiApplication keeps argc and argv and they must outlive it; "-platform
        // offscreen" selects the offscreen platform plugin.
        static int argc = 3;
        static char name[] = "zantrel-cli", option[] = "-platform", platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        // Held in a static, the application lives until the program exits.
        static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(argc, argv);
    });
}

}  // namespace zantrel::ui
