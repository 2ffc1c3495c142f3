#include "platform/win/registry/reg_file.h"

#include <gtest/gtest.h>

#include "platform/win/registry.h"

namespace {

using win::registry::Hive;
using win::registry::Operation;
using win::registry::ParseRegFile;
using win::registry::RegFileError;
using win::registry::ValueData;
using win::registry::WriteRegFile;

constexpr char kHeader[] = "Windows Registry Editor Version 5.00\n";

std::string Body(const std::string& lines) {
  return std::string(kHeader) + "\n[HKEY_CURRENT_USER\\K]\n" + lines;
}

std::vector<win::BYTE> Utf16Bytes(std::u16string_view text, bool withNul) {
  std::vector<win::BYTE> bytes;
  for (char16_t c : text)
    bytes.insert(bytes.end(), {static_cast<win::BYTE>(c), static_cast<win::BYTE>(c >> 8)});
  if (withNul) bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

struct ValueCase {
  const char* line;
  std::u16string name;
  ValueData data;
};

TEST(RegFile, ReadsEveryValueForm) {
  const ValueCase cases[] = {
      {R"("Text"="a \"b\" \\c")", u"Text", {win::REG_SZ, Utf16Bytes(u"a \"b\" \\c", true)}},
      {R"(@="default")", u"", {win::REG_SZ, Utf16Bytes(u"default", true)}},
      {R"("N"=dword:00000008)", u"N", {win::REG_DWORD, {8, 0, 0, 0}}},
      {R"("Max"=dword:FFFFFFFF)", u"Max", {win::REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}}},
      {R"("Bin"=hex:01,ab,FF)", u"Bin", {win::REG_BINARY, {0x01, 0xAB, 0xFF}}},
      {R"("Empty"=hex:)", u"Empty", {win::REG_BINARY, {}}},
      {R"("Q"=hex(b):01,00,00,00,00,00,00,00)", u"Q", {win::REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}}},
      {"\"Cont\"=hex:01,\\\n  02,\\\n  03", u"Cont", {win::REG_BINARY, {1, 2, 3}}},
      {"\"Crlf\"=dword:00000001\r", u"Crlf", {win::REG_DWORD, {1, 0, 0, 0}}},
  };
  for (const ValueCase& c : cases) {
    const auto operations = ParseRegFile(Body(std::string(c.line) + "\n"));
    ASSERT_EQ(operations.size(), 2u) << c.line;
    EXPECT_EQ(operations[1].kind, Operation::Kind::SetValue) << c.line;
    EXPECT_EQ(operations[1].valueName, c.name) << c.line;
    EXPECT_EQ(operations[1].value, c.data) << c.line;
  }
}

TEST(RegFile, ReadsSectionsRemovalsAndRoots) {
  const auto operations = ParseRegFile(std::string(kHeader) +
                                       "; a comment\n"
                                       "[-HKEY_CURRENT_USER\\Gone\\Tree]\n"
                                       "[HKCR\\.docx]\n"
                                       "\"Dropped\"=-\n"
                                       "[HKEY_LOCAL_MACHINE\\Software\\X\\]\n");
  ASSERT_EQ(operations.size(), 4u);
  EXPECT_EQ(operations[0].kind, Operation::Kind::DeleteKey);
  EXPECT_EQ(operations[0].keyPath, u"Gone\\Tree");
  EXPECT_EQ(operations[1].hive, Hive::LocalMachine);
  EXPECT_EQ(operations[1].keyPath, u"Software\\Classes\\.docx");
  EXPECT_EQ(operations[2].kind, Operation::Kind::DeleteValue);
  EXPECT_EQ(operations[3].keyPath, u"Software\\X");
}

// A blank before a trailing backslash is trimmed with it, as it is at the end of a name, so the
// key reads back the same once written.
TEST(RegFile, TrailingBackslashTakesTheBlanksBeforeIt) {
  for (const char* section :
       {"[HKEY_CURRENT_USER\\Software\\Foo \\]", "[HKEY_CURRENT_USER\\Software\\Foo\t\\\\]",
        "[HKEY_CURRENT_USER\\Software\\Foo\r\\]"}) {
    const auto operations = ParseRegFile(std::string(kHeader) + section + "\n");
    ASSERT_EQ(operations.size(), 1u) << section;
    EXPECT_EQ(operations[0].keyPath, u"Software\\Foo") << section;
    EXPECT_EQ(ParseRegFile(WriteRegFile(operations))[0].keyPath, u"Software\\Foo") << section;
  }
}

TEST(RegFile, ReadsUtf16WithByteOrderMark) {
  const std::string utf8 = Body("\"Name\"=\"\xC3\xA9t\xC3\xA9\"\n");
  std::string utf16 = "\xFF\xFE";
  for (char16_t c : std::u16string(
           u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"Name\"=\"été\"\r\n")) {
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
  }
  EXPECT_EQ(ParseRegFile(utf16)[1].value, ParseRegFile(utf8)[1].value);
}

TEST(RegFile, MalformedFileNamesTheLine) {
  const std::pair<std::string, size_t> cases[] = {
      {"[HKEY_CURRENT_USER\\K]\n", 1},
      {"", 1},
      {std::string(kHeader) + "\"a\"=dword:1\n", 2},
      {Body("\"a\"=dword:123456789\n"), 4},
      {Body("\"a\"=dword:xyz\n"), 4},
      {Body("\"a\"=\"open\n"), 4},
      {Body("\"a\"=\"bad \\n escape\"\n"), 4},
      {Body("\"a\"=hex:1,2g\n"), 4},
      {Body("\"a\"=hex:01,\n"), 4},
      {Body("\"a\"=hex(zz):01\n"), 4},
      {Body("\"a\" dword:1\n"), 4},
      {Body("name=dword:1\n"), 4},
      {Body("\"a\"=string\n"), 4},
      {Body("\"a\"=\"x\" trailing\n"), 4},
      {std::string(kHeader) + "\n\n[HKEY_NOWHERE\\K]\n", 4},
      {std::string(kHeader) + "[HKEY_CURRENT_USER\\K\n", 2},
      {std::string(kHeader) + "[-HKEY_CURRENT_USER\\K]\n\"a\"=dword:1\n", 3},
      {std::string(kHeader) + "[-HKEY_CURRENT_USER]\n", 2},
      {std::string(kHeader) + "[HKEY_CURRENT_USER\\\\K]\n", 2},
      {std::string(kHeader) + "[HKEY_CURRENT_USER\\A\\\\B]\n", 2},
  };
  for (const auto& [text, line] : cases) {
    try {
      ParseRegFile(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const RegFileError& error) {
      EXPECT_EQ(error.Line(), line) << text << "\n" << error.what();
    }
  }
}

TEST(RegFile, WritesWhatItReadsBack) {
  const Operation operations[] = {
      {Operation::Kind::DeleteKey, Hive::CurrentUser, u"Gone", {}, {}},
      {Operation::Kind::SetValue,
       Hive::CurrentUser,
       u"K",
       u"Text",
       {win::REG_SZ, Utf16Bytes(u"q\"\\ é", true)}},
      {Operation::Kind::SetValue,
       Hive::CurrentUser,
       u"K",
       u"NoNul",
       {win::REG_SZ, Utf16Bytes(u"abc", false)}},
      {Operation::Kind::SetValue,
       Hive::CurrentUser,
       u"K",
       u"Lines",
       {win::REG_SZ, Utf16Bytes(u"a\nb", true)}},
      // A surrogate without its partner, which the file's UTF-8 cannot carry as text.
      {Operation::Kind::SetValue,
       Hive::CurrentUser,
       u"K",
       u"Lone",
       {win::REG_SZ, Utf16Bytes(std::u16string(u"a") + char16_t(0xDFFF) + u"b\U0001F600", true)}},
      {Operation::Kind::SetValue, Hive::CurrentUser, u"K", u"", {win::REG_DWORD, {8, 0, 0, 0}}},
      {Operation::Kind::SetValue, Hive::CurrentUser, u"K", u"Flag", {win::REG_BINARY, {1}}},
      {Operation::Kind::SetValue,
       Hive::LocalMachine,
       u"M",
       u"Long",
       {win::REG_BINARY, std::vector<win::BYTE>(100, 0xAB)}},
      {Operation::Kind::SetValue, Hive::LocalMachine, u"M", u"Odd", {win::REG_DWORD, {1, 2}}},
      {Operation::Kind::SetValue, Hive::LocalMachine, u"M", u"Typed", {0x7B, {0x0A}}},
      {Operation::Kind::DeleteValue, Hive::LocalMachine, u"M", u"Old", {}},
  };
  const std::string text = WriteRegFile({std::begin(operations), std::end(operations)});
  EXPECT_NE(text.find("\"Text\"=\"q\\\"\\\\ \xC3\xA9\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("@=dword:00000008\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[-HKEY_CURRENT_USER\\Gone]"), std::string::npos) << text;
  const auto reread = ParseRegFile(text);
  std::vector<Operation> values;
  for (const Operation& operation : reread) {
    if (operation.kind != Operation::Kind::CreateKey) values.push_back(operation);
  }
  ASSERT_EQ(values.size(), std::size(operations));
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i].kind, operations[i].kind) << i;
    EXPECT_EQ(values[i].hive, operations[i].hive) << i;
    EXPECT_EQ(values[i].keyPath, operations[i].keyPath) << i;
    EXPECT_EQ(values[i].valueName, operations[i].valueName) << i;
    EXPECT_EQ(values[i].value, operations[i].value) << i;
  }
}

// The registry editor's UTF-16 carries what UTF-8 cannot: a key or value name with a lone
// surrogate.
TEST(RegFile, NamesThatUtf8CannotCarryAreWrittenInUtf16) {
  const std::u16string lone = std::u16string(u"n") + char16_t(0xD800);
  const Operation operations[] = {
      {Operation::Kind::SetValue, Hive::CurrentUser, u"K\\" + lone, lone, {win::REG_DWORD, {9, 0, 0, 0}}}};
  const std::string text = WriteRegFile({std::begin(operations), std::end(operations)});
  EXPECT_TRUE(text.starts_with("\xFF\xFE"));
  const auto reread = ParseRegFile(text);
  ASSERT_EQ(reread.size(), 2u);
  EXPECT_EQ(reread[1].keyPath, operations[0].keyPath);
  EXPECT_EQ(reread[1].valueName, lone);
  EXPECT_EQ(reread[1].value, operations[0].value);
}

}  // namespace
