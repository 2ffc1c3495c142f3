// Character-style names through `vellumix convert --route print`: the element of a styled run
// and its role-map entry carry the style's name as it is, whatever the ANSI code page of the
// system and the language of the add-in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/shell_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::BuildDir;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// The role map's entries whose names are not ASCII, as "name -> standard type".
constexpr const char* kRoleMapEntries = R"(
import pikepdf, sys
for key, value in pikepdf.open(sys.argv[1]).Root.StructTreeRoot.get('/RoleMap', {}).items():
  if any(ord(c) >= 0x80 for c in key): print(key[1:], '->', str(value))
)";

TEST(PrintRouteStyleNames, ACharacterStyleKeepsItsNameWhateverTheAnsiCodePage) {
  if (RunShell("/usr/bin/python3 -c 'import pikepdf'").status != 0)
    GTEST_SKIP() << "pikepdf is not installed";
  struct Case {
    const char* codePage;   ///< The system's ANSI code page, as the registry gives it.
    const char* styleName;  ///< A name that this code page holds.
  };
  const Case cases[] = {
      {"1252", "Zitat \xC3\xA9"},                       // "Zitat é"
      {"932", "\xE8\xA6\x8B\xE5\x87\xBA\xE3\x81\x97"},  // "見出し"
  };
  const fs::path folder =
      fs::temp_directory_path() / ("vlmx-print-style-names-" + std::to_string(::getpid()));
  fs::create_directories(folder / "config/vellumix");
  std::ofstream(folder / "roles.py") << kRoleMapEntries;
  const std::string pdf = (folder / "quote.pdf").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    std::ofstream(folder / "config/vellumix/settings.reg")
        << "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Nls\\CodePage]\n\"ACP\"=\""
        << c.codePage << "\"\n";
    const std::string style =
        std::string("<w:style w:type=\"character\" w:styleId=\"Quote\"><w:name w:val=\"") + c.styleName +
        "\"/><w:rPr><w:i/></w:rPr></w:style>";
    std::ofstream(folder / "quote.docx", std::ios::binary)
        << build::DocxBuilder()
               .Style(style)
               .Paragraph("He said ", build::CharacterStyled("Quote", "this"), ".")
               .Bytes();
    const RunResult run = RunShell("XDG_CONFIG_HOME=" + Quoted((folder / "config").string()) + " " +
                                   Quoted(BuildDir() + "/vellumix") + " convert --route print " +
                                   Quoted((folder / "quote.docx").string()) + " -o " + Quoted(pdf));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(
        RunShell("/usr/bin/python3 " + Quoted((folder / "roles.py").string()) + " " + Quoted(pdf)).output,
        std::string(c.styleName) + " -> /Span\n");
  }
  fs::remove_all(folder);
}

}  // namespace
