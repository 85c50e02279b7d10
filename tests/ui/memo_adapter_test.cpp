// The window's memos written line by line and written held back for one
// command look the same: the same lines, the caret behind the last one, the
// same part of them in view; and held lines are shown however the command
// ends.

#include <QScrollBar>
#include <QTextCursor>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "memo_adapter.h"

using namespace zantrel::ui;
using namespace zantrel::ui::test;

namespace {

using TLines = std::vector<std::string>;

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Clear, then the lines, as the commands write a memo.
void Write(TMemoAdapter& memo, const TLines& lines) {
    memo.Clear();
    for (const auto& line : lines) memo.Append(line);
}

bool CaretInView(const QPlainTextEdit& memo) { return memo.viewport()->rect().contains(memo.cursorRect()); }

}  // namespace

Q_DECLARE_METATYPE(TLines)

class MemoAdapterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> oneByOne_, held_;

private slots:
    void initTestCase() {
        PrepareApplication();
        oneByOne_ = ShowForm();
        held_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowExposed(held_.get()));
    }

    void endsAsLineByLine_data() {
        QTest::addColumn<TLines>("lines");
        const std::string wide = "w=" + Repeated("5.5+", 60);  // wider than Memo1
        const TLines report(80, "    σ=N/An+M/(γ×Wx)=12.34N/mm²");
        QTest::newRow("a few lines") << TLines{"计算书：", "一、荷载计算", "  1.风荷载"};
        QTest::newRow("more lines than the memo shows") << report;
        QTest::newRow("a wide line, then one that fits") << TLines{"计算书：", wide, "结果：13.59mm≤18mm"};
        QTest::newRow("ending with a wide line") << TLines{"计算书：", "x", wide};
        QTest::newRow("empty") << TLines{};
        QTest::newRow("one empty line") << TLines{""};
    }

    void endsAsLineByLine() {
        QFETCH(TLines, lines);
        for (QPlainTextEdit* memo :
             {oneByOne_->ReportMemo(), held_->ReportMemo(), oneByOne_->ConclusionMemo(), held_->ConclusionMemo()})
            memo->setPlainText(QStringLiteral("计算书：\nbefore"));
        TMemoAdapter report1(*oneByOne_->ReportMemo()), conclusion1(*oneByOne_->ConclusionMemo());
        TMemoAdapter report2(*held_->ReportMemo()), preselection2(*held_->PreselectionMemo()),
            conclusion2(*held_->ConclusionMemo());
        Write(report1, lines);
        Write(conclusion1, lines);
        {
            const TMemoUpdate shown(report2, preselection2, conclusion2);
            Write(report2, lines);
            Write(conclusion2, lines);
            QCOMPARE(held_->ReportMemo()->toPlainText(), QStringLiteral("计算书：\nbefore"));  // nothing shown yet
        }
        // What each memo shows, its scroll bars included (Memo1 has them;
        // Memo3 wraps its lines and has none).
        for (auto [one, two] : {std::pair{oneByOne_->ReportMemo(), held_->ReportMemo()},
                                std::pair{oneByOne_->ConclusionMemo(), held_->ConclusionMemo()}}) {
            QCOMPARE(two->toPlainText(), one->toPlainText());
            QVERIFY(one->textCursor().atEnd());
            QVERIFY(two->textCursor().atEnd());
            QVERIFY(CaretInView(*two));
            QCOMPARE(two->grab().toImage(), one->grab().toImage());
        }
        QCOMPARE(held_->ReportMemo()->verticalScrollBar()->value(),
                 oneByOne_->ReportMemo()->verticalScrollBar()->value());
        QCOMPARE(held_->ReportMemo()->horizontalScrollBar()->value(),
                 oneByOne_->ReportMemo()->horizontalScrollBar()->value());
    }

    // Two wide lines one after the other: line by line the second finds the
    // caret already in view where the first left the memo; held back, the
    // caret is brought into view once. Either way it is in view.
    void twoWideLinesEndWithTheCaretInView() {
        TMemoAdapter report(*held_->ReportMemo()), preselection(*held_->PreselectionMemo()),
            conclusion(*held_->ConclusionMemo());
        {
            const TMemoUpdate shown(report, preselection, conclusion);
            Write(report, {"w=" + Repeated("5.5+", 70), "v=" + Repeated("4.4+", 65)});
        }
        QVERIFY(held_->ReportMemo()->horizontalScrollBar()->value() > 0);
        QVERIFY(CaretInView(*held_->ReportMemo()));
        QVERIFY(held_->ReportMemo()->textCursor().atEnd());
    }

    void appendsWithoutClearGoBehindWhatStands() {
        held_->ConclusionMemo()->setPlainText(QStringLiteral("结论："));
        TMemoAdapter report(*held_->ReportMemo()), preselection(*held_->PreselectionMemo()),
            conclusion(*held_->ConclusionMemo());
        {
            const TMemoUpdate shown(report, preselection, conclusion);
            conclusion.Append("挠度满足!");
            conclusion.Append("强度满足!");
        }
        QCOMPARE(Lines(held_->ConclusionMemo()),
                 (QStringList{QStringLiteral("结论："), QStringLiteral("挠度满足!"), QStringLiteral("强度满足!")}));
    }

    void nestedHoldsShowAtTheOutermostEnd() {
        held_->PreselectionMemo()->setPlainText(QStringLiteral("old"));
        TMemoAdapter report(*held_->ReportMemo()), preselection(*held_->PreselectionMemo()),
            conclusion(*held_->ConclusionMemo());
        {
            const TMemoUpdate outer(report, preselection, conclusion);
            {
                const TMemoUpdate inner(report, preselection, conclusion);
                Write(preselection, {"a", "b"});
            }
            QCOMPARE(held_->PreselectionMemo()->toPlainText(), QStringLiteral("old"));
        }
        QCOMPARE(held_->PreselectionMemo()->toPlainText(), QStringLiteral("a\nb"));
    }

    void heldLinesAreShownWhenTheCommandFails() {
        TMemoAdapter report(*held_->ReportMemo()), preselection(*held_->PreselectionMemo()),
            conclusion(*held_->ConclusionMemo());
        try {
            const TMemoUpdate shown(report, preselection, conclusion);
            Write(report, {"计算书：", "一、"});
            throw std::runtime_error("stopped");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(held_->ReportMemo()->toPlainText(), QStringLiteral("计算书：\n一、"));
        QVERIFY(held_->ReportMemo()->textCursor().atEnd());
        // Not held any more: a line goes in at once.
        report.Append("二、");
        QCOMPARE(Lines(held_->ReportMemo()).last(), QStringLiteral("二、"));
    }
};

QTEST_MAIN(MemoAdapterTest)
#include "memo_adapter_test.moc"
