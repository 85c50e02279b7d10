#pragma once
// The load helper's dialog "荷载计算" (荷载计算…, F7): the site's inputs, the
// derivation of Wk and Ek shown as the user types, and "应用", which writes
// the two loads into the window and keeps the site with them. The dialog
// opens with the kept site, or with the area B × L of the window's fields.

#include <QDialog>

#include "site_load_texts.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace zantrel::ui {

class TForm1;

class TSiteLoadDialog : public QDialog {
    Q_OBJECT

public:
    explicit TSiteLoadDialog(TForm1& form);

    // The inputs.
    QLineEdit* W0Edit() const { return w0_; }
    QComboBox* TerrainBox() const { return terrain_; }
    QLineEdit* HeightEdit() const { return height_; }
    QComboBox* ZoneBox() const { return zone_; }
    QLineEdit* AreaEdit() const { return area_; }
    QComboBox* InternalBox() const { return internal_; }  // 封闭, 无 or an opening ratio typed
    QComboBox* MethodBox() const { return method_; }
    QComboBox* IntensityBox() const { return intensity_; }
    // What the inputs give: the derivation, or the error text in its place.
    QPlainTextEdit* DerivationText() const { return derivation_; }
    QLabel* ErrorLabel() const { return error_; }
    bool ShowsError() const;
    QLabel* ResultLabel() const { return result_; }  // "Wk=...KN/m^2  Ek=...KN/m^2"
    QLabel* StaleLabel() const { return stale_; }    // a kept site that no longer gives Wk and Ek
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* CancelButton() const { return cancel_; }

    // The inputs as the user left them.
    TSiteLoadTexts Texts() const;

private:
    void CreateInputs();
    void CreateOutputs();
    void ShowTexts(const TSiteLoadTexts& texts);
    void Preview();
    void ShowError(const QString& text);
    void ApplyClick();

    TForm1& form_;
    QLineEdit *w0_, *height_, *area_;
    QComboBox *terrain_, *zone_, *internal_, *method_, *intensity_;
    QLabel *stale_, *result_, *error_;
    QPlainTextEdit* derivation_;
    QStackedWidget* outputs_;
    QPushButton *apply_, *cancel_;
};

// Opens the dialog over the window, modally, with the window's inputs as
// they stand.
void ShowSiteLoadDialog(TForm1& form);

}  // namespace zantrel::ui
