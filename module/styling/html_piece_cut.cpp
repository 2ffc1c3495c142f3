#include "module/styling/html_piece_cut.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace vlmx {

namespace {

/// What a piece after the first opens and what a piece before the last closes: the elements
/// open at a cut.
constexpr std::string_view kPieceOpening = "<html><body><div>";
constexpr std::string_view kPieceClosing = "</div></body></html>";
/// The elements open at a cut, outermost first.
constexpr std::array<std::string_view, 3> kCutAncestors = {"html", "body", "div"};

/// Elements the body may hold for the document to be cut.
constexpr std::array<std::string_view, 10> kBodyElements = {"p",     "div",   "br", "table", "thead",
                                                            "tbody", "tfoot", "tr", "td",    "th"};
/// Elements that have no content and no end tag.
constexpr std::array<std::string_view, 8> kVoidElements = {"br",  "meta", "link", "hr",
                                                           "img", "base", "col",  "input"};
/// Elements of the head whose content is text up to their end tag.
constexpr std::array<std::string_view, 3> kRawTextElements = {"style", "script", "title"};

constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";
constexpr std::string_view kDoctypeStart = "<!doctype";

template <size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool IsAttributeNameChar(char c) {
  return !IsSpace(c) && c != '=' && c != '>' && c != '/' && c != '"' && c != '\'' && c != '<';
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  return text.size() - at >= prefix.size() && Lower(text.substr(at, prefix.size())) == prefix;
}

/// A start or end tag as read: its lower-case name, where it ends and whether it closes itself.
struct Tag {
  std::string name;
  size_t end = 0;
  bool selfClosing = false;
};

/// Walks the tags of the document, keeping the open elements, and notes where it may be cut.
class CutScanner {
 public:
  CutScanner(std::string_view html, size_t pieceBytes) : html_(html), pieceBytes_(pieceBytes) {}

  /// The offsets of the cuts; nothing when the document is not one this scanner can vouch for.
  std::optional<std::vector<size_t>> Scan() {
    size_t at = 0;
    while ((at = html_.find('<', at)) != std::string_view::npos) {
      if (!ReadMarkup(at)) return std::nullopt;
    }
    if (!open_.empty() || !IsBlank(lastMarkupEnd_, html_.size())) return std::nullopt;
    return cuts_;
  }

 private:
  /// Reads the markup at `at` and moves `at` past it; false when it is not sound to cut.
  bool ReadMarkup(size_t& at) {
    const bool blankBefore = IsBlank(lastMarkupEnd_, at);
    const char next = at + 1 < html_.size() ? html_[at + 1] : '\0';
    if (std::isalpha(static_cast<unsigned char>(next))) return ReadStartTag(at, blankBefore);
    if (next == '/') return ReadEndTag(at);
    if (html_.compare(at, kCommentStart.size(), kCommentStart) == 0) return SkipComment(at);
    if (StartsWithNoCase(html_, at, kDoctypeStart) && open_.empty()) return SkipTo('>', at);
    return false;
  }

  bool SkipComment(size_t& at) {
    const size_t end = html_.find(kCommentEnd, at + kCommentStart.size());
    if (end == std::string_view::npos) return false;
    at = lastMarkupEnd_ = end + kCommentEnd.size();
    return true;
  }

  bool SkipTo(char c, size_t& at) {
    const size_t end = html_.find(c, at);
    if (end == std::string_view::npos) return false;
    at = lastMarkupEnd_ = end + 1;
    return true;
  }

  bool ReadEndTag(size_t& at) {
    size_t end = at + 2;
    const std::string name = ReadName(end);
    while (end < html_.size() && IsSpace(html_[end])) ++end;
    if (name.empty() || end >= html_.size() || html_[end] != '>') return false;
    if (open_.empty() || open_.back() != name) return false;
    open_.pop_back();
    at = lastMarkupEnd_ = end + 1;
    return true;
  }

  bool ReadStartTag(size_t& at, bool blankBefore) {
    const std::optional<Tag> tag = ReadTag(at);
    if (!tag || !MayOpen(*tag)) return false;
    if (blankBefore && IsAtCutDepth() && at - lastCut_ >= pieceBytes_) {
      cuts_.push_back(at);
      lastCut_ = at;
    }
    at = lastMarkupEnd_ = tag->end;
    if (IsOneOf(tag->name, kVoidElements) || tag->selfClosing) return true;
    if (IsOneOf(tag->name, kRawTextElements)) return SkipRawText(tag->name, at);
    open_.push_back(tag->name);
    return true;
  }

  /// Whether the element may stand where it is: the body holds only its block elements, closed
  /// by their own end tags, and the body and its sections stand where a cut expects them.
  bool MayOpen(const Tag& tag) const {
    if (InBody()) return IsOneOf(tag.name, kBodyElements) && !(tag.selfClosing && tag.name != "br");
    if (tag.name == "html") return open_.empty();
    if (tag.name == "body" || tag.name == "head") return open_.size() == 1 && open_[0] == "html";
    return open_.size() == 2 && open_[1] == "head";
  }

  bool InBody() const { return open_.size() >= 2 && open_[1] == "body"; }

  bool IsAtCutDepth() const {
    return open_.size() == kCutAncestors.size() &&
           std::equal(open_.begin(), open_.end(), kCutAncestors.begin());
  }

  bool SkipRawText(const std::string& name, size_t& at) {
    const std::string endTag = "</" + name;
    for (size_t end = html_.find("</", at); end != std::string_view::npos; end = html_.find("</", end + 2)) {
      if (!StartsWithNoCase(html_, end, endTag)) continue;
      open_.push_back(name);
      at = end;
      return ReadEndTag(at);
    }
    return false;
  }

  std::optional<Tag> ReadTag(size_t at) const {
    Tag tag;
    size_t end = at + 1;
    tag.name = ReadName(end);
    while (end < html_.size()) {
      const char c = html_[end];
      if (c == '>') {
        tag.end = end + 1;
        return tag;
      }
      if (c == '/' && end + 1 < html_.size() && html_[end + 1] == '>') {
        tag.selfClosing = true;
        tag.end = end + 2;
        return tag;
      }
      if (IsSpace(c)) {
        ++end;
      } else if (!SkipAttribute(end)) {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  /// Moves past one attribute, its value quoted or bare. False for what libtidy might read
  /// otherwise: a quote outside a quoted value, or a quoted value that holds a line end or an
  /// angle bracket, which its repairs of a missing quote look for.
  bool SkipAttribute(size_t& at) const {
    const size_t nameStart = at;
    while (at < html_.size() && IsAttributeNameChar(html_[at])) ++at;
    if (at == nameStart) return false;
    size_t next = at;
    while (next < html_.size() && IsSpace(html_[next])) ++next;
    if (next >= html_.size() || html_[next] != '=') return true;
    ++next;
    while (next < html_.size() && IsSpace(html_[next])) ++next;
    if (next >= html_.size()) return false;
    const char quote = html_[next];
    if (quote != '"' && quote != '\'') return SkipBareValue(next, at);
    const size_t close = html_.find(quote, next + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view value = html_.substr(next + 1, close - next - 1);
    if (value.find_first_of("<>\r\n") != std::string_view::npos) return false;
    at = close + 1;
    return true;
  }

  bool SkipBareValue(size_t from, size_t& at) const {
    size_t end = from;
    while (end < html_.size() && !IsSpace(html_[end]) && html_[end] != '>') {
      if (html_[end] == '"' || html_[end] == '\'' || html_[end] == '<') return false;
      ++end;
    }
    if (end == from) return false;
    at = end;
    return true;
  }

  std::string ReadName(size_t& at) const {
    const size_t start = at;
    while (at < html_.size() && IsNameChar(html_[at])) ++at;
    return Lower(html_.substr(start, at - start));
  }

  bool IsBlank(size_t from, size_t to) const {
    return std::all_of(html_.begin() + static_cast<std::ptrdiff_t>(from),
                       html_.begin() + static_cast<std::ptrdiff_t>(to), IsSpace);
  }

  std::string_view html_;
  size_t pieceBytes_;
  std::vector<std::string> open_;
  std::vector<size_t> cuts_;
  size_t lastCut_ = 0;
  size_t lastMarkupEnd_ = 0;
};

std::vector<HtmlPiece> PiecesBetween(std::string_view html, const std::vector<size_t>& cuts) {
  std::vector<HtmlPiece> pieces;
  size_t start = 0;
  for (size_t i = 0; i <= cuts.size(); ++i) {
    const size_t end = i < cuts.size() ? cuts[i] : html.size();
    pieces.push_back({i == 0 ? std::string_view() : kPieceOpening, html.substr(start, end - start),
                      i == cuts.size() ? std::string_view() : kPieceClosing});
    start = end;
  }
  return pieces;
}

}  // namespace

std::string HtmlPiece::Document() const {
  std::string document;
  document.reserve(opening.size() + text.size() + closing.size());
  document.append(opening).append(text).append(closing);
  return document;
}

std::vector<HtmlPiece> CutHtmlIntoPieces(std::string_view html, size_t pieceBytes) {
  const std::optional<std::vector<size_t>> cuts = CutScanner(html, pieceBytes).Scan();
  if (!cuts || cuts->empty()) return {};
  return PiecesBetween(html, *cuts);
}

}  // namespace vlmx
