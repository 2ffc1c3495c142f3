/*
 * Looks through a parsed command's options for the first that was given "-" and words the refusal
 * by whether that option names an output or an input. Password options are passed over before
 * their values are looked at.
 */
#include "cli/standard_streams.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/password_file.h"

namespace cli {
namespace {

// Compared with CLI11's get_name(), so the entries need their leading dashes and must match the
// registered long names.
constexpr std::array<std::string_view, 2> kPasswordOptions = {"--open-password-file",
                                                              "--permissions-password-file"};
constexpr std::array<std::string_view, 2> kOutputOptions = {"--output", "--out-dir"};

template <size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool WasGivenStandardStream(const CLI::Option& option) {
  // Holds each value of an option that takes several, so a single "-" among them is enough. The
  // match is exact: "./-" passes.
  const std::vector<std::string>& results = option.results();
  return std::find(results.begin(), results.end(), kStandardInput) != results.end();
}

std::string Refusal(const CLI::Option& option) {
  const std::string name = option.get_name();
  if (IsOneOf(name, kOutputOptions))
    return name + " -: nothing is written to standard output; give a path to write to instead";
  return (option.get_positional() ? name + " is -" : name + " -") +
         ": nothing but a password is read from standard input; give the path of the file (./- for a "
         "file named -)";
}

}  // namespace

std::optional<std::string> RefuseStandardStreams(const CLI::App& command) {
  for (const CLI::Option* option : command.get_options()) {
    if (IsOneOf(option->get_name(), kPasswordOptions) || !WasGivenStandardStream(*option)) continue;
    return Refusal(*option);
  }
  return std::nullopt;
}

}  // namespace cli
