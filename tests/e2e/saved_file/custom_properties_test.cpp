// Custom document properties reach the Info dictionary as the text of their type: numbers,
// booleans, dates and reals converted, texts as they are, reserved names left alone. Run through
// `vellumix convert` on both routes and read back with qpdf.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "tests/e2e/saved_file/saved_file_fixture.h"

namespace saved_file {
namespace {

namespace build = standins::document::build;

// One property and its expected result: `stored` goes into the package under `valueType`,
// `written` is the text the Info dictionary must hold.
struct TypedProperty {
  const char* name;
  const char* valueType;
  const char* stored;
  const char* written;
};

// The values differ from their stored form where conversion shows: true becomes 1, 2.5 gets six
// decimals, and the date keeps its day but not its time.
constexpr TypedProperty kProperties[] = {
    {"Count", "i4", "42", "42"},        {"Flag", "bool", "true", "1"},
    {"Off", "bool", "false", "0"},      {"When", "filetime", "2024-03-05T10:00:00Z", "D:20240305"},
    {"Ratio", "r8", "2.5", "2.500000"}, {"Note", "lpwstr", "plain text", "plain text"},
};

/// "key=value" lines of the PDF's Info dictionary, decoded by qpdf's JSON.
constexpr char kInfoLines[] =
    "import json,sys\n"
    "objs=json.load(sys.stdin)[\"qpdf\"][1]\n"
    "info=objs[\"obj:\"+objs[\"trailer\"][\"value\"][\"/Info\"]][\"value\"]\n"
    "for k,v in info.items(): print(k[1:]+\"=\"+(v[2:] if v.startswith((\"u:\",\"b:\")) else v))\n";

// The exit status is not checked: a failed pipeline prints no pairs, and the empty map then fails
// the test at its first lookup.
std::map<std::string, std::string> InfoOf(const std::string& pdf) {
  const RunResult run =
      RunShell("qpdf --json=2 --json-key=qpdf " + Quoted(pdf) + " | python3 -c " + Quoted(kInfoLines));
  std::map<std::string, std::string> info;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    // Splits at the first equals sign, so a value may contain more of them; a line without one is
    // skipped.
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) info[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return info;
}

class CustomProperties : public SavedFile, public ::testing::WithParamInterface<const char*> {
 protected:
  void WriteTypedDocument() const {
    build::DocxBuilder document;
    for (const TypedProperty& property : kProperties)
      document.CustomProperty(property.name, property.valueType, property.stored);
    // Company stands for the reserved names. Its text is one that no other source would supply, so
    // finding it in the PDF means that the custom property got through.
    document.CustomProperty("Company", "lpwstr", "Not the company").Paragraph(kBodyText);
    std::ofstream(source_, std::ios::binary) << document.Bytes();
  }
};

TEST_P(CustomProperties, EachTypeIsWrittenAsItsTextAndReservedNamesAreSkipped) {
  WriteTypedDocument();
  const RunResult run = Vellumix(std::string("convert --route ") + GetParam() + " report.docx -o report.pdf");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::map<std::string, std::string> info = InfoOf((folder_ / "report.pdf").string());
  // The whole dictionary as text, used only to explain a missing key.
  std::string written;
  for (const auto& [key, value] : info) written += key + "=" + value + "\n";
  for (const TypedProperty& property : kProperties) {
    // Has to stop the test, since at() below throws for a key that is absent.
    ASSERT_TRUE(info.count(property.name)) << property.name << " missing from\n" << written;
    EXPECT_EQ(info.at(property.name), property.written) << property.name;
  }
  // The key itself may be present or absent; only the custom property's text is ruled out.
  if (info.count("Company")) {
    EXPECT_NE(info.at("Company"), "Not the company");
  }
}

// The parameter is passed on as the --route value, so both routes must meet the same expected
// texts.
INSTANTIATE_TEST_SUITE_P(BothRoutes, CustomProperties, ::testing::Values("engine", "print"));

}  // namespace
}  // namespace saved_file
