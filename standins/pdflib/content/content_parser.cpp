#include "standins/pdflib/content/content_parser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/content_reader.h"
#include "standins/pdflib/content/inline_image.h"
#include "standins/pdflib/content/shared_paints.h"
#include "standins/pdflib/content/text_layout.h"
#include "standins/pdflib/documents/qpdf_import.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {
namespace {

/// Text render modes run from fill (0) to clip alone (7).
constexpr double kLastRenderMode = 7;

/// The render mode that a Tr operand sets; none for one outside the modes, which is damage and
/// leaves the mode as it was.
std::optional<int32_t> RenderMode(double operand) {
  if (!(operand >= 0 && operand <= kLastRenderMode)) return std::nullopt;
  return static_cast<int32_t>(operand);
}

/// The handler that reads an operator; each operator belongs to one family.
enum class OperatorFamily : uint8_t { kGraphics, kColour, kPath, kText, kMarkedContent, kXObject, kShading };

/// An operator of up to three bytes packed into one number, which a lookup compares at once; 0
/// for a longer one, which names no operator that draws.
uint32_t PackedOperator(std::string_view op) {
  if (op.empty() || op.size() > 3) return 0;
  uint32_t packed = 0;
  for (const char c : op) packed = (packed << 8) | static_cast<unsigned char>(c);
  return packed;
}

/// Packed operators with their families, in ascending order.
using OperatorFamilies = std::vector<std::pair<uint32_t, OperatorFamily>>;

OperatorFamilies MakeOperatorFamilies() {
  using enum OperatorFamily;
  OperatorFamilies families;
  auto add = [&families](OperatorFamily family, std::initializer_list<std::string_view> operators) {
    for (std::string_view op : operators) families.emplace_back(PackedOperator(op), family);
  };
  add(kGraphics, {"q", "Q", "cm", "w", "J", "j", "M", "d", "ri", "i", "gs"});
  add(kColour, {"g", "rg", "k", "cs", "sc", "scn", "G", "RG", "K", "CS", "SC", "SCN"});
  add(kPath,
      {"m", "l", "c", "v", "y", "h", "re", "W", "W*", "S", "s", "f", "F", "f*", "B", "B*", "b", "b*", "n"});
  add(kText,
      {"BT", "ET", "Tf", "Tc", "Tw", "Tz", "TL", "Ts", "Tr", "Td", "TD", "Tm", "T*", "Tj", "'", "\"", "TJ"});
  add(kMarkedContent, {"BMC", "BDC", "EMC", "BI", "ID", "EI"});
  add(kXObject, {"Do"});
  add(kShading, {"sh"});
  std::sort(families.begin(), families.end());
  return families;
}

/// The family of an operator; none for an operator that draws nothing here (marked points,
/// compatibility sections, Type 3 glyph metrics, unknown ones). One lookup of a number in place
/// of trying each handler in turn, which compared most operators with some fifty names.
std::optional<OperatorFamily> FamilyOf(std::string_view op) {
  static const OperatorFamilies kFamilies = MakeOperatorFamilies();
  const uint32_t packed = PackedOperator(op);
  if (packed == 0) return std::nullopt;
  const auto found = std::lower_bound(kFamilies.begin(), kFamilies.end(), packed,
                                      [](const auto& entry, uint32_t key) { return entry.first < key; });
  if (found == kFamilies.end() || found->first != packed) return std::nullopt;
  return found->second;
}

/// The part of the graphics state that q and Q save and restore.
struct GraphicsState {
  Matrix ctm;
  std::shared_ptr<PaintState> paint = std::make_shared<PaintState>();
  std::map<std::string, std::string> lineOperators;  // operator -> operands
  // The last cs and CS with their operands, which sc, scn, SC and SCN keep before their own.
  std::string fillSpace;
  std::string strokeSpace;
  FontUse font;
  double fontSize = 0;
  double leading = 0;
  TextSpacing spacing;
};

/// Builds page objects from the operators of one stream.
class ContentBuilder : public ContentOperatorSink {
 public:
  ContentBuilder(ContentCache& cache, ObjectStore& objects, NodeId page, NodeId resources)
      : cache_(cache), objects_(objects), page_(page), resources_(resources), import_(objects) {
    open_.push_back(cache_.NewContent(page));
  }

  /// The content built; call once the stream has been read.
  ContentId Finish() {
    EndTextObject();
    return open_.front();
  }

  void Operator(const std::string& op, std::span<const ContentOperand> operands) override {
    operands_ = operands;
    Dispatch(op);
  }

 private:
  std::span<const ContentOperand> Operands() const { return operands_; }
  double Number(size_t i) const {
    return i < Operands().size() && Operands()[i].IsNumber() ? Operands()[i].Number() : 0;
  }
  /// Whether the first operand is a name.
  bool NamesFirst() const { return !Operands().empty() && Operands()[0].IsName(); }
  std::string OperandText() const {
    std::string text;
    for (const ContentOperand& operand : Operands()) {
      text += operand.Unparse();
      text += ' ';
    }
    return text;
  }
  std::shared_ptr<PaintState> MutablePaint() {
    if (state_.paint.use_count() > 1) state_.paint = std::make_shared<PaintState>(*state_.paint);
    return state_.paint;
  }
  /// The paint in force, for an object or run to draw with: from now on shared, not changed.
  std::shared_ptr<PaintState> HandedPaint() {
    state_.paint = paints_.Share(std::move(state_.paint));
    return state_.paint;
  }

  void Dispatch(std::string_view op);
  bool GraphicsOperator(std::string_view op);
  bool ColourOperator(std::string_view op);
  bool PathOperator(std::string_view op);
  bool TextOperator(std::string_view op);
  bool MarkedContentOperator(std::string_view op);
  void Paint(std::string_view op);
  void ShowText(std::vector<TextPiece> pieces);
  /// Ends the text object that runs go into; the next run starts another. Its runs are kept in
  /// as little room as they need, since the page's content stays until the document closes.
  void EndTextObject();
  /// Moves the text matrix past the last run shown, when that has not been done yet.
  void TakePendingAdvance();
  /// Places the text matrix anew: a run shown before no longer moves it.
  void SetTextMatrix(const Matrix& matrix);
  void DrawXObject();
  /// Adds the inline image that BI began and ID gave its dictionary, with the data of EI.
  void AddInlineImage();
  void AddObject(PageObject object);
  NodeId Resource(const char* category, const std::string& name);

  ContentCache& cache_;
  ObjectStore& objects_;
  NodeId page_;
  NodeId resources_;
  QpdfImport import_;
  std::span<const ContentOperand> operands_;
  GraphicsState state_;
  std::vector<GraphicsState> saved_;
  std::vector<ContentId> open_;
  std::string path_;
  int clipPending_ = 0;  // 1 nonzero, 2 even-odd
  bool inText_ = false;
  PageObjectId text_ = kNoPageObject;
  /// The last run shown, whose advance moves the text matrix only when another run follows it
  /// without a new position; content that places every run never needs it.
  struct PendingAdvance {
    const FontMetrics* metrics = nullptr;
    PageObjectId text = kNoPageObject;
    size_t run = 0;
  };
  Matrix textMatrix_;
  Matrix lineMatrix_;
  std::optional<PendingAdvance> pendingAdvance_;
  /// The operands of ID, once BI has begun an inline image: its dictionary.
  std::optional<std::vector<ContentOperand>> inlineImage_;
  SharedPaints paints_;
};

void ContentBuilder::Dispatch(std::string_view op) {
  const std::optional<OperatorFamily> family = FamilyOf(op);
  if (!family) return;
  switch (*family) {
    case OperatorFamily::kGraphics:
      GraphicsOperator(op);
      break;
    case OperatorFamily::kColour:
      ColourOperator(op);
      break;
    case OperatorFamily::kPath:
      PathOperator(op);
      break;
    case OperatorFamily::kText:
      TextOperator(op);
      break;
    case OperatorFamily::kMarkedContent:
      MarkedContentOperator(op);
      break;
    case OperatorFamily::kXObject:
      DrawXObject();
      break;
    case OperatorFamily::kShading:
      if (NamesFirst()) {
        AddObject({PageObjectKind::kShading, state_.ctm, HandedPaint(),
                   ShadingBody{AtomOf(Operands()[0].NameBytes())}});
      }
      break;
  }
}

bool ContentBuilder::GraphicsOperator(std::string_view op) {
  if (op == "q") {
    saved_.push_back(state_);
  } else if (op == "Q") {
    if (!saved_.empty()) {
      state_ = saved_.back();
      saved_.pop_back();
    }
    // Q has no place inside BT; the runs after it start a text object of their own, since the
    // writer cannot take back inside one the font and states of the runs before.
    EndTextObject();
  } else if (op == "cm") {
    state_.ctm = Matrix{Number(0), Number(1), Number(2), Number(3), Number(4), Number(5)}.Then(state_.ctm);
  } else if (op == "w" || op == "J" || op == "j" || op == "M" || op == "d" || op == "ri" || op == "i") {
    state_.lineOperators[std::string(op)] = OperandText();
    std::string text;
    for (const auto& [name, operands] : state_.lineOperators) text += operands + name + " ";
    MutablePaint()->lineState = text;
  } else if (op == "gs") {
    if (NamesFirst()) {
      // Held as the dictionary when the resources have it, so that the state goes along when the
      // object moves to another page; the writer gives it back its name on this page.
      const NodeId state = Resource("ExtGState", Operands()[0].NameBytes());
      if (state != kNullNode) {
        MutablePaint()->extGStateObjects.push_back(state);
      } else {
        MutablePaint()->extGStates.push_back(AtomOf(Operands()[0].NameBytes()));
      }
    }
  } else {
    return false;
  }
  return true;
}

// Only colour operators reach it: the fill ones are written in lower case, the stroke ones in
// upper case.
bool ContentBuilder::ColourOperator(std::string_view op) {
  const bool fill = std::islower(static_cast<unsigned char>(op.front())) != 0;
  const std::shared_ptr<PaintState> paint = MutablePaint();
  std::string& target = fill ? paint->fillColor : paint->strokeColor;
  std::string& space = fill ? state_.fillSpace : state_.strokeSpace;
  const bool setsSpace = op == "cs" || op == "CS";
  const bool keepsSpace = op == "sc" || op == "scn" || op == "SC" || op == "SCN";
  if (setsSpace) {
    space = target = OperandText().append(op);
  } else if (keepsSpace) {
    target = (space.empty() ? std::string() : space + " ") + OperandText().append(op);
  } else {
    space.clear();
    target = OperandText().append(op);
  }
  return true;
}

bool ContentBuilder::PathOperator(std::string_view op) {
  if (op == "m" || op == "l" || op == "c" || op == "v" || op == "y" || op == "h" || op == "re") {
    path_ += OperandText().append(op) += ' ';
  } else if (op == "W" || op == "W*") {
    clipPending_ = op == "W" ? 1 : 2;
  } else if (op == "S" || op == "s" || op == "f" || op == "F" || op == "f*" || op == "B" || op == "B*" ||
             op == "b" || op == "b*" || op == "n") {
    Paint(op);
  } else {
    return false;
  }
  return true;
}

void ContentBuilder::Paint(std::string_view op) {
  if (op != "n") AddObject({PageObjectKind::kPath, state_.ctm, HandedPaint(), PathBody{path_, op}});
  if (clipPending_ != 0) MutablePaint()->clips.push_back({state_.ctm, path_, clipPending_ == 2});
  clipPending_ = 0;
  path_.clear();
}

bool ContentBuilder::TextOperator(std::string_view op) {
  if (op == "BT") {
    lineMatrix_ = Matrix{};
    SetTextMatrix(lineMatrix_);
    inText_ = true;
    EndTextObject();
  } else if (op == "ET") {
    inText_ = false;
    EndTextObject();
  } else if (op == "Tf") {
    // A Tf without a font name and a size is an error that leaves the font as it was; a run
    // without a font could not be written after one with a font.
    if (Operands().size() != 2 || !NamesFirst() || !Operands()[1].IsNumber()) return true;
    const std::string name = Operands()[0].NameBytes();
    if (name.empty()) return true;
    state_.font = {Resource("Font", name), AtomOf(name)};
    state_.fontSize = Number(1);
  } else if (op == "Tc") {
    state_.spacing.charSpacing = Number(0);
  } else if (op == "Tw") {
    state_.spacing.wordSpacing = Number(0);
  } else if (op == "Tz") {
    state_.spacing.horizontalScale = Number(0);
  } else if (op == "TL") {
    state_.leading = Number(0);
  } else if (op == "Ts") {
    state_.spacing.rise = Number(0);
  } else if (op == "Tr") {
    if (std::optional<int32_t> mode = RenderMode(Number(0))) state_.spacing.renderMode = *mode;
  } else if (op == "Td" || op == "TD") {
    if (op == "TD") state_.leading = -Number(1);
    lineMatrix_ = Matrix::Translation(Number(0), Number(1)).Then(lineMatrix_);
    SetTextMatrix(lineMatrix_);
  } else if (op == "Tm") {
    lineMatrix_ = Matrix{Number(0), Number(1), Number(2), Number(3), Number(4), Number(5)};
    SetTextMatrix(lineMatrix_);
  } else if (op == "T*") {
    lineMatrix_ = Matrix::Translation(0, -state_.leading).Then(lineMatrix_);
    SetTextMatrix(lineMatrix_);
  } else if (op == "Tj" || op == "'" || op == "\"") {
    if (op == "\"") {
      state_.spacing.wordSpacing = Number(0);
      state_.spacing.charSpacing = Number(1);
    }
    if (op != "Tj") TextOperator("T*");
    if (Operands().empty()) {
      ShowText({{"", 0}});
    } else if (Operands().back().IsString()) {
      ShowText({{Operands().back().StringBytes(), 0}});
    }
  } else if (op == "TJ") {
    std::vector<TextPiece> pieces;
    if (!Operands().empty() && Operands()[0].IsArray()) {
      for (const ContentOperand& item : Operands()[0].Items()) {
        if (item.IsString())
          pieces.push_back({item.StringBytes(), 0});
        else if (item.IsNumber() && !pieces.empty())
          pieces.back().adjustment += item.Number();
        else if (item.IsNumber())
          pieces.push_back({"", item.Number()});
      }
    }
    ShowText(std::move(pieces));
  } else {
    return false;
  }
  return true;
}

void ContentBuilder::ShowText(std::vector<TextPiece> pieces) {
  if (!inText_ || pieces.empty()) return;
  if (text_ == kNoPageObject) {
    // Made at the first shown text, so that marked content opened inside BT gets a text object
    // of its own.
    text_ = cache_.NewObject({PageObjectKind::kText, Matrix{}, HandedPaint(), TextBody{}});
    cache_.AppendObject(open_.back(), text_);
  }
  TakePendingAdvance();
  TextRun run{state_.font,       state_.fontSize, state_.spacing, textMatrix_.Then(state_.ctm),
              std::move(pieces), HandedPaint()};
  const FontMetrics& metrics = cache_.Metrics(run.font.font);
  std::vector<TextRun>& runs = std::get<TextBody>(cache_.Object(text_).body).runs;
  runs.push_back(std::move(run));
  pendingAdvance_ = {&metrics, text_, runs.size() - 1};
}

void ContentBuilder::EndTextObject() {
  if (text_ == kNoPageObject) return;
  std::get<TextBody>(cache_.Object(text_).body).runs.shrink_to_fit();
  text_ = kNoPageObject;
}

void ContentBuilder::TakePendingAdvance() {
  if (!pendingAdvance_) return;
  const PendingAdvance pending = *pendingAdvance_;
  pendingAdvance_.reset();
  const TextRun& run = std::get<TextBody>(cache_.Object(pending.text).body).runs[pending.run];
  textMatrix_ = Matrix::Translation(RunAdvance(*pending.metrics, run), 0).Then(textMatrix_);
}

void ContentBuilder::SetTextMatrix(const Matrix& matrix) {
  pendingAdvance_.reset();
  textMatrix_ = matrix;
}

bool ContentBuilder::MarkedContentOperator(std::string_view op) {
  if (op == "BMC" || op == "BDC") {
    ContainerBody container;
    container.tag = NamesFirst() ? AtomOf(Operands()[0].NameBytes()) : AtomOf("Span");
    if (op == "BDC" && Operands().size() > 1) {
      const ContentOperand& list = Operands()[1];
      NodeId properties = list.IsName()         ? Resource("Properties", list.NameBytes())
                          : list.IsDictionary() ? import_.Import(list.Object())
                                                : kNullNode;
      container.properties = properties;
      if (properties != kNullNode && objects_.KindOf(properties) == Kind::kDictionary) {
        const NodeId mcid = objects_.Get(properties, "MCID");
        if (objects_.KindOf(mcid) == Kind::kInteger)
          container.mcid = static_cast<int32_t>(objects_.IntegerOf(mcid));
      }
    }
    container.page = page_;
    container.content = cache_.NewContent(page_);
    const ContentId inner = container.content;
    AddObject({PageObjectKind::kContainer, Matrix{}, nullptr, container});
    open_.push_back(inner);
    EndTextObject();
  } else if (op == "EMC") {
    if (open_.size() > 1) open_.pop_back();
    EndTextObject();
  } else if (op == "BI") {
    inlineImage_.emplace();
  } else if (op == "ID") {
    if (inlineImage_) inlineImage_->assign(Operands().begin(), Operands().end());
  } else if (op == "EI") {
    AddInlineImage();
  } else {
    return false;
  }
  return true;
}

void ContentBuilder::AddInlineImage() {
  if (!inlineImage_) return;
  std::string_view data;
  if (!Operands().empty() && Operands()[0].IsInlineImage()) data = Operands()[0].InlineImageData();
  // An image that cannot be drawn is damage, and is left out.
  if (std::optional<std::string> text = InlineImageText(*inlineImage_, data))
    AddObject({PageObjectKind::kImage, state_.ctm, HandedPaint(),
               InlineImageBody{std::make_shared<const std::string>(std::move(*text))}});
  inlineImage_.reset();
}

void ContentBuilder::DrawXObject() {
  if (!NamesFirst()) return;
  const std::string name = Operands()[0].NameBytes();
  const NodeId xobject = Resource("XObject", name);
  if (objects_.KindOf(xobject) != Kind::kStream) return;
  const bool isImage = objects_.NameAt(xobject, "Subtype") == AtomOf("Image");
  AddObject({isImage ? PageObjectKind::kImage : PageObjectKind::kForm, state_.ctm, HandedPaint(),
             XObjectBody{xobject, AtomOf(name)}});
}

void ContentBuilder::AddObject(PageObject object) {
  const PageObjectId id = cache_.NewObject(std::move(object));
  cache_.AppendObject(open_.back(), id);
}

NodeId ContentBuilder::Resource(const char* category, const std::string& name) {
  if (objects_.KindOf(resources_) != Kind::kDictionary) return kNullNode;
  const NodeId group = objects_.Get(resources_, category);
  if (objects_.KindOf(group) != Kind::kDictionary) return kNullNode;
  return objects_.Get(group, name);
}

}  // namespace

ContentId ParseContentStream(ContentCache& cache, ObjectStore& objects, const std::string& data, NodeId page,
                             NodeId resources) {
  ContentBuilder builder(cache, objects, page, resources);
  try {
    ReadContentOperators(data, builder);
  } catch (const std::exception&) {
    // An object that cannot be built (a damaged font, say) ends the content there; keep what
    // was built before it.
  }
  return builder.Finish();
}

}  // namespace standins::pdflib
