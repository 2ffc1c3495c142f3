/*
 * Builds a small XML document in memory with the figures of one conversion and saves it under the
 * temporary folder. The file's name and type come from the requested document name, while its size
 * is read through the active Word document. The clock is the one in the performance log, so the
 * start value must come from StartTimer. If the folder or the path cannot be had, nothing is saved
 * and the caller is not told.
 */
#include "module/workflow/performance_xml.h"

#include <optional>
#include <string>

#include <tinyxml2.h>

#include "module/include/request_globals.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/performance_log.h"
#include "platform/com/dispatch_client.h"
#include "platform/win/files.h"
#include "platform/win/paths.h"
#include "platform/win/temp_folder.h"
#include "platform/win/text.h"

namespace vlmx {

namespace {

constexpr char16_t kRecordFolder[] = u"VellumixPerf\\";
// This is 1/1024, so 1536 bytes are recorded as 1.5.
constexpr double kKilobytesPerByte = 0.0009765625;
/// Longer temporary folders than this are not used.
constexpr size_t kMaxTempPathLength = 259;

/// The name and the extension (with its dot) of a path's last element.
struct NameParts {
  std::u16string name;
  std::u16string extension;
};

// Splits at the last dot of the last element: "C:\a\Plan.v2.docx" gives "Plan.v2" and ".docx". The
// search for the dot starts after the last slash, so a dot in a folder name does not count.
NameParts SplitLastElement(std::u16string_view path) {
  const size_t slash = path.find_last_of(u"\\/");
  const std::u16string_view last = slash == std::u16string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = last.rfind(u'.');
  if (dot == std::u16string_view::npos) return {std::u16string(last), {}};
  return {std::u16string(last.substr(0, dot)), std::u16string(last.substr(dot))};
}

uint32_t ActiveDocumentSizeLow() {
  if (!g_spActiveDocument) return 0;
  try {
    const std::u16string fullName = com::Dispatch(g_spActiveDocument).Get<std::u16string>(u"FullName");
    return static_cast<uint32_t>(win::GetFileSizeOf(fullName).value_or(0));
  } catch (const com::Error&) {
    // A size of 0 lets the record be written even when Word does not answer.
    return 0;
  }
}

/// The record's folder, made when missing; nothing when the temporary folder is unusable.
std::optional<std::u16string> RecordFolder() {
  const std::u16string temp = win::GetTempPathW();
  if (temp.empty() || temp.size() > kMaxTempPathLength) return std::nullopt;
  const std::u16string folder = temp + kRecordFolder;
  // The result is not checked; if the folder could not be made, the later save simply fails.
  if (!FileExists(folder)) win::CreateDirectoryW(folder);
  return folder;
}

void AddDataNode(tinyxml2::XMLElement& root, const char* name, const std::string& data) {
  root.InsertNewChildElement(name)->SetAttribute("data", data.c_str());
}

void AddDataNode(tinyxml2::XMLElement& root, const char* name, double data) {
  root.InsertNewChildElement(name)->SetAttribute("data", data);
}

void AddDataNode(tinyxml2::XMLElement& root, const char* name, uint32_t data) {
  root.InsertNewChildElement(name)->SetAttribute("data", data);
}

}  // namespace

void WritePerformanceXml(uint32_t startTicks, uint32_t pdfSizeLow) {
  // Taken before the other work, so that building the record and asking Word for the name do not
  // add to the measured time.
  const uint32_t elapsed = StartTimer() - startTicks;
  const NameParts parts = SplitLastElement(g_bstrRequestedDocName.View());
  tinyxml2::XMLDocument record;
  record.InsertEndChild(record.NewDeclaration(R"(xml version="1.0" encoding="UTF-8")"));
  tinyxml2::XMLElement& root = *record.NewElement("Result");
  // The document owns the element from NewElement, so the reference stays valid for as long as the
  // record lives.
  record.InsertEndChild(&root);
  AddDataNode(root, "FileName", win::Utf16ToUtf8(parts.name + parts.extension));
  AddDataNode(root, "FileType", win::Utf16ToUtf8(parts.extension));
  AddDataNode(root, "FileSize", ActiveDocumentSizeLow() * kKilobytesPerByte);
  AddDataNode(root, "ConversionTime", elapsed);
  AddDataNode(root, "PDFSize", pdfSizeLow * kKilobytesPerByte);
  const std::optional<std::u16string> folder = RecordFolder();
  if (!folder) return;
  // The original extension is kept before ".xml", so Plan.doc and Plan.docx get separate records.
  const std::optional<std::string> path = win::ToNativePath(*folder + parts.name + parts.extension + u".xml");
  if (path) record.SaveFile(path->c_str(), false);
}

}  // namespace vlmx
