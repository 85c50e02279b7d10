// Batch's PDF reports laid out on several worker threads at once are the
// pages one worker lays out alone, byte for byte but for the creation date
// the PDF carries: no layout borrows another thread's fonts or text objects.

#include <QCoreApplication>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "batch_command.h"

namespace fs = std::filesystem;

class TBatchPageReportsTest : public QObject {
    Q_OBJECT

    // More rows than one worker takes (64), in both models, with and without
    // a preset grade, so that two workers lay pages out at the same time.
    static std::string Schedule() {
        std::string schedule = "id,model,material,Wk,Ix\n";
        for (int i = 0; i < 130; ++i)
            schedule += "M-" + std::to_string(i) + (i % 2 == 0 ? ",simple," : ",double,") +
                        (i % 3 == 0 ? "Q235(壁厚≤16)" : "") + "," + std::to_string(1 + i % 7) + "," +
                        std::to_string(200 + i) + "\n";
        return schedule;
    }

    static void Run(const fs::path& folder, std::size_t workers) {
        zantrel::cli::TBatchOptions options;
        options.reportsDirectory = folder;
        options.format = zantrel::TDocumentFormat::Pdf;
        options.workers = workers;
        std::istringstream in(Schedule());
        std::ostringstream out, err;
        QVERIFY2(zantrel::cli::RunBatch(in, options, out, err) != 2, err.str().c_str());
    }

    static std::string WithoutDate(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        static const std::regex date(R"(/CreationDate \(D:[0-9Z+'-]*\))");
        return std::regex_replace(bytes.str(), date, "/CreationDate ()");
    }

private slots:
    void pagesOnTwoWorkersAreThoseOfOne() {
        const fs::path root =
            fs::temp_directory_path() / ("zantrel-pages-" + std::to_string(QCoreApplication::applicationPid()));
        Run(root / "two", 2);
        Run(root / "one", 1);
        int compared = 0;
        for (const auto& entry : fs::directory_iterator(root / "one")) {
            const fs::path twin = root / "two" / entry.path().filename();
            QVERIFY2(fs::exists(twin), twin.c_str());
            const std::string one = WithoutDate(entry.path());
            QVERIFY2(one.rfind("%PDF", 0) == 0, entry.path().c_str());
            QVERIFY2(one == WithoutDate(twin), twin.c_str());
            ++compared;
        }
        fs::remove_all(root);
        QCOMPARE(compared, 130);
    }
};

QTEST_MAIN(TBatchPageReportsTest)
#include "batch_page_reports_test.moc"
