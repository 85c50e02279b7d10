/*
 * Builds the zantrel-cli parser with its report, preselect, loads, session, section and batch
 * subcommands, parses the arguments once, then runs whichever subcommand was given. Options are
 * parsed into local structs. SingleCommand turns the options shared by report and preselect into a
 * TSingleCommand: a project file goes beneath explicit options, and the document format is
 * prepared. The report branch chooses between a chain report and a single report from --model and
 * from a chain the project keeps. TUsageError and EProjectFileError become a message on err and
 * kExitError; parse errors go through app.exit.
 */
#include "command_line.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "batch_command.h"
#include "chain_command.h"
#include "document_output.h"
#include "project_file.h"
#include "material_presets.h"
#include "report_command.h"
#include "decimal_separator.h"
#include "exit_status.h"
#include "section_source_options.h"
#include "field_assignments.h"
#include "interruption.h"
#include "loads_command.h"
#include "message_text.h"
#include "model_names.h"
#include "catalogue_choice.h"
#include "section_command.h"
#include "session_command.h"
#include "summary_encoding.h"
#include "usage_error.h"
#include "version.h"

namespace zantrel::cli {

namespace {

// Used when --storeys, --storey-height or --joint come without a chain model, and when --json
// comes with neither a chain model nor a project's chain.
constexpr const char* kChainOptionsOnly =
    "--storeys, --storey-height, --joint and --json belong to --model chain or chain-double";

// Joins kMaterialItems with ", " for the help footer; for example, three items A, B, C give "A, B,
// C". An empty list gives an empty string.
std::string MaterialList() {
    std::string list;
    for (std::string_view item : kMaterialItems) {
        if (!list.empty()) list += ", ";
        list += item;
    }
    return list;
}

// Raw option texts for report and preselect. SingleCommand validates and converts them after
// parsing, so nothing here is checked yet.
struct TSingleCommandOptions {
    std::optional<std::string> model;  // the simple beam unless given here or by the project
    std::optional<std::string> material;
    // Defaults to "."; SingleCommand rejects a bad separator through SeparatorProblem before any
    // field or project is read.
    std::string separator = ".";
    std::vector<std::string> assignments;
    std::optional<std::string> input;
    // report only: the document and its title block
    std::optional<std::string> output;
    std::optional<std::string> format;
    std::optional<std::string> project, location, engineer;
};

// Either returns a format or throws, so the returned optional never holds nullopt, and callers may
// dereference it directly.
std::optional<TDocumentFormat> CheckedFormatName(const std::string& name) {
    const auto format = DocumentFormatOfName(name);
    if (!format) throw TUsageError("unknown document format \"" + name + "\" (use " + DocumentFormatList("") + ")");
    return format;
}

// Only report receives these options. preselect never does, so its output, format and title-block
// options stay empty.
void AddDocumentOptions(CLI::App& command, TSingleCommandOptions& options) {
    command.add_option(
        "--output", options.output,
        "Write the report document to FILE (" + DocumentFormatList("") + " by its extension) instead of printing it");
    command.add_option("--format", options.format, "The document's format: " + DocumentFormatList(""));
    command.add_option("--project", options.project, "The project's name, for the title block");
    command.add_option("--location", options.location, "The mullion's id or place, for the title block");
    command.add_option("--engineer", options.engineer, "The engineer, for the title block");
}

void AddSingleCommandOptions(CLI::App& command, TSingleCommandOptions& options) {
    // The validator passes both single-beam and chain names. The report branch picks chain names
    // out with ChainModelFromName before it runs a single report.
    command.add_option("--model", options.model, "The mechanical model: simple (单跨简支) or double (双跨梁)")
        ->check(CLI::Validator(
            [](std::string& name) {
                return ModelFromName(name) || ChainModelFromName(name)
                           ? std::string()
                           : "unknown model \"" + name + "\" (use " + std::string(kModelNameList) + ")";
            },
            "MODEL"));
    command.add_option("--material", options.material,
                       "The material text as typed in the material box, completed to the first grade that "
                       "begins with it (Q235 -> Q235(壁厚≤16)); a preset grade fills f, DeflLimitN and E unless "
                       "they are given");
    command.add_option("--separator", options.separator, "The decimal separator of the field texts and of the report");
    command.add_option("--input", options.input,
                       "A project file (JSON) saved by the window or the tool; the other options and NAME=TEXT "
                       "override its texts");
    // Positional NAME=TEXT arguments are collected in order, and ParseFieldAssignments converts
    // them later in SingleCommand.
    command.add_option("fields", options.assignments, "NAME=TEXT: the text typed into an input field");
    command.footer("NAME is one of " + InputSymbolList() +
                   ". Fields not given keep the window's initial texts.\nPreset grades: " + MaterialList());
}

// Order matters here. The separator is checked first and the field assignments are parsed. Next, a
// project file is merged beneath them with SettingsOverProject, and each title option then
// overrides one part of the project's title. The format is settled last, so PrepareFormat sees the
// final choice.
TSingleCommand SingleCommand(const TSingleCommandOptions& options) {
    if (const std::string problem = SeparatorProblem(options.separator); !problem.empty()) throw TUsageError(problem);
    TSingleCommand command;
    command.separator = options.separator;
    if (options.model) command.settings.model = ModelFromName(*options.model);
    if (options.material)
        if (const auto control = FirstControlCharacter(*options.material))
            throw TUsageError("--material: holds a line break or another control character (" + *control +
                              "); the material is echoed into the report as one line");
    command.settings.material = options.material;
    command.settings.fields = ParseFieldAssignments(options.assignments);
    if (options.input) {
        const TProject project = ReadProjectFile(*options.input);
        command.settings = SettingsOverProject(project, command.settings);
        // The project's title block is taken whole, and each of --project, --location and
        // --engineer then replaces only its own part.
        command.title = project.title;
    }
    if (options.project) command.title.project = *options.project;
    if (options.location) command.title.location = *options.location;
    if (options.engineer) command.title.engineer = *options.engineer;
    // An explicit --format wins over the extension. For example, --output r.txt --format pdf
    // writes PDF into r.txt. Without --format, an output name whose extension names no format is a
    // usage error.
    if (options.format) command.format = CheckedFormatName(*options.format);
    if (options.output) {
        command.output = std::filesystem::path(*options.output);
        if (!command.format) command.format = DocumentFormatOfFileName(*options.output);
        if (!command.format)
            throw TUsageError("cannot tell the document format from \"" + *options.output + "\" (end it in " +
                              DocumentFormatList(".") + ", or give --format)");
    }
    // Preparing here makes a page format that this build cannot write fail as a usage error before
    // anything is calculated.
    if (command.format) PrepareFormat(*command.format);
    return command;
}

// Converts the batch options and opens the schedule. A folder or an unopenable path returns
// kExitError with a message on err, while a bad separator throws TUsageError to RunCommandLine's
// handler.
int RunBatchCommand(const std::string& schedule, const std::optional<std::string>& reports, const std::string& format,
                    const std::string& separator, const TTitleBlock& title, const std::string& encoding,
                    const std::string& catalogue, std::istream& in, std::ostream& out, std::ostream& err) {
    if (const std::string problem = SeparatorProblem(separator); !problem.empty()) throw TUsageError(problem);
    TBatchOptions options;
    options.catalogue = catalogue;
    options.separator = separator;
    // The --encoding validator has already rejected unknown names, so the optional is dereferenced
    // without a check.
    options.encoding = *SummaryEncodingFromName(encoding);
    options.format = *CheckedFormatName(format);
    options.title = title;
    // PrepareFormat runs only with --reports, so a page --format given without report files does
    // not require a build that can write page documents.
    if (reports) {
        options.reportsDirectory = std::filesystem::path(*reports);
        PrepareFormat(options.format);
    }
    // terminal is true only when standard error is a terminal, because isatty returns 1 only then.
    options.terminal = ::isatty(STDERR_FILENO) == 1;
    // No report may take the place of the summary or the messages, should
    // they be redirected into the report folder.
    if (auto summary = ProtectedFile(STDOUT_FILENO, "the summary")) options.protectedFiles.push_back(*summary);
    if (auto messages = ProtectedFile(STDERR_FILENO, "the messages")) options.protectedFiles.push_back(*messages);
    // This object stays alive until the function returns, through whichever RunBatch call is made.
    TInterruptHandlers interruptHandlers;
    // "-" reads the schedule from in and names it <stdin>. Standard input's file, when it has one,
    // joins the protected files.
    if (schedule == "-") {
        options.sourceName = "<stdin>";
        if (auto input = ProtectedFile(STDIN_FILENO, "the schedule")) options.protectedFiles.push_back(*input);
        return RunBatch(in, options, out, err);
    }
    options.sourceName = schedule;
    const std::string shown = EscapeControls(schedule);
    std::error_code error;
    // The error_code overload keeps is_directory from throwing, and a path whose status cannot be
    // read counts as not a folder, so opening it reports the failure.
    if (std::filesystem::is_directory(schedule, error)) {
        err << "zantrel-cli batch: " << shown << " is a folder, not a schedule\n";
        return kExitError;
    }
    std::ifstream file(schedule, std::ios::binary);
    if (!file) {
        err << "zantrel-cli batch: cannot open " << shown << ": " << std::strerror(errno) << '\n';
        return kExitError;
    }
    // The schedule's device and inode are protected so that no report replaces it. If stat fails
    // or the path is not a regular file, nothing is added.
    if (struct stat status{}; ::stat(schedule.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        options.protectedFiles.push_back({status.st_dev, status.st_ino, "the schedule"});
    // totalBytes is set only for a regular file whose size could be read, so standard input leaves
    // it unset.
    if (std::filesystem::is_regular_file(schedule, error)) {
        const auto size = std::filesystem::file_size(schedule, error);
        if (!error) options.totalBytes = size;
    }
    return RunBatch(file, options, out, err);
}

// The arguments as the parser takes them, with "--name=" (an option given
// the empty text) split into "--name" and "": the parser would otherwise take
// the next argument as the option's text. Nothing after "--" is touched.
class TArguments {
public:
    // For example, {prog, --project=, x} becomes {prog, --project, "", x}, so x is still parsed as
    // a positional argument rather than as the project. argv[0] is never split.
    TArguments(int argc, const char* const* argv) {
        bool options = true;
        for (int i = 0; i < argc; ++i) {
            const std::string_view argument(argv[i]);
            // Once "--" is seen, every later argument is copied unchanged.
            if (argument == "--") options = false;
            // size() > 3 excludes "--=". The find check requires the only '=' to be the last
            // character, so "--a=b=" is kept whole, because its first '=' is at index 3, not 5.
            if (options && i > 0 && argument.size() > 3 && argument.starts_with("--") && argument.ends_with('=') &&
                argument.find('=') == argument.size() - 1) {
                texts_.emplace_back(argument.substr(0, argument.size() - 1));
                texts_.emplace_back();
            } else {
                texts_.emplace_back(argument);
            }
        }
        // values_ holds pointers into texts_, and it is filled only after texts_ is complete, so
        // no later growth of texts_ can move the strings under them.
        for (const std::string& text : texts_) values_.push_back(text.c_str());
    }
    int Count() const { return static_cast<int>(values_.size()); }
    const char* const* Values() const { return values_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> values_;
};

// The continuous mullion's storeys, their heights and the joint, and its JSON.
void AddChainOptions(CLI::App& command, TChainCommand& options) {
    // Attached to report only. RunCommandLine rejects these options afterwards unless a chain is
    // reported.
    command.add_option("--storeys", options.storeys,
                       "--model chain or chain-double (多跨静定, 多跨超静定): the storeys the mullion runs through");
    command.add_option("--storey-height", options.heights,
                       "The storeys' heights in m: one for all, or one a storey from the bottom, parted by commas");
    command.add_option("--joint", options.joint, "The sleeve joint's height a above each slab in m");
    command.add_flag("--json", options.json, "A chain's results as one JSON object instead of its report");
}

// A section's source: a profile drawing or a catalogue's profile.
void AddSectionSourceOptions(CLI::App& command, TSectionSourceOptions& options) {
    command.add_option("--section", options.drawing,
                       "Ix, Wx and An from a profile drawing (DXF), as the section command gives them");
    command.add_option("--layer", options.layer, "--section: only this layer of the drawing");
    command.add_option("--rotate", options.rotate, "--section: turned anticlockwise by 90, 180 or 270 degrees")
        ->check(CLI::IsMember({0, 90, 180, 270, -90}));
    command.add_option("--profile", options.profile,
                       "Ix, Wx and An of a catalogue's profile (the generic tubes without --catalogue)");
    command.add_option("--catalogue", options.catalogue, "--profile: the catalogue (CSV or JSON) it is in");
}

}  // namespace

// Every subcommand and its options are declared before a single parse. Afterwards exactly one
// subcommand is set, and the chain of ifs below runs it.
int RunCommandLine(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App app("Zantrel: the structural check of a curtain-wall mullion, without the window.", "zantrel-cli");
    app.set_version_flag("--version", "zantrel-cli " + std::string(kVersion));
    app.require_subcommand(1);

    TSingleCommandOptions reportOptions;
    CLI::App* report = app.add_subcommand("report",
                                          "Calculate: print the report and the conclusion "
                                          "(status 0 both checks satisfied, 1 one not, 2 error, "
                                          "3 warned: see standard error)");
    AddSingleCommandOptions(*report, reportOptions);
    AddDocumentOptions(*report, reportOptions);
    TSiteLoadOptions reportSite;
    AddSiteLoadOptions(*report, reportSite, false);
    TChainCommand chainOptions;
    AddChainOptions(*report, chainOptions);
    TSectionSourceOptions reportSection;
    AddSectionSourceOptions(*report, reportSection);

    TSingleCommandOptions preselectOptions;
    CLI::App* preselect = app.add_subcommand("preselect",
                                             "Section pre-selection: print the required Wx and Ix "
                                             "and the reference series (status 0, 2 error, "
                                             "3 warned: see standard error)");
    AddSingleCommandOptions(*preselect, preselectOptions);
    // preselect's --catalogue is separate from batch's --catalogue and from report's section
    // options.
    std::optional<std::string> catalogue;
    preselect->add_option("--catalogue", catalogue,
                          "A profile catalogue (CSV or JSON): also list its lightest profiles that meet Wx and Ix");

    TLoadsOptions loadsOptions;
    CLI::App* loads = AddLoadsCommand(app, loadsOptions);

    // "-" means standard input, and it is also the value when no document is named.
    std::string sessionFile = "-";
    CLI::App* session = app.add_subcommand("session",
                                           "Run the commands of a JSON document in one window and "
                                           "print their results as JSON");
    session->add_option("document", sessionFile, "The JSON document (- or nothing: standard input)");
    session->footer(
        R"(Document: {"separator": ".", "commands": [{"command": "calculate" | "preselect",)"
        R"( "model": "simple" | "double" | "单跨" | "双跨", "material": TEXT, "fields": {NAME: TEXT, ...}}, ...]})");

    TSectionCommandOptions sectionOptions;
    CLI::App* section = AddSectionCommand(app, sectionOptions);

    std::string schedule;
    std::optional<std::string> reportsDirectory;
    // Defaults for batch: text reports, the "." separator and a UTF-8 summary with a BOM.
    std::string format = "txt";
    std::string batchSeparator = ".";
    TTitleBlock batchTitle;
    std::string encoding = "utf-8-bom";
    CLI::App* batch = app.add_subcommand("batch",
                                         "Check every mullion of a schedule (CSV) and print a summary CSV "
                                         "(status 0 all pass, 1 any fails a check, 2 any row not checked, "
                                         "3 any row warned)");
    batch->add_option("schedule", schedule, "The schedule: CSV with a header row (- reads standard input)")->required();
    batch->add_option("--reports", reportsDirectory, "Write each mullion's report to DIR/<id>.txt (or another format)");
    std::vector<std::string> formatNames;
    // extension + 1 skips each extension's first character, so the names compare against texts
    // such as the default "txt".
    for (const auto& info : kDocumentFormats) formatNames.emplace_back(info.extension + 1);
    batch->add_option("--format", format, "The report files' form: " + DocumentFormatList(""))
        ->check(CLI::IsMember(formatNames));
    batch->add_option("--project", batchTitle.project, "The project's name, for the reports' title blocks");
    batch->add_option("--engineer", batchTitle.engineer, "The engineer, for the reports' title blocks");
    std::string batchCatalogue;
    batch->add_option("--catalogue", batchCatalogue,
                      "The profile catalogue (CSV or JSON) the profile column names; the generic tubes without it");
    batch->add_option("--separator", batchSeparator, "The decimal separator of the cells and of the summary");
    batch
        ->add_option("--encoding", encoding,
                     "The summary's encoding: utf-8-bom (the default, which spreadsheet programs recognise), "
                     "utf-8 or gbk")
        ->check(CLI::Validator(
            [](std::string& name) {
                return SummaryEncodingFromName(name)
                           ? std::string()
                           : "unknown encoding \"" + name + "\" (use " + std::string(kSummaryEncodingNames) + ")";
            },
            "ENCODING"));
    batch->footer(
        "Columns: id, model (simple, double, 单跨, 双跨, chain, chain-double, 多跨静定, 多跨超静定), material, " +
        InputSymbolList() +
        ", project, location, engineer, project_file, storeys, storey_height, joint (a chain's), w0, "
        "terrain, height, zone, area, internal, method, intensity (the site, in place of Wk and Ek), "
        "profile or section_file with layer (the section, in place of Ix, Wx and An), in any letter "
        "case, or by the report's names "
        "(力学模型, 立柱材质, 风荷载标准值 or 风荷载标准值Wk, ...). Missing columns and empty cells keep the "
        "window's initial texts (or the texts of the row's project file, relative to the schedule's "
        "folder); a preset material fills f, DeflLimitN and E unless they are given. UTF-8 (with or "
        "without BOM) and GBK are read.");

    // The split arguments are parsed here. A --help or --version request also ends parsing as a
    // ParseError.
    try {
        const TArguments arguments(argc, argv);
        app.parse(arguments.Count(), arguments.Values());
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help, the version or the error, and returns 0 for help and version.
        // Any other status becomes kExitError.
        const int status = app.exit(e, out, err);
        return status == 0 ? kExitPassed : kExitError;
    }

    try {
        if (*report) {
            // Built from the section options and the field assignments, and applied on both the
            // chain path and the single path.
            const auto source = SectionSourceOfOptions(reportSection, reportOptions.assignments);
            // A chain model named by --model takes the chain path. Site options are refused on it,
            // and the project's settings are still read through SingleCommand.
            if (const auto chain = reportOptions.model ? ChainModelFromName(*reportOptions.model) : std::nullopt) {
                if (ReportSite(reportSite, reportOptions.assignments))
                    throw TUsageError("--model chain and chain-double take Wk and Ek as fields, not from the site");
                chainOptions.model = *chain;
                TSingleCommand command = SingleCommand(reportOptions);
                TChainTexts texts;
                // A project's chain keeps its storeys unless they are given anew.
                const auto& kept = command.settings.extras ? command.settings.extras->chain : std::nullopt;
                // The project's storeys are kept only when none of the three storey options is
                // given. For example, a project's chain plus --joint alone goes to
                // ChainTextsOfOptions, which needs all three options.
                if (kept && !chainOptions.storeys && !chainOptions.heights && !chainOptions.joint) {
                    texts = *kept;
                    // The kept storeys take the model named now, so a chain saved in a project can
                    // be reported with the other chain model.
                    texts.model = *chain;
                } else {
                    texts = ChainTextsOfOptions(chainOptions);
                }
                // With a section source, the extras are replaced whole, which drops any site loads
                // and the project's chain from the settings. The chain texts copied above are
                // unaffected.
                if (source)
                    command.settings.extras =
                        TExtraInputs{.chain = std::nullopt, .siteLoads = std::nullopt, .section = source};
                return RunChainReport(command, texts, chainOptions.json, out, err);
            }
            // The model is not a chain from here on, so explicit storey options are an error.
            // --json is checked later, because a project's chain may still use it.
            if (chainOptions.storeys || chainOptions.heights || chainOptions.joint)
                throw TUsageError(kChainOptionsOnly);
            TSingleCommand command = SingleCommand(reportOptions);
            command.site = ReportSite(reportSite, reportOptions.assignments);
            if (source) {
                // Unlike the chain path, the section is merged into existing extras, so the
                // project's chain and site loads stay.
                if (!command.settings.extras) command.settings.extras = TExtraInputs{};
                command.settings.extras->section = source;
            }
            // A project's chain is calculated as the chain, unless --model names another.
            TExtraInputs* extras = command.settings.extras ? &*command.settings.extras : nullptr;
            // A project's chain is dropped when --model is given, which at this point names a
            // single-beam model because chain names returned above, and a single report runs
            // instead. Without --model the chain is reported, unless site options were given.
            if (extras && extras->chain) {
                if (reportOptions.model) {
                    extras->chain.reset();
                } else {
                    if (command.site) throw TUsageError("a chain takes Wk and Ek as fields, not from the site");
                    return RunChainReport(command, *extras->chain, chainOptions.json, out, err);
                }
            }
            // --json is allowed only for a chain, and no chain is reported from here on.
            if (chainOptions.json) throw TUsageError(kChainOptionsOnly);
            return RunReport(command, out, err);
        }
        // preselect has no document options, so SingleCommand sets no output or format for it.
        if (*preselect) return RunPreselectCommand(SingleCommand(preselectOptions), catalogue, out, err);
        if (*loads) return RunLoads(loadsOptions, out, err);
        if (*session) {
            if (sessionFile == "-") return RunSession(in, out, err);
            std::error_code error;
            // As in batch, a folder is refused with kExitError before any attempt to open it as a
            // file.
            if (std::filesystem::is_directory(sessionFile, error)) {
                err << "zantrel-cli session: " << EscapeControls(sessionFile) << " is a folder, not a document\n";
                return kExitError;
            }
            std::ifstream file(sessionFile, std::ios::binary);
            if (!file) {
                err << "zantrel-cli session: cannot open " << EscapeControls(sessionFile) << ": "
                    << std::strerror(errno) << '\n';
                return kExitError;
            }
            return RunSession(file, out, err);
        }
        if (*section) return RunSectionCommand(sectionOptions, out, err);
        if (*batch)
            return RunBatchCommand(schedule, reportsDirectory, format, batchSeparator, batchTitle, encoding,
                                   batchCatalogue, in, out, err);
    } catch (const TUsageError& e) {
        err << "zantrel-cli: " << EscapeControls(e.what()) << '\n';
        return kExitError;
    } catch (const EProjectFileError& e) {
        err << "zantrel-cli: " << EscapeControls(e.what()) << '\n';
        return kExitError;
    }
    // Fallback status for when no subcommand branch returned.
    return kExitError;
}

}  // namespace zantrel::cli
