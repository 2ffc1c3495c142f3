/*
 * Appends timing lines for a conversion to a text file that must already exist. The open file is
 * held in one place shared by the functions here, and a null handle means logging is off, so
 * writes do nothing. OpenPerformanceLog comes first, LogElapsedTime may follow with a start value
 * from StartTimer, and WritePerformanceTotals closes the file.
 */
#include "module/workflow/performance_log.h"

#include <cstdio>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "module/include/conversion_context.h"
#include "module/include/request_globals.h"
#include "module/logging/feature_flags.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/performance_xml.h"
#include "platform/com/dispatch_client.h"
#include "platform/win/clock.h"
#include "platform/win/files.h"
#include "platform/win/text.h"

namespace vlmx {

namespace {

constexpr char16_t kRecordName[] = u"Performance.txt";

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, FileCloser>& Record() {
  static std::unique_ptr<std::FILE, FileCloser> record;
  return record;
}

void Write(const std::string& text) {
  if (Record()) std::fwrite(text.data(), 1, text.size(), Record().get());
}

void WriteLine(std::u16string_view label, std::string_view value) {
  // The line break goes in front, so a new entry never runs on from text already at the end of the
  // file.
  Write("\n" + win::Utf16ToUtf8(label) + std::string(value));
}

bool XmlRecordWanted() {
  static CachedFeatureFlag flag{flags::EnableVLMXPerfLogging};
  return flag.Enabled();
}

std::string SizeText(std::u16string_view path) {
  const uint64_t size = win::GetFileSizeOf(path).value_or(0);
  // The 64-bit size is split into two halves: 5368709120 bytes give Low 1073741824 and High 1. A
  // size that cannot be read is written as two zeros.
  return fmt::format("Low:\t{}\tHigh:\t{}", static_cast<uint32_t>(size), static_cast<uint32_t>(size >> 32));
}

std::u16string ActiveDocumentFullName() {
  if (g_pConversionContext == nullptr || !g_pConversionContext->wordApp) return {};
  const com::Dispatch word(g_pConversionContext->wordApp);
  const com::Dispatch documents(word.Get<com::Ptr<com::IDispatch>>(u"Documents"));
  if (documents.Get<int32_t>(u"Count") < 1) return {};
  return com::Dispatch(word.Get<com::Ptr<com::IDispatch>>(u"ActiveDocument"))
      .Get<std::u16string>(u"FullName");
}

bool OpenRecordIn(std::u16string_view folder) {
  const std::u16string path = std::u16string(folder) + kRecordName;
  // The existence test must stay ahead of the open, since "ab" would create the file and so turn
  // logging on in every folder.
  if (folder.empty() || !FileExists(path)) return false;
  Record().reset(win::_wfopen(path, u"ab"));
  return static_cast<bool>(Record());
}

}  // namespace

void OpenPerformanceLog() {
  // Closes a record that an earlier run left open, even if no new one can be opened.
  Record().reset();
  if (!OpenRecordIn(FolderOf(g_strFinalPdfPath))) {
    const std::u16string document = ActiveDocumentFullName();
    if (document.empty() || !OpenRecordIn(FolderOf(document))) return;
  }
  const std::u16string document = ActiveDocumentFullName();
  WriteLine(u"\nDoc File Name:\t", win::Utf16ToUtf8(document));
  WriteLine(u"PDF File Name:\t", win::Utf16ToUtf8(g_strFinalPdfPath));
  WriteLine(u"Doc File Size:\t", SizeText(document));
}

// The cut to 32 bits wraps after about 49.7 days. Unsigned subtraction still gives the right span
// across one wrap: a start of 4294967000 and a present count of 200 make 496 ms, logged as
// 0.496000.
uint32_t StartTimer() { return static_cast<uint32_t>(win::GetTickCount64()); }

void LogElapsedTime(std::u16string_view label, uint32_t start) {
  if (!Record()) return;
  WriteLine(label, fmt::format("{:f}", (StartTimer() - start) / 1000.0));
}

void WritePerformanceTotals(uint32_t start) {
  if (!Record()) return;
  WriteLine(u"Total Conversion time:\t", fmt::format("{:f}", (StartTimer() - start) / 1000.0));
  WriteLine(u"PDF File Size:\t", SizeText(g_strFinalPdfPath));
  Record().reset();
  // The XML record goes only with an open text record.
  if (XmlRecordWanted())
    WritePerformanceXml(start, static_cast<uint32_t>(win::GetFileSizeOf(g_strFinalPdfPath).value_or(0)));
}

bool IsPerformanceLogOpen() { return static_cast<bool>(Record()); }

}  // namespace vlmx
