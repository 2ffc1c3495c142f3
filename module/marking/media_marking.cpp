#include "module/marking/media_marking.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/logging/feature_flag.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/document_compatibility.h"
#include "module/marking/field_walk.h"
#include "module/marking/link_targets.h"
#include "module/marking/marking_settings.h"
#include "module/marking/media_controls.h"
#include "module/marking/media_records.h"
#include "module/marking/shape_walk.h"
#include "module/tagging/tagging_globals.h"
#include "module/workflow/usage_event.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// Word's XML document format, in which pictures, canvases and diagrams carry no shape link.
constexpr int32_t kWordXmlDocument = 12;
/// The window over the main text in which its inline shapes are fetched.
constexpr int32_t kInlineShapeWindow = 20000;
/// ComputeStatistics: pages.
constexpr int32_t kStatisticPages = 2;
constexpr FeatureFlag kIgnoreEmptyInkComments{u"IgnoreEmptyIncComments", true};
constexpr std::u16string_view kLinkedMediaExtensions[] = {u"swf", u"flv"};

bool UsageReportingOn(const CConversionContext& request) {
  return request.settings.collectUsageEvents != 0 && request.usageEvent != nullptr;
}

std::u16string LowerExtension(const std::u16string& name) {
  const size_t dot = name.rfind(u'.');
  std::u16string extension = dot == std::u16string::npos ? name : name.substr(dot + 1);
  for (char16_t& c : extension)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return extension;
}

class MediaScan {
 public:
  explicit MediaScan(DocPrepContext& context)
      : context_(context), document_(context.document), request_(marking::Request()) {}

  void Run() {
    Swallow(ErrorKinds::Any, "ScanShapesForMedia", [&] {
      const word::Shapes shapes = document_.Shapes();
      context_.saveFormat = static_cast<int32_t>(document_.SaveFormat());
      const int32_t n = shapes.Count();
      for (int32_t i = 1; i <= n; ++i) ScanFloatingShape(shapes.Item(i), i);
      const int32_t inMainText = ScanMainTextInlineShapes(n);
      ScanTextBoxes(n + inMainText);
    });
    context_.mediaCount = static_cast<int64_t>(context_.mediaList.size());
  }

 private:
  void ScanFloatingShape(const word::Shape& shape, int32_t id) {
    if (shape.Type() == word::MsoShapeType::InkComment) NoteInkComment(shape);
    NoteAnchorPage(shape);
    std::unique_ptr<MediaAnnotParams> record;
    Swallow(ErrorKinds::Com, "MarkShapeMediaObject", [&] {
      record = ClassifyShape(shape, id);
      if (record)
        Keep(
            std::move(record), [&](const std::u16string& text) { shape.SetAlternativeText(text); },
            [&] { return shape.AlternativeText(); });
    });
  }

  void NoteInkComment(const word::Shape& shape) {
    if (!IsFeatureEnabled(kIgnoreEmptyInkComments)) {
      request_.engineShapeFlag1 = true;
      return;
    }
    const bool hasText =
        SwallowOr(ErrorKinds::Com, "ScanShapesForMedia", false, [&] { return shape.TextFrame().HasText(); });
    const bool filled =
        hasText || SwallowOr(ErrorKinds::Com, "ScanShapesForMedia", false, [&] {
          return com::Dispatch(shape.Get<com::Ptr<com::IDispatch>>(u"Fill")).Get<int32_t>(u"Visible") ==
                 word::kTrue;
        });
    if (filled) request_.engineShapeFlag1 = true;
  }

  /// The anchor's page joins the pages with floating shapes; the usage record learns of them.
  void NoteAnchorPage(const word::Shape& shape) {
    const std::optional<int32_t> page =
        SwallowOr(ErrorKinds::Com, "MarkShapeMediaObject", std::optional<int32_t>(),
                  [&] { return std::optional<int32_t>(shape.Anchor().PageNumber()); });
    if (!page || *page < 1 || *page > PageCount()) return;
    g_FloatingObjectPages.insert(*page);
    if (UsageReportingOn(request_)) request_.usageEvent->GetCounters()[usage_counter::HasShapes] = 1;
  }

  int32_t PageCount() {
    if (!pageCount_) pageCount_ = document_.Call<int32_t>(u"ComputeStatistics", kStatisticPages);
    return *pageCount_;
  }

  std::unique_ptr<MediaAnnotParams> ClassifyShape(const word::Shape& shape, int32_t id) {
    const auto type = static_cast<int32_t>(shape.Type());
    if (marking::RichMediaOption(request_)) {
      if (auto record = PlayerRecord(shape.OLEFormat(), id, false)) return record;
      if (shape.Type() == word::MsoShapeType::LinkedOleObject) {
        if (const word::LinkFormat link = shape.LinkFormat())
          return LinkedFileRecord(id, false, link.SourceFullName());
      }
    }
    if (marking::ThreeDOption(request_)) {
      if (auto record = ThreeDRecord(shape.OLEFormat(), id, false)) return record;
    }
    if (!LinkOptionsOn() || !IsShapeLinkType(type, context_.saveFormat == kWordXmlDocument)) return nullptr;
    const word::Hyperlink hyperlink = shape.Hyperlink();
    if (!hyperlink) return nullptr;
    if (marking::WordVersion(request_) >= marking::kWord2013 &&
        CompatibilityMode() > kLastShapeLinkCompatibilityMode &&
        IsUrlTarget(SwallowOr(ErrorKinds::Com, "MarkShapeMediaObject", std::u16string(),
                              [&] { return hyperlink.Address(); })))
      return nullptr;
    return LinkRecord(id, hyperlink);
  }

  void ScanInlineShape(const word::InlineShape& shape, int32_t id) {
    std::unique_ptr<MediaAnnotParams> record;
    Swallow(ErrorKinds::Com, "MarkInlineShapeMediaObject", [&] {
      record = ClassifyInlineShape(shape, id);
      if (record)
        Keep(
            std::move(record), [&](const std::u16string& text) { shape.SetAlternativeText(text); },
            [&] { return shape.AlternativeText(); });
    });
  }

  std::unique_ptr<MediaAnnotParams> ClassifyInlineShape(const word::InlineShape& shape, int32_t id) {
    if (marking::RichMediaOption(request_)) {
      if (auto record = PlayerRecord(shape.OLEFormat(), id, true)) return record;
    }
    if (marking::RichMediaOption(request_) && shape.Type() == word::WdInlineShapeType::LinkedOleObject) {
      const std::u16string source =
          SwallowOr(ErrorKinds::Com, "MarkInlineShapeMediaObject", std::u16string(),
                    [&] { return shape.Get<word::LinkFormat>(u"LinkFormat").SourceFullName(); });
      const std::u16string extension = LowerExtension(source);
      if (std::find(std::begin(kLinkedMediaExtensions), std::end(kLinkedMediaExtensions), extension) !=
          std::end(kLinkedMediaExtensions))
        return LinkedFileRecord(id, true, source);
    }
    if (marking::ThreeDOption(request_)) {
      if (auto record = ThreeDRecord(shape.OLEFormat(), id, true)) return record;
    }
    if (!IsInlineShapeLinkCandidate(context_, shape)) return nullptr;
    const word::Hyperlink hyperlink = shape.Hyperlink();
    if (!hyperlink) return nullptr;
    return LinkRecord(id, hyperlink);
  }

  /// A player control's record; none for another object. A control without the player's
  /// interface keeps kind 4, so that the record is dropped and nothing else is tried.
  static std::unique_ptr<MediaAnnotParams> PlayerRecord(const word::OLEFormat& format, int32_t id,
                                                        bool isInline) {
    if (!format || !IsPlayerControlClass(format.ClassType())) return nullptr;
    auto record = std::make_unique<MediaAnnotParams>(id, isInline);
    ReadPlayerControl(*record, format);
    return record;
  }

  static std::unique_ptr<MediaAnnotParams> ThreeDRecord(const word::OLEFormat& format, int32_t id,
                                                        bool isInline) {
    if (!format || !Is3DControlClass(format.ClassType())) return nullptr;
    auto record = std::make_unique<MediaAnnotParams>(id, isInline);
    Read3DControl(*record, format);
    return record;
  }

  std::unique_ptr<MediaAnnotParams> LinkedFileRecord(int32_t id, bool isInline,
                                                     const std::u16string& source) {
    auto record = std::make_unique<MediaAnnotParams>(id, isInline);
    record->linkedFile = source;
    if (!source.empty()) record->kind = media_kind::Media;
    return record;
  }

  /// A link record: never inline, even for an inline shape.
  std::unique_ptr<MediaAnnotParams> LinkRecord(int32_t id, const word::Hyperlink& hyperlink) {
    auto record = std::make_unique<MediaAnnotParams>(id, false);
    ResolveMediaLinkTarget(context_, *record, hyperlink);
    return record;
  }

  /// Writes the record's marker in front of the object's alternative text and keeps the record;
  /// a record with nothing to annotate is dropped.
  template <typename Write, typename Read>
  void Keep(std::unique_ptr<MediaAnnotParams> record, Write write, Read read) {
    if (record->kind == media_kind::Nothing) return;
    if (request_.settings.stateWord1 != 0) {
      record->altText = MediaMarker(record->id) + read();
      write(record->altText);
    }
    context_.mediaList.push_back(std::move(record));
  }

  /// The inline shapes of the main text, window by window; their count.
  int32_t ScanMainTextInlineShapes(int32_t floating) {
    const int32_t end = document_.Content().End();
    int32_t seen = 0;
    for (int32_t from = 0; from < end; from += kInlineShapeWindow) {
      const word::InlineShapes shapes =
          document_.Range(from, std::min(from + kInlineShapeWindow, end)).InlineShapes();
      const int32_t count = shapes.Count();
      for (int32_t j = 1; j <= count; ++j) ScanInlineShape(shapes.Item(j), floating + seen + j);
      seen += count;
    }
    return seen;
  }

  void ScanTextBoxes(int32_t before) {
    int32_t seen = 0;
    for (word::Range text = FindNextShape(document_, true); text; text = FindNextShape(document_, false)) {
      Swallow(ErrorKinds::Com, "ScanShapesForMedia", [&] { LockReferenceFields(text); });
      const word::InlineShapes shapes = text.InlineShapes();
      const int32_t count = shapes.Count();
      for (int32_t j = 1; j <= count; ++j) ScanInlineShape(shapes.Item(j), before + seen + j);
      seen += count;
    }
  }

  static void LockReferenceFields(const word::Range& text) {
    ForEachField(text.Fields(), [](const word::Field& field) {
      if (field.Type() == word::WdFieldType::Ref || field.Type() == word::WdFieldType::StyleRef)
        field.SetLocked(true);
    });
  }

  bool LinkOptionsOn() const {
    return marking::HyperlinkOption(request_) || marking::ThirdLinkOption(request_);
  }

  /// Read once for the document.
  int32_t CompatibilityMode() {
    if (!compatibilityMode_) compatibilityMode_ = GetDocumentCompatibilityMode(document_);
    return *compatibilityMode_;
  }

  DocPrepContext& context_;
  word::Document document_;
  CConversionContext& request_;
  std::optional<int32_t> pageCount_;
  std::optional<int32_t> compatibilityMode_;
};

}  // namespace

bool IsShapeLinkType(int32_t type, bool wordXmlDocument) {
  using T = word::MsoShapeType;
  switch (static_cast<T>(type)) {
    case T::AutoShape:
    case T::Callout:
    case T::FreeForm:
    case T::EmbeddedOleObject:
    case T::TextEffect:
      return true;
    case T::Picture:
    case T::Canvas:
    case T::Diagram:
      return !wordXmlDocument;
    default:
      return false;
  }
}

bool IsInlineShapeLinkCandidate(DocPrepContext& context, const word::InlineShape& shape) {
  const CConversionContext& request = marking::Request();
  if (!marking::HyperlinkOption(request) && !marking::ThirdLinkOption(request)) return false;
  const word::WdInlineShapeType type = shape.Type();
  const bool embedded = type == word::WdInlineShapeType::EmbeddedOleObject;
  if (!embedded && type != word::WdInlineShapeType::Picture) return false;
  if (embedded || context.saveFormat != kWordXmlDocument)
    return SwallowOr(ErrorKinds::Com, "IsInlineShapeLinkCandidate", false,
                     [&] { return shape.Range().StoryType() != word::WdStoryType::TextFrame; });
  return SwallowOr(ErrorKinds::Com, "IsInlineShapeLinkCandidate", false,
                   [&] { return static_cast<bool>(shape.Get<word::TextEffectFormat>(u"TextEffect")); });
}

void ScanShapesForMedia(DocPrepContext& context) { MediaScan(context).Run(); }

}  // namespace vlmx
