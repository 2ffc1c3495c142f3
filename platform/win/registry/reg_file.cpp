#include "platform/win/registry/reg_file.h"

#include <array>
#include <optional>

#include "platform/win/case.h"
#include "platform/win/registry.h"
#include "platform/win/text.h"

namespace win::registry {

namespace {

constexpr std::u16string_view kHeader = u"Windows Registry Editor Version 5.00";
constexpr std::u16string_view kOldHeader = u"REGEDIT4";
constexpr std::u16string_view kClassesPrefix = u"Software\\Classes";
constexpr size_t kHexLineWidth = 76;

struct RootName {
  std::u16string_view name;
  Hive hive;
  bool classes;
};

constexpr std::array<RootName, 6> kRoots{{
    {u"HKEY_LOCAL_MACHINE", Hive::LocalMachine, false},
    {u"HKEY_CURRENT_USER", Hive::CurrentUser, false},
    {u"HKEY_CLASSES_ROOT", Hive::LocalMachine, true},
    {u"HKLM", Hive::LocalMachine, false},
    {u"HKCU", Hive::CurrentUser, false},
    {u"HKCR", Hive::LocalMachine, true},
}};

std::u16string DecodeText(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string text;
    for (size_t at = 2; at + 1 < bytes.size(); at += 2) {
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
    }
    return text;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return Utf8ToUtf16(bytes);
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == u'\r')) text.remove_suffix(1);
  return text;
}

/// Reads the file line by line, joining hex data continued with a trailing backslash.
class LineReader {
 public:
  explicit LineReader(std::u16string_view text) : text_(text) {}

  /// The next logical line and the number of its first physical line; false at the end.
  bool Next(std::u16string& line, size_t& lineNumber) {
    if (at_ > text_.size()) return false;
    lineNumber = number_ + 1;
    line = std::u16string(Trim(Physical()));
    while (!line.empty() && line.back() == u'\\' && line.find(u"=hex") != std::u16string::npos &&
           at_ <= text_.size()) {
      line.pop_back();
      line += Trim(Physical());
    }
    return true;
  }

 private:
  std::u16string_view Physical() {
    size_t end = text_.find(u'\n', at_);
    if (end == std::u16string_view::npos) end = text_.size();
    std::u16string_view line = text_.substr(at_, end - at_);
    at_ = end + 1;
    ++number_;
    return line;
  }

  std::u16string_view text_;
  size_t at_ = 0;
  size_t number_ = 0;
};

[[noreturn]] void Fail(size_t line, const std::string& message) { throw RegFileError(line, message); }

/// The hive and path of a key name such as HKEY_CLASSES_ROOT\.docx.
std::pair<Hive, std::u16string> ParseKeyName(std::u16string_view name, size_t line) {
  const size_t slash = name.find(u'\\');
  const std::u16string_view root = name.substr(0, slash);
  std::u16string_view rest =
      slash == std::u16string_view::npos ? std::u16string_view() : name.substr(slash + 1);
  // Trailing backslashes end no part; blanks before them are trimmed as at the end of the name,
  // so that the key reads back the same once written.
  while (!rest.empty() && rest.back() == u'\\') rest = Trim(rest.substr(0, rest.size() - 1));
  // Key names cannot be empty, so a key path has no empty part.
  if (rest.starts_with(u'\\') || rest.find(u"\\\\") != std::u16string_view::npos)
    Fail(line, "the key name has an empty part");
  for (const RootName& candidate : kRoots) {
    if (!EqualsIgnoreCase(root, candidate.name)) continue;
    if (!candidate.classes) return {candidate.hive, std::u16string(rest)};
    std::u16string path(kClassesPrefix);
    if (!rest.empty()) path += u'\\', path += rest;
    return {candidate.hive, path};
  }
  Fail(line, "unknown root key '" + Utf16ToUtf8(root) + "'");
}

/// A quoted text at the start of `text` with the escapes \\ and \"; `text` moves past it.
std::u16string ParseQuoted(std::u16string_view& text, size_t line) {
  std::u16string result;
  for (size_t at = 1; at < text.size(); ++at) {
    const char16_t c = text[at];
    if (c == u'"') {
      text.remove_prefix(at + 1);
      return result;
    }
    if (c == u'\\') {
      if (at + 1 >= text.size() || (text[at + 1] != u'\\' && text[at + 1] != u'"')) {
        Fail(line, "a backslash in a quoted text must be followed by \\ or \"");
      }
      ++at;
    }
    result += text[at];
  }
  Fail(line, "the quoted text has no closing quote");
}

std::optional<uint32_t> ParseHexNumber(std::u16string_view digits, size_t maxDigits) {
  if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
  uint32_t value = 0;
  for (char16_t c : digits) {
    uint32_t digit = 0;
    if (c >= u'0' && c <= u'9') {
      digit = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
      digit = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
      digit = c - u'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  return value;
}

std::vector<BYTE> ParseHexBytes(std::u16string_view list, size_t line) {
  std::vector<BYTE> bytes;
  while (!Trim(list).empty()) {
    const size_t comma = list.find(u',');
    const std::u16string_view item = Trim(list.substr(0, comma));
    const auto value = ParseHexNumber(item, 2);
    if (!value) Fail(line, "'" + Utf16ToUtf8(item) + "' is not a hexadecimal byte");
    bytes.push_back(static_cast<BYTE>(*value));
    if (comma == std::u16string_view::npos) break;
    list.remove_prefix(comma + 1);
    if (Trim(list).empty()) Fail(line, "the byte list ends with a comma");
  }
  return bytes;
}

std::vector<BYTE> TextBytes(std::u16string_view text) {
  std::vector<BYTE> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<BYTE>(c & 0xFF));
    bytes.push_back(static_cast<BYTE>(c >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

/// The data after '=': "text", dword:, hex:, hex(N): or -. Nothing for "-".
std::optional<ValueData> ParseData(std::u16string_view data, size_t line) {
  if (data == u"-") return std::nullopt;
  if (data.starts_with(u'"')) {
    std::u16string text = ParseQuoted(data, line);
    if (!Trim(data).empty()) Fail(line, "unexpected text after the quoted value");
    return ValueData{REG_SZ, TextBytes(text)};
  }
  if (data.starts_with(u"dword:")) {
    const auto number = ParseHexNumber(data.substr(6), 8);
    if (!number) Fail(line, "dword: needs one to eight hexadecimal digits");
    const uint32_t value = *number;
    return ValueData{REG_DWORD,
                     {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                      static_cast<BYTE>(value >> 24)}};
  }
  if (data.starts_with(u"hex:")) return ValueData{REG_BINARY, ParseHexBytes(data.substr(4), line)};
  if (data.starts_with(u"hex(")) {
    const size_t close = data.find(u"):");
    const auto type =
        close == std::u16string_view::npos ? std::nullopt : ParseHexNumber(data.substr(4, close - 4), 8);
    if (!type) Fail(line, "hex( needs a hexadecimal type number followed by ):");
    return ValueData{*type, ParseHexBytes(data.substr(close + 2), line)};
  }
  Fail(line, "the value must be \"text\", dword:, hex:, hex(type): or -");
}

Operation ParseValueLine(std::u16string_view text, Hive hive, const std::u16string& keyPath, size_t line) {
  Operation operation{Operation::Kind::SetValue, hive, keyPath, {}, {}};
  if (text.starts_with(u'@')) {
    text.remove_prefix(1);
  } else if (text.starts_with(u'"')) {
    operation.valueName = ParseQuoted(text, line);
  } else {
    Fail(line, "expected a section [KEY], a value \"name\"=... or @=...");
  }
  text = Trim(text);
  if (!text.starts_with(u'=')) Fail(line, "expected '=' after the value name");
  std::optional<ValueData> data = ParseData(Trim(text.substr(1)), line);
  if (data) {
    operation.value = std::move(*data);
  } else {
    operation.kind = Operation::Kind::DeleteValue;
  }
  return operation;
}

/// The state of a parse between lines: the section whose values follow.
struct Section {
  bool open = false;
  bool deleting = false;
  Hive hive = Hive::LocalMachine;
  std::u16string keyPath;
};

void ParseSectionLine(std::u16string_view text, size_t line, Section& section, Operations& operations) {
  if (!text.ends_with(u']')) Fail(line, "the section has no closing ']'");
  std::u16string_view name = text.substr(1, text.size() - 2);
  section.deleting = name.starts_with(u'-');
  if (section.deleting) name.remove_prefix(1);
  auto [hive, path] = ParseKeyName(Trim(name), line);
  section.open = true;
  section.hive = hive;
  section.keyPath = path;
  const auto kind = section.deleting ? Operation::Kind::DeleteKey : Operation::Kind::CreateKey;
  if (section.deleting && path.empty()) Fail(line, "a root key cannot be removed");
  operations.push_back(Operation{kind, hive, std::move(path), {}, {}});
}

bool IsHeader(std::u16string_view line) { return line == kHeader || line == kOldHeader; }

std::u16string Quote(std::u16string_view text) {
  std::u16string quoted = u"\"";
  for (char16_t c : text) {
    if (c == u'\\' || c == u'"') quoted += u'\\';
    quoted += c;
  }
  return quoted + u"\"";
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

/// Whether UTF-16 units hold a surrogate without its partner, which UTF-8 cannot carry.
bool HasLoneSurrogate(std::u16string_view text) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
      ++at;
    } else if (IsHighSurrogate(text[at]) || IsLowSurrogate(text[at])) {
      return true;
    }
  }
  return false;
}

std::u16string PlainText(const std::vector<BYTE>& bytes);

/// Whether data is a text ending in its only NUL, so that it can be written as "text" in the
/// file's UTF-8.
bool IsPlainText(const ValueData& value) {
  const auto& bytes = value.bytes;
  if (value.type != REG_SZ || bytes.size() < 2 || bytes.size() % 2 != 0) return false;
  for (size_t at = 0; at + 2 < bytes.size(); at += 2) {
    if (bytes[at] == 0 && bytes[at + 1] == 0) return false;
    if ((bytes[at] == u'\n' || bytes[at] == u'\r') && bytes[at + 1] == 0) return false;
  }
  if (HasLoneSurrogate(PlainText(bytes))) return false;
  return bytes[bytes.size() - 2] == 0 && bytes.back() == 0;
}

std::u16string PlainText(const std::vector<BYTE>& bytes) {
  std::u16string text;
  for (size_t at = 0; at + 2 < bytes.size(); at += 2)
    text += static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8));
  return text;
}

std::string HexDigits(uint32_t value, int width) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digits(static_cast<size_t>(width), '0');
  for (int at = width - 1; at >= 0; --at, value >>= 4) digits[static_cast<size_t>(at)] = kDigits[value & 0xF];
  return digits;
}

/// A number in as many hexadecimal digits as it needs.
std::string HexNumber(uint32_t value) {
  int width = 1;
  while (width < 8 && (value >> (4 * width)) != 0) ++width;
  return HexDigits(value, width);
}

/// Hex bytes after a prefix, broken into lines continued with a backslash, as regedit does.
std::string HexList(std::string line, const std::vector<BYTE>& bytes) {
  std::string out;
  for (size_t at = 0; at < bytes.size(); ++at) {
    line += HexDigits(bytes[at], 2);
    if (at + 1 == bytes.size()) break;
    line += ',';
    if (line.size() >= kHexLineWidth) {
      out += line + "\\\n";
      line = "  ";
    }
  }
  return out + line;
}

/// ASCII text, as UTF-16.
std::u16string Widened(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::u16string DataText(const ValueData& value) {
  if (IsPlainText(value)) return Quote(PlainText(value.bytes));
  if (value.type == REG_DWORD && value.bytes.size() == 4) {
    const uint32_t number = value.bytes[0] | (value.bytes[1] << 8) | (value.bytes[2] << 16) |
                            (static_cast<uint32_t>(value.bytes[3]) << 24);
    return Widened("dword:" + HexDigits(number, 8));
  }
  if (value.type == REG_BINARY) return Widened(HexList("hex:", value.bytes));
  return Widened(HexList("hex(" + HexNumber(value.type) + "):", value.bytes));
}

std::u16string KeyName(Hive hive, std::u16string_view path) {
  std::u16string name = hive == Hive::LocalMachine ? u"HKEY_LOCAL_MACHINE" : u"HKEY_CURRENT_USER";
  if (!path.empty()) name += u"\\" + std::u16string(path);
  return name;
}

std::u16string ValueLine(const Operation& operation) {
  std::u16string line = operation.valueName.empty() ? u"@" : Quote(operation.valueName);
  line += u'=';
  line += operation.kind == Operation::Kind::DeleteValue ? u"-" : DataText(operation.value);
  return line + u"\n";
}

/// UTF-16LE with its byte-order mark, as the registry editor writes .reg files.
std::string Utf16LeBytes(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

}  // namespace

RegFileError::RegFileError(size_t line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

Operations ParseRegFile(std::string_view bytes) {
  const std::u16string text = DecodeText(bytes);
  LineReader reader(text);
  Operations operations;
  Section section;
  bool headerSeen = false;
  std::u16string line;
  size_t number = 0;
  while (reader.Next(line, number)) {
    if (line.empty() || line.starts_with(u';')) continue;
    if (!headerSeen) {
      if (!IsHeader(line)) Fail(number, "the file must begin with 'Windows Registry Editor Version 5.00'");
      headerSeen = true;
    } else if (line.starts_with(u'[')) {
      ParseSectionLine(line, number, section, operations);
    } else if (!section.open || section.deleting) {
      Fail(number, section.open ? "a removed key cannot hold values" : "a value must follow a section [KEY]");
    } else {
      operations.push_back(ParseValueLine(line, section.hive, section.keyPath, number));
    }
  }
  if (!headerSeen) Fail(1, "the file must begin with 'Windows Registry Editor Version 5.00'");
  return operations;
}

std::string WriteRegFile(const Operations& operations) {
  std::u16string out = std::u16string(kHeader) + u"\n";
  const Operation* section = nullptr;
  for (const Operation& operation : operations) {
    const bool isValue =
        operation.kind == Operation::Kind::SetValue || operation.kind == Operation::Kind::DeleteValue;
    const bool sameKey =
        section != nullptr && section->hive == operation.hive && section->keyPath == operation.keyPath;
    if (!isValue || !sameKey) {
      const bool removes = operation.kind == Operation::Kind::DeleteKey;
      out += removes ? u"\n[-" : u"\n[";
      out += KeyName(operation.hive, operation.keyPath);
      out += u"]\n";
      section = removes ? nullptr : &operation;
    }
    if (isValue) out += ValueLine(operation);
  }
  // A name or text with a lone surrogate has no UTF-8 form.
  return HasLoneSurrogate(out) ? Utf16LeBytes(out) : Utf16ToUtf8(out);
}

}  // namespace win::registry
