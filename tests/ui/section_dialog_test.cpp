// 截面 (F8): a catalogue's profile, a parametric shape or a drawing into Ix,
// Wx and An, the source kept with them, named in the documents and read again
// by the tool from a saved project.

#include <QAction>
#include <QButtonGroup>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "drawing_view.h"
#include "form_fixture.h"
#include "parametric_sections.h"
#include "report_document.h"
#include "section_dialog.h"
#include "section_of_source.h"
#include "section_properties.h"
#include "section_texts.h"
#include "window_documents.h"
#include "window_extras.h"

namespace zantrel::ui::test {

namespace {

using section::TReportTexts;

// A rectangle's closed polyline, anticlockwise, on a layer.
std::string Rectangle(const char* handle, const char* layer, double x0, double y0, double x1, double y1) {
    // The entity is written as DXF group-code and value lines: the handle and layer go into their
    // own groups, the vertex count is 4 and flag 1 closes the polyline, so the first corner is not
    // repeated at the end.
    std::string entity = std::string("0\nLWPOLYLINE\n5\n") + handle + "\n8\n" + layer + "\n90\n4\n70\n1\n";
    // Corners run (x0,y0), (x1,y0), (x1,y1), (x0,y1), which is anticlockwise when x0 < x1 and y0 <
    // y1, as in every call below; for "1A" that is a 60 wide, 120 high outline centred on the
    // origin.
    const double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (const auto& corner : corners)
        entity += "10\n" + std::to_string(corner[0]) + "\n20\n" + std::to_string(corner[1]) + "\n";
    return entity;
}

// A 60 × 120 tube with 3 mm walls on PROFILE, and on DIM a bar that crosses
// it: the drawing gives a section on PROFILE only.
QByteArray TubeDrawing() {
    // Outer 60 × 120 and inner 54 × 114 leave 3 mm walls; the DIM bar runs from -40 to 40, past
    // the tube's sides at ±30, so with all layers read the outlines cross, and aDrawingOnItsLayer
    // expects the message to name the bar by its handle 2F.
    const std::string text = "0\nSECTION\n2\nENTITIES\n" + Rectangle("1A", "PROFILE", -30, -60, 30, 60) +
                             Rectangle("1B", "PROFILE", -27, -57, 27, 57) + Rectangle("2F", "DIM", -40, -10, 40, 10) +
                             "0\nENDSEC\n0\nEOF\n";
    return QByteArray::fromStdString(text);
}

// Runs the engine on the section and formats its properties as the report does, giving the
// expected Ix, Wx and An without going through the dialog.
TReportTexts TextsOf(const section::TSection& section) {
    return section::ReportTexts(section::ComputeSectionProperties(section));
}

// Same order as Fields, so a QCOMPARE of the two lists pairs Ix with Ix, Wx with Wx and An with
// An.
QStringList Texts(const TReportTexts& texts) {
    return {QString::fromStdString(texts.ix), QString::fromStdString(texts.wx), QString::fromStdString(texts.an)};
}

// Ix, Wx and An as the window shows them.
QStringList Fields(const TForm1& form) {
    return {form.InputEdit(TInputField::Ix)->text(), form.InputEdit(TInputField::Wx)->text(),
            form.InputEdit(TInputField::An)->text()};
}

// The value a property row lists, by its name.
QString Listed(const TSectionDialog& dialog, const QString& name) {
    // Scans column 0 for the name and returns column 1 of the first match; a name with no row
    // gives an empty QString, which then fails the comparison with the expected text.
    const QTableWidget* table = dialog.Properties();
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == name) return table->item(row, 1)->text();
    return {};
}

void Choose(TSectionDialog& dialog, TSectionSourceKind kind) {
    // The button is looked up with the enum's integer value as its id in the group, so this
    // depends on each source kind's button having that id; the click goes through the button as a
    // user's would.
    dialog.SourceKind()->button(static_cast<int>(kind))->click();
}

// The shape is found by its item data "tube", not its shown text; the tests check the picture and
// table right after this call, so the dialog updates as these texts are set. An empty r leaves the
// corner radius unset.
void ChooseTube(TSectionDialog& dialog, const char* b, const char* h, const char* t, const char* r) {
    Choose(dialog, TSectionSourceKind::Shape);
    dialog.ShapeBox()->setCurrentIndex(dialog.ShapeBox()->findData(QStringLiteral("tube")));
    dialog.DimensionEdit("b")->setText(QString::fromLatin1(b));
    dialog.DimensionEdit("h")->setText(QString::fromLatin1(h));
    dialog.DimensionEdit("t")->setText(QString::fromLatin1(t));
    dialog.DimensionEdit("r")->setText(QString::fromLatin1(r));
}

}  // namespace

// Each slot gets a newly shown form from init, dropped in cleanup; folder_ lasts the whole run, so
// files written into it stay readable by reopened dialogs and by the tool.
class TSectionDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    QTemporaryDir folder_;

    // A file that cannot be opened, or is written short, stops the whole run through qFatal rather
    // than failing a single slot.
    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        QFile file(folder_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return file.fileName();
    }

    // Through the window -> project file -> tool: the tool reads the kept
    // source again and its report is the window's document.
    void ToolReportsAsTheWindow() {
        // The project is saved before BitBtn1Click, so the file holds the fields and the kept
        // source as they stand, and the window's document then comes from the same inputs the tool
        // reads.
        const QString project = folder_.filePath(QStringLiteral("p.json"));
        form_->Documents().SaveProjectTo(project);
        form_->BitBtn1Click();
        QProcess tool;
        // ZANTREL_CLI is the tool's path given at build time; the project goes in through --input
        // and the run is waited on for up to 60 s.
        tool.start(QStringLiteral(ZANTREL_CLI), {QStringLiteral("report"), QStringLiteral("--input"), project});
        QVERIFY(tool.waitForFinished(60000));
        // The status tells the verdict; nothing is refused.
        QCOMPARE(tool.readAllStandardError(), QByteArray());
        // The plain report of the window's document.
        const QString windowReport = QString::fromStdString(RenderPlainText(form_->Documents().Document()));
        // Both reports are split into lines so that, where they differ, QCOMPARE points at the
        // first differing line instead of two whole texts.
        QCOMPARE(QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n')),
                 windowReport.split(QLatin1Char('\n')));
    }

private slots:
    void initTestCase() {
        PrepareApplication();
        QVERIFY(folder_.isValid());
    }
    void init() {
        form_ = ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void f8AndTheMemoMenuOpenTheDialogAndCancelChangesNothing() {
        // F8 belongs to the Section action itself, so the key press below reaches it from an input
        // field too.
        QCOMPARE(form_->Extras().Section->shortcut(), QKeySequence(Qt::Key_F8));
        form_->ReportMemo()->setFocus();
        // The event goes to the memo's viewport, where a plain text edit takes mouse events, with
        // the global point mapped from the same local one.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                form_->ReportMemo()->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form_->ReportMemo()->viewport(), &event);
        // The menu is closed before the modal part so that the watcher sees only the dialog.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(menu->actions().contains(form_->Extras().Section));
        QCOMPARE(form_->Extras().Section->text(), QStringLiteral("截面…"));
        menu->close();

        // Compared after Cancel: choosing an 80 × 200 × 4 tube and cancelling must leave every
        // field as it was.
        const QStringList before = FieldTexts(*form_);
        QString title;
        bool drawn = false;
        // The callback gets the modal window once it shows; all reading and clicking on the dialog
        // happens inside it, and only what it records is checked once QTRY_COMPARE has seen one
        // modal.
        TModalWatcher watcher([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* dialog = qobject_cast<TSectionDialog*>(modal);
            drawn = dialog && dialog->Picture()->Drawing().has_value();  // the first generic tube
            if (dialog) ChooseTube(*dialog, "80", "200", "4", "");
            if (dialog) QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        });
        // F8 is pressed in the Wk field rather than the memo, showing the shortcut works while an
        // input edit has focus.
        form_->InputEdit(TInputField::Wk)->setFocus();
        QTest::keyClick(form_->InputEdit(TInputField::Wk), Qt::Key_F8);
        QTRY_COMPARE(watcher.Seen(), 1);
        QCOMPARE(title, QStringLiteral("截面"));
        QVERIFY(drawn);
        QCOMPARE(FieldTexts(*form_), before);
        // Cancel keeps no section source in the window's model either.
        QVERIFY(!form_->WindowModel().Extras().section);
    }

    // The texts the tool's report --profile takes, kept with the profile's
    // name; shown again when the dialog opens; the tool reads the project the same.
    void aCatalogueProfileWritesTheToolsTexts() {
        // The second member is a drawing's path, empty here; the third holds the profile's name
        // and the fourth the turn in degrees, 0 here.
        const QString name = QStringLiteral("RT 60x120x3");
        const TSectionSource source{TSectionSourceKind::Profile, "", name.toStdString(), 0};
        {
            // The dialog lives only within this block, so the checks after it see what Apply left
            // in the window once the dialog is gone.
            TSectionDialog dialog(*form_);
            dialog.show();
            Choose(dialog, TSectionSourceKind::Profile);
            dialog.ProfileBox()->setCurrentIndex(dialog.ProfileBox()->findData(name));
            QVERIFY(dialog.Picture()->Drawing().has_value());
            QVERIFY(!dialog.RotationBox()->isEnabled());  // a catalogue's values are for its own axes
            // The listed Wx must equal SectionSourceTexts for the same source, the texts the tool
            // also derives from a kept source.
            QCOMPARE(Listed(dialog, QStringLiteral("Wx (cm^3)")).toStdString(), section::SectionSourceTexts(source).wx);
            QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(Fields(*form_), Texts(section::SectionSourceTexts(source)));
        QCOMPARE(form_->WindowModel().Extras().section, std::optional<TSectionSource>(source));

        // A dialog built on the same form, without being shown, already reads the kept source
        // back: the Profile button checked and the same catalogue name current.
        TSectionDialog reopened(*form_);
        QVERIFY(reopened.SourceKind()->button(static_cast<int>(TSectionSourceKind::Profile))->isChecked());
        QCOMPARE(reopened.ProfileBox()->currentData().toString(), name);

        ToolReportsAsTheWindow();
    }

    // A tube with radiused corners turned a quarter: the engine's values of
    // the turned tube; the dimensions and the turn shown again.
    void aParametricTubeTurnedAQuarter() {
        // The engine's own values for a 60 × 120 tube with 3 mm walls and 2 mm corners, turned a
        // quarter, are what the dialog must list and write.
        const TReportTexts expected = TextsOf(section::QuarterTurned(section::RectangularTube({60, 120, 3, 2})));
        {
            TSectionDialog dialog(*form_);
            dialog.show();
            ChooseTube(dialog, "60", "120", "3", "2");
            // The rotation box's items carry the turn in degrees as data; 90 picks the quarter
            // turn.
            dialog.RotationBox()->setCurrentIndex(dialog.RotationBox()->findData(90));
            QVERIFY(dialog.Picture()->Drawing().has_value());
            QCOMPARE(Listed(dialog, QStringLiteral("Ix (cm^4)")).toStdString(), expected.ix);
            QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
        }
        QCOMPARE(Fields(*form_), Texts(expected));
        // The kept shape text spells out the dimensions with the radius after r, "tube 60x120x3
        // r2", and the turn 90 goes into the last member.
        QCOMPARE(form_->WindowModel().Extras().section,
                 std::optional<TSectionSource>({TSectionSourceKind::Shape, "", "tube 60x120x3 r2", 90}));

        // Reopening reads that text back into the shape, each dimension and the turn, and lists
        // the engine's Ix again.
        TSectionDialog reopened(*form_);
        QCOMPARE(reopened.ShapeBox()->currentData().toString(), QStringLiteral("tube"));
        QCOMPARE(reopened.DimensionEdit("h")->text(), QStringLiteral("120"));
        QCOMPARE(reopened.DimensionEdit("r")->text(), QStringLiteral("2"));
        QCOMPARE(reopened.RotationBox()->currentData().toInt(), 90);
        QCOMPARE(Listed(reopened, QStringLiteral("Ix (cm^4)")).toStdString(), expected.ix);
    }

    // All layers give crossing outlines; the tube's own layer gives the tube.
    void aDrawingOnItsLayer() {
        // The file name is in Chinese characters, so the path kept in the source and read by the
        // tool is not plain ASCII.
        const QString path = WriteFile(QStringLiteral("立柱.dxf"), TubeDrawing());
        // The drawing's corners are sharp, so the expected tube has no corner radius.
        const TReportTexts expected = TextsOf(section::RectangularTube({60, 120, 3}));
        {
            TSectionDialog dialog(*form_);
            dialog.show();
            // With no layer named, every layer's outlines are read: the bar crosses the tube, no
            // drawing results, the message names 2F and the property table stays empty.
            dialog.OpenDrawing(path);
            QVERIFY(!dialog.Picture()->Drawing());
            QVERIFY2(dialog.Picture()->Message().contains(QStringLiteral("2F")),
                     qPrintable(dialog.Picture()->Message()));
            QCOMPARE(dialog.Properties()->rowCount(), 0);
            // Naming the layer leaves only the two PROFILE rectangles, which give the tube.
            dialog.LayerEdit()->setText(QStringLiteral("PROFILE"));
            QVERIFY(dialog.Picture()->Drawing().has_value());
            QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
        }
        QCOMPARE(Fields(*form_), Texts(expected));
        const TSectionSource source{TSectionSourceKind::Drawing, path.toStdString(), "PROFILE", 0};
        QCOMPARE(form_->WindowModel().Extras().section, std::optional<TSectionSource>(source));
        // SectionSourceTexts opens the file at the kept path again, as the tool does, and must
        // reach the texts the dialog wrote.
        QCOMPARE(Texts(section::SectionSourceTexts(source)), Texts(expected));  // as the tool reads it again

        TSectionDialog reopened(*form_);
        QCOMPARE(reopened.LayerEdit()->text(), QStringLiteral("PROFILE"));
        // The reopened dialog reads the drawing again from the kept path and layer, so the file
        // must still be in folder_.
        QVERIFY(reopened.Picture()->Drawing().has_value());

        ToolReportsAsTheWindow();
    }

    void shapesThatGiveNoSectionShowWhyAndLeaveTheFields() {
        const QStringList before = FieldTexts(*form_);
        struct TCase {
            const char* b;
            const char* h;
            const char* t;
            const char* r;
            const char* shown;  // in the message
        };
        // Each case must fail before any section exists: 40 mm walls leave no inside in a 60 mm
        // width, "6O" has a letter O and does not parse as b, a 31 mm corner radius is too large
        // for this tube, and a negative b is refused; shown is the part of the message that names
        // the cause.
        const TCase cases[] = {
            {"60", "120", "40", "", "the wall t"},
            {"6O", "120", "3", "", "b: "},
            {"60", "120", "3", "31", "corner radius must not exceed"},
            {"-60", "120", "3", "", "b must be a positive"},
        };
        for (const TCase& c : cases) {
            TSectionDialog dialog(*form_);
            dialog.show();
            ChooseTube(dialog, c.b, c.h, c.t, c.r);
            QVERIFY2(!dialog.Picture()->Drawing(), c.b);
            QVERIFY2(dialog.Picture()->Message().contains(QString::fromLatin1(c.shown)),
                     qPrintable(dialog.Picture()->Message()));
            // Apply with no section keeps the dialog open and writes neither the fields nor a kept
            // source.
            QTest::mouseClick(dialog.ApplyButton(), Qt::LeftButton);
            QVERIFY(dialog.isVisible());
            QCOMPARE(FieldTexts(*form_), before);
            QVERIFY(!form_->WindowModel().Extras().section);
        }
        // Never shown; choosing Drawing before any file is opened must still give a message rather
        // than an empty picture.
        TSectionDialog dialog(*form_);
        Choose(dialog, TSectionSourceKind::Drawing);  // nothing opened yet
        QVERIFY(!dialog.Picture()->Message().isEmpty());
    }

    void editingIxByHandDropsTheSourceFromTheDocuments() {
        {
            TSectionDialog dialog(*form_);
            dialog.show();
            ChooseTube(dialog, "60", "150", "3", "");
            // Apply is called directly rather than through the button; the dialog then ends with
            // the block.
            dialog.Apply();
        }
        const std::string line = form_->Documents().Document().sectionSource;
        // With r left empty the text has no " r" part, unlike "tube 60x120x3 r2" above.
        QCOMPARE(QString::fromStdString(line), QStringLiteral("截面：参数截面 tube 60x150x3"));
        const QString html = folder_.filePath(QStringLiteral("计算书.html"));
        // The calculation comes before saving so that the saved HTML holds the current document,
        // whose text must include the source line.
        form_->BitBtn1Click();
        form_->Documents().SaveReportTo(html);
        QFile saved(html);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(saved.readAll()).contains(QString::fromStdString(line)));

        form_->InputEdit(TInputField::Ix)->setFocus();
        form_->InputEdit(TInputField::Ix)->selectAll();
        // A hand-typed Ix no longer matches the section's texts, so the kept source goes from both
        // the model and the document.
        Type(form_->InputEdit(TInputField::Ix), QStringLiteral("300"));
        QVERIFY(!form_->WindowModel().Extras().section);
        QVERIFY(form_->Documents().Document().sectionSource.empty());
    }
};

}  // namespace zantrel::ui::test

// QTEST_MAIN builds the application and runs every private slot; the .moc include supplies the
// meta-object code of the Q_OBJECT class declared in this file.
QTEST_MAIN(zantrel::ui::test::TSectionDialogTest)
#include "section_dialog_test.moc"
