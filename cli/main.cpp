// vellumix: converts Word documents into tagged, accessible PDF.
#include <CLI/CLI.hpp>

#include "cli/bookmark_choice.h"
#include "cli/command_examples.h"
#include "cli/command_suggestion.h"
#include "cli/conformance_refusals.h"
#include "cli/convert_command.h"
#include "cli/freed_memory_return.h"
#include "cli/insert_3d_command.h"
#include "cli/insert_media_command.h"
#include "cli/merge_command.h"
#include "cli/output_checks.h"
#include "cli/print_route_command.h"
#include "cli/request.h"
#include "cli/result_text.h"
#include "cli/secure_command.h"
#include "cli/security_arguments.h"
#include "cli/share_option.h"
#include "cli/standard_streams.h"
#include "cli/video_settings_command.h"

namespace {

/// What `vellumix --version` prints after the program's name.
constexpr char kVersion[] = VLMX_VERSION;

// Binds the options to the caller's variables by reference, so request, pdfa and pages must
// outlive the parse. The level and the page range arrive as plain text and are turned into values
// by CompleteRequest.
void AddConvertOptions(CLI::App& convert, cli::ConvertRequest& request, std::string& pdfa,
                       std::string& pages) {
  convert.add_option("DOC.docx", request.source, "The Word document to convert")->required();
  convert.add_option("-o,--output", request.output, "The PDF to write (default: the document with .pdf)");
  convert.add_option("--pdfa", pdfa, "Conform to PDF/A: 1a, 1b, 2a, 2b, 3a or 3b")
      ->check(CLI::IsMember({"1a", "1b", "2a", "2b", "3a", "3b"}));
  convert.add_flag("--pdfua", request.pdfua, "Identify the PDF as PDF/UA");
  convert.add_option("--pages", pages, "Convert only these pages, e.g. 2-3");
  // The callback runs only when the flag is given, so otherwise the request keeps its own default.
  convert.add_flag_callback(
      "--no-tags", [&request] { request.tags = false; }, "Write an untagged PDF");
  convert.add_flag_callback(
      "--no-dynamic-view", [&request] { request.dynamicView = false; },
      "Do not build the dynamic (reflowable) view");
  convert.add_flag("--comments", request.comments, "Turn Word comments into PDF comments");
  convert.add_flag("--attach-source", request.attachSource, "Attach the Word document to the PDF");
  cli::AddShareOption(convert, request);
  cli::AddBookmarksOption(convert, request.bookmarks);
  // Stored as a bool: only "print" makes it true, and "engine" sets it back to false.
  convert
      .add_option_function<std::string>(
          "--route", [&request](const std::string& route) { request.printRoute = route == "print"; },
          "engine (default) or print: mark the document and build the structure from two prints")
      ->check(CLI::IsMember({"engine", "print"}));
}

// Fills what the plain options cannot check themselves; false after a usage message.
bool CompleteRequest(cli::ConvertRequest& request, const std::string& pdfa, const std::string& pages) {
  // The dereference relies on the option's IsMember list: each level added there must also be
  // known to ParsePdfaLevel.
  if (!pdfa.empty()) request.pdfaLevel = *cli::ParsePdfaLevel(pdfa);
  if (!pages.empty()) {
    request.pages = cli::ParsePageRange(pages);
    if (!request.pages) {
      std::fprintf(stderr, "vellumix: --pages: expected FIRST-LAST with 1 <= FIRST <= LAST, got %s\n",
                   pages.c_str());
      return false;
    }
  }
  // Filled in before the combination check, so that RefuseCombination sees the output path that
  // will be used.
  if (request.output.empty()) request.output = cli::DefaultOutput(request.source);
  if (const auto refused = cli::RefuseCombination(request)) {
    std::fprintf(stderr, "vellumix: %s\n", refused->c_str());
    return false;
  }
  return true;
}

std::vector<std::string> CommandNames(CLI::App& app) {
  std::vector<std::string> names;
  // The filter that accepts everything matters: without one, CLI11 returns only the commands that
  // were parsed, and this runs before parsing.
  for (const CLI::App* command : app.get_subcommands([](CLI::App*) { return true; }))
    names.push_back(command->get_name());
  return names;
}

/// A first argument that names no command but nearly one; false after a usage message.
bool IsKnownCommandOrOption(CLI::App& app, int argc, char** argv) {
  // A missing argument or a leading option is left to the parser, which has its own messages for
  // them.
  if (argc < 2 || argv[1][0] == '-') return true;
  const std::vector<std::string> names = CommandNames(app);
  if (std::find(names.begin(), names.end(), argv[1]) != names.end()) return true;
  const std::optional<std::string> nearest = cli::NearestCommand(argv[1], names);
  std::fprintf(stderr, "vellumix: %s is not a command", argv[1]);
  // A document's name is tested before the nearest command, so "report.docx" gets the suggestion
  // "vellumix convert report.docx" and not a similar command name.
  if (std::string_view(argv[1]).ends_with(".docx"))
    std::fprintf(stderr, "; did you mean vellumix convert %s?", argv[1]);
  else if (nearest)
    std::fprintf(stderr, "; did you mean %s?", nearest->c_str());
  std::fprintf(stderr, "\nRun vellumix --help for the commands.\n");
  return false;
}

// The first parsed command, or null when none was parsed; after a successful parse,
// require_subcommand(1) guarantees one.
const CLI::App* ChosenCommand(CLI::App& app) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  return chosen.empty() ? nullptr : chosen.front();
}

}  // namespace

// Registers the commands, parses the line, and then runs the chosen command. Usage errors return
// kExitUsage before any conversion starts.
int main(int argc, char** argv) {
  CLI::App app{"Converts Word documents into tagged, accessible PDF.", "vellumix"};
  app.set_version_flag("--version", std::string("vellumix ") + kVersion);
  app.require_subcommand(1);
  cli::ConvertRequest request;
  std::string pdfa;
  std::string pages;
  CLI::App* convert = app.add_subcommand("convert", "Convert one Word document into a PDF");
  AddConvertOptions(*convert, request, pdfa, pages);
  cli::SecurityArguments security;
  security.AddTo(*convert);
  // Each command object registers itself with the app and receives its options there, so all of
  // them must exist before the parse and live until their Run returns.
  const cli::SecureCommand secure(app);
  const cli::InsertMediaCommand insertMedia(app);
  const cli::Insert3DCommand insert3D(app);
  const cli::MergeCommand merge(app);
  const cli::VideoSettingsCommand videoSettings(app);
  cli::AddExamples(app);
  // Needs the full list of commands, so it follows their registration, and it precedes the parse
  // so that a mistyped command gets a suggestion.
  if (!IsKnownCommandOrOption(app, argc, argv)) return cli::kExitUsage;
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return app.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    // Called for the message it prints; its own exit code is dropped in favour of kExitUsage.
    app.exit(error);
    return cli::kExitUsage;
  }
  if (const auto refused = cli::RefuseStandardStreams(*ChosenCommand(app))) {
    std::fprintf(stderr, "vellumix: %s: %s\n", ChosenCommand(app)->get_name().c_str(), refused->c_str());
    return cli::kExitUsage;
  }
  // Created before any command runs and destroyed when main returns, so it covers the whole of the
  // chosen command's work.
  const cli::FreedMemoryReturn freedMemoryReturn;
  if (secure.Chosen()) return secure.Run();
  if (insertMedia.Chosen()) return insertMedia.Run();
  if (insert3D.Chosen()) return insert3D.Run();
  if (merge.Chosen()) return merge.Run();
  if (videoSettings.Chosen()) return videoSettings.Run();
  // From here on the command is convert, as the others have returned. The security settings are
  // completed first, so that the combination check in CompleteRequest sees them.
  if (const auto refused = security.Complete(request.security)) {
    std::fprintf(stderr, "vellumix: convert: %s\n", refused->c_str());
    return cli::kExitUsage;
  }
  if (!CompleteRequest(request, pdfa, pages)) return cli::kExitUsage;
  cli::ApplyBookmarkChoice(request.bookmarks);
  // The print route is tested first, so the share setting chooses only between the two engine
  // runs.
  if (request.printRoute) return cli::RunPrintRoute(request);
  return request.share ? cli::RunConvertAndShare(request) : cli::RunConvert(request);
}
