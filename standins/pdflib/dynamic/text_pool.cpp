/*
 * Gives each distinct text a number, counted from 0 in order of first use.
 */
#include "standins/pdflib/dynamic/text_pool.h"

namespace standins::pdflib {

TextId TextPool::Intern(std::string_view text) {
  if (const auto found = ids_.find(text); found != ids_.end()) return found->second;
  const auto id = static_cast<TextId>(texts_.size());
  const std::string& kept = texts_.emplace_back(text);
  // The key views the pool's own copy, since the caller's characters may not outlive the call.
  ids_.emplace(kept, id);
  return id;
}

}  // namespace standins::pdflib
