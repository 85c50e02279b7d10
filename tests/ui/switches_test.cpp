// The model and material switches, the completion of the material box, and
// the window's texts under a decimal separator other than ".".

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>

#include "auto_complete_combo_box.h"
#include "form_fixture.h"

using namespace zantrel;
using namespace zantrel::ui;
using namespace zantrel::ui::test;

namespace {

// The texts in the order f, DeflLimitN, E, matching the texts column of materialPresets_data.
QStringList MaterialTexts(const TForm1& form) {
    return {form.InputEdit(TInputField::f)->text(), form.InputEdit(TInputField::DeflLimitN)->text(),
            form.InputEdit(TInputField::E)->text()};
}

// The seven material property controls, all enabled or all disabled.
bool MaterialControlsEnabled(const TForm1& form, bool enabled) {
    // True only if every one of the seven is in the state asked for; false means at least one
    // differs, so a false result for true does not show that all are disabled.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             ChildNamed(form, "Label4"), ChildNamed(form, "Label5"), form.InputEdit(TInputField::E),
             form.InputEdit(TInputField::f), ChildNamed(form, "Label6"), ChildNamed(form, "Label20"),
             form.InputEdit(TInputField::DeflLimitN)})
        if (control->isEnabled() != enabled) return false;
    return true;
}

}  // namespace

// init shows a fresh form for each slot; cleanup drops it and sets the default locale back to
// English (United States), so the German locale of commaSeparator cannot reach later slots.
class TSwitchesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    TForm1& Form() { return *form_; }

    void StartTyping() {
        // Focus with the tab reason selects the whole text, so the first typed letter replaces the
        // starting item's text instead of adding to it.
        Form().MaterialBox()->setFocus(Qt::TabFocusReason);  // selects the whole text, as Tab does
        QVERIFY(Form().MaterialBox()->lineEdit()->hasSelectedText());
    }
    // Return in the Wk field is how these tests calculate; the report line counts checked
    // afterwards come from it.
    void CalculateFromEdit11() {
        Form().InputEdit(TInputField::Wk)->setFocus();
        QTest::keyClick(Form().InputEdit(TInputField::Wk), Qt::Key_Return);
    }

private slots:
    void initTestCase() { PrepareApplication(); }
    void init() {
        form_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        form_.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void doubleSpanEnablesShortSpanAndMemo3FillsPanel() {
        TForm1& f = Form();
        CalculateFromEdit11();
        f.DeterminateBox()->setChecked(true);  // as a failed strength check leaves them
        f.OnceIndeterminateBox()->setChecked(true);

        // Item 1 switches to the double span: La and its label enable, both check boxes are
        // cleared and disabled, and the conclusion memo takes the client alignment, growing from
        // 103 to 188 high.
        QTest::mouseClick(f.ModelGroup()->Item(1), Qt::LeftButton);
        QCOMPARE(f.ModelGroup()->ItemIndex(), 1);
        QVERIFY(ChildNamed(f, "Label9")->isEnabled() && f.InputEdit(TInputField::La)->isEnabled());
        for (QCheckBox* box : {f.DeterminateBox(), f.OnceIndeterminateBox()})
            QVERIFY(!box->isEnabled() && !box->isChecked());
        QVERIFY(!ChildNamed(f, "Label21")->isEnabled() && !ChildNamed(f, "Label22")->isEnabled());
        QCOMPARE(f.Memo3Align(), TAlign::alClient);
        QCOMPARE(f.ConclusionMemo()->geometry(), QRect(1, 1, 106, 188));
        // Memo3 now covers the check boxes and their labels.
        for (QWidget* covered : std::initializer_list<QWidget*>{f.DeterminateBox(), f.OnceIndeterminateBox(),
                                                                ChildNamed(f, "Label21"), ChildNamed(f, "Label22")}) {
            // At each covered widget's centre the top child of Panel1 must be the memo or one of
            // its children, so the memo lies above the boxes and labels and takes their clicks.
            QWidget* top = ChildNamed(f, "Panel1")->childAt(covered->geometry().center());
            QVERIFY(top == f.ConclusionMemo() || f.ConclusionMemo()->isAncestorOf(top));
        }
        // The three lines are those of the calculation before the switch.
        QVERIFY(Lines(f.ConclusionMemo()).size() == 3);  // the switch leaves the memos' text alone

        // With La enabled, Tab goes from B to La and then to the material box; after the switch
        // back below it skips the disabled La.
        f.InputEdit(TInputField::B)->setFocus();
        QTest::keyClick(f.InputEdit(TInputField::B), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.InputEdit(TInputField::La));
        QTest::keyClick(f.InputEdit(TInputField::La), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.MaterialBox());

        CalculateFromEdit11();
        // The double span gives 76 report lines, against 69 for the starting model in
        // commaSeparator.
        QCOMPARE(Lines(f.ReportMemo()).size(), 76);

        // La keeps its text while disabled, so 0.5 is still there for the next switch to the
        // double span.
        f.InputEdit(TInputField::La)->setText(QStringLiteral("0.5"));
        QTest::mouseClick(f.ModelGroup()->Item(0), Qt::LeftButton);
        QCOMPARE(f.ModelGroup()->ItemIndex(), 0);
        QVERIFY(!ChildNamed(f, "Label9")->isEnabled() && !f.InputEdit(TInputField::La)->isEnabled());
        QCOMPARE(f.InputEdit(TInputField::La)->text(), QStringLiteral("0.5"));
        for (QCheckBox* box : {f.DeterminateBox(), f.OnceIndeterminateBox()})
            QVERIFY(box->isEnabled() && !box->isChecked());
        QVERIFY(ChildNamed(f, "Label21")->isEnabled() && ChildNamed(f, "Label22")->isEnabled());
        // Back to the top alignment the memo is 103 high again, which uncovers the check boxes.
        QCOMPARE(f.ConclusionMemo()->geometry(), QRect(1, 1, 106, 103));
        // One pixel below the box's centre, Panel1's top child must now be the check box itself
        // rather than the memo.
        QCOMPARE(ChildNamed(f, "Panel1")->childAt(f.DeterminateBox()->geometry().center() + QPoint(0, 1)),
                 f.DeterminateBox());
        f.InputEdit(TInputField::B)->setFocus();
        QTest::keyClick(f.InputEdit(TInputField::B), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.MaterialBox());
    }

    void arrowKeysMoveTheModelAndClickingTheSelectedItemChangesNothing() {
        TForm1& f = Form();
        // The spy counts Click signals: clicking the already selected item adds none.
        QSignalSpy clicks(f.ModelGroup(), &TRadioGroup::Click);
        QTest::mouseClick(f.ModelGroup()->Item(0), Qt::LeftButton);
        QCOMPARE(clicks.count(), 0);
        // Down moves both the selection and the focus to the next item; each keyed move emits
        // Click once, two in all with the Right below.
        QTest::keyClick(f.ModelGroup()->Item(0), Qt::Key_Down);
        QCOMPARE(f.ModelGroup()->ItemIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), f.ModelGroup()->Item(1));
        QCOMPARE(f.Memo3Align(), TAlign::alClient);
        QTest::keyClick(f.ModelGroup()->Item(1), Qt::Key_Right);  // wraps round to the first item
        QCOMPARE(f.ModelGroup()->ItemIndex(), 0);
        QCOMPARE(f.Memo3Align(), TAlign::alTop);
        QCOMPARE(clicks.count(), 2);
    }

    // Picking each item from the open list.
    void materialPresets_data() {
        // Item 2 is the box's starting item, as enterAndEscCloseTheOpenList shows, and has no row.
        // Items 0 to 7 share 180 and 0.7E5 and differ in f; items 8 and 9 use 250 and 2.06E5; of
        // these rows only item 10 enables the controls.
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("texts");  // Edit5, Edit19, Edit4
        QTest::addColumn<bool>("enabled");
        const auto row = [](int item, QStringList texts, bool enabled) {
            QTest::addRow("item %d", item) << item << texts << enabled;
        };
        row(0, {"85.5", "180", "0.7E5"}, false);
        row(1, {"190.5", "180", "0.7E5"}, false);
        row(3, {"140.0", "180", "0.7E5"}, false);
        row(4, {"124.4", "180", "0.7E5"}, false);
        row(5, {"116.6", "180", "0.7E5"}, false);
        row(6, {"147.7", "180", "0.7E5"}, false);
        row(7, {"140.0", "180", "0.7E5"}, false);
        row(8, {"215.0", "250", "2.06E5"}, false);
        row(9, {"310", "250", "2.06E5"}, false);
        row(10, {"85.5", "180", "0.7E5"}, true);  // custom: unlocks what stands there
    }
    void materialPresets() {
        QFETCH(int, item);
        QFETCH(QStringList, texts);
        QFETCH(bool, enabled);
        QSignalSpy changes(Form().MaterialBox(), &TAutoCompleteComboBox::Change);
        // Each pick from the open list emits Change exactly once and makes the row's item current.
        PickFromList(Form().MaterialBox(), item);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(Form().MaterialBox()->currentIndex(), item);
        QCOMPARE(MaterialTexts(Form()), texts);
        QVERIFY(MaterialControlsEnabled(Form(), enabled));
    }

    void customKeepsTextsAndAPresetOverwritesThem() {
        TForm1& f = Form();
        // After Q235's texts, custom keeps 215.0, 250 and 2.06E5 and unlocks them, so f can be
        // typed over with 99.
        PickFromList(f.MaterialBox(), 8);  // Q235
        PickFromList(f.MaterialBox(), 10);
        QCOMPARE(MaterialTexts(f), (QStringList{"215.0", "250", "2.06E5"}));
        QVERIFY(MaterialControlsEnabled(f, true));
        f.InputEdit(TInputField::f)->setFocus();
        f.InputEdit(TInputField::f)->selectAll();
        QTest::keyClicks(f.InputEdit(TInputField::f), QStringLiteral("99"));
        QCOMPARE(f.InputEdit(TInputField::f)->text(), QStringLiteral("99"));

        // Typed text with which no item begins locks the fields as they are.
        StartTyping();
        // "xy" begins no item: the index becomes -1, the typed text stays, and the controls lock
        // with 99 still in f rather than going back to a preset.
        Type(f.MaterialBox(), QStringLiteral("xy"));
        QCOMPARE(f.MaterialBox()->currentIndex(), -1);
        QCOMPARE(f.MaterialBox()->currentText(), QStringLiteral("xy"));
        QCOMPARE(MaterialTexts(f), (QStringList{"99", "250", "2.06E5"}));
        QVERIFY(MaterialControlsEnabled(f, false));

        // A preset then overwrites all three texts, the typed 99 included.
        PickFromList(f.MaterialBox(), 3);
        QCOMPARE(MaterialTexts(f), (QStringList{"140.0", "180", "0.7E5"}));
        QVERIFY(MaterialControlsEnabled(f, false));
    }

    // Typing completes to the first item beginning with the typed text, the
    // typed letters kept and the completed tail selected.
    void typingCompletes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("index");
        // index is the item completed to, or -1; selected is the completed tail, empty when the
        // typed text is already a whole item or no item begins with it. "6063" stops at item 2,
        // the first item beginning so.
        QTest::newRow("first of several") << "6063"
                                          << "6063-T5(常用)"
                                          << "-T5(常用)" << 2;
        // Matching ignores case, but the typed letters keep their own case and only the tail comes
        // from the item.
        QTest::newRow("letter case ignored") << "6063a-t6"
                                             << "6063a-t6(壁厚≤10)"
                                             << "(壁厚≤10)" << 6;
        QTest::newRow("one letter") << "q"
                                    << "q235(壁厚≤16)"
                                    << "235(壁厚≤16)" << 8;
        QTest::newRow("Chinese") << "自"
                                 << "自定义"
                                 << "定义" << 10;
        QTest::newRow("whole item") << "Q345(壁厚≤16)"
                                    << "Q345(壁厚≤16)"
                                    << "" << 9;
        QTest::newRow("no item begins so") << "x"
                                           << "x"
                                           << "" << -1;
        // "6061-T4z" runs past the end of an item's text, so nothing completes and no item is
        // current.
        QTest::newRow("typed past an item") << "6061-T4z"
                                            << "6061-T4z"
                                            << "" << -1;
    }
    void typingCompletes() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(int, index);
        StartTyping();
        QSignalSpy changes(Form().MaterialBox(), &TAutoCompleteComboBox::Change);
        Type(Form().MaterialBox(), typed);
        // Change fires once per typed character, four for "6063", whether or not a completion
        // follows.
        QCOMPARE(changes.count(), typed.size());
        QCOMPARE(Form().MaterialBox()->currentText(), text);
        QCOMPARE(Form().MaterialBox()->lineEdit()->selectedText(), selected);
        QCOMPARE(Form().MaterialBox()->currentIndex(), index);
        // Only the custom item 10 enables the material controls; a preset or no item leaves them
        // disabled.
        QVERIFY(MaterialControlsEnabled(Form(), index == 10));
    }

    void backspaceLeavesNoItemSelected() {
        TAutoCompleteComboBox* box = Form().MaterialBox();
        StartTyping();
        // "6061-T" completes to item 0, its tail selected.
        Type(box, QStringLiteral("6061-T"));
        QCOMPARE(box->currentIndex(), 0);
        QSignalSpy changes(box, &TAutoCompleteComboBox::Change);
        QTest::keyClick(box, Qt::Key_Backspace);  // removes the completed tail
        QCOMPARE(box->currentText(), QStringLiteral("6061-T"));
        // Taking off the tail gives back the typed text but no longer counts as item 0, so the
        // index is -1.
        QCOMPARE(box->currentIndex(), -1);
        Type(box, QStringLiteral("4x"));
        QCOMPARE(box->currentText(), QStringLiteral("6061-T4x"));
        QTest::keyClick(box, Qt::Key_Backspace);  // leaves an item's whole text, still no item
        QCOMPARE(box->currentText(), QStringLiteral("6061-T4"));
        QCOMPARE(box->currentIndex(), -1);
        // The four are the first Backspace, "4", "x" and the second Backspace.
        QCOMPARE(changes.count(), 4);
        QTest::keyClick(box, Qt::Key_Tab);  // nor does leaving the box select one
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(changes.count(), 4);
        QVERIFY(MaterialControlsEnabled(Form(), false));
    }

    // The typed letters are what the report prints, also after the focus
    // has left the box and when Enter is pressed in it.
    void typedLettersReachTheReport() {
        StartTyping();
        Type(Form().MaterialBox(), QStringLiteral("q235"));
        // Tab keeps the completed "q235(壁厚≤16)" with the letters as typed, and item 8 stays
        // current.
        QTest::keyClick(Form().MaterialBox(), Qt::Key_Tab);
        QCOMPARE(Form().MaterialBox()->currentText(), QStringLiteral("q235(壁厚≤16)"));
        QCOMPARE(Form().MaterialBox()->currentIndex(), 8);
        Form().MaterialBox()->setFocus();
        // Return in the box calculates; the report prints the typed text and f 215 from the Q235
        // preset.
        QTest::keyClick(Form().MaterialBox(), Qt::Key_Return);
        QCOMPARE(Form().MaterialBox()->currentText(), QStringLiteral("q235(壁厚≤16)"));
        QVERIFY(Form().ReportMemo()->toPlainText().contains(QStringLiteral("q235(壁厚≤16)")));
        QVERIFY(Form().ReportMemo()->toPlainText().contains(QStringLiteral("215")));
    }

    void arrowKeysInTheClosedBoxSelectTheNextItem() {
        QSignalSpy changes(Form().MaterialBox(), &TAutoCompleteComboBox::Change);
        Form().MaterialBox()->setFocus();
        // Down from the starting item 2 selects item 3 with one Change and writes its preset texts
        // without opening the list.
        QTest::keyClick(Form().MaterialBox(), Qt::Key_Down);
        QCOMPARE(Form().MaterialBox()->currentIndex(), 3);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(MaterialTexts(Form()), (QStringList{"140.0", "180", "0.7E5"}));
    }

    // With the list open, Enter and Esc belong to the list.
    void enterAndEscCloseTheOpenList() {
        TAutoCompleteComboBox* box = Form().MaterialBox();
        box->setFocus();
        box->showPopup();
        QVERIFY(box->view()->isVisible());
        // Escape in the open list closes only the list, not the window, and the starting item 2
        // stays.
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QVERIFY(!box->view()->isVisible());
        QVERIFY(Form().isVisible());
        QCOMPARE(box->currentIndex(), 2);

        box->showPopup();
        QTest::keyClick(box->view(), Qt::Key_Down);
        // Down and Return in the list pick item 3 and load its texts but, unlike Return in the
        // box, do not calculate, so the report holds only its heading.
        QTest::keyClick(box->view(), Qt::Key_Return);
        QVERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentIndex(), 3);
        QCOMPARE(MaterialTexts(Form()), (QStringList{"140.0", "180", "0.7E5"}));
        QCOMPARE(Lines(Form().ReportMemo()), QStringList{QStringLiteral("计算书：")});  // not calculated
    }

    // Where the user's separator is a comma, the window writes its own texts
    // with it, so that its defaults and presets are read as meant.
    void commaSeparator() {
        // The old form goes before the default locale changes and the new one is shown after, so
        // every text checked below is written under the German locale; cleanup restores English.
        form_.reset();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        TForm1& f = Form();
        // The defaults come out with commas, 1,5 for Wk and 3,3 for L, while 420 has no separator
        // to change.
        QCOMPARE(f.InputEdit(TInputField::Wk)->text(), QStringLiteral("1,5"));
        QCOMPARE(f.InputEdit(TInputField::E)->text(), QStringLiteral("0,7E5"));
        QCOMPARE(f.InputEdit(TInputField::L)->text(), QStringLiteral("3,3"));
        QCOMPARE(f.InputEdit(TInputField::Ix)->text(), QStringLiteral("420"));
        CalculateFromEdit11();
        QCOMPARE(Lines(f.ReportMemo()).size(), 69);
        // L 3300 mm over the limit 180 gives 3300/180 = 18.33, shown as 18, against the 13,59 mm
        // deflection, all written with commas.
        QCOMPARE(Lines(f.ReportMemo()).last(), QStringLiteral("结果：13,59mm≤3300/180=18mm  挠度满足!"));
        PickFromList(f.MaterialBox(), 8);
        // The Q235 preset is written with commas too, 215,0 and 2,06E5, and calculating with it
        // still gives 69 lines.
        QCOMPARE(MaterialTexts(f), (QStringList{"215,0", "250", "2,06E5"}));
        CalculateFromEdit11();
        QCOMPARE(Lines(f.ReportMemo()).size(), 69);
    }
};

// QTEST_MAIN runs every private slot, each between init and cleanup; the .moc include supplies
// TSwitchesTest's meta-object code.
QTEST_MAIN(TSwitchesTest)
#include "switches_test.moc"
