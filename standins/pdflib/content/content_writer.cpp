#include "standins/pdflib/content/content_writer.h"

#include <algorithm>
#include <span>
#include <vector>

#include "standins/pdflib/content/content_syntax.h"
#include "standins/pdflib/content/path_segments.h"
#include "standins/pdflib/content/resource_namer.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

/// Containers nest only so deep in real content; deeper ones are flattened into their parent.
constexpr int kMaxContainerDepth = 64;

/// The states of `states` that come after those of `applied`, when `states` starts with them;
/// otherwise all of them, since a state once set inside a text object cannot be taken back.
template <typename State>
std::span<const State> StatesAfter(const std::vector<State>& states, const std::vector<State>* applied) {
  if (applied == nullptr || applied->size() > states.size()) return states;
  if (!std::equal(applied->begin(), applied->end(), states.begin())) return states;
  return std::span<const State>(states).subspan(applied->size());
}

class ContentWriter {
 public:
  explicit ContentWriter(const ContentWriteContext& context) : context_(context) {}

  void WriteContent(ContentId content, int depth) {
    for (PageObjectId id : context_.cache.ContentOf(content).objects) WriteObject(id, depth);
  }

  std::string Take() { return std::move(out_); }

 private:
  void WriteObject(PageObjectId id, int depth) {
    const PageObject& object = context_.cache.Object(id);
    if (object.kind == PageObjectKind::kContainer)
      return WriteContainer(std::get<ContainerBody>(object.body), depth);
    if (object.kind == PageObjectKind::kText) return WriteText(object);
    out_ += "q\n";
    WriteClips(object.paint.get());
    if (!object.ctm.IsIdentity()) {
      AppendMatrix(out_, object.ctm);
      out_ += " cm\n";
    }
    WritePaint(object.paint.get());
    WriteBody(object);
    out_ += "Q\n";
  }

  void WriteBody(const PageObject& object) {
    if (const auto* path = std::get_if<PathBody>(&object.body)) {
      Append({path->Construction(), path->Painting(), "\n"});
    } else if (const auto* xobject = std::get_if<XObjectBody>(&object.body)) {
      AppendName(out_, context_.names.NameFor("XObject", xobject->resourceName, xobject->xobject));
      out_ += " Do\n";
    } else if (const auto* image = std::get_if<InlineImageBody>(&object.body); image && image->text) {
      Append({*image->text, "\n"});
    } else if (const auto* shading = std::get_if<ShadingBody>(&object.body)) {
      AppendName(out_, AtomText(shading->resourceName));
      out_ += " sh\n";
    }
  }

  void WriteClips(const PaintState* paint) {
    if (paint == nullptr) return;
    for (const Clip& clip : paint->clips) WriteClip(clip);
  }

  void WriteClip(const Clip& clip) {
    // A clip is written in page space, since clips outlast the q and Q around its own matrix, and
    // that matrix could be undone only by its inverse: one that is lossy, or none at all.
    out_ += clip.ctm.IsIdentity() ? clip.path : PathInPageSpace(clip.path, clip.ctm);
    out_ += clip.evenOdd ? "W* n\n" : "W n\n";
  }

  /// With `previous`, the paint of a run that follows another run in the same text object:
  /// colours left at their initial value are set again, and the extended states that the run
  /// before set already are not set twice.
  void WritePaint(const PaintState* paint, const TextRun* previous = nullptr) {
    if (paint == nullptr) {
      if (previous != nullptr) out_ += "0 g 0 G\n";
      return;
    }
    const bool resetColours = previous != nullptr;
    const PaintState* applied = previous ? previous->paint.get() : nullptr;
    for (Atom state : StatesAfter(paint->extGStates, applied ? &applied->extGStates : nullptr)) {
      AppendName(out_, AtomText(state));
      out_ += " gs ";
    }
    for (NodeId state :
         StatesAfter(paint->extGStateObjects, applied ? &applied->extGStateObjects : nullptr)) {
      AppendName(out_, context_.names.NameFor("ExtGState", 0, state));
      out_ += " gs ";
    }
    if (!paint->lineState.empty()) out_ += paint->lineState;
    if (!paint->fillColor.empty())
      Append({paint->fillColor, " "});
    else if (resetColours)
      out_ += "0 g ";
    if (!paint->strokeColor.empty())
      Append({paint->strokeColor, " "});
    else if (resetColours)
      out_ += "0 G ";
    out_ += "\n";
  }

  void WriteText(const PageObject& object) {
    const auto& runs = std::get<TextBody>(object.body).runs;
    if (runs.empty()) return;
    out_ += "q\n";
    WriteClips(runs.front().paint ? runs.front().paint.get() : object.paint.get());
    out_ += "BT\n";
    const TextRun* previous = nullptr;
    for (const TextRun& run : runs) {
      WriteRun(run, previous);
      previous = &run;
    }
    out_ += "ET\nQ\n";
  }

  void WriteRun(const TextRun& run, const TextRun* previous) {
    if (previous == nullptr || previous->paint != run.paint) WritePaint(run.paint.get(), previous);
    const TextSpacing defaults;
    const TextSpacing& before = previous ? previous->spacing : defaults;
    WriteSpacing(run.spacing, before, previous == nullptr);
    const std::string font = context_.names.NameFor("Font", run.font.resourceName, run.font.font);
    if (!font.empty()) {
      AppendName(out_, font);
      out_ += ' ';
      AppendNumber(out_, run.fontSize);
      out_ += " Tf ";
    }
    AppendMatrix(out_, run.matrix);
    out_ += " Tm ";
    WriteShow(run.pieces);
  }

  void WriteSpacing(const TextSpacing& spacing, const TextSpacing& before, bool first) {
    const TextSpacing defaults;
    const TextSpacing& base = first ? defaults : before;
    if (spacing.charSpacing != base.charSpacing) AppendOperator(spacing.charSpacing, " Tc ");
    if (spacing.wordSpacing != base.wordSpacing) AppendOperator(spacing.wordSpacing, " Tw ");
    if (spacing.horizontalScale != base.horizontalScale) AppendOperator(spacing.horizontalScale, " Tz ");
    if (spacing.rise != base.rise) AppendOperator(spacing.rise, " Ts ");
    if (spacing.renderMode != base.renderMode) out_ += std::to_string(spacing.renderMode) + " Tr ";
  }

  void WriteShow(const TextPieces& pieces) {
    if (pieces.size() == 1 && pieces.front().adjustment == 0) {
      AppendHexString(out_, pieces.front().bytes);
      out_ += " Tj\n";
      return;
    }
    out_ += "[";
    for (const TextPiece piece : pieces) {
      AppendHexString(out_, piece.bytes);
      if (piece.adjustment == 0) continue;
      out_ += ' ';
      AppendNumber(out_, piece.adjustment);
      out_ += ' ';
    }
    out_ += "] TJ\n";
  }

  void WriteContainer(const ContainerBody& container, int depth) {
    if (depth >= kMaxContainerDepth) return WriteContent(container.content, depth);
    AppendContainerOpening(container);
    out_ += "\n";
    WriteContent(container.content, depth + 1);
    out_ += "EMC\n";
  }

  void AppendContainerOpening(const ContainerBody& container) {
    const bool hasMcid = container.mcid >= 0;
    const bool owned =
        !hasMcid || context_.owned == nullptr || context_.owned->count({container.page, container.mcid}) != 0;
    if (!owned) {
      out_ += "/Artifact BMC";
      return;
    }
    const bool keepsMcid = hasMcid && !HoldsTaggedContainer(container.content, 0);
    const bool hasProperties = HasPropertiesBesidesMcid(container.properties);
    AppendName(out_, AtomText(container.tag));
    if (!keepsMcid && !hasProperties) {
      out_ += " BMC";
      return;
    }
    if (!keepsMcid && context_.objects.IsIndirect(container.properties))
      return AppendNamedProperties(container);
    out_ += " <<";
    if (keepsMcid) Append({"/MCID ", std::to_string(container.mcid), " "});
    if (hasProperties) {
      for (const DictEntry& entry : context_.objects.Entries(container.properties)) {
        if (!IsPropertyBesidesMcid(entry)) continue;
        AppendName(out_, AtomText(entry.key));
        Append({" ", ObjectText(context_.objects, entry.value), " "});
      }
    }
    out_ += ">> BDC";
  }

  /// A property list that is an object of the file (an optional-content membership, say) cannot be
  /// written inline, as content cannot refer to objects: it is named in the resources instead.
  void AppendNamedProperties(const ContainerBody& container) {
    out_ += ' ';
    AppendName(out_, context_.names.NameFor("Properties", 0, container.properties));
    out_ += " BDC";
  }

  bool HasPropertiesBesidesMcid(NodeId properties) const {
    if (context_.objects.KindOf(properties) != Kind::kDictionary) return false;
    for (const DictEntry& entry : context_.objects.Entries(properties)) {
      if (IsPropertyBesidesMcid(entry)) return true;
    }
    return false;
  }

  /// Whether a property list's entry is written besides the MCID.
  bool IsPropertyBesidesMcid(const DictEntry& entry) const {
    return AtomText(entry.key) != "MCID" && IsWrittenEntry(context_.objects, entry);
  }

  /// Whether a content holds, at any depth, a container that keeps an MCID: the outer one then
  /// loses its own, since marked content with ids cannot nest.
  bool HoldsTaggedContainer(ContentId content, int depth) {
    if (depth >= kMaxContainerDepth) return false;
    for (PageObjectId id : context_.cache.ContentOf(content).objects) {
      const PageObject& object = context_.cache.Object(id);
      if (object.kind != PageObjectKind::kContainer) continue;
      const auto& inner = std::get<ContainerBody>(object.body);
      const bool innerOwned =
          context_.owned == nullptr || context_.owned->count({inner.page, inner.mcid}) != 0;
      if ((inner.mcid >= 0 && innerOwned) || HoldsTaggedContainer(inner.content, depth + 1)) return true;
    }
    return false;
  }

  void Append(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) out_ += part;
  }

  /// A number and the operator that takes it, with the spaces around the operator.
  void AppendOperator(double value, std::string_view op) {
    AppendNumber(out_, value);
    out_ += op;
  }

  const ContentWriteContext& context_;
  std::string out_;
};

}  // namespace

std::string WriteContentStream(const ContentWriteContext& context, ContentId content) {
  ContentWriter writer(context);
  writer.WriteContent(content, 0);
  return writer.Take();
}

}  // namespace standins::pdflib
