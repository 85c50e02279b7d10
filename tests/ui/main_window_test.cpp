// Form1 as a user meets it: the designed start, the layout, the keyboard, the
// error box and the About dialog.

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>

#include "about_box.h"
#include "auto_complete_combo_box.h"
#include "error_box.h"
#include "form_fixture.h"
#include "window_placement.h"

using namespace zantrel;
using namespace zantrel::ui;
using namespace zantrel::ui::test;

// Each test slot works on a fresh Form1 that init shows and cleanup destroys, and data-driven
// slots get one per row. No edit, memo text or focus change carries from one test into the next,
// and every test starts from the designed state that startsInTheDesignedState checks.
class TMainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    // Valid only between init and cleanup; outside them form_ is empty and this dereference has
    // nothing to point at.
    TForm1& Form() { return *form_; }
    // Resolves the names used in the data tables. "Item0" and "Item1" go through the model group's
    // Item accessor rather than by object name; any other name goes to a recursive findChild,
    // which yields null when no descendant carries it.
    QWidget* Control(const QString& name) {
        if (name == QLatin1String("Item0")) return Form().ModelGroup()->Item(0);
        if (name == QLatin1String("Item1")) return Form().ModelGroup()->Item(1);
        return Form().findChild<QWidget*>(name);
    }
    // The inverse of Control, so that focus orders and screen-reader owners are reported in the
    // same names the tables use. A null widget gives "(none)", so a focus that went nowhere shows
    // up as a failed comparison instead of a crash.
    QString NameOf(const QWidget* widget) {
        if (widget == Form().ModelGroup()->Item(0)) return QStringLiteral("Item0");
        if (widget == Form().ModelGroup()->Item(1)) return QStringLiteral("Item1");
        return widget ? widget->objectName() : QStringLiteral("(none)");
    }
    // The field is focused before the key is sent so that the window sees Edit11 as the focused
    // control. Per keys(), Enter in an edit runs the calculation, so each call leaves a report
    // built from whatever the fields hold at that moment.
    void PressEnterInEdit11() {
        Form().InputEdit(TInputField::Wk)->setFocus();
        QTest::keyClick(Form().InputEdit(TInputField::Wk), Qt::Key_Return);
    }

private slots:
    // Runs once before any test, so the locale, faces and test-mode settings hold for every form
    // shown later.
    void initTestCase() { PrepareApplication(); }
    // Waiting for activation matters because tests check the focus widget and values that the
    // activation handler fills in.
    void init() {
        form_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    // The size is fixed because the minimum and maximum sizes are equal, and the maximize button
    // is withheld while minimize stays available.
    void startsInTheDesignedState() {
        TForm1& f = Form();
        QCOMPARE(f.windowTitle(), QStringLiteral("Zantrel 041207"));
        QCOMPARE(f.size(), QSize(651, 495));
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!f.windowIcon().isNull());
        // The outer frame, decorations included, is what must sit centred on the virtual desktop,
        // so frameGeometry is compared rather than geometry.
        const QRect outer = f.frameGeometry();
        QCOMPARE(outer.topLeft(), DesktopCentre(f.screen()->virtualSize(), outer.size()));

        QCOMPARE(QApplication::focusWidget(), f.ModelGroup()->Item(0));
        QVERIFY(f.Session().SeriesIxLimit[0] != 0);  // FormActivate has run

        QCOMPARE(f.ModelGroup()->ItemIndex(), 0);
        QVERIFY(f.ModelGroup()->Item(0)->isChecked());
        // The material list has 11 entries and starts on index 2; the last entry, index 10, is the
        // custom one, and at most 8 are shown when the list opens.
        QCOMPARE(f.MaterialBox()->currentIndex(), 2);
        QCOMPARE(f.MaterialBox()->currentText(), QStringLiteral("6063-T5(常用)"));
        QCOMPARE(f.MaterialBox()->count(), 11);
        QCOMPARE(f.MaterialBox()->itemText(10), QStringLiteral("自定义"));
        QCOMPARE(f.MaterialBox()->maxVisibleItems(), 8);

        // The only Edit and Label controls that start disabled. The loop checks every control
        // whose name starts with either prefix, so one added or renamed under those prefixes is
        // checked too; other controls are skipped.
        const QSet<QString> disabled{"Edit9",  "Edit4",  "Edit5",  "Edit19", "Label9",
                                     "Label4", "Label5", "Label6", "Label20"};
        for (QWidget* control : f.findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (!name.startsWith(QLatin1String("Edit")) && !name.startsWith(QLatin1String("Label"))) continue;
            QVERIFY2(control->isEnabled() != disabled.contains(name), qPrintable(name));
        }
        for (QCheckBox* box : {f.DeterminateBox(), f.OnceIndeterminateBox()}) {
            QVERIFY(box->isEnabled());
            QVERIFY(!box->isChecked());
        }
        // Memo3 is aligned to the top of Panel1 and keeps its designed size inside it.
        QCOMPARE(f.Memo3Align(), TAlign::alTop);
        QCOMPARE(f.ConclusionMemo()->geometry(), QRect(1, 1, 106, 103));

        // FieldTexts walks kInputFields in the same order as this loop, so index i pairs each
        // field with its own initialText. The three literal checks below catch a wrong value in
        // that table itself.
        const QStringList texts = FieldTexts(f);
        for (std::size_t i = 0; i < kInputFields.size(); ++i)
            QCOMPARE(texts[static_cast<qsizetype>(i)], QString::fromUtf8(kInputFields[i].initialText.data()));
        QCOMPARE(f.InputEdit(TInputField::E)->text(), QStringLiteral("0.7E5"));
        QCOMPARE(f.InputEdit(TInputField::PhiG)->text(), QStringLiteral("1.0"));
        QCOMPARE(f.InputEdit(TInputField::GammaP)->text(), QStringLiteral("1.05"));

        // Each memo starts with only its heading, except Memo2, which holds seven designed lines
        // of guidance.
        QCOMPARE(Lines(f.ReportMemo()), QStringList{QStringLiteral("计算书：")});
        QCOMPARE(
            Lines(f.PreselectionMemo()),
            (QStringList{QStringLiteral("截面预选："), QStringLiteral("    预选时，"), QStringLiteral("程序\"立柱截面"),
                         QStringLiteral("特性\"栏可不输"), QStringLiteral("入，预选完成"),
                         QStringLiteral("后再选择合适"), QStringLiteral("型材。")}));
        QCOMPARE(Lines(f.ConclusionMemo()), QStringList{QStringLiteral("结论：")});
        // Each designed line of Memo2 fits its width.
        QCOMPARE(f.PreselectionMemo()->document()->lineCount(), 7);
    }

    // Each row gives an object name, the object name of its direct parent, the expected geometry
    // and an optional caption; the row tag is the control's name.
    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        // The caption defaults to empty for panels and edits, whose text is never compared.
        const auto row = [](const char* name, const char* container, QRect place, const char* caption = "") {
            QTest::newRow(name) << QString(name) << QString(container) << place << QString::fromUtf8(caption);
        };
        row("Panel2", "Form1", {0, 0, 651, 305});
        row("GroupBox1", "Panel2", {253, 168, 209, 97}, "立柱截面特性：");
        row("Edit1", "GroupBox1", {147, 21, 55, 21});
        row("Edit3", "GroupBox1", {147, 71, 55, 21});
        row("GroupBox2", "Panel2", {253, 8, 209, 153}, "立柱选材：");
        row("ComboBox1", "GroupBox2", {7, 21, 141, 21});
        row("Edit4", "GroupBox2", {147, 64, 54, 21});
        row("Edit19", "GroupBox2", {166, 125, 35, 21});
        row("GroupBox3", "Panel2", {8, 168, 240, 97}, "尺寸参数：");
        row("Edit9", "GroupBox3", {160, 45, 65, 21});
        row("RadioGroup1", "Panel2", {8, 8, 240, 49}, "力学模型：");
        row("GroupBox4", "Panel2", {8, 64, 240, 97}, "荷载标准值输入：");
        row("Edit14", "GroupBox4", {160, 69, 65, 21});
        row("BitBtn1", "Panel2", {152, 272, 65, 25}, "计算");
        row("BitBtn2", "Panel2", {267, 272, 65, 25}, "关于");
        row("BitBtn3", "Panel2", {384, 272, 65, 25}, "退出");
        row("BitBtn4", "Panel2", {18, 272, 95, 25}, "截面预选");
        row("Panel3", "Panel2", {467, 0, 184, 305});
        row("GroupBox5", "Panel3", {0, 8, 177, 101}, "分项系数：");
        row("Edit15", "GroupBox5", {105, 74, 65, 21});
        row("GroupBox6", "Panel3", {0, 112, 177, 99}, "组合系数：");
        row("Edit16", "GroupBox6", {105, 21, 65, 21});
        row("Edit6", "Panel3", {105, 234, 65, 21});
        row("Memo2", "Form1", {0, 305, 113, 190});
        row("Memo1", "Form1", {113, 305, 430, 190});
        row("Panel1", "Form1", {543, 305, 108, 190});
        row("CheckBox2", "Panel1", {3, 112, 142, 17}, "多跨铰接连续");
        row("CheckBox3", "Panel1", {3, 150, 142, 17}, "多跨铰接连续");
        // Labels are as large as their captions need: only the corner is fixed.
        row("Label3", "GroupBox1", {11, 74, 0, 0}, "构件净截面积(cm^2)：");
        row("Label4", "GroupBox2", {8, 67, 0, 0}, "弹性模量(N/mm^2)：  ");
        row("Label20", "GroupBox2", {149, 128, 0, 0}, "1/");
        row("Label19", "Panel3", {9, 237, 0, 0}, "塑性发展系数：");
        row("Label21", "Panel1", {22, 168, 0, 0}, "一次超静定梁");
        row("Label22", "Panel1", {23, 129, 0, 0}, "静定梁");
    }
    // Place, parent and caption of one designed control, as listed by the data rows.
    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QWidget* control = Control(name);
        QVERIFY(control);
        // Only the direct parent is compared, so a control moved into a deeper or shallower
        // container fails even if it still shows in the same place.
        QCOMPARE(control->parentWidget()->objectName(), container);
        // A width of 0 makes the rect empty, as in the label rows such as {11, 74, 0, 0}: those
        // labels size themselves to their captions, so only their top-left corner is compared.
        if (place.isEmpty())
            QCOMPARE(control->pos(), place.topLeft());
        else
            QCOMPARE(control->geometry(), place);
        // Captions are compared only for labels, group boxes and buttons, which includes check
        // boxes; the text of an edit or panel is never checked here.
        if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), caption);
        if (auto* box = qobject_cast<QGroupBox*>(control)) QCOMPARE(box->title(), caption);
        if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
    }

    // The green of GroupBox5, Label16, Label19 and the two green fields is taken from each
    // control's own foreground role. The Wk field must keep the application's text colour, and
    // Memo2 and Memo3 are blue and red.
    void greenPanelAndMemoColours() {
        const QColor green(0x00, 0x80, 0x00);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 ChildNamed(Form(), "GroupBox5"), ChildNamed(Form(), "Label16"), Form().InputEdit(TInputField::GammaW),
                 ChildNamed(Form(), "Label19"), Form().InputEdit(TInputField::GammaP)})
            QCOMPARE(control->palette().color(control->foregroundRole()), green);
        QCOMPARE(Form().InputEdit(TInputField::Wk)->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::Text));
        QCOMPARE(Form().PreselectionMemo()->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(Form().ConclusionMemo()->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
        // All three memos use a 16-pixel font. Memo1 never wraps, so wide formulas scroll
        // sideways, while Memo3 wraps at the widget's width.
        for (QPlainTextEdit* memo : {Form().ReportMemo(), Form().PreselectionMemo(), Form().ConclusionMemo()})
            QCOMPARE(memo->font().pixelSize(), 16);
        QCOMPARE(Form().ReportMemo()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(Form().ConclusionMemo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // The report's continuation lines are indented with blanks so that their
    // "=" stands under the "=" of the line above; Latin letters come from a
    // clear monospace face, Chinese from the Song face.
    void memoFaceKeepsFormulasAlignedAndChineseInSong() {
        // For each pair, the width up to and including the first "=" must match. In "    qGk=Gk"
        // against "       =0.4", both prefixes are eight characters, which only holds with equal
        // advances. In "    σ=N/An" against "      =2.14" the prefixes are six and seven
        // characters, so σ must advance exactly two blanks.
        for (QPlainTextEdit* memo : {Form().ReportMemo(), Form().PreselectionMemo(), Form().ConclusionMemo()}) {
            const QFontMetricsF metrics(memo->font());
            for (const auto& [first, next] :
                 {std::pair{"    qGk=Gk", "       =0.4"}, std::pair{"    σ=N/An", "      =2.14"},
                  std::pair{"    Umax=5", "        =5"}, std::pair{"    M=(qW", "     =(2.84"}})
                QCOMPARE(metrics.horizontalAdvance(QString::fromUtf8(first).section(QLatin1Char('='), 0, 0) + '='),
                         metrics.horizontalAdvance(QString::fromUtf8(next).section(QLatin1Char('='), 0, 0) + '='));
        }
        // Characters 0 to 5 are the Chinese caption, 6 and 7 are "Wk", 8 is the fullwidth colon,
        // and 9 onwards is "1.5KN/m^2"; the ranges passed to faceOf below follow this split.
        const QString line = QStringLiteral("风荷载标准值Wk：1.5KN/m^2");
        // One laid-out line with the report font exposes glyph runs, whose raw fonts show which
        // face actually drew each character after font fallback.
        QTextLayout layout(line, Form().ReportMemo()->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Collects the distinct family names over a character range, so a range drawn from two
        // faces yields both, comma-joined, and fails the comparison.
        const auto faceOf = [&layout](int from, int length) {
            QStringList faces;
            for (const QGlyphRun& run : layout.glyphRuns(from, length)) faces << run.rawFont().familyName();
            faces.removeDuplicates();
            return faces.join(QLatin1Char(','));
        };
        QCOMPARE(faceOf(0, 6), QStringLiteral("AR PL UMing CN"));
        QCOMPARE(faceOf(6, 2), QStringLiteral("Inconsolata"));
        QCOMPARE(faceOf(8, 1), QStringLiteral("AR PL UMing CN"));  // the fullwidth colon
        QCOMPARE(faceOf(9, static_cast<int>(line.size()) - 9), QStringLiteral("Inconsolata"));
    }

    // Memo3, created last in Panel1, lies on top of the check boxes.
    void memo3IsOnTopInPanel1() {
        // children() lists siblings in creation order, and the last one is painted over the
        // others, so Memo3 must come last to cover the check boxes.
        const QObjectList children = ChildNamed(Form(), "Panel1")->children();
        QCOMPARE(children.indexOf(Form().ConclusionMemo()), children.size() - 1);
        // The check box reaches past the panel's right edge, so only the part inside the panel
        // shows.
        QVERIFY(Form().DeterminateBox()->geometry().right() >
                ChildNamed(Form(), "Panel1")->rect().right());  // clipped by the panel
    }

    // Each field's label is its buddy, so that assistive technology names it.
    void fieldsAreNamedByTheirLabels_data() {
        // Each row pairs an edit's object name with the exact caption of its label, trailing
        // blanks included.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("label");
        const auto row = [](const char* edit, const char* label) {
            QTest::newRow(edit) << QString(edit) << QString::fromUtf8(label);
        };
        row("Edit11", "风荷载Wk(KN/m^2)：");
        row("Edit12", "地震荷载Ek(KN/m^2)：");
        row("Edit14", "自重Gk(KN/m^2)：");
        row("Edit7", "立柱总长(m)：");
        row("Edit9", "短跨长度(m)：");
        row("Edit8", "立柱分格间距(m)：");
        row("Edit4", "弹性模量(N/mm^2)：  ");
        row("Edit5", "抗弯强度(N/mm^2)：  ");
        row("Edit19", "挠度限值(mm)：  ");
        row("Edit1", "强轴惯性矩(cm^4)：");
        row("Edit2", "强轴抵抗矩(cm^3)：");
        row("Edit3", "构件净截面积(cm^2)：");
        row("Edit10", "自重荷载：");
        row("Edit13", "风荷载：");
        row("Edit15", "地震荷载：");
        row("Edit16", "自重荷载：");
        row("Edit17", "风荷载：");
        row("Edit18", "地震荷载：");
        row("Edit6", "塑性发展系数：");
    }
    // Every label whose buddy is the field is collected, so the comparison fails both when no
    // label names it and when a second label also claims it.
    void fieldsAreNamedByTheirLabels() {
        QFETCH(QString, edit);
        QFETCH(QString, label);
        QWidget* field = Control(edit);
        QStringList buddies;
        for (QLabel* candidate : Form().findChildren<QLabel*>())
            if (candidate->buddy() == field) buddies << candidate->text();
        QCOMPARE(buddies, QStringList{label});
    }

    // Every control that takes the focus has a name of its own for a screen
    // reader; repeated labels are told apart by their group.
    void everyFocusableControlHasAUniqueName() {
        // Maps each accessible name to the test name of the control that first used it, so that a
        // collision message names both controls.
        QHash<QString, QString> owner;
        for (QWidget* control : Form().findChildren<QWidget*>()) {
            // Skips controls that never take focus, that hand their focus to a proxy, or that are
            // not visible within the form.
            if (control->focusPolicy() == Qt::NoFocus || control->focusProxy() || !control->isVisibleTo(&Form()))
                continue;
            if (qobject_cast<QAbstractScrollArea*>(control->parentWidget())) continue;  // scroll bars, viewports
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            const QString name = accessible->text(QAccessible::Name);
            const QString who = NameOf(control);
            QVERIFY2(!name.isEmpty(), qPrintable(who));
            // Names must be unique across the whole form. The four lookups below show how repeated
            // captions such as "自重荷载" in GroupBox5 and GroupBox6 are told apart by the group title
            // placed in front.
            QVERIFY2(!owner.contains(name), qPrintable(name + " names " + who + " and " + owner.value(name)));
            owner.insert(name, who);
        }
        QCOMPARE(owner.value(QStringLiteral("分项系数 自重荷载")), QStringLiteral("Edit10"));
        QCOMPARE(owner.value(QStringLiteral("组合系数 自重荷载")), QStringLiteral("Edit16"));
        QCOMPARE(owner.value(QStringLiteral("计算书")), QStringLiteral("Memo1"));
        QCOMPARE(owner.value(QStringLiteral("多跨铰接连续 一次超静定梁")), QStringLiteral("CheckBox3"));
    }

    // With the designed inputs and the first model, a calculation yields 69 report lines. keys()
    // uses that count to detect that a calculation ran.
    void enterInEdit11Calculates() {
        PressEnterInEdit11();
        const QStringList report = Lines(Form().ReportMemo());
        QCOMPARE(report.size(), 69);
        QCOMPARE(report.last(), QStringLiteral("结果：13.59mm≤3300/180=18mm  挠度满足!"));
        QCOMPARE(Lines(Form().ConclusionMemo()),
                 (QStringList{QStringLiteral("结论："), QStringLiteral("挠度满足!"), QStringLiteral("强度满足!")}));
        QVERIFY(!Form().DeterminateBox()->isChecked());
        // The last lines are in view, with the caret behind the last one.
        const QScrollBar* bar = Form().ReportMemo()->verticalScrollBar();
        // A positive maximum proves the report is taller than the memo, so a value equal to the
        // maximum really means the view was scrolled to the end.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(Form().ReportMemo()->textCursor().atEnd());
    }

    // The second model's report has 76 lines, against 69 for the first, so the count also confirms
    // that the click changed the model.
    void aReportEndsScrolledToTheStartOfItsLastLine() {
        // The double-span deflection formula is wider than the memo and
        // scrolls it sideways; the result line after it fits and shows whole.
        QTest::mouseClick(Form().ModelGroup()->Item(1), Qt::LeftButton);
        // Clicking Item1 moved the focus away from Edit11; the helper focuses it again before
        // pressing Enter.
        PressEnterInEdit11();
        QCOMPARE(Lines(Form().ReportMemo()).size(), 76);
        QCOMPARE(Form().ReportMemo()->horizontalScrollBar()->value(), 0);
        QVERIFY(Form().ReportMemo()->textCursor().atEnd());
    }

    // Preselection replaces the seven designed lines of Memo2 with six and leaves Memo1 at its
    // heading.
    void preselectionWritesMemo2Only() {
        QTest::mouseClick(Form().PreselectButton(), Qt::LeftButton);
        QCOMPARE(Lines(Form().PreselectionMemo()).size(), 6);
        QCOMPARE(Lines(Form().ReportMemo()), QStringList{QStringLiteral("计算书：")});
    }

    // Enter presses BitBtn1 and Esc BitBtn3 unless the focused control takes
    // the key itself or a modifier is held.
    void keys_data() {
        // Each row names the control to focus, a key, its modifiers and one of the outcomes
        // compared in keys().
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome");
        const auto row = [](const char* tag, const char* focus, int key, int modifiers, const char* outcome) {
            QTest::newRow(tag) << QString(focus) << key << modifiers << QString(outcome);
        };
        row("Enter in an edit", "Edit11", Qt::Key_Return, Qt::NoModifier, "calculates");
        // A real keypad Enter carries KeypadModifier, so the row sends it with that modifier to
        // match what the window receives.
        row("keypad Enter in an edit", "Edit3", Qt::Key_Enter, Qt::KeypadModifier, "calculates");
        row("Enter on a model item", "Item0", Qt::Key_Return, Qt::NoModifier, "calculates");
        row("Enter in the closed combo box", "ComboBox1", Qt::Key_Return, Qt::NoModifier, "calculates");
        row("Enter on a check box", "CheckBox2", Qt::Key_Return, Qt::NoModifier, "calculates");
        row("Enter on BitBtn2", "BitBtn2", Qt::Key_Return, Qt::NoModifier, "about");
        row("Enter on BitBtn4", "BitBtn4", Qt::Key_Return, Qt::NoModifier, "preselects");
        row("Enter in a memo", "Memo1", Qt::Key_Return, Qt::NoModifier, "new line");
        row("Shift+Enter in an edit", "Edit11", Qt::Key_Return, Qt::ShiftModifier, "nothing");
        row("Ctrl+Enter in an edit", "Edit11", Qt::Key_Return, Qt::ControlModifier, "nothing");
        row("Esc in an edit", "Edit7", Qt::Key_Escape, Qt::NoModifier, "closes");
        row("Esc on a button", "BitBtn1", Qt::Key_Escape, Qt::NoModifier, "closes");
        row("Esc on a check box", "CheckBox3", Qt::Key_Escape, Qt::NoModifier, "closes");
        row("Esc in the closed combo box", "ComboBox1", Qt::Key_Escape, Qt::NoModifier, "closes");
        row("Esc in Memo2", "Memo2", Qt::Key_Escape, Qt::NoModifier, "nothing");
        row("Esc in Memo3", "Memo3", Qt::Key_Escape, Qt::NoModifier, "nothing");
        row("Alt+Esc in an edit", "Edit7", Qt::Key_Escape, Qt::AltModifier, "nothing");
    }
    // Sends one key to one focused control and checks that exactly the named outcome happened and
    // none of the others.
    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        QWidget* target = Control(focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        // Snapshots taken before the key, so that "preselects", "new line" and "nothing" can be
        // judged as changes from them.
        const QStringList memo1 = Lines(Form().ReportMemo()), memo2 = Lines(Form().PreselectionMemo());
        // Any About box is closed through its OK button, and any other modal box is simply closed,
        // so a wrongly opened dialog cannot block the test; Seen() then tells whether one
        // appeared.
        TModalWatcher watcher([](QWidget* modal) {
            if (auto* about = qobject_cast<TAboutBox*>(modal))
                about->OKButton->click();
            else
                modal->close();
        });
        QTest::keyClick(target, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));

        // Only a finished calculation from the designed inputs gives 69 report lines, so this
        // count stands for "calculates".
        const bool calculated = Lines(Form().ReportMemo()).size() == 69;
        QCOMPARE(calculated, outcome == QLatin1String("calculates"));
        QCOMPARE(watcher.Seen(), outcome == QLatin1String("about") ? 1 : 0);
        QCOMPARE(Lines(Form().PreselectionMemo()) != memo2, outcome == QLatin1String("preselects"));
        QCOMPARE(Form().isVisible(), outcome != QLatin1String("closes"));
        // Enter inside Memo1 adds one line to its text instead of pressing the default button.
        if (outcome == QLatin1String("new line")) QCOMPARE(Lines(Form().ReportMemo()).size(), memo1.size() + 1);
        if (outcome == QLatin1String("nothing")) QCOMPARE(Lines(Form().ReportMemo()), memo1);
    }

    // Starting from Item0, 26 Tab presses must visit the 26 names that follow it in the list.
    // Item0 at both ends proves that the order wraps. The disabled Edit9, Edit4, Edit5 and Edit19
    // never appear, and neither does Item1.
    void tabPassesOverDisabledControlsAndWraps() {
        const QStringList expected{"Item0",  "Edit11", "Edit12", "Edit14",    "Edit7",     "Edit8",   "ComboBox1",
                                   "Edit1",  "Edit2",  "Edit3",  "BitBtn4",   "BitBtn1",   "BitBtn2", "BitBtn3",
                                   "Edit10", "Edit13", "Edit15", "Edit16",    "Edit17",    "Edit18",  "Edit6",
                                   "Memo2",  "Memo1",  "Memo3",  "CheckBox2", "CheckBox3", "Item0"};
        QStringList forward{NameOf(QApplication::focusWidget())};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << NameOf(QApplication::focusWidget());
        }
        QCOMPARE(forward, expected);
        // One Backtab from the wrapped-around Item0 must land on CheckBox3, the last control
        // before the wrap.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(NameOf(QApplication::focusWidget()), QStringLiteral("CheckBox3"));
    }

    // Tab out of Item0 lands on the Wk field and selects its whole text, "1.5". A mouse click at
    // (4, 10) in the L field gives it the focus without selecting anything.
    void keyboardEntrySelectsTheWholeTextAndAClickDoesNot() {
        QTest::keyClick(Form().ModelGroup()->Item(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form().InputEdit(TInputField::Wk));
        QCOMPARE(Form().InputEdit(TInputField::Wk)->selectedText(), QStringLiteral("1.5"));
        QTest::mouseClick(Form().InputEdit(TInputField::L), Qt::LeftButton, Qt::NoModifier, QPoint(4, 10));
        QCOMPARE(QApplication::focusWidget(), Form().InputEdit(TInputField::L));
        QVERIFY(!Form().InputEdit(TInputField::L)->hasSelectedText());
    }

    // The error ends the command; the box shows the message with its full
    // stop under the default application title; nothing is rolled back.
    void errorBox_data() {
        // Each row gives the field to spoil, the text put into it, the exact message expected and
        // the number of report lines left after the failed command.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("reportLines");
        QTest::newRow("refused field") << "Edit13"
                                       << "1,4"
                                       << "'1,4' is not a valid floating point value." << 69;
        QTest::newRow("markup is quoted as typed") << "Edit1"
                                                   << "<b>4</b>"
                                                   << "'<b>4</b>' is not a valid floating point value." << 69;
        QTest::newRow("overflow") << "Edit3"
                                  << "1E400"
                                  << "Floating point overflow." << 69;
        // The last report line divides the span by this field, as in "3300/180", so 0 fails there.
        // The report stops one line short of the full 69, at 68.
        QTest::newRow("DeflLimitN 0") << "Edit19"
                                      << "0"
                                      << "Floating point division by zero." << 68;
    }
    // Starts from a full report, spoils one field, presses Enter again and checks the error box
    // and the state that the failed command leaves behind.
    void errorBox() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, reportLines);
        PressEnterInEdit11();  // a complete report and conclusion to start from
        const QStringList conclusion = Lines(Form().ConclusionMemo());
        // The text is set directly instead of typed, so the field holds exactly the row's text,
        // and the snapshot below is taken after it.
        qobject_cast<QLineEdit*>(Control(edit))->setText(text);
        const QStringList fields = FieldTexts(Form());

        QString shownText, shownTitle;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons shownButtons;
        QStringList memo1WhileShown;
        // Records the box while it is still showing, including Memo1 at that moment, and then
        // dismisses it with OK.
        TModalWatcher watcher([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shownText = box->text();
                shownTitle = box->windowTitle();
                shownIcon = box->icon();
                shownButtons = box->standardButtons();
                memo1WhileShown = Lines(Form().ReportMemo());
                box->button(QMessageBox::Ok)->click();
            } else {
                modal->close();
            }
        });
        PressEnterInEdit11();

        QCOMPARE(watcher.Seen(), 1);
        QCOMPARE(shownText, message);
        // The title comes from the executable's path, so for this program it is the test binary's
        // name.
        QCOMPARE(shownTitle, DefaultApplicationTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(shownTitle, QStringLiteral("zantrel_main_window_test"));
        QCOMPARE(shownIcon, QMessageBox::Critical);
        QCOMPARE(shownButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(Form().isVisible());
        QCOMPARE(FieldTexts(Form()), fields);
        // Memo1 after dismissal equals Memo1 while the box was up, so nothing more is written to
        // the report once the user presses OK.
        QCOMPARE(Lines(Form().ReportMemo()), memo1WhileShown);
        QCOMPARE(Lines(Form().ReportMemo()).size(), reportLines);
        // The conclusion keeps the lines of the earlier successful run.
        QCOMPARE(Lines(Form().ConclusionMemo()), conclusion);
        // The window goes on where the user left it.
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
        QCOMPARE(QApplication::focusWidget(), Form().InputEdit(TInputField::Wk));
    }

    // The sentinel -1 would be overwritten if the form's activation handler ran again when About
    // closes, which the last comparison rules out.
    void aboutOpensCentredAndClosesManyTimes() {
        Form().Session().SeriesIxLimit[0] = -1;  // would be refilled by another FormActivate
        const QStringList fields = FieldTexts(Form());
        const QString memos = Form().ReportMemo()->toPlainText() + Form().PreselectionMemo()->toPlainText() +
                              Form().ConclusionMemo()->toPlainText();
        // Twelve openings in a row, to show that each About box closes fully and that the next one
        // opens the same way.
        for (int showing = 0; showing < 12; ++showing) {
            QPoint corner;
            QString caption;
            QString focus;
            bool modal = false, openAfterEsc = false, aboutActive = false;
            // Works inside About's own modal loop. Esc on the OK button must leave the box open;
            // Return then presses OK, the box's default button, and closes it.
            TModalWatcher watcher([&](QWidget* window) {
                auto* about = qobject_cast<TAboutBox*>(window);
                if (!about) {
                    window->close();
                    return;
                }
                // Measured frame to frame. The client sizes differ by 651 − 332 = 319 and 495 −
                // 297 = 198; halved, that is 159.5 and 99, and the expected corner is (160, 99).
                corner = about->frameGeometry().topLeft() - Form().frameGeometry().topLeft();
                caption = about->windowTitle();
                // The box becomes active a little after it is first seen, so this waits for that
                // instead of reading the active window at once.
                aboutActive = QTest::qWaitFor([about] { return QApplication::activeWindow() == about; });
                focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
                modal = about->isModal();
                QTest::keyClick(about->OKButton, Qt::Key_Escape);
                openAfterEsc = about->isVisible();
                QTest::keyClick(about->OKButton, Qt::Key_Return);
            });
            QTest::mouseClick(Form().AboutButton(), Qt::LeftButton);
            QCOMPARE(watcher.Seen(), 1);
            // Both windows have the same frame here, so the differences of
            // the outer sizes are those of the client sizes: 319 and 198.
            QCOMPARE(corner, QPoint(160, 99));
            QCOMPARE(caption, QStringLiteral("About"));
            QCOMPARE(focus, QStringLiteral("OKButton"));
            QVERIFY(modal);
            QVERIFY(aboutActive);
            QVERIFY(openAfterEsc);
            // No About box remains as a child of the form after it closes.
            QVERIFY(Form().findChildren<TAboutBox*>().isEmpty());
        }
        // Opening and closing About must leave every field and memo text exactly as it was.
        QCOMPARE(FieldTexts(Form()), fields);
        QCOMPARE(Form().ReportMemo()->toPlainText() + Form().PreselectionMemo()->toPlainText() +
                     Form().ConclusionMemo()->toPlainText(),
                 memos);
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
        // When About closes, focus goes back to the button that opened it.
        QCOMPARE(QApplication::focusWidget(), Form().AboutButton());
        QCOMPARE(Form().Session().SeriesIxLimit[0], -1.0);  // activated once in the run
    }

    // A box built but never shown, so only its designed size, flags, texts and colours are
    // checked.
    void aboutBoxContents() {
        TAboutBox about;
        QCOMPARE(about.size(), QSize(332, 297));
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(about.ProductName->text(), QStringLiteral("玻璃Zantrel 041207"));
        QCOMPARE(about.ProductName->pos(), QPoint(88, 16));
        QCOMPARE(about.Label4->text(), QStringLiteral("与软件设计者无关!"));
        QCOMPARE(about.Label4->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(about.Label5->text(), QStringLiteral("2004年12月7日"));
        QCOMPARE(about.OKButton->geometry(), QRect(135, 252, 75, 25));
        // Being the default button is what lets Return close the box in the test above.
        QVERIFY(about.OKButton->isDefault());
        QVERIFY(!about.ProgramIcon->pixmap().isNull());
    }

    // Closing the last window does not quit the test program, because PrepareApplication turned
    // off quit-on-last-window-closed, so the test can go on to check visibility.
    void exitButtonClosesTheWindow() {
        QTest::mouseClick(Form().ExitButton(), Qt::LeftButton);
        QVERIFY(!Form().isVisible());
    }
};

// Creates the application and runs the private slots in declaration order, initTestCase first. The
// moc output is included because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TMainWindowTest)
#include "main_window_test.moc"
