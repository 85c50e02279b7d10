#pragma once
// The continuous mullion's diagram in its window: the drawing painted as
// vectors, scaled to the widget keeping its proportions and centred on a
// white ground; nothing before the first calculation.

#include <QWidget>

#include <optional>

#include "drawing.h"

namespace zantrel::ui {

class TChainDiagramView : public QWidget {
    Q_OBJECT

public:
    explicit TChainDiagramView(QWidget* parent = nullptr);

    // The drawing shown, or none; repainted.
    void SetDrawing(std::optional<TDrawing> drawing);
    const std::optional<TDrawing>& Drawing() const { return drawing_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TDrawing> drawing_;
};

}  // namespace zantrel::ui
