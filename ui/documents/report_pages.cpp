#include "report_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

#include <cmath>
#include <vector>

#include "drawing_painter.h"
#include "report_layout.h"

namespace zantrel::ui {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The dots per inch the text is laid out at: its paint device's, else the
// screen's 96.
double LayoutDpi(const QTextDocument* text) {
    const QPaintDevice* device = text->documentLayout()->paintDevice();
    return device ? device->logicalDpiY() : 96.0;
}

constexpr int kDrawingObjectType = QTextFormat::UserObject + 1;
constexpr int kDrawingIndex = QTextFormat::UserProperty + 1;

// A drawing in the text, painted as vectors at its size in points (narrowed
// to the page's width when it is wider).
class TDrawingObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    TDrawingObject(std::vector<TDrawing> drawings, QObject* parent) : QObject(parent), drawings_(std::move(drawings)) {}

    QSizeF intrinsicSize(QTextDocument* text, int, const QTextFormat& format) override {
        const TDrawing& d = Drawing(format);
        const double scale = LayoutDpi(text) / 72;
        QSizeF size(d.width * scale, d.height * scale);
        const double width = text->pageSize().width() > 0 ? text->pageSize().width() - 2 * text->documentMargin() : 0;
        if (width > 0 && size.width() > width) size *= width / size.width();
        return size;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override {
        PaintDrawing(*painter, Drawing(format), rect);
    }

private:
    const TDrawing& Drawing(const QTextFormat& format) const {
        return drawings_.at(static_cast<std::size_t>(format.intProperty(kDrawingIndex)));
    }
    std::vector<TDrawing> drawings_;
};

// A drawing as an image, 3 pixels a point on white.
QImage DrawingImage(const TDrawing& drawing) {
    constexpr int kPixelsPerPoint = 3;
    QImage image(static_cast<int>(std::ceil(drawing.width * kPixelsPerPoint)),
                 static_cast<int>(std::ceil(drawing.height * kPixelsPerPoint)), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(static_cast<int>(kPixelsPerPoint * 72 / 0.0254));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintDrawing(painter, drawing, QRectF(0, 0, image.width(), image.height()));
    return image;
}

}  // namespace

void FillReportText(QTextDocument& text, const TReportDocument& document, TDrawingForm form) {
    // AR PL UMing is the Song face the window shows the report in; its Latin
    // letters are half as wide as its Chinese characters.
    QFont font;
    font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"), QStringLiteral("SimSun"),
                      QStringLiteral("宋体")});
    font.setPointSizeF(10.5);
    text.setDefaultFont(font);
    text.setMetaInformation(QTextDocument::DocumentTitle, FromUtf8(ReportLayout(document).title));
    text.setHtml(FromUtf8(RenderHtml(document, THtmlDrawings::Placeholders)));
    if (document.drawings.empty()) return;

    std::vector<TDrawing> drawings;
    for (const TDocumentDrawing& d : document.drawings) drawings.push_back(d.drawing);
    if (form == TDrawingForm::Painted)
        text.documentLayout()->registerHandler(kDrawingObjectType, new TDrawingObject(drawings, &text));
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        QTextCursor found = text.find(FromUtf8(DrawingPlaceholder(i)));
        if (found.isNull()) continue;
        if (form == TDrawingForm::Painted) {
            QTextCharFormat object;
            object.setObjectType(kDrawingObjectType);
            object.setProperty(kDrawingIndex, static_cast<int>(i));
            found.insertText(QString(QChar::ObjectReplacementCharacter), object);
        } else {
            const QString name = QStringLiteral("drawing-%1.png").arg(i);
            const QImage image = DrawingImage(drawings[i]);
            text.addResource(QTextDocument::ImageResource, QUrl(name), image);
            QTextImageFormat picture;
            picture.setName(name);
            // Its size in points, as the page measures it.
            picture.setWidth(drawings[i].width * LayoutDpi(&text) / 72);
            picture.setHeight(drawings[i].height * LayoutDpi(&text) / 72);
            found.insertImage(picture);
        }
    }
}

void PrintReportPages(QTextDocument& text, QPagedPaintDevice& device, const TReportDocument& document) {
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    text.documentLayout()->setPaintDevice(&device);
    const double dpi = device.logicalDpiY();
    const double cm = dpi / 2.54;
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    // The text between 2 cm margins, the header and the footer 1 cm from the edge.
    const QRectF body = paper.adjusted(2 * cm, 2 * cm, -2 * cm, -2 * cm);
    text.setPageSize(body.size());
    text.setDocumentMargin(0);
    const int pages = text.pageCount();
    const QString header = FromUtf8(ReportLayout(document).header);

    QPainter painter(&device);
    QFont small = text.defaultFont();
    small.setPointSizeF(9);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) device.newPage();
        painter.save();
        painter.translate(body.left(), body.top() - page * body.height());
        // A line that begins at the foot of a page is the next page's: the
        // clip stops a pixel short of it.
        const QRectF visible(0, page * body.height(), body.width(), body.height() - 1);
        painter.setClipRect(visible);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = visible;
        text.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(small);
        painter.setPen(Qt::black);
        const QRectF top(body.left(), cm, body.width(), cm * 0.8);
        painter.drawText(top, Qt::AlignHCenter | Qt::AlignBottom, header);
        painter.drawLine(QPointF(body.left(), top.bottom() + cm * 0.1), QPointF(body.right(), top.bottom() + cm * 0.1));
        const QRectF foot(body.left(), body.bottom() + cm * 0.2, body.width(), cm * 0.8);
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignVCenter, FromUtf8(PageFooterText(page + 1, pages)));
    }
}

}  // namespace zantrel::ui

#include "report_pages.moc"
