// Sections, PageSetup, TextColumns and the headers and footers of each section.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// The sections of a document or a span; Item counts from 1.
class Sections : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Section First() const;
  word::Section Item(int32_t index) const;
};

/// One section.
class Section : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  /// Its place in the document, from 1.
  int32_t Index() const { return Get<int32_t>(u"Index"); }
  word::Range Range() const;
  word::PageSetup PageSetup() const;
  word::HeadersFooters Headers() const;
  word::HeadersFooters Footers() const;
};

/// Page size and margins in points.
class PageSetup : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  double PageWidth() const { return Get<double>(u"PageWidth"); }
  double PageHeight() const { return Get<double>(u"PageHeight"); }
  double LeftMargin() const { return Get<double>(u"LeftMargin"); }
  double RightMargin() const { return Get<double>(u"RightMargin"); }
  double TopMargin() const { return Get<double>(u"TopMargin"); }
  double BottomMargin() const { return Get<double>(u"BottomMargin"); }
  WdOrientation Orientation() const { return Get<WdOrientation>(u"Orientation"); }
  int32_t PaperSize() const { return Get<int32_t>(u"PaperSize"); }
  bool DifferentFirstPageHeaderFooter() const { return Get<int32_t>(u"DifferentFirstPageHeaderFooter") != 0; }
  bool OddAndEvenPagesHeaderFooter() const { return Get<int32_t>(u"OddAndEvenPagesHeaderFooter") != 0; }
  word::TextColumns TextColumns() const;
};

/// The text columns of a section.
class TextColumns : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::TextColumn Item(int32_t index) const;
};

/// One text column, in points.
class TextColumn : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  double Width() const { return Get<double>(u"Width"); }
  double SpaceAfter() const { return Get<double>(u"SpaceAfter"); }
};

/// The headers or the footers of a section, by WdHeaderFooterIndex.
class HeadersFooters : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::HeaderFooter Item(WdHeaderFooterIndex index) const;
};

/// One header or footer of a section.
class HeaderFooter : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  /// Whether the section shows it; the primary one always exists.
  bool Exists() const { return Get<bool>(u"Exists"); }
  word::Range Range() const;
  word::Shapes Shapes() const;
};

}  // namespace word
