#include "cli/accessibility_warnings.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <optional>
#include <set>

namespace cli {
namespace {

using Object = QPDFObjectHandle;

bool IsBlank(Object text) {
  if (!text.isString()) return true;
  return text.getUTF8Value().find_first_not_of(" \t\r\n") == std::string::npos;
}

/// The standard type of an element, through the role map.
std::string StandardType(Object element, Object roleMap) {
  std::string type = element.getKey("/S").isName() ? element.getKey("/S").getName() : "";
  for (int hops = 0; hops < 8 && roleMap.isDictionary() && roleMap.hasKey(type); ++hops) {
    Object mapped = roleMap.getKey(type);
    if (!mapped.isName() || mapped.getName() == type) break;
    type = mapped.getName();
  }
  return type;
}

/// 1 to 9 for "/H1" ... "/H9", nothing for another type.
std::optional<int> HeadingLevel(const std::string& type) {
  if (type.size() != 3 || type.compare(0, 2, "/H") != 0 || type[2] < '1' || type[2] > '9')
    return std::nullopt;
  return type[2] - '0';
}

struct TreeFindings {
  int figuresWithoutText = 0;
  int fieldsWithoutTip = 0;
  std::vector<std::string> skippedLevels;
  int lastLevel = 0;
};

void NoteHeading(int level, TreeFindings& findings) {
  if (level > findings.lastLevel + 1) {
    findings.skippedLevels.push_back(findings.lastLevel == 0
                                         ? "the first heading is of level " + std::to_string(level)
                                         : "a heading of level " + std::to_string(level) +
                                               " follows one of level " + std::to_string(findings.lastLevel));
  }
  findings.lastLevel = level;
}

void NoteElement(Object element, Object roleMap, TreeFindings& findings) {
  const std::string type = StandardType(element, roleMap);
  if (type == "/Figure" && IsBlank(element.getKey("/Alt")) && IsBlank(element.getKey("/ActualText")))
    ++findings.figuresWithoutText;
  if (const auto level = HeadingLevel(type)) NoteHeading(*level, findings);
}

/// Walks the structure tree in document order.
void Walk(Object kids, Object roleMap, std::set<QPDFObjGen>& seen, TreeFindings& findings) {
  if (kids.isArray()) {
    for (int i = 0; i < kids.getArrayNItems(); ++i) Walk(kids.getArrayItem(i), roleMap, seen, findings);
    return;
  }
  if (!kids.isDictionary() || !kids.hasKey("/S")) return;
  if (kids.isIndirect() && !seen.insert(kids.getObjGen()).second) return;
  NoteElement(kids, roleMap, findings);
  Walk(kids.getKey("/K"), roleMap, seen, findings);
}

bool HasTitle(QPDF& pdf) {
  Object info = pdf.getTrailer().getKey("/Info");
  return info.isDictionary() && !IsBlank(info.getKey("/Title"));
}

/// The form fields, below `fields`, that neither they nor a parent give a tooltip (/TU).
int UntitledFields(Object fields, bool inheritedTip, std::set<QPDFObjGen>& seen) {
  int count = 0;
  for (int i = 0; fields.isArray() && i < fields.getArrayNItems(); ++i) {
    Object field = fields.getArrayItem(i);
    if (!field.isDictionary() || (field.isIndirect() && !seen.insert(field.getObjGen()).second)) continue;
    const bool tip = inheritedTip || !IsBlank(field.getKey("/TU"));
    Object kids = field.getKey("/Kids");
    const bool terminal = !kids.isArray() || !kids.getArrayItem(0).hasKey("/T");
    count += terminal ? (tip ? 0 : 1) : UntitledFields(kids, tip, seen);
  }
  return count;
}

std::vector<std::string> Describe(bool titled, const TreeFindings& findings) {
  std::vector<std::string> lines;
  if (!titled) lines.push_back("PDF/UA: the document has no title; give it one in its properties");
  if (findings.figuresWithoutText == 1)
    lines.push_back("PDF/UA: a picture has no description; give it alternative text");
  if (findings.figuresWithoutText > 1) {
    lines.push_back("PDF/UA: " + std::to_string(findings.figuresWithoutText) +
                    " pictures have no description; give them alternative text");
  }
  if (findings.fieldsWithoutTip == 1)
    lines.push_back("PDF/UA: a form field has no tooltip; give it a help text in its properties");
  if (findings.fieldsWithoutTip > 1) {
    lines.push_back("PDF/UA: " + std::to_string(findings.fieldsWithoutTip) +
                    " form fields have no tooltip; give them help texts in their properties");
  }
  for (const std::string& skip : findings.skippedLevels)
    lines.push_back("PDF/UA: " + skip + "; headings may not skip a level");
  return lines;
}

}  // namespace

std::vector<std::string> AccessibilityWarnings(const std::string& pdfPath) {
  try {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(pdfPath.c_str());
    Object root = pdf.getRoot().getKey("/StructTreeRoot");
    TreeFindings findings;
    std::set<QPDFObjGen> seen;
    if (root.isDictionary()) Walk(root.getKey("/K"), root.getKey("/RoleMap"), seen, findings);
    std::set<QPDFObjGen> fields;
    findings.fieldsWithoutTip =
        UntitledFields(pdf.getRoot().getKey("/AcroForm").getKey("/Fields"), false, fields);
    return Describe(HasTitle(pdf), findings);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace cli
