/*
 * Pins what CRegistry stores and what it reads back for strings, numbers, flags and whole key
 * trees. Every test creates its own user profile before it touches the registry, so the values of
 * one test don't reach another. RawValue and WriteRaw go past CRegistry to the Windows functions,
 * which lets a test see the exact stored type and bytes, or plant a value that CRegistry itself
 * would not write.
 */
#include "module/logging/registry.h"

#include <gtest/gtest.h>

#include "platform/win/error_codes.h"
#include "platform/win/scoped_user_profile.h"

namespace {

using vlmx::CRegistry;
using win::HKEY_CURRENT_USER;

constexpr std::u16string_view kKey = u"Software\\Test\\Registry";

// A key that can't be opened, a failed query and a value of zero bytes all give an empty vector.
// The buffer holds 64 bytes, so a longer value also fails the query and comes back empty.
std::vector<uint8_t> RawValue(std::u16string_view keyPath, std::u16string_view name, win::DWORD* type) {
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, win::KEY_QUERY_VALUE, &key) != win::ERROR_SUCCESS)
    return {};
  std::vector<uint8_t> bytes(64);
  win::DWORD size = static_cast<win::DWORD>(bytes.size());
  const win::LSTATUS status = win::RegQueryValueExW(key, name, type, bytes.data(), &size);
  win::RegCloseKey(key);
  bytes.resize(status == win::ERROR_SUCCESS ? size : 0);
  return bytes;
}

// The size counts bytes and the data goes in as it is, so the caller decides whether a terminating
// NUL is stored. A failed ASSERT leaves just this helper; the calling test runs on.
void WriteRaw(std::u16string_view name, win::DWORD type, const void* data, win::DWORD size) {
  win::HKEY key = nullptr;
  ASSERT_EQ(win::RegCreateKeyExW(HKEY_CURRENT_USER, kKey, u"", 0, win::KEY_ALL_ACCESS, &key, nullptr), 0);
  ASSERT_EQ(win::RegSetValueExW(key, name, type, data, size), 0);
  win::RegCloseKey(key);
}

// The text abc is stored as six bytes, two for each UTF-16 unit, with no terminator after them,
// and an empty text as a REG_SZ value of no bytes. An empty value name addresses the default value
// of the key.
TEST(CRegistry, StringsAreWrittenWithoutNulAndReadUpToTheFirstNul) {
  win::ScopedUserProfile profile;
  CRegistry registry;
  ASSERT_TRUE(registry.SetStringValue(HKEY_CURRENT_USER, kKey, u"Text", u"abc"));
  ASSERT_TRUE(registry.SetStringValue(HKEY_CURRENT_USER, kKey, u"Empty", u""));
  ASSERT_TRUE(registry.SetStringValueRaw(HKEY_CURRENT_USER, kKey, u"", u"default"));
  win::DWORD type = 0;
  EXPECT_EQ(RawValue(kKey, u"Text", &type), (std::vector<uint8_t>{'a', 0, 'b', 0, 'c', 0}));
  EXPECT_EQ(type, win::REG_SZ);
  EXPECT_TRUE(RawValue(kKey, u"Empty", &type).empty());
  EXPECT_EQ(type, win::REG_SZ);

  std::u16string value;
  EXPECT_TRUE(registry.GetStringValue(HKEY_CURRENT_USER, kKey, u"Text", value, u"x"));
  EXPECT_EQ(value, u"abc");
  EXPECT_TRUE(registry.GetStringValue(HKEY_CURRENT_USER, kKey, u"", value, u"x"));
  EXPECT_EQ(value, u"default");
  const char16_t embedded[] = u"ab\0cd";
  // Ten bytes are the five units a, b, NUL, c, d without the literal's own terminator. Reading
  // stops at the first NUL and gives ab.
  WriteRaw(u"Embedded", win::REG_BINARY, embedded, 10);
  EXPECT_TRUE(registry.GetStringValue(HKEY_CURRENT_USER, kKey, u"Embedded", value, u"x"));
  EXPECT_EQ(value, u"ab") << "any type is read as text";
  // On failure the fallback is still written to the output, whether the value or the whole key is
  // missing, so a caller may use the output without looking at the result.
  EXPECT_FALSE(registry.GetStringValue(HKEY_CURRENT_USER, kKey, u"Missing", value, u"fallback"));
  EXPECT_EQ(value, u"fallback");
  EXPECT_FALSE(registry.GetStringValue(HKEY_CURRENT_USER, u"Software\\Nowhere", u"Text", value, u"fallback"));
  EXPECT_EQ(value, u"fallback");
}

TEST(CRegistry, NumbersAreAnyValueOfAtMostFourBytes) {
  win::ScopedUserProfile profile;
  CRegistry registry;
  ASSERT_TRUE(registry.SetDWORDValue(HKEY_CURRENT_USER, kKey, u"Number", 0x01020304));
  const char16_t oneCharacter[] = u"A";
  // Four bytes are the unit 0x0041 and the NUL 0x0000. Read as one little-endian number they give
  // 0x00000041.
  WriteRaw(u"OneCharacter", win::REG_SZ, oneCharacter, 4);
  const uint64_t eight = 5;
  WriteRaw(u"Eight", win::REG_QWORD, &eight, 8);
  uint32_t value = 0;
  EXPECT_TRUE(registry.GetDWORDValue(HKEY_CURRENT_USER, kKey, u"Number", &value, 7));
  EXPECT_EQ(value, 0x01020304u);
  EXPECT_TRUE(registry.GetDWORDValue(HKEY_CURRENT_USER, kKey, u"OneCharacter", &value, 7));
  EXPECT_EQ(value, 0x41u) << "'A' and the NUL, byte for byte";
  // The size decides, not the content: 5 would fit in 32 bits, but the value takes eight bytes, so
  // the read fails and the default 7 is returned.
  EXPECT_FALSE(registry.GetDWORDValue(HKEY_CURRENT_USER, kKey, u"Eight", &value, 7));
  EXPECT_EQ(value, 7u);
  EXPECT_FALSE(registry.GetDWORDValue(HKEY_CURRENT_USER, u"Software\\Nowhere", u"Number", &value, 9));
  EXPECT_EQ(value, 9u);
}

TEST(CRegistry, FlagsAreOneByte) {
  win::ScopedUserProfile profile;
  CRegistry registry;
  ASSERT_TRUE(registry.SetBinaryFlag(HKEY_CURRENT_USER, kKey, u"On", true));
  ASSERT_TRUE(registry.SetBinaryFlag(HKEY_CURRENT_USER, kKey, u"Off", false));
  win::DWORD type = 0;
  // The braces make a vector of one element with the value 1; parentheses would make a vector of
  // one zero.
  EXPECT_EQ(RawValue(kKey, u"On", &type), std::vector<uint8_t>{1});
  EXPECT_EQ(type, win::REG_BINARY);
  EXPECT_EQ(RawValue(kKey, u"Off", &type), std::vector<uint8_t>{0});
}

// The object must not stay tied to the first key it opened. The failed read sets a to the default
// 0, so the 1 expected after it has to come from a new, successful open of the first key.
TEST(CRegistry, OneObjectReadsSeveralKeysAndWritesSeveralKeys) {
  win::ScopedUserProfile profile;
  CRegistry registry;
  ASSERT_TRUE(registry.SetDWORDValue(HKEY_CURRENT_USER, u"Software\\A", u"n", 1));
  ASSERT_TRUE(registry.SetDWORDValue(HKEY_CURRENT_USER, u"Software\\B", u"n", 2));
  uint32_t a = 0, b = 0;
  EXPECT_TRUE(registry.GetDWORDValue(HKEY_CURRENT_USER, u"Software\\A", u"n", &a, 0));
  EXPECT_TRUE(registry.GetDWORDValue(HKEY_CURRENT_USER, u"Software\\B", u"n", &b, 0));
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  EXPECT_FALSE(registry.GetDWORDValue(HKEY_CURRENT_USER, u"Software\\Missing", u"n", &a, 0));
  EXPECT_TRUE(registry.GetDWORDValue(HKEY_CURRENT_USER, u"Software\\A", u"n", &a, 0))
      << "a failed open starts clean";
}

TEST(CRegistry, DeleteKeyTreeRemovesNestedKeysAndNothingElse) {
  win::ScopedUserProfile profile;
  CRegistry registry;
  // Treetop begins with the same letters as Tree but is its sibling. It catches a deletion that
  // goes by text prefix instead of by the key hierarchy.
  for (std::u16string_view path : {u"Software\\Tree\\A\\A1\\A11", u"Software\\Tree\\A\\A2",
                                   u"Software\\Tree\\B", u"Software\\Treetop"}) {
    ASSERT_TRUE(registry.SetDWORDValue(HKEY_CURRENT_USER, path, u"n", 1));
  }
  uint32_t value = 0;
  // Reading from inside the tree just before the deletion makes sure that the object's earlier use
  // of a subkey doesn't get in the way of removing it.
  ASSERT_TRUE(registry.GetDWORDValue(HKEY_CURRENT_USER, u"Software\\Tree\\B", u"n", &value, 0));
  EXPECT_TRUE(registry.DeleteKeyTree(HKEY_CURRENT_USER, u"Software\\Tree"));
  win::HKEY key = nullptr;
  EXPECT_EQ(win::RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Tree", win::KEY_READ, &key),
            win::ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(registry.GetDWORDValue(HKEY_CURRENT_USER, u"Software\\Treetop", u"n", &value, 0));
  // The tree is gone, so a second deletion reports failure. An empty path would name the root key
  // itself and must be refused; the last read shows that nothing under it was removed.
  EXPECT_FALSE(registry.DeleteKeyTree(HKEY_CURRENT_USER, u"Software\\Tree"));
  EXPECT_FALSE(registry.DeleteKeyTree(HKEY_CURRENT_USER, u""));
  EXPECT_TRUE(registry.GetDWORDValue(HKEY_CURRENT_USER, u"Software\\Treetop", u"n", &value, 0));
}

}  // namespace
