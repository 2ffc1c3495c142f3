/*
 * Joins the stories in array order, the order in which the runs count characters.
 */
#include "standins/document/word97/word97_content.h"

namespace standins::document::word97 {

std::u16string Word97Content::AllText() const {
  std::u16string text;
  for (const std::u16string& story : stories) text += story;
  return text;
}

}  // namespace standins::document::word97
