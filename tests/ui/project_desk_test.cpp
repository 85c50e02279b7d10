// Projects as the desktop hands them over: dropped or named on the command
// line, offered again under 最近项目, and a change not yet saved asked about
// before the window closes or another project opens.

#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "form_fixture.h"
#include "project_desk.h"
#include "recent_projects.h"
#include "unsaved_changes.h"
#include "window_documents.h"

using namespace zantrel;
using namespace zantrel::ui;
using namespace zantrel::ui::test;

namespace {

// Presses the button of this caption in the unsaved-changes box when it comes.
std::unique_ptr<TModalWatcher> Answer(const QString& caption, QString* question = nullptr) {
    // Each modal window that comes while the watcher lives goes through this callback. The caption
    // is captured by value, so the caller's string may go out of scope.
    return std::make_unique<TModalWatcher>([caption, question](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Any other modal, such as an error box, is closed unanswered so that the test does not
        // wait on it.
        if (box == nullptr || box->objectName() != QLatin1String(kUnsavedChangesBoxName)) {
            modal->close();
            return;
        }
        // The question pointer is optional; with null, the box's text is not kept.
        if (question) *question = box->text();
        // Buttons are matched by their visible text, so the caption must be exact, e.g. "不保存". If
        // no button matches, none is clicked.
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) button->click();
    });
}

// The caller owns the returned data; the tests hold it in a unique_ptr for as long as the events
// that point at it are in use.
QMimeData* FileDrop(const QList<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

}  // namespace

// Each test gets a fresh, active window after the settings are cleared. All tests share one saved
// project, steel_, kept in a temporary folder that lives as long as the test object.
class TProjectDeskTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    // Holds steel_ and the copies the tests make; QTemporaryDir removes it when the object is
    // destroyed.
    QTemporaryDir folder_;
    QString steel_;  // a project: the double span, Q235, Wk 2

    QString InFolder(const QString& name) const { return folder_.filePath(name); }

private slots:
    // The project is written once, by a separate window set to the double span, Q235 and Wk "2".
    // That window is destroyed when initTestCase returns; later tests open or copy the file it
    // saved.
    void initTestCase() {
        PrepareApplication();
        QVERIFY(folder_.isValid());
        auto maker = ShowForm();
        maker->ApplySettings({TMechanicalModel::mmDoubleSpan, std::string("Q235(壁厚≤16)"), {{TInputField::Wk, "2"}}});
        steel_ = InFolder(QStringLiteral("钢立柱.zantrel"));
        maker->Documents().SaveProjectTo(steel_);
    }
    // Settings are cleared before each test's window is shown. The recent-menu test expects
    // exactly one entry after a single open.
    void init() {
        QSettings(QStringLiteral("Zantrel"), QStringLiteral("zantrel")).clear();
        form_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    // Only one local file ending in .zantrel or .json, in any letter case, is expected to be
    // named. A pdf, a non-local address or two URLs give a null string, even when the two URLs are
    // the same file.
    void theDroppedDataNamesOneProjectFile_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("file");
        const QUrl zantrel = QUrl::fromLocalFile(QStringLiteral("/p/立柱 A.zantrel"));
        QTest::newRow(".zantrel") << QList<QUrl>{zantrel} << QStringLiteral("/p/立柱 A.zantrel");
        QTest::newRow(".JSON") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/p/a.JSON"))}
                               << QStringLiteral("/p/a.JSON");
        QTest::newRow("a report") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/p/a.pdf"))} << QString();
        QTest::newRow("two files") << QList<QUrl>{zantrel, zantrel} << QString();
        QTest::newRow("a web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.zantrel"))}
                                       << QString();
    }
    void theDroppedDataNamesOneProjectFile() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, file);
        const std::unique_ptr<QMimeData> data(FileDrop(urls));
        QCOMPARE(DroppedProjectFile(*data), file);
    }

    // Adding p1 to p10 gives p10 first. Adding p5 again moves it to the front, giving p5, p10, p9,
    // p8, p7, p6, p4, p3, p2, p1. Keeping eight drops p2 and p1.
    void recentProjectsKeepTheLastEightNewestFirst() {
        TRecentProjects recent;
        QVERIFY(recent.Paths().isEmpty());
        for (int i = 1; i <= 10; ++i) recent.Add(InFolder(QStringLiteral("p%1.zantrel").arg(i)));
        recent.Add(InFolder(QStringLiteral("p5.zantrel")));  // again: to the front, once
        const QStringList paths = recent.Paths();
        QCOMPARE(paths.size(), 8);
        QCOMPARE(paths.front(), InFolder(QStringLiteral("p5.zantrel")));
        QCOMPARE(paths.at(1), InFolder(QStringLiteral("p10.zantrel")));
        QCOMPARE(paths.count(InFolder(QStringLiteral("p5.zantrel"))), 1);
        QVERIFY(!paths.contains(InFolder(QStringLiteral("p2.zantrel"))));
        QCOMPARE(recent.LastFolder(), QDir(folder_.path()).absolutePath());
    }

    // Opening steel_ in one window is expected to make it appear in a second window's menu. The
    // menu fills on aboutToShow, which is emitted by hand because the menu is never popped up.
    void theRecentMenuReopensAProject() {
        form_->Documents().OpenProjectFrom(steel_);
        auto other = ShowForm();
        QMenu* menu = ProjectDesk(*other).RecentMenu();
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 1);
        QVERIFY(menu->actions().front()->text().contains(QStringLiteral("钢立柱.zantrel")));
        menu->actions().front()->trigger();
        QCOMPARE(other->InputEdit(TInputField::Wk)->text(), QStringLiteral("2"));
        QCOMPARE(other->Documents().ProjectPath(), steel_);
    }

    // The drag-enter must be accepted before the drop is sent, as a real drag would need. The
    // project path is polled because the opening may finish after the drop event returns.
    void aDroppedOrNamedProjectOpensInTheWindow() {
        const std::unique_ptr<QMimeData> data(FileDrop({QUrl::fromLocalFile(steel_)}));
        QDragEnterEvent enter(QPoint(300, 400), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_->ReportMemo(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(300, 400), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_->ReportMemo(), &drop);
        QTRY_COMPARE(form_->Documents().ProjectPath(), steel_);
        QCOMPARE(form_->Model(), TMechanicalModel::mmDoubleSpan);
        // The memo took no text from the drop.
        QCOMPARE(form_->ReportMemo()->toPlainText(), QStringLiteral("计算书："));

        // A second window is handed the same file as if named on the command line; its Wk field is
        // polled until the project has loaded.
        auto named = ShowForm();
        OpenProjectWhenShown(*named, steel_);
        QTRY_COMPARE(named->InputEdit(TInputField::Wk)->text(), QStringLiteral("2"));
        // The activation that follows leaves the project's model selected.
        QVERIFY(QTest::qWaitForWindowActive(named.get()));
        QCOMPARE(named->Model(), TMechanicalModel::mmDoubleSpan);
        // La is enabled together with the double span model.
        QVERIFY(named->InputEdit(TInputField::La)->isEnabled());
        // The focus starts on the selected model item, as in a window opened
        // without a project (a key that presses the focused item changes nothing).
        QTRY_VERIFY(named->ModelGroup()->Item(1)->hasFocus());
    }

    // The watcher would press 取消 if any question came; Seen counts the modal windows it met.
    // Changing Wk to 3 and then back to the saved 2 is expected to leave the window unmodified.
    void anUnchangedWindowClosesWithoutAQuestion() {
        const auto watcher = Answer(QStringLiteral("取消"));
        QVERIFY(!ProjectDesk(*form_).IsModified());
        QVERIFY(form_->close());
        QCOMPARE(watcher->Seen(), 0);
        // Nor after a project is opened, or a change is undone.
        auto other = ShowForm();
        other->Documents().OpenProjectFrom(steel_);
        other->ApplySettings({std::nullopt, std::nullopt, {{TInputField::Wk, "3"}}});
        other->ApplySettings({std::nullopt, std::nullopt, {{TInputField::Wk, "2"}}});
        QVERIFY(other->close());
        QCOMPARE(watcher->Seen(), 0);
    }

    // 取消 makes close return false, and the file keeps Wk 2. 不保存 closes without writing. 保存 writes
    // 7.5 and then closes.
    void aChangeIsAskedAboutBeforeTheWindowCloses_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("savedWk");
        QTest::newRow("取消 keeps the window") << QStringLiteral("取消") << false << QStringLiteral("2");
        QTest::newRow("不保存 closes") << QStringLiteral("不保存") << true << QStringLiteral("2");
        QTest::newRow("保存 saves, then closes") << QStringLiteral("保存") << true << QStringLiteral("7.5");
    }
    void aChangeIsAskedAboutBeforeTheWindowCloses() {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(QString, savedWk);
        // Works on a copy so that steel_ keeps Wk 2 for the other tests. The old copy is removed
        // first, because QFile::copy does not overwrite an existing file.
        const QString path = InFolder(QStringLiteral("closing.zantrel"));
        QFile::remove(path);
        QVERIFY(QFile::copy(steel_, path));
        form_->Documents().OpenProjectFrom(path);
        form_->ApplySettings({std::nullopt, std::nullopt, {{TInputField::Wk, "7.5"}}});
        QVERIFY(ProjectDesk(*form_).IsModified());
        QString question;
        const auto watcher = Answer(answer, &question);
        QCOMPARE(form_->close(), closes);
        QCOMPARE(watcher->Seen(), 1);
        QCOMPARE(question, QStringLiteral("项目“closing.zantrel”已修改。是否保存修改？"));
        QCOMPARE(form_->isVisible(), !closes);
        // A new window reads the file back, showing what was actually written to disk.
        auto reopened = ShowForm();
        reopened->Documents().OpenProjectFrom(path);
        QCOMPARE(reopened->InputEdit(TInputField::Wk)->text(), savedWk);
    }

    // With no project open, the question carries no file name. Cancelling leaves the window
    // without a path and on its starting model, the simple beam. Declining to save then opens the
    // project, whose B of 1.35 replaces the typed 1.5.
    void aChangeIsAskedAboutBeforeAnotherProjectOpens() {
        form_->InputEdit(TInputField::B)->setText(QStringLiteral("1.5"));  // typed, as a user does
        QString question;
        {
            const auto watcher = Answer(QStringLiteral("取消"), &question);
            ProjectDesk(*form_).OpenProject(steel_);
            QCOMPARE(watcher->Seen(), 1);
        }
        QCOMPARE(question, QStringLiteral("当前项目已修改。是否保存修改？"));
        QCOMPARE(form_->Documents().ProjectPath(), QString());
        QCOMPARE(form_->Model(), TMechanicalModel::mmSimpleBeam);
        {
            const auto watcher = Answer(QStringLiteral("不保存"));
            ProjectDesk(*form_).OpenProject(steel_);
            QCOMPARE(watcher->Seen(), 1);
        }
        QCOMPARE(form_->Documents().ProjectPath(), steel_);
        QCOMPARE(form_->InputEdit(TInputField::B)->text(), QStringLiteral("1.35"));
    }
};

QTEST_MAIN(TProjectDeskTest)
#include "project_desk_test.moc"
