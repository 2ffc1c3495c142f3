#include "standins/pdflib/content/content_writer.h"

#include "standins/pdflib/content/content_syntax.h"
#include "standins/pdflib/content/resource_namer.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

/// Containers nest only so deep in real content; deeper ones are flattened into their parent.
constexpr int kMaxContainerDepth = 64;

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
    if (!object.ctm.IsIdentity()) out_ += MatrixText(object.ctm) + " cm\n";
    WritePaint(object.paint.get());
    WriteBody(object);
    out_ += "Q\n";
  }

  void WriteBody(const PageObject& object) {
    if (const auto* path = std::get_if<PathBody>(&object.body)) {
      out_ += path->construction + path->painting + "\n";
    } else if (const auto* xobject = std::get_if<XObjectBody>(&object.body)) {
      out_ += NameText(context_.names.NameFor("XObject", xobject->resourceName, xobject->xobject)) + " Do\n";
    } else if (const auto* image = std::get_if<InlineImageBody>(&object.body)) {
      out_ += image->text + "\n";
    } else if (const auto* shading = std::get_if<ShadingBody>(&object.body)) {
      out_ += NameText(AtomText(shading->resourceName)) + " sh\n";
    }
  }

  void WriteClips(const PaintState* paint) {
    if (paint == nullptr) return;
    for (const Clip& clip : paint->clips) {
      // The clip is drawn under its own matrix, which is then undone; clips survive that.
      const bool moved = !clip.ctm.IsIdentity();
      if (moved) out_ += MatrixText(clip.ctm) + " cm ";
      out_ += clip.path + (clip.evenOdd ? "W* n" : "W n");
      if (moved) Append({" ", MatrixText(clip.ctm.Inverse()), " cm"});
      out_ += "\n";
    }
  }

  /// With `resetColours`, colours left at their initial value are set again, for a run that
  /// follows another run of other colours in the same text object.
  void WritePaint(const PaintState* paint, bool resetColours = false) {
    if (paint == nullptr) {
      if (resetColours) out_ += "0 g 0 G\n";
      return;
    }
    for (Atom state : paint->extGStates) out_ += NameText(AtomText(state)) + " gs ";
    for (NodeId state : paint->extGStateObjects) {
      Append({NameText(context_.names.NameFor("ExtGState", 0, state)), " gs "});
    }
    if (!paint->lineState.empty()) out_ += paint->lineState;
    if (!paint->fillColor.empty())
      out_ += paint->fillColor + " ";
    else if (resetColours)
      out_ += "0 g ";
    if (!paint->strokeColor.empty())
      out_ += paint->strokeColor + " ";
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
    if (previous == nullptr || previous->paint != run.paint) WritePaint(run.paint.get(), previous != nullptr);
    const TextSpacing defaults;
    const TextSpacing& before = previous ? previous->spacing : defaults;
    WriteSpacing(run.spacing, before, previous == nullptr);
    const std::string font = context_.names.NameFor("Font", run.font.resourceName, run.font.font);
    if (!font.empty()) out_ += NameText(font) + " " + NumberText(run.fontSize) + " Tf ";
    out_ += MatrixText(run.matrix) + " Tm ";
    WriteShow(run.pieces);
  }

  void WriteSpacing(const TextSpacing& spacing, const TextSpacing& before, bool first) {
    const TextSpacing defaults;
    const TextSpacing& base = first ? defaults : before;
    if (spacing.charSpacing != base.charSpacing) out_ += NumberText(spacing.charSpacing) + " Tc ";
    if (spacing.wordSpacing != base.wordSpacing) out_ += NumberText(spacing.wordSpacing) + " Tw ";
    if (spacing.horizontalScale != base.horizontalScale) out_ += NumberText(spacing.horizontalScale) + " Tz ";
    if (spacing.rise != base.rise) out_ += NumberText(spacing.rise) + " Ts ";
    if (spacing.renderMode != base.renderMode) out_ += std::to_string(spacing.renderMode) + " Tr ";
  }

  void WriteShow(const std::vector<TextPiece>& pieces) {
    if (pieces.size() == 1 && pieces.front().adjustment == 0) {
      out_ += HexStringText(pieces.front().bytes) + " Tj\n";
      return;
    }
    out_ += "[";
    for (const TextPiece& piece : pieces) {
      out_ += HexStringText(piece.bytes);
      if (piece.adjustment != 0) Append({" ", NumberText(piece.adjustment), " "});
    }
    out_ += "] TJ\n";
  }

  void WriteContainer(const ContainerBody& container, int depth) {
    if (depth >= kMaxContainerDepth) return WriteContent(container.content, depth);
    out_ += ContainerOpening(container) + "\n";
    WriteContent(container.content, depth + 1);
    out_ += "EMC\n";
  }

  std::string ContainerOpening(const ContainerBody& container) {
    const bool hasMcid = container.mcid >= 0;
    const bool owned =
        !hasMcid || context_.owned == nullptr || context_.owned->count({container.page, container.mcid}) != 0;
    if (!owned) return "/Artifact BMC";
    const bool keepsMcid = hasMcid && !HoldsTaggedContainer(container.content, 0);
    const bool hasProperties = HasPropertiesBesidesMcid(container.properties);
    if (!keepsMcid && !hasProperties) return NameText(AtomText(container.tag)) + " BMC";
    if (!keepsMcid && context_.objects.IsIndirect(container.properties))
      return NamedPropertiesOpening(container);
    std::string properties = "<<";
    if (keepsMcid) properties += "/MCID " + std::to_string(container.mcid) + " ";
    if (hasProperties) {
      for (const DictEntry& entry : context_.objects.Entries(container.properties)) {
        if (AtomText(entry.key) == "MCID") continue;
        properties += NameText(AtomText(entry.key)) + " " + ObjectText(context_.objects, entry.value) + " ";
      }
    }
    return NameText(AtomText(container.tag)) + " " + properties + ">> BDC";
  }

  /// A property list that is an object of the file (an optional-content membership, say) cannot be
  /// written inline, as content cannot refer to objects: it is named in the resources instead.
  std::string NamedPropertiesOpening(const ContainerBody& container) {
    const std::string name = context_.names.NameFor("Properties", 0, container.properties);
    return NameText(AtomText(container.tag)) + " " + NameText(name) + " BDC";
  }

  bool HasPropertiesBesidesMcid(NodeId properties) const {
    if (context_.objects.KindOf(properties) != Kind::kDictionary) return false;
    for (const DictEntry& entry : context_.objects.Entries(properties)) {
      if (AtomText(entry.key) != "MCID") return true;
    }
    return false;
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
