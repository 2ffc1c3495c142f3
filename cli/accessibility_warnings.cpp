#include "cli/accessibility_warnings.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <optional>
#include <set>

#include "cli/marked_content_boxes.h"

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

/// How far below a figure its page and its annotation are looked for.
constexpr int kDeepestLook = 4;

/// A figure without alternative text: its page (0 when it has none) and what it shows.
struct UndescribedFigure {
  int page = 0;
  std::string kind;

  auto operator<=>(const UndescribedFigure&) const = default;
};

struct TreeFindings {
  std::vector<UndescribedFigure> undescribed;
  std::vector<std::string> skippedLevels;
  int lastLevel = 0;
};

/// "page 2: " for a place on page 2; nothing for a place without a page.
std::string PagePrefix(int page) { return page > 0 ? "page " + std::to_string(page) + ": " : ""; }

void NoteHeading(int level, int page, TreeFindings& findings) {
  if (level > findings.lastLevel + 1) {
    findings.skippedLevels.push_back(
        PagePrefix(page) + (findings.lastLevel == 0
                                ? "the first heading is of level " + std::to_string(level)
                                : "a heading of level " + std::to_string(level) + " follows one of level " +
                                      std::to_string(findings.lastLevel)));
  }
  findings.lastLevel = level;
}

/// Walks the structure tree in document order, noting what PDF/UA asks of the author.
class TreeWalk {
 public:
  TreeWalk(QPDF& pdf, Object roleMap) : roleMap_(roleMap) {
    int number = 0;
    for (QPDFObjectHandle page : pdf.getAllPages()) pages_.emplace(page.getObjGen(), ++number);
  }

  void Walk(Object kids) {
    if (kids.isArray()) {
      for (int i = 0; i < kids.getArrayNItems(); ++i) Walk(kids.getArrayItem(i));
      return;
    }
    if (!kids.isDictionary() || !kids.hasKey("/S")) return;
    if (kids.isIndirect() && !seen_.insert(kids.getObjGen()).second) return;
    Note(kids);
    Walk(kids.getKey("/K"));
  }

  const TreeFindings& Findings() const { return findings_; }

 private:
  void Note(Object element) {
    const std::string type = StandardType(element, roleMap_);
    if (type == "/Figure" && IsBlank(element.getKey("/Alt")) && IsBlank(element.getKey("/ActualText")))
      findings_.undescribed.push_back({PageNumber(PageOf(element)), KindOf(element)});
    if (const auto level = HeadingLevel(type)) NoteHeading(*level, PageNumber(PageOf(element)), findings_);
  }

  /// The element's kids: structure elements, marked-content ids and object references alike.
  static std::vector<Object> KidsOf(Object element) {
    Object kids = element.getKey("/K");
    if (!kids.isArray()) return {kids};
    std::vector<Object> all;
    for (int i = 0; i < kids.getArrayNItems(); ++i) all.push_back(kids.getArrayItem(i));
    return all;
  }

  static bool IsElement(Object kid) { return kid.isDictionary() && kid.hasKey("/S"); }

  /// The element's page, or that of the first of its descendants that names one.
  static Object PageOf(Object element, int depth = kDeepestLook) {
    if (element.getKey("/Pg").isDictionary()) return element.getKey("/Pg");
    for (Object kid : KidsOf(element)) {
      if (kid.isDictionary() && kid.getKey("/Pg").isDictionary()) return kid.getKey("/Pg");
      if (IsElement(kid) && depth > 0) {
        if (Object page = PageOf(kid, depth - 1); page.isDictionary()) return page;
      }
    }
    return Object::newNull();
  }

  int PageNumber(Object page) const {
    if (!page.isIndirect()) return 0;
    const auto found = pages_.find(page.getObjGen());
    return found == pages_.end() ? 0 : found->second;
  }

  /// What a figure shows: the control its annotation plays, a chart or diagram, or a picture.
  std::string KindOf(Object element) {
    const std::string raw = element.getKey("/S").isName() ? element.getKey("/S").getName() : "";
    if (raw == "/Chart") return "chart";
    if (raw == "/Diagram") return "diagram";
    if (const auto kind = ControlReferencedBy(element, kDeepestLook)) return *kind;
    if (const auto kind = ControlUnder(element)) return *kind;
    return "picture";
  }

  /// The kind of the 3D or media annotation that the element or one of its descendants refers to.
  static std::optional<std::string> ControlReferencedBy(Object element, int depth) {
    for (Object kid : KidsOf(element)) {
      if (kid.isDictionary() && kid.getKey("/Obj").isDictionary()) {
        if (const auto kind = ControlKind(kid.getKey("/Obj"))) return kind;
      }
      if (IsElement(kid) && depth > 0) {
        if (const auto kind = ControlReferencedBy(kid, depth - 1)) return kind;
      }
    }
    return std::nullopt;
  }

  /// The kind of a 3D or media annotation; nothing for another object.
  static std::optional<std::string> ControlKind(Object annotation) {
    Object subtype = annotation.getKey("/Subtype");
    if (subtype.isNameAndEquals("/3D")) return "3D model";
    if (subtype.isNameAndEquals("/RichMedia") || subtype.isNameAndEquals("/Screen")) return "media clip";
    return std::nullopt;
  }

  /// The kind of the 3D or media annotation that lies over what the figure draws.
  std::optional<std::string> ControlUnder(Object element) {
    Object page = PageOf(element);
    const std::vector<Control> controls = ControlsOn(page);
    if (controls.empty()) return std::nullopt;
    auto [boxes, fresh] = boxes_.try_emplace(page.getObjGen());
    if (fresh) boxes->second = MarkedContentBoxes(page);
    for (int mcid : McidsOf(element)) {
      const auto box = boxes->second.find(mcid);
      if (box == boxes->second.end()) continue;
      for (const Control& control : controls)
        if (Overlap(box->second, control.place)) return control.kind;
    }
    return std::nullopt;
  }

  /// A 3D or media annotation of a page: what it plays and where.
  struct Control {
    std::string kind;
    QPDFObjectHandle::Rectangle place;
  };

  static std::vector<Control> ControlsOn(Object page) {
    std::vector<Control> controls;
    Object annotations = page.isDictionary() ? page.getKey("/Annots") : Object::newNull();
    if (!annotations.isArray() || !page.isIndirect()) return controls;
    for (int i = 0; i < annotations.getArrayNItems(); ++i) {
      Object annotation = annotations.getArrayItem(i);
      const auto kind = annotation.isDictionary() ? ControlKind(annotation) : std::nullopt;
      if (kind && annotation.getKey("/Rect").isRectangle())
        controls.push_back({*kind, annotation.getKey("/Rect").getArrayAsRectangle()});
    }
    return controls;
  }

  static std::vector<int> McidsOf(Object element) {
    std::vector<int> mcids;
    for (Object kid : KidsOf(element)) {
      if (kid.isInteger()) mcids.push_back(kid.getIntValueAsInt());
      if (kid.isDictionary() && kid.getKey("/MCID").isInteger())
        mcids.push_back(kid.getKey("/MCID").getIntValueAsInt());
    }
    return mcids;
  }

  Object roleMap_;
  std::map<QPDFObjGen, int> pages_;
  std::map<QPDFObjGen, std::map<int, QPDFObjectHandle::Rectangle>> boxes_;
  std::set<QPDFObjGen> seen_;
  TreeFindings findings_;
};

bool HasTitle(QPDF& pdf) {
  Object info = pdf.getTrailer().getKey("/Info");
  return info.isDictionary() && !IsBlank(info.getKey("/Title"));
}

std::string Plural(const std::string& kind) { return kind + "s"; }

/// "page 2: a picture has no description; ...", one line per page and kind.
std::vector<std::string> DescribeFigures(const std::vector<UndescribedFigure>& figures) {
  std::map<UndescribedFigure, int> counts;
  for (const UndescribedFigure& figure : figures) ++counts[figure];
  std::vector<std::string> lines;
  for (const auto& [figure, count] : counts) {
    lines.push_back("PDF/UA: " + PagePrefix(figure.page) +
                    (count == 1 ? "a " + figure.kind + " has no description; give it alternative text"
                                : std::to_string(count) + " " + Plural(figure.kind) +
                                      " have no description; give them alternative text"));
  }
  return lines;
}

std::vector<std::string> Describe(bool titled, const TreeFindings& findings) {
  std::vector<std::string> lines;
  if (!titled) lines.push_back("PDF/UA: the document has no title; give it one in its properties");
  for (std::string& line : DescribeFigures(findings.undescribed)) lines.push_back(std::move(line));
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
    TreeWalk walk(pdf, root.isDictionary() ? root.getKey("/RoleMap") : Object::newNull());
    if (root.isDictionary()) walk.Walk(root.getKey("/K"));
    return Describe(HasTitle(pdf), walk.Findings());
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace cli
