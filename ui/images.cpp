/*
 * Paints the button glyphs with antialiased, round-capped pens into icons that hold an 18-pixel
 * and a 36-pixel pixmap. Builds the program icon from a resource of raw premultiplied ARGB pixels,
 * stored one size after another in the order of kProgramIconSizes.
 */
#include "images.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

#include "program_icon.h"

namespace zantrel::ui {

namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kRed(0xE0, 0x00, 0x00);

// Draws a glyph on an 18 x 18 grid at the plain and the doubled pixel size, so
// that it stays sharp on screens that Qt scales by two.
QIcon PaintGlyph(const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(kGlyphSize * scale, kGlyphSize * scale);
        // The glyphs cover only part of the square; the rest must stay see-through.
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            // Lets each glyph draw in 18-grid coordinates at both sizes.
            painter.scale(scale, scale);
            draw(painter);
        }
        // The 36-pixel pixmap counts as 18 logical pixels, so the icon picks it on doubled
        // screens.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPen GlyphPen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QIcon CheckMarkGlyph() {
    return PaintGlyph([](QPainter& p) {
        p.setPen(GlyphPen(kGreen, 3.0));
        p.drawPolyline(QPolygonF({QPointF(3.0, 9.5), QPointF(7.0, 13.5), QPointF(15.0, 4.0)}));
    });
}

QIcon QuestionMarkGlyph() {
    return PaintGlyph([](QPainter& p) {
        QPainterPath hook;
        const QRectF bow(5.0, 2.0, 8.0, 7.5);
        hook.arcMoveTo(bow, 165.0);
        // Starts at 165 degrees and turns 255 degrees clockwise, ending at -90 degrees, the bottom
        // of the bow at (9, 9.5); the stem then runs down to (9, 12).
        hook.arcTo(bow, 165.0, -255.0);
        hook.lineTo(9.0, 12.0);
        p.setPen(GlyphPen(kTeal, 2.4));
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        p.drawEllipse(QPointF(9.0, 15.3), 1.6, 1.6);
    });
}

QIcon NoEntryGlyph() {
    return PaintGlyph([](QPainter& p) {
        p.setPen(GlyphPen(kRed, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(9.0, 9.0), 7.0, 7.0);
        p.drawLine(QPointF(4.2, 4.2), QPointF(13.8, 13.8));
    });
}

// Built from the pixels rendered with the program: the SVG module is not
// loaded to show it.
QIcon ProgramIcon() {
    QIcon icon;
    QFile file(QString::fromLatin1(kProgramIconPixels));
    // An unreadable resource gives an empty icon.
    if (!file.open(QIODevice::ReadOnly)) return icon;
    const QByteArray pixels = file.readAll();
    qsizetype offset = 0;
    for (const int size : kProgramIconSizes) {
        // Four bytes per pixel: a size of 32 takes 32 × 32 × 4 = 4096 bytes.
        const qsizetype bytes = qsizetype{size} * size * 4;
        // Data that is too short for every size yields an empty icon, not a partial one.
        if (offset + bytes > pixels.size()) return QIcon();
        const QImage image(reinterpret_cast<const uchar*>(pixels.constData() + offset), size, size, size * 4,
                           QImage::Format_ARGB32_Premultiplied);
        // The image only borrows the bytes of pixels, so it is copied before the pixmap is made.
        icon.addPixmap(QPixmap::fromImage(image.copy()));
        offset += bytes;
    }
    return icon;
}

}  // namespace zantrel::ui
