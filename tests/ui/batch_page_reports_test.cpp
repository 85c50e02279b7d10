// Batch's PDF reports laid out by several layout processes at once are the
// pages one worker lays out alone in its own process, byte for byte but for
// the creation date the PDF carries; a run interrupted meanwhile leaves no
// layout process and no partial file behind.

#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "batch_command.h"
#include "interruption.h"

namespace fs = std::filesystem;

class TBatchPageReportsTest : public QObject {
    Q_OBJECT

    // More rows than one worker takes (64), in both models, with and without
    // a preset grade, so that two workers lay pages out at the same time; and
    // every part a document can have: a chain's diagram, a site's derivation,
    // a catalogue profile's source.
    static std::string Schedule() {
        std::string schedule = "id,model,material,Wk,Ix,storeys,storey_height,joint,w0,terrain,height,zone,profile\n";
        for (int i = 0; i < 130; ++i) {
            const std::string wk = std::to_string(1 + i % 7), ix = std::to_string(200 + i);
            const std::string grade = i % 3 == 0 ? "Q235(壁厚≤16)" : "";
            std::string row = "M-" + std::to_string(i);
            if (i % 10 == 0)
                row += std::string(i % 20 == 0 ? ",chain," : ",chain-double,") + grade + "," + wk + "," + ix +
                       ",3,3.3,0.3,,,,,";
            else if (i % 10 == 3)
                row += ",simple," + grade + ",," + ix + ",,,,0.45,C,50,corner,";
            else if (i % 10 == 6)
                row += ",double," + grade + "," + wk + ",,,,,,,,,RT 60x120x3";
            else
                row += std::string(i % 2 == 0 ? ",simple," : ",double,") + grade + "," + wk + "," + ix + ",,,,,,,,";
            schedule += row + "\n";
        }
        return schedule;
    }

    // The run's status.
    static int RunBatch(const fs::path& folder, std::size_t workers, std::string* messages = nullptr) {
        zantrel::cli::TBatchOptions options;
        options.reportsDirectory = folder;
        options.format = zantrel::TDocumentFormat::Pdf;
        options.workers = workers;
        std::istringstream in(Schedule());
        std::ostringstream out, err;
        const int status = zantrel::cli::RunBatch(in, options, out, err);
        if (messages) *messages = err.str();
        return status;
    }

    static void Run(const fs::path& folder, std::size_t workers) {
        std::string messages;
        QVERIFY2(RunBatch(folder, workers, &messages) != 2, messages.c_str());
    }

    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static std::string WithoutDate(const fs::path& file) {
        static const std::regex date(R"(/CreationDate \(D:[0-9Z+'-]*\))");
        return std::regex_replace(Bytes(file), date, "/CreationDate ()");
    }

    static fs::path Root() {
        return fs::temp_directory_path() / ("zantrel-pages-" + std::to_string(QCoreApplication::applicationPid()));
    }

private slots:
    void pagesOfTwoLayoutProcessesAreThoseOfOneProcess() {
        const fs::path root = Root();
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

    // SIGTERM once a few reports are written: the run ends as interrupted,
    // every layout process has ended and been waited for (the test has no
    // child left, not even a zombie), and the folder holds only whole PDFs.
    void interruptedRunLeavesNoProcessNorPartialFile() {
        const fs::path folder = Root() / "interrupted";
        zantrel::cli::TInterruptHandlers handlers;
        std::atomic<bool> ended{false};
        std::thread interrupter([&] {
            while (!ended) {
                std::error_code error;
                int written = 0;
                for (const auto& entry : fs::directory_iterator(folder, error))
                    written += entry.path().extension() == ".pdf";
                if (written >= 6) {
                    ::kill(::getpid(), SIGTERM);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        std::string messages;
        const int status = RunBatch(folder, 2, &messages);
        ended = true;
        interrupter.join();
        QVERIFY2(status == 128 + SIGTERM, messages.c_str());
        QVERIFY2(messages.find("interrupted by SIGTERM") != std::string::npos, messages.c_str());

        errno = 0;
        QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
        QCOMPARE(errno, ECHILD);

        int reports = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            QVERIFY2(entry.path().extension() == ".pdf", entry.path().c_str());
            const std::string bytes = Bytes(entry.path());
            QVERIFY2(bytes.rfind("%PDF", 0) == 0 && bytes.find("%%EOF", bytes.size() - 8) != std::string::npos,
                     entry.path().c_str());
            ++reports;
        }
        fs::remove_all(Root());
        QVERIFY(reports >= 6);
        QVERIFY(reports < 130);
    }
};

QTEST_MAIN(TBatchPageReportsTest)
#include "batch_page_reports_test.moc"
