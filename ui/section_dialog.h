#pragma once
// 截面 (F8): the section from a catalogue's profile, a parametric shape or a
// profile drawing (DXF, on one layer or all), turned by quarter turns; drawn
// to scale with its centroid and axes, its properties listed. "应用" writes
// Ix, Wx and An into the main window and keeps the source with them; "取消"
// closes. A kept source is shown again when the dialog opens.

#include <QDialog>

#include <string>

#include "section_request.h"

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace zantrel::ui {

class TDrawingView;
class TForm1;

class TSectionDialog : public QDialog {
    Q_OBJECT

public:
    explicit TSectionDialog(TForm1& form);

    // What the buttons 目录文件… and 打开图纸… do once a file is chosen; a
    // file that cannot be read shows its error in place of the drawing.
    void OpenCatalogue(const QString& path);
    void OpenDrawing(const QString& path);
    // 应用: writes the fields and closes, or shows why it cannot.
    void Apply();

    // The controls, for the tests.
    QButtonGroup* SourceKind() const { return kind_; }
    QComboBox* ProfileBox() const { return profile_; }
    QComboBox* ShapeBox() const { return shape_; }
    QLineEdit* DimensionEdit(const char* dimension) const;
    QLineEdit* LayerEdit() const { return layer_; }
    QComboBox* RotationBox() const { return rotation_; }
    TDrawingView* Picture() const { return picture_; }
    QTableWidget* Properties() const { return properties_; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QWidget* MakeProfilePage();
    QWidget* MakeShapePage();
    QWidget* MakeDrawingPage();
    void ShowRequest(const section::TSectionRequest& request);
    void LoadCatalogue(const std::string& catalogue);
    void ReadDrawing(const std::string& path);
    section::TSectionRequest Request() const;
    void ShowInputs();
    void Preview();

    TForm1& form_;
    std::string catalogue_;       // empty: the generic catalogue
    std::string drawingFile_;     // the drawing's path
    std::string drawingText_;     // its text; empty when none is open
    std::string drawingError_;    // why the drawing could not be read
    std::string catalogueError_;  // why the catalogue file could not be read
    bool showing_ = false;        // the controls are being set: no preview yet

    QButtonGroup* kind_;
    QStackedWidget* pages_;
    QLabel* catalogueName_;
    QComboBox* profile_;
    QComboBox* shape_;
    QFormLayout* dimensions_;
    QLineEdit *b_, *h_, *t_, *r_, *d_, *tw_, *tf_;
    QLabel* drawingName_;
    QLineEdit* layer_;
    QComboBox* rotation_;
    TDrawingView* picture_;
    QTableWidget* properties_;
    QPushButton* apply_;
    QPushButton* cancel_;
};

// Opens the dialog over the main window, modally.
void ShowSectionDialog(TForm1& form);

}  // namespace zantrel::ui
