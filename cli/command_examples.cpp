/*
 * Attaches example texts to the CLI11 help as footers: one general text for the application and a
 * specific one for each command found in a map by name. The commands must already be registered
 * when the footers are set, since only those present are visited.
 */
#include "cli/command_examples.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>

namespace cli {
namespace {

constexpr char kAllExamples[] = R"(Examples:
  vellumix convert report.docx -o out/report.pdf --pdfua
  vellumix convert report.docx --share
  vellumix secure report.pdf --open-password-file -
  vellumix merge letter.docx --data people.csv --out-dir letters --mail Email
  vellumix insert-media report.docx clip.mp4 -o with-clip.docx --poster poster.png
  vellumix insert-3d report.docx part.u3d -o with-model.docx
Run vellumix COMMAND --help for the options and examples of one command.)";

// Keyed by the name under which a command is registered; a renamed command needs its key renamed
// too, or it silently loses its examples. The map is built on the first call and shared by later
// ones.
const std::map<std::string, std::string>& CommandExamples() {
  static const std::map<std::string, std::string> examples = {
      {"convert", R"(Examples:
  vellumix convert report.docx
  vellumix convert report.docx -o out/report.pdf --pdfua
  vellumix convert thesis.docx --pdfa 2a --pages 2-3
  vellumix convert notes.docx --no-tags --comments --attach-source
  vellumix convert report.docx --share
  vellumix convert report.docx --route print
  vellumix convert contract.docx --open-password-file pw.txt --no-copying --permissions-password-file owner.txt)"},
      {"merge", R"(Examples:
  vellumix merge letter.docx --data people.csv --out-dir letters
  vellumix merge letter.docx --data people.csv --out-dir letters --mail Email)"},
      {"insert-media", R"(Examples:
  vellumix insert-media report.docx clip.mp4 -o with-clip.docx
  vellumix insert-media report.docx clip.mp4 -o with-clip.docx --poster poster.png)"},
      {"insert-3d", R"(Examples:
  vellumix insert-3d report.docx part.u3d -o with-model.docx
  vellumix convert with-model.docx)"},
  };
  return examples;
}

}  // namespace

void AddExamples(CLI::App& app) {
  app.footer(kAllExamples);
  // The filter that accepts everything matters: without an argument, CLI11 returns only the
  // subcommands parsed from the command line, and none are parsed while the application is being
  // set up.
  for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
    const auto found = CommandExamples().find(command->get_name());
    if (found != CommandExamples().end()) command->footer(found->second);
  }
}

}  // namespace cli
