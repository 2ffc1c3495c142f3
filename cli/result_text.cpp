/*
 * Turns a conversion's result code into words for the user and into the process's exit status.
 */
#include "cli/result_text.h"

#include <map>

namespace cli {

std::string CauseOf(int32_t result) {
  static const std::map<int32_t, std::string> causes = {
      {-1, "the conversion failed"},
      {-2, "the conversion was cancelled"},
      {-9, "the document is protected against editing"},
      {-16, "the conversion engine is not available"},
      {-22, "the security options are not valid"},
      {-26, "the document was not saved, so it cannot be converted"},
      {-28, "the document's name is longer than 255 characters"},
      {-29, "the conversion was declined"},
  };
  const auto found = causes.find(result);
  if (found != causes.end()) return found->second;
  // A code outside the table still reaches the user, as its number.
  return "the conversion failed with code " + std::to_string(result);
}

int ExitStatusOf(int32_t result, bool pdfComplete) {
  // Cancelling is tested first, so it gives 130 whatever pdfComplete says; code 0 with an
  // incomplete PDF gives 1.
  if (result == -2) return kExitCancelled;
  return result == 0 && pdfComplete ? kExitSuccess : kExitFailure;
}

}  // namespace cli
