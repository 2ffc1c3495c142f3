/*
 * Turns wide text into the byte forms that the PDF needs, and reads strings and names back. The
 * writers share two conversions, Utf16BigEndian and WideToUtf8, and both get null as empty text
 * through Units. Memory that the host hands out is copied into a standard string and then given
 * back with PendSupport::Free. MakeHostFilePath and CopyCosNameAsUnicode turn host errors into an
 * empty result, while MakeCosString and CosStringBytes have no such guard.
 */
#include "module/structmodel/pdf_text.h"

#include <cstring>
#include <new>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/text.h"

namespace vlmx {

namespace {

constexpr char kByteOrderMark[] = {'\xFE', '\xFF'};

std::u16string_view Units(const char16_t* text) { return text == nullptr ? std::u16string_view() : text; }

// Each unit goes high byte first, so "A" becomes FE FF 00 41. A surrogate pair passes as its two
// units, which is how UTF-16BE stores it.
std::string Utf16BigEndian(std::u16string_view units) {
  std::string bytes(kByteOrderMark, sizeof kByteOrderMark);
  for (const char16_t unit : units) {
    bytes.push_back(static_cast<char>(unit >> 8));
    bytes.push_back(static_cast<char>(unit & 0xFF));
  }
  return bytes;
}

// The size is passed along because UTF-16BE text can hold zero bytes, at which a search for a
// terminator would stop.
pdf::Object MakeCosString(pdf::ObjDocument document, bool indirect, const std::string& bytes) {
  return CallHost(pdf::PdfObj::NewString, document, indirect, bytes.data(),
                  static_cast<int32_t>(bytes.size()));
}

/// What a name object holds in the host's hands, released when it goes.
struct NameCopy {
  char* bytes = nullptr;
  pdf::HostText text;
  ~NameCopy() {
    TryHostStep("CopyCosNameAsUnicode release", [&] {
      if (bytes != nullptr) CallHost(pdf::PendSupport::Free, bytes);
      if (!text.IsNone()) CallHost(pdf::BaseExtra::Destroy, text);
    });
  }
};

std::u16string TakeHostWideCopy(void* copy) {
  std::u16string text(static_cast<const char16_t*>(copy));
  CallHost(pdf::PendSupport::Free, copy);
  return text;
}

}  // namespace

std::string CosStringBytes(pdf::Object string) {
  int32_t count = 0;
  char* bytes = CallHost(pdf::PdfObj::StringBytes, string, &count);
  if (bytes == nullptr) return {};
  std::string copy(bytes, static_cast<std::size_t>(count));
  CallHost(pdf::PendSupport::Free, bytes);
  return copy;
}

std::string WideToUtf8(const char16_t* text) { return win::Utf16ToUtf8(Units(text)); }

int32_t BstrToUtf8(const char16_t* text, char* buffer) {
  const std::string utf8 = WideToUtf8(text);
  if (buffer != nullptr) std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
  // The terminator counts too: a null text gives 1, and "é" gives 3.
  return static_cast<int32_t>(utf8.size() + 1);
}

pdf::Atom AtomFromBstrOrUnknown(const char16_t* name) {
  // Made before the try block, so that the handler has an atom ready and needs no further
  // allocation.
  const pdf::Atom unknown = MakeAtom("Unknown");
  try {
    return MakeAtom(WideToUtf8(name).c_str());
  } catch (const std::bad_alloc&) {
    return unknown;
  }
}

pdf::Object MakeCosTextString(pdf::ObjDocument document, bool indirect, const char16_t* text) {
  return MakeCosString(document, indirect, Utf16BigEndian(Units(text)));
}

pdf::Object MakeCosUtf8String(pdf::ObjDocument document, bool indirect, const char16_t* text) {
  return MakeCosString(document, indirect, WideToUtf8(text));
}

pdf::HostPath MakeHostFilePath(const char16_t* path) {
  if (path == nullptr) return pdf::HostPath();
  pdf::HostPath hostPath;
  TryHostStep("MakeHostFilePath", [&] {
    const pdf::FileSystem fileSystem = CallHost(pdf::PendSupport::DefaultFileSystem);
    const pdf::Atom kind = MakeAtom("WinUnicodePath");
    hostPath = CallHost(pdf::PendSupport::PathFromString, fileSystem, kind, path, pdf::HostPath());
  });
  return hostPath;
}

std::optional<std::u16string> CopyCosNameAsUnicode(pdf::Object name, int16_t format) {
  std::optional<std::u16string> result;
  // Declared outside the host step, so that its destructor releases what was obtained after the
  // step ends, whether by an early return, a host error or success.
  NameCopy copy;
  TryHostStep("CopyCosNameAsUnicode", [&] {
    if (CallHost(pdf::PdfObj::Type, name) != pdf::ObjectType::Name) return;
    copy.bytes = CallHost(pdf::PdfObj::NameBytes, name, nullptr);
    if (copy.bytes == nullptr) return;
    copy.text = CallHost(pdf::BaseExtra::NewTextFrom, copy.bytes, pdf::kTextUtf8);
    if (void* wide = CallHost(pdf::BaseExtra::CopyAs, copy.text, format)) result = TakeHostWideCopy(wide);
  });
  return result;
}

}  // namespace vlmx
