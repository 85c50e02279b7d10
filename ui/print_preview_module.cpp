// The print module's one function: Qt's preview dialog on an A4 portrait
// printer at high resolution, the pages as the PDF has them (header, footer).

#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "page_documents.h"
#include "print_preview.h"
#include "report_pages.h"

namespace {

void Preview(QWidget* parent, const zantrel::TReportDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("打印预览"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&document](QPrinter* target) {
        QTextDocument text;
        zantrel::ui::LayOutDocument(text, document);
        zantrel::ui::PrintReportPages(text, *target, document);
    });
    preview.exec();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const zantrel::ui::TPrintPreviewModule*
zantrel_print_preview_module() {
    static const zantrel::ui::TPrintPreviewModule module{&Preview};
    return &module;
}
