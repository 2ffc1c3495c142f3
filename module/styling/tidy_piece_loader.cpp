#include "module/styling/tidy_piece_loader.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <thread>

#include "module/styling/ordered_workers.h"
#include "module/styling/tidy_run.h"
#include "module/styling/tidy_tree_copy.h"

namespace vlmx {

namespace {

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

/// Threads at most, and pieces each of them may run ahead of the join.
constexpr size_t kMostThreads = 8;
constexpr size_t kPiecesAheadPerThread = 2;

/// A piece's libtidy document and how its parse and cleaning went.
struct PieceParse {
  TidyRun tidy;
  bool usable = false;
  std::exception_ptr error;

  void Run(const HtmlPiece& piece) {
    try {
      const std::string document = piece.Document();
      usable = tidy.Parse(document) && tidy.Clean() && IsCopyableTidyTree(tidy.Document());
    } catch (...) {
      error = std::current_exception();
    }
  }
};

bool IsNamed(const char* name, const char* expected) {
  return name != nullptr && std::strcmp(name, expected) == 0;
}

TidyNode ChildNamed(TidyNode parent, const char* name) {
  for (TidyNode child = tidyGetChild(parent); child != nullptr; child = tidyGetNext(child))
    if (IsNamed(tidyNodeGetName(child), name)) return child;
  return nullptr;
}

/// The body of a piece's cleaned tree.
TidyNode PieceBody(TidyDoc tidy) {
  const TidyNode html = ChildNamed(tidyGetRoot(tidy), "html");
  return html == nullptr ? nullptr : ChildNamed(html, "body");
}

XMLElement* JoinedBody(tinyxml2::XMLDocument& xml) {
  XMLElement* html = xml.RootElement();
  return html == nullptr ? nullptr : html->FirstChildElement("body");
}

/// The section that the next piece continues: the body's last element, a `div`.
XMLElement* OpenSection(XMLElement* body) {
  XMLElement* last = body->LastChildElement();
  return last != nullptr && IsNamed(last->Name(), "div") ? last : nullptr;
}

/// The `div` a later piece opens in place of the section it continues: the first of the
/// elements moved into the body, without attributes.
XMLElement* ContinuedSection(XMLElement* body, XMLNode* lastBefore) {
  XMLNode* first = lastBefore == nullptr ? body->FirstChild() : lastBefore->NextSibling();
  while (first != nullptr && first->ToElement() == nullptr) first = first->NextSibling();
  XMLElement* div = first == nullptr ? nullptr : first->ToElement();
  if (div == nullptr || !IsNamed(div->Name(), "div") || div->FirstAttribute() != nullptr) return nullptr;
  return div;
}

/// Moves a later piece's body into the joined one, the content of its first `div` into the
/// section left open; false when the piece does not have that shape.
bool JoinLaterPiece(TidyDoc tidy, tinyxml2::XMLDocument& xml) {
  XMLElement* body = JoinedBody(xml);
  XMLElement* section = body == nullptr ? nullptr : OpenSection(body);
  const TidyNode pieceBody = PieceBody(tidy);
  if (section == nullptr || pieceBody == nullptr) return false;
  XMLNode* lastBefore = body->LastChild();
  MoveTidyChildren(tidy, pieceBody, xml, body);
  XMLElement* continued = ContinuedSection(body, lastBefore);
  if (continued == nullptr) return false;
  while (XMLNode* child = continued->FirstChild()) section->InsertEndChild(child);
  body->DeleteChild(continued);
  return true;
}

bool JoinPiece(size_t index, TidyDoc tidy, tinyxml2::XMLDocument& xml) {
  if (index > 0) return JoinLaterPiece(tidy, xml);
  MoveTidyChildren(tidy, tidyGetRoot(tidy), xml, &xml);
  return JoinedBody(xml) != nullptr;
}

size_t WorkerThreads(size_t pieces) {
  const size_t cores = std::max<size_t>(std::thread::hardware_concurrency(), 1);
  return std::min({cores, kMostThreads, pieces});
}

/// Creates a document for each piece on this thread, where libtidy sets its shared state.
std::vector<std::unique_ptr<PieceParse>> CreateParses(size_t count) {
  std::vector<std::unique_ptr<PieceParse>> parses;
  for (size_t i = 0; i < count; ++i) {
    parses.push_back(std::make_unique<PieceParse>());
    if (!parses.back()->tidy.SetOptions()) return {};
  }
  return parses;
}

}  // namespace

bool LoadTidyPieces(const std::vector<HtmlPiece>& pieces, tinyxml2::XMLDocument& xml) {
  std::vector<std::unique_ptr<PieceParse>> parses = CreateParses(pieces.size());
  if (parses.empty()) return false;
  const size_t threads = WorkerThreads(pieces.size());
  OrderedWorkers workers(pieces.size(), threads, threads * kPiecesAheadPerThread,
                         [&](size_t index) { parses[index]->Run(pieces[index]); });
  for (size_t i = 0; i < pieces.size(); ++i) {
    workers.WaitFor(i);
    PieceParse& parse = *parses[i];
    if (parse.error) std::rethrow_exception(parse.error);
    if (!parse.usable || !JoinPiece(i, parse.tidy.Document(), xml)) return false;
    parses[i].reset();
    workers.Finished(i);
  }
  return true;
}

}  // namespace vlmx
