// Sections, Section, PageSetup, TextColumns and the headers and footers of each section.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/com/dispatch_object.h"
#include "standins/document/model/story.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Story;
}

namespace standins::word {

/// Sections `first` to `last` (0-based) of the document.
class Sections : public com::DispatchObject<Sections>, public DocumentBound {
 public:
  Sections(std::shared_ptr<DocumentState> document, int32_t first, int32_t last);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> First();
  com::Ptr<com::IDispatch> Last();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  int32_t first_, last_;
};

/// One section, by its place.
class Section : public com::DispatchObject<Section>, public DocumentBound {
 public:
  Section(std::shared_ptr<DocumentState> document, int32_t index);
  static const com::MemberTable& Members();
  int32_t Index();
  com::Ptr<com::IDispatch> Range();
  com::Ptr<com::IDispatch> PageSetup();
  com::Ptr<com::IDispatch> Headers();
  com::Ptr<com::IDispatch> Footers();

 private:
  int32_t index_;
};

/// A section's page size, margins and columns, in points.
class PageSetup : public com::DispatchObject<PageSetup>, public DocumentBound {
 public:
  PageSetup(std::shared_ptr<DocumentState> document, int32_t section);
  static const com::MemberTable& Members();
  double PageWidth();
  double PageHeight();
  double LeftMargin();
  /// The room kept for binding, beside the margin.
  double Gutter();
  /// Where the gutter lies: 0 left, 2 right.
  int32_t GutterPos();
  double RightMargin();
  double TopMargin();
  double BottomMargin();
  double HeaderDistance();
  double FooterDistance();
  int32_t Orientation();
  bool TwoPagesOnOne();
  int32_t PaperSize();
  int32_t DifferentFirstPageHeaderFooter();
  int32_t OddAndEvenPagesHeaderFooter();
  com::Ptr<com::IDispatch> TextColumns();

 private:
  int32_t section_;
};

/// The text columns of a section.
class TextColumns : public com::DispatchObject<TextColumns>, public DocumentBound {
 public:
  TextColumns(std::shared_ptr<DocumentState> document, int32_t section);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  int32_t section_;
};

/// One text column.
class TextColumn : public com::DispatchObject<TextColumn> {
 public:
  TextColumn(double width, double spaceAfter) : width_(width), spaceAfter_(spaceAfter) {}
  static const com::MemberTable& Members();
  double Width() { return width_; }
  double SpaceAfter() { return spaceAfter_; }

 private:
  double width_, spaceAfter_;
};

/// The headers or the footers of a section.
class HeadersFooters : public com::DispatchObject<HeadersFooters>, public DocumentBound {
 public:
  HeadersFooters(std::shared_ptr<DocumentState> document, int32_t section, bool footers);
  static const com::MemberTable& Members();
  int32_t Count() { return 3; }
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  int32_t section_;
  bool footers_;
};

/// One header or footer of a section.
class HeaderFooter : public com::DispatchObject<HeaderFooter>, public DocumentBound {
 public:
  HeaderFooter(std::shared_ptr<DocumentState> document, int32_t section, bool footer, int32_t index);
  static const com::MemberTable& Members();
  /// Whether the section shows it; the primary one always exists.
  bool Exists();
  bool IsHeader() { return !footer_; }
  int32_t Index() { return index_; }
  /// Its text; an empty story when the document has none.
  com::Ptr<com::IDispatch> Range();
  /// Its floating shapes; none for a header or footer the document lacks.
  com::Ptr<com::IDispatch> Shapes();

 private:
  /// Its story; null when the document has none.
  document::Story* FoundStory();
  document::Story& Story();

  int32_t section_;
  bool footer_;
  int32_t index_;
};

/// Whether section `section` shows headers and footers of `type`: the primary ones always, the
/// first-page ones with a title page, the even-page ones when the document has even and odd ones.
bool SectionShows(const document::Document& model, size_t section, document::HeaderFooterType type);
/// The sections that [start, end) of the main story touches.
com::Ptr<com::IDispatch> NewSections(const std::shared_ptr<DocumentState>& document, int32_t start,
                                     int32_t end);
/// The page setup of the section at `position` of the main story.
com::Ptr<com::IDispatch> NewPageSetup(const std::shared_ptr<DocumentState>& document, int32_t position);
/// [start, end) of section `index` in the main story.
std::pair<int32_t, int32_t> SectionExtent(DocumentState& document, int32_t index);

}  // namespace standins::word
