// One material text read at every door: typed where a user or a setting
// types it (the window's keys, report --material, a session command, a
// schedule cell, the page's keys), put whole where a project file holds it
// (the window opening it, report --input, the page opening it). Each door
// selects the same item, shows the same text and writes the same report.

#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "auto_complete_combo_box.h"
#include "form_fixture.h"
#include "memory_window.h"
#include "project_file.h"
#include "web_window.h"
#include "window_documents.h"

using namespace zantrel;
using namespace zantrel::ui;
using namespace zantrel::ui::test;

namespace {

struct TMaterialCase {
    const char* name;
    const char* text;
    int typedItem;  // the item typing selects, -1 for none
    const char* typedText;
    int putItem;  // the item putting the text whole selects
};

const TMaterialCase kCases[] = {
    {"FirstLetterOfAGrade", "Q", 8, "Q235(壁厚≤16)", -1},
    {"LowerCaseGrade", "q235", 8, "q235(壁厚≤16)", -1},
    {"AlloyNumber", "6063", 2, "6063-T5(常用)", -1},
    {"BeginningOfCustom", "自定", 10, "自定义", -1},
    {"NoItemBeginsWithIt", "x", -1, "x", -1},
    {"AsciiForLessOrEqual", "Q235(壁厚<=16)", -1, "Q235(壁厚<=16)", -1},
    {"Empty", "", -1, "", -1},
    {"WholeGrade", "Q235(壁厚≤16)", 8, "Q235(壁厚≤16)", 8},
};

// What a door shows: the item where the door tells it, the report's lines.
struct TDoorResult {
    std::optional<int> item;
    QStringList report;
};

// The report's seventh line, which names the material.
QString MaterialLine(const QStringList& report) { return report.value(6); }

QByteArray RunTool(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(QStringLiteral(ZANTREL_CLI), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) qWarning() << "zantrel-cli did not run:" << process.errorString();
    return process.readAllStandardOutput();
}

// The report part of a plain-text report: the lines before the blank line
// that sets the conclusion off.
QStringList ReportOfText(const QByteArray& text) {
    QStringList report;
    for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
        if (line.isEmpty()) break;
        report << line;
    }
    return report;
}

QStringList Strings(const std::vector<std::string>& lines) {
    QStringList strings;
    for (const std::string& line : lines) strings << QString::fromStdString(line);
    return strings;
}

class TMaterialDoorsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // A project of the window's initial inputs with this material.
    QString ProjectFile(const char* material) {
        const QString path = folder_.filePath(QStringLiteral("project.json"));
        const TMemoryWindow initial;
        SaveProjectFile(path.toStdString(), ProjectOfWindow(TMechanicalModel::mmSimpleBeam, material, initial));
        return path;
    }

    static TDoorResult Window(const std::function<void(TForm1&)>& enter) {
        auto form = ShowForm();
        if (!QTest::qWaitForWindowActive(form.get())) return {};
        enter(*form);
        form->CalculateButton()->click();
        return {form->MaterialBox()->currentIndex(), Lines(form->ReportMemo())};
    }

    // Select all, then type the text at once, as an input method commits it
    // (key by key, "Q235(壁厚<=16)" would pass through the preset of
    // "Q235(壁厚≤16)" on its way); nothing to type deletes the selection.
    static TDoorResult WindowTyping(const char* text) {
        return Window([text](TForm1& form) {
            form.MaterialBox()->setFocus();
            QTest::keyClick(form.MaterialBox(), Qt::Key_A, Qt::ControlModifier);
            if (*text == '\0') {
                QTest::keyClick(form.MaterialBox(), Qt::Key_Backspace);
                return;
            }
            QInputMethodEvent commit;
            commit.setCommitString(QString::fromUtf8(text));
            QApplication::sendEvent(form.MaterialBox(), &commit);
        });
    }

    TDoorResult WindowOpening(const char* text) {
        const QString path = ProjectFile(text);
        return Window([&path](TForm1& form) { form.Documents().OpenProjectFrom(path); });
    }

    static TDoorResult Report(const char* text) {
        return {
            std::nullopt,
            ReportOfText(RunTool({QStringLiteral("report"), QStringLiteral("--material"), QString::fromUtf8(text)}))};
    }

    TDoorResult ReportInput(const char* text) {
        return {std::nullopt,
                ReportOfText(RunTool({QStringLiteral("report"), QStringLiteral("--input"), ProjectFile(text)}))};
    }

    static TDoorResult Session(const char* text) {
        QJsonObject command{{"command", "calculate"}, {"material", QString::fromUtf8(text)}};
        const QJsonDocument document(QJsonObject{{"commands", QJsonArray{command}}});
        const QByteArray out = RunTool({QStringLiteral("session")}, document.toJson());
        QStringList report;
        const QJsonArray memo1 = QJsonDocument::fromJson(out)["results"][0]["memo1"].toArray();
        for (const auto& line : memo1) report << line.toString();
        return {std::nullopt, report};
    }

    TDoorResult Batch(const char* text) {
        QFile schedule(folder_.filePath(QStringLiteral("schedule.csv")));
        if (!schedule.open(QIODevice::WriteOnly)) return {};
        schedule.write(QByteArray("id,material\nm1,") + text + "\n");
        schedule.close();
        const QString reports = folder_.filePath(QStringLiteral("reports"));
        RunTool({QStringLiteral("batch"), schedule.fileName(), QStringLiteral("--reports"), reports});
        QFile report(reports + QStringLiteral("/m1.txt"));
        if (!report.open(QIODevice::ReadOnly)) return {};
        return {std::nullopt, ReportOfText(report.readAll())};
    }

    // The page's keys: the text typed at once, as a composed text is.
    static TDoorResult PageTyping(const char* text) {
        web::TWebWindow page(".");
        page.EditMaterial(text, true);
        page.Calculate();
        return {page.MaterialIndex(), Strings(page.ReportMemo().AppendedLines())};
    }

    // The page opening a project: its settings as the binding gathers them.
    static TDoorResult PageOpening(const char* text) {
        web::TWebWindow page(".");
        TProject project = ProjectOfWindow(TMechanicalModel::mmSimpleBeam, text, page);
        ApplySettings(page, ProjectSettings(project));
        page.Calculate();
        return {page.MaterialIndex(), Strings(page.ReportMemo().AppendedLines())};
    }

    static void Compare(const char* door, const TDoorResult& result, int item, const QString& text,
                        const QStringList& reference) {
        if (result.item) QCOMPARE(*result.item, item);
        QVERIFY2(result.report.size() == 69, door);
        QCOMPARE(MaterialLine(result.report), QStringLiteral("5、立柱材质：") + text);
        QVERIFY2(result.report == reference, door);
    }

private slots:
    void initTestCase() {
        PrepareApplication();
        QVERIFY(folder_.isValid());
    }

    void everyDoorReadsTheMaterialAlike_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) QTest::newRow(kCases[i].name) << i;
    }

    void everyDoorReadsTheMaterialAlike() {
        QFETCH(int, row);
        const TMaterialCase& c = kCases[row];
        const QString typedText = QString::fromUtf8(c.typedText);
        const QString putText = QString::fromUtf8(c.text);

        const TDoorResult typed = WindowTyping(c.text);
        QCOMPARE(typed.item, std::optional<int>(c.typedItem));
        Compare("report", Report(c.text), c.typedItem, typedText, typed.report);
        Compare("session", Session(c.text), c.typedItem, typedText, typed.report);
        // An empty cell gives no material at all: the row keeps the initial one.
        if (*c.text != '\0') Compare("batch", Batch(c.text), c.typedItem, typedText, typed.report);
        Compare("page typing", PageTyping(c.text), c.typedItem, typedText, typed.report);
        Compare("window typing", typed, c.typedItem, typedText, typed.report);

        const TDoorResult opened = WindowOpening(c.text);
        Compare("window opening", opened, c.putItem, putText, opened.report);
        Compare("report --input", ReportInput(c.text), c.putItem, putText, opened.report);
        Compare("page opening", PageOpening(c.text), c.putItem, putText, opened.report);
    }
};

}  // namespace

QTEST_MAIN(TMaterialDoorsTest)
#include "material_doors_test.moc"
