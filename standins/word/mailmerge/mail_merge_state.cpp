/*
 * Reads one field of the active record, giving an empty string when no record is active or its row
 * is short.
 */
#include "standins/word/mailmerge/mail_merge_state.h"

namespace standins::word {

std::u16string MailMergeState::ActiveValue(size_t index) const {
  if (!data || activeRecord < 1 || activeRecord > RecordCount()) return {};
  const std::vector<std::u16string>& record = data->records[static_cast<size_t>(activeRecord - 1)];
  return index < record.size() ? record[index] : std::u16string();
}

}  // namespace standins::word
