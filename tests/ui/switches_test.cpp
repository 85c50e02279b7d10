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

QStringList MaterialTexts(const TForm1& form) { return {form.Edit5->text(), form.Edit19->text(), form.Edit4->text()}; }

// The seven material property controls, all enabled or all disabled.
bool MaterialControlsEnabled(const TForm1& form, bool enabled) {
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             form.Label4, form.Label5, form.Edit4, form.Edit5, form.Label6, form.Label20, form.Edit19})
        if (control->isEnabled() != enabled) return false;
    return true;
}

}  // namespace

class TSwitchesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    TForm1& Form() { return *form_; }

    void StartTyping() {
        Form().ComboBox1->setFocus(Qt::TabFocusReason);  // selects the whole text, as Tab does
        QVERIFY(Form().ComboBox1->lineEdit()->hasSelectedText());
    }
    void CalculateFromEdit11() {
        Form().Edit11->setFocus();
        QTest::keyClick(Form().Edit11, Qt::Key_Return);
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
        f.CheckBox2->setChecked(true);  // as a failed strength check leaves them
        f.CheckBox3->setChecked(true);

        QTest::mouseClick(f.RadioGroup1->Item(1), Qt::LeftButton);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 1);
        QVERIFY(f.Label9->isEnabled() && f.Edit9->isEnabled());
        for (QCheckBox* box : {f.CheckBox2, f.CheckBox3}) QVERIFY(!box->isEnabled() && !box->isChecked());
        QVERIFY(!f.Label21->isEnabled() && !f.Label22->isEnabled());
        QCOMPARE(f.Memo3Align(), TAlign::alClient);
        QCOMPARE(f.Memo3->geometry(), QRect(1, 1, 106, 188));
        // Memo3 now covers the check boxes and their labels.
        for (QWidget* covered : std::initializer_list<QWidget*>{f.CheckBox2, f.CheckBox3, f.Label21, f.Label22}) {
            QWidget* top = f.Panel1->childAt(covered->geometry().center());
            QVERIFY(top == f.Memo3 || f.Memo3->isAncestorOf(top));
        }
        QVERIFY(Lines(f.Memo3).size() == 3);  // the switch leaves the memos' text alone

        f.Edit8->setFocus();
        QTest::keyClick(f.Edit8, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Edit9);
        QTest::keyClick(f.Edit9, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ComboBox1);

        CalculateFromEdit11();
        QCOMPARE(Lines(f.Memo1).size(), 76);

        f.Edit9->setText(QStringLiteral("0.5"));
        QTest::mouseClick(f.RadioGroup1->Item(0), Qt::LeftButton);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 0);
        QVERIFY(!f.Label9->isEnabled() && !f.Edit9->isEnabled());
        QCOMPARE(f.Edit9->text(), QStringLiteral("0.5"));
        for (QCheckBox* box : {f.CheckBox2, f.CheckBox3}) QVERIFY(box->isEnabled() && !box->isChecked());
        QVERIFY(f.Label21->isEnabled() && f.Label22->isEnabled());
        QCOMPARE(f.Memo3->geometry(), QRect(1, 1, 106, 103));
        QCOMPARE(f.Panel1->childAt(f.CheckBox2->geometry().center() + QPoint(0, 1)), f.CheckBox2);
        f.Edit8->setFocus();
        QTest::keyClick(f.Edit8, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.ComboBox1);
    }

    void arrowKeysMoveTheModelAndClickingTheSelectedItemChangesNothing() {
        TForm1& f = Form();
        QSignalSpy clicks(f.RadioGroup1, &TRadioGroup::Click);
        QTest::mouseClick(f.RadioGroup1->Item(0), Qt::LeftButton);
        QCOMPARE(clicks.count(), 0);
        QTest::keyClick(f.RadioGroup1->Item(0), Qt::Key_Down);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), f.RadioGroup1->Item(1));
        QCOMPARE(f.Memo3Align(), TAlign::alClient);
        QTest::keyClick(f.RadioGroup1->Item(1), Qt::Key_Right);  // wraps round to the first item
        QCOMPARE(f.RadioGroup1->ItemIndex(), 0);
        QCOMPARE(f.Memo3Align(), TAlign::alTop);
        QCOMPARE(clicks.count(), 2);
    }

    // Picking each item from the open list.
    void materialPresets_data() {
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
        QSignalSpy changes(Form().ComboBox1, &TAutoCompleteComboBox::Change);
        PickFromList(Form().ComboBox1, item);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(Form().ComboBox1->currentIndex(), item);
        QCOMPARE(MaterialTexts(Form()), texts);
        QVERIFY(MaterialControlsEnabled(Form(), enabled));
    }

    void customKeepsTextsAndAPresetOverwritesThem() {
        TForm1& f = Form();
        PickFromList(f.ComboBox1, 8);  // Q235
        PickFromList(f.ComboBox1, 10);
        QCOMPARE(MaterialTexts(f), (QStringList{"215.0", "250", "2.06E5"}));
        QVERIFY(MaterialControlsEnabled(f, true));
        f.Edit5->setFocus();
        f.Edit5->selectAll();
        QTest::keyClicks(f.Edit5, QStringLiteral("99"));
        QCOMPARE(f.Edit5->text(), QStringLiteral("99"));

        // Typed text with which no item begins locks the fields as they are.
        StartTyping();
        Type(f.ComboBox1, QStringLiteral("xy"));
        QCOMPARE(f.ComboBox1->currentIndex(), -1);
        QCOMPARE(f.ComboBox1->currentText(), QStringLiteral("xy"));
        QCOMPARE(MaterialTexts(f), (QStringList{"99", "250", "2.06E5"}));
        QVERIFY(MaterialControlsEnabled(f, false));

        PickFromList(f.ComboBox1, 3);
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
        QTest::newRow("first of several") << "6063"
                                          << "6063-T5(常用)"
                                          << "-T5(常用)" << 2;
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
        QSignalSpy changes(Form().ComboBox1, &TAutoCompleteComboBox::Change);
        Type(Form().ComboBox1, typed);
        QCOMPARE(changes.count(), typed.size());
        QCOMPARE(Form().ComboBox1->currentText(), text);
        QCOMPARE(Form().ComboBox1->lineEdit()->selectedText(), selected);
        QCOMPARE(Form().ComboBox1->currentIndex(), index);
        QVERIFY(MaterialControlsEnabled(Form(), index == 10));
    }

    void backspaceLeavesNoItemSelected() {
        TAutoCompleteComboBox* box = Form().ComboBox1;
        StartTyping();
        Type(box, QStringLiteral("6061-T"));
        QCOMPARE(box->currentIndex(), 0);
        QSignalSpy changes(box, &TAutoCompleteComboBox::Change);
        QTest::keyClick(box, Qt::Key_Backspace);  // removes the completed tail
        QCOMPARE(box->currentText(), QStringLiteral("6061-T"));
        QCOMPARE(box->currentIndex(), -1);
        Type(box, QStringLiteral("4x"));
        QCOMPARE(box->currentText(), QStringLiteral("6061-T4x"));
        QTest::keyClick(box, Qt::Key_Backspace);  // leaves an item's whole text, still no item
        QCOMPARE(box->currentText(), QStringLiteral("6061-T4"));
        QCOMPARE(box->currentIndex(), -1);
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
        Type(Form().ComboBox1, QStringLiteral("q235"));
        QTest::keyClick(Form().ComboBox1, Qt::Key_Tab);
        QCOMPARE(Form().ComboBox1->currentText(), QStringLiteral("q235(壁厚≤16)"));
        QCOMPARE(Form().ComboBox1->currentIndex(), 8);
        Form().ComboBox1->setFocus();
        QTest::keyClick(Form().ComboBox1, Qt::Key_Return);
        QCOMPARE(Form().ComboBox1->currentText(), QStringLiteral("q235(壁厚≤16)"));
        QVERIFY(Form().Memo1->toPlainText().contains(QStringLiteral("q235(壁厚≤16)")));
        QVERIFY(Form().Memo1->toPlainText().contains(QStringLiteral("215")));
    }

    void arrowKeysInTheClosedBoxSelectTheNextItem() {
        QSignalSpy changes(Form().ComboBox1, &TAutoCompleteComboBox::Change);
        Form().ComboBox1->setFocus();
        QTest::keyClick(Form().ComboBox1, Qt::Key_Down);
        QCOMPARE(Form().ComboBox1->currentIndex(), 3);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(MaterialTexts(Form()), (QStringList{"140.0", "180", "0.7E5"}));
    }

    // With the list open, Enter and Esc belong to the list.
    void enterAndEscCloseTheOpenList() {
        TAutoCompleteComboBox* box = Form().ComboBox1;
        box->setFocus();
        box->showPopup();
        QVERIFY(box->view()->isVisible());
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QVERIFY(!box->view()->isVisible());
        QVERIFY(Form().isVisible());
        QCOMPARE(box->currentIndex(), 2);

        box->showPopup();
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QVERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentIndex(), 3);
        QCOMPARE(MaterialTexts(Form()), (QStringList{"140.0", "180", "0.7E5"}));
        QCOMPARE(Lines(Form().Memo1), QStringList{QStringLiteral("计算书：")});  // not calculated
    }

    // Where the user's separator is a comma, the window writes its own texts
    // with it, so that its defaults and presets are read as meant.
    void commaSeparator() {
        form_.reset();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        form_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        TForm1& f = Form();
        QCOMPARE(f.Edit11->text(), QStringLiteral("1,5"));
        QCOMPARE(f.Edit4->text(), QStringLiteral("0,7E5"));
        QCOMPARE(f.Edit7->text(), QStringLiteral("3,3"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("420"));
        CalculateFromEdit11();
        QCOMPARE(Lines(f.Memo1).size(), 69);
        QCOMPARE(Lines(f.Memo1).last(), QStringLiteral("结果：13,59mm≤3300/180=18mm  挠度满足!"));
        PickFromList(f.ComboBox1, 8);
        QCOMPARE(MaterialTexts(f), (QStringList{"215,0", "250", "2,06E5"}));
        CalculateFromEdit11();
        QCOMPARE(Lines(f.Memo1).size(), 69);
    }
};

QTEST_MAIN(TSwitchesTest)
#include "switches_test.moc"
