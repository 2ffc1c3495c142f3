#include "module/detectors/toc_detector.h"

#include <cmath>

#include "module/detectors/construct_candidate.h"
#include "module/detectors/toc_text_match.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/logging/module_log_format.h"
#include "module/structmodel/element_text.h"
#include "module/structmodel/heading_level.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/struct_kid_index.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

std::vector<std::vector<ElementRecord>> g_TocPageRecords;

namespace {

/// Documents of this many pages or fewer have no typed contents worth finding.
constexpr int32_t kFewestPages = 3;
/// The share of the pages, in percent, on which contents are looked for.
constexpr int32_t kTocPagePercent = 25;
constexpr int32_t kPercent = 100;
/// Heading levels that the sections' tagged headings may have.
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 6;

/// The text of an element with each UTF-16 unit cut to its low byte, as the dump writes it.
std::string LowBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const char16_t c : text) bytes.push_back(static_cast<char>(c & 0xFF));
  return bytes;
}

std::string ElementTextBytes(pdf::Element element) {
  std::u16string text;
  GetStructElemText(element, &text);
  return LowBytes(text);
}

void EnterTaggedHeadings(CHandCraftedTOCDetector& detector, pdf::Element section) {
  const int32_t count = KidCountOf(section);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(section, i);
    int level = 0;
    if (!kid.IsElement() || !HeadingLevelFromTag(kid.element, &level)) continue;
    if (level >= kFirstLevel && level <= kLastLevel)
      detector.headings.emplace(i, TocHeading{kid.element, -1});
  }
}

void EnterSectionHeadings(CHandCraftedTOCDetector& detector, pdf::Element root) {
  const int32_t count = CallHost(pdf::StructRead::RootKidCount, root);
  for (int32_t i = 0; i < count; ++i) {
    pdf::Element kid;
    CallHost(pdf::StructRead::RootKidAt, root, i, &kid);
    if (kid.IsNone() || IsNullObject(kid) || TypeOf(kid) != GetSectAtom()) continue;
    EnterTaggedHeadings(detector, kid);
  }
}

void DumpRuledOutHeadings(const std::vector<RuledOutHeading>& records) {
  LogModuleLineFormat("{}", "Ruled Out Headings List: ");
  for (const RuledOutHeading& record : records) LogModuleLineFormat("{}", ElementTextBytes(record.element));
}

void EnterRuledOutHeadings(CHandCraftedTOCDetector& detector) {
  for (const RuledOutHeading& record : detector.ruledOut) {
    const pdf::Element parent = ParentOf(record.element);
    if (parent.IsNone() || IsNullObject(parent)) continue;
    const int32_t index = FindStructKidIndex(parent, record.element);
    detector.headings.emplace(index, TocHeading{record.element, static_cast<int16_t>(record.level)});
  }
}

}  // namespace

CHandCraftedTOCDetector::CHandCraftedTOCDetector(HandcraftedConstructManager* manager)
    : IHandcraftedConstructProcessor(construct_type::TableOfContents, manager) {
  static CachedFeatureFlag dumpFlag{flags::isDumpEnabled};
  dump = dumpFlag.Enabled();
  g_TocPageRecords.clear();
}

void CHandCraftedTOCDetector::SetPageCount(int32_t count) {
  pageCount = count;
  if (count <= kFewestPages) {
    lastTocPage = count;
    stop = 1;
    return;
  }
  lastTocPage = (count * kTocPagePercent + kPercent - 1) / kPercent;
}

void CHandCraftedTOCDetector::ProposeAcceptedBlock() {
  Propose(firstNumber, lastNumber, kStrongCandidateScore);
}

void CHandCraftedTOCDetector::CollectSectionHeadings(pdf::Document document, pdf::Element root,
                                                     const std::vector<RuledOutHeading>& ruledOutRecords) {
  pdfDocument = document;
  TryHostStep("CollectSectionHeadings", [&] {
    if (!root.IsNone()) EnterSectionHeadings(*this, root);
    ruledOut = ruledOutRecords;
    if (dump) DumpRuledOutHeadings(ruledOut);
    EnterRuledOutHeadings(*this);
  });
}

void CollectTOCCandidates(CHandCraftedTOCDetector& detector, const std::vector<ElementRecord>& records,
                          int32_t pageIndex) {
  if (pageIndex > detector.GetLastTocPage()) return;
  std::vector<ElementRecord> kept;
  kept.reserve(records.size());
  // A list's lines are its items': the list and each item's body would repeat them.
  for (const ElementRecord& record : records) {
    const pdf::Atom type = TypeOf(record.element);
    if (type != GetLAtom() && type != GetLBodyAtom()) kept.push_back(record);
  }
  g_TocPageRecords.push_back(std::move(kept));
}

bool TextMatchesHeading(const CHandCraftedTOCDetector& detector, pdf::Element heading,
                        std::u16string_view text) {
  return SwallowOr(ErrorKinds::Host, "TextMatchesHeading", false, [&] {
    HostFrame frame;
    const std::optional<std::u16string> cut = CutTocPageNumber(text);
    if (!cut) return false;
    std::u16string headingText;
    GetStructElemText(heading, &headingText);
    const std::u16string line = NormalizeForMatch(*cut);
    const std::u16string target = NormalizeForMatch(headingText);
    if (!NormalizedTextsMatch(line, target)) return false;
    if (detector.dump) {
      LogModuleLineFormat("{}", "Headng Matched to TOCI Content ");
      LogModuleLineFormat("TOCI Content: {}", LowBytes(line));
      LogModuleLineFormat("Heading Content: {}", LowBytes(target));
    }
    return true;
  });
}

}  // namespace vlmx
