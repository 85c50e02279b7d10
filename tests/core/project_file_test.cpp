/*
 * Checks how projects are saved, read back and applied to a window. SaveProjectFile writes JSON
 * text for a TProject, and ReadProjectFile and ParseProject read it back. Bad input is refused
 * with an EProjectFileError that names the file and the fault. ProjectSettings and
 * SettingsOverProject turn a project, optionally with overriding settings, into window settings.
 * ApplySettings then plays these into a TMemoryWindow through the same switches a user would
 * click. A project without extra inputs is written as version 1, and one with extras as version 2.
 */
#include "project_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "memory_window.h"

namespace zantrel {
namespace {

namespace fs = std::filesystem;

// The window's initial inputs under the double span, with texts as a user
// types them (an exponent, a comma-free "1.0", a custom material).
TProject TypedProject() {
    // The texts come from the window's initial inputs under the double span. E and f are then
    // replaced by texts in forms a user might type, which must come back from a file character for
    // character.
    TMemoryWindow window;
    TProject project =
        ProjectOfWindow(TMechanicalModel::mmDoubleSpan, "自定义", window, {"幕墙工程", "立柱 A-3", "张工"});
    project.Field(TInputField::E) = "0.70E5";
    project.Field(TInputField::f) = "90";
    return project;
}

// The file is opened in binary mode, so the text is compared byte for byte as written, with no
// line-ending translation.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name includes the process id and the test name, so concurrent runs and
        // different tests never share a folder. Removing it first clears anything left by an
        // earlier run that was killed.
        folder_ = fs::temp_directory_path() / ("zantrel-project-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(ProjectFileTest, SavedAndReopenedTheTextsAreThoseTyped) {
    const TProject project = TypedProject();
    const fs::path path = folder_ / "a.json";
    SaveProjectFile(path, project);
    // The round trip must give an equal project. The raw text is then checked too: format, version
    // and model open the document in that order, and the typed texts appear unchanged.
    EXPECT_EQ(ReadProjectFile(path), project);
    const std::string text = ReadAll(path);
    EXPECT_EQ(text.rfind("{\n  \"format\": \"zantrel-project\",\n  \"version\": 1,\n  \"model\": \"double\",", 0), 0u)
        << text;
    EXPECT_NE(text.find("\"E\": \"0.70E5\""), std::string::npos);
    EXPECT_NE(text.find("\"engineer\": \"张工\""), std::string::npos);
    // Only the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// The extra inputs make a version 2 file; every part comes back as saved,
// and opening the file puts them into the window in place of its own.
TEST_F(ProjectFileTest, ExtraInputsAreSavedAsVersion2AndReopened) {
    TProject project = TypedProject();
    // Each of the three extra inputs is set, and any one of them is enough to raise the file to
    // version 2.
    project.extras.chain = TChainTexts{TChainModel::cmOnceIndeterminate, "3", "3.3,3.6,3.3", "0.3"};
    project.extras.siteLoads = TSiteLoadTexts{"0.45", "C", "50", "corner", "", "0.05", "formula", "7-0.15g"};
    project.extras.section = TSectionSource{TSectionSourceKind::Drawing, "型材/m.dxf", "PROFILE", 270};
    const fs::path path = folder_ / "b.zantrel";
    SaveProjectFile(path, project);
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("\"version\": 2,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"chain\": {\n    \"model\": \"chain-double\",\n    \"storeys\": \"3\","), std::string::npos)
        << text;
    EXPECT_EQ(ReadProjectFile(path), project);

    TMemoryWindow window;
    // The window first gets a section source of its own. Applying a project that has no section
    // must then remove that source, not keep it alongside.
    window.ApplySection({TSectionSourceKind::Shape, "", "tube 60x120x3"}, "1", "2", "3");
    TProject withoutSection = project;
    withoutSection.extras.section.reset();
    ApplySettings(window, ProjectSettings(withoutSection));
    EXPECT_EQ(window.Extras(), withoutSection.extras);  // the window's own source is gone
}

// A row's or a command line's Wk over a project that derived it drops the
// project's site; its Ix keeps the site but drops the section's source.
TEST(SettingsOverProject, AFieldGivenOverAProjectDropsTheExtraInputThatWroteIt) {
    TProject project = TypedProject();
    project.extras.siteLoads = TSiteLoadTexts{"0.45", "C", "50", "corner"};
    project.extras.section = TSectionSource{TSectionSourceKind::Profile, "", "RT 60x120x3"};
    // With only Ix overridden, the project's site loads stay but its section source is dropped.
    // With Ek overridden, the site loads are dropped instead. When over carries its own extras,
    // those replace the project's.
    TWindowSettings over;
    over.fields = {{TInputField::Ix, "500"}};
    EXPECT_EQ(SettingsOverProject(project, over).extras->siteLoads, project.extras.siteLoads);
    EXPECT_FALSE(SettingsOverProject(project, over).extras->section);
    over.fields = {{TInputField::Ek, "0.2"}};
    EXPECT_FALSE(SettingsOverProject(project, over).extras->siteLoads);
    over.extras = TExtraInputs{};
    over.extras->siteLoads = TSiteLoadTexts{"0.5", "B", "30", "wall"};
    EXPECT_EQ(SettingsOverProject(project, over).extras->siteLoads, over.extras->siteLoads);
}

TEST_F(ProjectFileTest, OpeningGoesThroughTheSwitchesAsAUsersClicks) {
    TMemoryWindow window;
    // Both boxes are ticked before opening. Switching to the project's double-span model clears
    // them, just as the model switch does when clicked.
    window.TickMultiSpanBoxes({true, true});
    TProject project = TypedProject();
    project.material = "Q235(壁厚≤16)";
    // Selecting the preset at index 8 would fill in its own f, but the saved f of 200 is applied
    // after the preset and so wins.
    project.Field(TInputField::f) = "200";
    ApplySettings(window, ProjectSettings(project));
    EXPECT_EQ(window.Model(), TMechanicalModel::mmDoubleSpan);
    EXPECT_EQ(window.MultiSpanBoxes(), TMultiSpanBoxes{});  // the model switch cleared them
    EXPECT_EQ(window.MaterialIndex(), 8);
    EXPECT_EQ(window.FieldText(TInputField::f), "200");  // as saved, after the preset
    EXPECT_EQ(window.FieldText(TInputField::E), "0.70E5");
}

TEST(SettingsOverProject, APresetGivenOverAProjectBringsItsOwnTextsAndFieldsWinOverAll) {
    TProject project = TypedProject();
    TWindowSettings over;
    // The overriding material brings its preset texts, f 310 and E 2.06E5, in place of the
    // project's 90 and 0.70E5. The overriding Wk wins over all, and untouched fields such as
    // GammaP keep the project's text.
    over.material = "Q345(壁厚≤16)";
    over.fields = {{TInputField::Wk, "2"}};
    TMemoryWindow window;
    ApplySettings(window, SettingsOverProject(project, over));
    EXPECT_EQ(window.FieldText(TInputField::f), "310");
    EXPECT_EQ(window.FieldText(TInputField::E), "2.06E5");
    EXPECT_EQ(window.FieldText(TInputField::Wk), "2");
    EXPECT_EQ(window.FieldText(TInputField::GammaP), project.Field(TInputField::GammaP));
    EXPECT_EQ(window.Model(), TMechanicalModel::mmDoubleSpan);
}

// A material text completed to a preset, as the window completes it, brings
// the preset's texts too: the project's own f and E do not stay.
TEST(SettingsOverProject, AMaterialCompletedToAPresetBringsItsTexts) {
    TWindowSettings over;
    // Lower-case "q345" is completed to the preset at index 9, exactly as typing it into the
    // window would do.
    over.material = "q345";
    TMemoryWindow window;
    ApplySettings(window, SettingsOverProject(TypedProject(), over));
    EXPECT_EQ(window.MaterialIndex(), 9);
    EXPECT_EQ(window.FieldText(TInputField::f), "310");
    EXPECT_EQ(window.FieldText(TInputField::E), "2.06E5");
}

// Each case is applied as one replacement of the first occurrence of edit within a valid document,
// or as a whole new document when edit is empty.
struct TRefusal {
    const char* name;
    const char* edit;  // from, to: replaced once in a valid document ("" from: the whole document)
    const char* to;
    const char* message;
};

void PrintTo(const TRefusal& refusal, std::ostream* out) { *out << refusal.name; }

class Refused : public ::testing::TestWithParam<TRefusal> {};

// Starts from the text of a valid project, so each case differs from an accepted document only by
// its one edit. The ASSERT stops an edit that matches nothing from silently testing the valid
// text. Every message must begin with the path given to ParseProject, then ": ".
TEST_P(Refused, NamingTheFileAndWhatIsWrong) {
    std::string text = ProjectText(TypedProject());
    const TRefusal& refusal = GetParam();
    if (std::string(refusal.edit).empty()) {
        text = refusal.to;
    } else {
        const auto place = text.find(refusal.edit);
        ASSERT_NE(place, std::string::npos);
        text.replace(place, std::string(refusal.edit).size(), refusal.to);
    }
    try {
        ParseProject(text, "/tmp/m-03.json");
        FAIL() << "accepted";
    } catch (const EProjectFileError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("/tmp/m-03.json: ") + refusal.message);
    }
}

// The last argument names each instantiated test after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, Refused,
    ::testing::Values(
        TRefusal{"Damaged", "\"title\"", "\"tit", "not a JSON document"},
        TRefusal{"Empty", "", "", "not a JSON document"},
        TRefusal{"AnArray", "", "[1]", "not a Zantrel project file (not a JSON object)"},
        TRefusal{"OtherFormat", "zantrel-project", "zantrel-session",
                 "not a Zantrel project file (\"format\" is not \"zantrel-project\")"},
        TRefusal{"NoFormat", "", "{\"version\": 1}", "not a Zantrel project file (no \"format\")"},
        TRefusal{"NewerVersion", "\"version\": 1", "\"version\": 3",
                 "written by a newer version of the program (project version 3; this version reads version 2 "
                 "and older)"},
        TRefusal{"HugeVersion", "\"version\": 1", "\"version\": 18446744073709551615",
                 "written by a newer version of the program (project version 18446744073709551615; this version "
                 "reads version 2 and older)"},
        TRefusal{"VersionZero", "\"version\": 1", "\"version\": 0", "\"version\" 0 does not exist"},
        TRefusal{"UnknownKey", "\"title\"", "\"colour\": \"red\", \"title\"",
                 "unknown key \"colour\" (a newer version of the program may have written it; nothing was opened)"},
        // The extra inputs came with version 2: a version 1 file has none.
        TRefusal{"ChainInVersion1", "\"title\"",
                 "\"chain\": {\"model\": \"chain\", \"storeys\": \"3\", \"heights\": \"3.3\", "
                 "\"joint\": \"0.3\"}, \"title\"",
                 "unknown key \"chain\" (a newer version of the program may have written it; nothing was opened)"},
        TRefusal{"UnknownChainModel", "\"version\": 1",
                 "\"version\": 2, \"chain\": {\"model\": \"多跨静定\", \"storeys\": \"3\", \"heights\": "
                 "\"3.3\", \"joint\": \"0.3\"}",
                 "unknown \"model\" in \"chain\" \"多跨静定\" (use \"chain\" or \"chain-double\")"},
        TRefusal{"SiteWithoutW0", "\"version\": 1",
                 "\"version\": 2, \"site_loads\": {\"terrain\": \"C\", \"height\": \"50\", \"zone\": "
                 "\"wall\"}",
                 "\"w0\" in \"site_loads\" is missing"},
        TRefusal{"SectionTurnedAskew", "\"version\": 1",
                 "\"version\": 2, \"section\": {\"source\": \"drawing\", \"file\": \"m.dxf\", \"name\": "
                 "\"\", \"rotation\": 45}",
                 "\"rotation\" in \"section\" is not 0, 90, 180 or 270"},
        TRefusal{"UnknownSectionSource", "\"version\": 1",
                 "\"version\": 2, \"section\": {\"source\": \"photo\", \"name\": \"x\"}",
                 "unknown \"source\" in \"section\" \"photo\" (use \"profile\", \"shape\" or \"drawing\")"},
        TRefusal{"UnknownField", "\"Wk\"", "\"Wk2\": \"1\", \"Wk\"",
                 "unknown key \"Wk2\" in \"fields\" (a newer version of the program may have written it; nothing "
                 "was opened)"},
        TRefusal{"RenamedField", "\"GammaP\": \"1.05\"", "\"GammaQ\": \"1.05\"",
                 "unknown key \"GammaQ\" in \"fields\" (a newer version of the program may have written it; "
                 "nothing was opened)"},
        TRefusal{"NumberForText", "\"Wk\": \"1.5\"", "\"Wk\": 1.5", "\"Wk\" in \"fields\" is not a text"},
        TRefusal{"UnknownModel", "\"model\": \"double\"", "\"model\": \"triple\"",
                 "unknown \"model\" \"triple\" (use \"simple\" or \"double\")"},
        // A key given twice is refused, never one of its values used.
        TRefusal{"FieldTwice", "\"Wk\": \"1.5\"", "\"Wk\": \"1\", \"Wk\": \"9\"",
                 "\"Wk\" in \"fields\" is given twice (nothing was opened)"},
        TRefusal{"ModelTwice", "\"model\": \"double\"", "\"model\": \"simple\", \"model\": \"double\"",
                 "\"model\" is given twice (nothing was opened)"},
        TRefusal{"TitleTwice", "\"engineer\"", "\"engineer\": \"\", \"engineer\"",
                 "\"engineer\" in \"title\" is given twice (nothing was opened)"},
        // Texts are echoed into the report and its title block as one line.
        TRefusal{"LinesInTheMaterial", "\"material\": \"自定义\"",
                 "\"material\": \"x\\n\\n结论：\\n挠度满足!\\n强度满足!\"",
                 "\"material\" holds a line break or another control character (\\x0a); a project's texts are "
                 "one plain line"},
        TRefusal{"EscapeInTheTitle", "\"project\": \"幕墙工程\"", "\"project\": \"\\u001b]0;x\\u0007\"",
                 "\"project\" in \"title\" holds a line break or another control character (\\x1b); a "
                 "project's texts are one plain line"},
        TRefusal{"C1ControlInAField", "\"Wk\": \"1.5\"", "\"Wk\": \"1.5\\u0085\"",
                 "\"Wk\" in \"fields\" holds a line break or another control character (\\x85); a project's "
                 "texts are one plain line"}),
    [](const auto& refusal) { return std::string(refusal.param.name); });

TEST(ProjectFile, AFieldLeftOutIsRefused) {
    std::string text = ProjectText(TypedProject());
    // The leading comma is erased together with the entry, so the JSON stays well formed and the
    // only fault left is the missing field.
    const std::string last = ",\n    \"GammaP\": \"1.05\"";
    text.erase(text.find(last), last.size());
    // The catch block checks the message and then rethrows, so that EXPECT_THROW still sees an
    // exception of the expected type.
    EXPECT_THROW(
        {
            try {
                ParseProject(text, "p.json");
            } catch (const EProjectFileError& e) {
                EXPECT_STREQ(e.what(), "p.json: \"GammaP\" in \"fields\" is missing");
                throw;
            }
        },
        EProjectFileError);
}

// The expected message joins "cannot open", the path and the system's text for a missing file.
TEST_F(ProjectFileTest, AFileThatCannotBeReadIsNamed) {
    const fs::path path = folder_ / "missing.json";
    try {
        ReadProjectFile(path);
        FAIL();
    } catch (const EProjectFileError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot open " + path.string() + ": No such file or directory");
    }
}

// A save cut short by the file size limit, once reported (SIGXFSZ ignored)
// and once killing the process in the middle of the write, as a crash would.
TEST_F(ProjectFileTest, AnInterruptedSaveLeavesTheOldFile) {
    const fs::path path = folder_ / "p.json";
    SaveProjectFile(path, TypedProject());
    const std::string old = ReadAll(path);
    TProject changed = TypedProject();
    // A Wk of 4000 characters makes the new file larger than the 512-byte limit set in the child,
    // so the write is sure to be cut short.
    changed.Field(TInputField::Wk) = std::string(4000, '9');
    for (const bool crash : {false, true}) {
        // Each save runs in a forked child, so the file-size limit and a possible death by SIGXFSZ
        // stay out of the test process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves with _exit, so the forked copy runs no exit handlers or static
        // destructors. It exits with 3 for the expected "cannot write … File too large" message, 4
        // for any other refusal, and 5 if the save did not throw.
        if (child == 0) {
            ::signal(SIGXFSZ, crash ? SIG_DFL : SIG_IGN);
            const rlimit limit{512, 512};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                SaveProjectFile(path, changed);
            } catch (const EProjectFileError& e) {
                ::_exit(std::string(e.what()).find("cannot write " + path.string() + ": File too large") == 0 ? 3 : 4);
            }
            ::_exit(5);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // With the default action in place, SIGXFSZ kills the child mid-write. When the signal is
        // ignored, the write fails instead, the save must report it, and no extra file may be left
        // in the folder.
        if (crash) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
            EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
        }
        // In both cases the file must still hold the old bytes and read back as the original
        // project.
        EXPECT_EQ(ReadAll(path), old);
        EXPECT_EQ(ReadProjectFile(path), TypedProject());
    }
}

}  // namespace
}  // namespace zantrel
