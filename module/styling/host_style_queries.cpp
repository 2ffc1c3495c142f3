/*
 * Answers style comparisons by reading one host style at the time of each call; no answer is kept
 * between calls. Reads run inside a wrapper that opens a host frame and turns a host error into
 * StyleHostError. Comparing alignments reads both values first, each in its own frame, and then
 * compares them in a further one.
 */
#include "module/styling/host_style_queries.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/css_style.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

template <typename Read>
auto ReadOrThrowStyleError(Read&& read) {
  try {
    HostFrame frame;
    return read();
  } catch (const HostError&) {
    throw StyleHostError("the host refused a style read");
  }
}

}  // namespace

std::optional<std::string> HostStyleQueries::QueryAnswer(int32_t code) const {
  // The return type is spelled out because the two returns differ in type, nullopt and a string.
  return ReadOrThrowStyleError([&]() -> std::optional<std::string> {
    const char* answer = CallHost(pdf::FTDocCreationPrivate::StyleQueryText, style_, code);
    if (answer == nullptr) return std::nullopt;
    return std::string(answer);
  });
}

pdf::Object HostStyleQueries::TextAlign() const {
  static const pdf::Atom textAlign = MakeAtom("text-align");
  return ReadOrThrowStyleError(
      [&] { return CallHost(pdf::FTDocCreationPrivate::StyleProperty, style_, textAlign); });
}

// The store answers a new name object for a text property at each read: names compare by text.
bool HostStyleQueries::SameTextAlign(const StyleQueries& other) const {
  // Any other kind of StyleQueries has no host style to read, so it counts as different.
  const auto* host = dynamic_cast<const HostStyleQueries*>(&other);
  if (host == nullptr) return false;
  const pdf::Object mine = TextAlign();
  const pdf::Object theirs = host->TextAlign();
  // Two styles without the property match; a style that has it never matches one that lacks it.
  if (mine.IsNone() || theirs.IsNone()) return mine.IsNone() && theirs.IsNone();
  return ReadOrThrowStyleError([&] {
    const bool names = CallHost(pdf::PdfObj::Type, mine) == pdf::ObjectType::Name &&
                       CallHost(pdf::PdfObj::Type, theirs) == pdf::ObjectType::Name;
    if (names) return CallHost(pdf::PdfObj::NameAtom, mine) == CallHost(pdf::PdfObj::NameAtom, theirs);
    return CallHost(pdf::PdfObj::Equal, mine, theirs);
  });
}

}  // namespace vlmx
