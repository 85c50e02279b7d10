#pragma once
// A widget that shows one line drawing, scaled to fit and centred so that it
// keeps its aspect, on white; or, when there is nothing to draw, a message in
// its place (the reason the input gives no drawing).

#include <QString>
#include <QWidget>

#include <optional>

#include "drawing.h"

namespace zantrel::ui {

class TDrawingView : public QWidget {
    Q_OBJECT

public:
    explicit TDrawingView(QWidget* parent = nullptr);

    void ShowDrawing(TDrawing drawing);
    void ShowMessage(const QString& message);

    const std::optional<TDrawing>& Drawing() const { return drawing_; }
    const QString& Message() const { return message_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TDrawing> drawing_;
    QString message_;
};

}  // namespace zantrel::ui
